// The code-table dialogs offscreen: the definition dialog f_table (create and edit) and the
// table analysis f_taban (codings and frequencies with export), driven by their controls'
// names; the exported data table then opens in the QCA dialogs.
#include "gui/app/main_window.h"
#include "gui/menu/commands.h"
#include "gui/tables/f_taban.h"
#include "gui/tables/f_table.h"
#include "gui_support.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Clicks the viewport at the centre of the cell's visual rectangle, so the grid reacts as to a
// user's click; the tests use it on the column grids, where a click on a used cell removes that
// column.
void clickCell(QTableWidget* grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, col)).center());
}

// The used rows of a list grid as "label code".
QStringList listGrid(QTableWidget* grid) {
    // A fixed-size grid keeps empty rows after its entries.
    QStringList out;
    // The loop stops at the first row with an empty label cell, so trailing empty rows are left
    // out; an empty cell between entries would cut the listing short there.
    for (int r = 0; r < grid->rowCount() && !cell(grid, r, 0).isEmpty(); ++r)
        out << cell(grid, r, 0) + " " + cell(grid, r, 1);
    return out;
}

// A project T over three files; B.txt holds both profile codes.
void makeProject(GuiFixture& f) {
    // The project name, its name list and its label; the tests below read the label "T" in window
    // titles and the name "T" in saved-file questions.
    f.useProject("T", "T.nam", "T.prj");
    writeFile(f.cod("T.nam"), crlf({"a.txt", "b.txt", "c.txt"}));
    // Each coding line is two right-aligned five-wide positions and then the code: "   20
    // 30Angst" is Angst from 20 to 30, as the codings listing later prints "12-   14: Lob" from "
    // 12   14Lob".
    writeFile(f.cod("a.aco"),
              crlf({"    0   99/w", "    1    5Lob", "    6    9Lob", "   20   30Angst"}));
    writeFile(f.cod("b.aco"), crlf({"    0   99/m", "    0   99/w", "    3    4Lob"}));
    writeFile(f.cod("c.aco"), crlf({"    0   99/m", "   10   20/$A", "   12   14Lob"}));
    // Each line is "code|count", and the counts match the codings above: Lob appears twice in
    // a.aco, once in b.aco and once in c.aco, so 4; /w is in a and b, so 2. SrcList lists these
    // codes in this order.
    writeFile(f.cod("T.amc"), crlf({"/$A|1", "/m|2", "/w|2", "Angst|1", "Lob|4"}));
}

} // namespace

// Each slot builds its own GuiFixture and project, so no slot depends on files another one wrote.
class TablesDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void definitionIsClickedTogetherAndSaved();
    void definitionWithoutRegister();
    void storedDefinitionIsEditedAndSavedBack();
    void frequenciesAreShownAndExported();
    void codingsListingAndRefusals();
    void progressGivesWayExceptToTheThreeLevelFrequencyTable();
    void everyTablesMenuItemOpensItsDialog();
    void demoProjectThroughTheMenu();
};

