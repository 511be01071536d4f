#pragma once
// One line of a coding file: characters 1-5 the start position ("von"), 6-10 the end
// position ("bis"), both right-aligned and padded with blanks, 11 to the end the code.
//
//     "   12  345ANGST"  is ANGST on the segment from 12 to 345.
//
// The code column is kept exactly as stored (not trimmed); a field that holds no valid
// number reads as 0.

#include <string>
#include <string_view>

namespace torva::coding {

// Width of each position field and the largest position it can hold.
inline constexpr std::size_t PositionWidth = 5;
inline constexpr long long MaxPosition = 99999;

// In memory "@" stands for an absent code; a line with this code is never written.
inline constexpr std::string_view NoCode = "@";

// Speaker codes begin with "/$", profile codes with "/" not followed by "$", everything else
// is an ordinary (conceptual) code.
enum class CodeKind { Speaker, Profile, Ordinary };
CodeKind codeKind(std::string_view code);
inline bool isSpeakerCode(std::string_view code) {
    return codeKind(code) == CodeKind::Speaker;
}
inline bool isProfileCode(std::string_view code) {
    return codeKind(code) == CodeKind::Profile;
}

class CodingLine {
public:
    CodingLine() = default;

    // Splits a stored line by characters (code points): a line shorter than 10 characters
    // has an empty code, a shorter one than 5 an empty end field.
    static CodingLine parse(std::string_view line);

    // Builds a line from entered texts: each position text becomes its field (formatPosition);
    // the code is taken as it is.
    static CodingLine make(std::string_view start, std::string_view end, std::string_view code);

    // The fields as stored.
    const std::string& startText() const { return start_; }
    const std::string& endText() const { return end_; }
    const std::string& code() const { return code_; }

    // Numeric values of the position fields (0 when a field holds no valid number).
    long long from() const { return from_; }
    long long to() const { return to_; }

    CodeKind kind() const { return codeKind(code_); }
    // The whole line as written to the file.
    std::string text() const { return start_ + end_ + code_; }

    bool operator==(const CodingLine& other) const = default;

private:
    CodingLine(std::string start, std::string end, std::string code);

    std::string start_;
    std::string end_;
    std::string code_;
    long long from_ = 0;
    long long to_ = 0;
};

// The text of the line CodingLine::make builds.
std::string formatSegmentLine(std::string_view start, std::string_view end, std::string_view code);

// A position field: the trimmed text (a whole number written in its plain decimal form, so
// "0050" and "+50" give "   50"), 5 blanks in front, its last 5 characters.
std::string formatPosition(std::string_view text);

// The code column of a stored line (characters 11 to the end), without copying the line
// apart; empty for lines shorter than 11 characters.
std::string_view codeField(std::string_view line);

} // namespace torva::coding
