// The REFI-QDA dialogs of the menu "Projekt": export the demo project with progress, import
// it again as a new project, and the messages for a missing file and a refused archive.
#include "core/app/config.h"
#include "exchange_support.h"
#include "gui/app/main_window.h"
#include "gui/exchange/f_qdpxexp.h"
#include "gui/exchange/f_qdpximp.h"
#include "gui/menu/commands.h"
#include "gui_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

class ExchangeDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void exportThenImportAsNewProject();
    void missingFileAndRefusedArchive();
    void menuItemsOpenTheDialogs();
    void startedOnAnArchive();
};

// Exports the demo, then imports the archive into the same installation under a new name.
void ExchangeDialogsTest::exportThenImportAsNewProject() {
    GuiFixture f;
    copyDemo(f.tree, TORVA8_DEMO);
    // Makes Demo the current project, which the export dialog reads when it is shown.
    f.ctx.project() = projectIn(f.tree, "Demo");

    gui::f_qdpxexp exp(f.ctx);
    QCOMPARE(exp.windowTitle(), QString("Projekt exportieren (REFI-QDA)"));
    exp.show(); // the project and its archive are filled in when the dialog is shown
    QCOMPARE(child<QLabel>(&exp, "l_project")->text(), QString("Projekt: Demo"));
    // The proposed archive is the project's name with .qdpx, placed in the res directory.
    const auto archive = fs::path(f.tree.res()) / "Demo.qdpx";
    QCOMPARE(child<QLineEdit>(&exp, "e_file")->text(), QString::fromStdString(archive.string()));
    QCOMPARE(child<QPushButton>(&exp, "b_ok")->text(), QString("Exportieren"));
    QTest::mouseClick(child<QPushButton>(&exp, "b_ok"), Qt::LeftButton);
    QCOMPARE(exp.result(), int(QDialog::Accepted));
    // The progress bar reaches 100 once the export has finished.
    QCOMPARE(child<QProgressBar>(&exp, "pb_progress")->value(), 100);
    QVERIFY(fs::exists(archive));
    // A successful export raises exactly one message, of kind Information.
    QCOMPARE(f.ui.messages.size(), std::size_t(1));
    QCOMPARE(f.ui.messages[0].kind, MessageKind::Information);

    // Imported into the same installation: the data files get new names, nothing is replaced.
    gui::f_qdpximp imp(f.ctx);
    QCOMPARE(imp.windowTitle(), QString("Projekt importieren (REFI-QDA)"));
    imp.show();
    child<QLineEdit>(&imp, "e_file")->setText(QString::fromStdString(archive.string()));
    child<QLineEdit>(&imp, "e_name")->setText("Kopie");
    QTest::mouseClick(child<QPushButton>(&imp, "b_ok"), Qt::LeftButton);
    QCOMPARE(imp.result(), int(QDialog::Accepted));
    QCOMPARE(child<QProgressBar>(&imp, "pb_progress")->value(), 100);
    const fs::path cod = f.tree.path() / "cod";
    // Names that are already taken get the suffix _2; the new .nam lists the renamed files, while
    // the codings and the code register keep their content.
    QCOMPARE(readFile(cod / "Kopie.nam"), crlf({"interview1_2.mp3", "interview2_2.mp3",
                                                "interview3_2.ogg", "transkript1_2.txt"}));
    QCOMPARE(readFile(cod / "interview1_2.aco"), readFile(cod / "interview1.aco"));
    QCOMPARE(readFile(cod / "Kopie.amc"), readFile(cod / "Demo.amc"));
    // The recording itself is copied to the new name in the tree's root directory.
    QCOMPARE(readFile(f.tree.path() / "interview3_2.ogg"),
             readFile(f.tree.path() / "interview3.ogg"));
    QCOMPARE(f.ctx.project().ProjectName, std::string("Kopie"));
    // The imported project becomes current and is written to the configuration as entry 2.
    QCOMPARE(ConfigFile::load(f.tree.prg()).get(2), std::string("Kopie"));
    QCOMPARE(f.ui.messages.size(), std::size_t(2));
    QCOMPARE(f.ui.messages[1].kind, MessageKind::Information);
}

