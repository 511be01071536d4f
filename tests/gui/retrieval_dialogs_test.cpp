// The catalogue dialog fcatco and the retrieval dialog f_retc, driven offscreen on the fixture
// tree tests/fixtures/retrieval/study.

#include "gui/retrieval/f_retc.h"
#include "gui/retrieval/fcatco.h"
#include "gui_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <filesystem>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Root of the fixture project. Each test copies its cod subdirectory into a fresh tree, and the
// reference results are read from its expected subdirectory.
const fs::path Study = fs::path(TORVA8_FIXTURES) / "retrieval" / "study";

// A GUI fixture on a copy of the study project.
struct StudyFixture : GuiFixture {
    // The tests below construct every dialog after this fixture, so the mode set here decides the
    // dialog's variant. For fcatco, mode 0 creates a catalogue and mode 50 edits one. For f_retc,
    // modes 10, 20–24, 30 and 40 pick the retrieval that is run. Passing a different data-file
    // list (for example "broken.nam") opens the same project on other data.
    explicit StudyFixture(int mode = 0, const std::string& nam = "study.nam") {
        // The cod files are copied before the project is configured and opened. Tests that delete
        // the register or overwrite catalogues change only this copy, and the fixture tree is
        // never touched.
        fs::copy(Study / "cod", tree.cod(), fs::copy_options::recursive);
        tree.writeConfig("study", nam);
        useProject("study", nam);
        ctx.modeNumber() = mode;
    }
};

// Reads Study/expected/<dir>/<name>. For example, expected("10-speaker") reads
// expected/10-speaker/work.}}}, and expected("40", "topics.txt") reads expected/40/topics.txt.
std::string expected(const std::string& dir, const std::string& name = "work.}}}") {
    return readFile(Study / "expected" / dir / name);
}

// Shows a retrieval dialog as its menu command does and chooses the catalogue.
void openWithCatalogue(StudyFixture& f, gui::f_retc& dlg, const QString& catalogue) {
    // The preset has to come before the dialog is shown, as it does from the menu.
    // retrievalWithoutCatalogue shows that the mask lands in Edit1 before showing.
    dlg.presetFromMenu("preset", "*.cco");
    // QVERIFY returns only from this helper. The calling test keeps running but has already been
    // marked failed.
    QVERIFY(showAndWait(dlg));
    // Clicking a catalogue loads its codes into ListBox1 and its name into Edit1 (checked in
    // retrievalView). Each retrieval test starts from this chosen state.
    clickListItem(child<QListWidget>(&dlg, "FileListBox1"), catalogue);
    (void)f;
}

} // namespace

// QtTest runs each private slot as a separate test case in declaration order. Each case builds its
// own StudyFixture, so no case depends on files written by another.
class RetrievalDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueCreate();
    void catalogueNameChecks();
    void catalogueWithoutRegister();
    void catalogueEdit();
    void catalogueEditWithoutCatalogues();
    void retrievalView();
    void retrievalWithoutCatalogue();
    void retrievalParticularBySpeaker();
    void retrievalSequencesAskTheDistance();
    // Supplies the rows for retrievalFrequencies. Each row's dir names the expected subdirectory
    // holding the three reference files for that combination of check boxes.
    void retrievalFrequencies_data();
    void retrievalFrequencies();
    void retrievalMissingCodingFile();
    void retrievalRefusedWithoutChosenCatalogue();
    void retrievalWithoutProject();
    void closingTheWindowStopsTheRun();
    void dialogAndBatchCommandWriteTheSameBytes();
};

