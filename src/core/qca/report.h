#pragma once
// The report of a minimisation, and the run that writes it: the working file imp$$$.imp in
// the code directory, the report as the work file and as "<table>_Output_T.txt" (or "_F") in
// the result directory.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/qca/minimise.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>

namespace torva::qca {

// The case numbers, each right-aligned in 4 characters, 15 to a line.
text::Lines caseNumberLines(const std::vector<int>& cases);

// The report lines (without the one-blank prefix the saved report carries). `legend` holds
// the lines of the condition legend file when there is one.
text::Lines minimisationReport(const TruthTable& table, const Minimisation& result,
                               const std::optional<text::Lines>& legend);

// "<table without its last four characters>_Output_T.txt" (or "_Output_F.txt").
std::string reportFileName(std::string_view tableFile, bool criterionTrue);

// "<table up to its first '.'>.bed"
std::string legendFileName(std::string_view tableFile);

struct MinimiseRun {
    bool done = false; // false: stopped at one of the program's messages
    std::filesystem::path workFile;
    std::filesystem::path reportFile;
    std::filesystem::path impFile;
};

// The whole run of "OK": minimises, reports a stop (no qualifying configuration, nothing to
// reduce) as its message, otherwise writes imp$$$.imp, fills OutputLines with the report
// (every line preceded by a blank), saves it as the work file and the report file, and clears
// OutputLines. Throws text::FileError when a file cannot be written.
MinimiseRun runMinimisation(AppContext& app, Interaction& ui, const TruthTable& table,
                            int criterion, bool criterionTrue);

} // namespace torva::qca
