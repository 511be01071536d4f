// The table analysis on a small project: three files, one holding both profile codes, one
// with speaker segments, a row code without codings. Expected listings, counts, grids and
// export files are written out in full.

#include "core/tables/table_analysis.h"

#include "core/coding/coding_line.h"
#include "core/qca/conversion.h"
#include "core/qca/table_file.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "run_recorder.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <random>

using namespace torva;
using namespace torva::tables;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// The underline written below each column heading: a blank and 68 equals signs.
const std::string Eq = " " + std::string(68, '=');
// The dashes that close a row-code heading.
const std::string Dash = std::string(34, '-');
// The indent of each listed coding.
const std::string In = std::string(11, ' ');
// A row-code heading in the listing: the \x7F byte, an arrow, the code, and Dash.
std::string marker(const std::string& code) {
    return "\x7F--> " + code + Dash;
}

// Test project holding a temporary tree, an app context and a recording interaction. It also keeps
// what the runs hand back: paths sent to the editor in opened, progress in the recorder, and the
// last grid shown.
struct Project {
    TempTree tree;
    AppContext app;
    RecordingInteraction ui;
    std::vector<std::string> opened;
    RunRecorder progress;
    std::optional<FrequencyGrid> shown;

    // There are three data files. a.txt holds only /w and c.txt only /m, so each lands in one
    // column, while B.txt lands in both. The last c.aco line reads Lob with a trailing blank, and
    // the listings below show it is not taken as Lob.
    Project() {
        deriveDirectories(app.Project, tree.prg());
        app.Project.ProjectName = "T";
        app.Project.ProjectLabel = "T.prj";
        app.Project.NamFileName = "T.nam";
        write("T.nam", {"a.txt", "B.txt", "c.txt"});
        write("a.aco", {"    0   99/w", "    1    5Lob", "    6    9Lob", "   10   12Lob",
                        "   20   30Angst"});
        // B.txt has its coding file in lower case; it holds both profile codes.
        write("b.aco", {"    0   99/m", "    0   99/w", "    3    4Lob"});
        // Speaker A speaks from 10 to 14, 10 to 20 and 40 to 50, speaker B from 21 to 30.
        write("c.aco", {"    0   99/m", "   10   14/$A", "   10   20/$A", "   12   14Lob",
                        "   15   25Lob", "   21   30/$B", "   22   25Lob", "   40   50/$A",
                        "   41   42Lob", "   41   42Lob "});
    }
    // Writes a file into the cod directory with CRLF line ends.
    void write(const std::string& name, const std::vector<std::string>& lines) {
        writeFile(fs::path(tree.cod()) / name, crlf(lines));
    }
    // Table definitions live in the cod directory, like the coding files.
    void define(const std::string& name, const std::vector<std::string>& lines) {
        write(name, lines);
    }
    AnalysisResult run(AnalysisKind kind, const std::string& chosen) {
        // The recorder's hooks with openEditor replaced, so paths are recorded instead of opened.
        // The last argument keeps the grid the analysis would display.
        RunHooks hooks = progress.hooks();
        hooks.openEditor = [this](const fs::path& p) { opened.push_back(p.string()); };
        return runTableAnalysis(app, kind, chosen, ui, hooks,
                                [this](const FrequencyGrid& g) { shown = g; });
    }
    // Contents of a file in res; resPath below gives its path.
    std::string res(const std::string& name) const { return readFile(fs::path(tree.res()) / name); }
    fs::path resPath(const std::string& name) const { return fs::path(tree.res()) / name; }
    // Sorted so the comparisons do not depend on listing order.
    std::vector<std::string> resFiles() const {
        auto f = text::listFiles(tree.res());
        std::sort(f.begin(), f.end());
        return f;
    }
};

