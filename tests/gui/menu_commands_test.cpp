// Every registered menu command opens its dialog with its mode number and presets, and the
// mode number is 0 again once the dialog is closed: one table of cases for all subsystems.
// (Each subsystem adds its rows here.)
#include "gui/app/main_window.h"
#include "gui/menu/commands.h"
#include "gui_support.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include <filesystem>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// An installation with the retrieval study project open, a second project to choose, and
// the help and about texts.
struct MenuFixture : GuiFixture {
    MenuFixture() {
        fs::copy(fs::path(TORVA8_FIXTURES) / "retrieval" / "study" / "cod", tree.cod(),
                 fs::copy_options::recursive);
        writeFile(tree.path() / "cod" / "Studie.prj", "");
        for (const char* f : {"help.txt", "about.txt"})
            fs::copy_file(fs::path(TORVA8_DEMO) / "prg" / f, tree.path() / "prg" / f);
        tree.writeConfig("study", "study.nam");
        useProject("study", "study.nam");
    }
};

} // namespace

class MenuCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commandOpensItsDialog_data();
    void commandOpensItsDialog();
};

void MenuCommandsTest::initTestCase() {
    quietNativeWindowMessages();
}

void MenuCommandsTest::commandOpensItsDialog_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog"); // objectName of the dialog that opens
    QTest::addColumn<int>("mode");       // ModeNumber while it is open
    QTest::addColumn<QString>("field");  // a preset field (QLineEdit: equal, text: contains)
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("list"); // a list that must be filled, with at least `minItems`
    QTest::addColumn<int>("minItems");

    auto row = [](const char* item, const char* dialog, int mode, const char* field = "",
                  const char* preset = "", const char* list = "", int minItems = 0) {
        QTest::newRow(item) << QString(item) << QString(dialog) << mode << QString(field)
                            << QString::fromUtf8(preset) << QString(list) << minItems;
    };
    // projects
    row("MNew", "newpro", 0);
    row("Mopen", "fopro", 0, "", "", "flb2", 1);
    // coding workspace and memos
    row("MQual", "faudioan", 0, "", "", "SG1", 0);
    row("MMemos", "f_memos", 0, "e_mtext", "");
    // retrieval
    row("McreateC", "fcatco", 0);
    row("MedC", "fcatco", 50);
    row("MPartC", "f_retc", 10, "Edit1", "*.cco");
    row("SubC", "f_retc", 20, "Edit1", "*.cco");
    row("SuperC", "f_retc", 21, "Edit1", "*.cco");
    row("MOverlappC", "f_retc", 22, "Edit1", "*.cco");
    row("MMultipleC", "f_retc", 23, "Edit1", "*.cco");
    row("MCodeseq", "f_retc", 24, "Edit1", "*.cco");
    row("MUnusedC", "f_retc", 30, "Edit1", "*.cco");
    row("MCountC", "f_retc", 40, "Edit1", "*.cco");
    // QCA
    row("MWriteDT", "f_impldw", 150, "e_name", "*.csv");
    row("MEditDT", "f_impldw", 152, "e_name", "*_DT.csv");
    row("MWriteTT", "f_impldw", 151, "e_name", "*.att");
    row("MenuItem17", "f_impldw", 153, "e_name", "*.att");
    row("MTTfromDT", "f_impltr", 0);
    row("MenuItem19", "f_implgo", 0);
    row("MenuItem20", "f_implgn", 0);
    // tools
    row("MImportTranscript", "f_transimp", 0);
    // help and about
    row("MContent", "f_Hilfe", 0, "", "", "lb1", 21);
    row("MenuItem6", "f_About", 0, "Memo1", "8.0.0");
}

void MenuCommandsTest::commandOpensItsDialog() {
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    QFETCH(int, mode);
    QFETCH(QString, field);
    QFETCH(QString, preset);
    QFETCH(QString, list);
    QFETCH(int, minItems);

    MenuFixture f;
    gui::MainWindow w(f.ctx);
    gui::registerCommands(w, f.ctx);
    QVERIFY(w.action(item.toStdString())->isEnabled());
    QString seen, fieldText;
    bool exact = false; // a line edit holds exactly its preset; a text contains it
    int modeSeen = -1;
    int items = -1;
    onNextModal([&](QWidget* d) {
        seen = d->objectName();
        modeSeen = f.ctx.modeNumber();
        const QByteArray fieldName = field.toLatin1();
        if (auto* e = child<QLineEdit>(d, fieldName.constData())) {
            fieldText = e->text();
            exact = true;
        } else if (auto* t = child<QPlainTextEdit>(d, fieldName.constData()))
            fieldText = t->toPlainText();
        if (!list.isEmpty()) {
            QWidget* l = child<QWidget>(d, list.toLatin1().constData());
            if (auto* lw = qobject_cast<QListWidget*>(l))
                items = lw->count();
            else if (auto* tw = qobject_cast<QAbstractItemView*>(l))
                items = tw->model()->rowCount();
        }
        static_cast<QDialog*>(d)->reject();
    });
    w.runCommand(item.toStdString());
    QCOMPARE(seen, dialog);
    QCOMPARE(modeSeen, mode);
    QCOMPARE(f.ctx.modeNumber(), 0);
    if (!field.isEmpty()) {
        if (exact)
            QCOMPARE(fieldText, preset);
        else
            QVERIFY2(fieldText.contains(preset), qPrintable(fieldText));
    }
    if (!list.isEmpty())
        QVERIFY2(items >= minItems, qPrintable(QString::number(items)));
    QVERIFY(f.ui.messages.empty());
}

QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
