// linkage, speakers and construct: what the linkage dialogs f_lipre, f_lipre2 and f_licon do
// for the given choices, without windows.
#include "cli/commands_list.h"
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

bool isOption(const std::string& a) {
    return a.rfind("--", 0) == 0;
}

// The values after an option, up to the next option.
std::vector<std::string> values(const std::vector<std::string>& args, std::size_t& i) {
    std::vector<std::string> v;
    while (i + 1 < args.size() && !isOption(args[i + 1]))
        v.push_back(args[++i]);
    return v;
}

std::string single(const std::vector<std::string>& args, std::size_t& i, std::string_view what) {
    if (i + 1 >= args.size())
        throw UsageError(std::string(what) + " needs a value");
    return args[++i];
}

int structureArgument(const std::string& value, int last) {
    const long long n = intArgument(value, "STRUCTURE");
    if (n < 1 || n > last)
        throw UsageError("STRUCTURE must lie between 1 and " + std::to_string(last) + ": " + value);
    return static_cast<int>(n);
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
        throw UsageError("not a code of the code register: " + code);
}

int report(CliContext& ctx, const linkage::LinkageResult& result) {
    for (const auto& f : result.written)
        ctx.reportWritten(f);
    return result.outcome == linkage::LinkageOutcome::Completed ? 0 : 1;
}

} // namespace

int runLinkage(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.empty() || isOption(args[0]))
        throw UsageError("a structure number is needed");
    linkage::PredefinedRequest r;
    r.structure = structureArgument(args[0], 12);
    const linkage::StructureInfo& s = *linkage::predefinedStructure(r.structure);
    std::vector<std::string> distances;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--slots")
            r.codes = values(args, i);
        else if (args[i] == "--distances")
            distances = values(args, i);
        else if (args[i] == "--sequence")
            r.sequenceField = single(args, i, "--sequence");
        else
            throw UsageError("unexpected argument: " + args[i]);
    }
    if (r.codes.size() > s.slotNames.size())
        throw UsageError("structure " + args[0] + " has " + std::to_string(s.slotNames.size()) +
                         " slots");
    if (distances.size() > s.distances.size())
        throw UsageError("structure " + args[0] + " has " + std::to_string(s.distances.size()) +
                         " distances");
    r.codes.resize(s.slotNames.size());
    r.distances.assign(s.distances.size(), DistancePreset);
    std::copy(distances.begin(), distances.end(), r.distances.begin());

    const auto offered = offeredCodes(ctx);
    if (!offered)
        return 1;
    for (const auto& c : r.codes)
        requireOffered(*offered, c);
    return report(ctx, linkage::runPredefined(ctx.app, r, ctx.ui, RunHooks{}));
}

int runSpeakers(CliContext& ctx, const std::vector<std::string>& args) {
    std::vector<std::string> positional;
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--codes")
            codes = values(args, i);
        else if (isOption(args[i]))
            throw UsageError("unknown option: " + args[i]);
        else
            positional.push_back(args[i]);
    }
    if (positional.size() != 3)
        throw UsageError("a structure number and two speaker codes are needed");
    linkage::SpeakerRequest r;
    r.structure = structureArgument(positional[0], 13);
    r.speaker1 = positional[1];
    r.speaker2 = positional[2];
    const auto& s = *linkage::speakerStructure(r.structure);
    if (codes.size() > s.edits.size())
        throw UsageError("structure " + positional[0] + " has " + std::to_string(s.edits.size()) +
                         " codes");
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
            throw UsageError("not a speaker code: " + *speaker);
    }
    for (const auto& c : codes) {
        requireOffered(*offered, c);
        if (text::startsWith(c, "/"))
            throw UsageError("not a conceptual code: " + c);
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
    throw UsageError("OPERATOR must be UND, ODER or NICHT: " + op);
}

} // namespace

int runConstruct(CliContext& ctx, const std::vector<std::string>& args) {
    linkage::ConstructionRun run;
    std::optional<std::string> file;
    std::optional<std::string> saveAs;
    std::size_t rows = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--file") {
            file = fileArgument(single(args, i, "--file"), str::LiConExtension);
        } else if (args[i] == "--row") {
            if (i + 2 >= args.size())
                throw UsageError("--row needs an operator and a code");
            if (rows == run.grid.size())
                throw UsageError("at most five rows");
            run.grid[rows].op = operatorCell(args[i + 1]);
            run.grid[rows].code = args[i + 2];
            ++rows;
            i += 2;
        } else if (args[i] == "--distance") {
            run.distance = single(args, i, "--distance");
            if (text::cpLength(run.distance) > 10)
                throw UsageError("the distance has at most 10 characters: " + run.distance);
        } else if (args[i] == "--sequence") {
            run.sequenceField = single(args, i, "--sequence");
        } else if (args[i] == "--save") {
            saveAs = single(args, i, "--save");
            if (!saveAs->empty())
                fileArgument(*saveAs, "");
        } else {
            throw UsageError("unexpected argument: " + args[i]);
        }
    }
    if (file.has_value() == (rows > 0))
        throw UsageError("either --file NAME or --row OPERATOR CODE is needed");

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
