#pragma once
// GUI test support: a GuiContext on a temporary installation tree whose messages and
// questions go to a recorder and whose editor starts are recorded, not run.

#include "core/app/interaction.h"
#include "gui/app/gui_context.h"
#include "temp_tree.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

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
};

// Runs `action` on the next modal dialog that opens (found as the active modal widget).
inline void onNextModal(std::function<void(QWidget*)> action, int delayMs = 0) {
    QTimer::singleShot(delayMs, [action] {
        QWidget* w = QApplication::activeModalWidget();
        if (w)
            action(w);
    });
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

// Clicks the first entry of a list with exactly this text, scrolled into view first.
inline void clickListItem(QListWidget* list, const QString& text, Qt::KeyboardModifiers keys = {}) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable("no item " + text));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                      list->visualItemRect(found.first()).center());
}

} // namespace torva::test
