#pragma once
// Inserting multiple codes (f_multco): every coding line of a base code gets companion lines
// over the same stretch with up to three further codes, in all coding files of the project.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/maintenance/maintenance_files.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::maintenance {

// f_multco shown: the register's codes; nothing, after " Kein  Coderegister  vorhanden!",
// when it is missing. A missing data-file list (NamFileName) is reported as well.
std::optional<std::vector<std::string>> multipleCodesRegister(const ProjectState& p,
                                                              Interaction& ui);

enum class MultipleOutcome {
    Inserted,
    NothingToAdd,   // no added code (or no base code): OK does nothing
    BadCode,        // an added code that cannot be stored
    NoDataFileList, // the list is missing (reported when the dialog was shown)
    Stopped,        // the hooks stopped the run between two files
};

struct MultipleResult {
    MultipleOutcome outcome = MultipleOutcome::Inserted;
    long long added = 0; // companion lines written
    Written written;     // coding files in order, then the register

    // The coding files that got companion lines.
    std::size_t changedFiles = 0;
};

// For each coding line whose code column equals `base` (untrimmed) adds a line with each
// non-blank code of `added` (untrimmed) over the same positions, unless the file already has
// that very line; each coding file once, sorted and written; then the register is rebuilt
// (also after a stop between two files, which is reported).
MultipleResult insertMultipleCodes(const ProjectState& p, std::string_view base,
                                   const std::array<std::string, 3>& added, Interaction& ui,
                                   const RunHooks& hooks);

} // namespace torva::maintenance
