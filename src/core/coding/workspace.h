#pragma once
// What the coding workspace does with the coding lines of the data file it has open: the
// file list, the rows of the coded-segments grid with their memo marks, search, delete,
// single and complete replacement, and the listings it sends to the editor. Every change is
// written to the coding file at once; the caller then rebuilds the register.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/coding/code_register.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::coding {

// The files the workspace works on for one data file.
struct WorkspacePaths {
    std::filesystem::path codingFile;   // CodDir / coding file name of the data file
    std::filesystem::path registerFile; // CodDir / ProjectName + ".amc"
    std::filesystem::path memoFile;     // CodDir / ProjectName + ".ame"
};
WorkspacePaths workspacePaths(const ProjectState& p, std::string_view dataFile);

// ---- The file list -------------------------------------------------------------------------

struct DataFileRow {
    std::string marker; // "  X  " when the coding file exists, otherwise empty
    std::string name;
};

// One row per entry of the data-file list CodDir / NamFileName; nothing when the list does
// not exist.
std::optional<std::vector<DataFileRow>> dataFileRows(const ProjectState& p);

// Recordings are played; transcripts (text files, positions are line numbers) are shown.
enum class DataFileKind { Recording, Transcript };
// Told by the extension (".txt" is a transcript, the usual audio and video extensions are
// recordings); any other file is a transcript when its beginning holds no NUL byte.
DataFileKind dataFileKind(const std::filesystem::path& path);

// ---- The coded-segments grid ---------------------------------------------------------------

struct SegmentRow {
    std::string memo; // column 0: "X" when a memo exists, otherwise " "
    std::string from; // column 1: the start field as stored
    std::string to;   // column 2: the end field as stored
    std::string code; // column 3: the code as stored
    bool operator==(const SegmentRow&) const = default;
};

// One row per coding line, in the order of the lines, without memo marks.
std::vector<SegmentRow> segmentRows(const text::Lines& codingLines);

// Marks with "X" every row that a memo of `dataFile` belongs to (start and code compared
// trimmed); clears the other marks.
void markMemoRows(std::vector<SegmentRow>& rows, const text::Lines& memoLines,
                  std::string_view dataFile);

// ---- Search --------------------------------------------------------------------------------

// The first row after `after` (-1: from the first row) whose trimmed code equals the trimmed
// `code`; -1 when there is none.
int findSegment(const std::vector<SegmentRow>& rows, std::string_view code, int after);

// A found row as the result list shows it: column 1 + "  " + column 2 + "  " + column 3.
std::string foundRowText(const SegmentRow& row);

// What "Alle" writes: the project and coding file, the code, and every matching row.
std::vector<std::string> searchAllListing(std::string_view projectName,
                                          const std::string& codingFile, std::string_view code,
                                          const std::vector<SegmentRow>& rows);

// The right-button export of the grid: the header line, then column 1 + " - " + column 2 +
// "  " + column 3 for every row.
std::vector<std::string> gridExport(const std::vector<SegmentRow>& rows);

// ---- Changes -------------------------------------------------------------------------------

struct WorkspaceChange {
    std::size_t changed = 0; // coding lines removed or replaced
    text::Lines lines;       // the coding file's lines afterwards, sorted
    // After a delete: the register rebuilt from all coding files (as after a save).
    std::optional<RebuildResult> rebuilt;
};

// Deletes one code of a grid row: the first coding line equal to the row's columns 1 to 3
// (both trimmed) is removed, the coding file is saved sorted and the register is rebuilt
// from all coding files of the project, as after a save (a count-down could miss a code
// stored with blanks around it). When no such line exists nothing is written. The file
// stays even when empty.
WorkspaceChange deleteSegmentCode(const ProjectState& p, const WorkspacePaths& paths,
                                  const SegmentRow& row, Interaction& ui);

// Replaces the code of one segment: the first coding line with exactly the row's start and
// end fields and the searched code (trimmed) gets `replacement`; the file is saved sorted.
// A replacement that cannot be stored (checkStorableCode) changes nothing, after its message.
WorkspaceChange replaceSegmentCode(const std::filesystem::path& codingFile,
                                   std::string_view searched, const SegmentRow& row,
                                   std::string_view replacement, Interaction& ui);

// Replaces the code of every coding line whose trimmed code equals the trimmed `searched`
// (the line's first 10 characters + `replacement`); the file is saved sorted. A replacement
// that cannot be stored changes nothing, after its message.
WorkspaceChange replaceAllCodes(const std::filesystem::path& codingFile, std::string_view searched,
                                std::string_view replacement, Interaction& ui);

} // namespace torva::coding
