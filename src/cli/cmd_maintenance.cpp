// delete-code, replace-code, metacode, multiple-codes and register: what the code maintenance
// dialogs f_delcod, f_repco, f_mcdef, f_metaco, f_appm, f_multco, f_master and f_MCrek do for
// the given choices, without windows.
#include "cli/commands_list.h"
#include "core/app/strings_maintenance.h"
#include "core/maintenance/code_in_all_files.h"
#include "core/maintenance/metacode_apply.h"
#include "core/maintenance/metacode_definition.h"
#include "core/maintenance/multiple_codes.h"
#include "core/maintenance/register_repair.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::cli {
namespace {

void reportAll(CliContext& ctx, const maintenance::Written& written) {
    for (const auto& path : written)
        ctx.reportWritten(path);
}

// A code typed on the command line: a line break would split its coding line.
void refuseLineBreaks(const std::string& value) {
    if (value.find_first_of("\r\n") != std::string::npos)
        throw UsageError("a code must not contain a line break");
}

// The dialogs offer only the codes of the register for choice.
void requireRegisterCode(const std::vector<std::string>& codes, const std::string& code) {
    if (std::find(codes.begin(), codes.end(), code) == codes.end())
        throw UsageError("not a code of the code register: " + code);
}

} // namespace

int runDeleteCode(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 1)
        throw UsageError("one code is needed");
    refuseLineBreaks(args[0]);
    const ProjectState& p = ctx.app.Project;
    const auto opened = maintenance::openForDelete(p, ctx.ui);
    if (opened.outcome != maintenance::OpenCodesOutcome::Opened)
        return 1;
    // The chosen register code is deleted with blanks removed.
    const auto codes = opened.codes.codes();
    const std::string_view wanted = text::trimView(args[0]);
    if (wanted.empty() || std::none_of(codes.begin(), codes.end(), [&](const std::string& c) {
            return text::trimView(c) == wanted;
        }))
        throw UsageError("not a code of the code register: " + args[0]);
    reportAll(
        ctx,
        maintenance::deleteCodeInAllFiles(p, opened.codes, args[0], ctx.ui, RunHooks{}).written);
    return 0;
}

int runReplaceCode(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 2)
        throw UsageError("the old and the new code are needed");
    refuseLineBreaks(args[1]);
    if (args[1].empty())
        throw UsageError("the new code must not be empty");
    const ProjectState& p = ctx.app.Project;
    const auto opened = maintenance::openForReplace(p, ctx.ui);
    if (opened.outcome != maintenance::OpenCodesOutcome::Opened)
        return 1;
    requireRegisterCode(opened.codes.codes(), args[0]);
    const auto r =
        maintenance::replaceCodeInAllFiles(p, opened.codes, args[0], args[1], ctx.ui, RunHooks{});
    // " NEIN " writes nothing and ends the command normally; a code that cannot be stored
    // stops at its message.
    if (!r.done && !r.declined)
        return 1;
    reportAll(ctx, r.written);
    return 0;
}

int runMetacodeDefine(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() < 3)
        throw UsageError("a name, a metacode and at least one code are needed");
    fileArgument(args[0], "");
    if (maintenance::definitionFileName(args[0]).empty())
        throw UsageError("invalid definition name: " + args[0]);
    refuseLineBreaks(args[1]);
    const ProjectState& p = ctx.app.Project;
    maintenance::warnSameDirectories(p, ctx.ui);
    const auto registerCodes = maintenance::definitionRegisterCodes(p, ctx.ui);
    if (!registerCodes)
        return 1;
    maintenance::MetacodeDefinition d;
    d.metacode = text::cpLeft(args[1], maintenance::MetacodeWidth);
    for (auto a = args.begin() + 2; a != args.end(); ++a)
        requireRegisterCode(*registerCodes, *a);
    text::addToSelection(d.codes, {args.begin() + 2, args.end()});
    if (maintenance::checkDefinition(d, *registerCodes, ctx.ui) != maintenance::DefinitionCheck::Ok)
        return 1;
    const auto r = maintenance::saveDefinition(p, args[0], d, ctx.ui);
    switch (r.outcome) {
    case maintenance::SaveDefinitionOutcome::Saved:
        ctx.reportWritten(r.path);
        return 0;
    case maintenance::SaveDefinitionOutcome::Declined:
        return 0;
    default:
        return 1;
    }
}

