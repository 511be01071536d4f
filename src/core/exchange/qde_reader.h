#pragma once
// Reading "project.qde" (QDA-XML project 1.0) into what the import can use. Nested codes are
// flattened to their path joined by " > "; every reference is checked against the GUIDs the
// document declares. A document that cannot be read gives an error naming the element.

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
    bool described = false;         // has a Description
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
};

struct QdeCode {
    std::string guid;
    std::string path; // names from the top joined by " > "
    bool described = false;
};

struct QdeProject {
    std::string name;
    std::vector<QdeCode> codes;                   // document order
    std::map<std::string, std::string> variables; // GUID -> name
    std::vector<QdeCase> cases;
    std::vector<QdeSource> sources;
    std::vector<QdeNote> notes;
    std::size_t links = 0;
    std::size_t sets = 0;
    std::size_t graphs = 0;
    bool described = false;
    std::vector<std::string> codeNotes; // NoteRefs on codes and the project
};

// A document that cannot be read: the element (a path such as
// "Project/Sources/AudioSource "a.mp3"/AudioSelection") and what is wrong; for a syntax
// error the line and column instead of an element.
struct QdeError {
    std::string element;
    std::string what;
    long long line = 0;
    long long column = 0;
};

std::variant<QdeProject, QdeError> readQde(std::string_view xml);

// The German message for an error (the table's texts with the element or the position).
std::string qdeErrorMessage(const QdeError& error);

} // namespace torva::exchange
