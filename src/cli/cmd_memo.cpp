// memo add, memo delete and memo list: what the memo dialog f_memos does on a save, a delete
// and a listing of its browser, without windows.
#include "cli/commands_list.h"
#include "cli/strings_cli.h"
#include "core/app/application.h"
#include "core/coding/memo.h"

#include <optional>

namespace torva::cli {
namespace {

// Key fields are single lines; a separator inside one would split the memo line wrongly.
void checkKeyField(const std::string& value, std::string_view what) {
    singleLine(value, what);
    for (std::string_view sep : {"|a|", "|b|", "|c|"})
        if (value.find(sep) != std::string::npos)
            throw UsageError(str::CliSeparator, {what, sep});
}

// The key arguments of "memo add" and "memo delete", after the dialog's opening: the data
// file as the project lists it; nothing (after the message) when that fails.
std::optional<std::string> memoKeyFile(CliContext& ctx, const Arguments& args) {
    checkKeyField(args.value("POSITION"), "POSITION");
    checkKeyField(args.value("CODE"), "CODE");
    if (!coding::openMemoProject(ctx.app.Project, ctx.ui))
        return std::nullopt;
    return listedDataFile(ctx, args.value("DATAFILE"));
}

} // namespace

int runMemoAdd(CliContext& ctx, const Arguments& args) {
    auto dataFile = memoKeyFile(ctx, args);
    if (!dataFile)
        return 1;
    std::vector<std::string> textLines;
    // Each argument is one line of the text (an empty argument an empty line); one that holds
    // line breaks gives several.
    for (const auto& argument : args.values("LINE")) {
        auto lines = coding::editorLines(argument);
        if (lines.empty())
            lines.emplace_back();
        for (auto& l : lines)
            textLines.push_back(std::move(l));
    }
    const auto path = coding::memoFilePath(ctx.app.Project);
    if (coding::saveMemo(path, *dataFile, args.value("POSITION"), args.value("CODE"), textLines,
                         ctx.ui) != coding::MemoSaveOutcome::Saved)
        return 1;
    ctx.reportWritten(path);
    return 0;
}

int runMemoDelete(CliContext& ctx, const Arguments& args) {
    auto dataFile = memoKeyFile(ctx, args);
    if (!dataFile)
        return 1;
    const auto path = coding::memoFilePath(ctx.app.Project);
    auto result =
        coding::deleteMemos(path, *dataFile, args.value("POSITION"), args.value("CODE"), ctx.ui);
    if (result.outcome != coding::MemoDeleteOutcome::Deleted)
        return 1;
    ctx.reportWritten(path);
    return 0;
}

int runMemoList(CliContext& ctx, const Arguments& args) {
    coding::MemoQuery query;
    const std::string& kind = args.value("SELECTION");
    if (kind == "all") {
        query.selection = coding::MemoSelection::All;
    } else if (kind == "text") {
        query.selection = coding::MemoSelection::Text;
        query.word = args.value("WORD");
    } else if (kind == "code") {
        query.selection = coding::MemoSelection::Code;
        query.code = args.value("CODE");
    } else {
        query.selection = coding::MemoSelection::File;
        query.file = args.value("DATAFILE");
    }
    if (!coding::openMemoProject(ctx.app.Project, ctx.ui))
        return 1;
    const auto path = coding::memoFilePath(ctx.app.Project);
    auto listing = coding::listMemos(path, query, ctx.ui);
    if (!listing)
        return 1;
    const auto written = writeListing(ctx.app, listing->lines);
    ctx.reportWritten(written);
    return 0;
}

} // namespace torva::cli
