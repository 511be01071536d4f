// The searches on small coding files, with their listings written out line by line.

#include "core/retrieval/searches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torva;
using namespace torva::retrieval;
using Lines = std::vector<std::string>;

namespace {

// Builds the index from the raw lines with every code gathered.
CodingIndex indexOf(const Lines& raw) {
    return CodingIndex(raw);
}

// The dash line under a header: a blank, then n dashes.
std::string dashes(std::size_t n) {
    return " " + std::string(n, '-');
}
// Partner lines are indented by 19 blanks.
std::string item(const std::string& rest) {
    return std::string(19, ' ') + rest;
}
// Partner lines of a sequence search are indented by 27 blanks.
std::string seq(const std::string& rest) {
    return std::string(27, ' ') + rest;
}
// Joins the parts of an expected listing.
Lines join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}
// The two A lines of F1 on 2-5, each one's line followed by the same partners.
Lines bothAOn2To5(const std::string& head, const Lines& partners) {
    Lines out;
    for (int k = 0; k < 2; ++k) {
        out.push_back(head);
        for (const auto& p : partners)
            out.push_back(item(p));
    }
    return out;
}
// Start of the marker lines the searches write with MarkerDel.
const std::string D = "\x7F--> ";
// Start of the marker lines the separated containing search writes.
const std::string P = "\xC2\xB6--> ";

// Runs one search over raw as file f.txt with the given catalogue and returns its listing;
// distance 3 and counting missing codes are the defaults.
Lines run(int mode, const Lines& raw, const Lines& codes, bool bySpeaker, long long d = 3,
          bool countMissing = true) {
    SearchSettings s;
    s.mode = static_cast<SearchMode>(mode);
    s.bySpeaker = bySpeaker;
    s.distance = d;
    s.countMissing = countMissing;
    Lines out;
    searchFile(s, indexOf(raw), "f.txt", codes, out);
    return out;
}

// Two speakers; A coded twice on 2-5 together with B and C; D nested, E overlapping.
const Lines F1 = {
    "    1   20/$Anna", // 0
    "    2    5A",      // 1
    "    2    5A",      // 2
    "    2    5B",      // 3
    "    2    5C",      // 4
    "    3    4D",      // 5
    "    4    9E",      // 6
    "   21   30/$Bert", // 7
    "   22   25A",      // 8
};
// A occurs in F1 and Z never, so every listing also shows a code without findings.
const Lines AZ = {"A", "Z"};

} // namespace

// Partners lie within 2-5: the other A, B, C and D at 3-4. E reaches past 5 and /$Anna encloses A,
// so neither is listed. The count 2 covers the two A lines; the A at 22-25 contains nothing.
TEST(RetrievalSearch, NestedNotSeparated) {
    // Equal bounds count as nested: each of the two A lines lists the other.
    const Lines expected =
        join({{
                  " ",
                  " Suche nach eingebetteten Codierungen: Untergeordnete Codes in >>f.txt<<",
                  dashes(71),
                  D + "A",
                  " ",
              },
              bothAOn2To5("      2 -     5: A",
                          {"    2-    5: A", "    2-    5: B", "    2-    5: C", "    3-    4: D"}),
              {
                  D + "Z",
                  " ",
                  " 2 Fund(e)",
              }});
    EXPECT_EQ(run(20, F1, AZ, false), expected);
}

// Separated, the markers start with "/", each head ends in " / ", and each segment gets its own
// count: 2 for Anna, 0 for Bert, whose A contains nothing.
TEST(RetrievalSearch, NestedBySpeaker) {
    const Lines expected =
        join({{
                  " ",
                  " Suche nach eingebetteten Codierungen: Untergeordnete Codes in >>f.txt<<",
                  dashes(71),
                  " ",
                  " /$  Segment: /$Anna",
                  "/--> A",
              },
              bothAOn2To5("      2 -     5: A / ",
                          {"    2-    5: A", "    2-    5: B", "    2-    5: C", "    3-    4: D"}),
              {
                  "/--> Z",
                  " 2 Fund(e)",
                  " ",
                  " /$  Segment: /$Bert",
                  "/--> A",
                  "/--> Z",
                  " 0 Fund(e)",
              }});
    EXPECT_EQ(run(20, F1, AZ, true), expected);
}