// /w and /m on level 1; a row code without any coding.
const std::vector<std::string> SexAta = {"2", "0", "0", "3", "/w", "/m", "Angst", "Lob", "Zorn"};
// Header written for SexAta. The definition's first three numbers are the level sizes (2 mit 0 mit
// 0), the fourth the row count, then the codes follow in order. Further codes of a level get the
// indent without Ebene, and a single blank line ends the header.
const std::vector<std::string> SexHeader = {" TABELLENANALYSE",
                                            " 2 mit 0 mit 0 Spalten:",
                                            "     Ebene: 1 /w",
                                            "              /m",
                                            " 3 Zeilen:",
                                            " Angst",
                                            " Lob",
                                            " Zorn",
                                            " "};

// Takes a by value and appends b, so header and body can be joined inline.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Level sizes 2, 1 and 2 give ThreeLevels and 2*1*2 = 4 columns.
TEST(TableAnalysis, HeaderColumnsAndProgressLines) {
    TableDefinition d;
    d.level(1) = {"/w", "/m"};
    d.level(2) = {"/x"};
    d.level(3) = {"/1", "/2"};
    d.rows = {"Lob"};
    EXPECT_EQ(shapeOf(d), Shape::ThreeLevels);
    EXPECT_EQ(headerLines(d),
              (text::Lines{" TABELLENANALYSE", " 2 mit 1 mit 2 Spalten:", "     Ebene: 1 /w",
                           "              /m", "     Ebene: 2 /x", "     Ebene: 3 /1",
                           "              /2", " 1 Zeilen:", " Lob", " "}));
    // Level 3 varies fastest: column 1 is /w with /2 (a 0, c 1), and column 2 is already /m with
    // /1 (a 1).
    const auto cols = columnsOf(d);
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[1].a, 0u);
    EXPECT_EQ(cols[1].c, 1u);
    EXPECT_EQ(cols[2].a, 1u);
    // One line per level giving the level's code count (2, 1, 2, not the level number), then the
    // row count.
    EXPECT_EQ(progressLines(d),
              (std::vector<std::string>{"Ebene: 2 Spalten ", "Ebene: 1 Spalten ",
                                        "Ebene: 2 Spalten ", "          1 Zeilen  "}));
    // For column 3 (/m, /x, /2) and row 0, each line adds the one-based position: 2, 1 and 2 for
    // the levels, 1 for the row.
    EXPECT_EQ(progressLines(d, cols[3], 0),
              (std::vector<std::string>{
                  "Ebene: 2 Spalten - fertig 2", "Ebene: 1 Spalten - fertig 1",
                  "Ebene: 2 Spalten - fertig 2", "          1 Zeilen  - fertig 1"}));
    // With one level only, the counts appear without Ebene. cols[2] of d has a 1, so the column
    // line reads fertig 2; row index 1 also reads 2.
    TableDefinition one;
    one.level(1) = {"/w", "/m", "/x"};
    one.rows = {"A", "B"};
    EXPECT_EQ(progressLines(one, cols[2], 1),
              (std::vector<std::string>{"3 Spalten - fertig 2", "2 Zeilen  - fertig 2"}));

    // Level 3 without level 2, or no level-1 column: no columns.
    d.level(2).clear();
    EXPECT_EQ(shapeOf(d), Shape::NoColumns);
    EXPECT_TRUE(columnsOf(d).empty());
    // A level without codes writes no level line.
    EXPECT_EQ(headerLines(d),
              (text::Lines{" TABELLENANALYSE", " 2 mit 0 mit 2 Spalten:", "     Ebene: 1 /w",
                           "              /m", "     Ebene: 3 /1", "              /2",
                           " 1 Zeilen:", " Lob", " "}));

    ProjectState p;
    p.ProjectName = "Demo";
    EXPECT_EQ(analysisCaption(p, AnalysisKind::Codes),
              "Tabellenanalyse:  (Projekt: Demo) Codierungen");
    EXPECT_EQ(analysisCaption(p, AnalysisKind::Frequencies),
              "Tabellenanalyse:  (Projekt: Demo) Häufigkeiten");
}

