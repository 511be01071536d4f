// The coding workspace's rules without its windows: the search cursor, arming "OK",
// replace-all and its question, the cursor after a delete, the delete question about a row
// that moved, the row a save shows, and the mode number of each state.
#include "core/coding/workspace_model.h"
#include "workspace_fixture.h"

using namespace torva;
using namespace torva::coding;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::writeFile;

namespace {

struct Model : test::WorkspaceProject {
    WorkspaceModel m;
    Model() { m.open(p, "int1.mp3"); }
    // Writes the coding file and takes its lines, as the workspace does on opening.
    void open(const std::vector<std::string>& lines, const std::vector<std::string>& reg) {
        writeFile(paths.codingFile, crlf(lines));
        writeFile(paths.registerFile, crlf(reg));
        m.setLines(text::Lines(lines.begin(), lines.end()));
    }
    std::string coding() const { return readFile(paths.codingFile); }
};

} // namespace

TEST_F(Model, SearchStepsThroughTheMatchesAndStopsAtTheLast) {
    open({"    5   17A", "   35   50B", "   60   70A", "   80   90A"}, {"A|3", "B|1"});
    m.startSearch(false);
    EXPECT_EQ(m.baseMode(), 0);
    EXPECT_EQ(m.cursor(), -1);
    EXPECT_EQ(m.searchStep("A", true), 0);
    EXPECT_EQ(m.searchStep("A", false), 2);
    EXPECT_EQ(m.searchStep(" A ", false), 3); // compared trimmed
    EXPECT_EQ(m.searchStep("A", false), -1);
    EXPECT_EQ(m.cursor(), 3);
    EXPECT_FALSE(m.armed()); // search mode never arms "OK"
    // "Suchen" starts again at the first row; a newly chosen code too
    EXPECT_EQ(m.searchStep("A", true), 0);
    m.searchStep("A", false);
    m.searchCodeChosen();
    EXPECT_EQ(m.searchStep("B", false), 1);
}

TEST_F(Model, CursorBeyondTheRowsComesBackToTheLastRow) {
    open({"    5   17A", "   35   50B", "   60   70A"}, {"A|2", "B|1"});
    m.startSearch(false);
    m.searchStep("A", true);
    m.searchStep("A", false);
    EXPECT_EQ(m.cursor(), 2);
    // the file shrinks under the cursor: the next search goes on from the last row
    m.setLines({"    5   17A"});
    EXPECT_EQ(m.searchStep("A", false), -1);
    EXPECT_EQ(m.cursor(), 0);
}

TEST_F(Model, SubstituteArmsOnAMatchAndReplacesTheFoundRowOnly) {
    open({"    5   17A", "   35   50AB", "   35   50B", "   60   70B"}, {"A|1", "AB|1", "B|2"});
    m.startSearch(true);
    EXPECT_EQ(m.baseMode(), 502);
    EXPECT_EQ(m.replaceTarget(), WorkspaceModel::ReplaceTarget::Nothing);
    EXPECT_FALSE(m.replace("B", "A", ui)); // nothing found yet
    EXPECT_EQ(coding(), crlf({"    5   17A", "   35   50AB", "   35   50B", "   60   70B"}));
    EXPECT_EQ(m.searchStep("B", false), 2);
    EXPECT_TRUE(m.armed());
    EXPECT_EQ(m.replaceTarget(), WorkspaceModel::ReplaceTarget::FoundRow);
    EXPECT_TRUE(m.replace("B", "A", ui));
    EXPECT_FALSE(m.armed());
    EXPECT_EQ(coding(), crlf({"    5   17A", "   35   50A", "   35   50AB", "   60   70B"}));
    EXPECT_EQ(m.rows()[1].code, "A"); // the model holds the lines as saved
    // a second "OK" replaces nothing until the next match is shown
    EXPECT_FALSE(m.replace("B", "A", ui));
    // no further match disarms
    EXPECT_EQ(m.searchStep("B", false), 3);
    EXPECT_TRUE(m.armed());
    EXPECT_EQ(m.searchStep("B", false), -1);
    EXPECT_FALSE(m.armed());
}

