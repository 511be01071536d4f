/*
 * Builds tooltips that name their key and binds keys across the workspace that act only while
 * their button could be clicked.
 */
#include "gui/coding/workspace_keys.h"

#include "gui/app/widgets.h"

#include <QPushButton>
#include <QShortcut>

namespace torva::gui {

QString withShortcut(std::string_view tip, const QKeySequence& key) {
    return qs(tip) + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
           QStringLiteral(")");
}

void addWorkspaceKey(QWidget* workspace, const QKeySequence& key, QPushButton* button,
                     std::string_view tip, std::function<void()> action) {
    // Without an action the key clicks the button, so whatever is connected to the button runs.
    if (!action)
        action = [button] { button->click(); };
    // Parented to the workspace, the shortcut lives as long as the workspace does.
    auto* shortcut = new QShortcut(key, workspace);
    QObject::connect(shortcut, &QShortcut::activated, workspace,
                     [workspace, button, action = std::move(action)] {
                         // A key for a button in a hidden panel, or for a disabled button, does
                         // nothing.
                         if (button->isVisibleTo(workspace) && button->isEnabled())
                             action();
                     });
    button->setToolTip(withShortcut(tip, key));
}

} // namespace torva::gui
