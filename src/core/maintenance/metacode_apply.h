#pragma once
// Applying a metacode definition to every coding file of the project (f_metaco) and undoing a
// replacement from its backup set (f_appm).
//
// A replacement (mode 170) first saves each coding file into a backup set in the metacode
// directory ($mco03interview.mco) and indexes the set by an information file in its "reg"
// subdirectory ($$mco03interview.mco); an addition (mode 171) keeps the codings and adds a
// metacode line for each affected one, without a backup, unless the file holds that very line
// already (so a segment with two covered codes gets one, and a second addition adds nothing). A
// coding line is affected when its code, trimmed, equals one of the covered codes, trimmed.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/maintenance/maintenance_files.h"
#include "core/maintenance/metacode_definition.h"
#include "core/text/text_file.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::maintenance {

inline constexpr int ModeReplaceByMetacode = 170;
inline constexpr int ModeAddMetacode = 171;

// A definition chosen in f_metaco: its file name and content.
struct ChosenDefinition {
    std::string fileName;
    MetacodeDefinition definition;
};

// f_metaco created: false, after the error box, when the code and metacode directories are
// the same (the dialog is then not set up).
bool checkSeparateDirectories(const ProjectState& p, Interaction& ui);

// f_metaco shown: the register's non-empty codes; nothing, after the warning "Noch kein
// Coderegister verfügbar!", when it is missing.
std::optional<std::vector<std::string>> metacoRegisterCodes(const ProjectState& p, Interaction& ui);

// A definition file chosen: nothing, after the message, when the register or the file is
// missing.
std::optional<ChosenDefinition> chooseDefinition(const ProjectState& p, std::string_view fileName,
                                                 Interaction& ui);

// The name of the next backup set: "$mco00" for the first (creating McoDir/reg, with the
// information box when it did not exist), otherwise the number of the highest-sorting
// information file + 1, 99 followed by 01.
std::string nextSetName(const ProjectState& p, Interaction& ui);

enum class ApplyOutcome {
    Applied,
    NothingChosen,  // no covered codes: OK does nothing
    BlankMetacode,  // a definition without a metacode
    NoDataFileList, // " Kein Textverzeichnis (*.nam) verfügbar!"
    Stopped,        // the hooks stopped the run between two files
};

struct ApplyResult {
    ApplyOutcome outcome = ApplyOutcome::Applied;
    std::string setName; // mode 170: the backup set written
    long long affected = 0;
    Written written; // backups, information file and coding files in order, then the register

    // The coding files in which lines were replaced or added (`affected` of them).
    std::size_t changedFiles = 0;
};

// Applies the definition in mode 170 or 171 to every coding file of the data-file list
// (NamFileName), each once, then rebuilds the register and shows the closing information box.
// `now` stamps the information file of a backup set. A run stopped between two files keeps
// the files done (a replacement's backup set holds their backups), rebuilds the register and
// reports the stop instead of the closing box.
ApplyResult applyMetacode(const ProjectState& p, const ChosenDefinition& chosen, int mode,
                          Interaction& ui, const RunHooks& hooks,
                          std::time_t now = std::time(nullptr));

// ---- Undo ----------------------------------------------------------------------------------

// One backup set as its information file describes it.
struct MetacodeSet {
    std::string infoFile;       // $$mco03interview.mco
    std::string metacode;       // line 1 after its first ">", without the last character
    std::string dateLine;       // line 2
    std::string timeLine;       // line 3
    std::string definitionFile; // line 4

    // The set's first backup file: the information file name without its first "$".
    std::string firstBackup() const;
    // The set name: the first six characters of the first backup ("$mco03").
    std::string setName() const;
};

// The sets of McoDir/reg, in the sorted order of their information files.
std::vector<MetacodeSet> listMetacodeSets(const ProjectState& p);

// The text of a date or time line after its first ":" and the blank that follows.
std::string infoValue(std::string_view line);

// The covered codes of the set's definition (its lines from the second on, from CodDir).
std::vector<std::string> setCoveredCodes(const ProjectState& p, const MetacodeSet& set);

// The first backup of the set, one entry per line: its from text, a blank, its code column.
std::vector<std::string> setPreview(const ProjectState& p, const MetacodeSet& set);

struct RestoreResult {
    int missing = 0; // data files without a backup in the set (" -- NICHTS GEFUNDEN -- ")
    Written written; // coding files, then the register
    bool noDataFileList = false;
    bool stopped = false; // the hooks stopped the run between two files

    // The coding files written back from the set.
    std::size_t restored = 0;
};

// Writes each backup of the set back as its coding file (each coding file once) and rebuilds
// the register. An empty set name finds no backup. A stopped run rebuilds the register too and
// reports the stop.
RestoreResult restoreMetacodeSet(const ProjectState& p, std::string_view setName, Interaction& ui,
                                 const RunHooks& hooks);

} // namespace torva::maintenance
