#pragma once
// Deleting and replacing one code in every coding file of the project (f_delcod, f_repco).
// Before a coding file is rewritten its content as loaded is saved beside it as a one-step
// backup (interview1.aco gives interview1.ac_); the register is updated afterwards.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/maintenance/maintenance_files.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace torva::maintenance {

// What the two dialogs load when they are shown: the register (ProjectName + ".amc") and the
// data-file list (ProjectName + ".nam").
struct ProjectCodes {
    text::Lines registerLines;
    text::Lines dataFiles;
    // The code of every register line (the text before its first "|"), in register order.
    std::vector<std::string> codes() const;
};

enum class OpenCodesOutcome { Opened, NoRegister, NoDataFileList };

struct OpenCodesResult {
    OpenCodesOutcome outcome = OpenCodesOutcome::Opened;
    ProjectCodes codes;
};

// f_delcod shown: warning boxes for a missing register or a missing data-file list (its
// full path + " nicht gefunden!").
OpenCodesResult openForDelete(const ProjectState& p, Interaction& ui);
// f_repco shown: the same checks with plain messages (" Kein Textverzeichnis ..." for the list).
OpenCodesResult openForReplace(const ProjectState& p, Interaction& ui);

// The one-step backup name of a coding file: its last character replaced by "_".
std::string oneStepBackupName(std::string_view codingFileName);

struct AllFilesResult {
    bool done = false;         // every coding file was rewritten
    bool stopped = false;      // the hooks stopped the run between two files
    bool declined = false;     // the question was answered " NEIN "
    long long changed = 0;     // coding lines removed or replaced
    Written written;           // backups and coding files in order, then the register
    text::Lines registerLines; // the register as it stands afterwards

    // The coding files in which lines were removed or replaced.
    std::size_t changedFiles = 0;
};

// Removes every coding line whose code (trimmed) equals `code` (trimmed) from every coding
// file, and every register line of that code. An empty code changes nothing. A run stopped
// between two files leaves the files not reached as they were and rebuilds the register from
// the coding files, so that it counts what they hold.
AllFilesResult deleteCodeInAllFiles(const ProjectState& p, const ProjectCodes& codes,
                                    std::string_view code, Interaction& ui, const RunHooks& hooks);

// Replaces the code of every coding line whose code column equals `oldCode` exactly by
// `newCode`, after the question; the lines stay in place. The register line of the new code
// takes the number of replacements (added to its count and moved to the end, or appended) and
// the old code's line is removed. Empty fields or a " NEIN " change nothing (done false). A
// stopped run ends as the deletion's does.
AllFilesResult replaceCodeInAllFiles(const ProjectState& p, const ProjectCodes& codes,
                                     std::string_view oldCode, std::string_view newCode,
                                     Interaction& ui, const RunHooks& hooks);

} // namespace torva::maintenance