// SexAta run as a codings listing: for each column, each row code, and each file holding the
// column's code.
TEST(TableAnalysis, CodingsListingPerColumnAndFile) {
    Project t;
    t.define("Sex.ata", SexAta);
    const auto r = t.run(AnalysisKind::Codes, "Sex.ata");
    ASSERT_EQ(r.outcome, AnalysisOutcome::Completed);
    const std::string work = t.resPath("work.}}}").string();
    // The work file is the only result, and it is sent to the editor.
    EXPECT_EQ(r.written, std::vector<fs::path>{work});
    EXPECT_EQ(t.opened, std::vector<std::string>{work});
    // A file is listed under a column only when it holds the column's code; a file without
    // codings of the row code shows its "Datei" line alone.
    EXPECT_EQ(t.res("work.}}}"), crlf(SexHeader + std::vector<std::string>{
                                                      " Spalte /w",
                                                      Eq,
                                                      marker("Angst"),
                                                      "     Datei: a.txt",
                                                      In + "   20-   30: Angst",
                                                      "     Datei: B.txt",
                                                      marker("Lob"),
                                                      "     Datei: a.txt",
                                                      In + "    1-    5: Lob",
                                                      In + "    6-    9: Lob",
                                                      In + "   10-   12: Lob",
                                                      "     Datei: B.txt",
                                                      In + "    3-    4: Lob",
                                                      marker("Zorn"),
                                                      "     Datei: a.txt",
                                                      "     Datei: B.txt",
                                                      " Spalte /m",
                                                      Eq,
                                                      marker("Angst"),
                                                      "     Datei: B.txt",
                                                      "     Datei: c.txt",
                                                      marker("Lob"),
                                                      "     Datei: B.txt",
                                                      In + "    3-    4: Lob",
                                                      "     Datei: c.txt",
                                                      In + "   12-   14: Lob",
                                                      In + "   15-   25: Lob",
                                                      In + "   22-   25: Lob",
                                                      In + "   41-   42: Lob",
                                                      marker("Zorn"),
                                                      "     Datei: B.txt",
                                                      "     Datei: c.txt",
                                                  }));
    EXPECT_TRUE(t.app.OutputLines.empty());
    EXPECT_TRUE(t.ui.messages.empty());
    // The progress starts with the sizes, then follows every row of every column.
    ASSERT_EQ(t.progress.items.size(), 7u);
    // Each item joins the column line and the row line with a newline.
    EXPECT_EQ(t.progress.items.front(), "2 Spalten \n3 Zeilen  ");
    EXPECT_EQ(t.progress.items.back(), "2 Spalten - fertig 2\n3 Zeilen  - fertig 3");
    // Percent is step*100/6, truncated: 1*100/6 = 16.67 gives 16, and 4*100/6 gives 66.
    EXPECT_EQ(t.progress.percents, (std::vector<int>{0, 16, 33, 50, 66, 83, 100}));
}

// Speaker A's segments are 10-14, 10-20 and 40-50; speaker B's is 21-30.
TEST(TableAnalysis, SpeakerColumnsSplitAFile) {
    Project t;
    t.define("Spk.ata", {"2", "0", "0", "1", "/$A", "/$B", "Lob"});
    // spk.ata is chosen while the file was written as Spk.ata, and the run still completes.
    ASSERT_EQ(t.run(AnalysisKind::Codes, "spk.ata").outcome, AnalysisOutcome::Completed);
    // Only codings inside a segment of the speaker count (15-25 lies in none); one inside two
    // segments of A is listed once for each.
    EXPECT_EQ(t.res("work.}}}"),
              crlf({" TABELLENANALYSE", " 2 mit 0 mit 0 Spalten:", "     Ebene: 1 /$A",
                    "              /$B", " 1 Zeilen:", " Lob", " ", " Spalte /$A", Eq,
                    marker("Lob"), "     Datei: c.txt Abschnitt /$A", In + "   12-   14: Lob",
                    In + "   12-   14: Lob", In + "   41-   42: Lob", " Spalte /$B", Eq,
                    marker("Lob"), "     Datei: c.txt Abschnitt /$B", In + "   22-   25: Lob"}));

    // Frequencies write the header, then one count per column. A has three listed codings (12-14
    // twice, 41-42) and B one (22-25).
    ASSERT_EQ(t.run(AnalysisKind::Frequencies, "Spk.ata").outcome, AnalysisOutcome::Completed);
    EXPECT_EQ(t.app.OutputLines,
              (text::Lines{" TABELLENANALYSE", " 2 mit 0 mit 0 Spalten:", "     Ebene: 1 /$A",
                           "              /$B", " 1 Zeilen:", " Lob", " ", " 3", " 1"}));
}

