// Every dialog that runs over the project's files runs through LongRunDialog: a close request
// while the run is at the first data file stops it before the second one, the files not
// reached stay as they were, and the dialog closes once the run has stopped. The last step of
// a REFI-QDA import is not interrupted: its label says so, and a close request waits for it.

#include "core/app/strings_exchange.h"
#include "core/exchange/qdpx_export.h"
#include "core/maintenance/metacode_apply.h"
#include "gui/agreement/f_agree.h"
#include "gui/convert/f_convert.h"
#include "gui/exchange/f_qdpxexp.h"
#include "gui/exchange/f_qdpximp.h"
#include "gui/linkage/f_licon.h"
#include "gui/linkage/f_lipre.h"
#include "gui/linkage/f_lipre2.h"
#include "gui/maintenance/f_appm.h"
#include "gui/maintenance/f_delcod.h"
#include "gui/maintenance/f_mcrek.h"
#include "gui/maintenance/f_metaco.h"
#include "gui/maintenance/f_multco.h"
#include "gui/maintenance/f_repco.h"
#include "gui/retrieval/f_retc.h"
#include "gui/tables/f_taban.h"
#include "gui_support.h"
#include "run_recorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Project P over two recordings with two speakers, a profile code and three codes; what each
// dialog needs besides: a catalogue, a table definition, a metacode definition, the coding
// files of a second coder, a version-7 project and the recordings themselves.
struct Project : GuiFixture {
    // The directory of a second coder, holding its own a.aco and b.aco for f_agree.
    fs::path other;

    // The mode selects a dialog's variant; the two f_metaco rows differ only by it.
    explicit Project(int mode) {
        tree.writeConfig("P", "P.nam");
        writeFile(cod("P.nam"), crlf({"a.mp3", "b.mp3"}));
        for (const char* name : {"a.aco", "b.aco"})
            writeFile(cod(name), crlf({"    0   99/w", "    0   10/$I", "    2    3Angst",
                                       "    5    8Freude", "   11   20/$B", "   12   13Freude"}));
        // Freude|4 counts its two segments in each of the two files, and Angst|2 counts one per
        // file.
        writeFile(cod("P.amc"), crlf({"/$B|2", "/$I|2", "/w|2", "Angst|2", "Freude|4"}));
        writeFile(cod("k.cco"), crlf({"Angst"}));
        writeFile(cod("t.ata"), crlf({"1", "0", "0", "1", "/w", "Angst"}));
        writeFile(cod("gefuehle.mcd"), crlf({"Emotion", "Angst"}));
        other = tree.path() / "coder-b";
        fs::create_directories(other);
        for (const char* name : {"a.aco", "b.aco"})
            writeFile(other / name, crlf({"    2    3Angst"}));
        writeFile(cod("alt.prj"), crlf({"1", "text", "alt", "C:\\T7", "C:\\T7\\cod", "C:\\T7\\mco",
                                        "C:\\T7\\res", "C:\\T7\\prg", "alt.nam", "C:\\ed.exe"}));
        writeFile(cod("alt.nam"), crlf({"x.wav", "y.wav"}));
        for (const char* name : {"x.aco", "y.aco"})
            writeFile(cod(name), crlf({std::string(9, ' ') + "1" + std::string(9, ' ') + "2" +
                                       "ANGST" + std::string(55, ' ')}));
        for (const char* name : {"a.mp3", "b.mp3"})
            writeFile(tree.path() / name, "ID3 recording");
        useProject("P", "P.nam", "P.prj");
        ctx.modeNumber() = mode;
    }
    std::string get(const std::string& name) const { return readFile(cod(name)); }
};

// One dialog: how it is made and started, and what its stopped run must have left.
struct Row {
    const char* name;
    int mode;
    std::function<gui::LongRunDialog*(Project&)> make;
    std::function<void(Project&, QWidget*)> start;
    std::function<void(Project&, const std::string& bBefore)> check;
};

void clickItem(QWidget* dlg, const char* list, const char* text) {
    clickListItem(child<QListWidget>(dlg, list), QString::fromUtf8(text));
}

void setText(QWidget* dlg, const char* edit, const QString& text) {
    child<QLineEdit>(dlg, edit)->setText(text);
}

