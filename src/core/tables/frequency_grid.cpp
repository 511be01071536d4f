/*
 * Turns the flat result list of a table analysis into a labelled grid and exports one-level
 * tables. layoutGrid uses the definition's level sizes to pick the shape. It puts the level labels
 * in the top rows and the row codes in column 0, fills the counts column by column from the lines
 * after the header, and for one or two levels adds a legend. tableBlock trims grid rows 0 to R
 * into a frequency table. exportFrequencyTable writes that table after the result header, then
 * makes the block the new output lines.
 */
#include "core/tables/frequency_grid.h"

#include "core/app/strings_qca.h"
#include "core/app/strings_tables.h"
#include "core/app/work_file.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

namespace torva::tables {

namespace {

// The position of the line that ends the header: the first one that is empty when trimmed.
std::size_t headerEnd(const text::Lines& result) {
    for (std::size_t i = 0; i < result.size(); ++i)
        if (text::trimView(result[i]).empty())
            return i;
    // With no blank line, layoutGrid reads no counts and exportFrequencyTable keeps every output
    // line as header.
    return result.size();
}

std::string gridLabel(int level, std::size_t index) {
    return " " + columnLabel(level, index);
}

std::string legendLine(int level, std::size_t index, const std::string& code) {
    return columnLabel(level, index) + ": " + code;
}

} // namespace

FrequencyGrid layoutGrid(const text::Lines& result, const TableDefinition& d) {
    FrequencyGrid g;
    g.definition = d;
    const std::size_t P = d.level(1).size(), Q = d.level(2).size(), S = d.level(3).size();
    const std::size_t R = d.rows.size();
    g.rows = R;
    if (P == 0 || (Q == 0 && S > 0))
        return g;
    g.levels = S > 0 ? 3 : Q > 0 ? 2 : 1;
    g.firstColumnWidth = g.levels == 3 ? 180 : 350;
    g.columnWidth = g.levels == 3 ? 30 : 70;
    // Each level-1 code spans Q×S columns, counting an absent level as 1: Q=2, S=3 gives 6 per
    // code, and P=2 gives 12 columns.
    const std::size_t perA = std::max<std::size_t>(Q, 1) * std::max<std::size_t>(S, 1);
    const std::size_t columns = P * perA;
    // Rows above the row codes: one per level.
    const std::size_t top = static_cast<std::size_t>(g.levels);
    // Three levels: R rows below three label rows. Two levels: two label rows, R rows, one empty
    // row, then P+Q legend rows. One level: one label row, R rows, one empty row, then P legend
    // rows. For example, R=4, P=2, Q=3 gives 12 rows.
    const std::size_t gridRows = g.levels == 3 ? R + 3 : g.levels == 2 ? R + P + Q + 3 : R + P + 2;
    auto& cells = g.table.cells;
    cells.assign(gridRows, std::vector<std::string>(columns + 1));

    // A level-1 label sits in the last column of its group: with perA=6, in columns 6 and 12.
    for (std::size_t i = 1; i <= P; ++i)
        cells[0][i * perA] = gridLabel(1, i - 1);
    if (g.levels == 3) {
        for (std::size_t j = 1; j <= P * Q; ++j)
            cells[1][j * S] = gridLabel(2, (j - 1) % Q);
        for (std::size_t t = 1; t <= columns; ++t)
            cells[2][t] = gridLabel(3, (t - 1) % S);
    } else if (g.levels == 2) {
        for (std::size_t i = 1; i <= P; ++i)
            for (std::size_t k = 1; k <= Q; ++k)
                cells[1][(i - 1) * Q + k] = gridLabel(2, k - 1);
    }
    for (std::size_t r = 0; r < R; ++r)
        cells[top + r][0] = d.rows[r];

    // The counts, column by column, from the lines after the header.
    std::size_t next = headerEnd(result) + 1;
    // Column t, row r takes the next unread line, so the result must list counts column-major. If
    // it runs short, the remaining cells stay empty.
    for (std::size_t t = 1; t <= columns; ++t)
        for (std::size_t r = 0; r < R && next < result.size(); ++r)
            cells[top + r][t] = result[next++];

    if (g.levels < 3) {
        std::size_t at = top + R + 1; // after one empty row
        for (std::size_t i = 0; i < P; ++i)
            cells[at++][0] = legendLine(1, i, d.level(1)[i]);
        if (g.levels == 2)
            for (std::size_t k = 0; k < Q; ++k)
                cells[at++][0] = legendLine(2, k, d.level(2)[k]);
    }
    return g;
}

text::Lines tableBlock(const FrequencyGrid& grid) {
    retrieval::FrequencyTable block;
    // Row 0 holds the labels and rows 1 to R the row codes, which is exactly the one-level layout.
    // The legend is left out.
    for (std::size_t r = 0; r <= grid.rows && r < grid.table.rowCount(); ++r) {
        std::vector<std::string> row;
        for (const auto& cell : grid.table.cells[r])
            row.push_back(text::trim(cell));
        block.cells.push_back(std::move(row));
    }
    return retrieval::frequencyTableLines(block);
}

std::string textResultName(std::string_view definitionFile) {
    return text::cpDropRight(definitionFile, 3) + std::string(str::TabTextExtension);
}

std::string dataTableName(std::string_view definitionFile) {
    return text::cpDropRight(definitionFile, 4) + std::string(str::DataTableSuffix) +
           std::string(str::TableExtension);
}

ExportFiles exportFrequencyTable(AppContext& app, std::string_view definitionFile,
                                 const FrequencyGrid& grid) {
    const ProjectState& p = app.Project;
    const text::Lines block = tableBlock(grid);
    const std::size_t end = headerEnd(app.OutputLines);
    // Keeps the header up to and including its blank line. The min covers a header without one.
    text::Lines output(app.OutputLines.begin(),
                       app.OutputLines.begin() +
                           static_cast<std::ptrdiff_t>(std::min(end + 1, app.OutputLines.size())));
    output.insert(output.end(), block.begin(), block.end());
    output.emplace_back();

    ExportFiles files;
    files.workFile = saveWorkFile(p, output);
    files.textResult = text::resolveInDir(p.ResDir, textResultName(definitionFile));
    text::writeLines(files.textResult, output);
    // The result list is replaced only after the work file and text result got the full output.
    app.OutputLines = block;
    files.dataTable = text::resolveInDir(p.ResDir, dataTableName(definitionFile));
    text::writeLines(files.dataTable, app.OutputLines);
    return files;
}

} // namespace torva::tables
