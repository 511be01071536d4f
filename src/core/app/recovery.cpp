#include "core/app/recovery.h"

#include "core/app/strings_maintenance.h"
#include "core/text/text_file.h"
#include "core/text/transaction.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace torva {
namespace {

namespace fs = std::filesystem;

bool processAlive(long long pid) {
    return pid > 0 && pid != ::getpid() &&
           (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// ".torva8-import-" + process id + "-" + six characters: the staging folder of an import.
void removeDeadImportStaging(const fs::path& dir) {
    constexpr std::string_view Prefix = ".torva8-import-";
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(Prefix) || !it->is_directory(ec))
            continue;
        const std::string rest = name.substr(Prefix.size());
        const auto dash = rest.find('-');
        long long pid = 0;
        if (dash != std::string::npos && dash > 0 && dash <= 9 &&
            rest.find_first_not_of("0123456789") == dash)
            pid = std::stoll(rest.substr(0, dash));
        if (processAlive(pid))
            continue;
        std::error_code rm;
        fs::remove_all(it->path(), rm);
    }
}

// libzip writes an archive as NAME.qdpx.XXXXXX and renames it at its end; a file of that form
// that has not grown for a while belongs to an export that was killed.
void removeStaleExportArchives(const fs::path& dir) {
    constexpr auto Quiet = std::chrono::minutes(2);
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto mark = name.rfind(".qdpx.");
        if (mark == std::string::npos || name.size() != mark + 12 || !it->is_regular_file(ec))
            continue;
        std::error_code fe;
        const auto when = fs::last_write_time(it->path(), fe);
        if (fe || fs::file_time_type::clock::now() - when < Quiet)
            continue;
        fs::remove(it->path(), fe);
    }
}

} // namespace

void recoverInterruptedChanges(const ProjectState& p, Interaction& ui) {
    if (p.CodDir.empty())
        return;
    const text::Recovered r = text::completeInterruptedChanges(p.CodDir);
    // The prepared files of changes that never reached their journal.
    const std::string setDir =
        p.McoDir.empty() ? std::string() : (fs::path(p.McoDir) / str::SetDirectory).string();
    for (const std::string& dir : {p.CodDir, p.McoDir, setDir, p.ResDir, p.BaseDir})
        if (!dir.empty())
            text::removeStaleTemporaries(dir);
    if (!p.BaseDir.empty())
        removeDeadImportStaging(p.BaseDir);
    if (!p.ResDir.empty())
        removeStaleExportArchives(p.ResDir);
    if (r.completed > 0)
        ui.inform(MessageKind::Information, str::RecoveryCompleted);
    else if (r.rolledBack > 0)
        ui.inform(MessageKind::Information, str::RecoveryRolledBack);
}

} // namespace torva