// Containing partners enclose A: /$Anna 1-20 and the three other lines on 2-5, but not the nested
// D or the overlapping E. The A at 22-25 lies in /$Bert, which gives 3 findings.
TEST(RetrievalSearch, ContainingNotSeparated) {
    const Lines expected =
        join({{
                  " Suche nach eingebetteten Codes: Übergeordnete Codes in >>f.txt<<",
                  dashes(64),
                  D + "A",
                  " ",
              },
              bothAOn2To5("      2 -     5: A", {"    1-   20: /$Anna", "    2-    5: A",
                                                 "    2-    5: B", "    2-    5: C"}),
              {
                  "     22 -    25: A",
                  item("   21-   30: /$Bert"),
                  D + "Z",
                  " ",
                  " 3 Fund(e)",
              }});
    EXPECT_EQ(run(21, F1, AZ, false), expected);
}

// Separated, the speaker segment that holds A still appears among its partners, and each segment
// has its own count.
TEST(RetrievalSearch, ContainingBySpeakerHasTheSegmentAsPartner) {
    const Lines expected =
        join({{
                  " Suche nach eingebetteten Codes: Übergeordnete Codes in >>f.txt<<",
                  dashes(64),
                  " ",
                  " /$  Segment: /$Anna",
                  P + "A",
              },
              bothAOn2To5("      2 -     5: A / ", {"    1-   20: /$Anna", "    2-    5: A",
                                                    "    2-    5: B", "    2-    5: C"}),
              {
                  P + "Z",
                  " 2 Fund(e)",
                  " ",
                  " /$  Segment: /$Bert",
                  P + "A",
                  "     22 -    25: A / ",
                  item("   21-   30: /$Bert"),
                  P + "Z",
                  " 1 Fund(e)",
              }});
    EXPECT_EQ(run(21, F1, AZ, true), expected);
}

// Any line sharing a position is a partner: the other A, the nested D and E, which only overlaps.
// The head has a blank before the code and ends in " | ".
TEST(RetrievalSearch, OverlappingNotSeparatedListsTheOtherOccurrence) {
    const Lines expected =
        join({{
                  " Suche nach überlappenden Codierungen in >>f.txt<<",
                  dashes(49),
                  " ",
                  D + "A",
                  " ",
              },
              bothAOn2To5("      2 -     5:  A | ",
                          {"    1-   20: /$Anna", "    2-    5: A", "    2-    5: B",
                           "    2-    5: C", "    3-    4: D", "    4-    9: E"}),
              {
                  "     22 -    25:  A | ",
                  item("   21-   30: /$Bert"),
                  D + "Z",
                  " ",
                  " 3 Fund(e)",
              }});
    EXPECT_EQ(run(22, F1, AZ, false), expected);
}

// Separated, the other A is no longer a partner while the speaker segment still is. Unlike the
// nested and containing searches, the count comes once, after the last segment.
TEST(RetrievalSearch, OverlappingBySpeakerLeavesOutTheSearchCode) {
    const Lines expected =
        join({{
                  " Suche nach überlappenden Codierungen in >>f.txt<<",
                  dashes(49),
                  " ",
                  " ",
                  " /$  Segment: /$Anna",
                  D + "A",
              },
              bothAOn2To5("      2 -     5: A / ",
                          {"    1-   20: /$Anna", "    2-    5: B", "    2-    5: C",
                           "    3-    4: D", "    4-    9: E"}),
              {
                  D + "Z",
                  " ",
                  " /$  Segment: /$Bert",
                  D + "A",
                  "     22 -    25: A / ",
                  item("   21-   30: /$Bert"),
                  D + "Z",
                  " 3 Fund(e)",
              }});
    EXPECT_EQ(run(22, F1, AZ, true), expected);
}

// Only other codes on exactly the same bounds are partners: B and C, but not the other A or the
// nested D.
TEST(RetrievalSearch, MultipleCodings) {
    const Lines notSeparated =
        join({{
                  " Suche nach Mehrfachcodierungen in >>f.txt<<",
                  dashes(43),
                  " ",
                  D + "A",
                  " ",
              },
              bothAOn2To5("      2 -     5: A | ", {"    2-    5: B", "    2-    5: C"}),
              {
                  D + "Z",
                  " ",
                  " 2 Fund(e)",
              }});
    EXPECT_EQ(run(23, F1, AZ, false), notSeparated);
    // Separated, Bert's segment gets its markers but no count of its own, and the single count at
    // the end is still 2.
    const Lines separated =
        join({{
                  " Suche nach Mehrfachcodierungen in >>f.txt<<",
                  dashes(43),
                  " ",
                  " ",
                  " /$  Segment: /$Anna",
                  D + "A",
              },
              bothAOn2To5("      2 -     5: A | ", {"    2-    5: B", "    2-    5: C"}),
              {
                  D + "Z",
                  " ",
                  " /$  Segment: /$Bert",
                  D + "A",
                  D + "Z",
                  " 2 Fund(e)",
              }});
    EXPECT_EQ(run(23, F1, AZ, true), separated);
}

