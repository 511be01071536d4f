// Data and truth table files, their fixed-width copy, the editor's save and the conversion of
// a data table into a truth table.
#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/qca/conversion.h"
#include "core/qca/table_file.h"
#include "core/retrieval/frequency_table.h"
#include "core/text/paths.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::qca;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::TempTree;
using torva::test::writeFile;

namespace {

// Builds a Table whose condition count is the width of the first row, so cells must not be empty;
// the later rows are stored as given.
Table tableOf(std::vector<std::vector<std::string>> cells) {
    Table t;
    t.conditions = static_cast<int>(cells.front().size());
    t.cells = std::move(cells);
    return t;
}

// Derives the project directories from the temporary tree's program directory, so the saves below
// write into tree.res() and tree.cod().
ProjectState projectIn(const TempTree& tree) {
    ProjectState p;
    deriveDirectories(p, tree.prg());
    return p;
}

} // namespace

// The header is an empty field followed by one letter per condition, and each row is led by its
// 1-based case number; cells are written unchanged, so " 0" keeps its blank.
TEST(QcaTableFile, WritesHeaderOfLettersAndNumberedCases) {
    Table t = tableOf({{"3", " 0"}, {"-7", "12"}});
    EXPECT_EQ(tableLines(t), (text::Lines{";A;B", "1;3; 0", "2;-7;12"}));
}

// Each field is trimmed, cut or padded to five characters, and the line starts with one blank: the
// header is " " + "     " + "A    " + "B    ", and "  7" becomes "7    ".
TEST(QcaTableFile, FixedWidthCopyCutsAndPadsToFive) {
    Table t = tableOf({{"  7", "123456"}, {"Ab", ""}});
    EXPECT_EQ(fixedWidthLines(t),
              (text::Lines{"      A    B    ", " 1    7    12345", " 2    Ab        "}));
    // Umlauts count as one character each.
    EXPECT_EQ(fixedWidthRow({"Größe7"}), " Größe");
    // The grid's CSV export pads the same way and separates by "; ".
    EXPECT_EQ(fixedWidthCsvRow({"", "A", " 123456"}), "      ; A    ; 12345");
    // An empty row leaves only the leading blank.
    EXPECT_EQ(fixedWidthCsvRow({}), " ");
}

TEST(QcaTableFile, ReaderRenumbersCasesAndTrimsFields) {
    // A data table from the table analysis carries row codes as labels and blank-led counts;
    // a short line leaves its missing cells empty, a long one loses its extra fields.
    std::string error;
    // The header line yields the condition count, and the first field of each row is the case
    // label, which is dropped.
    auto t =
        parseTable({";Lob;Tadel", "Lob;         3;0", "Tadel; 1", "X;4;5;6"}, "t_DT.csv", error);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->conditions, 2);
    EXPECT_EQ(t->cells, (std::vector<std::vector<std::string>>{{"3", "0"}, {"1", ""}, {"4", "5"}}));
    // Writing back renumbers the cases 1 to 3 whatever their labels were, and the empty cell of
    // case 2 shows as "2;1;".
    EXPECT_EQ(tableLines(*t), (text::Lines{";A;B", "1;3;0", "2;1;", "3;4;5"}));
}

TEST(QcaTableFile, CodesWithTheSeparatorKeepTheirColumns) {
    // A code holding ";" is quoted where the frequency table writes it, and read as one field.
    retrieval::FrequencyTable freq;
    freq.cells = {{"", "Arbeit; Familie", "Lob"}, {"interview", "          3", "          0"}};
    // The counts keep their leading blanks in the written lines; only the code holding ";" gets
    // quotes.
    const text::Lines lines = retrieval::frequencyTableLines(freq);
    EXPECT_EQ(lines,
              (text::Lines{";\"Arbeit; Familie\";Lob", "interview;          3;          0"}));
    std::string error;
    auto t = parseTable(lines, "codes_DT.CSV", error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->conditions, 2);
    // The quoted header field counts as one condition, so there are 2 conditions, and the
    // blank-led counts are trimmed to "3" and "0".
    EXPECT_EQ(t->cells, (std::vector<std::vector<std::string>>{{"3", "0"}}));
    // A label with the separator does not shift the values of its case.
    t = parseTable({";A;B", "\"Lob; Tadel\";1;0"}, "t_DT.csv", error);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->cells, (std::vector<std::vector<std::string>>{{"1", "0"}}));
}

