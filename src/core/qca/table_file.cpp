/*
 * Converts between table files and the in-memory grid, and saves tables. parseTable reads CSV
 * lines into a Table, taking the condition count from headerConditions. tableLines writes the grid
 * back with fresh case numbers and letters, and fixedWidthRow and fixedWidthLines build the copy
 * with 5-character columns. Both save functions go through prepareSave, which builds the file
 * name, refuses unsafe names and asks before overwriting; they write only on a Saved outcome.
 */
#include "core/qca/table_file.h"

#include "core/app/strings_qca.h"
#include "core/text/collation.h"
#include "core/text/csv.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::qca {

// Negative sizes are clamped to 0, so sized(-1, 3) gives no rows and 3 conditions; every row gets
// exactly `conditions` empty cells.
Table Table::sized(int cases, int conditions) {
    Table t;
    t.conditions = std::max(0, conditions);
    t.cells.assign(static_cast<std::size_t>(std::max(0, cases)),
                   std::vector<std::string>(static_cast<std::size_t>(t.conditions)));
    return t;
}

std::string conditionLetter(int index, bool capital) {
    // index must lie within ConditionLetters; the small letter comes from the ASCII offset between
    // 'A' and 'a', so this holds for capital ASCII letters only.
    char c = str::ConditionLetters[static_cast<std::size_t>(index)];
    if (!capital)
        c = static_cast<char>(c - 'A' + 'a');
    return std::string(1, c);
}

text::Lines tableLines(const Table& table) {
    text::Lines lines;
    lines.reserve(table.cells.size() + 1);
    // The empty first field leaves the label column blank, so the header begins with the
    // separator.
    std::vector<std::string> header{std::string()};
    for (int c = 0; c < table.conditions; ++c)
        header.push_back(conditionLetter(c));
    lines.push_back(text::csvLine(header));
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        // Cases are numbered from 1 by position; the cell text is written unchanged.
        std::vector<std::string> fields{std::to_string(r + 1)};
        fields.insert(fields.end(), table.cells[r].begin(), table.cells[r].end());
        lines.push_back(text::csvLine(fields));
    }
    return lines;
}

namespace {
// A cell without its leading blanks, padded with blanks or cut to exactly 5 characters.
std::string fiveWide(const std::string& cell) {
    // Example: "  ab" becomes "ab   " and "abcdefg" becomes "abcde".
    return text::cpLeft(text::padRight(text::trimLeft(cell), 5), 5);
}
} // namespace

std::string fixedWidthRow(const std::vector<std::string>& cells) {
    // Each cell adds exactly 5 characters after the leading blank: {"1","A","b"} gives " 1    A
    // b    ".
    std::string row = " ";
    for (const auto& cell : cells)
        row += fiveWide(cell);
    return row;
}

std::string fixedWidthCsvRow(const std::vector<std::string>& cells) {
    std::string row = " ";
    for (std::size_t i = 0; i < cells.size(); ++i)
        row += fiveWide(cells[i]) + (i + 1 < cells.size() ? "; " : "");
    return row;
}

text::Lines fixedWidthLines(const Table& table) {
    text::Lines lines;
    std::vector<std::string> header{""};
    for (int c = 0; c < table.conditions; ++c)
        header.push_back(conditionLetter(c));
    lines.push_back(fixedWidthRow(header));
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        std::vector<std::string> row{std::to_string(r + 1)};
        row.insert(row.end(), table.cells[r].begin(), table.cells[r].end());
        lines.push_back(fixedWidthRow(row));
    }
    return lines;
}

std::optional<int> headerConditions(const text::Lines& lines, std::string_view name,
                                    std::string& error) {
    // The header's field count minus the label field: ";A;B;C" splits into 4 fields and gives 3.
    // No lines at all, or a header of one field, gives 0.
    const int conditions =
        lines.empty() ? 0 : static_cast<int>(text::splitCsvLine(lines[0]).size()) - 1;
    if (conditions == 0) {
        error =
            std::string(str::NoConditions1) + std::string(name) + std::string(str::NoConditions2);
        return std::nullopt;
    }
    // A count above kMaxConditions is refused and named in the message.
    if (conditions > kMaxConditions) {
        error = std::string(str::TooManyConditions1) + std::string(name) +
                std::string(str::TooManyConditions2) + std::to_string(conditions) +
                std::string(str::TooManyConditions3);
        return std::nullopt;
    }
    return conditions;
}

std::optional<Table> parseTable(const text::Lines& lines, std::string_view name,
                                std::string& error) {
    const auto found = headerConditions(lines, name, error);
    if (!found)
        return std::nullopt;
    const int conditions = *found;
    // headerConditions has already refused an empty list, so lines.size() - 1 counts the case
    // lines.
    Table table = Table::sized(static_cast<int>(lines.size()) - 1, conditions);
    for (std::size_t r = 1; r < lines.size(); ++r) {
        // The label (first field) is ignored: cases are numbered anew.
        auto fields = text::splitCsvLine(lines[r]);
        for (int c = 0; c < conditions; ++c) {
            std::size_t f = static_cast<std::size_t>(c) + 1;
            // A short line leaves its missing cells empty, and fields beyond the conditions are
            // dropped.
            if (f < fields.size())
                table.cells[r - 1][static_cast<std::size_t>(c)] = text::trim(fields[f]);
        }
    }
    return table;
}

