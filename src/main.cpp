// torva8: without a command the desktop program, with a command one batch command.

#include "cli/cli.h"
#include "core/app/allocator.h"
#include "gui/app/desktop_start.h"
#include "gui/charts/chart_drawing.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    torva::keepFreedMemoryForReuse();
    // The batch commands run on core; the one that draws charts borrows the GUI's drawing.
    const torva::cli::Services services{torva::gui::writeChartFile};
    const auto start = torva::cli::runCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                                  std::cout, std::cerr, services);
    if (!start.desktop)
        return start.status;
    return torva::gui::runDesktop(argc, argv, {start.progDir, start.progDirGiven, start.archive});
}
