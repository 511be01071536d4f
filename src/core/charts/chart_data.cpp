/*
 * Turns result tables into ChartData: the frequency table of Codes zählen, the frequency grid of
 * the table analysis or its exported data table, and the two agreement tables. readResultTable
 * splits the CSV lines into rows and requires all rows to be equally wide. It tries the agreement
 * headings first, and otherwise classifies the body cells to choose between the Codes zählen
 * reading and the data-table reading. readResultFile first gathers the table definition and the
 * data-file list from the project, and turns a failed read into a message. nameChart,
 * percentOfSeries and shortLabels then adjust a built chart for display.
 */
#include "core/charts/chart_data.h"

#include "core/app/strings_agreement.h"
#include "core/app/strings_charts.h"
#include "core/app/strings_tables.h"
#include "core/project/data_file_list.h"
#include "core/text/csv.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace torva::charts {

namespace {

// A count as the tables hold it (blanks around it allowed); nothing for an empty cell or one
// that holds no whole number.
std::optional<double> countValue(std::string_view cell) {
    // The cell is trimmed before parsing, so "   12 " gives 12.
    const auto v = text::parseInt(text::trim(cell));
    if (!v)
        return std::nullopt;
    return static_cast<double>(*v);
}

// A figure with a decimal comma ("50,0", "-0,3000"); nothing when empty or no number.
std::optional<double> decimalValue(std::string_view cell) {
    std::string s = text::trim(cell);
    // from_chars only reads a decimal point, so the comma is replaced first: "-0,3000" becomes
    // "-0.3000" and gives -0.3.
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty())
        return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole cell must be consumed; "50,0%" stops before "%" and is rejected.
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

bool isCount(std::string_view cell) {
    return text::parseInt(text::trim(cell)).has_value();
}

std::vector<std::vector<std::string>> splitLines(const text::Lines& lines) {
    // Empty lines at the end of the file are no rows; an empty heading line is one.
    std::size_t end = lines.size();
    while (end > 0 && text::trim(lines[end - 1]).empty())
        --end;
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < end; ++i)
        rows.push_back(text::splitCsvLine(lines[i]));
    return rows;
}

bool sameWidth(const std::vector<std::vector<std::string>>& rows) {
    return std::all_of(rows.begin(), rows.end(),
                       [&](const auto& r) { return r.size() == rows.front().size(); });
}

// Codes zählen writes every count as a blank and a right-aligned field of ten ("         3");
// an empty cell is a file block with fewer lines.
bool isFrequencyCell(const std::string& cell) {
    // An empty or all-blank cell passes first, which also keeps front() from being read on an
    // empty string; a count must start with a blank, so " 3" passes and "3" does not.
    return text::trim(cell).empty() || (cell.front() == ' ' && isCount(cell));
}

// The data table of the table analysis holds the trimmed counts under the column letters.
bool isLetterHeading(const std::vector<std::string>& heading) {
    // Each heading cell from the second on must equal tables::columnLabel(1, c - 1), the label of
    // level-1 column c - 1; a heading of one cell is rejected by the size check.
    for (std::size_t c = 1; c < heading.size(); ++c)
        if (heading[c] != tables::columnLabel(1, c - 1))
            return false;
    return heading.size() > 1 && heading.front().empty();
}

ChartData agreementChart(const std::vector<std::vector<std::string>>& rows, bool bySegment) {
    ChartData chart;
    chart.kind = bySegment ? ChartKind::SegmentAgreement : ChartKind::Agreement;
    chart.title = bySegment ? str::ChartSegmentAgreement : str::ChartAgreement;
    chart.categoryTitle = str::ChartAxisCode;
    chart.valueTitle = str::ChartAxisAgreement;
    ChartSeries percent{std::string(str::ChartSeriesAgreement), {}, 0, false};
    ChartSeries kappa{std::string(str::ChartSeriesKappa), {}, 0, true};
    // Both tables hold the percentage in their sixth column, the position table the kappa next.
    const std::size_t percentColumn = 5;
    // Row 0 is the heading; each later row adds its first field as a category.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        chart.categories.push_back(rows[r][0]);
        percent.values.push_back(decimalValue(rows[r][percentColumn]));
        if (!bySegment)
            kappa.values.push_back(decimalValue(rows[r][6]));
    }
    chart.series.push_back(std::move(percent));
    if (!bySegment) {
        chart.secondValueTitle = str::ChartAxisKappa;
        chart.series.push_back(std::move(kappa));
    }
    // The table ends with the sums over all codes.
    if (!chart.categories.empty() && chart.categories.back() == str::AgrTotal)
        chart.total = chart.categories.size() - 1;
    return chart;
}

