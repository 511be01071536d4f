#pragma once
// The table analysis shared by the dialog f_taban and the batch command `table analyse`: a
// definition is applied to every data file of the project. Each column (one code of each used
// level) takes the files that hold all its codes; in them the codings of each row code are
// listed (112) or counted (113). A level-1 speaker code narrows a file to that speaker's
// segments.
//
// Each coding file is read once per run: its lines are indexed by the codes the definition
// names, and the listing and the counts are taken from that index.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/app/run_hooks.h"
#include "core/tables/frequency_grid.h"
#include "core/tables/table_definition.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torva::tables {

enum class AnalysisKind { Codes = 112, Frequencies = 113 };

// The variant the definition's shape selects.
enum class Shape {
    NoColumns, // no level-1 column, or level 3 without level 2: only the header
    OneLevel,
    TwoLevels,
    ThreeLevels,
};
Shape shapeOf(const TableDefinition& d);

// One column of the analysis: the index of its code on each level (0 for an unused level),
// enumerated with level 1 outermost.
struct Column {
    std::size_t a = 0, b = 0, c = 0;
};
std::vector<Column> columnsOf(const TableDefinition& d);

// The header block, ended by the line " ".
text::Lines headerLines(const TableDefinition& d);

// The progress lines: at the start (`column` and `row` empty), then after each row of each
// column (`row` 0-based).
std::vector<std::string> progressLines(const TableDefinition& d,
                                       const std::optional<Column>& column = std::nullopt,
                                       std::optional<std::size_t> row = std::nullopt);

// The progress lines as the hooks get them: one text, the lines joined by "\n".
std::string progressText(const std::vector<std::string>& lines);

// The caption of f_taban: "Tabellenanalyse: (Projekt: name) Codierungen" or "... Häufigkeiten".
std::string analysisCaption(const ProjectState& p, AnalysisKind kind);

// Frequencies: the grid is laid out, to be shown before the export question.
using ShowGrid = std::function<void(const FrequencyGrid& grid)>;

enum class AnalysisOutcome {
    Completed,
    NoDefinitions,     // "Es gibt noch keine Tabelle zum Editieren!"
    NoneChosen,        // "Keine Tabellendefinition ausgewählt!"
    DefinitionMissing, // "Tabellendefinition " + name + " nicht gefunden!"
    BlankCode,         // the definition holds a code that is empty after removing blanks
    NoDataFileList,    // "Datei " + NamFileName + " nicht gefunden!"
    MissingCodingFile, // "Datei " + coding file + " nicht gefunden!"; nothing is written
    Stopped,           // the hooks asked to stop (the codings listing keeps the columns done)
};

struct AnalysisResult {
    AnalysisOutcome outcome = AnalysisOutcome::Completed;
    TableDefinition definition;
    Shape shape = Shape::NoColumns;
    // Every file written, the work file first.
    std::vector<std::filesystem::path> written;
    std::optional<FrequencyGrid> grid;
    bool exported = false;
};

// Runs one analysis with the chosen definition (a name as the file list shows it; empty or
// "*.ata" when none is chosen). The progress lines go to the hooks as one text, a line each,
// at the start and after each row of each column; the hooks are asked before each coding file
// is read and before each column. Frequencies of one level end with the export question
// "Wollen Sie diese Tabelle speichern?". A file that cannot be written throws text::FileError.
AnalysisResult runTableAnalysis(AppContext& app, AnalysisKind kind, std::string_view chosen,
                                Interaction& ui, const RunHooks& hooks,
                                const ShowGrid& showGrid = {});

} // namespace torva::tables
