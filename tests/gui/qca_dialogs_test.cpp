// The QCA dialogs offscreen: the table editor f_impldw, the conversion f_impltr and the
// minimisation dialogs f_implgo / f_implgn, driven by their controls' names.
#include "gui/app/main_window.h"
#include "gui/menu/commands.h"
#include "gui/qca/f_impldw.h"
#include "gui/qca/f_implgn.h"
#include "gui/qca/f_implgo.h"
#include "gui/qca/f_impltr.h"
#include "gui_support.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

using namespace torva;
using namespace torva::test;

namespace {

// Presses and releases a mouse button at the centre of a grid cell on the viewport, the way a user
// click arrives; row 0 holds the column headings, so pressCell(grid, 0, c) hits the heading of
// column c.
void pressCell(QTableWidget* grid, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    const QRect rect = grid->visualRect(grid->model()->index(row, col));
    QTest::mousePress(grid->viewport(), button, {}, rect.center());
    QTest::mouseRelease(grid->viewport(), button, {}, rect.center());
}

// Fills value cells from row 1 and column 1 on, because row 0 holds the headings and column 0 the
// case numbers: rows[0][0] goes to cell (1,1). The grid must already have that many rows and
// columns.
void typeCells(QTableWidget* grid, const std::vector<std::vector<QString>>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid->item(static_cast<int>(r) + 1, static_cast<int>(c) + 1)->setText(rows[r][c]);
}

} // namespace

// Each slot builds its own fixture with a temporary tree; f.res and f.cod place files in the two
// directories the dialogs read and write.
class QcaDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void editorWritesDataTable();
    void editorEditsTruthTableAndAsksBeforeOverwriting();
    void editorRefusesWideTables();
    void editorKeyboard();
    void conversionKeyboard();
    void conversionConvertsAndSaves();
    void conversionRefusesOddPercentageAndNoVariation();
    void minimisationTrueRunsOnceAndExportsTheGrid();
    void minimisationFalseAndItsStops();
    void minimisationRefusesUnreadableTables();
    void presetsOfTheCommands();
    void demoTableThroughTheMenu();
};

// Mode number 150 makes f_impldw start on an empty data table: no file choice panel, no name
// panel, and a two by two grid headed A and B.
void QcaDialogsTest::editorWritesDataTable() {
    GuiFixture f;
    f.ctx.project().ProjectName = "Studie";
    f.ctx.modeNumber() = 150;
    gui::f_impldw d(f.ctx);
    d.show();
    QCOMPARE(d.windowTitle(), QString("Datentabelle schreiben/editieren  (Projekt: Studie)"));
    QVERIFY(!child<QFrame>(&d, "Panel4")->isVisible());
    QVERIFY(!child<QFrame>(&d, "p_name")->isVisible());
    auto* grid = child<QTableWidget>(&d, "SG");
    QCOMPARE(gridRows(grid), (QStringList{"|A|B", "1||", "2||"}));

    // spcol never goes beyond 12 conditions; sprow renumbers the cases.
    auto* spcol = child<QSpinBox>(&d, "spcol");
    auto* sprow = child<QSpinBox>(&d, "sprow");
    // setValue(13) is clamped to 12; the grid then has 13 columns, the case column plus conditions
    // A to L, the last headed L.
    spcol->setValue(13);
    QCOMPARE(spcol->value(), 12);
    QCOMPARE(grid->columnCount(), 13);
    QCOMPARE(cell(grid, 0, 12), QString("L"));
    spcol->setValue(2);
    sprow->setValue(3);
    // Back to two conditions and up to three cases; the new row gets case number 3.
    QCOMPARE(gridRows(grid), (QStringList{"|A|B", "1||", "2||", "3||"}));

    // An empty cell or a forbidden character refuses the confirmation without a message.
    typeCells(grid, {{"2", "10"}, {"4", ""}, {"6", "30"}});
    clickShown(&d, "OKBtn");
    QVERIFY(!child<QFrame>(&d, "p_name")->isVisible());
    typeCells(grid, {{"2", "10"}, {"4", "2x"}, {"6", "30"}});
    clickShown(&d, "OKBtn");
    QVERIFY(!child<QFrame>(&d, "p_name")->isVisible());
    // Neither refusal raised a message.
    QVERIFY(f.ui.messages.empty());

    // A negative number and a leading blank are accepted as values.
    typeCells(grid, {{"2", "10"}, {"4", "-20"}, {"6", " 30"}});
    auto* name = child<QLineEdit>(&d, "e_name");
    name->setText("*.csv");
    // OK opens the name panel, empties the name field whatever it held and limits it to 34
    // characters.
    clickShown(&d, "OKBtn");
    QVERIFY(child<QFrame>(&d, "p_name")->isVisible());
    QCOMPARE(name->text(), QString());
    QCOMPARE(name->maxLength(), 34);
    // "Abbruch" in the name panel hides it again; OK brings it back.
    clickShown(&d, "b_savc");
    QVERIFY(!child<QFrame>(&d, "p_name")->isVisible());
    clickShown(&d, "OKBtn");
    QVERIFY(child<QFrame>(&d, "p_name")->isVisible());

    // An empty name does nothing; test.csv saves test_DT.csv and its copy test_DT.txt.
    clickShown(&d, "b_savo");
    QVERIFY(d.isVisible());
    // The _DT suffix is added to the typed stem and the csv extension kept, so test.csv becomes
    // test_DT.csv.
    name->setText("test.csv");
    clickShown(&d, "b_savo");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The CSV keeps cell text as typed, including the blank of " 30" and an empty heading cell
    // over the case numbers; the text copy in cod pads every cell to a fixed width and drops that
    // blank.
    QCOMPARE(readFile(f.res("test_DT.csv")), crlf({";A;B", "1;2;10", "2;4;-20", "3;6; 30"}));
    QCOMPARE(readFile(f.cod("test_DT.txt")), crlf({"      A    B    ", " 1    2    10   ",
                                                   " 2    4    -20  ", " 3    6    30   "}));
    // The saved CSV is the only file passed on to be opened, and one message names both written
    // paths, separated by CRLF.
    QCOMPARE(f.opened, std::vector<std::string>{f.res("test_DT.csv").string()});
    QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Die Tabelle wird gespeichert in \r\n" +
                                                           f.res("test_DT.csv").string() + "\r\n" +
                                                           f.cod("test_DT.txt").string()});
}

