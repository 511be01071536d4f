/*
 * Builds the text of a minimisation report and runs the whole minimise-and-save step.
 * runMinimisation calls minimise and stops with a message on either stop status. Otherwise it
 * writes the criterion and the two result lines to the working file, then assembles the report
 * through minimisationReport, which writes the header, the optional legend and the implicant list
 * and hands each group of implicants to appendBlock; caseNumberLines lays out the case numbers.
 * app.OutputLines serves as a scratch buffer, cleared before it is filled and again after both
 * files are written.
 */
#include "core/qca/report.h"

#include "core/app/strings_qca.h"
#include "core/app/work_file.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

namespace torva::qca {

namespace {

// A rule line is this many underscores; 15 numbers of 4 characters each fill 60 columns.
constexpr std::size_t kRuleWidth = 59;
constexpr std::size_t kNumbersPerLine = 15;
constexpr std::size_t kNumberWidth = 4;

// Pairs the label a line shows with an index into both m.primes and m.cases; the label can differ
// from the prime's own text by the marker.
struct Item {
    std::string label; // as it stands in its line ("< Cd" for the first secondary implicant)
    int prime = 0;
};

// For each item, writes a heading numbered from 1 within the block and then the numbers of the
// cases stored for its prime. After that come a rule, one count line per item in the same order,
// and a closing blank line. An empty item list still yields the rule and the blank.
void appendBlock(text::Lines& out, const std::vector<Item>& items, const Minimisation& m) {
    for (std::size_t j = 0; j < items.size(); ++j) {
        out.push_back(std::string(str::ReportArrow) + std::to_string(j + 1) +
                      std::string(str::ReportImplicantNo) + items[j].label +
                      std::string(str::ReportCasesOf));
        // item.prime must be a valid index into m.cases; the label only names the heading.
        auto numbers = caseNumberLines(m.cases[static_cast<std::size_t>(items[j].prime)]);
        out.insert(out.end(), numbers.begin(), numbers.end());
    }
    out.push_back(std::string(kRuleWidth, '_'));
    for (const auto& item : items)
        out.push_back(std::string(str::ReportImplicant) + item.label + ": " +
                      std::to_string(m.cases[static_cast<std::size_t>(item.prime)].size()) +
                      std::string(str::ReportCaseCount));
    out.push_back("");
}

} // namespace

// Right-aligns each number in 4 columns and breaks after every 15th, so 20 cases give one line of
// 15 numbers and one of 5. The partial last line is flushed after the loop, and an empty list
// gives no lines.
text::Lines caseNumberLines(const std::vector<int>& cases) {
    text::Lines out;
    std::string line;
    std::size_t inLine = 0;
    for (int c : cases) {
        line += text::padLeft(std::to_string(c), kNumberWidth);
        if (++inLine == kNumbersPerLine) {
            out.push_back(std::move(line));
            // A moved-from string has unspecified content, so it is cleared before the next number
            // is appended.
            line.clear();
            inLine = 0;
        }
    }
    if (inLine > 0)
        out.push_back(std::move(line));
    return out;
}

// Writes, in order: the file line, the criterion with its true or false word, a blank, the legend
// and a blank when present, a rule, the implicant texts indented by five blanks, and a block over
// all primes in m.primes order. Then comes the essential heading, with a second block when the E
// line names anything.
text::Lines minimisationReport(const TruthTable& table, const Minimisation& m,
                               const std::optional<text::Lines>& legend) {
    text::Lines out;
    out.push_back(std::string(str::ReportFile) + table.fileName);
    out.push_back(std::string(str::ReportCriterion) + std::to_string(m.criterion) +
                  std::string(m.criterionTrue ? str::ReportTrue : str::ReportFalse));
    out.push_back("");
    if (legend) {
        out.insert(out.end(), legend->begin(), legend->end());
        out.push_back("");
    }
    out.push_back(std::string(kRuleWidth, '_'));
    out.push_back("");
    out.push_back(std::string(str::ReportImplicants));
    for (const auto& prime : m.primes)
        out.push_back("     " + prime.text);
    out.push_back(std::string(str::ReportCases));
    out.push_back("");
    out.push_back(std::to_string(m.primes.size()) + " " + std::string(str::ReportImplicants));

    std::vector<Item> primes;
    for (std::size_t p = 0; p < m.primes.size(); ++p)
        primes.push_back({m.primes[p].text, static_cast<int>(p)});
    appendBlock(out, primes, m);

    out.push_back(std::string(str::ReportEssential));
    // An E line equal to its bare prefix names no implicant, so only the heading is written.
    if (m.eLine() != str::ELinePrefix) {
        // The items of the E line: the essential implicants, then the secondary ones, of which
        // the first carries the marker.
        std::vector<Item> items;
        for (int p : m.essential)
            items.push_back({m.primes[static_cast<std::size_t>(p)].text, p});
        for (std::size_t i = 0; i < m.secondary.size(); ++i) {
            const int p = m.secondary[i];
            const std::string& letters = m.primes[static_cast<std::size_t>(p)].text;
            items.push_back(
                {i == 0 ? text::trim(str::SecondaryMarker) + " " + letters : letters, p});
        }
        appendBlock(out, items, m);
    }
    return out;
}

// Drops the last four characters, meant for ".csv": "x_TT.csv" gives "x_TT" before the suffix for
// the criterion's value.
std::string reportFileName(std::string_view tableFile, bool criterionTrue) {
    return text::cpDropRight(tableFile, 4) +
           std::string(criterionTrue ? str::ReportSuffixTrue : str::ReportSuffixFalse);
}

// Cuts at the first '.', so "a.b_TT.csv" gives "a"; a name without '.' is kept whole, because
// substr up to npos takes everything.
std::string legendFileName(std::string_view tableFile) {
    return std::string(tableFile.substr(0, tableFile.find('.'))) +
           std::string(str::LegendExtension);
}

MinimiseRun runMinimisation(AppContext& app, Interaction& ui, const TruthTable& table,
                            int criterion, bool criterionTrue) {
    MinimiseRun run;
    const Minimisation m = minimise(table, criterion, criterionTrue);
    // The message names the opposite outcome: with criterionTrue it is AllFalse.
    if (m.status == MinimiseStatus::NoConfiguration) {
        ui.inform(MessageKind::Error, criterionTrue ? str::AllFalse : str::AllTrue);
        // Returns with done false and empty paths before any file is touched.
        return run;
    }
    if (m.status == MinimiseStatus::CannotReduce) {
        ui.inform(MessageKind::Warning, str::CannotReduce);
        return run;
    }
    const ProjectState& project = app.Project;
    run.impFile = text::resolveInDir(project.CodDir, str::ImpFileName);
    // The working file holds three lines: the criterion number, then the M and E lines of the
    // result.
    text::writeLines(run.impFile, {std::to_string(criterion), m.mLine(), m.eLine()});

    // A missing legend file leaves legend empty, and the report then omits that section.
    const auto legend =
        text::readLines(text::resolveInDir(project.ResDir, legendFileName(table.fileName)));
    // Cleared first so no earlier output enters the work file; every report line gets one leading
    // blank.
    app.OutputLines.clear();
    for (auto& line : minimisationReport(table, m, legend))
        app.OutputLines.push_back(" " + line);
    // The work file and the report file are written from the same lines, and OutputLines is
    // emptied afterwards, so the report survives only in the files.
    run.workFile = saveWorkFile(project, app.OutputLines);
    run.reportFile =
        text::resolveInDir(project.ResDir, reportFileName(table.fileName, criterionTrue));
    text::writeLines(run.reportFile, app.OutputLines);
    app.OutputLines.clear();
    run.done = true;
    return run;
}

} // namespace torva::qca