// After a maintenance run stopped before b.mp3: b.aco as it was, and the message.
void bUntouched(Project& f, const std::string& bBefore) {
    QCOMPARE(f.get("b.aco"), bBefore);
    QVERIFY(!f.ui.messages.empty());
    QCOMPARE(f.ui.messages.back().text, StoppedAfterOneOfTwo);
}

std::vector<Row> rows() {
    // The editor hook was never called, so no result file was opened.
    const auto nothingOpened = [](Project& f, const std::string&) { QVERIFY(f.opened.empty()); };
    return {
        {"f_retc", 10,
         [](Project& f) { return gui::createRetrievalDialog(f.ctx, nullptr, "Suche"); },
         [](Project&, QWidget* d) {
             clickItem(d, "FileListBox1", "k.cco");
             click(d, "b_ok");
         },
         nothingOpened},
        {"f_taban", 112, [](Project& f) { return new gui::f_taban(f.ctx); },
         [](Project&, QWidget* d) {
             clickItem(d, "FileListBox1", "t.ata");
             click(d, "OKBtn");
         },
         [](Project& f, const std::string&) {
             QVERIFY(f.opened.empty());
             // The stopped table run has written no work.}}} at all.
             QVERIFY(!fs::exists(f.res("work.}}}")));
         }},
        {"f_agree", 0, [](Project& f) { return new gui::f_agree(f.ctx); },
         [](Project& f, QWidget* d) {
             // Points the agreement run at the second coder's directory.
             setText(d, "e_other", QString::fromStdString(f.other.string()));
             click(d, "b_ok");
         },
         [](Project& f, const std::string&) { QVERIFY(!fs::exists(f.res("agreement.csv"))); }},
        {"f_lipre", 0, [](Project& f) { return new gui::f_lipre(f.ctx); },
         [](Project&, QWidget* d) {
             click(d, "RadioButton2");
             setText(d, "pe21", "Angst");
             setText(d, "pe22", "Freude");
             click(d, "OKBtn");
         },
         nothingOpened},
        {"f_lipre2", 0, [](Project& f) { return new gui::f_lipre2(f.ctx); },
         [](Project&, QWidget* d) {
             click(d, "RadioButton3");
             setText(d, "Edit1", "/$I");
             setText(d, "Edit2", "/$B");
             setText(d, "Edit3", "Angst");
             setText(d, "Edit6", "Freude");
             setText(d, "Edit7", "Freude");
             click(d, "OKBtn");
         },
         nothingOpened},
        {"f_licon", 0, [](Project& f) { return new gui::f_licon(f.ctx); },
         [](Project&, QWidget* d) {
             click(d, "Button1");
             clickItem(d, "SrcList", "Angst");
             clickItem(d, "SrcList", "Freude");
             click(d, "A_btn");
             click(d, "A_btn");
             setText(d, "Edit1", "6");
             click(d, "b_GO");
         },
         nothingOpened},
        {"f_qdpxexp", 0, [](Project& f) { return new gui::f_qdpxexp(f.ctx); },
         [](Project&, QWidget* d) { click(d, "b_ok"); },
         [](Project& f, const std::string&) { QVERIFY(!fs::exists(f.res("P.qdpx"))); }},
        {"f_qdpximp", 0,
         [](Project& f) {
             // The archive is exported first with a separate recorder, so the fixture's messages
             // stay empty. setArchive presets it in the dialog.
             const auto archive = f.res("P.qdpx");
             RecordingInteraction quiet;
             exchange::exportProject(f.ctx.project(), archive, quiet, {});
             auto* d = new gui::f_qdpximp(f.ctx);
             d->setArchive(QString::fromStdString(archive.string()));
             return d;
         },
         [](Project&, QWidget* d) {
             setText(d, "e_name", "Kopie");
             click(d, "b_ok");
         },
         [](Project& f, const std::string&) {
             QVERIFY(!fs::exists(f.cod("Kopie.nam")));
             // A stopped import has made no new project, and P is still the current one.
             QCOMPARE(f.ctx.project().ProjectName, std::string("P"));
         }},
        {"f_delcod", 0, [](Project& f) { return new gui::f_delcod(f.ctx); },
         [](Project&, QWidget* d) {
             clickItem(d, "mc_box", "Angst");
             click(d, "b_ok");
         },
         bUntouched},
        {"f_repco", 502, [](Project& f) { return new gui::f_repco(f.ctx); },
         [](Project& f, QWidget* d) {
             clickItem(d, "holmc", "Angst");
             clickItem(d, "holmc", "Freude");
             // Answers yes to the question asked before the replacement.
             f.ui.defaultAnswer = true;
             click(d, "b_OK");
         },
         bUntouched},
        {"f_metaco 170", maintenance::ModeReplaceByMetacode,
         [](Project& f) { return new gui::f_metaco(f.ctx); },
         [](Project&, QWidget* d) {
             clickItem(d, "mecobox", "gefuehle.mcd");
             click(d, "OKBtn");
         },
         bUntouched},
        {"f_metaco 171", maintenance::ModeAddMetacode,
         [](Project& f) { return new gui::f_metaco(f.ctx); },
         [](Project&, QWidget* d) {
             clickItem(d, "mecobox", "gefuehle.mcd");
             click(d, "OKBtn");
         },
         bUntouched},
        {"f_appm", 301,
         [](Project& f) {
             // Applies gefuehle.mcd first, so the data holds the metacode Emotion for f_appm to
             // list.
             RecordingInteraction quiet;
             const auto chosen =
                 maintenance::chooseDefinition(f.ctx.project(), "gefuehle.mcd", quiet);
             maintenance::applyMetacode(f.ctx.project(), *chosen,
                                        maintenance::ModeReplaceByMetacode, quiet, {});
             return new gui::f_appm(f.ctx);
         },
         [](Project&, QWidget* d) {
             clickItem(d, "ListBox1", "Emotion");
             click(d, "OKBtn");
         },
         bUntouched},
        {"f_multco", 0, [](Project& f) { return new gui::f_multco(f.ctx); },
         [](Project&, QWidget* d) {
             setText(d, "e_codeentry", "Angst");
             setText(d, "mult1_e", "Sorge");
             click(d, "entryb_ok");
         },
         bUntouched},
        {"f_MCrek", 0, [](Project& f) { return new gui::f_MCrek(f.ctx); },
         [](Project&, QWidget* d) {
             clickItem(d, "flb", "P.nam");
             click(d, "bb_OK");
         },
         [](Project& f, const std::string&) {
             // The register is rewritten only at the end, so a stopped recount leaves it exactly
             // as the constructor wrote it.
             QCOMPARE(f.get("P.amc"), crlf({"/$B|2", "/$I|2", "/w|2", "Angst|2", "Freude|4"}));
         }},
        {"f_convert", 0, [](Project& f) { return new gui::f_convert(f.ctx); },
         [](Project&, QWidget* d) {
             clickItem(d, "Flb", "alt.prj");
             click(d, "OKBtn");
         },
         [](Project& f, const std::string&) {
             // x.aco, the first file, is already converted to five-character fields. The absent
             // y.aco.v7 shows that the second file was never reached.
             QCOMPARE(f.get("x.aco"), crlf({"    1    2ANGST"}));
             QVERIFY(!fs::exists(f.cod("y.aco.v7")));
         }},
    };
}

} // namespace

class LongRunDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietNativeWindowMessages(); }
    void closeRequestStopsTheRunBetweenFiles_data();
    void closeRequestStopsTheRunBetweenFiles();
    void importFinishesItsLastStepBeforeItCloses();
    void importTakesAPresetArchive();
};

void LongRunDialogsTest::closeRequestStopsTheRunBetweenFiles_data() {
    // One data row per dialog, tagged with its name and carrying its index into rows().
    QTest::addColumn<int>("row");
    const auto all = rows();
    for (std::size_t i = 0; i < all.size(); ++i)
        QTest::newRow(all[i].name) << static_cast<int>(i);
}

void LongRunDialogsTest::closeRequestStopsTheRunBetweenFiles() {
    QFETCH(int, row);
    // rows() is rebuilt for each run, and the row is copied out of the temporary vector before
    // that vector is destroyed.
    const Row r = rows().at(static_cast<std::size_t>(row));
    Project f(r.mode);
    // The factories return a new dialog, so the unique_ptr owns and deletes it.
    std::unique_ptr<gui::LongRunDialog> dlg(r.make(f));
    QVERIFY(showAndWait(*dlg));
    // Taken after showing and before the run, for the check at the end.
    const std::string bBefore = f.get("b.aco");
    QStringList items;
    bool openWhileRunning = false;
    QObject::connect(dlg.get(), &gui::LongRunDialog::progressReported,
                     [&](int, const QString& item) {
                         // Progress reports without an item name are not counted as files.
                         if (item.isEmpty())
                             return;
                         items << item;
                         if (items.size() == 1) {
                             dlg->close(); // the window's close button, at the first file
                             // Recorded right after the close request, while the run is still
                             // inside this first file.
                             openWhileRunning = dlg->isVisible() && dlg->isRunning();
                         }
                     });
    // The run takes place inside these clicks, so the checks below see its end.
    r.start(f, dlg.get());
    // The close request did not close the dialog while the run went on; the run saw it before
    // its second file and reported nothing more, and the dialog closed when it had stopped.
    QVERIFY(openWhileRunning);
    QCOMPARE(items.size(), 1);
    QVERIFY(!dlg->isRunning());
    QVERIFY(!dlg->isVisible());
    // A run stopped by a close request ends the dialog as Rejected.
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    r.check(f, bBefore);
}

