// Feeds arbitrary bytes to the reader of result tables for charts: it must never crash, a
// table it reads has one value per category in every series, "Gesamt" names a category, and
// shares of a series never exceed 100 % or fall below 0 for counts.
#include "core/charts/chart_data.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace torva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = text::decodeLines(bytes);
    const auto read = charts::readResultTable(lines);
    for (const auto& chart : read.charts) {
        for (const auto& s : chart.series)
            if (s.values.size() != chart.categories.size())
                std::abort();
        if (chart.total && *chart.total >= chart.categories.size())
            std::abort();
        (void)charts::shortLabels(chart.categories, 28);
        if (chart.kind != charts::ChartKind::CodeFrequencies &&
            chart.kind != charts::ChartKind::TableFrequencies)
            continue;
        bool negative = false;
        for (const auto& s : chart.series)
            for (const auto& v : s.values)
                negative = negative || (v && *v < 0);
        if (negative)
            continue; // a negative count makes shares meaningless, not wrong
        for (const auto& s : charts::percentOfSeries(chart).series)
            for (const auto& v : s.values)
                if (v && (*v < 0 || *v > 100.0000001))
                    std::abort();
    }
    return 0;
}