void TablesDialogsTest::definitionIsClickedTogetherAndSaved() {
    GuiFixture f;
    makeProject(f);
    // The mode number picks what the dialog does: 101 defines a new table and 102 edits a stored
    // one, as the window titles show; f_taban uses 112 for codings and 113 for frequencies.
    f.ctx.modeNumber() = 101;
    gui::f_table d(f.ctx);
    d.show();
    QCOMPARE(d.windowTitle(), QString("Tabellenanalyse: Eine Tabelle definieren: (Projekt: T)"));
    auto* src = child<QListWidget>(&d, "SrcList");
    QCOMPARE(listTexts(src), (QStringList{"/$A", "/m", "/w", "Angst", "Lob"}));
    QVERIFY(child<QRadioButton>(&d, "Cbut")->isChecked());
    QVERIFY(child<QRadioButton>(&d, "c1but")->isChecked());
    QCOMPARE(child<QRadioButton>(&d, "c1but")->text(), QString("1.   Ebene: "));
    QVERIFY(!child<QWidget>(&d, "p_edit")->isVisible());
    QVERIFY(!child<QWidget>(&d, "OKBtn2")->isVisible());
    auto* col1g = child<QTableWidget>(&d, "col1g");
    QVERIFY(col1g->isVisible());
    QVERIFY(!child<QWidget>(&d, "col2g")->isVisible());
    QVERIFY(!child<QWidget>(&d, "rowbox")->isVisible());

    // Rows need a column first.
    clickShown(&d, "rbut");
    QVERIFY(child<QRadioButton>(&d, "Cbut")->isChecked());
    // Level 3 needs level 2.
    clickShown(&d, "c3but");
    QVERIFY(child<QRadioButton>(&d, "c1but")->isChecked());

    // Lob is refused because it is neither a profile nor a speaker code, so the three accepted
    // codes get the labels A, B and C in the order they were clicked.
    clickListItem(src, "/m");
    clickListItem(src, "Lob");
    clickListItem(src, "/$A");
    clickListItem(src, "/w");
    QCOMPARE(listGrid(col1g), (QStringList{"A /m", "B /$A", "C /w"}));
    QCOMPARE(cell(child<QTableWidget>(&d, "C1G"), 0, 2), QString("C"));
    QCOMPARE(child<QLineEdit>(&d, "c1")->text(), QString("3"));
    // Removing the second column moves the third up and relabels it.
    clickCell(col1g, 1, 1);
    QCOMPARE(listGrid(col1g), (QStringList{"A /m", "B /w"}));
    QCOMPARE(cell(child<QTableWidget>(&d, "C1G"), 0, 2), QString());
    QCOMPARE(child<QLineEdit>(&d, "c1")->text(), QString("2"));

    clickShown(&d, "c2but");
    QVERIFY(child<QWidget>(&d, "col2g")->isVisible());
    // A speaker code is refused on level 2, so col2g stays empty.
    clickListItem(src, "/$A");
    QCOMPARE(listGrid(child<QTableWidget>(&d, "col2g")), QStringList{});
    // Level 3 asks; " NEIN " undoes the choice.
    clickListItem(src, "/w");
    clickShown(&d, "c3but");
    // The fixture records each question; with no default answer set, the answer is no.
    QCOMPARE(f.ui.questions.size(), std::size_t{1});
    QCOMPARE(f.ui.questions[0].text, std::string("Wollen Sie diese Tabelle speichern?"));
    QVERIFY(child<QRadioButton>(&d, "c2but")->isChecked());
    QVERIFY(!child<QWidget>(&d, "col3g")->isVisible());
    // Remove the level-2 column again.
    clickCell(child<QTableWidget>(&d, "col2g"), 0, 0);
    QCOMPARE(child<QLineEdit>(&d, "c2")->text(), QString("0"));

    QCOMPARE(f.ui.messageTexts(),
             (std::vector<std::string>{" Spalten: nur Profilcodes oder Sprechercodes! ",
                                       "Sprechercodes können nur\rauf Ebene 1 verwendet werden!"}));

    // OK with columns but no rows is refused, and the dialog stays on the definition step.
    clickShown(&d, "OKBtn"); // no rows yet
    QCOMPARE(f.ui.messageTexts().back(), std::string("Noch keine Zeilen definiert!"));
    QVERIFY(child<QWidget>(&d, "OKBtn")->isVisible());

    clickShown(&d, "rbut");
    QVERIFY(child<QWidget>(&d, "rowbox")->isVisible());
    QVERIFY(!col1g->isVisible());
    // Rows are kept sorted: Lob and then Angst give "Angst", "Lob", and r1 counts 2.
    clickListItem(src, "Lob");
    clickListItem(src, "Angst");
    auto* rowbox = child<QListWidget>(&d, "rowbox");
    QCOMPARE(listTexts(rowbox), (QStringList{"Angst", "Lob"}));
    QCOMPARE(child<QLineEdit>(&d, "r1")->text(), QString("2"));
    // A click on a row entry removes it, and a click on Lob in the source adds it back in sorted
    // place.
    clickListItem(rowbox, "Lob");
    clickListItem(src, "Lob");
    QCOMPARE(listTexts(rowbox), (QStringList{"Angst", "Lob"}));
    clickShown(&d, "Cbut");
    QVERIFY(col1g->isVisible());

    // With columns and rows present, OK moves on to the name step and hides itself.
    clickShown(&d, "OKBtn");
    QVERIFY(!child<QWidget>(&d, "OKBtn")->isVisible());
    auto* name = child<QLineEdit>(&d, "Edit1");
    QCOMPARE(name->maxLength(), 60);
    // An empty name is refused.
    clickShown(&d, "OKBtn2");
    QCOMPARE(f.ui.messageTexts().back(), std::string("Kein/e Dateinamen eingegeben"));
    // A name with an extension is refused, but the field is cut to "Sex", so the next OK saves
    // without more typing.
    QTest::keyClicks(name, "Sex.ata");
    clickShown(&d, "OKBtn2");
    QCOMPARE(f.ui.messageTexts().back(), std::string("Nur Namen eingeben - keine Extension!"));
    QCOMPARE(name->text(), QString("Sex"));
    QVERIFY(d.isVisible());
    clickShown(&d, "OKBtn2");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The file holds the column counts of levels 1, 2 and 3, then the row count, then the column
    // codes and the rows: 2, 0, 0 and 2 rows, then /m, /w, Angst, Lob.
    QCOMPARE(readFile(f.cod("Sex.ata")), crlf({"2", "0", "0", "2", "/m", "/w", "Angst", "Lob"}));
}

