#pragma once
// Code catalogues (".cco" in the code directory): a named selection of register codes, one
// code per line, sorted case-blind, each code once. Every search works on one catalogue.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::retrieval {

// The register file the catalogue dialog reads: NamFileName is lower-cased (the shared value
// itself changes), a trailing ".nam" is cut and ".amc" appended (Study.NAM gives study.amc).
std::string catalogueRegisterName(ProjectState& p);

// The register codes as the catalogue dialog lists them: the register lines sorted case-blind,
// each cut before its first "|" (an empty code for a line without "|"). Nothing when the
// register file does not exist.
std::optional<std::vector<std::string>> catalogueRegisterCodes(ProjectState& p);

// The catalogue files of the code directory.
std::vector<std::string> listCatalogues(const ProjectState& p);

// The lines of a catalogue file, each converted to UTF-8.
text::Lines loadCatalogue(const std::filesystem::path& path);

// The name of a catalogue file up to its first "." (topics.cco gives topics).
std::string catalogueName(std::string_view fileName);

enum class SaveCatalogueOutcome {
    Saved,
    NoName,         // "Name zum Speichern des Katalogs!"
    EmptySelection, // "Der Katalog ist leer - \rkein Code ausgewählt!"
    UnsafeName,     // a name that would leave the code directory
    Declined,       // the overwrite question answered " NEIN "
    Dismissed,      // the overwrite question closed without an answer: nothing changes
};

struct SaveCatalogueResult {
    SaveCatalogueOutcome outcome = SaveCatalogueOutcome::Saved;
    // The name as the name field shows it afterwards: cut before its first "." (or empty after
    // a declined overwrite, as typed after a dismissed one).
    std::string shownName;
    std::filesystem::path path; // the file written
};

// Saves a selection under the typed name: the checks of the dialog in their order, the name
// cut before its first ".", ".cco" appended, the overwrite question for an existing file. The
// selection is written in its sorted order.
SaveCatalogueResult saveCatalogue(const ProjectState& p, std::string_view typedName,
                                  const std::vector<std::string>& selection, Interaction& ui);

} // namespace torva::retrieval
