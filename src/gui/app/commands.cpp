// Which menu item opens which dialog, with its ModeNumber and presets. An item without a line
// here stays disabled.
#include "app/main_window.h"

namespace torva::gui {

void registerCommands(MainWindow& window, GuiContext& ctx) {
    (void)window;
    (void)ctx;
}

} // namespace torva::gui
