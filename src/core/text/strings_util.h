#pragma once
// Small text helpers. Lengths, pads and cuts count Unicode code points, never bytes.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::text {

// Number of code points of a UTF-8 text (a stray byte counts as one).
std::size_t cpLength(std::string_view s);
// Byte offset of code point n (the size when the text has fewer).
std::size_t cpOffset(std::string_view s, std::size_t n);

// UTF-8 to UTF-16 (invalid bytes become U+FFFD) and back.
std::u16string toU16(std::string_view s);
std::string fromU16(std::u16string_view u);

// The first n code points.
std::string cpLeft(std::string_view s, std::size_t n);
// The kept part of an overlong line cut after its first bytes ends before a character that does
// not fit whole: when the first byte left out continues a character, that character goes too.
void cutAtCharacter(std::string& kept, char firstLeftOut);
// The parts one after the other, in one allocation.
std::string concat(std::initializer_list<std::string_view> parts);

// A name as it is quoted in a message: names longer than 120 characters are cut there and
// end in "...", so that a huge argument does not make a huge message.
std::string quotedName(std::string_view name);
// The last n code points.
std::string cpRight(std::string_view s, std::size_t n);
// Without its first n code points.
std::string cpDropLeft(std::string_view s, std::size_t n);
// Without its last n code points.
std::string cpDropRight(std::string_view s, std::size_t n);
// Code points [start, start + count).
std::string cpMid(std::string_view s, std::size_t start, std::size_t count = std::string::npos);

// Pads with blanks on the right (padRight) or left (padLeft) to n code points; longer texts
// stay as they are.
std::string padRight(std::string_view s, std::size_t n, char fill = ' ');
std::string padLeft(std::string_view s, std::size_t n, char fill = ' ');

// Removes characters up to and including the blank (control characters too) at both ends,
// at the left or at the right.
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);
// trim without a copy: the part of `s` that trim returns.
inline std::string_view trimView(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

// The strict integer conversion of number fields: leading blanks, an optional sign and
// digits, nothing else. Anything else (empty, trailing text, overflow) gives nothing.
std::optional<long long> parseInt(std::string_view s);
// The same with 0 for a field that holds no valid number.
long long toIntOr0(std::string_view s);

// Unicode lower case of a UTF-8 text.
std::string toLower(std::string_view s);
// Unicode upper case of a UTF-8 text.
std::string toUpper(std::string_view s);

bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);

// Splits at every occurrence of sep (an empty text gives one empty field).
std::vector<std::string> split(std::string_view s, char sep);

// Replaces each CR LF and each lone CR by LF (for showing a text with line breaks).
std::string crToLf(std::string_view s);

} // namespace torva::text