// Mode 153 edits an existing truth table: the choice panel lists only lob_TT.csv, not the data
// table x_DT.csv.
void QcaDialogsTest::editorEditsTruthTableAndAsksBeforeOverwriting() {
    GuiFixture f;
    writeFile(f.res("lob_TT.csv"), crlf({";Lob;Tadel;Wut", "Lob; A ;b;C", "Tadel;a;B;c"}));
    writeFile(f.res("x_DT.csv"), crlf({";A;B", "1;1;2"}));
    f.ctx.modeNumber() = 153;
    gui::f_impldw d(f.ctx);
    d.show();
    QCOMPARE(d.windowTitle(), QString("Wahrheitstabelle schreiben/editieren  (Projekt: )"));
    QVERIFY(child<QFrame>(&d, "Panel4")->isVisible());
    QCOMPARE(child<QLabel>(&d, "Label2")->text(), QString("Text auswählen:"));
    auto* files = child<QListWidget>(&d, "FileListBox1");
    QCOMPARE(listTexts(files), QStringList{"lob_TT.csv"});
    clickListItem(files, "lob_TT.csv");
    auto* grid = child<QTableWidget>(&d, "SG");
    // Row codes as labels are shown (and saved) as case numbers.
    QCOMPARE(gridRows(grid), (QStringList{"|A|B|C", "1|A|b|C", "2|a|B|c"}));
    // The spin boxes follow the loaded table: two cases, three conditions.
    QCOMPARE(child<QSpinBox>(&d, "sprow")->value(), 2);
    QCOMPARE(child<QSpinBox>(&d, "spcol")->value(), 3);

    // A digit is no truth value.
    grid->item(2, 3)->setText("1");
    clickShown(&d, "OKBtn");
    QVERIFY(!child<QFrame>(&d, "p_name")->isVisible());
    grid->item(2, 3)->setText("C");
    clickShown(&d, "OKBtn");
    auto* name = child<QLineEdit>(&d, "e_name");
    name->setText("LOB");
    // The first scripted answer refuses the overwrite, asked for the typed name LOB while the file
    // on disk is lob_TT.csv; the second answer accepts the save of lob below.
    f.ui.scriptAnswers({false, true});
    clickShown(&d, "b_savo");
    QCOMPARE(f.ui.questions.size(), std::size_t{1});
    QCOMPARE(f.ui.questions[0].title, std::string("Achtung:"));
    QCOMPARE(f.ui.questions[0].text, std::string("Eine Tabelle \rLOB_TT.csv\r ist schon vorhanden "
                                                 "-\rwollen Sie diese Tabelle überschreiben?"));
    // Refusing empties the name, keeps the dialog open and leaves the file untouched.
    QCOMPARE(name->text(), QString());
    QVERIFY(d.isVisible());
    QCOMPARE(readFile(f.res("lob_TT.csv")), crlf({";Lob;Tadel;Wut", "Lob; A ;b;C", "Tadel;a;B;c"}));

    name->setText("lob");
    clickShown(&d, "b_savo");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The saved table replaces the headings by letters and the row labels Lob and Tadel by case
    // numbers, trims " A " to A and carries the edited C.
    QCOMPARE(readFile(f.res("lob_TT.csv")), crlf({";A;B;C", "1;A;b;C", "2;a;B;C"}));
    QCOMPARE(readFile(f.cod("lob_TT.txt")),
             crlf({"      A    B    C    ", " 1    A    b    C    ", " 2    a    B    C    "}));
}

