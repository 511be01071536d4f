#pragma once
// Code table definitions (".ata" in the code directory): up to three levels of columns made
// of profile codes (level 1 also speaker codes), and the row codes whose codings the table
// analysis counts or lists per column.
//
//     2          level-1 columns
//     0          level-2 columns
//     0          level-3 columns
//     1          rows
//     /Geschlecht: weiblich
//     /Geschlecht: männlich
//     Arbeit
//
// Labels are positional ("A" to "P", "a" to "f", "1" to "6") and never stored.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/text/text_file.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::tables {

inline constexpr std::array<std::size_t, 3> MaxColumns = {16, 6, 6};
inline constexpr std::size_t MaxNameLength = 60;

struct TableDefinition {
    std::array<std::vector<std::string>, 3> levels; // column codes of levels 1, 2 and 3
    std::vector<std::string> rows;                  // kept in case-blind order

    const std::vector<std::string>& level(int n) const { return levels[std::size_t(n - 1)]; }
    std::vector<std::string>& level(int n) { return levels[std::size_t(n - 1)]; }
    bool operator==(const TableDefinition&) const = default;
};

// The label of column `index` (0-based) of level `level` (1 to 3): "A", "a" or "1".
std::string columnLabel(int level, std::size_t index);

// The lines of a definition file: the four counts, then the codes level by level and the rows.
text::Lines definitionLines(const TableDefinition& d);
// Reads the lines of a definition file: the four counts (a field that is no number counts as
// 0), then the codes from the positions they give; a file that ends early gives fewer codes.
TableDefinition parseDefinition(const text::Lines& lines);

// ---- Building a definition as the dialog does --------------------------------------------

// The codes the dialog offers: every line of the project's register (ProjectName + ".amc") cut
// before its first "|" (empty for a line without "|"), sorted case-blind. Nothing when the
// register does not exist.
std::optional<std::vector<std::string>> registerCodes(const ProjectState& p);
// "Noch nichts codiert in Projekt " + ProjectLabel (ProjectName while no label is set).
std::string nothingCodedMessage(const ProjectState& p);

enum class AddOutcome {
    Added,
    LevelFull,          // "Maximum an Spalten auf Ebene n erreicht!"
    SpeakerBelowLevel1, // "Sprechercodes können nur\rauf Ebene 1 verwendet werden!"
    NotProfileCode,     // " Spalten: nur Profilcodes oder Sprechercodes! "
    BlankCode,          // a code empty after removing blanks
};

// Adds a column code at the end of a level, after the dialog's checks; a refusal is shown and
// changes nothing.
AddOutcome addColumn(TableDefinition& d, int level, const std::string& code, Interaction& ui);
// Removes the column at `index` of a level; the later ones move up. False when there is none.
bool removeColumn(TableDefinition& d, int level, std::size_t index);
// Adds a row code in its case-blind place (after equal ones). Only a blank code is refused.
AddOutcome addRow(TableDefinition& d, const std::string& code, Interaction& ui);
// Removes the row at `index`. False when there is none.
bool removeRow(TableDefinition& d, std::size_t index);

// The checks of a new definition on confirming: at least two level-1 columns ("Nichts
// ausgewählt oder eingegeben!") and at least one row ("Noch keine Zeilen definiert!").
bool checkNewDefinition(const TableDefinition& d, Interaction& ui);

// ---- Stored definitions -------------------------------------------------------------------

// The definition files of the code directory ("*.ata"), sorted case-blind.
std::vector<std::string> listDefinitions(const ProjectState& p);

enum class LoadOutcome {
    Loaded,
    NoDefinitions, // "Es gibt noch keine Tabelle zum Editieren!"
    NoneChosen,    // "Keine Tabellendefinition ausgewählt!"
    Missing,       // "Tabellendefinition " + name + " nicht gefunden!"
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Loaded;
    TableDefinition definition;
    std::string fileName; // the file as found on disk (Tab.ata)
};

// Loads the chosen definition file (a name as the file list shows it; empty or "*.ata" when
// none is chosen) with the dialogs' messages for a failure. Each level keeps at most its
// MaxColumns codes, the rows are sorted case-blind.
LoadResult loadDefinition(const ProjectState& p, std::string_view chosen, Interaction& ui);

enum class SaveOutcome {
    Saved,
    NoName,      // "Kein/e Dateinamen eingegeben"
    NameWithDot, // "Nur Namen eingeben - keine Extension!"
    UnsafeName,  // a path separator in the name
    Declined,    // the overwrite question answered " NEIN "
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    // What the name field shows afterwards: the name without its last four characters after
    // a name with a ".", empty after a declined overwrite, else the name as typed.
    std::string shownName;
    std::filesystem::path path; // the file written
};

// Saves a definition under a typed name (at most 60 characters, no "."): the checks of the
// dialog in their order, then the overwrite question when a definition of that name exists.
SaveResult saveDefinition(const ProjectState& p, std::string_view typedName,
                          const TableDefinition& d, Interaction& ui);

} // namespace torva::tables