// Counts: Lob under /w is a.txt's three plus B.txt's one, 4; under /m it is B.txt's one plus
// c.txt's four, 5. Angst is in a.txt only, so it gets 1 and 0.
TEST(TableAnalysis, OneLevelFrequenciesAndTheirExport) {
    Project t;
    t.define("tab.ata", SexAta);
    t.ui.defaultAnswer = true;
    const auto r = t.run(AnalysisKind::Frequencies, "tab.ata");
    ASSERT_EQ(r.outcome, AnalysisOutcome::Completed);
    ASSERT_TRUE(t.shown);
    // A file holding both codes counts in both columns.
    const std::vector<std::vector<std::string>> grid = {
        {"", " A", " B"}, {"Angst", " 1", " 0"}, {"Lob", " 4", " 5"}, {"Zorn", " 0", " 0"},
        {"", "", ""},     {"A: /w", "", ""},     {"B: /m", "", ""},
    };
    // The grid names the columns by the letters A and B, then adds a blank row and a legend
    // mapping each letter to its code.
    EXPECT_EQ(t.shown->table.cells, grid);
    EXPECT_EQ(t.shown->firstColumnWidth, 350);
    EXPECT_EQ(t.shown->columnWidth, 70);
    // One question, answered yes through defaultAnswer, decides the export.
    ASSERT_EQ(t.ui.questions.size(), 1u);
    EXPECT_EQ(t.ui.questions[0].title, "Achtung:");
    EXPECT_EQ(t.ui.questions[0].text, "Wollen Sie diese Tabelle speichern?");
    EXPECT_TRUE(r.exported);
    // An accepted export writes three files: the work file, tab.txt named after the definition,
    // and tab_DT.csv.
    EXPECT_EQ(r.written, (std::vector<fs::path>{t.resPath("work.}}}"), t.resPath("tab.txt"),
                                                t.resPath("tab_DT.csv")}));
    // The two text files hold the header and the semicolon table with an empty last line; the CSV
    // and the output lines hold the table alone.
    const std::string text =
        crlf(SexHeader + std::vector<std::string>{";A;B", "Angst;1;0", "Lob;4;5", "Zorn;0;0", ""});
    EXPECT_EQ(t.res("work.}}}"), text);
    EXPECT_EQ(t.res("tab.txt"), text);
    EXPECT_EQ(t.res("tab_DT.csv"), crlf({";A;B", "Angst;1;0", "Lob;4;5", "Zorn;0;0"}));
    EXPECT_EQ(t.app.OutputLines, (text::Lines{";A;B", "Angst;1;0", "Lob;4;5", "Zorn;0;0"}));
    // Frequencies open no editor.
    EXPECT_TRUE(t.opened.empty());
}

// defaultAnswer is left unset here, and the one question ends without an export.
TEST(TableAnalysis, DeclinedExportKeepsTheCountsInTheWorkFile) {
    Project t;
    t.define("tab.ata", {"2", "0", "0", "1", "/w", "/m", "Lob"});
    const auto r = t.run(AnalysisKind::Frequencies, "tab.ata");
    EXPECT_FALSE(r.exported);
    EXPECT_EQ(t.ui.questions.size(), 1u);
    // Only the work file is written; after the header it holds one count per column, 4 and 5.
    EXPECT_EQ(t.resFiles(), std::vector<std::string>{"work.}}}"});
    EXPECT_EQ(t.res("work.}}}"),
              crlf({" TABELLENANALYSE", " 2 mit 0 mit 0 Spalten:", "     Ebene: 1 /w",
                    "              /m", " 1 Zeilen:", " Lob", " ", " 4", " 5"}));
}

