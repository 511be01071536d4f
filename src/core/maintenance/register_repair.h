#pragma once
// Repairing the code register: deleting it (f_master) and reconstructing it from the coding
// files of a chosen data-file list (f_MCrek), which also rewrites torva8.ini in its 11-line
// form.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/maintenance/maintenance_files.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::maintenance {

// f_master shown: ProjectLabel := line 2 of torva8.ini when the file exists.
void readRegisterLabel(ProjectState& p);

// The register f_master shows: CodDir / ProjectLabel + ".amc".
std::filesystem::path labelRegisterPath(const ProjectState& p);

// Its lines; nothing when it does not exist (the dialog then shows its red notice).
std::optional<text::Lines> labelRegisterLines(const ProjectState& p);

// The red notice of f_master, as its list shows it.
std::vector<std::string> noRegisterNotice();

// Deletes the register and shows where to reconstruct it. False when there was none.
bool deleteRegister(const ProjectState& p, Interaction& ui);

// The data-file lists of the code directory ("*.nam"), sorted case-blind.
std::vector<std::string> listDataFileLists(const ProjectState& p);

// A list's data files as f_MCrek shows them: sorted case-blind; nothing when it is missing.
std::optional<text::Lines> reconstructionFiles(const ProjectState& p, std::string_view listName);

enum class ReconstructOutcome {
    Reconstructed,
    NoList,
    Stopped, // the hooks stopped the count between two files: nothing is written
    // Every coding file of the list is in the version-7 layout: nothing is written.
    OnlyOldLayout,
};

struct ReconstructResult {
    ReconstructOutcome outcome = ReconstructOutcome::Reconstructed;
    text::Lines registerLines;
    Written written; // the copy of the list, torva8.ini, the register
};

// Rebuilds ProjectName + ".amc" from the coding files of the list's data files (in its sorted
// order, each coding file once), counting each line under its trimmed code; a line without a
// code is reported with its data file's name and not counted. An empty name (no list chosen)
// or a missing list gives "Kein Dateiverzeichnis ausgewählt!". The files are written once
// every coding file is counted; the progress ends with "Fertig". Coding files still in the
// version-7 layout are left out and named; when the list has no other, nothing is written.
ReconstructResult reconstructRegister(const ProjectState& p, std::string_view listName,
                                      Interaction& ui, const RunHooks& hooks);

} // namespace torva::maintenance
