#pragma once
// The start of the desktop program: the program directory it works in, the installation tree
// in the user's home when it was started from elsewhere, and an archive to import when it was
// started on a .qdpx file (the desktop's double click).

#include <optional>
#include <string>

namespace torva::gui {

struct DesktopStart {
    // --prg as given (absolute); empty when the program was started without it.
    std::optional<std::string> progDir;
    // A REFI-QDA archive named on the command line, offered for import once the window shows.
    std::optional<std::string> archive;
};

// True when `arg` names a REFI-QDA archive (".qdpx", any letter case) that exists: the
// program then starts its window on it instead of reading `arg` as a batch command.
bool isArchiveArgument(const std::string& arg);

// Runs the desktop program until its main window closes; returns the exit status.
int runDesktop(int argc, char** argv, const DesktopStart& start);

} // namespace torva::gui
