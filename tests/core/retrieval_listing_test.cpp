// The listing conventions shared by the analyses, the work file of a long run, and the
// frequency table built from a listing.

#include "core/retrieval/frequency_table.h"
#include "core/retrieval/listing.h"
#include "core/retrieval/range_index.h"

#include "temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace torva;
using namespace torva::retrieval;
using namespace torva::test;
using Lines = std::vector<std::string>;

// The dash line is as long as the header text after its leading blank, the four characters of ">>"
// and "<<" included: 42 + 4 gives 46.
TEST(RetrievalListing, HeaderDashesCountCharacters) {
    Lines out;
    writeFileHeader(out, "Suche nach bestimmten Codierungen", "a.txt");
    // title, " in " and a.txt have 42 characters.
    EXPECT_EQ(out, (Lines{" Suche nach bestimmten Codierungen in >>a.txt<<",
                          " " + std::string(46, '-')}));
    // writeFileHeader appends to out, so it is cleared to check the second header alone.
    out.clear();
    // Umlauts count as one letter each: 6 + 4 + 5, plus 4.
    writeFileHeader(out, "Größe!", "ä.txt");
    EXPECT_EQ(out, (Lines{" Größe! in >>ä.txt<<", " " + std::string(19, '-')}));
}

// The three marker kinds differ only in the character before "-->", and countLine puts a blank
// before the number.
TEST(RetrievalListing, MarkersSpeakerHeadersAndCounts) {
    EXPECT_EQ(markerLine(MarkerSlash, "A"), "/--> A");
    EXPECT_EQ(markerLine(MarkerDel, "A"), std::string("\x7F") + "--> A");
    EXPECT_EQ(markerLine(MarkerPilcrow, "A"), "¶--> A");
    EXPECT_EQ(countLine(12), " 12 Fund(e)");
    Lines out;
    writeSpeakerHeader(out, "/$Anna");
    writeSequenceSpeakerHeader(out, "/$Bert");
    // Both speaker headers append to the same vector: the plain one is preceded by a blank line,
    // the sequence one by a "----- " line.
    EXPECT_EQ(out, (Lines{" ", " /$  Segment: /$Anna", "----- ", " /$  Segment: /$Bert"}));
}

// The writer keeps work.}}} in the derived result directory in step with a growing list of lines,
// each ended by CR LF; the test name says it appends to the file and rewrites it only when needed.
TEST(RetrievalListing, WorkFileWriterAppendsAndRewritesWhenNeeded) {
    TempTree tree;
    ProjectState p;
    deriveDirectories(p, tree.prg());
    const auto path = std::filesystem::path(tree.res()) / "work.}}}";
    // The old content is longer than the first result, so a writer that only wrote over the start
    // of the file would leave its tail behind.
    writeFile(path, "an older result that is longer than the new one\r\n");
    WorkFileWriter w(p);
    Lines lines = {"a"};
    w.update(lines);
    EXPECT_EQ(readFile(path), "a\r\n");
    lines.push_back("b");
    lines.push_back("ä");
    // The two new lines follow the first, and "ä" is written as given.
    w.update(lines);
    EXPECT_EQ(readFile(path), "a\r\nb\r\nä\r\n");
    // Changed on disk meanwhile: written whole.
    writeFile(path, "x\r\n");
    lines.push_back("c");
    w.update(lines);
    EXPECT_EQ(readFile(path), "a\r\nb\r\nä\r\nc\r\n");
    // A shorter list replaces the file too.
    w.update(Lines{"z"});
    EXPECT_EQ(readFile(path), "z\r\n");
}

// update reports a result directory that no longer exists with text::FileError rather than
// creating it.
TEST(RetrievalListing, WorkFileWriterReportsAMissingDirectory) {
    TempTree tree;
    ProjectState p;
    deriveDirectories(p, tree.prg());
    // Removed after the directories are derived, so the writer gets a path whose directory is
    // gone.
    std::filesystem::remove_all(tree.res());
    WorkFileWriter w(p);
    EXPECT_THROW(w.update(Lines{"a"}), text::FileError);
}

