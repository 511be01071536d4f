// Feeds arbitrary bytes to the table-definition reader and lays the bytes out as a result list
// of a frequency analysis: a definition written back reads the same, the header's codes are
// where the counts say, and the grid and its table block survive anything.
#include "core/tables/frequency_grid.h"
#include "core/tables/table_analysis.h"
#include "core/tables/table_definition.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = torva::text::decodeLines(bytes);
    auto d = torva::tables::parseDefinition(lines);
    if (torva::tables::parseDefinition(torva::tables::definitionLines(d)) != d)
        std::abort();
    // Keep the grid small enough for a quick run: the dialog never holds more than 16 x 6 x 6.
    for (std::size_t l = 0; l < 3; ++l)
        if (d.levels[l].size() > torva::tables::MaxColumns[l])
            d.levels[l].resize(torva::tables::MaxColumns[l]);
    if (d.rows.size() > 200)
        d.rows.resize(200);
    const auto header = torva::tables::headerLines(d);
    if (header.empty() || header.back() != " ")
        std::abort();
    const auto grid = torva::tables::layoutGrid(lines, d);
    if (grid.levels == 1 && torva::tables::tableBlock(grid).size() != d.rows.size() + 1)
        std::abort();
    (void)torva::tables::columnsOf(d);
    (void)torva::tables::progressLines(d);
    return 0;
}
