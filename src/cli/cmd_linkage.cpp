// linkage, speakers and construct: what the linkage dialogs f_lipre, f_lipre2 and f_licon do
// for the given choices, without windows.
#include "cli/commands_list.h"
#include "cli/strings_cli.h"
#include "core/app/strings_linkage.h"
#include "core/linkage/construction.h"
#include "core/linkage/predefined.h"
#include "core/linkage/speakers.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::cli {
namespace {

// Distances the user leaves out keep the preset of the dialog's fields.
constexpr const char* DistancePreset = "30";

int structureArgument(const std::string& value, int last) {
    return static_cast<int>(intArgument(value, "STRUCTURE", 1, last));
}

// Without --yes the question whether to insert sequence codes is answered " NEIN " before
// the analysis runs, so that the declined command writes nothing.
// A code that cannot be stored is refused first, as the run itself would.
bool sequenceDeclined(CliContext& ctx, const std::string& field) {
    if (!linkage::storableSequenceCode(field, ctx.ui))
        return true;
    if (ctx.ui.yes() || text::trim(field).empty())
        return false;
    ctx.ui.ask(str::LinkQuestionTitle, str::LinkInsertQuestion);
    return true;
}

// The codes the dialogs offer; nothing, after the dialog's message, without a register.
std::optional<std::vector<std::string>> offeredCodes(CliContext& ctx) {
    auto codes = linkage::registerCodes(ctx.app.Project);
    if (!codes)
        ctx.ui.inform(MessageKind::Message, str::LinkNoRegister);
    return codes;
}

// A code the dialog could place: empty (a slot left empty) or a code of the register.
void requireOffered(const std::vector<std::string>& offered, const std::string& code) {
    if (!code.empty() && std::find(offered.begin(), offered.end(), code) == offered.end())
        throw UsageError(str::CliNotRegisterCode, {code});
}

int report(CliContext& ctx, const linkage::LinkageResult& result) {
    // The dialog waits for what is missing; here the command ends, and says why.
    if (!result.unsaid.empty())
        ctx.ui.inform(MessageKind::Message, result.unsaid);
    for (const auto& f : result.written)
        ctx.reportWritten(f);
    return result.outcome == linkage::LinkageOutcome::Completed ? 0 : 1;
}

} // namespace

int runLinkage(CliContext& ctx, const Arguments& args) {
    linkage::PredefinedRequest r;
    const std::string& number = args.value("STRUCTURE");
    r.structure = structureArgument(number, 12);
    const linkage::StructureInfo& s = *linkage::predefinedStructure(r.structure);
    r.codes = args.values("--slots");
    const auto distances = args.values("--distances");
    r.sequenceField = args.value("--sequence");
    if (r.codes.size() > s.slotNames.size())
        throw UsageError(str::CliStructureSlots, {number, std::to_string(s.slotNames.size())});
    if (distances.size() > s.distances.size())
        throw UsageError(str::CliStructureDistances, {number, std::to_string(s.distances.size())});
    r.codes.resize(s.slotNames.size());
    r.distances.assign(s.distances.size(), DistancePreset);
    std::copy(distances.begin(), distances.end(), r.distances.begin());
    // A distance the run will read as a number is checked here, in this command's words.
    for (const auto& d : distances)
        if (linkage::distanceGiven(d))
            intArgument(d, "--distances");

    const auto offered = offeredCodes(ctx);
    if (!offered)
        return 1;
    for (const auto& c : r.codes)
        requireOffered(*offered, c);
    if (sequenceDeclined(ctx, r.sequenceField))
        return 1;
    return report(ctx, linkage::runPredefined(ctx.app, r, ctx.ui, RunHooks{}));
}

int runSpeakers(CliContext& ctx, const Arguments& args) {
    const std::vector<std::string> codes = args.values("--codes");
    linkage::SpeakerRequest r;
    const std::string& number = args.value("STRUCTURE");
    r.structure = structureArgument(number, 13);
    r.speaker1 = args.value("SPEAKER1");
    r.speaker2 = args.value("SPEAKER2");
    const auto& s = *linkage::speakerStructure(r.structure);
    if (codes.size() > s.edits.size())
        throw UsageError(str::CliStructureCodes, {number, std::to_string(s.edits.size())});
    for (std::size_t k = 0; k < codes.size(); ++k)
        r.edit[static_cast<std::size_t>(s.edits[k] - 3)] = codes[k];

    const auto offered = offeredCodes(ctx);
    if (!offered)
        return 1;
    // The dialog places only speaker codes in the speaker fields and only conceptual codes in
    // the code fields.
    for (const auto* speaker : {&r.speaker1, &r.speaker2}) {
        requireOffered(*offered, *speaker);
        if (!speaker->empty() && !text::startsWith(*speaker, "/$"))
            throw UsageError(str::CliNotSpeakerCode, {*speaker});
    }
    for (const auto& c : codes) {
        requireOffered(*offered, c);
        if (text::startsWith(c, "/"))
            throw UsageError(str::CliNotConceptualCode, {c});
    }
    return report(ctx, linkage::runSpeakers(ctx.app, r, ctx.ui, RunHooks{}));
}

namespace {

std::string operatorCell(const std::string& op) {
    if (op.empty())
        return {};
    if (op == "UND")
        return std::string(str::LiConAnd);
    if (op == "ODER")
        return std::string(str::LiConOr);
    if (op == "NICHT")
        return std::string(str::LiConNot);
    throw UsageError(str::CliOperator, {op});
}

} // namespace

int runConstruct(CliContext& ctx, const Arguments& args) {
    linkage::ConstructionRun run;
    std::optional<std::string> file;
    if (args.given("--file"))
        file = fileArgument(args.value("--file"), str::LiConExtension);
    const auto& rows = args.each("--row");
    for (std::size_t k = 0; k < rows.size(); ++k) {
        run.grid[k].op = operatorCell(rows[k][0]);
        run.grid[k].code = rows[k][1];
    }
    if (args.given("--distance"))
        run.distance = args.value("--distance");
    if (text::cpLength(run.distance) > 10)
        throw UsageError(str::CliDistanceLength, {run.distance});
    run.sequenceField = args.value("--sequence");
    std::optional<std::string> saveAs;
    if (args.given("--save")) {
        saveAs = args.value("--save");
        if (!saveAs->empty())
            fileArgument(*saveAs, "");
    }

    const ProjectState& p = ctx.app.Project;
    const auto offered = offeredCodes(ctx);
    if (!offered)
        return 1;
    if (file) {
        const auto grid =
            text::existsInDir(p.CodDir, *file) ? linkage::loadConstruction(p, *file) : std::nullopt;
        if (!grid) {
            ctx.ui.inform(MessageKind::Message, str::LiConNothingChosen);
            return 1;
        }
        run.grid = *grid;
    } else {
        for (const auto& row : run.grid)
            requireOffered(*offered, row.code);
    }
    if (sequenceDeclined(ctx, run.sequenceField))
        return 1;
    std::optional<std::filesystem::path> saved;
    if (saveAs) {
        const auto s = linkage::saveConstruction(p, run.grid, *saveAs, ctx.ui);
        if (s.outcome == linkage::SaveConstructionOutcome::Saved)
            saved = s.path;
        else if (s.outcome != linkage::SaveConstructionOutcome::NoName)
            return 1;
    }
    const auto result = linkage::runConstruction(ctx.app, run, ctx.ui, RunHooks{});
    const int status = report(ctx, result);
    if (saved)
        ctx.reportWritten(*saved);
    return status;
}

} // namespace torva::cli