void TablesDialogsTest::definitionWithoutRegister() {
    GuiFixture f;
    // Only name and label are set and no coding files exist, so the dialog has no codes to offer.
    f.ctx.project().ProjectName = "T";
    f.ctx.project().ProjectLabel = "T.prj";
    f.ctx.modeNumber() = 101;
    gui::f_table d(f.ctx);
    d.show();
    QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Noch nichts codiert in Projekt T.prj"});
    QCOMPARE(child<QListWidget>(&d, "SrcList")->count(), 0);
    // A key in the name field skips the checks of a new definition.
    QTest::keyClicks(child<QLineEdit>(&d, "Edit1"), "x");
    clickShown(&d, "OKBtn");
    QVERIFY(child<QWidget>(&d, "OKBtn2")->isVisible());
    // The one message is still the one shown on opening.
    QCOMPARE(f.ui.messages.size(), std::size_t{1});
}

void TablesDialogsTest::storedDefinitionIsEditedAndSavedBack() {
    GuiFixture f;
    makeProject(f);
    f.ctx.modeNumber() = 102;
    {
        gui::f_table empty(f.ctx);
        empty.show();
        auto* files = child<QListWidget>(&empty, "FileListBox1");
        QTest::mouseClick(files->viewport(), Qt::LeftButton);
        QCOMPARE(f.ui.messageTexts(),
                 std::vector<std::string>{"Es gibt noch keine Tabelle zum Editieren!"});
    }
    // Five level-1 columns and two rows, with the rows stored as Zorn before Angst.
    writeFile(f.cod("Five.ata"),
              crlf({"5", "0", "0", "2", "/a", "/b", "/c", "/d", "/e", "Zorn", "Angst"}));
    writeFile(f.cod("Two.ata"), crlf({"2", "1", "0", "1", "/w", "/m", "/w", "Lob"}));
    gui::f_table d(f.ctx);
    d.show();
    QCOMPARE(d.windowTitle(), QString("Tabellenanalyse: Eine Tabelle editieren: (Projekt: T)"));
    QVERIFY(child<QWidget>(&d, "p_edit")->isVisible());
    QVERIFY(!child<QWidget>(&d, "HelpBtn")->isVisible());
    QCOMPARE(child<QPlainTextEdit>(&d, "Memo1")->toPlainText(), QString("Tabelle \nauswählen:\n"));
    auto* files = child<QListWidget>(&d, "FileListBox1");
    QCOMPARE(listTexts(files), (QStringList{"Five.ata", "Two.ata"}));
    clickListItem(files, "Five.ata");
    QCOMPARE(child<QLineEdit>(&d, "c1")->text(), QString("5"));
    // The loaded rows come back sorted.
    QCOMPARE(d.definition().rows, (std::vector<std::string>{"Angst", "Zorn"}));
    clickListItem(files, "Two.ata");
    // Edit2 shows the chosen file with its extension, and Edit1 later shows the bare name "Two".
    QCOMPARE(child<QLineEdit>(&d, "Edit2")->text(), QString("Two.ata"));
    QCOMPARE(child<QLineEdit>(&d, "c1")->text(), QString("2"));
    QCOMPARE(child<QLineEdit>(&d, "c2")->text(), QString("1"));
    // col1g shows only the two level-1 codes; the level-2 /w is not in it.
    QCOMPARE(listGrid(child<QTableWidget>(&d, "col1g")), (QStringList{"A /w", "B /m"}));

    // OK leaves the file choice (p_edit) for the definition panel (p_def).
    clickShown(&d, "OKBtn");
    QVERIFY(!child<QWidget>(&d, "p_edit")->isVisible());
    QVERIFY(child<QWidget>(&d, "p_def")->isVisible());
    QVERIFY(child<QWidget>(&d, "HelpBtn")->isVisible());
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QString("Two"));
    clickShown(&d, "rbut");
    // Angst joins Lob as a second row, so the saved row count goes from 1 to 2.
    clickListItem(child<QListWidget>(&d, "SrcList"), "Angst");
    // Saving back asks before replacing; " NEIN " empties the name.
    clickShown(&d, "OKBtn2");
    QCOMPARE(f.ui.questions.back().text,
             std::string("Es gibt schon eine Tabellendefinition Two -\r- möchten Sie diese "
                         "überschreiben?"));
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QString());
    // From here every question is answered yes, so the second save replaces Two.ata.
    f.ui.defaultAnswer = true;
    child<QLineEdit>(&d, "Edit1")->setText("Two");
    clickShown(&d, "OKBtn2");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(readFile(f.cod("Two.ata")),
             crlf({"2", "1", "0", "2", "/w", "/m", "/w", "Angst", "Lob"}));
}

