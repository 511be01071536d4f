/*
 * Puts right what a killed run left behind. It first completes or rolls back the multi-file
 * changes in the code directory, then sweeps leftover temporaries, import staging folders and
 * killed export archives from the project's directories. At most one message says what happened.
 */
#include "core/app/recovery.h"

#include "core/app/strings_maintenance.h"
#include "core/exchange/qdpx_export.h"
#include "core/text/text_file.h"
#include "core/text/transaction.h"

#include <filesystem>
#include <string>

namespace torva {

namespace fs = std::filesystem;

void recoverInterruptedChanges(const ProjectState& p, Interaction& ui) {
    // Without a code directory nothing is touched, not even the other directories.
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
        // ".torva8-import-" + process id + "-" + six characters: an import's staging folder.
        text::removeLeftByEndedProcesses(p.BaseDir, ".torva8-import-");
    if (!p.ResDir.empty())
        exchange::removeKilledExports(p.ResDir);
    // Completion wins: when both counts are positive only the completed message appears, and when
    // both are zero nothing is said.
    if (r.completed > 0)
        ui.inform(MessageKind::Information, str::RecoveryCompleted);
    else if (r.rolledBack > 0)
        ui.inform(MessageKind::Information, str::RecoveryRolledBack);
}

} // namespace torva
