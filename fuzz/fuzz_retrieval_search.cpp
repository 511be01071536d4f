// Feeds arbitrary bytes as a coding file to every search of the retrieval, with and without
// speaker separation: nothing may crash, and every listing must equal the one of the
// straightforward full scans. The frequency table is built from the frequency listings.
#include "../tests/support/retrieval_reference.h"
#include "core/coding/coding_line.h"
#include "core/retrieval/frequency_table.h"
#include "core/retrieval/searches.h"
#include "core/text/strings_util.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torva;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<coding::CodingLine> lines;
    std::vector<std::string> codes = {"A", " B ", "/$A", ""};
    for (const auto& l : text::decodeLines(bytes)) {
        if (text::trim(l).empty())
            continue;
        lines.push_back(coding::CodingLine::parse(l));
        // The input's own codes are searched too, so occurrences are found.
        if (codes.size() < 8)
            codes.push_back(lines.back().code());
        if (lines.size() >= 80)
            break;
    }
    const retrieval::CodingIndex file(lines);
    for (int mode : {10, 20, 21, 22, 23, 24, 30, 40}) {
        for (bool sep : {false, true}) {
            retrieval::SearchSettings s;
            s.mode = static_cast<retrieval::SearchMode>(mode);
            s.bySpeaker = sep;
            s.countMissing = (size & 1) != 0;
            s.distance = static_cast<long long>(size % 7);
            std::vector<std::string> out;
            retrieval::searchFile(s, file, "f.txt", codes, out);
            if (out != test::reference::search(mode, lines, "f.txt", codes, sep, s.countMissing,
                                               s.distance))
                std::abort();
            if (mode == 40)
                (void)retrieval::frequencyTableLines(retrieval::buildFrequencyTable(out));
        }
    }
    return 0;
}