void TablesDialogsTest::frequenciesAreShownAndExported() {
    GuiFixture f;
    makeProject(f);
    // Columns /w and /m, rows Angst and Lob.
    writeFile(f.cod("tab.ata"), crlf({"2", "0", "0", "2", "/w", "/m", "Angst", "Lob"}));
    f.ui.defaultAnswer = true;
    f.ctx.modeNumber() = 113;
    gui::f_taban d(f.ctx);
    d.show();
    QCOMPARE(d.windowTitle(), QString("Tabellenanalyse:  (Projekt: T) Häufigkeiten"));
    QVERIFY(!child<QWidget>(&d, "HelpBtn")->isVisible());
    // The field starts as the pattern "*.ata" and takes the chosen file's name.
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QString("*.ata"));
    clickListItem(child<QListWidget>(&d, "FileListBox1"), "tab.ata");
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QString("tab.ata"));
    clickShown(&d, "OKBtn");
    QVERIFY(!child<QWidget>(&d, "OKBtn")->isVisible());
    QCOMPARE(child<QPushButton>(&d, "CancelBtn")->text(), QString("Schließen"));
    QVERIFY(child<QWidget>(&d, "HelpBtn")->isVisible());
    QVERIFY(!child<QWidget>(&d, "progress")->isVisible());
    auto* sg = child<QTableWidget>(&d, "SG");
    QVERIFY(sg->isVisible());
    // Lob under /w counts the Lob lines of the files coded /w: a.txt has 2 and b.txt has 1, so 3.
    // Under /m, b.txt and c.txt have 1 each, so 2. After the counts come an empty row and one
    // legend row per column label.
    QCOMPARE(gridRows(sg),
             (QStringList{"| A| B", "Angst| 1| 0", "Lob| 3| 2", "||", "A: /w||", "B: /m||"}));
    QCOMPARE(sg->columnWidth(0), 350);
    QCOMPARE(sg->columnWidth(1), 70);
    QCOMPARE(f.ui.questions.size(), std::size_t{1});
    // The CSV export holds the same counts with ";" between fields, without the legend.
    QCOMPARE(readFile(f.res("tab_DT.csv")), crlf({";A;B", "Angst;1;0", "Lob;3;2"}));
    QVERIFY(readFile(f.res("tab.txt")).find(crlf({" ", ";A;B", "Angst;1;0", "Lob;3;2", ""})) !=
            std::string::npos);
    QVERIFY(f.opened.empty());
    clickShown(&d, "CancelBtn");
    QVERIFY(!d.isVisible());

    // The data table opens in the QCA conversion as its own tables do.
    gui::MainWindow w(f.ctx);
    gui::registerCommands(w, f.ctx);
    // The handler runs on the next modal dialog the command opens, because runCommand blocks until
    // that dialog closes.
    onNextModal([&](QWidget* c) {
        clickListItem(child<QListWidget>(c, "FileListBox1"), "tab_DT.csv");
        // The conversion numbers the rows 1 and 2 in place of the row codes.
        QCOMPARE(gridRows(child<QTableWidget>(c, "SG")), (QStringList{"|A|B", "1|1|0", "2|3|2"}));
        clickShown(c, "OKBtn2");
        clickShown(c, "OKBtn3");
        child<QLineEdit>(c, "e_name")->setText("tab");
        clickShown(c, "b_savo");
    });
    w.runCommand("MTTfromDT");
    // The result is written under the name typed into e_name, with "_TT" added.
    QCOMPARE(readFile(f.res("tab_TT.csv")), crlf({";A;B", "1;a;b", "2;A;B"}));
    // ... and in the table editor.
    QStringList edited;
    onNextModal([&](QWidget* e) {
        clickListItem(child<QListWidget>(e, "FileListBox1"), "tab_DT.csv");
        edited = gridRows(child<QTableWidget>(e, "SG"));
        clickShown(e, "CancelBtn");
    });
    w.runCommand("MEditDT");
    QCOMPARE(edited, (QStringList{"|A|B", "1|1|0", "2|3|2"}));
}

