#pragma once
// Memos (".ame"): free notes attached to one coded segment of one data file. One memo per
// line, in the order they were saved:
//
//     data file + "|a|" + position field + "|b|" + code + "|c|" + text
//
// where the position field is the 5-character field of coding lines and the text holds each
// of its lines followed by "@" (an empty line as two blanks). Several memos may share a key.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::coding {

struct Memo {
    std::string file;
    std::string position; // the 5-character field as stored
    std::string code;
    std::string text; // lines each followed by "@"
};

// CodDir / ProjectName + ".ame", found without regard to letter case.
std::filesystem::path memoFilePath(const ProjectState& p);

// The opening of the memos: the project name from line 2 of the configuration. False (after
// the message) when there is no configuration.
bool openMemoProject(ProjectState& p, Interaction& ui);

// Splits a memo line at the first "|a|", "|b|" and "|c|"; nothing when one is missing.
std::optional<Memo> parseMemo(std::string_view line);

// The stored form of a memo text: each line + "@", an empty line as "  @".
std::string encodeMemoText(const std::vector<std::string>& lines);
// The lines of a stored memo text: the pieces between the "@"s (the empty rest after the
// final "@" is no line).
std::vector<std::string> decodeMemoText(std::string_view text);

// The lines of a multi-line edit's text as the memo stores them: split at line breaks; a
// line break at the very end starts no further line.
std::vector<std::string> editorLines(std::string_view text);

// The memo line for a key and text lines; the position is formatted to the 5-character field.
std::string memoLine(std::string_view file, std::string_view position, std::string_view code,
                     const std::vector<std::string>& textLines);

// The key a memo line starts with: file + "|a|" + position field + "|b|" + code + "|c|".
std::string memoKey(std::string_view file, std::string_view position, std::string_view code);

// Whether a memo belongs to a segment: data file (ignoring letter case), start and code
// each compared trimmed.
bool memoBelongsTo(const Memo& m, std::string_view file, std::string_view start,
                   std::string_view code);

// The text lines of every memo of the segment, one memo after the other (what the memo
// dialog shows when it is opened from the coding workspace).
std::vector<std::string> memoTextsFor(const text::Lines& memoLines, std::string_view file,
                                      std::string_view start, std::string_view code);

// ---- Saving and deleting -------------------------------------------------------------------

enum class MemoSaveOutcome {
    Saved,
    NoFileName,
    NoText,
    TextWithAt,
    NoCode,
    NoPosition,
    PositionOutOfRange
};

// Appends a memo after the dialog's checks (in their order, with their messages). A text
// holding "@" is refused: the memo file separates the lines by it. An existing
// memo of the same key stays: the new one is an additional line. The file is created when it
// is missing.
MemoSaveOutcome saveMemo(const std::filesystem::path& memoFile, std::string_view file,
                         std::string_view position, std::string_view code,
                         const std::vector<std::string>& textLines, Interaction& ui);

enum class MemoDeleteOutcome { Deleted, Declined, NoMemoFile };

struct MemoDeleteResult {
    MemoDeleteOutcome outcome = MemoDeleteOutcome::Deleted;
    std::size_t removed = 0;
};

// Asks first, then removes every memo of the key and writes the rest (an empty file when
// none remains). The position is compared as the 5-character field whatever was typed.
MemoDeleteResult deleteMemos(const std::filesystem::path& memoFile, std::string_view file,
                             std::string_view position, std::string_view code, Interaction& ui);

// ---- Listings ------------------------------------------------------------------------------

// The four choices of the memo browser, in the order of its radio group.
enum class MemoSelection { All = 0, Text = 1, Code = 2, File = 3 };

struct MemoQuery {
    MemoSelection selection = MemoSelection::All;
    std::string file; // e_mtext
    std::string code; // e_mcode
    std::string word; // e_mwort
};

struct MemoListing {
    std::vector<std::string> lines;     // the work file
    std::vector<std::string> memoLines; // the listed texts for the memo field, each + separator
};

// Builds the listing of a selection from the memo file's lines. Nothing (after the
// selection's message) when the selection needs a field that is empty.
std::optional<MemoListing> memoListing(const text::Lines& memoLines, const MemoQuery& query,
                                       const std::string& memoFilePathText, Interaction& ui);
// The same from the memo file itself; nothing (after the message) when it does not exist.
std::optional<MemoListing> listMemos(const std::filesystem::path& memoFile, const MemoQuery& query,
                                     Interaction& ui);

// The export of the memo field (right mouse button): a frame of underscores with the key,
// then the text lines, each indented by two blanks.
std::vector<std::string> memoTextExport(std::string_view file, std::string_view code,
                                        std::string_view position,
                                        const std::vector<std::string>& textLines);

} // namespace torva::coding
