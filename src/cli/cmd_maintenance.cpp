// delete-code, replace-code, metacode, multiple-codes and register: what the code maintenance
// dialogs f_delcod, f_repco, f_mcdef, f_metaco, f_appm, f_multco, f_master and f_MCrek do for
// the given choices, without windows.
#include "cli/commands_list.h"
#include "cli/strings_cli.h"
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

// Prints each path of a core result in the order core wrote them; an empty list prints nothing.
void reportAll(CliContext& ctx, const maintenance::Written& written) {
    for (const auto& path : written)
        ctx.reportWritten(path);
}

// The dialogs offer only the codes of the register for choice.
void requireRegisterCode(const std::vector<std::string>& codes, const std::string& code) {
    // An exact match: a code differing only in case or blanks is refused, with a UsageError rather
    // than a status, before anything is written.
    if (std::find(codes.begin(), codes.end(), code) == codes.end())
        throw UsageError(str::CliNotRegisterCode, {code});
}

} // namespace

// Checks run in order: the typed line, then the opening that shows its own message and ends with
// status 1, then the register match as a usage error.
int runDeleteCode(CliContext& ctx, const Arguments& args) {
    const std::string& code = args.value("CODE");
    singleLine(code, "CODE");
    const ProjectState& p = ctx.app.Project;
    const auto opened = maintenance::openForDelete(p, ctx.ui);
    if (opened.outcome != maintenance::OpenCodesOutcome::Opened)
        return 1;
    // The chosen register code is deleted with blanks removed.
    const auto codes = opened.codes.codes();
    const std::string_view wanted = text::trimView(code);
    // Matching both sides trimmed, " A " finds the register's "A"; a code of only blanks trims to
    // empty and is refused even if the register held such an entry.
    if (wanted.empty() || std::none_of(codes.begin(), codes.end(), [&](const std::string& c) {
            return text::trimView(c) == wanted;
        }))
        throw UsageError(str::CliNotRegisterCode, {code});
    // Ends with status 0 whatever the deletion reports; only its written files are printed.
    reportAll(ctx,
              maintenance::deleteCodeInAllFiles(p, opened.codes, code, ctx.ui, RunHooks{}).written);
    return 0;
}

int runReplaceCode(CliContext& ctx, const Arguments& args) {
    const std::string& oldCode = args.value("OLD");
    const std::string& newCode = args.value("NEW");
    singleLine(newCode, "NEW");
    // NEW is checked before the register is opened; OLD gets no line check and must match a
    // register code exactly.
    if (newCode.empty())
        throw UsageError(str::CliEmptyNewCode);
    const ProjectState& p = ctx.app.Project;
    const auto opened = maintenance::openForReplace(p, ctx.ui);
    if (opened.outcome != maintenance::OpenCodesOutcome::Opened)
        return 1;
    requireRegisterCode(opened.codes.codes(), oldCode);
    const auto r =
        maintenance::replaceCodeInAllFiles(p, opened.codes, oldCode, newCode, ctx.ui, RunHooks{});
    // " NEIN " writes nothing; a code that cannot be stored stops at its message.
    if (!r.done)
        return 1;
    reportAll(ctx, r.written);
    return 0;
}

int runMetacodeDefine(CliContext& ctx, const Arguments& args) {
    const std::string& name = args.value("NAME");
    const std::string& metacode = args.value("METACODE");
    const std::vector<std::string> codes = args.values("CODE");
    fileArgument(name, "");
    // fileArgument only refuses a path in the name; a name that definitionFileName turns into
    // nothing is refused here as well.
    if (maintenance::definitionFileName(name).empty())
        throw UsageError(str::CliInvalidDefinitionName, {name});
    singleLine(metacode, "METACODE");
    const ProjectState& p = ctx.app.Project;
    // Only warns: the definition is still built and saved afterwards.
    maintenance::warnSameDirectories(p, ctx.ui);
    const auto registerCodes = maintenance::definitionRegisterCodes(p, ctx.ui);
    if (!registerCodes)
        return 1;
    maintenance::MetacodeDefinition d;
    // A metacode longer than MetacodeWidth code points is cut, not refused.
    d.metacode = text::cpLeft(metacode, maintenance::MetacodeWidth);
    for (const auto& code : codes)
        requireRegisterCode(*registerCodes, code);
    text::addToSelection(d.codes, codes);
    // Register membership of each code is checked above as a usage error; checkDefinition's
    // further refusals end with status 1 after its own message.
    if (maintenance::checkDefinition(d, *registerCodes, ctx.ui) != maintenance::DefinitionCheck::Ok)
        return 1;
    const auto r = maintenance::saveDefinition(p, name, d, ctx.ui);
    if (r.outcome != maintenance::SaveDefinitionOutcome::Saved)
        return 1;
    ctx.reportWritten(r.path);
    return 0;
}

