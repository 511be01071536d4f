#pragma once
// Where the desktop program works when it is started without --prg. A program directory of
// its own (one that holds torva8.ini, or is named "prg") is used as it stands; a start from
// anywhere else (the desktop's menu, a double click on an archive) uses the installation tree
// in the user's home, made with the help files on first use.

#include <filesystem>
#include <optional>
#include <string>

namespace torva {

// The name of the installation tree made in the user's home.
inline constexpr const char* HomeInstallationName = "TORVA8";

// True when `dir` can serve as the program directory as it is: it holds the configuration
// file (matched ignoring case) or is itself named "prg" (ignoring case).
bool isProgramDirectory(const std::filesystem::path& dir);

// The program directory of the tree in `home`: home/TORVA8/prg.
std::filesystem::path homeProgramDirectory(const std::filesystem::path& home);

// Makes the installation tree of `progDir` (progDir itself and the cod, mco and res
// directories beside it) where it is missing and copies help.txt and about.txt from `helpSource`
// into prg when prg lacks them. Returns true when the tree was made now (the first start), false
// when it was there. Throws std::filesystem::filesystem_error when a directory cannot be made.
bool ensureInstallation(const std::filesystem::path& progDir,
                        const std::filesystem::path& helpSource);

} // namespace torva