// The agreement tables: their heading as written, then rows of as many fields whose counts
// are whole numbers and whose figures are decimals or empty.
std::optional<ChartData> readAgreement(const std::vector<std::vector<std::string>>& rows,
                                       std::string_view firstLine) {
    // The first line, trimmed by the caller, must match one of the two headings exactly; the
    // position heading is the one with a kappa column.
    const bool byPosition = firstLine == str::AgrPositionHeader;
    const bool bySegment = firstLine == str::AgrSegmentHeader;
    if (!byPosition && !bySegment)
        return std::nullopt;
    const std::size_t counts = 4;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // Columns 1 to 4 must hold whole numbers; any later column must be empty or a decimal
        // figure.
        for (std::size_t c = 1; c <= counts; ++c)
            if (!isCount(row[c]))
                return std::nullopt;
        for (std::size_t c = counts + 1; c < row.size(); ++c)
            if (!text::trim(row[c]).empty() && !decimalValue(row[c]))
                return std::nullopt;
    }
    return agreementChart(rows, bySegment);
}

ChartData dataTableChart(const std::vector<std::vector<std::string>>& rows,
                         const std::optional<tables::TableDefinition>& definition) {
    ChartData chart;
    chart.kind = ChartKind::TableFrequencies;
    chart.title = str::ChartTableFrequencies;
    chart.categoryTitle = str::ChartAxisRowCode;
    chart.valueTitle = str::ChartAxisCount;
    // The first column holds the row codes, so a heading of four cells gives three series; the
    // series names gain the definition's level-1 codes only when there are exactly three of them.
    const std::size_t columns = rows.front().size() - 1;
    const bool named = definition && definition->level(1).size() == columns;
    for (std::size_t c = 1; c <= columns; ++c) {
        ChartSeries s;
        s.name = rows.front()[c];
        if (named)
            s.name += ": " + definition->level(1)[c - 1];
        for (std::size_t r = 1; r < rows.size(); ++r)
            s.values.push_back(countValue(rows[r][c]));
        chart.series.push_back(std::move(s));
    }
    for (std::size_t r = 1; r < rows.size(); ++r)
        chart.categories.push_back(rows[r][0]);
    return chart;
}

} // namespace

ChartData codeFrequencyChart(const retrieval::FrequencyTable& table, const text::Lines& dataFiles) {
    ChartData chart;
    chart.kind = ChartKind::CodeFrequencies;
    chart.title = str::ChartCodeFrequencies;
    chart.categoryTitle = str::ChartAxisCode;
    chart.valueTitle = str::ChartAxisCount;
    if (table.cells.empty())
        return chart;
    const auto& heading = table.cells.front();
    // When the heading is not empty, its first cell (the row-label corner) is not a category.
    chart.categories.assign(heading.begin() + (heading.empty() ? 0 : 1), heading.end());
    for (std::size_t r = 1; r < table.cells.size(); ++r) {
        const auto& row = table.cells[r];
        ChartSeries s;
        // A series is named by its row label, else by the trimmed (r-1)-th data file, else by
        // ChartDataFile plus r; the third row, with no label and two data files, becomes
        // ChartDataFile + "3".
        if (!row.empty() && !row[0].empty())
            s.name = row[0];
        else if (r - 1 < dataFiles.size() && !text::trim(dataFiles[r - 1]).empty())
            s.name = text::trim(dataFiles[r - 1]);
        else
            s.name = std::string(str::ChartDataFile) + std::to_string(r);
        for (std::size_t c = 1; c <= chart.categories.size(); ++c)
            s.values.push_back(c < row.size() ? countValue(row[c]) : std::nullopt);
        chart.series.push_back(std::move(s));
    }
    return chart;
}