// The exported data table is read back as input for the QCA conversion.
TEST(TableAnalysis, ExportedDataTableConvertsToATruthTable) {
    Project t;
    t.define("tab.ata", SexAta);
    t.ui.defaultAnswer = true;
    ASSERT_TRUE(t.run(AnalysisKind::Frequencies, "tab.ata").exported);
    RecordingInteraction ui;
    const auto data = qca::loadTable(t.resPath("tab_DT.csv"), ui);
    ASSERT_TRUE(data);
    // There are two conditions, the columns A and B, and the cells are the counts without row
    // labels.
    EXPECT_EQ(data->conditions, 2);
    EXPECT_EQ(data->cells,
              (std::vector<std::vector<std::string>>{{"1", "0"}, {"4", "5"}, {"0", "0"}}));
    const auto truth = qca::convertToTruthTable(*data, 50, ui);
    ASSERT_TRUE(truth);
    ui.defaultAnswer = true;
    const auto saved = qca::saveConvertedTable(t.app.Project, ui, *truth, "tab");
    ASSERT_EQ(saved.outcome, qca::SaveOutcome::Saved);
    // Row 2, with counts 4 and 5, turns into upper-case A and B; rows 1 and 3 turn into lower
    // case.
    EXPECT_EQ(t.res("tab_TT.csv"), crlf({";A;B", "1;a;b", "2;A;B", "3;a;b"}));
}

// two.ata has the single level-2 code /m, so its columns are /w with /m and /m with /m.
TEST(TableAnalysis, TwoAndThreeLevels) {
    Project t;
    // Files holding /w and /m: only B.txt; /m and /m: B.txt and c.txt.
    t.define("two.ata", {"2", "1", "0", "1", "/w", "/m", "/m", "Lob"});
    auto r = t.run(AnalysisKind::Frequencies, "two.ata");
    ASSERT_EQ(r.shape, Shape::TwoLevels);
    const std::vector<std::string> twoHeader = {" TABELLENANALYSE",
                                                " 2 mit 1 mit 0 Spalten:",
                                                "     Ebene: 1 /w",
                                                "              /m",
                                                "     Ebene: 2 /m",
                                                " 1 Zeilen:",
                                                " Lob",
                                                " "};
    // Lob counts: B.txt alone for the first column gives 1; B.txt's one plus c.txt's four for the
    // second gives 5.
    EXPECT_EQ(t.res("work.}}}"), crlf(twoHeader + std::vector<std::string>{" 1", " 5"}));
    EXPECT_EQ(r.written, std::vector<fs::path>{t.resPath("work.}}}")});
    // Two-level frequencies write the work file but ask no export question.
    EXPECT_TRUE(t.ui.questions.empty());
    // A second header row carries the level-2 letter, and the legend adds a: /m.
    EXPECT_EQ(t.shown->table.cells, (std::vector<std::vector<std::string>>{{"", " A", " B"},
                                                                           {"", " a", " a"},
                                                                           {"Lob", " 1", " 5"},
                                                                           {"", "", ""},
                                                                           {"A: /w", "", ""},
                                                                           {"B: /m", "", ""},
                                                                           {"a: /m", "", ""}}));

    // Three levels: the grid alone, no work file.
    Project u;
    // Level sizes 1, 1 and 2 mean /m, then /m, then /w and /m, giving two columns with the counts
    // 1 and 5 as above.
    u.define("three.ata", {"1", "1", "2", "1", "/m", "/m", "/w", "/m", "Lob"});
    r = u.run(AnalysisKind::Frequencies, "three.ata");
    ASSERT_EQ(r.shape, Shape::ThreeLevels);
    // Three-level frequencies go only to the display callback, with no file and no question.
    EXPECT_TRUE(r.written.empty());
    EXPECT_TRUE(u.resFiles().empty());
    EXPECT_TRUE(u.ui.questions.empty());
    EXPECT_EQ(u.shown->firstColumnWidth, 180);
    // There are three header rows, and the level-1 and level-2 letters sit over the last column of
    // their span.
    EXPECT_EQ(u.shown->table.cells, (std::vector<std::vector<std::string>>{
                                        {"", "", " A"},
                                        {"", "", " a"},
                                        {"", " 1", " 2"},
                                        {"Lob", " 1", " 5"},
                                    }));
    // ... but the codings listing of three levels is written.
    ASSERT_EQ(u.run(AnalysisKind::Codes, "three.ata").outcome, AnalysisOutcome::Completed);
    // The listing joins a column's three codes with mit.
    const std::string listing = u.res("work.}}}");
    EXPECT_NE(listing.find(crlf({" Spalte /m mit /m mit /w", Eq, marker("Lob"), "     Datei: B.txt",
                                 In + "    3-    4: Lob", " Spalte /m mit /m mit /m", Eq})),
              std::string::npos);
}

