// Which menu item opens which dialog, with its ModeNumber and presets. An item without a line
// here stays disabled.
#include "app/main_window.h"

// dialogs of the projects
#include "project/fopro.h"
#include "project/newpro.h"
// dialogs of the coding workspace
// dialogs of retrieval
// dialogs of QCA
// dialogs of the shell
#include "app/f_about.h"
#include "app/f_hilfe.h"

namespace torva::gui {

void registerCommands(MainWindow& window, GuiContext& ctx) {
    // projects
    window.registerCommand("MNew", {0, [&ctx](QWidget* p) { return new newpro(ctx, p); }});
    window.registerCommand("Mopen", {0, [&ctx](QWidget* p) { return new fopro(ctx, p); }});
    // coding workspace
    // retrieval
    // QCA
    // help and about
    window.registerCommand("MContent", {0, [&ctx](QWidget* p) { return new FHilfe(ctx, p); }});
    window.registerCommand("MenuItem6", {0, [&ctx](QWidget* p) { return new FAbout(ctx, p); }});
    (void)window;
    (void)ctx;
}

} // namespace torva::gui
