#pragma once
// File names are matched without regard to letter case on every file system.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torva::text {

// True when the two names are equal ignoring letter case (Unicode case folding).
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// The existing entry of `dir` whose name equals `name` ignoring case (an exact match wins);
// when there is none, dir / name. Writers use it so that they replace the existing file
// instead of creating a second one that differs only in case.
std::filesystem::path resolveInDir(const std::filesystem::path& dir, std::string_view name);

// A file as the user names it outside the project's own files: a path (one that holds a "/"),
// made absolute, or a bare name in `dir` resolved as resolveInDir does.
std::filesystem::path pathOrNameIn(const std::filesystem::path& dir, const std::string& given);

// One listing of a directory, for runs that resolve many names in it: the same answers as
// resolveInDir without reading the directory once per name. Refresh it when the run itself
// creates files there.
class DirectoryIndex {
public:
    explicit DirectoryIndex(std::filesystem::path dir);
    // As resolveInDir: the existing entry whose name equals `name` (an exact match wins, then
    // the first entry equal ignoring case), otherwise dir / name.
    std::filesystem::path resolve(std::string_view name) const;
    // True when resolve finds an existing regular file.
    bool exists(std::string_view name) const;
    void refresh();
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::unordered_map<std::string, bool> exact_;            // name -> is a regular file
    std::unordered_map<std::u16string, std::string> folded_; // folded name -> first entry
};

// True when resolveInDir finds an existing regular file.
bool existsInDir(const std::filesystem::path& dir, std::string_view name);

// Names of the regular files in `dir` (unsorted); empty when the directory is missing.
std::vector<std::string> listFiles(const std::filesystem::path& dir);

// Names of the files of `dir` that match a mask of "*" and "?" wildcards, compared without
// regard to letter case ("*.cco"), sorted case-blind.
std::vector<std::string> listByMask(const std::filesystem::path& dir, std::string_view mask);

// dir + separator + name, as a string (directories are stored without a trailing separator).
std::string joinPath(std::string_view dir, std::string_view name);

// A name typed by the user for a file (or read from a list of file names): refused when it
// holds a path separator, "..", or a control character (line feed, CR, NUL, tab, ...), or
// consists only of dots (and blanks). An empty name passes: callers report it their own way.
bool isSafeFileName(std::string_view name);

} // namespace torva::text