// Sizes 1, 2 and 2 give four columns; the counts are fed in directly after the header lines.
TEST(TableAnalysis, GridLayoutsFromTheResultList) {
    TableDefinition d;
    d.level(1) = {"/w"};
    d.level(2) = {"/x", "/y"};
    d.level(3) = {"/1", "/2"};
    d.rows = {"Lob"};
    // The counts are the lines after the header, never a header line.
    auto result = headerLines(d);
    for (const char* c : {" 7", " 0", " 2", " 5"})
        result.emplace_back(c);
    const FrequencyGrid g = layoutGrid(result, d);
    // Each letter is set over the last column its code spans: A over column 4, a over column 2, b
    // over column 4.
    EXPECT_EQ(g.table.cells, (std::vector<std::vector<std::string>>{
                                 {"", "", "", "", " A"},
                                 {"", "", " a", "", " b"},
                                 {"", " 1", " 2", " 1", " 2"},
                                 {"Lob", " 7", " 0", " 2", " 5"},
                             }));

    TableDefinition one;
    one.level(1) = {"/a", "/b", "/c"};
    one.rows = {"X", "Y"};
    result = headerLines(one);
    // Counts run column by column, one per row: A gets 3 and 1, B gets 0 and 1, C gets 7 and 0, so
    // row X reads 3, 0, 7.
    for (const char* c : {" 3", " 1", " 0", " 1", " 7", " 0"})
        result.emplace_back(c);
    const FrequencyGrid o = layoutGrid(result, one);
    EXPECT_EQ(o.table.cells[1], (std::vector<std::string>{"X", " 3", " 0", " 7"}));
    EXPECT_EQ(o.table.cells[2], (std::vector<std::string>{"Y", " 1", " 1", " 0"}));
    // tableBlock drops the leading blanks and joins the cells with semicolons.
    EXPECT_EQ(tableBlock(o), (text::Lines{";A;B;C", "X;3;0;7", "Y;1;1;0"}));
    EXPECT_EQ(textResultName("tab.ata"), "tab.txt");
    // The stem keeps its case, while the .ata extension is replaced whatever its case.
    EXPECT_EQ(dataTableName("Tab.ATA"), "Tab_DT.csv");
}

// With no level codes, frequencies give no grid and write nothing. The codings listing still
// writes the header alone and opens it.
TEST(TableAnalysis, WithoutColumnsOnlyTheHeader) {
    Project t;
    t.define("none.ata", {"0", "0", "0", "1", "Lob"});
    auto r = t.run(AnalysisKind::Frequencies, "none.ata");
    EXPECT_EQ(r.outcome, AnalysisOutcome::Completed);
    EXPECT_FALSE(r.grid);
    EXPECT_TRUE(t.resFiles().empty());
    r = t.run(AnalysisKind::Codes, "none.ata");
    EXPECT_EQ(t.res("work.}}}"),
              crlf({" TABELLENANALYSE", " 0 mit 0 mit 0 Spalten:", " 1 Zeilen:", " Lob", " "}));
    EXPECT_EQ(t.opened.size(), 1u);
}