void TablesDialogsTest::codingsListingAndRefusals() {
    GuiFixture f;
    makeProject(f);
    f.ctx.modeNumber() = 112;
    {
        gui::f_taban d(f.ctx);
        d.show();
        clickShown(&d, "OKBtn");
        QCOMPARE(f.ui.messageTexts(),
                 std::vector<std::string>{"Es gibt noch keine Tabelle zum Editieren!"});
        QVERIFY(!child<QWidget>(&d, "OKBtn")->isVisible());
    }
    writeFile(f.cod("spk.ata"), crlf({"2", "0", "0", "1", "/$A", "/w", "Lob"}));
    {
        // A definition exists but none is chosen, so OK refuses.
        gui::f_taban d(f.ctx);
        d.show();
        clickShown(&d, "OKBtn");
        QCOMPARE(f.ui.messageTexts().back(), std::string("Keine Tabellendefinition ausgewählt!"));
    }
    gui::f_taban d(f.ctx);
    d.show();
    QCOMPARE(d.windowTitle(), QString("Tabellenanalyse:  (Projekt: T) Codierungen"));
    clickListItem(child<QListWidget>(&d, "FileListBox1"), "spk.ata");
    clickShown(&d, "OKBtn");
    // The codings mode writes its listing to work.}}} in the result directory and opens it.
    QCOMPARE(f.opened, std::vector<std::string>{f.res("work.}}}").string()});
    QVERIFY(!child<QWidget>(&d, "HelpBtn")->isVisible());
    // The listing's separator line and section marker, built to the widths the listing uses.
    const std::string eq = " " + std::string(68, '=');
    const std::string marker = "\x7F--> Lob" + std::string(34, '-');
    const std::string in(11, ' ');
    // Under /$A only the Lob lying inside c.txt's /$A section (10 to 20) is listed, at 12 to 14.
    // Under /w, a.txt's two Lob and b.txt's one are listed, and c.txt is missing because it has no
    // /w.
    QCOMPARE(readFile(f.res("work.}}}")), crlf({" TABELLENANALYSE",
                                                " 2 mit 0 mit 0 Spalten:",
                                                "     Ebene: 1 /$A",
                                                "              /w",
                                                " 1 Zeilen:",
                                                " Lob",
                                                " ",
                                                " Spalte /$A",
                                                eq,
                                                marker,
                                                "     Datei: c.txt Abschnitt /$A",
                                                in + "   12-   14: Lob",
                                                " Spalte /w",
                                                eq,
                                                marker,
                                                "     Datei: a.txt",
                                                in + "    1-    5: Lob",
                                                in + "    6-    9: Lob",
                                                "     Datei: b.txt",
                                                in + "    3-    4: Lob"}));
}

