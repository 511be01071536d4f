/*
 * Finds files by name regardless of letter case, comparing names by ICU case folding. An exact
 * name is tried first; otherwise the directory is scanned for an entry that folds to the same
 * text. DirectoryIndex lists a directory once into an exact map and a folded map, so repeated
 * lookups do not scan the directory again until refresh is called. Alongside this the file lists
 * regular files, filters them by a wildcard mask and checks a file name for separators, double
 * dots and control characters.
 */
#include "core/text/paths.h"

#include "core/text/collation.h"
#include "core/text/strings_util.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <system_error>

namespace torva::text {
namespace {

std::u16string foldCase(std::string_view s) {
    std::u16string u = toU16(s);
    const auto len = static_cast<int32_t>(u.size());
    UErrorCode err = U_ZERO_ERROR;
    // With no buffer, u_strFoldCase returns the length it needs and sets an overflow error, so err
    // is reset before the real call.
    int32_t flen = u_strFoldCase(nullptr, 0, u.data(), len, U_FOLD_CASE_DEFAULT, &err);
    std::u16string f(static_cast<std::size_t>(flen), u'\0');
    err = U_ZERO_ERROR;
    u_strFoldCase(f.data(), flen, u.data(), len, U_FOLD_CASE_DEFAULT, &err);
    return f;
}

// Wildcard match of lower-cased texts: "*" any run, "?" one character.
bool globMatch(std::string_view name, std::string_view mask) {
    // Only the last star is backtracked: on a mismatch it takes one more character of the name,
    // and matching resumes after it. Example: with mask a*c and name abbc, the star first takes
    // nothing, b fails against c, and the star grows until c matches. "?" and a growing star
    // advance by a whole UTF-8 character through cpOffset.
    std::size_t n = 0, m = 0;
    std::size_t starM = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starM = m++;
            starN = n;
        } else if (m < mask.size() && mask[m] == '?') {
            n += cpOffset(name.substr(n), 1);
            ++m;
        } else if (m < mask.size() && mask[m] == name[n]) {
            ++n;
            ++m;
        } else if (starM != std::string_view::npos) {
            m = starM + 1;
            starN += cpOffset(name.substr(starN), 1);
            n = starN;
        } else {
            return false;
        }
    }
    // Stars left at the end of the mask match the empty rest.
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

} // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    return foldCase(a) == foldCase(b);
}

std::filesystem::path pathOrNameIn(const std::filesystem::path& dir, const std::string& given) {
    // A name with a slash is a path of its own and is made absolute against the working directory,
    // not against dir.
    if (given.find('/') != std::string::npos)
        return std::filesystem::absolute(given).lexically_normal();
    return resolveInDir(dir, given);
}

std::filesystem::path resolveInDir(const std::filesystem::path& dir, std::string_view name) {
    namespace fs = std::filesystem;
    fs::path exact = dir / fs::path(std::string(name));
    std::error_code ec;
    // An exact name wins even when another entry folds to the same text.
    if (fs::exists(exact, ec))
        return exact;
    auto wanted = foldCase(name);
    // Returns the first entry, in listing order, whose name folds to the same text. If the
    // directory cannot be read, the loop ends through ec and the exact path is returned even
    // though it does not exist.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (foldCase(entry) == wanted)
            return it->path();
    }
    return exact;
}

DirectoryIndex::DirectoryIndex(std::filesystem::path dir) : dir_(std::move(dir)) {
    refresh();
}

void DirectoryIndex::refresh() {
    namespace fs = std::filesystem;
    exact_.clear();
    folded_.clear();
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        std::error_code fec;
        // A failed type check counts as not a regular file, but the name is still listed.
        exact_.emplace(entry, it->is_regular_file(fec));
        folded_.emplace(foldCase(entry), entry);
    }
}

std::filesystem::path DirectoryIndex::resolve(std::string_view name) const {
    std::string key(name);
    if (exact_.count(key))
        return dir_ / key;
    auto it = folded_.find(foldCase(name));
    return it == folded_.end() ? dir_ / key : dir_ / it->second;
}

bool DirectoryIndex::exists(std::string_view name) const {
    std::string key(name);
    if (auto it = exact_.find(key); it != exact_.end())
        return it->second;
    auto it = folded_.find(foldCase(name));
    if (it == folded_.end())
        return false;
    // A match after folding reports whether the original entry is a regular file, so a directory
    // of that name counts as absent.
    return exact_.at(it->second);
}

bool existsInDir(const std::filesystem::path& dir, std::string_view name) {
    std::error_code ec;
    // Unlike DirectoryIndex, the directory is read afresh on every call.
    return std::filesystem::is_regular_file(resolveInDir(dir, name), ec);
}

std::vector<std::string> listFiles(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (it->is_regular_file(fec))
            names.push_back(it->path().filename().string());
    }
    return names;
}

std::string joinPath(std::string_view dir, std::string_view name) {
    return (std::filesystem::path(std::string(dir)) / std::string(name)).string();
}

bool isSafeFileName(std::string_view name) {
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    // Any two dots in a row are refused, even inside a name such as a..b.
    if (name.find("..") != std::string_view::npos)
        return false;
    // Control characters (line feed, CR, NUL, tab, ...) would break the line-based files the
    // name is written into, such as torva8.ini and the data-file list.
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            return false;
    }
    // "." (or dots and blanks only) names the directory itself.
    const bool anyDot = name.find('.') != std::string_view::npos;
    // A name without dots passes. A name with dots needs some character other than a dot or a
    // blank, so "." and ". ." fail.
    return !anyDot || name.find_first_not_of(". ") != std::string_view::npos;
}

std::vector<std::string> listByMask(const std::filesystem::path& dir, std::string_view mask) {
    // Both name and mask are lowered so the match ignores case, and the result is sorted
    // case-blind.
    const std::string lowerMask = toLower(mask);
    std::vector<std::string> names;
    for (auto& name : listFiles(dir))
        if (globMatch(toLower(name), lowerMask))
            names.push_back(std::move(name));
    sortCaseBlind(names);
    return names;
}

} // namespace torva::text