TEST(QcaTableFile, ReaderRefusesTablesWithoutOrWithTooManyConditions) {
    std::string error;
    // Both an empty line list and a header with nothing after its label give the same refusal,
    // naming the file as passed.
    EXPECT_FALSE(parseTable({}, "leer_DT.csv", error));
    EXPECT_EQ(error, "Die Tabelle leer_DT.csv enthält keine Bedingungen!");
    EXPECT_FALSE(parseTable({"", "a", "b"}, "x_DT.csv", error));
    EXPECT_EQ(error, "Die Tabelle x_DT.csv enthält keine Bedingungen!");

    // Twelve conditions, A to L, is the largest table accepted.
    EXPECT_TRUE(parseTable({";A;B;C;D;E;F;G;H;I;J;K;L", "1;1;2;3;4;5;6;7;8;9;10;11;12"},
                           "zwoelf_DT.csv", error));
    // The check uses only the header: the short row "1;1" plays no part, and 13 header letters are
    // enough to refuse the table.
    EXPECT_FALSE(parseTable({";A;B;C;D;E;F;G;H;I;J;K;L;M", "1;1"}, "codes_DT.CSV", error));
    EXPECT_EQ(error, "Die Tabelle codes_DT.CSV hat 13 Bedingungen -\rhöchstens 12 Bedingungen "
                     "(A bis L) sind möglich!");
}

TEST(QcaTableFile, EditorAcceptsOnlyFilledCellsOfTheAllowedCharacters) {
    struct Case {
        std::string cell;
        bool data;
        bool truth;
    };
    // Data cells take signed or blank-led integers; truth cells take the letters a to l in either
    // case. "l" passes even though the table has only two conditions, so the allowed letters do
    // not depend on the table's width.
    for (const Case& c : std::vector<Case>{{"12", true, false},
                                           {"-3", true, false},
                                           {" 4", true, false},
                                           {"", false, false},
                                           {"1.5", false, false},
                                           {"A", false, true},
                                           {"l", false, true},
                                           {"M", false, false},
                                           {"x", false, false}}) {
        // The first cell always holds a valid value of the kind tested, so the result depends on
        // c.cell alone.
        EXPECT_EQ(cellsAcceptable(tableOf({{"1", c.cell}}), TableKind::Data), c.data) << c.cell;
        EXPECT_EQ(cellsAcceptable(tableOf({{"A", c.cell}}), TableKind::Truth), c.truth) << c.cell;
    }
}

TEST(QcaTableFile, TypedNamesBecomeTableFileNames) {
    // The typed name is trimmed and cut at its first ".", then "_DT.csv" or "_TT.csv" is appended;
    // "a.b.c" keeps only "a".
    EXPECT_EQ(tableFileName("test.csv", TableKind::Data), "test_DT.csv");
    EXPECT_EQ(tableFileName(" test ", TableKind::Truth), "test_TT.csv");
    EXPECT_EQ(tableFileName("a.b.c", TableKind::Truth), "a_TT.csv");
    // A blank name, or one whose stem before the first "." is empty, gives an empty file name.
    EXPECT_EQ(tableFileName("  ", TableKind::Data), "");
    EXPECT_EQ(tableFileName(".csv", TableKind::Data), "");
    EXPECT_EQ(fixedWidthFileName("test_DT.csv"), "test_DT.txt");
}

