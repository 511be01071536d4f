#pragma once
// The composition of the program: which menu item opens which dialog. It lives apart from the
// main window so that the shell itself depends on no feature.

namespace torva::gui {

class GuiContext;
class MainWindow;

// Registers every dialog the program has with the main window's menu.
void registerCommands(MainWindow& window, GuiContext& ctx);

} // namespace torva::gui
