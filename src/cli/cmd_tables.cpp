// table define and table analyse: what the table definition dialog f_table and the table
// analysis f_taban do for the given choices, without windows.
#include "cli/commands_list.h"
#include "cli/strings_cli.h"
#include "core/app/strings_tables.h"
#include "core/tables/table_analysis.h"
#include "core/tables/table_definition.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <array>

namespace torva::cli {

namespace {

// The export question is answered " JA " by --export and " NEIN " without it, and shown as the
// console shows any question; everything else goes to the console.
class ExportAnswer : public Interaction {
public:
    ExportAnswer(ConsoleInteraction& ui, bool answer) : ui_(ui), answer_(answer) {}
    void inform(MessageKind kind, std::string_view text) override { ui_.inform(kind, text); }
    bool ask(std::string_view, std::string_view text) override {
        ui_.showAnswer(text, answer_);
        return answer_;
    }

private:
    ConsoleInteraction& ui_;
    bool answer_;
};

} // namespace

int runTableDefine(CliContext& ctx, const Arguments& args) {
    std::string name = args.value("NAME");
    // Levels 1 to 3, then the rows.
    const std::array<std::vector<std::string>, 4> lists = {
        args.values("--level1"), args.values("--level2"), args.values("--level3"),
        args.values("--rows")};
    // The name as the dialog takes it: without the extension, which may be given here.
    fileArgument(name, "");
    if (text::endsWith(text::toLower(name), str::TabExtension))
        name.resize(name.size() - str::TabExtension.size());
    if (text::cpLength(name) > tables::MaxNameLength)
        throw UsageError(str::CliTableNameLength, {name});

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
                throw UsageError(str::CliNotRegisterCode, {code});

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

int runTableAnalyse(CliContext& ctx, const Arguments& args) {
    const auto kind =
        args.given("--codes") ? tables::AnalysisKind::Codes : tables::AnalysisKind::Frequencies;
    const std::string file = fileArgument(args.value("DEFINITION"), str::TabExtension);

    ExportAnswer ui(ctx.ui, args.given("--export"));
    const auto result = tables::runTableAnalysis(ctx.app, kind, file, ui, RunHooks{});
    for (const auto& f : result.written)
        ctx.reportWritten(f);
    return result.outcome == tables::AnalysisOutcome::Completed ? 0 : 1;
}

} // namespace torva::cli
