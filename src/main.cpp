// torva8: without a command the desktop program, with a command one batch command.

#include "cli/cli.h"
#include "core/app/allocator.h"
#include "core/app/strings.h"
#include "gui/app/gui_context.h"
#include "gui/app/main_window.h"
#include "gui/menu/commands.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    torva::keepFreedMemoryForReuse();
    const auto start = torva::cli::runCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                                  std::cout, std::cerr);
    if (!start.desktop)
        return start.status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(torva::gui::qs(torva::str::AppTitle));
    torva::gui::GuiContext ctx(start.progDir);
    torva::gui::MainWindow window(ctx);
    torva::gui::registerCommands(window, ctx);
    window.show();
    return QApplication::exec();
}
