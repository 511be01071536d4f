/*
 * Implements the helpers declared in strings_util.h. Code-point counting and cutting work directly
 * on the UTF-8 bytes: a byte of the form 10xxxxxx continues a character, and any other byte starts
 * one. cpOffset turns a code-point count into a byte offset, and the left, right, drop and mid
 * cuts are all built on it. cpRight and cpDropRight first count the whole text with cpLength so
 * that they can measure from the end. Case mapping and UTF-16 conversion go through ICU, while
 * trimming and number parsing look only at raw bytes.
 */
#include "core/text/strings_util.h"

#include <unicode/ustring.h>

#include <charconv>
#include <limits>

namespace torva::text {
namespace {

// Tests for the bit pattern 10xxxxxx. Every other byte (ASCII, a lead byte or a stray byte such as
// 0xFF) starts a code point for the counts in this file.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

// Each round steps over one byte and then over all continuation bytes after it. For example, n = 2
// on "aéb" (61 C3 A9 62) stops at byte 3, the start of "b".
std::size_t cpOffset(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    while (n > 0 && i < s.size()) {
        ++i;
        while (i < s.size() && isContinuation(static_cast<unsigned char>(s[i])))
            ++i;
        --n;
    }
    return i;
}

// The first ICU call only measures: with no buffer it reports the needed UTF-16 length in len and
// sets err to an overflow code. err is reset because ICU does nothing when err already holds a
// failure. The second call then fills a string of exactly that size.
std::u16string toU16(std::string_view s) {
    UErrorCode err = U_ZERO_ERROR;
    int32_t len = 0;
    u_strFromUTF8WithSub(nullptr, 0, &len, s.data(), static_cast<int32_t>(s.size()), 0xFFFD,
                         nullptr, &err);
    std::u16string u(static_cast<std::size_t>(len), u'\0');
    err = U_ZERO_ERROR;
    u_strFromUTF8WithSub(u.data(), len, nullptr, s.data(), static_cast<int32_t>(s.size()), 0xFFFD,
                         nullptr, &err);
    return u;
}

// Uses the same measure-then-fill scheme as toU16, from UTF-16 to UTF-8.
std::string fromU16(std::u16string_view u) {
    UErrorCode err = U_ZERO_ERROR;
    int32_t len = 0;
    u_strToUTF8(nullptr, 0, &len, u.data(), static_cast<int32_t>(u.size()), &err);
    std::string s(static_cast<std::size_t>(len), '\0');
    err = U_ZERO_ERROR;
    u_strToUTF8(s.data(), len, nullptr, u.data(), static_cast<int32_t>(u.size()), &err);
    return s;
}

// Counts every byte that is not a continuation byte. "é" (C3 A9) counts as one, and so does a lone
// 0xFF.
std::size_t cpLength(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!isContinuation(static_cast<unsigned char>(c)))
            ++n;
    return n;
}

// The sizes are summed first so that the single reserve covers every append.
std::string concat(std::initializer_list<std::string_view> parts) {
    std::size_t n = 0;
    for (auto p : parts)
        n += p.size();
    std::string line;
    line.reserve(n);
    for (auto p : parts)
        line.append(p);
    return line;
}

// Nothing is dropped when the first byte left out begins a character, because kept then ends on a
// boundary. Example: kept ends in 'x' E2 82 and the byte left out is AC. The 82 is popped as a
// continuation byte, then the lead byte E2 (at least 0xC0) goes as well, which leaves "x".
void cutAtCharacter(std::string& kept, char firstLeftOut) {
    if (!isContinuation(static_cast<unsigned char>(firstLeftOut)))
        return;
    while (!kept.empty() && isContinuation(static_cast<unsigned char>(kept.back())))
        kept.pop_back();
    if (!kept.empty() && static_cast<unsigned char>(kept.back()) >= 0xC0)
        kept.pop_back();
}

std::string cpLeft(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, cpOffset(s, n)));
}

// When n is at least the length, the whole text is returned. Otherwise the cut starts after len -
// n code points, so n = 2 on "abcd" starts at code point 2 and gives "cd".
std::string cpRight(std::string_view s, std::size_t n) {
    std::size_t len = cpLength(s);
    return n >= len ? std::string(s) : std::string(s.substr(cpOffset(s, len - n)));
}

std::string cpDropLeft(std::string_view s, std::size_t n) {
    return std::string(s.substr(cpOffset(s, n)));
}

// Keeps the first len - n code points, or nothing when n reaches the length.
std::string cpDropRight(std::string_view s, std::size_t n) {
    std::size_t len = cpLength(s);
    return n >= len ? std::string() : std::string(s.substr(0, cpOffset(s, len - n)));
}

