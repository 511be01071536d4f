#include "core/text/paths.h"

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
    int32_t flen = u_strFoldCase(nullptr, 0, u.data(), len, U_FOLD_CASE_DEFAULT, &err);
    std::u16string f(static_cast<std::size_t>(flen), u'\0');
    err = U_ZERO_ERROR;
    u_strFoldCase(f.data(), flen, u.data(), len, U_FOLD_CASE_DEFAULT, &err);
    return f;
}

} // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    return foldCase(a) == foldCase(b);
}

std::filesystem::path resolveInDir(const std::filesystem::path& dir, std::string_view name) {
    namespace fs = std::filesystem;
    fs::path exact = dir / fs::path(std::string(name));
    std::error_code ec;
    if (fs::exists(exact, ec))
        return exact;
    auto wanted = foldCase(name);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (foldCase(entry) == wanted)
            return it->path();
    }
    return exact;
}

bool existsInDir(const std::filesystem::path& dir, std::string_view name) {
    std::error_code ec;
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
    if (name.find("..") != std::string_view::npos)
        return false;
    return name.find('\0') == std::string_view::npos;
}

} // namespace torva::text
