// catalogue and retrieve: what the catalogue dialog fcatco and the retrieval dialog f_retc do
// for the given choices, without windows.
#include "cli/commands_list.h"
#include "core/app/strings_retrieval.h"
#include "core/retrieval/catalogue.h"
#include "core/retrieval/retrieval_run.h"
#include "core/text/collation.h"
#include "core/text/paths.h"

#include <algorithm>

namespace torva::cli {

int runCatalogue(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.empty())
        throw UsageError("a name and at least one code are needed");
    if (args.size() < 2)
        throw UsageError("at least one code is needed");
    // The name is reduced as the dialog does (cut before its first "."); a path is refused.
    fileArgument(args[0], "");
    ProjectState& p = ctx.app.Project;
    const auto registerCodes = retrieval::catalogueRegisterCodes(p);
    if (!registerCodes) {
        ctx.ui.inform(MessageKind::Message, str::CatNoRegister);
        return 1;
    }
    // The dialog offers only the codes of the register, and adds the selected ones in the
    // register's order.
    std::vector<std::size_t> chosen;
    for (auto a = args.begin() + 1; a != args.end(); ++a) {
        const auto at = std::find(registerCodes->begin(), registerCodes->end(), *a);
        if (at == registerCodes->end())
            throw UsageError("not a code of the code register: " + *a);
        chosen.push_back(static_cast<std::size_t>(at - registerCodes->begin()));
    }
    std::sort(chosen.begin(), chosen.end());
    std::vector<std::string> codes;
    for (std::size_t i : chosen)
        codes.push_back((*registerCodes)[i]);
    std::vector<std::string> selection;
    text::addToSelection(selection, codes);
    const auto result = retrieval::saveCatalogue(p, args[0], selection, ctx.ui);
    if (result.outcome != retrieval::SaveCatalogueOutcome::Saved)
        return 1;
    ctx.reportWritten(result.path);
    return 0;
}

int runRetrieve(CliContext& ctx, const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    bool bySpeaker = false;
    bool omitZero = false;
    long long distance = 3; // the entry the distance dialog preselects
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--by-speaker") {
            bySpeaker = true;
        } else if (args[i] == "--omit-zero") {
            omitZero = true;
        } else if (args[i] == "--distance") {
            if (i + 1 >= args.size())
                throw UsageError("--distance needs a number");
            distance = intArgument(args[++i], "the distance");
            if (distance < 0 || distance > 100)
                throw UsageError("the distance must lie between 0 and 100: " + args[i]);
        } else if (args[i].rfind("--", 0) == 0) {
            throw UsageError("unknown option: " + args[i]);
        } else {
            rest.push_back(args[i]);
        }
    }
    if (rest.size() != 2)
        throw UsageError("a mode and a catalogue are needed");
    const long long mode = intArgument(rest[0], "MODE");
    if (!retrieval::isSearchMode(mode))
        throw UsageError("MODE must be 10, 20, 21, 22, 23, 24, 30 or 40: " + rest[0]);
    const std::string name = fileArgument(rest[1], str::CatExtension);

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
    request.settings.bySpeaker = bySpeaker;
    request.settings.countMissing = !omitZero;
    request.catalogueFile = path.filename().string();
    request.searchCodes = retrieval::loadCatalogue(path);
    ctx.app.ModeNumber = static_cast<int>(mode);
    if (mode == 24)
        ctx.app.CriticalDistance = static_cast<int>(distance);
    request.settings.distance = ctx.app.CriticalDistance;

    const auto result = retrieval::runRetrieval(ctx.app, request, ctx.ui, RunHooks{});
    for (const auto& f : result.written)
        ctx.reportWritten(f);
    ctx.app.ModeNumber = 0;
    return result.outcome == retrieval::RetrievalOutcome::Completed ? 0 : 1;
}

} // namespace torva::cli
