/*
 * Tests single coding lines: splitting a stored line into its five-character start and end fields
 * and the code after them, building lines from typed positions, and classifying codes as speaker,
 * profile or ordinary.
 */
#include "core/coding/coding_line.h"

#include <gtest/gtest.h>

using namespace torva::coding;

TEST(CodingLine, SplitsStoredLines) {
    struct Case {
        const char* line;
        const char* start;
        const char* end;
        const char* code;
        long long from;
        long long to;
    };
    const std::vector<Case> cases = {
        {"   12  345ANGST", "   12", "  345", "ANGST", 12, 345},
        {"    5   17 Angst und Wut ", "    5", "   17", " Angst und Wut ", 5, 17},
        {"99999999991", "99999", "99999", "1", 99999, 99999},
        {"  abc   17X", "  abc", "   17", "X", 0, 17}, // no number: 0
        {"   12", "   12", "", "", 12, 0},             // shorter than 10: no code
        {"", "", "", "", 0, 0},
        // fields count characters, not bytes
        {"  ä12   17Ärger", "  ä12", "   17", "Ärger", 0, 17},
    };
    for (const auto& c : cases) {
        // The fields are characters 1-5, 6-10 and the rest. A field that does not parse gives 0
        // (as "  abc" and "  ä12" do), a line shorter than ten characters has no code, and text()
        // returns the line unchanged.
        CodingLine l = CodingLine::parse(c.line);
        EXPECT_EQ(l.startText(), c.start) << c.line;
        EXPECT_EQ(l.endText(), c.end) << c.line;
        EXPECT_EQ(l.code(), c.code) << c.line;
        EXPECT_EQ(l.from(), c.from) << c.line;
        EXPECT_EQ(l.to(), c.to) << c.line;
        EXPECT_EQ(l.text(), c.line);
        EXPECT_EQ(codeField(c.line), c.code) << c.line;
    }
}

TEST(CodingLine, FormatsEnteredPositions) {
    struct Case {
        const char* start;
        const char* end;
        const char* code;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"12", "345", "ANGST", "   12  345ANGST"},
        {"5", "17", "A", "    5   17A"},
        {" 7 ", "\t8", " Wut ", "    7    8 Wut "}, // positions trimmed, code kept as it is
        {"0", "99999", "X", "    099999X"},
        {"123456", "1", "X", "23456    1X"}, // cut to the last 5 characters
        {"", "", "X", "          X"},
    };
    // Positions are trimmed and right-aligned to five characters, keeping only the last five when
    // longer (123456 gives 23456); the code is appended untouched.
    for (const auto& c : cases) {
        EXPECT_EQ(formatSegmentLine(c.start, c.end, c.code), c.line);
        EXPECT_EQ(CodingLine::make(c.start, c.end, c.code).text(), c.line);
    }
}

TEST(CodingLine, CodeKinds) {
    const std::vector<std::pair<const char*, CodeKind>> cases = {
        {"/$Interviewer", CodeKind::Speaker},
        {"/$", CodeKind::Speaker},
        {"/weiblich", CodeKind::Profile},
        {"/", CodeKind::Profile},
        {"/ $A", CodeKind::Profile},
        {"ANGST", CodeKind::Ordinary},
        {"$/A", CodeKind::Ordinary},
        {" /$A", CodeKind::Ordinary},
        {"", CodeKind::Ordinary},
    };
    // By the table, a code beginning with "/$" is a speaker code and any other code beginning with
    // "/" is a profile code. A leading blank, "$/" or the empty code gives ordinary.
    for (const auto& [code, kind] : cases)
        EXPECT_EQ(codeKind(code), kind) << code;
    EXPECT_EQ(CodingLine::parse("    1    2/$B").kind(), CodeKind::Speaker);
    EXPECT_TRUE(isProfileCode("/Alter 40-50"));
    EXPECT_FALSE(isSpeakerCode("/Alter"));
}