void RetrievalDialogsTest::catalogueCreate() {
    // Mode 0 is the create view, so the file chooser in Panel2 stays hidden.
    StudyFixture f;
    gui::fcatco dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    QCOMPARE(dlg.windowTitle(), QString("Codekatalog erstellen (Projekt: study)"));
    QCOMPARE(child<QLabel>(&dlg, "Label1")->text(), QString("Coderegister"));
    QCOMPARE(child<QLabel>(&dlg, "Label2")->text(), QString("Name zum Speichern:"));
    QVERIFY(!child<QWidget>(&dlg, "Panel2")->isVisible());
    // The register is found from the lower-cased name of the data-file list.
    QCOMPARE(f.ctx.project().NamFileName, std::string("study.nam"));
    auto* mcBox = child<QListWidget>(&dlg, "mcBox");
    // Codes differing only by case ("a", "A") and the two "/$Bert" spellings, with and without a
    // leading space, are separate entries. Clicks must therefore name the exact text.
    QCOMPARE(listTexts(mcBox), QStringList({" /$Bert", "/$Anna", "/$Bert", "a", "A", "AB", "B"}));

    // Choose B, then extend the selection to A and AB: B stays once; the list is sorted.
    auto* SelBox = child<QListWidget>(&dlg, "SelBox");
    clickListItem(mcBox, "B");
    QCOMPARE(listTexts(SelBox), QStringList({"B"}));
    clickListItem(mcBox, "A", Qt::ControlModifier);
    clickListItem(mcBox, "AB", Qt::ControlModifier);
    QCOMPARE(listTexts(SelBox), QStringList({"A", "AB", "B"}));
    // A click on the selection removes the clicked code.
    clickListItem(SelBox, "AB");
    QCOMPARE(listTexts(SelBox), QStringList({"A", "B"}));

    // The typed extension is replaced. "themes.old" becomes the name "themes" and the file
    // themes.cco, written one code per line with CRLF endings.
    child<QLineEdit>(&dlg, "Edit1")->setText("themes.old");
    click(&dlg, "BitBtn1");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(child<QLineEdit>(&dlg, "Edit1")->text(), QString("themes"));
    QCOMPARE(readFile(f.cod("themes.cco")), crlf({"A", "B"}));
    // A successful save shows no message at all. This is why the help check afterwards can read
    // the last message.
    QVERIFY(f.ui.messages.empty());

    click(&dlg, "BitBtn3");
    QCOMPARE(f.ui.messages.back().text.substr(0, 50),
             std::string(" Zur Suche nach Codes oder codierten Textsegmente,"));
}

void RetrievalDialogsTest::catalogueNameChecks() {
    StudyFixture f;
    gui::fcatco dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    auto* Edit1 = child<QLineEdit>(&dlg, "Edit1");
    // A name of blanks only counts as missing. It is rejected before the empty selection is
    // checked, so this order of the two messages is fixed.
    Edit1->setText("   ");
    click(&dlg, "BitBtn1");
    QCOMPARE(f.ui.messages.back().text, std::string("Name zum Speichern des Katalogs!"));
    Edit1->setText("x");
    click(&dlg, "BitBtn1");
    QCOMPARE(f.ui.messages.back().text,
             std::string("Der Katalog ist leer - \rkein Code ausgewählt!"));
    // A double-click clears the name.
    QTest::mouseDClick(Edit1, Qt::LeftButton);
    QCOMPARE(Edit1->text(), QString());

    // topics.cco already exists in the fixture copy, so saving under "topics" must ask before
    // overwriting.
    clickListItem(child<QListWidget>(&dlg, "mcBox"), "AB");
    Edit1->setText("topics");
    // One scripted false answer stands for " NEIN ". Clearing the name then forces the user to
    // type a new one.
    f.ui.scriptAnswers({false});
    click(&dlg, "BitBtn1");
    QCOMPARE(f.ui.questions.size(), std::size_t(1));
    QCOMPARE(f.ui.questions[0].title, std::string("Achtung:"));
    // " NEIN ": the name is cleared, nothing is written, the dialog stays.
    QCOMPARE(Edit1->text(), QString());
    QCOMPARE(readFile(f.cod("topics.cco")), crlf({"A", "B"}));
    QVERIFY(dlg.isVisible());
    // The question closed without an answer: nothing changes, the name stays.
    Edit1->setText("topics");
    // Closing the question without answering differs from "no": the typed name is kept. In both
    // cases the file keeps A and B.
    f.ui.dismissNext = true;
    click(&dlg, "BitBtn1");
    QCOMPARE(f.ui.questions.size(), std::size_t(2));
    QCOMPARE(Edit1->text(), QString("topics"));
    QCOMPARE(readFile(f.cod("topics.cco")), crlf({"A", "B"}));
    QVERIFY(dlg.isVisible());
}

