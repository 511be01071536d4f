#pragma once
// The frequency table of the code-frequency search: data files by codes, built from the
// listing after the last data file and saved as a data table ("_DT.CSV").

#include "core/text/text_file.h"

#include <string>
#include <vector>

namespace torva::retrieval {

struct FrequencyTable {
    // cells[row][column]; row 0 holds the codes, column 0 the data file labels.
    std::vector<std::vector<std::string>> cells;

    std::size_t rowCount() const { return cells.size(); }
    std::size_t columnCount() const { return cells.empty() ? 0 : cells.front().size(); }
};

// Builds the table from the listing: one row per file block (a line holding "|||==="), one
// column per frequency line position within a block (a line whose 12th character is ":"),
// sized from the first block.
FrequencyTable buildFrequencyTable(const text::Lines& listing);

// One line per row: its cells joined by ";".
text::Lines frequencyTableLines(const FrequencyTable& table);

} // namespace torva::retrieval