int runMetacodeApply(CliContext& ctx, const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    int mode = 0;
    for (const auto& a : args) {
        if (a == "--replace" || a == "--add") {
            const int m = a == "--replace" ? maintenance::ModeReplaceByMetacode
                                           : maintenance::ModeAddMetacode;
            if (mode != 0 && mode != m)
                throw UsageError("either --replace or --add");
            mode = m;
        } else if (a.rfind("--", 0) == 0) {
            throw UsageError("unknown option: " + a);
        } else {
            rest.push_back(a);
        }
    }
    if (rest.size() != 1 || mode == 0)
        throw UsageError("a definition and --replace or --add are needed");
    const std::string name = fileArgument(rest[0], str::McdExtension);
    const ProjectState& p = ctx.app.Project;
    if (!maintenance::checkSeparateDirectories(p, ctx.ui))
        return 1;
    if (!maintenance::metacoRegisterCodes(p, ctx.ui))
        return 1;
    // The definition as the file list spells it.
    const std::string listed = text::resolveInDir(p.CodDir, name).filename().string();
    const auto chosen = maintenance::chooseDefinition(p, listed, ctx.ui);
    if (!chosen)
        return 1;
    const auto r = maintenance::applyMetacode(p, *chosen, mode, ctx.ui, RunHooks{});
    switch (r.outcome) {
    case maintenance::ApplyOutcome::Applied:
        reportAll(ctx, r.written);
        return 0;
    case maintenance::ApplyOutcome::NothingChosen:
        return 0;
    default:
        return 1;
    }
}

int runMetacodeUndo(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 1)
        throw UsageError("a backup set such as $mco03 is needed");
    fileArgument(args[0], "");
    const ProjectState& p = ctx.app.Project;
    const auto sets = maintenance::listMetacodeSets(p);
    if (std::none_of(sets.begin(), sets.end(),
                     [&](const maintenance::MetacodeSet& s) { return s.setName() == args[0]; }))
        throw UsageError("no backup set " + args[0] + " in the metacode directory");
    const auto r = maintenance::restoreMetacodeSet(p, args[0], ctx.ui, RunHooks{});
    if (r.noDataFileList)
        return 1;
    reportAll(ctx, r.written);
    return 0;
}

int runMultipleCodes(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 4)
        throw UsageError("a base code and one to three codes to add are needed");
    for (const auto& a : args)
        refuseLineBreaks(a);
    const ProjectState& p = ctx.app.Project;
    const auto codes = maintenance::multipleCodesRegister(p, ctx.ui);
    if (!codes)
        return 1;
    requireRegisterCode(*codes, args[0]);
    std::array<std::string, 3> added;
    std::copy(args.begin() + 1, args.end(), added.begin());
    const auto r = maintenance::insertMultipleCodes(p, args[0], added, ctx.ui, RunHooks{});
    switch (r.outcome) {
    case maintenance::MultipleOutcome::Inserted:
        reportAll(ctx, r.written);
        return 0;
    case maintenance::MultipleOutcome::NothingToAdd:
        return 0;
    default:
        return 1;
    }
}

int runRegisterDelete(CliContext& ctx, const std::vector<std::string>& args) {
    if (!args.empty())
        throw UsageError("only --yes is expected");
    ProjectState& p = ctx.app.Project;
    maintenance::readRegisterLabel(p);
    if (!maintenance::labelRegisterLines(p)) {
        // The red notice the dialog shows in its list.
        std::string notice;
        for (const auto& l : maintenance::noRegisterNotice())
            if (!l.empty())
                notice += (notice.empty() ? "" : "\r") + l;
        ctx.ui.inform(MessageKind::Message, notice);
        return 1;
    }
    if (!ctx.ui.ask(str::QuestionTitle, str::MasterQuestion))
        return 0;
    maintenance::deleteRegister(p, ctx.ui);
    return 0;
}

int runRegisterReconstruct(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 1)
        throw UsageError("a data-file list is needed");
    const std::string name = fileArgument(args[0], str::RekExtension);
    const auto r = maintenance::reconstructRegister(ctx.app.Project, name, ctx.ui, RunHooks{});
    if (r.outcome != maintenance::ReconstructOutcome::Reconstructed)
        return 1;
    reportAll(ctx, r.written);
    return 0;
}

} // namespace torva::cli
