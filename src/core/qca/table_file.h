#pragma once
// Data tables ("_DT.csv") and truth tables ("_TT.csv"): cases as rows, conditions A to L as
// columns. A file holds a header ";A;B;..." and one line "label;value;value..." per case; the
// fixed-width copy in the code directory is for reading only.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::qca {

inline constexpr int kMaxConditions = 12;
inline constexpr int kMinConditions = 2; // in the editor
inline constexpr int kMinCases = 2;      // in the editor
inline constexpr int kMaxCases = 1000;   // in the editor

enum class TableKind { Data, Truth };

// A table as its grid shows it: `cells[case][condition]`, every row `conditions` wide.
// Case labels and condition letters are not stored: files always carry 1, 2, ... and A, B, ...
struct Table {
    int conditions = 0;
    std::vector<std::vector<std::string>> cells;

    int cases() const { return static_cast<int>(cells.size()); }
    // An empty table of the given size.
    static Table sized(int cases, int conditions);
};

// The letter of condition `index` (0-based): "A" or "a".
std::string conditionLetter(int index, bool capital = true);

// The lines of a table file: ";A;B;..." then "n;cell;cell..." per case, cells as they stand.
text::Lines tableLines(const Table& table);

// One row of the fixed-width copy: a blank, then each cell with its leading blanks removed,
// padded with blanks or cut to exactly 5 characters.
std::string fixedWidthRow(const std::vector<std::string>& cells);

// One row of the grid's CSV export: a blank, then each cell made 5 characters wide as above,
// each followed by "; " except the last.
std::string fixedWidthCsvRow(const std::vector<std::string>& cells);

// The fixed-width copy: the header row (an empty label cell, then the letters) and one row per
// case (its number, then its cells).
text::Lines fixedWidthLines(const Table& table);

// The number of conditions of a table file: the ";" of its header line. Refuses a file
// without conditions or with more than 12; `error` then holds the message naming `name`.
std::optional<int> headerConditions(const text::Lines& lines, std::string_view name,
                                    std::string& error);

// Reads the lines of a table file: the conditions are the ";" of the header line, every
// further line is a case whose label is ignored and whose fields are trimmed. Refuses a file
// without conditions or with more than 12; `error` then holds the message naming `name`.
std::optional<Table> parseTable(const text::Lines& lines, std::string_view name,
                                std::string& error);

// The lines of a table file; a missing file is reported as an error message.
std::optional<text::Lines> readTableLines(const std::filesystem::path& path, Interaction& ui);

// Reads a table file with one of the parsers; a refusal is reported as an error message.
template <typename T>
std::optional<T> loadTableWith(const std::filesystem::path& path, Interaction& ui,
                               std::optional<T> (*parse)(const text::Lines&, std::string_view,
                                                         std::string&)) {
    auto lines = readTableLines(path, ui);
    if (!lines)
        return std::nullopt;
    std::string error;
    auto table = parse(*lines, path.filename().string(), error);
    if (!table)
        ui.inform(MessageKind::Error, error);
    return table;
}

// Reads a table file and reports a refusal (or a missing file) as an error message.
inline std::optional<Table> loadTable(const std::filesystem::path& path, Interaction& ui) {
    return loadTableWith(path, ui, &parseTable);
}

// The editor's test of the value cells: none empty, none with a character outside the
// allowed set of the kind.
bool cellsAcceptable(const Table& table, TableKind kind);

// The file name for a typed name: trimmed, cut before its first ".", then "_DT.csv" or
// "_TT.csv". Empty when nothing is left of the name.
std::string tableFileName(std::string_view typed, TableKind kind);

// The name of the fixed-width copy: "csv" replaced by "txt" at the end of the table file name.
std::string fixedWidthFileName(std::string_view tableFile);

// The files of `dir` whose names end in `suffix` (ignoring case), in case-blind order.
std::vector<std::string> listTableFiles(const std::filesystem::path& dir, std::string_view suffix);

// What became of a save.
enum class SaveOutcome {
    NoName,     // nothing typed: nothing happens
    UnsafeName, // a path separator or "..": refused with a message
    Declined,   // the table exists and the overwrite question was answered " NEIN "
    Saved,
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::NoName;
    std::filesystem::path table; // ResDir/name_XX.csv
    std::filesystem::path copy;  // CodDir/name_XX.txt (editor only)
};

// The overwrite question "Eine Tabelle\r<name>\r ist schon vorhanden -...".
std::string overwriteQuestion(std::string_view fileName);

// The editor's save: the fixed-width copy to CodDir, then the table file to ResDir, after
// the overwrite question when the table exists. Throws text::FileError when a file cannot
// be written.
SaveResult saveEditedTable(const ProjectState& project, Interaction& ui, const Table& table,
                           TableKind kind, std::string_view typedName);

// "Die Tabelle wird gespeichert in \r\n<table>\r\n<copy>".
std::string editedTableSavedMessage(const SaveResult& result);

// The conversion's save: the truth table file to ResDir, after the overwrite question when it
// exists.
SaveResult saveConvertedTable(const ProjectState& project, Interaction& ui, const Table& truth,
                              std::string_view typedName);

// "Tabelle <path> gespeichert!"
std::string convertedTableSavedMessage(const SaveResult& result);

// "Die Datei <name> ist nicht vorhanden!"
std::string fileMissingMessage(std::string_view name);

} // namespace torva::qca