void TablesDialogsTest::progressGivesWayExceptToTheThreeLevelFrequencyTable() {
    struct Case {
        int mode;
        const char* definition;
        bool progressShown;
    };
    // Only frequencies (113) on a definition with a column on each of the three levels keeps the
    // progress bar in view.
    for (const auto& c : {Case{112, "three.ata", false}, Case{113, "three.ata", true},
                          Case{112, "two.ata", false}, Case{113, "two.ata", false}}) {
        GuiFixture f;
        makeProject(f);
        writeFile(f.cod("three.ata"), crlf({"1", "1", "1", "1", "/m", "/w", "/$A", "Lob"}));
        writeFile(f.cod("two.ata"), crlf({"1", "1", "0", "1", "/m", "/w", "Lob"}));
        f.ctx.modeNumber() = c.mode;
        gui::f_taban d(f.ctx);
        d.show();
        clickListItem(child<QListWidget>(&d, "FileListBox1"), c.definition);
        clickShown(&d, "OKBtn");
        QVERIFY(!child<QWidget>(&d, "OKBtn")->isVisible());
        // On failure the message names the mode and the definition of the case.
        QVERIFY2(child<QWidget>(&d, "progress")->isVisible() == c.progressShown,
                 qPrintable(QString("mode %1, %2").arg(c.mode).arg(c.definition)));
    }
}

void TablesDialogsTest::everyTablesMenuItemOpensItsDialog() {
    GuiFixture f;
    makeProject(f);
    writeFile(f.cod("tab.ata"), crlf({"2", "0", "0", "1", "/w", "/m", "Lob"}));
    gui::MainWindow w(f.ctx);
    gui::registerCommands(w, f.ctx);
    struct Case {
        const char* item;
        const char* dialog;
        int mode;
    };
    // Each menu item is paired with the dialog's object name and the mode it must set.
    for (const Case& c : {Case{"MCreateT", "f_table", 101}, Case{"MenuItem18", "f_table", 102},
                          Case{"MAnFT", "f_taban", 113}, Case{"MAnCT", "f_taban", 112}}) {
        QString name;
        int mode = -1;
        onNextModal([&](QWidget* d) {
            name = d->objectName();
            // The mode is read while the dialog is open; after the command returns it is back to
            // 0.
            mode = f.ctx.modeNumber();
            clickShown(d, "CancelBtn");
        });
        w.runCommand(c.item);
        QCOMPARE(name, QString(c.dialog));
        QCOMPARE(mode, c.mode);
        QCOMPARE(f.ctx.modeNumber(), 0);
    }
}

