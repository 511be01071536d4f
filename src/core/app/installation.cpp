/*
 * Decides whether a directory can serve as the program directory, and builds the home installation
 * tree, creating directories and copying the help texts only where they are missing.
 */
#include "core/app/installation.h"

#include "core/app/strings.h"
#include "core/text/paths.h"

namespace torva {

namespace fs = std::filesystem;

bool isProgramDirectory(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return false;
    if (text::existsInDir(dir, str::ConfigFileName))
        return true;
    fs::path name = dir.filename();
    // A path ending in a separator has an empty file name, so "/x/prg/" is judged by "prg".
    if (name.empty())
        name = dir.parent_path().filename();
    return text::sameNameIgnoringCase(name.string(), "prg");
}

fs::path homeProgramDirectory(const fs::path& home) {
    return home / HomeInstallationName / "prg";
}

bool ensureInstallation(const fs::path& progDir, const fs::path& helpSource) {
    const fs::path base = progDir.parent_path();
    // Checked before create_directories, so the result tells whether this call made progDir.
    const bool made = !fs::exists(progDir);
    fs::create_directories(progDir);
    for (const char* sub : {"cod", "mco", "res"})
        fs::create_directories(base / sub);
    // The help and about texts: copied only where the tree has none, so a user's own stay.
    for (const char* file : {"help.txt", "about.txt"}) {
        const fs::path from = helpSource / file;
        std::error_code ec;
        if (fs::is_regular_file(from, ec) && !text::existsInDir(progDir, file))
            fs::copy_file(from, progDir / file, ec);
    }
    return made;
}

} // namespace torva
