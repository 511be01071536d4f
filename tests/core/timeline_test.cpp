// The timeline marks: rows in catalogue order, positions 0 to the largest end, the union of
// overlapping segments, and the name column left alone by a segment starting at 0.
#include "core/coding/timeline.h"

#include <gtest/gtest.h>

#include <random>

using namespace torva::coding;

namespace {

using Ranges = std::vector<PositionRange>;

} // namespace

TEST(Timeline, RowsFollowTheCatalogue) {
    auto t =
        TimelineMarks::build({"Zorn", "Angst", "Nie benutzt"},
                             {"   10   20Angst", "   30   40Nicht im Katalog", "    5    8 Zorn "});
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.code(0), "Zorn");
    EXPECT_EQ(t.code(1), "Angst");
    // codes compared trimmed
    EXPECT_EQ(t.ranges(0), (Ranges{{5, 8}}));
    EXPECT_EQ(t.ranges(1), (Ranges{{10, 20}}));
    // a catalogue code the file never uses: an empty row
    EXPECT_TRUE(t.ranges(2).empty());
    // every coding line counts for the width, also one whose code is not shown
    EXPECT_EQ(t.columnCount(), 41);
}

TEST(Timeline, SegmentFromZeroKeepsTheCodeName) {
    auto t = TimelineMarks::build({"A"}, {"    0    5A"});
    EXPECT_EQ(t.code(0), "A");
    for (long long p = 0; p <= 5; ++p)
        EXPECT_TRUE(t.marked(0, p)) << p;
    EXPECT_FALSE(t.marked(0, 6));
    EXPECT_EQ(t.columnCount(), 6);
}

TEST(Timeline, OverlappingSegmentsMarkTheUnion) {
    struct Case {
        std::vector<std::string> lines;
        Ranges expected;
    };
    const std::vector<Case> cases = {
        {{"   10   20A", "   15   30A"}, {{10, 30}}},                // overlapping
        {{"   15   30A", "   10   20A"}, {{10, 30}}},                // in any order
        {{"   10   20A", "   21   25A"}, {{10, 25}}},                // touching
        {{"   10   20A", "   22   25A"}, {{10, 20}, {22, 25}}},      // apart
        {{"   10   50A", "   20   30A", "   40   45A"}, {{10, 50}}}, // nested
        {{"   10   10A"}, {{10, 10}}},                               // one position
        {{"   20   10A"}, {}},                                       // end before start
    };
    for (const auto& c : cases) {
        auto t = TimelineMarks::build({"A"}, c.lines);
        EXPECT_EQ(t.ranges(0), c.expected) << c.lines.front();
    }
}

TEST(Timeline, ColumnsReachTheLargestEnd) {
    EXPECT_EQ(TimelineMarks::build({"A"}, {" 5990 6000A", "    1    2B"}).columnCount(), 6001);
    EXPECT_EQ(TimelineMarks::build({"A"}, {}).columnCount(), 0);
    // the longest recording the format holds
    auto t = TimelineMarks::build({"A"}, {"    099999A"});
    EXPECT_EQ(t.columnCount(), 100000);
    EXPECT_TRUE(t.marked(0, 99999));
}

TEST(Timeline, MarkedAgreesWithTheSegments) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pos(0, 300), len(0, 40), code(0, 2);
    const std::vector<std::string> codes = {"A", "B", "C"};
    std::vector<std::string> lines;
    std::vector<std::tuple<int, int, int>> segments;
    for (int i = 0; i < 60; ++i) {
        const int from = pos(rng), to = from + len(rng), c = code(rng);
        segments.emplace_back(from, to, c);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%5d%5d", from, to);
        lines.push_back(buf + codes[static_cast<std::size_t>(c)]);
    }
    auto t = TimelineMarks::build(codes, lines);
    for (int r = 0; r < 3; ++r) {
        for (long long p = 0; p < t.columnCount(); ++p) {
            bool expected = false;
            for (auto [from, to, c] : segments)
                expected = expected || (c == r && from <= p && p <= to);
            ASSERT_EQ(t.marked(r, p), expected) << r << " " << p;
        }
    }
}
