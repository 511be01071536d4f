#pragma once
// The start of the desktop program: the program directory it works in, the installation tree
// in the user's home when it was started from elsewhere, and an archive to import when it was
// started on a .qdpx file (the desktop's double click).

#include <optional>
#include <string>

namespace torva::gui {

struct DesktopStart {
    // The program directory: as --prg gave it, or the working directory.
    std::string progDir;
    bool progDirGiven = false;
    // A REFI-QDA archive named on the command line, offered for import once the window shows.
    std::optional<std::string> archive;
};

// Runs the desktop program until its main window closes; returns the exit status.
int runDesktop(int argc, char** argv, const DesktopStart& start);

} // namespace torva::gui
