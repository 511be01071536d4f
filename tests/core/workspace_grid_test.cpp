// The coding workspace's read side: the file list, the grid rows with their memo marks,
// search with its cursor, the "Alle" listing and the grid export, and which data files are
// transcripts.
#include "core/app/project_state.h"
#include "core/coding/workspace.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::coding;
using torva::test::crlf;
using torva::test::writeFile;

namespace {

// Five segments in the stored fixed-width form of start, end and code; three start at 35 so that
// memos must match on start and code together, and the last code keeps its surrounding blanks.
const text::Lines Lines = {"    5   17A", "   35   50A", "   35   50B", "   35   60A",
                           "  120  150 A "};

} // namespace

TEST(WorkspaceGrid, RowsKeepTheFieldsAsStored) {
    auto rows = segmentRows(Lines);
    ASSERT_EQ(rows.size(), 5u);
    // Nothing is trimmed: the code stays " A " and the memo column starts as a single blank.
    EXPECT_EQ(rows[4], (SegmentRow{" ", "  120", "  150", " A "}));
}

TEST(WorkspaceGrid, MemoMarksOnlyTheirSegment) {
    auto rows = segmentRows(Lines);
    // Row 0 has no memo for start 5, so marking must reset it to " ".
    rows[0].memo = "X"; // a stale mark goes
    const text::Lines memos = {
        "int1.mp3|a|   35|b|A|c|text@",
        "int2.mp3|a|    5|b|A|c|other data file@",
        "INT1.MP3|a|  120|b|A|c|file names ignore letter case@",
        "not a memo",
    };
    // Only lines for "int1.mp3", in any letter case, mark rows; a line without the bar fields
    // marks nothing.
    markMemoRows(rows, memos, "int1.mp3");
    std::vector<std::string> marks;
    for (const auto& r : rows)
        marks.push_back(r.memo);
    // start 35 and code A: the rows 35-50 A and 35-60 A, not 35-50 B; trimmed " A " matches
    EXPECT_EQ(marks, (std::vector<std::string>{" ", "X", " ", "X", "X"}));
}

TEST(WorkspaceGrid, SearchStepsThroughTheMatches) {
    auto rows = segmentRows(Lines);
    // The third argument is the row after which the search goes on: -1 begins at row 0, and a
    // search past the last match gives -1.
    EXPECT_EQ(findSegment(rows, "A", -1), 0);
    EXPECT_EQ(findSegment(rows, "A", 0), 1);
    EXPECT_EQ(findSegment(rows, "A", 1), 3);
    // The blanks in " A" do not stop the match with the stored " A ".
    EXPECT_EQ(findSegment(rows, " A", 3), 4);
    EXPECT_EQ(findSegment(rows, "A", 4), -1);
    // Letter case counts here, so "a" finds nothing.
    EXPECT_EQ(findSegment(rows, "a", -1), -1);
    EXPECT_EQ(findSegment({}, "A", -1), -1);
    // The start, end and code are joined by two blanks each: "   35" + "  " + "   50" + "  " +
    // "A".
    EXPECT_EQ(foundRowText(rows[1]), "   35     50  A");
}

TEST(WorkspaceGrid, AllListingAndGridExport) {
    auto rows = segmentRows(Lines);
    EXPECT_EQ(searchAllListing("P", "/x/cod/int1.aco", "B", rows),
              (std::vector<std::string>{"Projekt P  -  /x/cod/int1.aco", ">>>   B   <<<", " ",
                                        "    35     50  B", " "}));
    // One header line plus one line per row gives 6; each line is start " - " end, two blanks,
    // then the code untrimmed.
    auto lines = gridExport(rows);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "  von -   bis  Code: ");
    EXPECT_EQ(lines[1], "    5 -    17  A");
    EXPECT_EQ(lines[5], "  120 -   150   A ");
}

TEST(WorkspaceGrid, FileListMarksCodedFiles) {
    test::TempTree tree;
    ProjectState p;
    deriveDirectories(p, tree.prg());
    p.ProjectName = "P";
    p.NamFileName = "P.nam";
    // Without "P.nam" the result is empty, not a list with no rows.
    EXPECT_FALSE(dataFileRows(p)); // no data-file list: the list stays empty
    writeFile(tree.path() / "cod" / "P.nam", crlf({"Interview1.MP3", "b.txt"}));
    // This coding file differs in letter case and extension from "Interview1.MP3", yet it still
    // marks that entry as coded.
    writeFile(tree.path() / "cod" / "interview1.aco", "");
    auto rows = dataFileRows(p);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].marker, "  X  ");
    EXPECT_EQ((*rows)[0].name, "Interview1.MP3");
    EXPECT_EQ((*rows)[1].marker, "");
}

TEST(WorkspaceGrid, TranscriptsAreToldFromRecordings) {
    test::TempDir dir;
    writeFile(dir.path() / "notes.dat", "Zeile eins\r\nZeile zwei\r\n");
    // The length is given so the zero bytes inside the header stay in the string.
    writeFile(dir.path() / "sound.dat", std::string("RIFF\0\0\0\0WAVE", 12));
    const std::vector<std::pair<std::string, DataFileKind>> cases = {
        {"poet1.txt", DataFileKind::Transcript}, {"POET1.TXT", DataFileKind::Transcript},
        {"i.mp3", DataFileKind::Recording},      {"i.OGG", DataFileKind::Recording},
        {"v.mp4", DataFileKind::Recording},      {"notes.dat", DataFileKind::Transcript},
        {"sound.dat", DataFileKind::Recording},  {"missing.xyz", DataFileKind::Recording},
    };
    // A ".txt" name is a transcript in any case; ".dat" is judged by its content; a missing file
    // counts as a recording.
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(dataFileKind(dir.path() / name), kind) << name;
}
