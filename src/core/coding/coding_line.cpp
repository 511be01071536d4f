#include "core/coding/coding_line.h"

#include "core/text/strings_util.h"

#include <cstdint>
#include <cstring>

namespace torva::coding {

CodeKind codeKind(std::string_view code) {
    if (code.empty() || code[0] != '/')
        return CodeKind::Ordinary;
    return code.size() > 1 && code[1] == '$' ? CodeKind::Speaker : CodeKind::Profile;
}

CodingLine::CodingLine(std::string start, std::string end, std::string code)
    : start_(std::move(start)), end_(std::move(end)), code_(std::move(code)),
      from_(text::toIntOr0(start_)), to_(text::toIntOr0(end_)) {}

CodingLine CodingLine::parse(std::string_view line) {
    const std::size_t a = text::cpOffset(line, PositionWidth);
    const std::size_t b = a + text::cpOffset(line.substr(a), PositionWidth);
    return CodingLine(std::string(line.substr(0, a)), std::string(line.substr(a, b - a)),
                      std::string(line.substr(b)));
}

CodingLine CodingLine::make(std::string_view start, std::string_view end, std::string_view code) {
    return CodingLine(formatPosition(start), formatPosition(end), std::string(code));
}

std::string formatPosition(std::string_view s) {
    // A typed "0050" or "+20" is the number the checks read: store that number, so that the
    // sorted file, the speaker containment and the listings agree with what was checked.
    const std::string typed = text::trim(s);
    const auto value = text::parseInt(typed);
    const std::string field = value ? std::to_string(*value) : typed;
    return text::cpRight("     " + field, PositionWidth);
}

std::string formatSegmentLine(std::string_view start, std::string_view end, std::string_view code) {
    return formatPosition(start) + formatPosition(end) + std::string(code);
}

std::string_view codeField(std::string_view line) {
    // Lines written by the program have ASCII position fields: the common case needs no
    // decoding.
    static_assert(2 * PositionWidth >= 8 && 2 * PositionWidth <= 16);
    if (line.size() >= 2 * PositionWidth) {
        // No byte of the columns with its high bit set: their first and last eight bytes.
        std::uint64_t w1, w2;
        std::memcpy(&w1, line.data(), 8);
        std::memcpy(&w2, line.data() + 2 * PositionWidth - 8, 8);
        if (((w1 | w2) & 0x8080808080808080ull) == 0)
            return line.substr(2 * PositionWidth);
    }
    return line.substr(text::cpOffset(line, 2 * PositionWidth));
}

} // namespace torva::coding
