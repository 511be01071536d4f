#pragma once
// The keys of the workspace, each named in its button's tooltip: F5 plays, pauses or
// continues, F6 "Pos. 1", F7 "Pos. 2", F8 "Code", F9 "Loop", Ctrl+S saves the coding entry.

class QWidget;

namespace torva::gui {

class CodingEntryPanel;
class PlayerPanel;

// The keys act at once (a button's own shortcut would animate a click first), and only where
// their button could be pressed in `workspace`.
void installWorkspaceKeys(QWidget* workspace, PlayerPanel* player, CodingEntryPanel* entry);

} // namespace torva::gui