TEST(QcaTableFile, EditorSaveWritesCopyAndTableAndAsksBeforeOverwriting) {
    TempTree tree;
    ProjectState p = projectIn(tree);
    RecordingInteraction ui;
    Table t = tableOf({{"2", "10"}, {"4", "-1"}});

    // The table goes to the results directory and its fixed-width copy, with the .txt extension,
    // goes to the code directory.
    auto saved = saveEditedTable(p, ui, t, TableKind::Data, "test.csv");
    ASSERT_EQ(saved.outcome, SaveOutcome::Saved);
    EXPECT_EQ(saved.table, std::filesystem::path(tree.res()) / "test_DT.csv");
    EXPECT_EQ(saved.copy, std::filesystem::path(tree.cod()) / "test_DT.txt");
    EXPECT_EQ(readFile(saved.table), ";A;B\r\n1;2;10\r\n2;4;-1\r\n");
    EXPECT_EQ(readFile(saved.copy),
              crlf({"      A    B    ", " 1    2    10   ", " 2    4    -1   "}));
    EXPECT_TRUE(ui.questions.empty());
    // The message lists both paths on separate lines, each joined as directory + "/" + file name.
    EXPECT_EQ(editedTableSavedMessage(saved), "Die Tabelle wird gespeichert in \r\n" + tree.res() +
                                                  "/test_DT.csv\r\n" + tree.cod() + "/test_DT.txt");

    // The same name again: " NEIN " keeps both files as they were.
    Table other = tableOf({{"9", "9"}, {"8", "8"}});
    // The scripted false answer is used for the overwrite question that "TEST" raises, because
    // test_DT.csv already exists.
    ui.scriptAnswers({false});
    EXPECT_EQ(saveEditedTable(p, ui, other, TableKind::Data, "TEST").outcome,
              SaveOutcome::Declined);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].title, "Achtung:");
    // The question shows the name as typed ("TEST_DT.csv"), not the name of the existing file.
    EXPECT_EQ(ui.questions[0].text, "Eine Tabelle \rTEST_DT.csv\r ist schon vorhanden -\rwollen "
                                    "Sie diese Tabelle überschreiben?");
    EXPECT_EQ(readFile(saved.table), ";A;B\r\n1;2;10\r\n2;4;-1\r\n");

    // " JA " replaces the existing file (matched ignoring case), no second file appears.
    ui.scriptAnswers({true});
    auto again = saveEditedTable(p, ui, other, TableKind::Data, "TEST");
    EXPECT_EQ(again.outcome, SaveOutcome::Saved);
    // The existing lower-case file receives the new contents and keeps its own name.
    EXPECT_EQ(readFile(saved.table), ";A;B\r\n1;9;9\r\n2;8;8\r\n");
    EXPECT_EQ(listTableFiles(tree.res(), "_DT.csv"), std::vector<std::string>{"test_DT.csv"});
}

TEST(QcaTableFile, SaveRefusesNamesThatLeaveTheDirectory) {
    TempTree tree;
    ProjectState p = projectIn(tree);
    RecordingInteraction ui;
    Table t = tableOf({{"A", "B"}, {"a", "b"}});
    // An empty name is refused before any file is looked at.
    EXPECT_EQ(saveEditedTable(p, ui, t, TableKind::Truth, "").outcome, SaveOutcome::NoName);
    // The name is cut at its first ".", so ".." never reaches the file name.
    EXPECT_EQ(saveConvertedTable(p, ui, t, "../x").outcome, SaveOutcome::NoName);
    // A backslash is refused just like "/", even on a system where it is an ordinary character.
    EXPECT_EQ(saveConvertedTable(p, ui, t, "a\\b").outcome, SaveOutcome::UnsafeName);
    EXPECT_EQ(saveEditedTable(p, ui, t, TableKind::Truth, "sub/x").outcome,
              SaveOutcome::UnsafeName);
    // Only two of the four refusals add a message, and the second one names "sub/x".
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "Dieser Name ist als Dateiname nicht möglich:\rsub/x");
    // No refusal leaves a file in the results or base directory.
    EXPECT_TRUE(text::listFiles(tree.res()).empty());
    EXPECT_TRUE(text::listFiles(tree.base()).size() == 0);
}

TEST(QcaTableFile, ListsTablesOfOneKindIgnoringCase) {
    TempTree tree;
    for (const char* n : {"b_DT.csv", "A_dt.CSV", "c_TT.csv", "d_DT.csv.bak", "e.csv"})
        writeFile(std::filesystem::path(tree.res()) / n, ";A\r\n");
    // The suffix is matched ignoring case, but it must end the name: "d_DT.csv.bak" and "e.csv"
    // are left out, and the result is sorted.
    EXPECT_EQ(listTableFiles(tree.res(), "_DT.csv"),
              (std::vector<std::string>{"A_dt.CSV", "b_DT.csv"}));
    EXPECT_EQ(listTableFiles(tree.res(), "_TT.csv"), std::vector<std::string>{"c_TT.csv"});
}

TEST(QcaConversion, CriticalValuesExistForMultiplesOfFiveOnly) {
    // Only 5, 10, ..., 95 have a value, matching the standard normal quantiles, e.g. 75 gives
    // 0.675 and 5 gives -1.645.
    EXPECT_EQ(criticalZ(5), -1.645);
    EXPECT_EQ(criticalZ(50), 0.0);
    EXPECT_EQ(criticalZ(75), 0.675);
    EXPECT_EQ(criticalZ(95), 1.645);
    // Zero, 100, negatives and non-multiples of 5 give no value.
    for (int p : {0, 4, 37, 51, 100, -5})
        EXPECT_FALSE(criticalZ(p)) << p;
    EXPECT_EQ(cutoffCaption(50), "Wahrheitswerte (kritischer Prozentwert: 50%)");
}

