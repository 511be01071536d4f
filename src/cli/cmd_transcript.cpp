// import-transcript: what "Werkzeuge" > "Transkript mit Zeitmarken importieren…" does, without
// windows. The subtitle file comes from outside the installation: a path, or a bare name in the
// result directory.
#include "cli/commands_list.h"
#include "core/app/strings_transcript.h"
#include "core/coding/transcript_import.h"
#include "core/text/paths.h"
#include "media/subtitle_reader.h"

namespace torva::cli {

int runImportTranscript(CliContext& ctx, const Arguments& args) {
    const auto path = text::pathOrNameIn(ctx.app.Project.ResDir, args.value("FILE"));
    coding::TranscriptImportRequest req{path, args.value("RECORDING"), ""};
    if (args.given("--name")) {
        req.name = args.value("--name");
        if (!text::isSafeFileName(req.name))
            throw UsageError(str::TranscriptBadName, {req.name});
    }
    const auto result =
        coding::importTranscript(ctx.app.Project, req, media::readSubtitleCues, ctx.ui);
    for (const auto& written : result.written)
        ctx.reportWritten(written);
    return result.outcome == coding::TranscriptImportOutcome::Imported ? 0 : 1;
}

} // namespace torva::cli