TEST(RetrievalSearch, SeparatedSearchOfAFileWithoutSpeakers) {
    const Lines noSpeakers = {"    2    5A", "    3    4B"};
    // Nested and containing: nothing after the header; overlapping and multiple: the count 0.
    EXPECT_EQ(
        run(20, noSpeakers, AZ, true),
        (Lines{" ", " Suche nach eingebetteten Codierungen: Untergeordnete Codes in >>f.txt<<",
               dashes(71)}));
    EXPECT_EQ(run(22, noSpeakers, AZ, true),
              (Lines{" Suche nach überlappenden Codierungen in >>f.txt<<", dashes(49), " ",
                     " 0 Fund(e)"}));
    EXPECT_EQ(run(23, noSpeakers, AZ, true), (Lines{" Suche nach Mehrfachcodierungen in >>f.txt<<",
                                                    dashes(43), " ", " 0 Fund(e)"}));
    // Modes 10 and 40 write only their header here, and mode 24 adds the line with the maximum
    // distance.
    EXPECT_EQ(run(10, noSpeakers, AZ, true),
              (Lines{" Suche nach bestimmten Codierungen in >>f.txt<<", dashes(46)}));
    EXPECT_EQ(run(24, noSpeakers, AZ, true),
              (Lines{" ", " Suche nach Codierungssequenzen in >>f.txt<<", dashes(43),
                     " Maximale Distanz 3 Distanzeinheiten", " "}));
    EXPECT_EQ(run(40, noSpeakers, AZ, true),
              (Lines{"  |||========== Häufigkeit von Codierungen in >>f.txt<<", dashes(54)}));
}

TEST(RetrievalSearch, SequenceWindowWithDistanceThree) {
    // O from 10 to 12: partners need a from below 15 and a to above 7.
    const Lines f = {
        "    5    7X",
        "    5    8Y",
        "    8   11W",
        "   10   12A",
        "   11   11V",
        "   14   20U",
        "   15   20T",
        // Not an occurrence here: the untrimmed code column must equal the code.
        "   40   41 A ",
    };
    // X ends at 7 and T starts at 15, so both fall outside. Y and W start before A, V lies inside
    // it and U starts after it, as their arrows show.
    const Lines expected = {
        " ",
        " Suche nach Codierungssequenzen in >>f.txt<<",
        dashes(43),
        " Maximale Distanz 3 Distanzeinheiten",
        " ",
        D + "A",
        " ",
        "     10 -    12: A",
        seq("<-    5 -     8: Y"),
        seq("<-    8 -    11: W"),
        seq("~~   11 -    11: V"),
        seq("->   14 -    20: U"),
        D + "Z",
        " ",
        "      - nichts -",
        " ",
    };
    EXPECT_EQ(run(24, f, AZ, false, 3), expected);
}

// With distance 2 the A at 4-5 takes /$Anna and B as partners. The A at 1-3 begins with the
// segment and gets no entry, and the sequence header "----- " stands before the segment.
TEST(RetrievalSearch, SequenceBySpeakerSkipsAnOccurrenceOnTheSegmentStart) {
    const Lines f = {"    1   10/$Anna", "    1    3A", "    4    5A", "    6    7B"};
    const Lines expected = {
        " ",
        " Suche nach Codierungssequenzen in >>f.txt<<",
        dashes(43),
        " Maximale Distanz 2 Distanzeinheiten",
        " ",
        "----- ",
        " /$  Segment: /$Anna",
        D + "A",
        "      4 -     5: A",
        seq("<-    1 -    10: /$Anna"),
        seq("->    6 -     7: B"),
        D + "Z",
        "     - nichts -",
    };
    EXPECT_EQ(run(24, f, AZ, true, 2), expected);
}

