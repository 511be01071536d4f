#pragma once
// The composition of the program: which menu item opens which dialog. It lives apart from the
// main window so that the shell itself depends on no feature.

#include <QString>

namespace torva::gui {

class GuiContext;
class MainWindow;

// Registers every dialog the program has with the main window's menu.
void registerCommands(MainWindow& window, GuiContext& ctx);

// Opens the import of a REFI-QDA archive with `archive` chosen, as "Importieren (REFI-QDA)…"
// does after the file was picked.
void offerImport(MainWindow& window, const QString& archive);

} // namespace torva::gui
