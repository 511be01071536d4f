// The coding workspace's changes to a coding file: deleting one code with the register
// rebuilt, replacing the code of one segment, and replacing a code everywhere in the file.
#include "core/coding/workspace.h"
#include "workspace_fixture.h"

using namespace torva;
using namespace torva::coding;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::writeFile;

namespace {

struct Changes : test::WorkspaceProject {};

} // namespace

TEST_F(Changes, PathsOfTheWorkspace) {
    EXPECT_EQ(paths.codingFile, cod("int1.aco"));
    EXPECT_EQ(paths.registerFile, cod("P.amc"));
    EXPECT_EQ(paths.memoFile, cod("P.ame"));
}

TEST_F(Changes, DeleteRemovesExactlyOneLineAndRebuildsTheRegister) {
    writeFile(cod("int1.aco"), crlf({"   35   50X", "   35   50X", "   60   70Y"}));
    writeFile(cod("P.amc"), crlf({"X|2", "Y|1"}));
    auto change = deleteSegmentCode(p, paths, {" ", "   35", "   50", "X"}, ui);
    EXPECT_EQ(change.changed, 1u);
    EXPECT_EQ(change.lines, (text::Lines{"   35   50X", "   60   70Y"}));
    EXPECT_EQ(readFile(cod("int1.aco")), crlf({"   35   50X", "   60   70Y"}));
    EXPECT_EQ(readFile(cod("P.amc")), crlf({"X|1", "Y|1"}));

    // the last line of a code: its register line goes, the coding file stays (empty)
    deleteSegmentCode(p, paths, {" ", "   35", "   50", "X"}, ui);
    change = deleteSegmentCode(p, paths, {" ", "   60", "   70", "Y"}, ui);
    EXPECT_TRUE(change.lines.empty());
    EXPECT_EQ(readFile(cod("P.amc")), "");
    EXPECT_TRUE(std::filesystem::exists(cod("int1.aco")));
    EXPECT_EQ(readFile(cod("int1.aco")), "");
}

TEST_F(Changes, DeleteOfALineThatIsGoneWritesNothing) {
    writeFile(cod("int1.aco"), crlf({"   60   70Y"}));
    writeFile(cod("P.amc"), crlf({"X|4", "Y|1"}));
    auto change = deleteSegmentCode(p, paths, {" ", "   35", "   50", "X"}, ui);
    EXPECT_EQ(change.changed, 0u);
    EXPECT_EQ(change.lines, (text::Lines{"   60   70Y"}));
    EXPECT_EQ(readFile(cod("P.amc")), crlf({"X|4", "Y|1"}));
}

TEST_F(Changes, DeleteOfACodeWithBlanksLeavesNoStaleRegisterLine) {
    // the register keeps " Angst " as stored: a count-down by the trimmed code missed it
    writeFile(cod("int1.aco"), crlf({"    5   17 Angst ", "   60   70Y"}));
    writeFile(cod("P.amc"), crlf({" Angst |1", "Y|1"}));
    auto change = deleteSegmentCode(p, paths, {" ", "    5", "   17", " Angst "}, ui);
    EXPECT_EQ(change.changed, 1u);
    EXPECT_EQ(readFile(cod("int1.aco")), crlf({"   60   70Y"}));
    EXPECT_EQ(readFile(cod("P.amc")), crlf({"Y|1"}));
    ASSERT_TRUE(change.rebuilt);
    EXPECT_EQ(change.rebuilt->path, cod("P.amc"));
    // a register with stale lines of other files is made to match them too
    writeFile(cod("P.amc"), crlf({"Alt|3", "Y|1"}));
    writeFile(cod("int1.aco"), crlf({"   60   70Y", "   80   90Y"}));
    deleteSegmentCode(p, paths, {" ", "   60", "   70", "Y"}, ui);
    EXPECT_EQ(readFile(cod("P.amc")), crlf({"Y|1"}));
}

TEST_F(Changes, ReplacementWithABarIsRefused) {
    const std::string before = crlf({"  120  150B", "  200  250B"});
    writeFile(cod("int1.aco"), before);
    EXPECT_EQ(
        replaceSegmentCode(paths.codingFile, "B", {" ", "  120", "  150", "B"}, "Sehr|lang", ui)
            .changed,
        0u);
    EXPECT_EQ(replaceAllCodes(paths.codingFile, "B", "Sehr|lang", ui).changed, 0u);
    EXPECT_EQ(readFile(cod("int1.aco")), before);
    const std::string message = "Ein Code darf das Zeichen \"|\" nicht enthalten:\rSehr|lang\r"
                                "Der Code wird nicht gespeichert.";
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{message, message}));
}

TEST_F(Changes, SingleReplacementHitsTheRowItself) {
    // AB also contains B and sorts before it in the same segment: only B is replaced
    writeFile(cod("int1.aco"), crlf({"  120  150AB", "  120  150B", "  200  250B"}));
    auto change =
        replaceSegmentCode(paths.codingFile, "B", {" ", "  120", "  150", "B"}, "Zorn", ui);
    EXPECT_EQ(change.changed, 1u);
    EXPECT_EQ(readFile(cod("int1.aco")), crlf({"  120  150AB", "  120  150Zorn", "  200  250B"}));
    EXPECT_EQ(change.lines, (text::Lines{"  120  150AB", "  120  150Zorn", "  200  250B"}));
    // a row whose line no longer exists changes nothing
    change = replaceSegmentCode(paths.codingFile, "B", {" ", "    1", "    2", "B"}, "Zorn", ui);
    EXPECT_EQ(change.changed, 0u);
}

TEST_F(Changes, ReplaceAllKeepsThePositionsAndSorts) {
    writeFile(cod("int1.aco"), crlf({"    5   17 Angst ", "   35   50Angstlust", "   40   41Angst",
                                     "   90   99angst"}));
    auto change = replaceAllCodes(paths.codingFile, "Angst", "Ärger", ui);
    EXPECT_EQ(change.changed, 2u);
    EXPECT_EQ(readFile(cod("int1.aco")), crlf({"    5   17Ärger", "   35   50Angstlust",
                                               "   40   41Ärger", "   90   99angst"}));
    // nothing matches: the file is not rewritten
    const auto before = std::filesystem::last_write_time(cod("int1.aco"));
    EXPECT_EQ(replaceAllCodes(paths.codingFile, "Nichts", "X", ui).changed, 0u);
    EXPECT_EQ(std::filesystem::last_write_time(cod("int1.aco")), before);
}