std::string fileMissingMessage(std::string_view name) {
    return std::string(str::FileMissing1) + std::string(name) + std::string(str::FileMissing2);
}

std::optional<text::Lines> readTableLines(const std::filesystem::path& path, Interaction& ui) {
    auto lines = text::readLines(path);
    // The missing file is reported here, so callers only need to check for an empty result.
    if (!lines)
        ui.inform(MessageKind::Error, fileMissingMessage(path.filename().string()));
    return lines;
}

// The first empty cell or foreign character ends the test; a table without cells passes.
bool cellsAcceptable(const Table& table, TableKind kind) {
    const std::string_view allowed =
        kind == TableKind::Data ? str::DataTableCharacters : str::TruthTableCharacters;
    for (const auto& row : table.cells)
        for (const auto& cell : row) {
            if (cell.empty())
                return false;
            if (cell.find_first_not_of(allowed) != std::string::npos)
                return false;
        }
    return true;
}

std::string tableFileName(std::string_view typed, TableKind kind) {
    std::string name = text::trim(typed);
    // A missing '.' gives npos, which keeps the whole name; " study.x " gives "study".
    name = name.substr(0, name.find('.'));
    // Blank input, or input starting with '.', leaves nothing; prepareSave takes the empty result
    // as its NoName case.
    if (name.empty())
        return {};
    return name +
           std::string(kind == TableKind::Data ? str::DataTableSuffix : str::TruthTableSuffix) +
           std::string(str::TableExtension);
}

std::string fixedWidthFileName(std::string_view tableFile) {
    std::string name(tableFile);
    // Replaces the last three characters, whatever they are: "s_TT.csv" gives "s_TT.txt". Names
    // shorter than three characters are returned unchanged.
    if (name.size() >= 3)
        name.replace(name.size() - 3, 3, "txt");
    return name;
}

std::vector<std::string> listTableFiles(const std::filesystem::path& dir, std::string_view suffix) {
    std::vector<std::string> out;
    // The suffix and each name are lower-cased only for the comparison; the names are returned as
    // listed.
    const std::string lowSuffix = text::toLower(suffix);
    for (auto& name : text::listFiles(dir))
        if (text::endsWith(text::toLower(name), lowSuffix))
            out.push_back(std::move(name));
    text::sortCaseBlind(out);
    return out;
}

std::string overwriteQuestion(std::string_view fileName) {
    // The parts are separated by carriage returns.
    return std::string(str::OverwriteTable1) + "\r" + std::string(fileName) + "\r" +
           std::string(str::OverwriteTable2);
}

namespace {

// The common part of both saves: the file name, its safety, and the overwrite question.
SaveResult prepareSave(const ProjectState& project, Interaction& ui, TableKind kind,
                       std::string_view typedName) {
    // outcome starts as NoName, which is what an empty file name returns.
    SaveResult result;
    const std::string fileName = tableFileName(typedName, kind);
    if (fileName.empty())
        return result;
    if (!text::isSafeFileName(fileName)) {
        // The message quotes the trimmed typed name, not the file name built from it.
        ui.inform(MessageKind::Error,
                  std::string(str::UnsafeTableName) + text::quotedName(text::trim(typedName)));
        result.outcome = SaveOutcome::UnsafeName;
        return result;
    }
    // The path is set before the question, so a Declined result still carries it.
    result.table = text::resolveInDir(project.ResDir, fileName);
    if (text::existsInDir(project.ResDir, fileName) &&
        !ui.ask(str::OverwriteTitle, overwriteQuestion(fileName))) {
        result.outcome = SaveOutcome::Declined;
        return result;
    }
    result.outcome = SaveOutcome::Saved;
    return result;
}

} // namespace

SaveResult saveEditedTable(const ProjectState& project, Interaction& ui, const Table& table,
                           TableKind kind, std::string_view typedName) {
    SaveResult result = prepareSave(project, ui, kind, typedName);
    if (result.outcome != SaveOutcome::Saved)
        return result;
    // The copy's name comes from the table path's file name, not from the typed name.
    result.copy =
        text::resolveInDir(project.CodDir, fixedWidthFileName(result.table.filename().string()));
    // The copy is written before the table file, so the copy already exists when the table write
    // starts.
    text::writeLines(result.copy, fixedWidthLines(table));
    text::writeLines(result.table, tableLines(table));
    return result;
}

std::string editedTableSavedMessage(const SaveResult& result) {
    // The table path and the copy path each stand on their own line, joined by CR LF.
    return std::string(str::TableSavedIn) + "\r\n" + result.table.string() + "\r\n" +
           result.copy.string();
}

SaveResult saveConvertedTable(const ProjectState& project, Interaction& ui, const Table& truth,
                              std::string_view typedName) {
    // Converted tables are saved as truth tables only, and copy stays an empty path.
    SaveResult result = prepareSave(project, ui, TableKind::Truth, typedName);
    if (result.outcome == SaveOutcome::Saved)
        text::writeLines(result.table, tableLines(truth));
    return result;
}

std::string convertedTableSavedMessage(const SaveResult& result) {
    return std::string(str::TruthTableSaved1) + result.table.string() +
           std::string(str::TruthTableSaved2);
}

} // namespace torva::qca