// The catalogue's "B " matches B after trimming and is shown trimmed. Used codes are marked with
// "+", and unused ones stand at column 43.
TEST(RetrievalSearch, UsedAndUnusedCodes) {
    const Lines codes = {"A", "B ", "Z"};
    const std::string columns = " Verwendete Codierungen                   NICHT verwendete";
    EXPECT_EQ(run(30, F1, codes, false),
              (Lines{" Suche nach nicht verwendeten Codierungen in >>f.txt<<", columns, dashes(57),
                     "+ A", "+ B", std::string(42, ' ') + "Z", " "}));
    EXPECT_EQ(run(30, F1, codes, true),
              (Lines{" Suche nach nicht verwendeten Codierungen in >>f.txt<<", columns, dashes(57),
                     " ", " /$  Segment: /$Anna", "+ A", "+ B", std::string(42, ' ') + "Z", " ",
                     " /$  Segment: /$Bert", "+ A", "+ B", std::string(42, ' ') + "Z", "  "}));
    // Separated, a file without speakers lists no codes at all.
    EXPECT_EQ(run(30, {"    1    2B"}, {"A", "B"}, true),
              (Lines{" Suche nach nicht verwendeten Codierungen in >>f.txt<<", columns, dashes(57),
                     "  "}));
    EXPECT_EQ(run(30, {"    1    2B"}, {"A", "B"}, false),
              (Lines{" Suche nach nicht verwendeten Codierungen in >>f.txt<<", columns, dashes(57),
                     std::string(42, ' ') + "A", "+ B", " "}));
}

// A counts all three A lines, /$Bert its one line and Z 0; without counting missing codes the zero
// line is dropped.
TEST(RetrievalSearch, Frequencies) {
    const Lines codes = {"A", "/$Bert", "Z"};
    const std::string head = "  |||========== Häufigkeit von Codierungen in >>f.txt<<";
    EXPECT_EQ(run(40, F1, codes, false),
              (Lines{head, dashes(54), "          3: A", "          1: /$Bert", "          0: Z"}));
    EXPECT_EQ(run(40, F1, codes, false, 3, false),
              (Lines{head, dashes(54), "          3: A", "          1: /$Bert"}));
    // Separated: speaker codes of the catalogue get no line.
    EXPECT_EQ(
        run(40, F1, codes, true),
        (Lines{head, dashes(54), " ", " /$  Segment: /$Anna", "          2: A", "          0: Z",
               " ", " /$  Segment: /$Bert", "          1: A", "          0: Z"}));
    // Not counting missing codes drops Z's zero line in each segment.
    EXPECT_EQ(run(40, F1, codes, true, 3, false),
              (Lines{head, dashes(54), " ", " /$  Segment: /$Anna", "          2: A", " ",
                     " /$  Segment: /$Bert", "          1: A"}));
}

TEST(RetrievalSearch, MatchingIsExactAfterTrimming) {
    // Blanks around the code match; other letter case and longer codes do not.
    const Lines f = {"    1    2  A  ", "    3    4a", "    5    6AB", "    7    8A"};
    // Only the first and last lines are findings, and the count line stands between two lines of
    // two blanks.
    EXPECT_EQ(run(10, f, {"A"}, false),
              (Lines{" Suche nach bestimmten Codierungen in >>f.txt<<", dashes(46), "/--> A",
                     "      1 -     2: A", "      7 -     8: A", "  ", " 2 Fund(e)", "  "}));
}

// The expected order puts /$anna before /$Bob, so the speakers are sorted without regard to letter
// case.
TEST(RetrievalSearch, SpeakerListOfVirtFiles) {
    const Lines lines = {"    1    2/$Zoe", "    3    4 /$Max", "    5    6/$anna",
                         "    7    8/$Zoe", "    9   10/$Bob ", "   11   12/$Bob"};
    // A code column beginning with a blank is no speaker code; identical entries once; the
    // entries stay untrimmed, so "/$Bob" and "/$Bob " are two.
    EXPECT_EQ(VirtFiles(lines), (Lines{"/$anna", "/$Bob", "/$Bob ", "/$Zoe"}));
    // The index gathers the same speaker list.
    EXPECT_EQ(CodingIndex(lines).speakers(), VirtFiles(lines));
}