// A data table with 13 conditions, one more than the grid allows.
void QcaDialogsTest::editorRefusesWideTables() {
    GuiFixture f;
    writeFile(f.res("codes_DT.CSV"),
              crlf({";a;b;c;d;e;f;g;h;i;j;k;l;m", "x;1;2;3;4;5;6;7;8;9;10;11;12;13"}));
    f.ctx.modeNumber() = 152;
    gui::f_impldw d(f.ctx);
    d.show();
    auto* files = child<QListWidget>(&d, "FileListBox1");
    QCOMPARE(listTexts(files), QStringList{"codes_DT.CSV"});
    clickListItem(files, "codes_DT.CSV");
    // The message counts the conditions from the heading line; the upper-case .CSV extension still
    // gets the file listed.
    QCOMPARE(f.ui.messageTexts(),
             std::vector<std::string>{"Die Tabelle codes_DT.CSV hat 13 Bedingungen "
                                      "-\rhöchstens 12 Bedingungen (A bis L) sind "
                                      "möglich!"});
    QCOMPARE(f.ui.messages[0].kind, MessageKind::Error);
    // After the error the grid keeps its empty two by two start.
    QCOMPARE(gridRows(child<QTableWidget>(&d, "SG")), (QStringList{"|A|B", "1||", "2||"}));
}

// Keyboard steps need an active window, so the dialog is shown and activated before any key is
// sent.
void QcaDialogsTest::editorKeyboard() {
    GuiFixture f;
    f.ctx.modeNumber() = 150;
    gui::f_impldw d(f.ctx);
    QVERIFY(showAndWait(d));
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* grid = child<QTableWidget>(&d, "SG");
    // Tab from the last column goes to the first value of the next row, never into the case
    // numbers: what is typed there stays
    grid->setFocus();
    // Cell (1,1) is the first value; each key goes to whatever widget has focus, which is the cell
    // editor while typing.
    grid->setCurrentCell(1, 1);
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab from column 2, the last, went to column 1 of row 2, skipping the case number column 0.
    QCOMPARE(grid->currentRow(), 2);
    QCOMPARE(grid->currentColumn(), 1);
    QTest::keyClicks(QApplication::focusWidget(), "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "4");
    // Backtab from the first value goes to the last value of the row before
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // From (2,2) the first Backtab reaches (2,1), the second jumps back to (1,2).
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), 2);
    // All four typed values stayed in the cells where they were entered.
    QCOMPARE(gridRows(grid), (QStringList{"|A|B", "1|1|2", "2|3|4"}));

    // Enter in the name panel saves under the typed name
    clickShown(&d, "OKBtn");
    auto* name = child<QLineEdit>(&d, "e_name");
    // Opening the name panel puts focus into e_name, so typing and Return need no click.
    QVERIFY(name->hasFocus());
    QTest::keyClicks(name, "tasten");
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(readFile(f.res("tasten_DT.csv")), crlf({";A;B", "1;1;2", "2;3;4"}));
}

// After Weiter, focus and Enter must lead to saving the converted table.
void QcaDialogsTest::conversionKeyboard() {
    GuiFixture f;
    writeFile(f.res("umfrage_DT.csv"), crlf({";Lob;Tadel", "Lob; 2;1", "Tadel;4;5", "Wut;6;3"}));
    gui::f_impltr d(f.ctx);
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    clickListItem(child<QListWidget>(&d, "FileListBox1"), "umfrage_DT.csv");
    // Weiter converts at the preset 50% and hides itself.
    clickShown(&d, "OKBtn2");
    QVERIFY(!child<QPushButton>(&d, "OKBtn2")->isVisible());
    // after "Weiter" Enter means OK, not "Abbruch" (which would lose the converted table)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(d.isVisible());
    QVERIFY(child<QFrame>(&d, "p_name")->isVisible());
    auto* name = child<QLineEdit>(&d, "e_name");
    QVERIFY(name->hasFocus());
    name->setText("umgewandelt");
    // Return in the name field saves under umgewandelt with the _TT suffix.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(std::filesystem::exists(f.res("umgewandelt_TT.csv")));
}

