// Feeds arbitrary bytes to the version-7 line checks and conversions: nothing crashes, a line
// that passes its check converts into the new format, and a converted memo line never passes
// the old check again (so a second conversion leaves the memo file alone).
#include "core/coding/coding_line.h"
#include "core/coding/convert_v7.h"
#include "core/coding/memo.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace torva;
using namespace torva::coding;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& line : text::decodeLines(bytes)) {
        if (checkV7CodingLine(line) == V7LineFault::None) {
            const auto converted = CodingLine::parse(convertV7CodingLine(line));
            if (converted.from() < 0 || converted.from() > MaxPosition || converted.to() < 0 ||
                converted.to() > MaxPosition)
                std::abort();
        }
        if (checkV7RegisterLine(line) == V7LineFault::None)
            (void)convertV7RegisterLine(line);
        if (checkV7MemoLine(line) == V7LineFault::None) {
            const std::string converted = convertV7MemoLine(line);
            if (!parseMemo(converted) || checkV7MemoLine(converted) == V7LineFault::None)
                std::abort();
        }
    }
    return 0;
}