TEST(QcaConversion, StandardisesEachConditionAndComparesWithTheCriticalValue) {
    // A: 2, 4, 6 (z = -1.22, 0, 1.22); B: 1, 5, 3 (z = -1.22, 1.22, 0).
    Table data = tableOf({{"2", "1"}, {" 4", "5"}, {"6 ", "3"}});
    RecordingInteraction ui;
    auto at50 = convertToTruthTable(data, 50, ui);
    ASSERT_TRUE(at50);
    // At 50 the critical value is 0, and z ≥ 0 gives the capital letter; A's z of 0 in case 2
    // becomes "A".
    EXPECT_EQ(tableLines(*at50), (text::Lines{";A;B", "1;a;b", "2;A;B", "3;A;B"}));
    auto at75 = convertToTruthTable(data, 75, ui);
    ASSERT_TRUE(at75);
    // At 75 the critical value is 0.675, so only A = 1.22 (case 3) and B = 1.22 (case 2) reach it.
    EXPECT_EQ(tableLines(*at75), (text::Lines{";A;B", "1;a;b", "2;a;B", "3;A;b"}));
    auto at5 = convertToTruthTable(data, 5, ui);
    ASSERT_TRUE(at5);
    // At 5 the critical value is -1.645, which every z here exceeds, so all letters are capitals.
    EXPECT_EQ(tableLines(*at5), (text::Lines{";A;B", "1;A;B", "2;A;B", "3;A;B"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(QcaConversion, RefusesNoVariationNonNumbersAndOddPercentages) {
    struct Case {
        Table data;
        int percent;
        MessageKind kind;
        std::string message;
    };
    // Condition A is 3 in every case, so its deviation is zero; this refusal is an ordinary
    // message, while bad cells and a bad percentage are errors.
    const std::vector<Case> cases = {
        {tableOf({{"3", "1"}, {"3", "2"}, {"3", "9"}}), 50, MessageKind::Message,
         "Division durch NULL - prüfen Sie Ihre Daten\rauf Bedingungen ohne Variation\rund "
         "entfernen Sie diese Bedingungen!"},
        {tableOf({{"1", "2"}, {"2", "x7"}}), 50, MessageKind::Error,
         "Die Umwandlung wird abgebrochen:\rkein ganzzahliger Wert \"x7\"\r(Fall 2, Bedingung "
         "B)"},
        {tableOf({{"1", "2"}, {"2.5", "3"}}), 50, MessageKind::Error,
         "Die Umwandlung wird abgebrochen:\rkein ganzzahliger Wert \"2.5\"\r(Fall 2, Bedingung "
         "A)"},
        {tableOf({{"1", "2"}, {"2", "3"}}), 37, MessageKind::Error,
         "Der kritische Prozentwert muss ein Vielfaches von 5\rzwischen 5 und 95 "
         "sein.\rEingegeben: 37"},
    };
    for (const auto& c : cases) {
        RecordingInteraction ui;
        // Each refusal returns no table and shows exactly one message, which names the case and
        // condition of the bad cell.
        EXPECT_FALSE(convertToTruthTable(c.data, c.percent, ui));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, c.kind);
        EXPECT_EQ(ui.messages[0].text, c.message);
    }
}

TEST(QcaConversion, SavedTruthTableIsNamedAfterTheTypedName) {
    TempTree tree;
    ProjectState p = projectIn(tree);
    RecordingInteraction ui;
    Table truth = tableOf({{"a", "B"}, {"A", "b"}});
    // The typed name is trimmed and cut at its first ".", so "_DT" stays in the stem, giving
    // "umfrage_DT_TT.csv".
    auto saved = saveConvertedTable(p, ui, truth, " umfrage_DT.csv ");
    ASSERT_EQ(saved.outcome, SaveOutcome::Saved);
    EXPECT_EQ(readFile(std::filesystem::path(tree.res()) / "umfrage_DT_TT.csv"),
              ";A;B\r\n1;a;B\r\n2;A;b\r\n");
    EXPECT_EQ(convertedTableSavedMessage(saved),
              "Tabelle " + tree.res() + "/umfrage_DT_TT.csv gespeichert!");
    EXPECT_TRUE(text::listFiles(tree.cod()).empty()); // no fixed-width copy from the conversion
}
