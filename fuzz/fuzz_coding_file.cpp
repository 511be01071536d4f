// Feeds arbitrary bytes to the coding-file and register readers: splitting a line must give
// back the line, the code column must be the same however it is taken, and counting and
// sorting must survive anything.
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/text/strings_util.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto lines = torva::text::decodeLines(bytes);
    torva::coding::dropBlankLines(lines);
    torva::coding::CodeCounter counter;
    for (const auto& line : lines) {
        if (torva::text::trim(line).empty())
            std::abort();
        const auto parsed = torva::coding::CodingLine::parse(line);
        if (parsed.text() != line || torva::coding::codeField(line) != parsed.code())
            std::abort();
        if (parsed.from() < -9999 || parsed.from() > 99999 || parsed.to() < -9999 ||
            parsed.to() > 99999)
            std::abort(); // a 5-character field cannot hold more
        (void)parsed.kind();
        const auto again =
            torva::coding::CodingLine::make(parsed.startText(), parsed.endText(), parsed.code());
        (void)again.text();
        counter.add(parsed.code());
        (void)torva::coding::registerCode(line);
        (void)torva::coding::registerCount(line);
    }
    long long total = 0;
    for (const auto& e : counter.entries(true))
        total += e.count;
    if (total > static_cast<long long>(lines.size()))
        std::abort();
    torva::coding::sortCodingLines(lines);
    return 0;
}