// Lines of every length pass the edges of the listing's write buffer (1 MB) whole, a line
// longer than the buffer among them; the copy and the kept lines get the same lines.
TEST(RetrievalListing, ListingFileKeepsLinesWholeAcrossItsBuffer) {
    TempDir dir;
    const auto path = dir.path() / "work.}}}";
    const auto copy = dir.path() / "copy.txt";
    writeFile(path, "old\r\n");
    Lines kept;
    std::string expected;
    {
        // Scoped so the ListingFile is destroyed before its files are read back.
        ListingFile f(path);
        // The copy and the kept lines are registered before any line is added, so both receive
        // every line.
        f.alsoWriteTo(copy);
        f.keepLinesIn(&kept);
        // Runs until the expected text passes 3.5 MB, more than three fills of the buffer.
        for (int i = 0; expected.size() < 3'500'000; ++i) {
            // Body lengths cycle through 0 to 40 and letters through a to z, so line ends fall at
            // many offsets within the buffer.
            const std::string body(static_cast<std::size_t>(i % 41),
                                   static_cast<char>('a' + i % 26));
            if (i == 40'000) {
                const std::string huge(1'500'000, 'H');
                // addJoined concatenates its parts with nothing between them, and an empty part
                // adds nothing.
                f.addJoined({"<", huge, ">"});
                expected += "<" + huge + ">\r\n";
            } else if (i % 3 == 0) {
                f.addJoined({"  ", body, " - ", "", "12345"});
                expected += "  " + body + " - 12345\r\n";
            } else {
                f.add(body);
                expected += body + "\r\n";
            }
        }
        EXPECT_EQ(readFile(path), "old\r\n"); // nothing replaced before finish()
        // Only after finish does path hold the new listing; the copy and the kept lines are
        // checked once the block has closed.
        f.finish();
    }
    EXPECT_EQ(readFile(path), expected);
    EXPECT_EQ(readFile(copy), expected);
    // kept holds the lines without their ends, so they are joined with CR LF for the comparison.
    std::string keptBytes;
    for (const auto& l : kept)
        keptBytes += l + "\r\n";
    EXPECT_EQ(keptBytes, expected);
}

// Cells are filled by position within a block, not matched by code: the 7 of B in the second block
// lands under column A. Each cell keeps the padded text before the colon.
TEST(RetrievalListing, FrequencyTableByPosition) {
    const std::string t = "  |||========== Häufigkeit von Codierungen in >>";
    const Lines listing = {
        t + "interview.txt<<",
        " ---",
        "          3: A",
        "          0: B",
        t + "interview.mp3<<",
        " ---",
        "          7: B",
        t + "x.txt<<",
        " ---",
        "          1: A",
        "          2: B",
        "          4: C",
    };
    const FrequencyTable table = buildFrequencyTable(listing);
    // Sized from the first block: the third line of the last block has no column.
    EXPECT_EQ(frequencyTableLines(table), (Lines{";A;B", "interview;          3;          0",
                                                 ";          7;", "x;          1;          2"}));
}

// With no count lines the table has only its name column, and the header row and the B.TXT row
// come out empty.
TEST(RetrievalListing, FrequencyTableWithoutFrequencyLines) {
    const std::string t = "  |||========== Häufigkeit von Codierungen in >>";
    const Lines listing = {t + "a.txt<<", " ---", t + "B.TXT<<", " ---"};
    const FrequencyTable table = buildFrequencyTable(listing);
    EXPECT_EQ(table.columnCount(), 1u);
    EXPECT_EQ(frequencyTableLines(table), (Lines{"", "a", ""}));
    // An empty listing still yields the header row, empty.
    EXPECT_EQ(frequencyTableLines(buildFrequencyTable({})), Lines{""});
}

// For each size of point set, 200 random boxes are queried and each result is compared with a
// plain filter over all points.
TEST(RetrievalRangeIndex, ReportsExactlyThePointsInTheBox) {
    std::mt19937 rng(7);
    // There are 81 possible values for up to 333 points, so many points share coordinates.
    std::uniform_int_distribution<long long> v(-20, 60);
    for (int n : {0, 1, 7, 8, 9, 100, 333}) {
        std::vector<RangeIndex::Point> points;
        for (int i = 0; i < n; ++i)
            points.push_back({v(rng), v(rng), static_cast<std::uint32_t>(i)});
        const RangeIndex index(points);
        for (int q = 0; q < 200; ++q) {
            long long x1 = v(rng), x2 = v(rng), y1 = v(rng), y2 = v(rng);
            // Every third query opens the left edge of x and every fifth the top of y with the
            // index's own bounds. Random bounds may also come reversed, which gives an empty box.
            if (q % 3 == 0)
                x1 = RangeIndex::Min;
            if (q % 5 == 0)
                y2 = RangeIndex::Max;
            std::vector<std::uint32_t> found, want;
            index.collect(x1, x2, y1, y2, found);
            for (const auto& p : points)
                if (p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2)
                    want.push_back(p.id);
            // The order collect reports in is not relied on; sorting matches want's ascending ids.
            std::sort(found.begin(), found.end());
            ASSERT_EQ(found, want) << n << " " << q;
        }
    }
}
