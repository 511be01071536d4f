// Table definitions: building one as the dialog does (checks and messages), the ".ata" file,
// saving under a typed name and loading a stored one.

#include "core/tables/table_definition.h"

#include "core/text/paths.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::tables;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Fixture for the file tests: a temporary project tree whose ProjectState directories are derived
// from its prg folder, plus a recorder for messages and questions. The project name fields are set
// so that messages naming the project, such as "Noch nichts codiert in Projekt T.prj", can be
// compared exactly.
struct Tree {
    TempTree tree;
    ProjectState p;
    RecordingInteraction ui;
    Tree() {
        deriveDirectories(p, tree.prg());
        p.ProjectName = "T";
        p.ProjectLabel = "T.prj";
        p.NamFileName = "T.nam";
    }
    // Definitions and code registers are read from and written to this folder (Geschlecht.ata and
    // t.AMC below), so every path in these tests is built here.
    fs::path cod(const std::string& name) const { return fs::path(tree.cod()) / name; }
};

// Two level-1 columns, no level-2 or level-3 columns and one row, so its file form begins with the
// counts "2", "0", "0", "1".
TableDefinition twoByOne() {
    TableDefinition d;
    d.level(1) = {"/Geschlecht: weiblich", "/Geschlecht: männlich"};
    d.rows = {"Arbeit"};
    return d;
}

} // namespace

// Labels depend only on level and position: level 1 counts upper-case letters from A (index 15
// gives P), level 2 counts lower-case letters (index 5 gives f), and level 3 counts digits from 1
// (index 5 gives 6).
TEST(TableDefinition, ColumnLabelsArePositional) {
    EXPECT_EQ(columnLabel(1, 0), "A");
    EXPECT_EQ(columnLabel(1, 15), "P");
    EXPECT_EQ(columnLabel(2, 5), "f");
    EXPECT_EQ(columnLabel(3, 5), "6");
}

