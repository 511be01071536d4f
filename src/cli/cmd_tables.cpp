// table define and table analyse: what the table definition dialog f_table and the table
// analysis f_taban do for the given choices, without windows.
#include "cli/commands_list.h"
#include "core/app/strings_tables.h"
#include "core/tables/table_analysis.h"
#include "core/tables/table_definition.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <array>

namespace torva::cli {

namespace {

// The export question is answered " JA " by --export and " NEIN " without it; everything else
// goes to the console.
class ExportAnswer : public Interaction {
public:
    ExportAnswer(Interaction& ui, bool answer) : ui_(ui), answer_(answer) {}
    void inform(MessageKind kind, std::string_view text) override { ui_.inform(kind, text); }
    bool ask(std::string_view, std::string_view text) override {
        // Shown as the console shows any question with its answer.
        ui_.inform(MessageKind::Message, std::string(text) + (answer_ ? "\r-> JA" : "\r-> NEIN"));
        return answer_;
    }

private:
    Interaction& ui_;
    bool answer_;
};

} // namespace

int runTableDefine(CliContext& ctx, const std::vector<std::string>& args) {
    std::string name;
    // Levels 1 to 3, then the rows; which of them were given.
    std::array<std::vector<std::string>, 4> lists;
    std::array<bool, 4> given{};
    int current = -1;
    for (const auto& a : args) {
        static const std::array<std::string_view, 4> options = {"--level1", "--level2", "--level3",
                                                                "--rows"};
        const auto option = std::find(options.begin(), options.end(), a);
        if (option != options.end()) {
            current = static_cast<int>(option - options.begin());
            if (given[std::size_t(current)])
                throw UsageError("give " + a + " once");
            given[std::size_t(current)] = true;
        } else if (current >= 0) {
            lists[std::size_t(current)].push_back(a);
        } else if (name.empty()) {
            name = a;
        } else {
            throw UsageError("codes follow --level1, --level2, --level3 or --rows: " + a);
        }
    }
    if (name.empty() || !given[0] || !given[3])
        throw UsageError("a name, --level1 and --rows are needed");
    if (given[2] && lists[1].empty())
        throw UsageError("--level3 needs columns on --level2");
    // The name as the dialog takes it: without the extension, which may be given here.
    fileArgument(name, "");
    if (text::endsWith(text::toLower(name), str::TabExtension))
        name.resize(name.size() - str::TabExtension.size());
    if (text::cpLength(name) > tables::MaxNameLength)
        throw UsageError("the name has more than 60 characters: " + name);

    const ProjectState& p = ctx.app.Project;
    const auto codes = tables::registerCodes(p);
    if (!codes) {
        ctx.ui.inform(MessageKind::Message, tables::nothingCodedMessage(p));
        return 1;
    }
    // The dialog offers only the codes of the register.
    for (const auto& list : lists)
        for (const auto& code : list)
            if (std::find(codes->begin(), codes->end(), code) == codes->end())
                throw UsageError("not a code of the code register: " + code);

    tables::TableDefinition d;
    for (int level = 1; level <= 3; ++level)
        for (const auto& code : lists[std::size_t(level - 1)])
            if (tables::addColumn(d, level, code, ctx.ui) != tables::AddOutcome::Added)
                return 1;
    for (const auto& code : lists[3])
        if (tables::addRow(d, code, ctx.ui) != tables::AddOutcome::Added)
            return 1;
    if (!tables::checkNewDefinition(d, ctx.ui))
        return 1;
    const auto saved = tables::saveDefinition(p, name, d, ctx.ui);
    if (saved.outcome != tables::SaveOutcome::Saved)
        return 1;
    ctx.reportWritten(saved.path);
    return 0;
}

int runTableAnalyse(CliContext& ctx, const std::vector<std::string>& args) {
    std::optional<tables::AnalysisKind> kind;
    bool exportTable = false;
    std::vector<std::string> rest;
    for (const auto& a : args) {
        if (a == "--codes" || a == "--frequencies") {
            if (kind)
                throw UsageError("give either --codes or --frequencies, once");
            kind = a == "--codes" ? tables::AnalysisKind::Codes : tables::AnalysisKind::Frequencies;
        } else if (a == "--export") {
            exportTable = true;
        } else if (text::startsWith(a, "--")) {
            throw UsageError("unknown option: " + a);
        } else {
            rest.push_back(a);
        }
    }
    if (rest.size() != 1 || !kind)
        throw UsageError("a definition and --codes or --frequencies are needed");
    if (exportTable && *kind != tables::AnalysisKind::Frequencies)
        throw UsageError("--export goes with --frequencies");
    const std::string file = fileArgument(rest[0], str::TabExtension);

    ExportAnswer ui(ctx.ui, exportTable);
    ctx.app.ModeNumber = static_cast<int>(*kind);
    const auto result = tables::runTableAnalysis(ctx.app, *kind, file, ui, RunHooks{});
    ctx.app.ModeNumber = 0;
    for (const auto& f : result.written)
        ctx.reportWritten(f);
    return result.outcome == tables::AnalysisOutcome::Completed ? 0 : 1;
}

} // namespace torva::cli
