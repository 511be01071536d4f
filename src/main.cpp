// torva8: without a command the desktop program, with a command one batch command.

#include "cli/cli.h"
#include "core/app/allocator.h"
#include "core/app/strings.h"
#include "gui/app/desktop_start.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    torva::keepFreedMemoryForReuse();
    namespace fs = std::filesystem;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string progDir = fs::current_path().string();
    std::optional<std::string> prgGiven;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (rest.empty() && (a == "--help" || a == "-h")) {
            torva::cli::printHelp(std::cout);
            return 0;
        }
        if (rest.empty() && a == "--version") {
            std::cout << "torva8 " << TORVA8_VERSION << '\n';
            return 0;
        }
        if (rest.empty() && a == "--prg") {
            if (i + 1 >= args.size()) {
                std::cerr << "torva8: --prg needs a directory\nusage: torva8 [--prg DIR] "
                             "[COMMAND [ARG...]]\n";
                return 2;
            }
            // A relative program directory is made absolute; stored directories never end
            // in a separator.
            fs::path p = fs::absolute(args[++i]).lexically_normal();
            std::string s = p.string();
            while (s.size() > 1 && s.back() == '/')
                s.pop_back();
            progDir = s;
            prgGiven = s;
            continue;
        }
        if (rest.empty() && a.rfind("--", 0) == 0 && a != "--yes") {
            std::cerr << "torva8: unknown option '" << a << "'; see 'torva8 --help'\n";
            return 2;
        }
        rest.push_back(a);
    }
    // The desktop opens a double-clicked archive with the program: its window starts on it.
    std::optional<std::string> archive;
    if (rest.size() == 1 && torva::gui::isArchiveArgument(rest.front()))
        archive = fs::absolute(rest.front()).string();
    else if (!rest.empty())
        return torva::cli::run(progDir, rest, std::cout, std::cerr);
    return torva::gui::runDesktop(argc, argv, {prgGiven, archive});
}