// Level 1 holds 16 columns and levels 2 and 3 hold 6 each. Only a full level shows a message, and
// that message names the level, so three refusals give exactly three texts.
TEST(TableDefinition, AddingColumnsKeepsTheLimitsAndKinds) {
    RecordingInteraction ui;
    TableDefinition d;
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(addColumn(d, 1, "/p" + std::to_string(i), ui), AddOutcome::Added);
    EXPECT_EQ(addColumn(d, 1, "/p16", ui), AddOutcome::LevelFull);
    for (int level : {2, 3}) {
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(addColumn(d, level, "/q", ui), AddOutcome::Added); // twice the same is fine
        EXPECT_EQ(addColumn(d, level, "/q", ui), AddOutcome::LevelFull);
    }
    EXPECT_EQ(d.level(1).size(), 16u);
    EXPECT_EQ(d.level(2).size(), 6u);
    EXPECT_EQ(d.level(3).size(), 6u);
    EXPECT_EQ(ui.messageTexts(),
              (std::vector<std::string>{"Maximum an Spalten auf Ebene 1 erreicht!",
                                        "Maximum an Spalten auf Ebene 2 erreicht!",
                                        "Maximum an Spalten auf Ebene 3 erreicht!"}));

    // Each case starts from an empty definition and a fresh recorder, so the message list holds
    // only that case's message. Only codes beginning with "/" are columns: a leading blank or an
    // empty code is refused, and "/$" speaker codes are allowed on level 1 only.
    struct Case {
        int level;
        const char* code;
        AddOutcome outcome;
        const char* message;
    };
    const char* onlyProfile = " Spalten: nur Profilcodes oder Sprechercodes! ";
    const char* speaker = "Sprechercodes können nur\rauf Ebene 1 verwendet werden!";
    for (const Case& c : {Case{1, "/$Anna", AddOutcome::Added, nullptr},
                          Case{1, "Arbeit", AddOutcome::NotProfileCode, onlyProfile},
                          Case{1, "", AddOutcome::NotProfileCode, onlyProfile},
                          Case{1, " /w", AddOutcome::NotProfileCode, onlyProfile},
                          Case{2, "/$Anna", AddOutcome::SpeakerBelowLevel1, speaker},
                          Case{3, "/$Anna", AddOutcome::SpeakerBelowLevel1, speaker},
                          Case{2, "Arbeit", AddOutcome::NotProfileCode, onlyProfile},
                          Case{2, "/Alter", AddOutcome::Added, nullptr}}) {
        SCOPED_TRACE(c.code);
        RecordingInteraction r;
        TableDefinition e;
        EXPECT_EQ(addColumn(e, c.level, c.code, r), c.outcome);
        // A refused column must leave the level empty, not half-added.
        EXPECT_EQ(e.level(c.level).size(), c.outcome == AddOutcome::Added ? 1u : 0u);
        EXPECT_EQ(r.messageTexts(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST(TableDefinition, RemovingMovesLaterColumnsUpAndRowsStaySorted) {
    RecordingInteraction ui;
    TableDefinition d;
    d.level(1) = {"/a", "/b", "/c"};
    // Removing index 0 shifts "/b" and "/c" down to 0 and 1. Index 2 is then past the end, and
    // level 2 is empty, so both calls return false and change nothing.
    EXPECT_TRUE(removeColumn(d, 1, 0));
    EXPECT_EQ(d.level(1), (std::vector<std::string>{"/b", "/c"}));
    EXPECT_FALSE(removeColumn(d, 1, 2));
    EXPECT_FALSE(removeColumn(d, 2, 0));

    // Each row is inserted in case-blind order, with an umlaut word placed beside its base letter.
    // "Angst" is added before "angst" and stays before it, because equal texts keep the order in
    // which they arrive.
    for (const char* code : {"Zorn", "ärger", "Angst", "angst", "Beruf"})
        EXPECT_EQ(addRow(d, code, ui), AddOutcome::Added);
    EXPECT_EQ(d.rows, (std::vector<std::string>{"Angst", "angst", "ärger", "Beruf", "Zorn"}));
    // Blank row codes would end the listing's header early.
    EXPECT_EQ(addRow(d, "  ", ui), AddOutcome::BlankCode);
    // Blank and empty codes are refused alike. Each one shows one message, so there are two
    // messages and the row count stays at 5.
    EXPECT_EQ(addRow(d, "", ui), AddOutcome::BlankCode);
    EXPECT_EQ(d.rows.size(), 5u);
    EXPECT_EQ(ui.messages.size(), 2u);
    // After "Angst" is removed, "angst" moves to the front. Index 9 is past the four remaining
    // rows, so the call returns false.
    EXPECT_TRUE(removeRow(d, 0));
    EXPECT_EQ(d.rows.front(), "angst");
    EXPECT_FALSE(removeRow(d, 9));
}

// One level-1 column counts as nothing chosen, even when a row exists. The column check comes
// first, so an empty definition gets only that message, and the row message appears only once two
// columns are present.
TEST(TableDefinition, ChecksOfANewDefinition) {
    struct Case {
        std::vector<std::string> level1;
        std::vector<std::string> rows;
        const char* message;
    };
    for (const Case& c : {Case{{"/a"}, {"X"}, "Nichts ausgewählt oder eingegeben!"},
                          Case{{}, {}, "Nichts ausgewählt oder eingegeben!"},
                          Case{{"/a", "/b"}, {}, "Noch keine Zeilen definiert!"},
                          Case{{"/a", "/b"}, {"X"}, nullptr}}) {
        RecordingInteraction ui;
        TableDefinition d;
        d.level(1) = c.level1;
        d.rows = c.rows;
        EXPECT_EQ(checkNewDefinition(d, ui), c.message == nullptr);
        EXPECT_EQ(ui.messageTexts(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

// The file layout is four counts (level 1, level 2, level 3, rows) followed by the codes in that
// same order. "full" gives counts 2, 1, 2, 2 and reads back equal to what was written.
TEST(TableDefinition, FileLinesAndReading) {
    EXPECT_EQ(definitionLines(twoByOne()), (text::Lines{"2", "0", "0", "1", "/Geschlecht: weiblich",
                                                        "/Geschlecht: männlich", "Arbeit"}));
    TableDefinition full;
    full.level(1) = {"/a", "/b"};
    full.level(2) = {"/x"};
    full.level(3) = {"/1", "/2"};
    full.rows = {"R1", "R2"};
    const text::Lines lines = definitionLines(full);
    EXPECT_EQ(lines, (text::Lines{"2", "1", "2", "2", "/a", "/b", "/x", "/1", "/2", "R1", "R2"}));
    EXPECT_EQ(parseDefinition(lines), full);

    // A file that ends early, or counts that are no numbers, give what is there.
    const TableDefinition shortFile = parseDefinition({"3", "x", "-2", "4", "/a", "/b"});
    // Tracing the short file: "3" asks for three level-1 codes but only "/a" and "/b" remain. The
    // non-numeric "x" yields no level-2 columns, and the row count finds no lines left.
    EXPECT_EQ(shortFile.level(1), (std::vector<std::string>{"/a", "/b"}));
    EXPECT_TRUE(shortFile.level(2).empty());
    EXPECT_TRUE(shortFile.rows.empty());
    // An empty file gives a default definition rather than an error.
    EXPECT_EQ(parseDefinition({}), TableDefinition{});
}

TEST(TableDefinition, RegisterCodesForTheDialog) {
    Tree t;
    // With no register file in the cod folder there is nothing to offer, and the message names the
    // project label.
    EXPECT_FALSE(registerCodes(t.p));
    EXPECT_EQ(nothingCodedMessage(t.p), "Noch nichts codiert in Projekt T.prj");
    // The register gives the text before "|" of each line, sorted case-blind. The line "kaputt"
    // contributes an entry, and duplicates would not be merged here.
    writeFile(t.cod("t.AMC"), crlf({"Zorn|2", "/w|1", "kaputt", "angst|3", "/$A|4"}));
    // A line without "|" gives an empty entry.
    EXPECT_EQ(*registerCodes(t.p), (std::vector<std::string>{"", "/$A", "/w", "angst", "Zorn"}));
}

// A successful save writes definitionLines with CRLF line ends to <name>.ata in the cod folder and
// shows no message.
TEST(TableDefinition, SavingUnderATypedName) {
    Tree t;
    auto r = saveDefinition(t.p, "Geschlecht", twoByOne(), t.ui);
    ASSERT_EQ(r.outcome, SaveOutcome::Saved);
    EXPECT_EQ(r.path, t.cod("Geschlecht.ata"));
    EXPECT_EQ(readFile(r.path), crlf({"2", "0", "0", "1", "/Geschlecht: weiblich",
                                      "/Geschlecht: männlich", "Arbeit"}));
    EXPECT_TRUE(t.ui.messages.empty());

    struct Case {
        const char* typed;
        SaveOutcome outcome;
        const char* shown;
        const char* message;
    };
    // Whitespace only gives NoName. A dot gives NameWithDot with the shown name cut before the
    // first dot, so "tab.ata" becomes "tab" and "../x" becomes "". A slash gives UnsafeName with
    // the name shown as typed. Each case shows exactly one message.
    for (const Case& c :
         {Case{"   ", SaveOutcome::NoName, "   ", "Kein/e Dateinamen eingegeben"},
          Case{"tab.ata", SaveOutcome::NameWithDot, "tab", "Nur Namen eingeben - keine Extension!"},
          Case{"../x", SaveOutcome::NameWithDot, "", "Nur Namen eingeben - keine Extension!"},
          Case{"sub/x", SaveOutcome::UnsafeName, "sub/x", nullptr}}) {
        SCOPED_TRACE(c.typed);
        RecordingInteraction ui;
        const auto s = saveDefinition(t.p, c.typed, twoByOne(), ui);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.shownName, c.shown);
        ASSERT_EQ(ui.messages.size(), 1u);
        if (c.message) {
            EXPECT_EQ(ui.messages[0].text, c.message);
        }
    }
    // None of the refused names may create a file.
    EXPECT_EQ(text::listFiles(t.tree.cod()), std::vector<std::string>{"Geschlecht.ata"});

    // An existing definition (found ignoring case): only " JA " replaces it.
    TableDefinition other = twoByOne();
    other.rows = {"Familie"};
    RecordingInteraction no;
    // The stored name differs only in case, so the save asks first. The recorder's default answer
    // declines, the shown name comes back empty and the file keeps its old row.
    const auto declined = saveDefinition(t.p, "geschlecht", other, no);
    EXPECT_EQ(declined.outcome, SaveOutcome::Declined);
    EXPECT_EQ(declined.shownName, "");
    ASSERT_EQ(no.questions.size(), 1u);
    EXPECT_EQ(no.questions[0].title, "Achtung:");
    EXPECT_EQ(no.questions[0].text,
              "Es gibt schon eine Tabellendefinition geschlecht -\r- möchten Sie diese "
              "überschreiben?");
    EXPECT_EQ(parseDefinition(*text::readLines(t.cod("Geschlecht.ata"))).rows,
              std::vector<std::string>{"Arbeit"});
    RecordingInteraction yes;
    yes.defaultAnswer = true;
    // Once confirmed, the save overwrites the file under its stored spelling "Geschlecht.ata" and
    // does not create a second file.
    EXPECT_EQ(saveDefinition(t.p, "geschlecht", other, yes).outcome, SaveOutcome::Saved);
    EXPECT_EQ(text::listFiles(t.tree.cod()), std::vector<std::string>{"Geschlecht.ata"});
    EXPECT_EQ(parseDefinition(*text::readLines(t.cod("Geschlecht.ata"))).rows,
              std::vector<std::string>{"Familie"});
}

TEST(TableDefinition, LoadingAStoredDefinition) {
    Tree t;
    RecordingInteraction ui;
    // With no .ata files in the folder the outcome is NoDefinitions, whatever name is passed.
    EXPECT_EQ(loadDefinition(t.p, "x.ata", ui).outcome, LoadOutcome::NoDefinitions);
    writeFile(t.cod("Five.ata"), crlf({"5", "0", "0", "1", "/a", "/b", "/c", "/d", "/e", "R"}));
    writeFile(t.cod("Two.ATA"), crlf({"2", "0", "0", "1", "/a", "/b", "R"}));
    // Both ".ata" and ".ATA" are listed, sorted, under their stored spelling.
    EXPECT_EQ(listDefinitions(t.p), (std::vector<std::string>{"Five.ata", "Two.ATA"}));
    // An empty name and the wildcard pattern both count as no choice, and a name that does not
    // exist gives Missing. The four messages below appear in call order.
    EXPECT_EQ(loadDefinition(t.p, "", ui).outcome, LoadOutcome::NoneChosen);
    EXPECT_EQ(loadDefinition(t.p, "*.ata", ui).outcome, LoadOutcome::NoneChosen);
    EXPECT_EQ(loadDefinition(t.p, "Nix.ata", ui).outcome, LoadOutcome::Missing);
    EXPECT_EQ(ui.messageTexts(),
              (std::vector<std::string>{"Es gibt noch keine Tabelle zum Editieren!",
                                        "Keine Tabellendefinition ausgewählt!",
                                        "Keine Tabellendefinition ausgewählt!",
                                        "Tabellendefinition Nix.ata nicht gefunden!"}));
    EXPECT_EQ(loadDefinition(t.p, "Five.ata", ui).definition.level(1).size(), 5u);
    // The lookup ignores case, so "two.ata" finds "Two.ATA", and fileName reports the stored
    // spelling.
    const auto two = loadDefinition(t.p, "two.ata", ui);
    EXPECT_EQ(two.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(two.fileName, "Two.ATA");
    EXPECT_EQ(two.definition.level(1), (std::vector<std::string>{"/a", "/b"}));

    // A file written elsewhere: each level keeps the columns it can hold, the rows are sorted.
    text::Lines wide = {"17", "7", "0", "3"};
    for (int i = 1; i <= 17; ++i)
        wide.push_back("/A" + std::to_string(i));
    for (int i = 1; i <= 7; ++i)
        wide.push_back("/b" + std::to_string(i));
    wide.insert(wide.end(), {"zorn", "Ärger", "angst"});
    writeFile(t.cod("Wide.ata"), crlf(wide));
    // Tracing Wide.ata: 17 level-1 codes are cut to 16 ending at "/A16", 7 level-2 codes keep the
    // first six, and the three rows are sorted case-blind on load.
    const auto cut = loadDefinition(t.p, "Wide.ata", ui);
    EXPECT_EQ(cut.definition.level(1).size(), 16u);
    EXPECT_EQ(cut.definition.level(1).back(), "/A16");
    EXPECT_EQ(cut.definition.level(2),
              (std::vector<std::string>{"/b1", "/b2", "/b3", "/b4", "/b5", "/b6"}));
    EXPECT_EQ(cut.definition.rows, (std::vector<std::string>{"angst", "Ärger", "zorn"}));
}