// Data table to truth table: the preset percentage, a conversion at 75% and the save, with an
// existing umfrage_TT.csv to provoke the overwrite question; only the _DT file is offered as
// source.
void QcaDialogsTest::conversionConvertsAndSaves() {
    GuiFixture f;
    f.ctx.project().ProjectName = "Studie";
    writeFile(f.res("umfrage_DT.csv"), crlf({";Lob;Tadel", "Lob; 2;1", "Tadel;4;5", "Wut;6;3"}));
    writeFile(f.res("umfrage_TT.csv"), crlf({";A;B", "1;A;B", "2;a;b"}));
    gui::f_impltr d(f.ctx);
    d.show();
    QCOMPARE(d.windowTitle(),
             QString("Datentabelle in Wahrheitstabelle umwandeln (Projekt: Studie)"));
    auto* cutoff = child<QGroupBox>(&d, "p_cutoff");
    QVERIFY(!cutoff->isVisible());
    QVERIFY(!child<QPushButton>(&d, "OKBtn2")->isVisible());
    auto* files = child<QListWidget>(&d, "FileListBox1");
    QCOMPARE(listTexts(files), QStringList{"umfrage_DT.csv"});
    clickListItem(files, "umfrage_DT.csv");
    QVERIFY(!child<QFrame>(&d, "p_select")->isVisible());
    QVERIFY(cutoff->isVisible());
    QVERIFY(child<QPushButton>(&d, "HelpBtn")->isVisible());
    // The group title shows the current critical percentage and follows the spin box.
    QCOMPARE(cutoff->title(), QString("Wahrheitswerte (kritischer Prozentwert: 50%)"));
    auto* grid = child<QTableWidget>(&d, "SG");
    // Row labels Lob, Tadel, Wut become case numbers 1 to 3 and " 2" is read as 2; e_name is
    // preset with the file's stem.
    QCOMPARE(gridRows(grid), (QStringList{"|A|B", "1|2|1", "2|4|5", "3|6|3"}));
    QCOMPARE(child<QLineEdit>(&d, "e_name")->text(), QString("umfrage_DT"));

    auto* percent = child<QSpinBox>(&d, "Spcutoff");
    QCOMPARE(percent->singleStep(), 5);
    percent->setValue(75);
    QCOMPARE(cutoff->title(), QString("Wahrheitswerte (kritischer Prozentwert: 75%)"));
    clickShown(&d, "OKBtn2");
    // At 75% fewer values turn true: A 2,4,6 becomes a,a,A and B 1,5,3 becomes b,B,b.
    QCOMPARE(gridRows(grid), (QStringList{"|A|B", "1|a|b", "2|a|B", "3|A|b"}));
    QVERIFY(!child<QPushButton>(&d, "OKBtn2")->isVisible());
    // OKBtn3 opens the name panel for the converted table.
    clickShown(&d, "OKBtn3");
    QVERIFY(child<QFrame>(&d, "p_name")->isVisible());
    auto* name = child<QLineEdit>(&d, "e_name");
    name->setText("umfrage");
    // The existing umfrage_TT.csv: " NEIN " keeps it and empties the name.
    clickShown(&d, "b_savo");
    QCOMPARE(f.ui.questions.size(), std::size_t{1});
    QCOMPARE(name->text(), QString());
    QCOMPARE(readFile(f.res("umfrage_TT.csv")), crlf({";A;B", "1;A;B", "2;a;b"}));
    // Blanks and the .txt extension are dropped and _TT.csv is added, so " neu.txt " saves
    // neu_TT.csv; there is no second question, since that file is new.
    name->setText(" neu.txt ");
    clickShown(&d, "b_savo");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(readFile(f.res("neu_TT.csv")), crlf({";A;B", "1;a;b", "2;a;B", "3;A;b"}));
    // One message reports the path, and the saved table is passed on to be opened.
    QCOMPARE(f.ui.messageTexts(),
             std::vector<std::string>{"Tabelle " + f.res("neu_TT.csv").string() + " gespeichert!"});
    QCOMPARE(f.opened, std::vector<std::string>{f.res("neu_TT.csv").string()});
}