void TablesDialogsTest::demoProjectThroughTheMenu() {
    // Every entry of the menu "Tabellen" on the demo project: a new definition, the stored one
    // edited and saved back, its frequencies exported, the speaker table listed.
    GuiFixture f;
    // The demo's coding files are copied into the fixture's coding directory, so the saves below
    // leave the demo itself unchanged.
    for (const auto& e : fs::directory_iterator(fs::path(TORVA8_DEMO) / "cod"))
        fs::copy_file(e.path(), f.cod(e.path().filename().string()));
    f.useProject("Demo", "Demo.nam", "Demo.prj");
    gui::MainWindow w(f.ctx);
    gui::registerCommands(w, f.ctx);
    f.ui.defaultAnswer = true;

    onNextModal([&](QWidget* d) {
        auto* src = child<QListWidget>(d, "SrcList");
        // The three profile codes become level-1 columns A, B and C.
        clickListItem(src, "/Alter: 20-30");
        clickListItem(src, "/Alter: 30-40");
        clickListItem(src, "/Alter: 40-50");
        clickShown(d, "rbut");
        // The rows are saved sorted, Arbeit before Sorgen.
        clickListItem(src, "Sorgen");
        clickListItem(src, "Arbeit");
        clickShown(d, "OKBtn");
        child<QLineEdit>(d, "Edit1")->setText("Alter");
        clickShown(d, "OKBtn2");
    });
    w.runCommand("MCreateT");
    QCOMPARE(readFile(f.cod("Alter.ata")),
             crlf({"3", "0", "0", "2", "/Alter: 20-30", "/Alter: 30-40", "/Alter: 40-50", "Arbeit",
                   "Sorgen"}));

    onNextModal([&](QWidget* d) {
        // Geschlecht.ata is edited in place; Angst is added in sorted order to its six rows,
        // giving seven.
        clickListItem(child<QListWidget>(d, "FileListBox1"), "Geschlecht.ata");
        clickShown(d, "OKBtn");
        clickShown(d, "rbut");
        clickListItem(child<QListWidget>(d, "SrcList"), "Angst");
        clickShown(d, "OKBtn2");
    });
    w.runCommand("MenuItem18");
    QCOMPARE(readFile(f.cod("Geschlecht.ata")),
             crlf({"2", "0", "0", "7", "/Geschlecht: weiblich", "/Geschlecht: männlich", "Angst",
                   "Arbeit", "Erschöpfung", "Familie", "Reflexion", "Sorgen", "Zukunft"}));

    onNextModal([&](QWidget* d) {
        clickListItem(child<QListWidget>(d, "FileListBox1"), "Geschlecht.ata");
        clickShown(d, "OKBtn");
        // One header row, seven rows, one empty row and two legend rows make 11.
        QCOMPARE(child<QTableWidget>(d, "SG")->rowCount(), 7 + 2 + 2);
        clickShown(d, "CancelBtn");
    });
    w.runCommand("MAnFT");
    QCOMPARE(readFile(f.res("Geschlecht_DT.csv")),
             crlf({";A;B", "Angst;1;2", "Arbeit;2;4", "Erschöpfung;2;1", "Familie;2;3",
                   "Reflexion;3;3", "Sorgen;3;3", "Zukunft;1;3"}));
    QVERIFY(fs::exists(f.res("Geschlecht.txt")));

    onNextModal([&](QWidget* d) {
        clickListItem(child<QListWidget>(d, "FileListBox1"), "Sprecher.ata");
        clickShown(d, "OKBtn");
        clickShown(d, "CancelBtn");
    });
    w.runCommand("MAnCT");
    QCOMPARE(f.opened.back(), f.res("work.}}}").string());
    QVERIFY(readFile(f.res("work.}}}")).find("     Datei: transkript1.txt Abschnitt /$Befragte") !=
            std::string::npos);
    // Every command has reset the mode by the end.
    QCOMPARE(f.ctx.modeNumber(), 0);
}

// QTEST_MAIN makes the application and runs each private slot in the order declared.
QTEST_MAIN(TablesDialogsTest)
#include "tables_dialogs_test.moc"
