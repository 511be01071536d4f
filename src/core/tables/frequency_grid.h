#pragma once
// The frequency table of the table analysis: row codes down column 0, the columns of the
// definition across, labelled by level ("A", "a", "1"), the counts taken from the result list
// after its header; for one and two levels a legend of the column codes below. A one-level
// table is exported as a text result and as a data table ("_DT.csv") for the QCA.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/retrieval/frequency_table.h"
#include "core/tables/table_definition.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace torva::tables {

struct FrequencyGrid {
    retrieval::FrequencyTable table; // cells[row][column]
    int levels = 0;                  // 1, 2 or 3
    std::size_t rows = 0;            // number of row codes
    int firstColumnWidth = 0;        // display widths
    int columnWidth = 0;
    TableDefinition definition; // the codes behind the labels
};

// Lays out the counts of the result list (the lines after its header, one per column and row,
// column by column) in the grid of the definition's shape. A definition without columns gives
// an empty grid.
FrequencyGrid layoutGrid(const text::Lines& result, const TableDefinition& d);

// The table block of a one-level grid: grid rows 0 to R, each made of its cells trimmed and
// joined by ";" (";A;B", then "Lob;3;0").
text::Lines tableBlock(const FrequencyGrid& grid);

// The export files of a definition file: its name with "ata" replaced by "txt", and its name
// without ".ata" followed by "_DT.csv" (tab.ata gives tab.txt and tab_DT.csv).
std::string textResultName(std::string_view definitionFile);
std::string dataTableName(std::string_view definitionFile);

struct ExportFiles {
    std::filesystem::path workFile;
    std::filesystem::path textResult;
    std::filesystem::path dataTable;
};

// Exports a one-level table: the header of the result list, the table block and an empty line
// as the work file and the text result; the block alone as the data table, which then also
// replaces the result list.
ExportFiles exportFrequencyTable(AppContext& app, std::string_view definitionFile,
                                 const FrequencyGrid& grid);

} // namespace torva::tables