TEST(TableAnalysis, FailuresWriteNothing) {
    struct Case {
        const char* chosen;
        AnalysisOutcome outcome;
        const char* message;
    };
    {
        // With no definition file at all, the outcome is NoDefinitions before any choice is looked
        // at.
        Project t;
        EXPECT_EQ(t.run(AnalysisKind::Codes, "x.ata").outcome, AnalysisOutcome::NoDefinitions);
        EXPECT_EQ(t.ui.messageTexts(),
                  std::vector<std::string>{"Es gibt noch keine Tabelle zum Editieren!"});
    }
    // blank.ata exists in every case; a wildcard or an empty choice counts as none chosen.
    for (const Case& c :
         {Case{"*.ata", AnalysisOutcome::NoneChosen, "Keine Tabellendefinition ausgewählt!"},
          Case{"", AnalysisOutcome::NoneChosen, "Keine Tabellendefinition ausgewählt!"},
          Case{"nix.ata", AnalysisOutcome::DefinitionMissing,
               "Tabellendefinition nix.ata nicht gefunden!"},
          Case{"blank.ata", AnalysisOutcome::BlankCode,
               "Tabellendefinition blank.ata enthält einen leeren Code -\rbitte im Menü "
               "\"Tabelle editieren\" korrigieren!"}}) {
        SCOPED_TRACE(c.chosen);
        Project t;
        // The row code " " is a single blank, which counts as an empty code.
        t.define("blank.ata", {"2", "0", "0", "2", "/w", "/m", " ", "Lob"});
        EXPECT_EQ(t.run(AnalysisKind::Frequencies, c.chosen).outcome, c.outcome);
        EXPECT_EQ(t.ui.messageTexts(), std::vector<std::string>{c.message});
        // No failure writes anything into res.
        EXPECT_TRUE(t.resFiles().empty());
    }
    Project t;
    t.define("tab.ata", SexAta);
    // A coding file missing for one data file stops the run, and the message names that file.
    fs::remove(fs::path(t.tree.cod()) / "c.aco");
    EXPECT_EQ(t.run(AnalysisKind::Codes, "tab.ata").outcome, AnalysisOutcome::MissingCodingFile);
    EXPECT_EQ(t.ui.messageTexts(), std::vector<std::string>{"Datei c.aco nicht gefunden!"});
    fs::remove(fs::path(t.tree.cod()) / "T.nam");
    EXPECT_EQ(t.run(AnalysisKind::Codes, "tab.ata").outcome, AnalysisOutcome::NoDataFileList);
    // messageTexts keeps the earlier messages, so only the last one is checked.
    EXPECT_EQ(t.ui.messageTexts().back(), "Datei T.nam nicht gefunden!");
    EXPECT_TRUE(t.resFiles().empty());
    EXPECT_TRUE(t.opened.empty());
}

