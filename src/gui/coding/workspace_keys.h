#pragma once
// The keys of the workspace, each named in its button's tooltip: the player panel adds F5
// (play, pause or continue), F6 "Pos. 1", F7 "Pos. 2", F8 "Code" and F9 "Loop", the coding
// entry Ctrl+S for "Speichern".

#include <QKeySequence>
#include <QString>

#include <functional>
#include <string_view>

class QPushButton;
class QWidget;

namespace torva::gui {

// A tooltip that names its key: "Abspielen (F5)".
QString withShortcut(std::string_view tip, const QKeySequence& key);

// `key` runs `action` (without one: clicks `button`) while `button` is shown and enabled in
// `workspace`, and the button's tooltip names the key. The key acts at once; a button's own
// shortcut would animate a click first.
void addWorkspaceKey(QWidget* workspace, const QKeySequence& key, QPushButton* button,
                     std::string_view tip, std::function<void()> action = {});

} // namespace torva::gui
