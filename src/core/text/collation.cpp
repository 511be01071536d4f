#include "core/text/collation.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace torva::text {
namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// One collator per thread: ICU collators are not safe for concurrent use, and creating one
// costs far more than a comparison. It is configured once and never changed.
UCollator* collator() {
    thread_local std::unique_ptr<UCollator, CollatorCloser> c = [] {
        UErrorCode err = U_ZERO_ERROR;
        UCollator* col = ucol_open("", &err);
        if (U_FAILURE(err))
            throw std::runtime_error(std::string("ICU collator: ") + u_errorName(err));
        ucol_setStrength(col, UCOL_SECONDARY);
        return std::unique_ptr<UCollator, CollatorCloser>(col);
    }();
    return c.get();
}

constexpr int AskCollator = 2;

constexpr std::uint64_t Ones = 0x0101010101010101ull, High = 0x8080808080808080ull;

// The bytes of `x` from `lo` to `hi` (of bytes below 0x80): their bit 0x80 set.
constexpr std::uint64_t bytesIn(std::uint64_t x, unsigned lo, unsigned hi) {
    return (x + Ones * (0x80 - lo)) & ~(x + Ones * (0x7f - hi)) & High;
}

// The bytes of `x` that are blanks, digits or ASCII letters: their bit 0x80 set.
constexpr std::uint64_t plainBytes(std::uint64_t x) {
    const std::uint64_t low = x & ~High;
    return (bytesIn(low, ' ', ' ') | bytesIn(low, '0', '9') | bytesIn(low, 'A', 'Z') |
            bytesIn(low, 'a', 'z')) &
           ~x & High;
}

// <0, 0, >0 as the collator gives it, or AskCollator.
int comparePlain(std::string_view a, std::string_view b) {
    // Texts of blanks, digits and ASCII letters alone (the position columns of coding lines and
    // most codes) compare as their bytes with letter case folded: these characters have one
    // primary weight each, blanks before digits before letters, in the order of their bytes,
    // letter case is a tertiary difference, and they take part in no contraction. So up to the
    // first character outside them the collator decides as this loop does, without being asked.
    // A character followed by one outside them (a combining accent, say) is left to the
    // collator as well.
    static constexpr auto Folded = [] {
        std::array<unsigned char, 256> t{}; // 0: another character
        t[' '] = ' ';
        for (int c = '0'; c <= '9'; ++c)
            t[c] = static_cast<unsigned char>(c);
        for (int c = 'a'; c <= 'z'; ++c)
            t[c] = t[c - 'a' + 'A'] = static_cast<unsigned char>(c);
        return t;
    }();
    const auto folded = [](std::string_view s, std::size_t at) {
        return Folded[static_cast<unsigned char>(s[at])];
    };
    const auto plainAfter = [&](std::string_view s, std::size_t at) {
        return at + 1 >= s.size() || folded(s, at + 1) != 0;
    };
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight bytes at a time while all of them are such characters: folded by setting the
        // bit 0x20 (which blanks and digits have), the first byte that differs decides.
        for (std::uint64_t x, y; i + 8 <= n; i += 8) {
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (plainBytes(x) != High || plainBytes(y) != High)
                break;
            const std::uint64_t fx = x | (Ones * 0x20), fy = y | (Ones * 0x20);
            if (fx == fy)
                continue;
            const int at = std::countr_zero(fx ^ fy) / 8;
            const auto cx = static_cast<unsigned char>(fx >> (8 * at));
            const auto cy = static_cast<unsigned char>(fy >> (8 * at));
            if (at < 7 || (plainAfter(a, i + 7) && plainAfter(b, i + 7)))
                return cx < cy ? -1 : 1;
            return AskCollator;
        }
    }
    for (; i < n; ++i) {
        const unsigned char x = folded(a, i), y = folded(b, i);
        if (x == 0 || y == 0)
            return AskCollator;
        if (x != y) {
            if (plainAfter(a, i) && plainAfter(b, i))
                return x < y ? -1 : 1;
            return AskCollator;
        }
    }
    if (a.size() == b.size())
        return 0;
    // The shorter text is the start of the longer one, which goes on with a character of a
    // weight of its own.
    const std::string_view longer = a.size() > n ? a : b;
    if (folded(longer, n) != 0 && plainAfter(longer, n))
        return a.size() < b.size() ? -1 : 1;
    return AskCollator;
}

} // namespace

int compareCaseBlind(std::string_view a, std::string_view b) {
    if (const int plain = comparePlain(a, b); plain != AskCollator)
        return plain;
    UErrorCode err = U_ZERO_ERROR;
    UCollationResult r = ucol_strcollUTF8(collator(), a.data(), static_cast<int32_t>(a.size()),
                                          b.data(), static_cast<int32_t>(b.size()), &err);
    if (U_FAILURE(err))
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

void sortCaseBlind(std::vector<std::string>& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return lessCaseBlind(a, b);
    });
}

void addToSelection(std::vector<std::string>& selection, const std::vector<std::string>& codes) {
    for (const auto& c : codes) {
        if (std::find(selection.begin(), selection.end(), c) != selection.end())
            continue;
        // After the last entry that does not sort behind it: equal texts keep their order.
        auto at = std::upper_bound(selection.begin(), selection.end(), c, lessCaseBlind);
        selection.insert(at, c);
    }
}

} // namespace torva::text