ChartData tableFrequencyChart(const tables::FrequencyGrid& grid) {
    ChartData chart;
    chart.kind = ChartKind::TableFrequencies;
    chart.title = str::ChartTableFrequencies;
    chart.categoryTitle = str::ChartAxisRowCode;
    chart.valueTitle = str::ChartAxisCount;
    // A grid without levels gives a chart with a title but no categories or series.
    if (grid.levels == 0)
        return chart;
    const auto& d = grid.definition;
    chart.categories = d.rows;
    const auto top = static_cast<std::size_t>(grid.levels);
    // Q and S are at least 1, so the inner loops still run once when level 2 or 3 has no codes: a
    // one-level table with four codes gives 4 × 1 × 1 series.
    const std::size_t Q = std::max<std::size_t>(d.level(2).size(), 1);
    const std::size_t S = std::max<std::size_t>(d.level(3).size(), 1);
    if (grid.levels > 1)
        chart.groups = d.level(1);
    // The columns in the order of the grid: level 1 outermost, level 3 innermost.
    std::size_t t = 1;
    for (std::size_t a = 0; a < d.level(1).size(); ++a)
        for (std::size_t b = 0; b < Q; ++b)
            for (std::size_t c = 0; c < S; ++c, ++t) {
                ChartSeries s;
                s.name = d.level(1)[a];
                if (grid.levels > 1)
                    s.name += std::string(str::ChartSeparator) + d.level(2)[b];
                if (grid.levels > 2)
                    s.name += std::string(str::ChartSeparator) + d.level(3)[c];
                s.group = a;
                for (std::size_t r = 0; r < grid.rows; ++r) {
                    // The first `top` lines of the grid are its heading lines, one per level, so
                    // row r of the data is line top + r.
                    const auto& row = grid.table.cells[top + r];
                    s.values.push_back(t < row.size() ? countValue(row[t]) : std::nullopt);
                }
                chart.series.push_back(std::move(s));
            }
    return chart;
}

void nameChart(ChartData& chart, std::string_view name) {
    if (!name.empty())
        chart.title += " – " + std::string(name);
}

ChartData percentOfSeries(ChartData chart) {
    for (auto& s : chart.series) {
        // Empty values count as 0 in the sum but stay empty: 1, 3 and an empty value become 25, 75
        // and an empty value; a series summing to 0 has all its present values set to 0.
        double sum = 0;
        for (const auto& v : s.values)
            sum += v.value_or(0);
        for (auto& v : s.values)
            if (v)
                *v = sum == 0 ? 0 : *v / sum * 100;
    }
    chart.percent = true;
    // Only Codes zählen charts get the per-file title; every other kind, including the agreement
    // charts, gets the per-column title.
    chart.valueTitle = chart.kind == ChartKind::CodeFrequencies ? str::ChartAxisPercentOfFile
                                                                : str::ChartAxisPercentOfColumn;
    return chart;
}

