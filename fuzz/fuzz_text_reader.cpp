// Feeds arbitrary bytes to the text reader: decoding must never crash, and what it returns
// must be valid UTF-8 without line-end characters that survives a write/read round trip.
#include "core/text/strings_util.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto lines = torva::text::decodeLines(bytes);
    std::string joined;
    for (const auto& line : lines) {
        if (line.find('\r') != std::string::npos || line.find('\n') != std::string::npos)
            std::abort();
        if (torva::text::toUtf8(line) != line) // decoded text must already be UTF-8
            std::abort();
        joined += line;
        joined += "\r\n";
        (void)torva::text::cpLength(line);
        (void)torva::text::trim(line);
        (void)torva::text::toIntOr0(line);
    }
    // A first line that starts with U+FEFF would be read back as a byte-order mark.
    const bool leadingBom = !lines.empty() && lines[0].rfind("\xEF\xBB\xBF", 0) == 0;
    if (!leadingBom && torva::text::decodeLines(joined) != lines)
        std::abort();
    return 0;
}