// Both segments of /$Anna come under one header. The A at 6-7 lies in both, so it is listed and
// counted twice, giving 3 findings. The Bert line starts with a blank, so no segment appears for
// it.
TEST(RetrievalSearch, ParticularBySpeakerCountsPerSpeakerAndRepeatsNestedSegments) {
    // The occurrence 6-7 lies in both segments of Anna and is listed under each.
    const Lines f = {"    1   10/$Anna", "    2    3A", "    5   12/$Anna", "    6    7A",
                     "   20   30 /$Bert"};
    EXPECT_EQ(run(10, f, {"A", "B"}, true),
              (Lines{" Suche nach bestimmten Codierungen in >>f.txt<<", dashes(46), " ",
                     " /$  Segment: /$Anna", "/--> A", "      2-    3: A", "      6-    7: A",
                     "      6-    7: A", "/--> B", " 3 Fund(e)"}));
}

// Read as 0, the A line shares B's bounds 0-4, so the two form a multiple coding with one finding.
TEST(RetrievalSearch, PositionsThatAreNoNumbers) {
    // "  x  " counts as 0 where numbers are compared; the texts are repeated as they stand.
    const Lines f = {"  x      4A", "    0    4B"};
    EXPECT_EQ(run(23, f, {"A"}, false),
              (Lines{" Suche nach Mehrfachcodierungen in >>f.txt<<", dashes(43), " ", D + "A", " ",
                     "    x   -     4: A | ", item("    0-    4: B"), " 1 Fund(e)"}));
}

// The index reads the usual position fields its own quick way: every shape of field must give
// the number the general reading gives.
TEST(RetrievalSearch, IndexReadsPositionsAsTheLineFieldsDo) {
    const Lines lines = {"    2    5A", "0001299999A", "    0    0A",  "  1 2   3 A",
                         "12      3 A", "-1234+0050A", "  x  :::::A",  "         9A",
                         "     12345A", "  12/  12!A", "\t  12  13 A", "    7    8"};
    // Leading zeros, signs, inner blanks, stray characters, a tab and a line without code must all
    // give the numbers LineFields gives.
    const CodingIndex index(lines);
    // Every line is indexed, including those with odd fields or no code.
    ASSERT_EQ(index.size(), lines.size());
    for (LineId i = 0; i < lines.size(); ++i) {
        const LineFields f(lines[i]);
        EXPECT_EQ(index.from(i), f.from()) << lines[i];
        EXPECT_EQ(index.to(i), f.to()) << lines[i];
    }
    // Zeros before a number and signs are read as part of the number: 0001299999 splits into 12
    // and 99999, and -1234+0050 into -1234 and 50.
    EXPECT_EQ(index.from(1), 12);
    EXPECT_EQ(index.to(1), 99999);
    EXPECT_EQ(index.from(5), -1234);
    EXPECT_EQ(index.to(5), 50);
}

// A line splits into two five-character position fields and the code column, counted in characters
// rather than bytes: a two-byte sequence takes one place in a field.
TEST(RetrievalSearch, LineFieldsSplitByCharacters) {
    struct Case {
        std::string line, start, end, column;
        long long from, to;
    };
    // A field holding anything but a number is read as 0, and so is a short or missing field; the
    // code column is kept as it stands.
    const std::vector<Case> cases = {
        {"    2    5A", "    2", "    5", "A", 2, 5},
        {"    2    5", "    2", "    5", "", 2, 5},
        {"    2  ", "    2", "  ", "", 2, 0},
        {"", "", "", "", 0, 0},
        {"  \xC3\xA9 2    5A", "  \xC3\xA9 2", "    5", "A", 0, 5},
        {"    2  \xC3\xA9 5/$Anna", "    2", "  \xC3\xA9 5", "/$Anna", 2, 0},
        {"    2    \xC3\xA9", "    2", "    \xC3\xA9", "", 2, 0},
        {"   12  345\xC3\x84RGER", "   12", "  345", "\xC3\x84RGER", 12, 345},
    };
    for (const auto& c : cases) {
        const LineFields f(c.line);
        EXPECT_EQ(f.startText(), c.start) << c.line;
        EXPECT_EQ(f.endText(), c.end) << c.line;
        EXPECT_EQ(f.code(), c.column) << c.line;
        EXPECT_EQ(f.from(), c.from) << c.line;
        EXPECT_EQ(f.to(), c.to) << c.line;
    }
}