void ExchangeDialogsTest::missingFileAndRefusedArchive() {
    GuiFixture f;
    gui::f_qdpximp imp(f.ctx);
    imp.show();
    // With no archive entered, OK only shows the message.
    QTest::mouseClick(child<QPushButton>(&imp, "b_ok"), Qt::LeftButton);
    QCOMPARE(f.ui.messageTexts(), std::vector<std::string>{"Keine Archivdatei ausgewählt!"});

    const auto archive = fs::path(f.tree.res()) / "x.qdpx";
    // An archive whose AudioSource has no guid attribute, which the import refuses.
    writeArchive(archive, {{"project.qde", "<Project xmlns=\"urn:QDA-XML:project:1.0\" "
                                           "name=\"x\"><Sources><AudioSource name=\"a\"/>"
                                           "</Sources></Project>"}});
    // Taken after the archive has been written, so the comparison below shows that the refused
    // import wrote nothing.
    const auto before = snapshot(f.tree.path());
    child<QLineEdit>(&imp, "e_file")->setText(QString::fromStdString(archive.string()));
    child<QLineEdit>(&imp, "e_name")->setText("Neu");
    QTest::mouseClick(child<QPushButton>(&imp, "b_ok"), Qt::LeftButton);
    QVERIFY(imp.isVisible()); // stays open for another archive
    // The refusal is reported as an Error that names the element and the attribute that is
    // missing.
    QCOMPARE(f.ui.messages.back().kind, MessageKind::Error);
    QCOMPARE(f.ui.messages.back().text,
             std::string("\"project.qde\" ist fehlerhaft: Element Project/Sources/AudioSource "
                         "\"a\": Attribut fehlt: guid"));
    QCOMPARE(snapshot(f.tree.path()), before);
}

void ExchangeDialogsTest::menuItemsOpenTheDialogs() {
    GuiFixture f;
    gui::MainWindow w(f.ctx);
    gui::registerCommands(w, f.ctx);
    QCOMPARE(w.action("MExportQdpx")->text(), QString("Exportieren (REFI-QDA)…"));
    QCOMPARE(w.action("MImportQdpx")->text(), QString("Importieren (REFI-QDA)…"));
    QStringList seen;
    // A fresh onNextModal is set up before each command; its callback records the dialog's object
    // name and closes it with Cancel.
    for (const char* item : {"MExportQdpx", "MImportQdpx"}) {
        QVERIFY(w.action(item)->isEnabled());
        onNextModal([&](QWidget* d) {
            seen << d->objectName();
            QTest::mouseClick(child<QPushButton>(d, "b_cancel"), Qt::LeftButton);
        });
        w.runCommand(item);
    }
    // Export opens f_qdpxexp and import opens f_qdpximp, in that order.
    QCOMPARE(seen, QStringList({"f_qdpxexp", "f_qdpximp"}));
}

// The program started on an archive (the desktop's double click) offers its import: the
// import dialog opens with the archive chosen and its name proposed for the project.
void ExchangeDialogsTest::startedOnAnArchive() {
    GuiFixture f;
    // The archive is never written; the dialog only fills in its fields from the path.
    const fs::path archive = f.tree.path() / "Studie Mai.QDPX";
    gui::MainWindow w(f.ctx);
    gui::registerCommands(w, f.ctx);
    QString name, file, project;
    onNextModal([&](QWidget* d) {
        name = d->objectName();
        file = child<QLineEdit>(d, "e_file")->text();
        project = child<QLineEdit>(d, "e_name")->text();
        QTest::mouseClick(child<QPushButton>(d, "b_cancel"), Qt::LeftButton);
    });
    gui::offerImport(w, QString::fromStdString(archive.string()));
    QCOMPARE(name, QString("f_qdpximp"));
    QCOMPARE(file, QString::fromStdString(archive.string()));
    // The proposed project name is the file name without its extension, here written in upper
    // case, and the space is kept.
    QCOMPARE(project, QString("Studie Mai"));
}

QTEST_MAIN(ExchangeDialogsTest)
#include "exchange_dialogs_test.moc"