// Two refusals at Weiter: a percentage that is not a multiple of 5, and a condition with the same
// value in every case.
void QcaDialogsTest::conversionRefusesOddPercentageAndNoVariation() {
    GuiFixture f;
    writeFile(f.res("flach_DT.csv"), crlf({";A;B", "1;3;1", "2;3;2", "3;3;4"}));
    gui::f_impltr d(f.ctx);
    d.show();
    clickListItem(child<QListWidget>(&d, "FileListBox1"), "flach_DT.csv");
    auto* percent = child<QSpinBox>(&d, "Spcutoff");
    // The value is typed rather than stepped, so the dialog itself must reject 37 when Weiter is
    // pressed.
    percent->selectAll();
    QTest::keyClicks(percent, "37");
    clickShown(&d, "OKBtn2");
    QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Der kritische Prozentwert muss ein "
                                                           "Vielfaches von 5\rzwischen 5 und 95 "
                                                           "sein.\rEingegeben: 37"});
    // At 50% the percentage passes, but A is 3 in all three cases; the dialog reports a division
    // by zero, leaves the grid unchanged and does not offer OKBtn3.
    percent->setValue(50);
    clickShown(&d, "OKBtn2");
    QCOMPARE(f.ui.messages.size(), std::size_t{2});
    QCOMPARE(f.ui.messages[1].text,
             std::string("Division durch NULL - prüfen Sie Ihre Daten\rauf Bedingungen ohne "
                         "Variation\rund entfernen Sie diese Bedingungen!"));
    QVERIFY(!child<QPushButton>(&d, "OKBtn3")->isVisible());
    QCOMPARE(gridRows(child<QTableWidget>(&d, "SG")),
             (QStringList{"|A|B", "1|3|1", "2|3|2", "3|3|4"}));
    // HelpBtn adds an information message.
    clickShown(&d, "HelpBtn");
    QCOMPARE(f.ui.messages.size(), std::size_t{3});
    QCOMPARE(f.ui.messages[2].kind, MessageKind::Information);
}

