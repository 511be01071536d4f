#include "gui/coding/workspace_keys.h"

#include "core/app/strings_workspace.h"
#include "gui/app/widgets.h"
#include "gui/coding/coding_entry_panel.h"
#include "gui/coding/player_panel.h"

#include <QPushButton>
#include <QShortcut>

#include <functional>

namespace torva::gui {
namespace {

QString withShortcut(std::string_view tip, const QKeySequence& key) {
    return qs(tip) + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
           QStringLiteral(")");
}

// `key` runs `action` while `button` is shown and enabled, and the button's tooltip names it.
void addKey(QWidget* workspace, const QKeySequence& key, QPushButton* button, std::string_view tip,
            std::function<void()> action) {
    auto* shortcut = new QShortcut(key, workspace);
    QObject::connect(shortcut, &QShortcut::activated, workspace,
                     [workspace, button, action = std::move(action)] {
                         if (button->isVisibleTo(workspace) && button->isEnabled())
                             action();
                     });
    button->setToolTip(withShortcut(tip, key));
}

void addKey(QWidget* workspace, const QKeySequence& key, QPushButton* button,
            std::string_view tip) {
    addKey(workspace, key, button, tip, [button] { button->click(); });
}

} // namespace

void installWorkspaceKeys(QWidget* workspace, PlayerPanel* p, CodingEntryPanel* e) {
    const QKeySequence playKey(Qt::Key_F5);
    addKey(workspace, playKey, p->PlayBtn, str::TipPlayPause, [p] { p->PlayPauseKey(); });
    for (QPushButton* b : {p->PauseBtn, p->ResumeBtn})
        b->setToolTip(withShortcut(str::TipPlayPause, playKey));
    p->StopBtn->setToolTip(qs(str::TipStop));
    addKey(workspace, QKeySequence(Qt::Key_F6), p->Pos1Btn, str::TipPos1);
    addKey(workspace, QKeySequence(Qt::Key_F7), p->Pos2Btn, str::TipPos2);
    addKey(workspace, QKeySequence(Qt::Key_F8), p->CodeBtn, str::TipCode);
    addKey(workspace, QKeySequence(Qt::Key_F9), p->LoopBtn, str::TipLoop);
    addKey(workspace, QKeySequence(Qt::CTRL | Qt::Key_S), e->csaveBtn, str::TipSave);
}

} // namespace torva::gui
