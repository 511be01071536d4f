#pragma once
// Import of a REFI-QDA project archive (".qdpx") as a new project of the installation.
//
// Sources become data files (names made safe and unique), nested codes are flattened to their
// path joined by " > ", text selections become the lines they touch, audio and video
// selections tenths of a second, notes attached to a coding (or to a selection: its first
// code) become memos, and variables of cases become profile codes "/Name: value" over the
// whole data file. What has no place in the project (pictures, PDF documents, positions
// beyond 99999, links, sets, graphs, ...) is listed in the closing message and in a report
// file in the result directory.
//
// The archive is read defensively: entries with an absolute path or ".." refuse the whole
// archive, declared sizes are checked before anything is extracted, and everything is built
// in a staging directory first; the installation changes only when the whole import has
// succeeded.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/app/run_hooks.h"
#include "core/exchange/qdpx_export.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace torva::exchange {

enum class ImportOutcome {
    Imported,
    NameMissing,   // "Projektname fehlt!"
    InvalidName,   // a path separator or ".." in the name
    ProjectExists, // a project of that name is there already
    Refused,       // the archive cannot be read or is not acceptable; nothing written
    Stopped,       // the hooks asked to stop before the files were moved in; nothing written
};

struct ImportResult {
    ImportOutcome outcome = ImportOutcome::Imported;
    std::string projectName;
    ExchangeCounts counts;
    std::vector<std::string> notTaken;
    std::filesystem::path report;
    std::vector<std::filesystem::path> written; // data-file list, ini, marker, report
};

// Imports `archive` as the new project `nameText` (trimmed) and makes it the current project.
// The hooks are asked before each source while the project is planned and built in the
// staging directory; the last step, moving the files into the installation and making the
// project current, announces itself with ImportMovingIn and is never interrupted.
ImportResult importProject(AppContext& app, const std::filesystem::path& archive,
                           std::string_view nameText, Interaction& ui, const RunHooks& hooks);

// The line a text selection's start or end falls on, for a text whose lines begin at the
// given code point offsets (1-based). A selection that ends at the very start of a non-empty
// line does not take that line.
long long lineOfStart(const std::vector<long long>& lineStarts, long long offset);
long long lineOfEnd(const std::vector<long long>& lineStarts,
                    const std::vector<long long>& lineLengths, long long start, long long end);

} // namespace torva::exchange