void RetrievalDialogsTest::catalogueWithoutRegister() {
    // With the register study.amc removed, both the create and the edit mode show the same single
    // message and an empty code list. Even in edit mode Panel2 stays hidden, unlike catalogueEdit.
    for (int mode : {0, 50}) {
        StudyFixture f(mode);
        fs::remove(f.cod("study.amc"));
        gui::fcatco dlg(f.ctx);
        QVERIFY(showAndWait(dlg));
        QCOMPARE(f.ui.messages.size(), std::size_t(1));
        QCOMPARE(f.ui.messages[0].text,
                 std::string("  Kein Projekt geöffnet und/\r  oder noch keine Codes! "));
        QCOMPARE(child<QListWidget>(&dlg, "mcBox")->count(), 0);
        QVERIFY(!child<QWidget>(&dlg, "Panel2")->isVisible());
    }
}

void RetrievalDialogsTest::catalogueEdit() {
    StudyFixture f(50);
    // A second catalogue is written so the file list has two entries. The list shows them sorted,
    // more.cco before topics.cco.
    writeFile(f.cod("more.cco"), crlf({"AB"}));
    gui::fcatco dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    QCOMPARE(dlg.windowTitle(), QString("Codekatalog editieren (Projekt: study)"));
    QVERIFY(child<QWidget>(&dlg, "Panel2")->isVisible());
    QCOMPARE(child<QLabel>(&dlg, "Label3")->text(), QString("Datei auswählen:"));
    auto* files = child<QListWidget>(&dlg, "FileListBox1");
    QCOMPARE(listTexts(files), QStringList({"more.cco", "topics.cco"}));
    // The preview shows the catalogue chosen last, under its name.
    clickListItem(files, "more.cco");
    // The preview shows the file's lines joined by "\n", with the CRLF endings gone.
    QCOMPARE(child<QPlainTextEdit>(&dlg, "Memo1")->toPlainText(), QString("AB"));
    clickListItem(files, "topics.cco");
    QCOMPARE(child<QLineEdit>(&dlg, "Edit2")->text(), QString("topics.cco"));
    QCOMPARE(child<QPlainTextEdit>(&dlg, "Memo1")->toPlainText(), QString("A\nB"));
    // BitBtn7 ("Weiter") switches to the editing view. Edit1 gets the name without ".cco" and
    // SelBox is filled from the file.
    click(&dlg, "BitBtn7");
    QVERIFY(!child<QWidget>(&dlg, "Panel2")->isVisible());
    QVERIFY(!child<QLabel>(&dlg, "Label1")->isVisible());
    QCOMPARE(child<QLineEdit>(&dlg, "Edit1")->text(), QString("topics"));
    auto* SelBox = child<QListWidget>(&dlg, "SelBox");
    QCOMPARE(listTexts(SelBox), QStringList({"A", "B"}));
    // Clicking "A" in SelBox removes it, and clicking "a" in mcBox adds the lower-case code.
    // Answering yes then overwrites topics.cco with a and B.
    clickListItem(SelBox, "A");
    clickListItem(child<QListWidget>(&dlg, "mcBox"), "a");
    f.ui.scriptAnswers({true});
    click(&dlg, "BitBtn1");
    QCOMPARE(f.ui.questions.at(0).text,
             std::string("Es gibt schon einen Katalog \rtopics.cco\r - wollen Sie ihn mit dem "
                         "neuen Katalog überschreiben?"));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(readFile(f.cod("topics.cco")), crlf({"a", "B"}));
}

