#include "core/retrieval/frequency_table.h"

#include "core/text/csv.h"
#include "core/text/strings_util.h"

namespace torva::retrieval {
namespace {

constexpr std::string_view BlockMark = "|||===";

bool isBlockLine(std::string_view line) {
    return line.find(BlockMark) != std::string_view::npos;
}

// True when the 12th character (code point) of the line is ":".
bool isFrequencyLine(std::string_view line) {
    const std::size_t at = text::cpOffset(line, 11);
    return at < line.size() && line[at] == ':';
}

// The text after the first ">>" up to the first ".txt" after it; empty without ".txt".
std::string rowLabel(std::string_view line) {
    const auto open = line.find(">>");
    if (open == std::string_view::npos)
        return {};
    const auto start = open + 2;
    const auto txt = line.find(".txt", start);
    if (txt == std::string_view::npos)
        return {};
    return std::string(line.substr(start, txt - start));
}

} // namespace

FrequencyTable buildFrequencyTable(const text::Lines& listing) {
    std::size_t rows = 0;
    for (const auto& l : listing)
        if (isBlockLine(l))
            ++rows;
    std::size_t columns = 0;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (!isFrequencyLine(listing[i]))
            continue;
        // Every line up to the next block counts, whatever it holds.
        for (std::size_t j = i; j < listing.size() && !isBlockLine(listing[j]); ++j)
            ++columns;
        break;
    }
    FrequencyTable t;
    t.cells.assign(rows + 1, std::vector<std::string>(columns + 1));
    std::size_t row = 0, column = 0;
    for (const auto& l : listing) {
        if (isBlockLine(l)) {
            ++row;
            column = 0;
            t.cells[row][0] = rowLabel(l);
        } else if (isFrequencyLine(l)) {
            ++column;
            // A later block with more lines than the first has no column for the rest.
            if (column > columns)
                continue;
            if (t.cells[0][column].empty())
                t.cells[0][column] = text::trim(text::cpDropLeft(l, 13));
            if (row > 0)
                t.cells[row][column] = text::cpLeft(l, 11);
        }
    }
    return t;
}

text::Lines frequencyTableLines(const FrequencyTable& table) {
    text::Lines lines;
    lines.reserve(table.rowCount());
    for (const auto& row : table.cells)
        lines.push_back(text::csvLine(row));
    return lines;
}

} // namespace torva::retrieval