ReadResult readResultTable(const text::Lines& lines,
                           const std::optional<tables::TableDefinition>& definition,
                           const text::Lines& dataFiles) {
    ReadResult result;
    const auto rows = splitLines(lines);
    // Without rows or with unequal widths the outcome stays NotAResultTable.
    if (rows.empty() || !sameWidth(rows))
        return result;
    // The agreement headings are checked before the data-table shapes; their first cell is not
    // empty and would fail the test below.
    if (auto agreement = readAgreement(rows, text::trim(lines.front()))) {
        result.outcome = ReadOutcome::Read;
        result.charts.push_back(std::move(*agreement));
        return result;
    }
    // A data table: an empty first heading cell, then one line per case.
    const auto& heading = rows.front();
    if (!heading.front().empty())
        return result;
    // A heading of one empty cell with body rows gives NoValues; a file of that heading alone is
    // not a result table.
    if (heading.size() < 2) {
        // Codes zählen without a single frequency line leaves the row labels alone.
        if (rows.size() > 1)
            result.outcome = ReadOutcome::NoValues;
        return result;
    }
    if (rows.size() < 2)
        return result;
    // Every body cell can only clear the flags. Each row has at least two fields, and a cell
    // cannot both start with a blank and not start with one, so the two flags never both stay
    // true.
    bool frequencyCells = true, countCells = true;
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (std::size_t c = 1; c < rows[r].size(); ++c) {
            frequencyCells = frequencyCells && isFrequencyCell(rows[r][c]);
            countCells = countCells && !rows[r][c].empty() && rows[r][c].front() != ' ' &&
                         isCount(rows[r][c]);
        }
    if (frequencyCells) {
        retrieval::FrequencyTable table;
        table.cells = rows;
        result.charts.push_back(codeFrequencyChart(table, dataFiles));
    } else if (countCells && isLetterHeading(heading)) {
        result.charts.push_back(dataTableChart(rows, definition));
    } else {
        return result;
    }
    result.outcome = ReadOutcome::Read;
    return result;
}

std::string tableNameOf(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // Endings are compared case-blind and removed in this order, so "Geschlecht_DT.CSV" loses
    // ".CSV" and then "_DT", giving "Geschlecht".
    for (std::string_view ending : {std::string_view(".csv"), std::string_view("_dt")})
        if (text::endsWith(text::toLower(name), ending))
            name.resize(name.size() - ending.size());
    return name;
}

ResultFileChart readResultFile(const ProjectState& p, const std::filesystem::path& file) {
    std::optional<tables::TableDefinition> definition;
    const std::string definitionName = tableNameOf(file) + std::string(str::TabExtension);
    // The definition is used only when the code directory holds NAME plus TabExtension and its
    // lines can be read; otherwise the data-table columns keep their bare labels.
    if (text::existsInDir(p.CodDir, definitionName))
        if (const auto lines = text::readLines(text::resolveInDir(p.CodDir, definitionName)))
            definition = tables::parseDefinition(*lines);
    text::Lines dataFiles;
    if (const auto list = project::readDataFileList(project::namFilePath(p))) {
        auto files = project::codingFilesOnce(p.CodDir, *list);
        // Only existing coding files outside the old layout contribute, so the n-th row of the
        // table is matched with the n-th file that remains.
        project::leaveOutOldLayout(files);
        for (const auto& f : files)
            if (f.exists)
                dataFiles.push_back(f.dataFile);
    }
    ResultFileChart result;
    result.read = readResultTable(text::readLinesOrEmpty(file), definition, dataFiles);
    if (result.read.outcome != ReadOutcome::Read) {
        // The message is the file name followed by the reason: no values or not a result table.
        result.message =
            file.filename().string() + std::string(result.read.outcome == ReadOutcome::NoValues
                                                       ? str::ChartNoValues
                                                       : str::ChartNotAResultTable);
        return result;
    }
    ChartData& chart = result.read.charts.front();
    // Only count charts take the table's name; the agreement titles stay as built.
    if (isCountChart(chart))
        nameChart(chart, tableNameOf(file));
    return result;
}

std::vector<std::string> shortLabels(const std::vector<std::string>& texts, std::size_t maxChars) {
    std::vector<std::string> labels;
    std::set<std::string> taken;
    for (const auto& t : texts) {
        std::string label = t.empty() ? std::string(str::ChartNoName) : t;
        if (text::cpLength(label) > maxChars)
            label = text::cpLeft(label, maxChars > 0 ? maxChars - 1 : 0) + "…";
        std::string unique = label;
        // A label already taken gets the lowest free suffix from 2 on, so three texts that all
        // shorten to "Alter" give "Alter", "Alter (2)" and "Alter (3)".
        for (int n = 2; taken.count(unique); ++n)
            unique = label + " (" + std::to_string(n) + ")";
        taken.insert(unique);
        labels.push_back(std::move(unique));
    }
    return labels;
}

} // namespace torva::charts