// Minimises with the criterion true over abcd_TT.csv, with condition labels from abcd_TT.bed, and
// checks that the run happens once and that the popup exports the grid.
void QcaDialogsTest::minimisationTrueRunsOnceAndExportsTheGrid() {
    GuiFixture f;
    // The worked example: criterion D; row 5 repeats row 1, row 6 has D false.
    writeFile(f.res("abcd_TT.csv"), crlf({";A;B;C;D", "1;A;B;C;D", "2;A;B;c;D", "3;a;B;C;D",
                                          "4;a;b;c;D", "5;A;B;C;D", "6;a;b;C;d"}));
    writeFile(f.res("abcd_TT.bed"), crlf({"A: Angst", "D: Depression"}));
    gui::f_implgo d(f.ctx);
    d.show();
    QCOMPARE(d.objectName(), QString("f_implgo"));
    QCOMPARE(d.windowTitle(), QString("Logische Minimierung: Das Kriterium ist in allen "
                                      "Konfigurationen \"WAHR\"."));
    QCOMPARE(child<QPlainTextEdit>(&d, "Memo1")->toPlainText(),
             QString("Auswahl einer\nWahrheitswert-\ntabelle"));
    auto* edit2 = child<QLineEdit>(&d, "Edit2");
    // Edit2 starts with the pattern *.att, and the data panel stays hidden until a table is
    // selected.
    QCOMPARE(edit2->text(), QString("*.att"));
    QCOMPARE(child<QPushButton>(&d, "OKBtn")->text(), QString("Selektion"));
    QCOMPARE(child<QPushButton>(&d, "CancelBtn")->text(), QString("Schließen"));
    QVERIFY(!child<QFrame>(&d, "p_data")->isVisible());

    // Nothing chosen: "Selektion" does nothing.
    clickShown(&d, "OKBtn");
    QVERIFY(child<QFrame>(&d, "p_select")->isVisible());
    auto* files = child<QListWidget>(&d, "FileListBox1");
    QCOMPARE(listTexts(files), QStringList{"abcd_TT.csv"});
    clickListItem(files, "abcd_TT.csv");
    // Clicking the file copies its name into Edit2; only then does Selektion load the table.
    QCOMPARE(edit2->text(), QString("abcd_TT.csv"));
    clickShown(&d, "OKBtn");
    QVERIFY(!child<QFrame>(&d, "p_select")->isVisible());
    QVERIFY(child<QFrame>(&d, "p_data")->isVisible());
    QVERIFY(!child<QPushButton>(&d, "OKBtn")->isVisible());
    QVERIFY(child<QPushButton>(&d, "HelpBtn")->isVisible());
    QCOMPARE(child<QLabel>(&d, "Label1")->text(), QString("Konfigurationen"));
    QCOMPARE(child<QLabel>(&d, "Label2")->text(),
             QString("Bedingungen: Eine Bedingung auswählen als Kriterium"));
    auto* grid = child<QTableWidget>(&d, "SG");
    // The grid drops row 5 as a repeat of row 1 and renumbers row 6 as case 5.
    QCOMPARE(gridRows(grid), (QStringList{"|A|B|C|D", "1|A|B|C|D", "2|A|B|c|D", "3|a|B|C|D",
                                          "4|a|b|c|D", "5|a|b|C|d"}));

    // No criterion yet.
    clickShown(&d, "OKBtn2");
    QCOMPARE(f.ui.messageTexts(),
             std::vector<std::string>{"Kriterium auswählen -\rauf einen Buchstaben "
                                      "der Spaltenköpfe klicken!"});
    QCOMPARE(f.ui.messages[0].kind, MessageKind::Information);

    // The popup menu writes the grid to the work file.
    auto* popup = child<QMenu>(grid, "PopupMenu1");
    QVERIFY(popup);
    child<QAction>(popup, "Print1")->trigger();
    QCOMPARE(readFile(f.res("work.}}}")),
             crlf({"      A    B    C    D    ", " 1    A    B    C    D    ",
                   " 2    A    B    c    D    ", " 3    a    B    C    D    ",
                   " 4    a    b    c    D    ", " 5    a    b    C    d    "}));
    child<QAction>(popup, "Save1")->trigger();
    QCOMPARE(readFile(f.res("work.}}}")),
             crlf({"      ; A    ; B    ; C    ; D    ", " 1    ; A    ; B    ; C    ; D    ",
                   " 2    ; A    ; B    ; c    ; D    ", " 3    ; a    ; B    ; C    ; D    ",
                   " 4    ; a    ; b    ; c    ; D    ", " 5    ; a    ; b    ; C    ; d    "}));
    QCOMPARE(child<QAction>(popup, "Print1")->text(), QString("&Print"));
    QCOMPARE(child<QAction>(popup, "Save1")->text(), QString("Save (CSV)"));

    // A press of any button on a heading chooses the criterion; a value cell does not.
    pressCell(grid, 0, 2, Qt::RightButton);
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QString("B"));
    popup->close();
    pressCell(grid, 0, 4);
    // Presses on value cell (3,1) and on the corner cell (0,0) leave the criterion at D, column 4.
    pressCell(grid, 3, 1);
    pressCell(grid, 0, 0);
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QString("D"));
    QCOMPARE(d.criterion(), 4);

    // The run hides OKBtn2, so it cannot be started twice, and keeps the dialog open.
    clickShown(&d, "OKBtn2");
    QVERIFY(d.isVisible());
    QVERIFY(!child<QPushButton>(&d, "OKBtn2")->isVisible());
    // Three files were passed on to be opened: one for each popup export and the report, the last
    // being work.}}}.
    QCOMPARE(f.opened.size(), std::size_t{3});
    QCOMPARE(f.opened.back(), f.res("work.}}}").string());
    // Separator line of 59 underscores, used twice in the report.
    const std::string rule(59, '_');
    // Case numbers in the report are the file's rows, so row 5, the repeat of row 1, is counted
    // with AB and BC, although the grid showed that configuration only once.
    const std::string report = crlf({" Boolesche Minimierung - Datei: abcd_TT.csv",
                                     " Kriterium: Bedingung 4 / WAHR",
                                     " ",
                                     " A: Angst",
                                     " D: Depression",
                                     " ",
                                     " " + rule,
                                     " ",
                                     " Implikant/en",
                                     "      abc",
                                     "      AB",
                                     "      BC",
                                     " FÄLLE:",
                                     " ",
                                     " 3 Implikant/en",
                                     " ---> 1. Implikant: abc - Fälle:",
                                     "    4",
                                     " ---> 2. Implikant: AB - Fälle:",
                                     "    1   2   5",
                                     " ---> 3. Implikant: BC - Fälle:",
                                     "    1   3   5",
                                     " " + rule,
                                     " Implikant abc: 1 Fälle",
                                     " Implikant AB: 3 Fälle",
                                     " Implikant BC: 3 Fälle",
                                     " ",
                                     " Essentielle Implikanten",
                                     " ---> 1. Implikant: BC - Fälle:",
                                     "    1   3   5",
                                     " ---> 2. Implikant: AB - Fälle:",
                                     "    1   2   5",
                                     " ---> 3. Implikant: abc - Fälle:",
                                     "    4",
                                     " " + rule,
                                     " Implikant BC: 3 Fälle",
                                     " Implikant AB: 3 Fälle",
                                     " Implikant abc: 1 Fälle",
                                     " "});
    // The same report goes to work.}}} and to abcd_TT_Output_T.txt, whose T matches the criterion
    // value WAHR.
    QCOMPARE(readFile(f.res("work.}}}")), report);
    QCOMPARE(readFile(f.res("abcd_TT_Output_T.txt")), report);
    // imp$$$.imp holds the criterion column, 4, then the implicants in the two orders the report
    // lists them.
    QCOMPARE(readFile(f.cod("imp$$$.imp")),
             crlf({"4", "M = abc + AB + BC + ", "E = BC + AB + abc + "}));
    // The run leaves OutputLines empty and raises no message beyond the earlier one about the
    // missing criterion.
    QVERIFY(f.ctx.app().OutputLines.empty());
    QCOMPARE(f.ui.messages.size(), std::size_t{1});
}

