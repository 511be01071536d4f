#pragma once
// Reading "project.qde" (QDA-XML project 1.0) into what the import can use. Nested codes are
// flattened to their path joined by " > "; every reference is checked against the GUIDs the
// document declares, and one that names no such GUID is dropped and listed, so the rest of
// the project still comes in. A document that cannot be read gives an error naming the
// element.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace torva::exchange {

struct QdeCoding {
    std::string code;               // GUID of the code
    std::vector<std::string> notes; // NoteRef GUIDs inside the Coding
};

struct QdeSelection {
    long long start = 0; // PlainTextSelection startPosition; Audio/VideoSelection begin (ms)
    long long end = 0;
    std::vector<QdeCoding> codings;
    std::vector<std::string> notes; // NoteRef GUIDs of the selection itself
    std::string guid;
    std::optional<std::string> description; // a coding memo as other programs keep it
};

struct QdeValue {
    std::string variable; // GUID
    std::string value;    // the text of its value element
};

struct QdeSource {
    enum class Kind { Text, Audio, Video, Picture, Pdf };
    Kind kind = Kind::Text;
    std::string guid;
    std::string name;
    std::string path;                   // path (media) or plainTextPath (text)
    std::optional<std::string> content; // PlainTextContent of a text source
    std::vector<QdeSelection> selections;
    std::vector<QdeCoding> codings; // codings of the whole source
    std::vector<std::string> notes; // NoteRefs of the whole source
    std::vector<QdeValue> values;
    std::size_t transcripts = 0;
    std::optional<std::string> description;
};

struct QdeNote {
    std::string guid;
    std::string name;
    std::optional<std::string> content;
    std::string path; // plainTextPath
};

struct QdeCase {
    std::string guid;
    std::string name;
    std::vector<QdeValue> values;
    std::vector<std::string> sources; // SourceRef GUIDs
    std::optional<std::string> description;
};

struct QdeCode {
    std::string guid;
    std::string path; // names from the top joined by " > "
    std::optional<std::string> description;
};

struct QdeVariable {
    std::string name;
    std::string type; // typeOfVariable: Text, Boolean, Integer, Float, Date, DateTime
};

// A reference the reader dropped: where it stood and the GUID it named.
struct QdeDroppedReference {
    std::string element;
    std::string guid;
};

// Two codes of one GUID: the later one takes the codings of both.
struct QdeDuplicateCode {
    std::string guid;
    std::string first;
    std::string second;
};

// Codes nest no deeper than this; a deeper tree is no real code book.
inline constexpr std::size_t MaxCodeDepth = 50;
// A text inside the document (a source's or a note's PlainTextContent) holds no more.
inline constexpr std::size_t MaxContentBytes = 64u << 20;
// A code's whole path ("A > B > C") holds no more bytes than this.
inline constexpr std::size_t MaxCodePathBytes = 4000;

struct QdeProject {
    std::string name;
    std::vector<QdeCode> codes;                   // document order
    std::map<std::string, QdeVariable> variables; // GUID -> name and type
    std::vector<QdeCase> cases;
    std::vector<QdeSource> sources;
    std::vector<QdeNote> notes;
    std::size_t links = 0;
    std::size_t sets = 0;
    std::size_t graphs = 0;
    std::optional<std::string> description;
    std::vector<std::string> codeNotes; // NoteRefs on codes and the project
    std::vector<std::string> users;     // names
    std::vector<QdeDroppedReference> dropped;
    std::vector<QdeDuplicateCode> duplicateCodes;
};

// A document that cannot be read: the element (a path such as
// "Project/Sources/AudioSource "a.mp3"/AudioSelection") and what is wrong; for a syntax
// error the line and column instead of an element.
struct QdeError {
    std::string element;
    std::string what;
    long long line = 0;
    long long column = 0;
    long long offset = 0; // of a syntax error, in bytes
};

// Reading a document needs about this many bytes of memory. A document may need MaxQdeMemory,
// or more when its archive is large enough to hold that much real data (a few megabytes of
// archive must never take a gigabyte).
std::size_t qdeMemoryEstimate(std::string_view xml);
inline constexpr std::size_t MaxQdeMemory = 700u << 20;

// A document that would need more than `memoryLimit` bytes is refused unread.
std::variant<QdeProject, QdeError> readQde(std::string_view xml,
                                           std::size_t memoryLimit = MaxQdeMemory);
// The same on the text itself, which the parser changes as it goes: a syntax error has its
// offset only, and locateQdeError finds its line and column in the unchanged text.
std::variant<QdeProject, QdeError> readQdeInPlace(std::string& xml,
                                                  std::size_t memoryLimit = MaxQdeMemory);
void locateQdeError(QdeError& error, std::string_view xml);

// The German message for an error (the table's texts with the element or the position).
std::string qdeErrorMessage(const QdeError& error);

} // namespace torva::exchange
