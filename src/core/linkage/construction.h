#pragma once
// Linkages the user builds (dialog f_licon and the batch command `construct`): up to five
// codes in a grid, each row led by UND, ODER or NICHT; saved as ".ali" files and run over the
// project.

#include "core/linkage/engine.h"

#include <array>
#include <filesystem>
#include <string>

namespace torva::linkage {

struct GridRow {
    std::string op;   // " UND", " ODER", " NICHT" or empty
    std::string code; // empty when the cell is empty
};
using Grid = std::array<GridRow, 5>;

// The 10 lines of a construction file: operator and code of each row in turn.
text::Lines constructionLines(const Grid& grid);
// A construction file into the grid: each pair of lines fills one row, from the first.
Grid gridFromLines(const text::Lines& lines);
// The construction files of the project (CodDir, "*.ali"), sorted case-blind.
std::vector<std::string> listConstructions(const ProjectState& p);
// Loads a construction file of CodDir; nothing when it does not exist.
std::optional<Grid> loadConstruction(const ProjectState& p, std::string_view fileName);

enum class SaveConstructionOutcome {
    Saved,
    NoName,          // nothing typed: nothing happens
    Invalid,         // row 2 incomplete
    MissingOperator, // a row with a code but no operator
    UnsafeName,      // a name that would leave the code directory
    Declined,        // " NEIN " to the file name or to overwriting
};

struct SaveConstructionResult {
    SaveConstructionOutcome outcome = SaveConstructionOutcome::Saved;
    std::filesystem::path path;
    bool clearName = false; // the name field is emptied
};

// Saves the grid under the typed name (the operator of row 1 becomes " UND" first).
SaveConstructionResult saveConstruction(const ProjectState& p, Grid& grid, std::string_view name,
                                        Interaction& ui);

// A run as " LOS! " starts it. The grid is compacted (the dialog shows the result), the
// distance emptied when it holds anything but digits.
struct ConstructionRun {
    Grid grid;
    std::string distance = "30";
    std::string sequenceField;
    bool clearName = false;
};

LinkageResult runConstruction(AppContext& app, ConstructionRun& run, Interaction& ui,
                              const RunHooks& hooks);

// The elements of a compacted construction (for tests and the benchmark): operators and
// codes of the rows in order, with the distance.
Analysis constructionAnalysis(const ProjectState& p, const std::vector<GridRow>& elements,
                              const std::string& distanceField, long long distance,
                              const std::string& sequenceCode);

} // namespace torva::linkage