// f_implgn reports the criterion false into an _F file; the scoped block destroys its dialog
// before the f_implgo cases.
void QcaDialogsTest::minimisationFalseAndItsStops() {
    GuiFixture f;
    writeFile(f.res("abcd_TT.csv"), crlf({";A;B;C;D", "1;A;B;C;D", "2;A;B;c;D", "3;a;B;C;D",
                                          "4;a;b;c;D", "5;A;B;C;D", "6;a;b;C;d"}));
    {
        gui::f_implgn d(f.ctx);
        d.show();
        QCOMPARE(d.objectName(), QString("f_implgn"));
        QCOMPARE(d.windowTitle(), QString("Logische Minimierung: Das Kriterium ist in allen "
                                          "Konfigurationen \"FALSCH\"."));
        clickListItem(child<QListWidget>(&d, "FileListBox1"), "abcd_TT.csv");
        clickShown(&d, "OKBtn");
        pressCell(child<QTableWidget>(&d, "SG"), 0, 4);
        clickShown(&d, "OKBtn2");
        QVERIFY(d.isVisible());
        QVERIFY(f.ui.messages.empty());
        // Only row 6 (abCd) has D false.
        const std::string report = readFile(f.res("abcd_TT_Output_F.txt"));
        QVERIFY(report.rfind(crlf({" Boolesche Minimierung - Datei: abcd_TT.csv",
                                   " Kriterium: Bedingung 4 / FALSCH", " "}),
                             0) == 0);
        // Only row 6 qualifies, so its configuration abC is the single implicant, with case 6.
        QVERIFY(report.find(" ---> 1. Implikant: abC - Fälle:\r\n    6\r\n") != std::string::npos);
        QVERIFY(!std::filesystem::exists(f.res("abcd_TT_Output_T.txt")));
    }
    // The only configuration with the criterion true has all others false: the run stops and
    // the dialog closes; so it does when no configuration qualifies.
    writeFile(f.res("stop_TT.csv"), crlf({";A;B;C", "1;a;b;C", "2;A;b;c", "3;A;B;c"}));
    // In stop_TT.csv C is true only in row 1; in nie_TT.csv A is false in both rows.
    writeFile(f.res("nie_TT.csv"), crlf({";A;B", "1;a;B", "2;a;b"}));
    // Each case names the table, the criterion column, and the message and kind that close the
    // dialog.
    struct Case {
        const char* file;
        int column;
        MessageKind kind;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {"stop_TT.csv", 3, MessageKind::Warning,
              "Weitere Reduktion nicht möglich -\rMinimimierung abgebrochen!"},
             {"nie_TT.csv", 1, MessageKind::Error,
              "Das Kriterium ist in allen Konfigurationen \"FALSCH\"."},
         }) {
        // Messages are cleared so each case sees only its own.
        f.ui.messages.clear();
        gui::f_implgo d(f.ctx);
        d.show();
        clickListItem(child<QListWidget>(&d, "FileListBox1"), c.file);
        clickShown(&d, "OKBtn");
        pressCell(child<QTableWidget>(&d, "SG"), 0, c.column);
        clickShown(&d, "OKBtn2");
        // Both stops reject and close the dialog, and no output file is written.
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{c.message});
        QCOMPARE(f.ui.messages[0].kind, c.kind);
    }
    QVERIFY(!std::filesystem::exists(f.res("stop_TT_Output_T.txt")));
    QVERIFY(!std::filesystem::exists(f.res("nie_TT_Output_T.txt")));
}

