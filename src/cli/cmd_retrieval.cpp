// catalogue and retrieve: what the catalogue dialog fcatco and the retrieval dialog f_retc do
// for the given choices, without windows.
#include "cli/commands_list.h"
#include "cli/strings_cli.h"
#include "core/app/strings_retrieval.h"
#include "core/retrieval/catalogue.h"
#include "core/retrieval/retrieval_run.h"
#include "core/text/collation.h"
#include "core/text/paths.h"

#include <algorithm>

namespace torva::cli {

int runCatalogue(CliContext& ctx, const Arguments& args) {
    const std::string& name = args.value("NAME");
    // The name is reduced as the dialog does (cut before its first "."); a path is refused.
    fileArgument(name, "");
    ProjectState& p = ctx.app.Project;
    const auto registerCodes = retrieval::catalogueRegisterCodes(p);
    if (!registerCodes) {
        ctx.ui.inform(MessageKind::Message, str::CatNoRegister);
        return 1;
    }
    // The dialog offers only the codes of the register, and adds the selected ones in the
    // register's order.
    std::vector<std::size_t> chosen;
    for (const auto& code : args.values("CODE")) {
        const auto at = std::find(registerCodes->begin(), registerCodes->end(), code);
        if (at == registerCodes->end())
            throw UsageError(str::CliNotRegisterCode, {code});
        chosen.push_back(static_cast<std::size_t>(at - registerCodes->begin()));
    }
    std::sort(chosen.begin(), chosen.end());
    std::vector<std::string> codes;
    for (std::size_t i : chosen)
        codes.push_back((*registerCodes)[i]);
    std::vector<std::string> selection;
    text::addToSelection(selection, codes);
    const auto result = retrieval::saveCatalogue(p, name, selection, ctx.ui);
    if (result.outcome != retrieval::SaveCatalogueOutcome::Saved)
        return 1;
    ctx.reportWritten(result.path);
    return 0;
}

int runRetrieve(CliContext& ctx, const Arguments& args) {
    const long long mode = intArgument(args.value("MODE"), "MODE");
    if (!retrieval::isSearchMode(mode))
        throw UsageError(str::CliMode, {args.value("MODE")});
    // 3 is the entry the distance dialog preselects.
    const long long distance =
        args.given("--distance") ? intArgument(args.value("--distance"), "--distance", 0, 100) : 3;
    const std::string name = fileArgument(args.value("CATALOGUE"), str::CatExtension);

    const ProjectState& p = ctx.app.Project;
    if (retrieval::listCatalogues(p).empty()) {
        ctx.ui.inform(MessageKind::Message, str::RetNoCatalogue);
        return 1;
    }
    if (!text::existsInDir(p.CodDir, name)) {
        ctx.ui.inform(MessageKind::Message,
                      std::string(str::RetFile) + name + std::string(str::RetNotFound));
        return 1;
    }
    const auto path = text::resolveInDir(p.CodDir, name);

    retrieval::RetrievalRequest request;
    request.settings.mode = static_cast<retrieval::SearchMode>(mode);
    request.settings.bySpeaker = args.given("--by-speaker");
    request.settings.countMissing = !args.given("--omit-zero");
    request.catalogueFile = path.filename().string();
    request.searchCodes = retrieval::loadCatalogue(path);
    if (mode == 24)
        ctx.app.CriticalDistance = static_cast<int>(distance);
    request.settings.distance = ctx.app.CriticalDistance;

    const auto result = retrieval::runRetrieval(ctx.app, request, ctx.ui, RunHooks{});
    for (const auto& f : result.written)
        ctx.reportWritten(f);
    return result.outcome == retrieval::RetrievalOutcome::Completed ? 0 : 1;
}

} // namespace torva::cli
