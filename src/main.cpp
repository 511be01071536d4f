// torva8: without a command the desktop program, with a command one batch command.

#include "cli/cli.h"
#include "core/app/allocator.h"
#include "gui/app/desktop_start.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    torva::keepFreedMemoryForReuse();
    const auto start = torva::cli::runCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                                  std::cout, std::cerr);
    if (!start.desktop)
        return start.status;
    return torva::gui::runDesktop(argc, argv, {start.progDir, start.progDirGiven, start.archive});
}