namespace {

// The analysis as the straightforward reading of its rules: every coding file loaded again
// for every column and row, every scope found by scanning the file.
text::Lines referenceListing(const TableDefinition& d, const std::vector<std::string>& names,
                             const std::vector<text::Lines>& files) {
    text::Lines out = headerLines(d);
    // A definition with level 3 but no level 2 counts as three levels here, but then columnsOf is
    // empty and nothing follows the header.
    const int levels = d.level(3).empty() ? (d.level(2).empty() ? 1 : 2) : 3;
    // Coding lines hold two five-column position fields, so the code starts at column 10.
    auto code = [](const std::string& l) { return l.substr(10); };
    for (const Column& c : columnsOf(d)) {
        const std::string& a = d.level(1)[c.a];
        std::string head = " Spalte " + a;
        if (levels >= 2)
            head += " mit " + d.level(2)[c.b];
        if (levels >= 3)
            head += " mit " + d.level(3)[c.c];
        out.push_back(head);
        out.push_back(" " + std::string(68, '='));
        for (const auto& row : d.rows) {
            out.push_back("\x7F--> " + row + std::string(34, '-'));
            for (std::size_t f = 0; f < files.size(); ++f) {
                const text::Lines& lines = files[f];
                auto holds = [&](const std::string& x) {
                    return std::any_of(lines.begin(), lines.end(),
                                       [&](const std::string& l) { return code(l) == x; });
                };
                // A file enters a column only when some line, segment lines included, carries each
                // of the column's codes.
                if (!holds(a) || (levels >= 2 && !holds(d.level(2)[c.b])) ||
                    (levels >= 3 && !holds(d.level(3)[c.c])))
                    continue;
                // A level-1 code starting with /$ makes a speaker column, whose file line names
                // the segment.
                const bool speaker = a.rfind("/$", 0) == 0;
                out.push_back("     Datei: " + names[f] + (speaker ? " Abschnitt " + a : ""));
                auto item = [&](const std::string& l) {
                    // Positions are copied as the raw five-character fields, so a field that is no
                    // number is printed as it stands.
                    out.push_back(std::string(11, ' ') + l.substr(0, 5) + "-" + l.substr(5, 5) +
                                  ": " + row);
                };
                if (!speaker) {
                    for (const auto& l : lines)
                        if (code(l) == row)
                            item(l);
                    continue;
                }
                text::Lines segments;
                for (const auto& l : lines)
                    if (code(l).rfind("/$", 0) == 0)
                        segments.push_back(l);
                // Segments are sorted case-blind. Each segment of the column's speaker that
                // contains a coding lists it once more, so nested segments repeat it.
                text::sortCaseBlind(segments);
                // Containment compares the raw fields as strings. Right-aligned numbers of equal
                // width compare like numbers: "   12" >= "   10".
                for (const auto& s : segments)
                    if (code(s) == a)
                        for (const auto& l : lines)
                            if (code(l) == row && l.substr(0, 5) >= s.substr(0, 5) &&
                                l.substr(5, 5) <= s.substr(5, 5))
                                item(l);
            }
        }
    }
    return out;
}

} // namespace

TEST(TableAnalysis, SameListingAsTheStraightforwardReading) {
    // Random projects with nested and overlapping segments of two speakers, files in several
    // columns, and now and then a position field that is not a plain number.
    const std::vector<std::string> profiles = {"/w", "/m", "/x"};
    const std::vector<std::string> codes = {"Lob", "Tadel", "Wut", "/$A", "/w"};
    // Six seeds; each builds five files and compares the full listing with the reference.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        Project t;
        std::vector<std::string> names;
        std::vector<text::Lines> files;
        for (int f = 0; f < 5; ++f) {
            names.push_back("f" + std::to_string(f) + ".txt");
            text::Lines lines;
            // Each profile code goes into a file by coin toss and covers the whole text.
            for (const auto& p : profiles)
                if (pick(2))
                    lines.push_back(coding::formatSegmentLine("0", "999", p));
            for (int i = 0; i < 40; ++i) {
                const int from = pick(300), to = from + pick(80);
                // Every fifth line is a segment of /$A or /$B, and the others carry Lob, Tadel or
                // Wut. Ends lie up to 79 past the start.
                const std::string c = i % 5 == 0 ? (pick(2) ? "/$A" : "/$B") : codes[pick(3)];
                std::string line =
                    coding::formatSegmentLine(std::to_string(from), std::to_string(to), c);
                // Only seeds 3 and 6.
                if (seed % 3 == 0 && (i == 5 || i == 7))
                    line[4] = 'x'; // a start field that is no number
                lines.push_back(line);
            }
            files.push_back(lines);
            t.write("f" + std::to_string(f) + ".aco", lines);
        }
        t.write("T.nam", names);
        TableDefinition d;
        d.level(1) = {"/$A", "/w", "/$B", "/m"};
        // Even seeds add a second level, giving two-level columns.
        if (seed % 2 == 0)
            d.level(2) = {"/x", "/w"};
        d.rows = {"/$A", "Lob", "Tadel", "Wut"}; // the order the dialog keeps
        // definitionLines turns d into the definition file lines the analysis reads.
        t.define("r.ata", definitionLines(d));
        ASSERT_EQ(t.run(AnalysisKind::Codes, "r.ata").outcome, AnalysisOutcome::Completed);
        EXPECT_EQ(t.res("work.}}}"), crlf(referenceListing(d, names, files)));
    }
}