// Row labels must be case numbers for the minimisation: lob_TT.csv ends with Tadel where the count
// 2 is expected, so Selektion refuses and keeps the choice panel.
void QcaDialogsTest::minimisationRefusesUnreadableTables() {
    GuiFixture f;
    writeFile(f.res("lob_TT.csv"), crlf({";A;B", "Lob;A;B", "Tadel;a;b"}));
    gui::f_implgo d(f.ctx);
    d.show();
    clickListItem(child<QListWidget>(&d, "FileListBox1"), "lob_TT.csv");
    clickShown(&d, "OKBtn");
    QCOMPARE(f.ui.messageTexts(),
             std::vector<std::string>{"Die Wahrheitstabelle lob_TT.csv ist nicht "
                                      "lesbar:\rdie letzte Zeile muss die Fallzahl "
                                      "2 tragen (gefunden: \"Tadel\")."});
    QVERIFY(child<QFrame>(&d, "p_select")->isVisible());
    QVERIFY(!child<QFrame>(&d, "p_data")->isVisible());
}

void QcaDialogsTest::presetsOfTheCommands() {
    GuiFixture f;
    // The presets of the commands before the dialogs set their own captions.
    f.ctx.modeNumber() = 152;
    gui::f_impldw d(f.ctx);
    d.setPresets("Wahrheitstabelle editieren (*_DT.csv)", "*_DT.csv");
    QCOMPARE(d.windowTitle(), QString("Wahrheitstabelle editieren (*_DT.csv)"));
}

void QcaDialogsTest::demoTableThroughTheMenu() {
    // The demo's data table is edited and saved, converted, and minimised, each from its menu
    // command; the report ends up in the editor.
    GuiFixture f;
    // A copy of the demo's data table, so the edits below leave the demo's own file alone.
    std::filesystem::copy_file(std::filesystem::path(TORVA8_DEMO) / "res" / "Schule_DT.csv",
                               f.res("Schule_DT.csv"));
    gui::MainWindow w(f.ctx);
    gui::registerCommands(w, f.ctx);
    // Every question is answered yes, so saving Schule over Schule_DT.csv overwrites it; exactly
    // one question is asked.
    f.ui.defaultAnswer = true;

    onNextModal([&](QWidget* d) {
        clickListItem(child<QListWidget>(d, "FileListBox1"), "Schule_DT.csv");
        // Sets the value of condition D in case 10 to 1.
        child<QTableWidget>(d, "SG")->item(10, 4)->setText("1");
        clickShown(d, "OKBtn");
        child<QLineEdit>(d, "e_name")->setText("Schule");
        clickShown(d, "b_savo");
    });
    w.runCommand("MEditDT");
    QCOMPARE(f.ui.questions.size(), std::size_t{1});
    // The saved file carries the edited row 10.
    QVERIFY(readFile(f.res("Schule_DT.csv")).find("10;2;1;1;1\r\n") != std::string::npos);

    // Conversion at the preset percentage, saved as Schule_TT.csv.
    onNextModal([&](QWidget* d) {
        clickListItem(child<QListWidget>(d, "FileListBox1"), "Schule_DT.csv");
        clickShown(d, "OKBtn2");
        clickShown(d, "OKBtn3");
        child<QLineEdit>(d, "e_name")->setText("Schule");
        clickShown(d, "b_savo");
    });
    w.runCommand("MTTfromDT");
    QCOMPARE(readFile(f.res("Schule_TT.csv")),
             crlf({";A;B;C;D", "1;A;B;c;D", "2;A;b;C;D", "3;a;B;C;D", "4;a;b;c;d", "5;A;B;C;D",
                   "6;a;b;C;d", "7;A;b;c;d", "8;a;B;c;D", "9;A;B;c;D", "10;a;b;c;d"}));

    // Minimisation with criterion D; CancelBtn then closes the dialog so runCommand returns.
    onNextModal([&](QWidget* d) {
        clickListItem(child<QListWidget>(d, "FileListBox1"), "Schule_TT.csv");
        clickShown(d, "OKBtn");
        pressCell(child<QTableWidget>(d, "SG"), 0, 4);
        clickShown(d, "OKBtn2");
        clickShown(d, "CancelBtn");
    });
    w.runCommand("MenuItem19");
    QCOMPARE(f.opened.back(), f.res("work.}}}").string());
    const std::string report = readFile(f.res("Schule_TT_Output_T.txt"));
    // The report finds two implicants, AC and B.
    QVERIFY(report.find(crlf({" Implikant/en", "      AC", "      B", " FÄLLE:"})) !=
            std::string::npos);
    // imp$$$.imp again starts with the criterion column, 4.
    QCOMPARE(readFile(f.cod("imp$$$.imp")), crlf({"4", "M = AC + B + ", "E = B + AC + "}));
    // After the three commands the mode number is back at 0.
    QCOMPARE(f.ctx.modeNumber(), 0);
}

QTEST_MAIN(QcaDialogsTest)
#include "qca_dialogs_test.moc"
