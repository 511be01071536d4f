#pragma once
// Metacode definitions (".mcd" in the code directory): line 1 the metacode, filled with
// blanks to 60 characters; then the covered codes, one per line, sorted case-blind.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::maintenance {

inline constexpr std::size_t MetacodeWidth = 60;

struct MetacodeDefinition {
    std::string metacode;           // as entered or as line 1 holds it (untrimmed)
    std::vector<std::string> codes; // the covered codes
};

// The definition files of the code directory, sorted case-blind.
std::vector<std::string> listDefinitions(const ProjectState& p);

// Why a definition read from its file cannot be applied (edited by hand, cut short): an empty
// text when it can. A definition needs its metacode of at most 60 characters and at least one
// code; no code line is longer than a coding line's code can be.
std::string_view definitionFault(const MetacodeDefinition& d);
inline constexpr std::size_t MaxDefinitionCodeLength = 1000;

// Line 1 and the further lines of a definition file; nothing when it does not exist.
std::optional<MetacodeDefinition> readDefinition(const std::filesystem::path& path);

// The lines of a definition file: the metacode cut or filled to 60 characters, the codes.
text::Lines definitionLines(const MetacodeDefinition& d);

// f_mcdef created: the code and metacode directories must differ (the message only).
void warnSameDirectories(const ProjectState& p, Interaction& ui);

// f_mcdef shown: the register's codes in register order; nothing, after the message, when
// the register is missing.
std::optional<std::vector<std::string>> definitionRegisterCodes(const ProjectState& p,
                                                                Interaction& ui);

enum class DefinitionCheck {
    Ok,
    NoMetacode,   // the save prompt shown as a message
    NoCodes,      // "  Kein Projekt geöffnet und/ ..."
    RegisterCode, // "Schon vorhandene Codes können nicht ..." + the metacode
};

// OK's checks in their order: a metacode (blank counts as none), covered codes, and a
// metacode that is none of `registerCodes` (both compared trimmed).
DefinitionCheck checkDefinition(const MetacodeDefinition& d,
                                const std::vector<std::string>& registerCodes, Interaction& ui);

// The definition's file name for a typed name: blanks removed at both ends; a name with a "."
// is cut after it and "mcd" appended, otherwise ".mcd" is appended. Empty when nothing stays
// in front of the extension.
std::string definitionFileName(std::string_view typedName);

enum class SaveDefinitionOutcome {
    Saved,
    NoNameRetry,  // no name: the question answered " JA " (enter one)
    NoNameGiveUp, // no name: " NEIN " (the save view is left)
    UnsafeName,   // a name that would leave the code directory
    Declined,     // the overwrite question answered " NEIN "
};

struct SaveDefinitionResult {
    SaveDefinitionOutcome outcome = SaveDefinitionOutcome::Saved;
    std::filesystem::path path;
};

// Saves the definition under the typed name, with the questions of the save view, and shows
// "Metacode-Definition gespeichert!".
SaveDefinitionResult saveDefinition(const ProjectState& p, std::string_view typedName,
                                    const MetacodeDefinition& d, Interaction& ui);

} // namespace torva::maintenance