void RetrievalDialogsTest::catalogueEditWithoutCatalogues() {
    StudyFixture f(50);
    fs::remove(f.cod("topics.cco"));
    gui::fcatco dlg(f.ctx);
    QVERIFY(showAndWait(dlg));
    QCOMPARE(f.ui.messages.at(0).text,
             std::string("Nichts zum Editieren - \rzuerst einen Codekatalog erstellen!"));
    // The message comes at showing time, and the file chooser stays up, empty.
    QVERIFY(child<QWidget>(&dlg, "Panel2")->isVisible());
    // "Weiter" without a choice does nothing; "Abbruch" sets ModeNumber to 0 and closes.
    click(&dlg, "BitBtn7");
    QVERIFY(child<QWidget>(&dlg, "Panel2")->isVisible());
    click(&dlg, "BitBtn8");
    QCOMPARE(f.ctx.modeNumber(), 0);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void RetrievalDialogsTest::retrievalView() {
    // Modes 10, 20 and 40 share the same selection view. Only mode 10 adds a subtitle, and only
    // mode 40 shows CheckBox2. CheckBox2 is nevertheless checked by default in every mode.
    for (int mode : {10, 20, 40}) {
        StudyFixture f(mode);
        gui::f_retc dlg(f.ctx);
        openWithCatalogue(f, dlg, "topics.cco");
        QCOMPARE(dlg.windowTitle(),
                 mode == 10 ? QString("Suche: Bestimmte/r Code/s") : QString("Suche: "));
        QCOMPARE(child<QLabel>(&dlg, "Label1")->text(), QString("Katalog auswählen"));
        auto* CheckBox1 = child<QCheckBox>(&dlg, "CheckBox1");
        QCOMPARE(CheckBox1->text(), QString("getrennt nach Sprechercodes"));
        QVERIFY(!CheckBox1->isChecked());
        auto* CheckBox2 = child<QCheckBox>(&dlg, "CheckBox2");
        QCOMPARE(CheckBox2->text(), QString("Fehlende Daten berücksichtigen"));
        QCOMPARE(CheckBox2->isVisible(), mode == 40);
        QVERIFY(CheckBox2->isChecked());
        QVERIFY(child<QWidget>(&dlg, "p_select")->isVisible());
        // Before a run, only the selection page is visible and the progress page is hidden.
        QVERIFY(!child<QWidget>(&dlg, "p_gauge")->isVisible());
        QCOMPARE(child<QLineEdit>(&dlg, "Edit1")->text(), QString("topics.cco"));
        QCOMPARE(listTexts(child<QListWidget>(&dlg, "ListBox1")), QStringList({"A", "B"}));
        QVERIFY(f.ui.messages.empty());
        click(&dlg, "b_help");
        QCOMPARE(f.ui.messages.back().text.substr(0, 30),
                 std::string(" In diesem Fenster erscheinen "));
    }
}

void RetrievalDialogsTest::retrievalWithoutCatalogue() {
    StudyFixture f(10);
    fs::remove(f.cod("topics.cco"));
    gui::f_retc dlg(f.ctx);
    // With no .cco file left, the preset mask stays visible in Edit1. The warning appears only
    // once the dialog is shown, and the dialog stays open.
    dlg.presetFromMenu("Bestimmte Codes suchen", "*.cco");
    QCOMPARE(child<QLineEdit>(&dlg, "Edit1")->text(), QString("*.cco"));
    QVERIFY(showAndWait(dlg));
    QCOMPARE(f.ui.messages.at(0).text,
             std::string("K e i n  Codekatalog vorhanden -\rzuerst \"Codekatalog "
                         "erstellen\"\r(im Menuepunkt \"Codekatalog\")"));
    QVERIFY(dlg.isVisible());
}

void RetrievalDialogsTest::retrievalParticularBySpeaker() {
    StudyFixture f(10);
    gui::f_retc dlg(f.ctx);
    openWithCatalogue(f, dlg, "topics.cco");
    child<QCheckBox>(&dlg, "CheckBox1")->setChecked(true);
    QStringList items;
    // The lambda takes both signal arguments and collects the item name of every progress report.
    QObject::connect(&dlg, &gui::LongRunDialog::progressReported,
                     [&](int, const QString& item) { items << item; });
    click(&dlg, "b_ok");
    QCOMPARE(readFile(f.res("work.}}}")), expected("10-speaker"));
    // The result file is opened exactly once, and only after the run finished.
    QCOMPARE(f.opened, std::vector<std::string>{f.res("work.}}}").string()});
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
    // The progress view named every data file, in lower case; the end names nothing new.
    QCOMPARE(items, QStringList({"a.txt", "interview.txt", "b.mp3", ""}));
    // The final empty report leaves Edit2 at the last data file rather than clearing it.
    QCOMPARE(child<QLineEdit>(&dlg, "Edit2")->text(), QString("b.mp3"));
    QVERIFY(f.ctx.app().OutputLines.empty());
}

void RetrievalDialogsTest::retrievalSequencesAskTheDistance() {
    StudyFixture f(24);
    gui::f_retc dlg(f.ctx);
    openWithCatalogue(f, dlg, "topics.cco");
    bool asked = false;
    // Mode 24 opens the modal f_distan before running. The handler confirms it without edits, and
    // the test then expects CriticalDistance to be 3.
    onNextModal([&asked](QWidget* w) {
        asked = w->objectName() == "f_distan";
        QTest::mouseClick(child<QPushButton>(w, "OKBtn"), Qt::LeftButton);
    });
    click(&dlg, "b_ok");
    QVERIFY(asked);
    QCOMPARE(f.ctx.app().CriticalDistance, 3);
    QCOMPARE(readFile(f.res("work.}}}")), expected("24"));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void RetrievalDialogsTest::retrievalFrequencies_data() {
    QTest::addColumn<bool>("bySpeaker");
    QTest::addColumn<bool>("countMissing");
    // The column dir names the expected subdirectory for the row.
    QTest::addColumn<QString>("dir"); // the expected files
    QTest::newRow("missing data counted") << false << true << QString("40");
    QTest::newRow("missing data omitted") << false << false << QString("40-omit");
    QTest::newRow("by speaker") << true << true << QString("40-speaker");
}

void RetrievalDialogsTest::retrievalFrequencies() {
    QFETCH(bool, bySpeaker);
    QFETCH(bool, countMissing);
    QFETCH(QString, dir);
    StudyFixture f(40);
    gui::f_retc dlg(f.ctx);
    openWithCatalogue(f, dlg, "topics.cco");
    child<QCheckBox>(&dlg, "CheckBox1")->setChecked(bySpeaker);
    child<QCheckBox>(&dlg, "CheckBox2")->setChecked(countMissing);
    QList<int> percents;
    QObject::connect(&dlg, &gui::LongRunDialog::progressReported,
                     [&](int percent) { percents << percent; });
    click(&dlg, "b_ok");
    // Frequency mode writes three files, and each is compared byte for byte with the row's
    // reference.
    for (const char* file : {"work.}}}", "topics.txt", "topics_DT.CSV"})
        QCOMPARE(readFile(f.res(file)), expected(dir.toStdString(), file));
    QCOMPARE(f.opened, std::vector<std::string>{f.res("work.}}}").string()});
    QCOMPARE(f.ui.messages.back().text,
             "Die Tabelle wird gespeichert in " + f.res("topics_DT.CSV").string());
    QCOMPARE(percents, QList<int>({0, 33, 66, 100}));
    QCOMPARE(child<QProgressBar>(&dlg, "Gauge")->value(), 100);
    auto* SG = child<QTableWidget>(&dlg, "SG");
    // Row 0 holds the code headers (column 1 is "A") and row 1 starts with the code "a". Counts
    // are padded to 11 characters: ten blanks plus one digit. The count for the cell is 3 overall
    // and 2 when split by speaker.
    QCOMPARE(SG->rowCount(), 4);
    QCOMPARE(SG->columnWidth(1), 120);
    QCOMPARE(SG->item(0, 1)->text(), QString("A"));
    QCOMPARE(SG->item(1, 0)->text(), QString("a"));
    QCOMPARE(SG->item(1, 1)->text(), QString("          " + QString(bySpeaker ? "2" : "3")));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void RetrievalDialogsTest::retrievalMissingCodingFile() {
    // broken.nam lists a data file whose coding file c.aco is absent. The run stops there after
    // writing part of the result.
    StudyFixture f(10, "broken.nam");
    gui::f_retc dlg(f.ctx);
    openWithCatalogue(f, dlg, "topics.cco");
    click(&dlg, "b_ok");
    QCOMPARE(f.ui.messages.at(0).text, std::string("Datei c.aco nicht gefunden!"));
    QCOMPARE(readFile(f.res("work.}}}")), expected("10-broken"));
    // An aborted run opens no result file, even though work.}}} holds the partial output.
    QVERIFY(f.opened.empty());
    // The dialog stays in its progress view, with the progress reached (two of five files)
    // and a button that closes it.
    QVERIFY(dlg.isVisible());
    QVERIFY(child<QWidget>(&dlg, "p_gauge")->isVisible());
    // The bar stays where it was when the run stopped: two of five files done gives 100*2/5 = 40.
    // Edit2 still names c.txt, the file being processed.
    QCOMPARE(child<QProgressBar>(&dlg, "Gauge")->value(), 40);
    QCOMPARE(child<QLineEdit>(&dlg, "Edit2")->text(), QString("c.txt"));
    QVERIFY(child<QWidget>(&dlg, "p_buttons")->isVisible());
    QVERIFY(!child<QPushButton>(&dlg, "b_ok")->isVisible());
    QVERIFY(!child<QPushButton>(&dlg, "b_help")->isVisible());
    auto* close = child<QPushButton>(&dlg, "b_cancel");
    QVERIFY(close->isVisible());
    // On failure, the cancel button is relabelled "Schließen" and becomes the only way out,
    // rejecting the dialog.
    QCOMPARE(close->text(), QString("Schließen"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void RetrievalDialogsTest::retrievalRefusedWithoutChosenCatalogue() {
    StudyFixture f(10);
    gui::f_retc dlg(f.ctx);
    // No catalogue is clicked, so Edit1 keeps only the mask.
    dlg.presetFromMenu("x", "*.cco");
    QVERIFY(showAndWait(dlg));
    click(&dlg, "b_ok");
    QCOMPARE(f.ui.messages.at(0).text,
             std::string("Kein Codekatalog ausgewählt -\rbitte links einen Katalog mit Codes "
                         "anklicken!"));
    QVERIFY(child<QWidget>(&dlg, "p_select")->isVisible());
    // A click on a code of the chosen catalogue discards the choice.
    clickListItem(child<QListWidget>(&dlg, "FileListBox1"), "topics.cco");
    QCOMPARE(child<QLineEdit>(&dlg, "Edit1")->text(), QString("topics.cco"));
    // Clicking a code discards the whole catalogue choice: the code list, the name in Edit1 and
    // the file selection all go.
    clickListItem(child<QListWidget>(&dlg, "ListBox1"), "B");
    QCOMPARE(child<QListWidget>(&dlg, "ListBox1")->count(), 0);
    // the name of the discarded catalogue goes with it
    QCOMPARE(child<QLineEdit>(&dlg, "Edit1")->text(), QString());
    QVERIFY(child<QListWidget>(&dlg, "FileListBox1")->selectedItems().isEmpty());
    // A second OK must be refused the same way. It gives two messages in total and no result file.
    click(&dlg, "b_ok");
    QCOMPARE(f.ui.messages.size(), std::size_t(2));
    QVERIFY(!fs::exists(f.res("work.}}}")));
}

void RetrievalDialogsTest::retrievalWithoutProject() {
    StudyFixture f(10);
    // Clearing both the project name and the data-file list makes the run refuse at OK. It shows
    // exactly this one message and closes the dialog.
    f.ctx.project().ProjectName.clear();
    f.ctx.project().NamFileName.clear();
    gui::f_retc dlg(f.ctx);
    openWithCatalogue(f, dlg, "topics.cco");
    click(&dlg, "b_ok");
    QCOMPARE(f.ui.messageTexts(),
             std::vector<std::string>{
                 "Kein Projekt geöffnet -\rbitte zuerst im Menu \"Projekt\" ein Projekt öffnen!"});
    QVERIFY(!dlg.isVisible());
}

void RetrievalDialogsTest::closingTheWindowStopsTheRun() {
    StudyFixture f(10);
    // Writing an old result first shows that a stopped run does not even truncate or rewrite the
    // file.
    writeFile(f.res("work.}}}"), "old\r\n");
    gui::f_retc dlg(f.ctx);
    openWithCatalogue(f, dlg, "topics.cco");
    // Events are processed between data files: the close comes before the first one.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.close(); });
    click(&dlg, "b_ok");
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(readFile(f.res("work.}}}")), std::string("old\r\n"));
    QVERIFY(f.opened.empty());
    QVERIFY(f.ui.messages.empty());
}

void RetrievalDialogsTest::dialogAndBatchCommandWriteTheSameBytes() {
    struct Case {
        int mode;
        bool bySpeaker;
        bool countMissing;
        QStringList args;
    };
    const std::vector<Case> cases = {
        {20, true, true, {"retrieve", "20", "topics", "--by-speaker"}},
        {21, false, true, {"retrieve", "21", "topics"}},
        {22, true, true, {"retrieve", "22", "topics", "--by-speaker"}},
        {23, false, true, {"retrieve", "23", "topics"}},
        {30, true, true, {"retrieve", "30", "topics", "--by-speaker"}},
        {40, true, false, {"retrieve", "40", "topics", "--by-speaker", "--omit-zero"}},
    };
    // Each case runs the dialog on one fresh copy and the command line on another. The two copies'
    // outputs are then compared.
    for (const auto& c : cases) {
        StudyFixture gui(c.mode);
        gui::f_retc dlg(gui.ctx);
        openWithCatalogue(gui, dlg, "topics.cco");
        // --by-speaker corresponds to CheckBox1. In the mode 40 case, --omit-zero corresponds to
        // CheckBox2 being unchecked.
        child<QCheckBox>(&dlg, "CheckBox1")->setChecked(c.bySpeaker);
        child<QCheckBox>(&dlg, "CheckBox2")->setChecked(c.countMissing);
        click(&dlg, "b_ok");

        // The batch fixture keeps mode 0, because the retrieval mode comes from the arguments.
        StudyFixture batch;
        QProcess p;
        p.start(TORVA8_BIN,
                QStringList({"--prg", QString::fromStdString(batch.tree.prg())}) + c.args);
        // The batch program gets 30 seconds to finish and must exit with code 0.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        for (const char* file : {"work.}}}", "topics.txt", "topics_DT.CSV"}) {
            // Existence is compared first, so a file written by only one side fails even when the
            // other side never wrote it.
            QCOMPARE(fs::exists(gui.res(file)), fs::exists(batch.res(file)));
            QCOMPARE(readFile(gui.res(file)), readFile(batch.res(file)));
        }
        // This rules out passing because both runs left work.}}} missing or empty.
        QVERIFY(!readFile(gui.res("work.}}}")).empty());
    }
}

// QTEST_MAIN supplies main and the application object. Including the moc file is required because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(RetrievalDialogsTest)
#include "retrieval_dialogs_test.moc"