// A start beyond the end gives an empty rest, because cpOffset stops at the size. A count of npos
// takes everything to the end.
std::string cpMid(std::string_view s, std::size_t start, std::size_t count) {
    std::size_t b = cpOffset(s, start);
    std::string_view rest = s.substr(b);
    if (count == std::string::npos)
        return std::string(rest);
    return std::string(rest.substr(0, cpOffset(rest, count)));
}

// Width is measured in code points, but the fill is added one byte per missing point.
// padRight("é", 3) therefore adds two fill bytes, giving 4 bytes.
std::string padRight(std::string_view s, std::size_t n, char fill) {
    std::string out(s);
    std::size_t len = cpLength(s);
    if (len < n)
        out.append(n - len, fill);
    return out;
}

std::string padLeft(std::string_view s, std::size_t n, char fill) {
    std::size_t len = cpLength(s);
    if (len >= n)
        return std::string(s);
    return std::string(n - len, fill) + std::string(s);
}

// Every byte at or below 0x20 counts as blank, including tab, CR, LF and NUL. Bytes of 0x80 and
// above are never removed, so multibyte characters stay whole.
std::string trimLeft(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    return std::string(s.substr(b));
}

std::string trimRight(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return std::string(s.substr(0, e));
}

std::string trim(std::string_view s) {
    return std::string(trimView(s));
}

// The byte test is a shortcut: a text of at most 120 bytes cannot hold more than 120 code points,
// so cpLength runs only for longer names.
std::string quotedName(std::string_view name) {
    constexpr std::size_t MaxQuoted = 120;
    if (name.size() <= MaxQuoted || cpLength(name) <= MaxQuoted)
        return std::string(name);
    return cpLeft(name, MaxQuoted) + "...";
}

// Only spaces are skipped before the sign, not tabs. A trailing blank fails, because from_chars
// must reach the end. The magnitude is parsed unsigned, so "-9223372036854775808" can be
// represented: v may exceed the long long maximum by one only when negative. That value maps
// straight to the minimum, because negating it as long long would overflow.
std::optional<long long> parseInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    s.remove_prefix(i);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    unsigned long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size())
        return std::nullopt;
    constexpr auto maxPos = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (v > maxPos + (negative ? 1 : 0))
        return std::nullopt;
    if (negative)
        return v == maxPos + 1 ? std::numeric_limits<long long>::min() : -static_cast<long long>(v);
    return static_cast<long long>(v);
}

// A field that is empty or invalid gives 0, the same result as "0" itself.
long long toIntOr0(std::string_view s) {
    return parseInt(s).value_or(0);
}

namespace {
// Maps a text's case: ASCII directly, anything else through ICU.
template <typename IcuMap>
std::string mapCase(std::string_view s, char from, char to, IcuMap icuMap) {
    // An all-ASCII text is mapped by shifting the 26 letters from..from+25, for example 'G' - 'A'
    // + 'a' = 'g', with no conversion or ICU call.
    bool ascii = true;
    for (char c : s)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        std::string out(s);
        for (char& c : out)
            if (c >= from && c <= static_cast<char>(from + 25))
                c = static_cast<char>(c - from + to);
        return out;
    }
    // Other text goes UTF-8 to UTF-16, through ICU in the root locale "", then back to UTF-8,
    // again measuring before filling. Full case mapping can change the length: the upper case of
    // "ß" is "SS".
    auto u = toU16(s);
    UErrorCode err = U_ZERO_ERROR;
    int32_t len = icuMap(nullptr, 0, u.data(), static_cast<int32_t>(u.size()), "", &err);
    std::u16string mapped(static_cast<std::size_t>(len), u'\0');
    err = U_ZERO_ERROR;
    icuMap(mapped.data(), len, u.data(), static_cast<int32_t>(u.size()), "", &err);
    return fromU16(mapped);
}
} // namespace

std::string toLower(std::string_view s) {
    return mapCase(s, 'A', 'a', u_strToLower);
}

std::string toUpper(std::string_view s) {
    return mapCase(s, 'a', 'A', u_strToUpper);
}

// substr clamps to the text, so a prefix longer than s simply compares unequal.
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// "a,,b" gives {"a", "", "b"}, and a trailing separator adds a final empty field, so the result is
// never an empty vector.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = s.find(sep, start);
        if (p == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return out;
        }
        out.emplace_back(s.substr(start, p - start));
        start = p + 1;
    }
}

// A CR followed by LF becomes one LF by skipping the LF. A lone LF is copied unchanged.
std::string crToLf(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

} // namespace torva::text
