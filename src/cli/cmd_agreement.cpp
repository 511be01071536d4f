// agreement: what the intercoder dialog f_agree does for the given choices, without windows.
#include "cli/commands_list.h"
#include "core/agreement/agreement_run.h"
#include "core/app/strings_retrieval.h"

namespace torva::cli {

int runAgreement(CliContext& ctx, const std::vector<std::string>& args) {
    agreement::AgreementRequest request;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--overlap") {
            if (i + 1 >= args.size())
                throw UsageError("--overlap needs a percentage");
            const long long v = intArgument(args[++i], "the overlap");
            if (v < 1 || v > 100)
                throw UsageError("the overlap must lie between 1 and 100: " + args[i]);
            request.overlapPercent = static_cast<int>(v);
        } else if (args[i] == "--catalogue") {
            if (i + 1 >= args.size())
                throw UsageError("--catalogue needs a name");
            request.catalogueFile = fileArgument(args[++i], str::CatExtension);
        } else if (args[i].rfind("--", 0) == 0) {
            throw UsageError("unknown option: " + args[i]);
        } else {
            rest.push_back(args[i]);
        }
    }
    if (rest.size() != 1)
        throw UsageError("the other coder's code directory is needed");
    // The other installation's code directory is the one path the user names on purpose.
    request.otherCodDir = rest[0];
    const auto result = agreement::runAgreement(ctx.app, request, ctx.ui, RunHooks{});
    for (const auto& f : result.written)
        ctx.reportWritten(f);
    return result.outcome == agreement::AgreementOutcome::Completed ? 0 : 1;
}

} // namespace torva::cli
