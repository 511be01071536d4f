#include "core/app/recovery.h"

#include "core/app/strings_maintenance.h"
#include "core/exchange/qdpx_export.h"
#include "core/text/text_file.h"
#include "core/text/transaction.h"

#include <filesystem>
#include <string>

namespace torva {
namespace {

namespace fs = std::filesystem;

// ".torva8-import-" + process id + "-" + six characters: the staging folder of an import.
void removeDeadImportStaging(const fs::path& dir) {
    constexpr std::string_view Prefix = ".torva8-import-";
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(Prefix) || !it->is_directory(ec) ||
            text::ownedByLiveProcess(text::processOfName(name, Prefix)))
            continue;
        std::error_code rm;
        fs::remove_all(it->path(), rm);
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
        exchange::removeKilledExports(p.ResDir);
    if (r.completed > 0)
        ui.inform(MessageKind::Information, str::RecoveryCompleted);
    else if (r.rolledBack > 0)
        ui.inform(MessageKind::Information, str::RecoveryRolledBack);
}

} // namespace torva