int runMetacodeApply(CliContext& ctx, const Arguments& args) {
    const int mode =
        args.given("--replace") ? maintenance::ModeReplaceByMetacode : maintenance::ModeAddMetacode;
    const std::string name = fileArgument(args.value("DEFINITION"), str::McdExtension);
    const ProjectState& p = ctx.app.Project;
    // Both guards show their own message; the definition is looked up only once they pass.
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
    // Nothing chosen is no failure: status 0, nothing printed.
    case maintenance::ApplyOutcome::NothingChosen:
        return 0;
    default:
        return 1;
    }
}

int runMetacodeUndo(CliContext& ctx, const Arguments& args) {
    const std::string& set = args.value("SET");
    fileArgument(set, "");
    const ProjectState& p = ctx.app.Project;
    const auto sets = maintenance::listMetacodeSets(p);
    // The set name must equal a listed set exactly, letter case included, before restoring starts.
    if (std::none_of(sets.begin(), sets.end(),
                     [&](const maintenance::MetacodeSet& s) { return s.setName() == set; }))
        throw UsageError(str::CliNoBackupSet, {set});
    const auto r = maintenance::restoreMetacodeSet(p, set, ctx.ui, RunHooks{});
    // Only a missing data-file list fails; otherwise the written files are printed and the status
    // is 0.
    if (r.noDataFileList)
        return 1;
    reportAll(ctx, r.written);
    return 0;
}

int runMultipleCodes(CliContext& ctx, const Arguments& args) {
    const std::string& base = args.value("BASE");
    const std::vector<std::string> add = args.values("ADD");
    singleLine(base, "BASE");
    for (const auto& code : add)
        singleLine(code, "ADD");
    const ProjectState& p = ctx.app.Project;
    const auto codes = maintenance::multipleCodesRegister(p, ctx.ui);
    if (!codes)
        return 1;
    requireRegisterCode(*codes, base);
    // Up to three added codes fill the array from its start; slots without a code stay empty
    // strings.
    std::array<std::string, 3> added;
    std::copy(add.begin(), add.end(), added.begin());
    const auto r = maintenance::insertMultipleCodes(p, base, added, ctx.ui, RunHooks{});
    switch (r.outcome) {
    case maintenance::MultipleOutcome::Inserted:
        reportAll(ctx, r.written);
        return 0;
    // Nothing to add ends with 0 and no files printed.
    case maintenance::MultipleOutcome::NothingToAdd:
        return 0;
    default:
        return 1;
    }
}

// Without register lines, or after a declined question, nothing is deleted; deleteRegister's own
// result does not change the status 0.
int runRegisterDelete(CliContext& ctx, const Arguments&) {
    ProjectState& p = ctx.app.Project;
    maintenance::readRegisterLabel(p);
    if (!maintenance::labelRegisterLines(p)) {
        // The red notice the dialog shows in its list.
        std::string notice;
        // Joins the notice's non-empty lines with "\r", the console's line break: {"A", "", "B"}
        // becomes "A\rB".
        for (const auto& l : maintenance::noRegisterNotice())
            if (!l.empty())
                notice += (notice.empty() ? "" : "\r") + l;
        ctx.ui.inform(MessageKind::Message, notice);
        return 1;
    }
    // The console answers JA only with --yes, so without it the command stops here with status 1.
    if (!ctx.ui.ask(str::QuestionTitle, str::MasterQuestion))
        return 1;
    maintenance::deleteRegister(p, ctx.ui);
    return 0;
}

int runRegisterReconstruct(CliContext& ctx, const Arguments& args) {
    // The list name gets the reconstruction list extension unless it ends in it already; only a
    // reconstructed register prints its written files.
    const std::string name = fileArgument(args.value("LIST"), str::RekExtension);
    const auto r = maintenance::reconstructRegister(ctx.app.Project, name, ctx.ui, RunHooks{});
    if (r.outcome != maintenance::ReconstructOutcome::Reconstructed)
        return 1;
    reportAll(ctx, r.written);
    return 0;
}

} // namespace torva::cli
