// Feeds arbitrary bytes to the readers of data and truth tables: reading must never crash, a
// data table written and read back keeps its size, and a truth table minimises for every
// criterion and value with primes that never name the criterion and cover only configurations
// that have a row with the criterion's value.
#include "core/qca/minimise.h"
#include "core/qca/table_file.h"
#include "core/qca/truth_table.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace torva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = text::decodeLines(bytes);
    std::string error;
    if (auto table = qca::parseTable(lines, "f_DT.csv", error)) {
        const auto written = qca::tableLines(*table);
        std::string again;
        auto back = qca::parseTable(written, "f_DT.csv", again);
        if (!back || back->conditions != table->conditions || back->cases() != table->cases())
            std::abort();
        (void)qca::fixedWidthLines(*table);
    }
    if (auto truth = qca::parseTruthTable(lines, "f_TT.csv", error)) {
        const int k = truth->conditions;
        std::vector<bool> present(std::size_t{1} << k, false);
        for (qca::Configuration c : truth->configurations)
            present[c] = true;
        for (int criterion = 1; criterion <= k; ++criterion)
            for (bool value : {true, false}) {
                const auto m = qca::minimise(*truth, criterion, value);
                const unsigned bit = 1U << (criterion - 1);
                for (const auto& prime : m.primes) {
                    if ((prime.care & bit) != 0)
                        std::abort();
                    // every configuration a prime covers has a row with the criterion's value
                    if (k <= 8)
                        for (unsigned c = 0; c < (1U << k); ++c)
                            if (((c & bit) != 0) == value &&
                                prime.covers(static_cast<qca::Configuration>(c)) && !present[c])
                                std::abort();
                }
                for (const auto& cases : m.cases)
                    for (int row : cases)
                        if (row < 1 || row > static_cast<int>(truth->cases.size()))
                            std::abort();
                (void)m.mLine();
                (void)m.eLine();
            }
    }
    return 0;
}