TEST_F(Model, ReplaceAllWaitsForItsQuestion) {
    open({"    5   17A", "   60   70B", "   80   90B"}, {"A|1", "B|2"});
    m.startSearch(true);
    m.searchStep("B", true);
    m.askReplaceAll();
    EXPECT_EQ(m.question(), WorkspaceModel::Question::ReplaceAll);
    EXPECT_EQ(m.mode(), 502);
    EXPECT_FALSE(m.armed()); // "OK" waits for the answer
    // " NEIN ": a later "OK" replaces nothing at all, not even the found row
    EXPECT_FALSE(m.answer(false, p, ui));
    EXPECT_EQ(m.question(), WorkspaceModel::Question::None);
    EXPECT_FALSE(m.replaceAllPending());
    EXPECT_FALSE(m.replace("B", "A", ui));
    EXPECT_EQ(coding(), crlf({"    5   17A", "   60   70B", "   80   90B"}));
    // " JA ": "OK" replaces every occurrence
    m.askReplaceAll();
    m.answer(true, p, ui);
    EXPECT_TRUE(m.armed());
    EXPECT_EQ(m.replaceTarget(), WorkspaceModel::ReplaceTarget::Everywhere);
    EXPECT_TRUE(m.replace("B", "A", ui));
    EXPECT_FALSE(m.replaceAllPending());
    EXPECT_FALSE(m.armed());
    EXPECT_EQ(coding(), crlf({"    5   17A", "   60   70A", "   80   90A"}));
    // a search step after "Alle" falls back to single replacement
    m.askReplaceAll();
    m.answer(true, p, ui);
    m.searchStep("A", true);
    EXPECT_EQ(m.replaceTarget(), WorkspaceModel::ReplaceTarget::FoundRow);
}

TEST_F(Model, DeleteAsksAboutTheClickedSegmentEvenWhenRowsMove) {
    open({"   35   50X", "   60   70Y"}, {"X|1", "Y|1"});
    m.askDelete(1);
    EXPECT_EQ(m.mode(), 501);
    // a save puts a new first row in before the answer
    writeFile(paths.codingFile, crlf({"   10   20N", "   35   50X", "   60   70Y"}));
    m.setLines({"   10   20N", "   35   50X", "   60   70Y"});
    EXPECT_TRUE(m.answer(true, p, ui));
    EXPECT_EQ(coding(), crlf({"   10   20N", "   35   50X"}));
    EXPECT_EQ(m.rows().size(), 2u);
    EXPECT_EQ(m.mode(), 0);
    // " NEIN " and a click outside the rows change nothing
    m.askDelete(0);
    EXPECT_FALSE(m.answer(false, p, ui));
    m.askDelete(7);
    EXPECT_EQ(m.question(), WorkspaceModel::Question::None);
    EXPECT_EQ(coding(), crlf({"   10   20N", "   35   50X"}));
}

TEST_F(Model, DeleteMovesTheCursorWithTheRows) {
    // the found row is row 1: a delete above moves it up, one below leaves it, deleting the
    // found row itself leaves nothing to replace
    struct Case {
        int deleted;
        int cursorAfter;
        bool armedAfter;
    };
    for (const Case& c : {Case{0, 0, true}, Case{2, 1, true}, Case{1, 0, false}}) {
        SCOPED_TRACE(c.deleted);
        open({"    5   17B", "   60   70B", "   80   90B"}, {"B|3"});
        m.startSearch(true);
        m.searchStep("B", true);
        m.searchStep("B", false);
        m.askDelete(c.deleted);
        m.answer(true, p, ui);
        EXPECT_EQ(m.cursor(), c.cursorAfter);
        EXPECT_EQ(m.armed(), c.armedAfter);
        EXPECT_EQ(m.mode(), 502); // back to substitute mode
    }
    // the row the cursor is on now is the one "OK" replaces
    open({"    5   17B", "   60   70B", "   80   90B"}, {"B|3"});
    m.startSearch(true);
    m.searchStep("B", false);
    m.searchStep("B", false);
    m.askDelete(0);
    m.answer(true, p, ui);
    m.replace("B", "A", ui);
    EXPECT_EQ(coding(), crlf({"   60   70A", "   80   90B"}));
}

TEST_F(Model, AReplaceAllQuestionTakesThePlaceOfADeleteQuestion) {
    open({"   60   70A", "   85   95B"}, {"A|1", "B|1"});
    m.startSearch(true);
    m.askDelete(0);
    EXPECT_EQ(m.mode(), 501);
    m.askReplaceAll();
    EXPECT_EQ(m.mode(), 502);
    m.answer(true, p, ui); // answers the replace question; nothing is deleted
    EXPECT_EQ(coding(), crlf({"   60   70A", "   85   95B"}));
    EXPECT_TRUE(m.armed());
}