void LongRunDialogsTest::importFinishesItsLastStepBeforeItCloses() {
    Project f(0);
    const auto archive = f.res("P.qdpx");
    RecordingInteraction quiet;
    exchange::exportProject(f.ctx.project(), archive, quiet, {});
    gui::f_qdpximp dlg(f.ctx);
    dlg.setArchive(QString::fromStdString(archive.string()));
    QVERIFY(showAndWait(dlg));
    setText(&dlg, "e_name", "Kopie");
    // The item text the import reports when it reaches its last step, moving the files into the
    // installation.
    const QString movingIn = QString::fromUtf8(str::ImportMovingIn.data());
    QString shownMeanwhile;
    QObject::connect(&dlg, &gui::LongRunDialog::progressReported, [&](int, const QString& item) {
        if (item != movingIn)
            return;
        shownMeanwhile = child<QLabel>(&dlg, "l_item")->text();
        // Closing is asked for through the event loop, as the window does.
        QMetaObject::invokeMethod(
            &dlg, [&dlg] { dlg.close(); }, Qt::QueuedConnection);
        // Delivers the queued close in the middle of the step, which must then run to its end.
        QApplication::processEvents();
    });
    click(&dlg, "b_ok");
    QCOMPARE(shownMeanwhile,
             QString("Die Dateien werden in die Installation übernommen - dieser Schritt kann "
                     "nicht abgebrochen werden, bitte warten ..."));
    // The step went to its end: the project is there and current; then the dialog closed.
    QVERIFY(fs::exists(f.cod("Kopie.nam")));
    QVERIFY(fs::exists(f.cod("Kopie.amc")));
    QCOMPARE(f.ctx.project().ProjectName, std::string("Kopie"));
    QVERIFY(!dlg.isVisible());
    // An import whose last step finished ends as Accepted, even though a close was requested.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void LongRunDialogsTest::importTakesAPresetArchive() {
    Project f(0);
    gui::f_qdpximp dlg(f.ctx);
    // The archive is preset before the dialog is shown.
    dlg.setArchive("/daten/Studie 2.qdpx");
    QVERIFY(showAndWait(dlg));
    QCOMPARE(child<QLineEdit>(&dlg, "e_file")->text(), QString("/daten/Studie 2.qdpx"));
    // The project name is taken from the archive's base name, without the .qdpx extension.
    QCOMPARE(child<QLineEdit>(&dlg, "e_name")->text(), QString("Studie 2"));
    // Focus goes to the name field, so the proposed name can be changed right away.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dlg, "e_name"));
    // A name already typed stays.
    setText(&dlg, "e_name", "Eigene");
    dlg.setArchive("/daten/andere.qdpx");
    // A preset that comes later fills the file field but does not overwrite a name already typed.
    QCOMPARE(child<QLineEdit>(&dlg, "e_name")->text(), QString("Eigene"));
}

QTEST_MAIN(LongRunDialogsTest)
#include "long_run_dialogs_test.moc"
