// agreement: what the intercoder dialog f_agree does for the given choices, without windows.
#include "cli/commands_list.h"
#include "core/agreement/agreement_run.h"
#include "core/app/strings_retrieval.h"

namespace torva::cli {

int runAgreement(CliContext& ctx, const Arguments& args) {
    agreement::AgreementRequest request;
    if (args.given("--overlap"))
        request.overlapPercent =
            static_cast<int>(intArgument(args.value("--overlap"), "--overlap", 1, 100));
    if (args.given("--catalogue"))
        request.catalogueFile = fileArgument(args.value("--catalogue"), str::CatExtension);
    // The other installation's code directory is the one path the user names on purpose.
    request.otherCodDir = args.value("OTHER_CODE_DIR");
    const auto result = agreement::runAgreement(ctx.app, request, ctx.ui, RunHooks{});
    for (const auto& f : result.written)
        ctx.reportWritten(f);
    return result.outcome == agreement::AgreementOutcome::Completed ? 0 : 1;
}

} // namespace torva::cli
