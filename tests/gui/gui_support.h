#pragma once
// GUI test support: a GuiContext on a temporary installation tree whose messages and
// questions go to a recorder and whose editor starts are recorded, not run.

#include "core/app/interaction.h"
#include "gui/app/gui_context.h"
#include "temp_tree.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace torva::test {

struct GuiFixture {
    TempTree tree;
    RecordingInteraction ui;
    gui::GuiContext ctx{tree.prg()};
    std::vector<std::string> opened; // files sent to the editor

    GuiFixture() {
        ctx.setInteraction(&ui);
        ctx.setEditorHook([this](const std::string& p) { opened.push_back(p); });
        deriveDirectories(ctx.project(), tree.prg());
    }

    // Files of the installation's code, metacode and result directories.
    std::filesystem::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    std::filesystem::path mco(const std::string& name) const { return tree.path() / "mco" / name; }
    std::filesystem::path res(const std::string& name) const { return tree.path() / "res" / name; }

    // The project the dialogs work on: its name, data-file list and label.
    void useProject(const std::string& name, const std::string& namFile,
                    const std::string& label = {}) {
        ctx.project().ProjectName = name;
        ctx.project().NamFileName = namFile;
        if (!label.empty())
            ctx.project().ProjectLabel = label;
    }
};

// Shows a window and waits until it can be clicked.
// With TORVA8_SHOT_DIR set, every window a test shows is saved there as a picture
// (objectName-N.png), so the dialogs can be looked at as a user sees them, for instance under
// Xvfb with a large QT_SCALE_FACTOR.
inline void saveShot(QWidget* w) {
    const QByteArray dir = qgetenv("TORVA8_SHOT_DIR");
    if (dir.isEmpty() || !w)
        return;
    static int n = 0;
    QApplication::processEvents();
    const QString name = w->objectName().isEmpty() ? QString("window") : w->objectName();
    w->grab().save(QString("%1/%2-%3.png").arg(QString::fromLocal8Bit(dir), name).arg(++n));
}

inline bool showAndWait(QWidget& w) {
    w.show();
    const bool exposed = QTest::qWaitForWindowExposed(&w);
    saveShot(&w);
    return exposed;
}

// Runs `action` on the next modal dialog that opens (found as the active modal widget).
inline void onNextModal(std::function<void(QWidget*)> action, int delayMs = 0) {
    QTimer::singleShot(delayMs, [action] {
        QWidget* w = QApplication::activeModalWidget();
        saveShot(w);
        if (w)
            action(w);
    });
}

// The video area of the workspace is a native window; the offscreen platform says it cannot
// size those. That message is left out of the test output.
inline void quietNativeWindowMessages() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith("This plugin does not support"))
                return;
            previous(type, context, message);
        });
}

// libVLC wants a private runtime directory: one below `dir`, for this process.
inline void privateRuntimeDir(const std::filesystem::path& dir) {
    const QString runtime = QString::fromStdString((dir / "xdg").string());
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
}

template <typename T> T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
}

// The texts of a list's entries, in order.
inline QStringList listTexts(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Clicks a button, check box or radio button near its left edge (a wide radio button reacts
// only on its indicator and caption); the dialog need not be shown.
inline void click(QWidget* parent, const char* name) {
    auto* b = parent->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// The same for a control the user can see and use at this moment: shown and enabled.
inline void clickShown(QWidget* parent, const char* name) {
    auto* b = parent->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(b && b->isVisible() && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// The text of a grid cell; empty where the cell has no item.
inline QString cell(const QTableWidget* grid, int row, int col) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

// The grid's rows as "cell|cell|...".
inline QStringList gridRows(const QTableWidget* grid) {
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << cell(grid, r, c);
        out << cells.join('|');
    }
    return out;
}

// Clicks a grid cell as the user does, scrolled into view first; the grid must be shown.
inline void clickGridCell(QTableWidget* grid, int row, int col) {
    QVERIFY2(grid && row >= 0 && row < grid->rowCount(), "no such grid row");
    const QModelIndex index = grid->model()->index(row, col);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

// Clicks the first entry of a list with exactly this text, scrolled into view first.
inline void clickListItem(QListWidget* list, const QString& text, Qt::KeyboardModifiers keys = {}) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable("no item " + text));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                      list->visualItemRect(found.first()).center());
}

} // namespace torva::test