TEST_F(Model, TheRowOfASavedSegment) {
    open({"    5   17A", "   35   50B", "  120  150C"}, {"A|1", "B|1", "C|1"});
    EXPECT_EQ(m.rowOf("35", "50"), 1);
    EXPECT_EQ(m.rowOf("120", "150"), 2);
    EXPECT_EQ(m.rowOf("36", "50"), -1);
}

TEST_F(Model, MemoMarks) {
    open({"   35   50A", "   35   50B"}, {"A|1", "B|1"});
    m.markMemos({"int1.mp3|a|   35|b|B|c|text@"}, "int1.mp3");
    EXPECT_EQ(m.rows()[0].memo, " ");
    EXPECT_EQ(m.rows()[1].memo, "X");
}

TEST_F(Model, TheOpenFileItsMemosAndTheRegister) {
    EXPECT_EQ(m.dataFile(), "int1.mp3");
    EXPECT_EQ(m.paths().codingFile, cod("int1.aco"));
    // the coding file is read sorted, its blank lines dropped
    writeFile(cod("int1.aco"), crlf({"   35   50B", "   ", "    5   17A"}));
    writeFile(cod("P.ame"), crlf({"int1.mp3|a|   35|b|B|c|text@", "int2.mp3|a|    5|b|A|c|x@"}));
    m.loadCodingFile();
    EXPECT_EQ(m.lines(), (text::Lines{"    5   17A", "   35   50B"}));
    m.loadMemos();
    EXPECT_EQ(m.rows()[0].memo, " ");
    EXPECT_EQ(m.rows()[1].memo, "X");
    EXPECT_EQ(m.memoLines().size(), 2u);
    // the register's codes without regard to case, as stored until it is rebuilt
    writeFile(cod("P.amc"), crlf({"b|1", "Ärger|2", "A|1", "z|1"}));
    m.loadRegister();
    EXPECT_EQ(m.registerCodes(), (std::vector<std::string>{"A", "Ärger", "b", "z"}));
    m.rebuildRegister(p, ui);
    EXPECT_EQ(m.registerCodes(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(readFile(cod("P.amc")), crlf({"A|1", "B|1"}));
    // a project without its data-file list keeps the register it has
    std::filesystem::remove(cod("P.nam"));
    writeFile(cod("P.amc"), crlf({"C|1"}));
    m.rebuildRegister(p, ui);
    EXPECT_EQ(m.registerCodes(), (std::vector<std::string>{"C"}));
}

TEST_F(Model, SearchAndReplaceNeedTheirCodes) {
    struct Case {
        bool substitute;
        const char* searched;
        const char* replacement;
        const char* searchMessage;  // "" when the search may go
        const char* replaceMessage; // "" when "OK" may replace
    };
    const Case cases[] = {
        {false, "A", "", "", " Nichts ausgewählt!"},
        {false, "  ", "B", " Nichts ausgewählt!", " Nichts ausgewählt!"},
        {true, "A", "B", "", ""},
        {true, "A", " ", "Ersatz fehlt – Code auswählen/schreiben!", " Nichts ausgewählt!"},
        {true, "", "", " Nichts ausgewählt!", " Nichts ausgewählt!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.searched) + "/" + c.replacement);
        m.startSearch(c.substitute);
        RecordingInteraction search, replace;
        EXPECT_EQ(m.searchFieldsReady(c.searched, c.replacement, search),
                  std::string(c.searchMessage).empty());
        EXPECT_EQ(WorkspaceModel::replaceFieldsReady(c.searched, c.replacement, replace),
                  std::string(c.replaceMessage).empty());
        for (auto [ui, text] :
             {std::pair{&search, c.searchMessage}, {&replace, c.replaceMessage}}) {
            if (std::string(text).empty()) {
                EXPECT_TRUE(ui->messages.empty());
            } else {
                ASSERT_EQ(ui->messages.size(), 1u);
                EXPECT_EQ(ui->messages[0].text, text);
                EXPECT_EQ(ui->messages[0].kind, MessageKind::Message);
            }
        }
    }
}

TEST(WorkspaceHelp, TheTextForWhatIsShown) {
    EXPECT_TRUE(workspaceHelp(WorkspaceView::FileList).starts_with(" Eine Datei auswählen zum"));
    EXPECT_TRUE(workspaceHelp(WorkspaceView::CodingEntry)
                    .starts_with(" Zuordnen eines Codes zu einem Textsegment,"));
    EXPECT_TRUE(workspaceHelp(WorkspaceView::Segments).starts_with(" Die Spalte \"M\" aktiviert"));
}
