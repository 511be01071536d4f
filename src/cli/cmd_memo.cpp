// memo add, memo delete and memo list: what the memo dialog f_memos does on a save, a delete
// and a listing of its browser, without windows.
#include "cli/commands_list.h"
#include "core/app/application.h"
#include "core/coding/memo.h"

#include <optional>

namespace torva::cli {
namespace {

// Key fields are single lines; a separator inside one would split the memo line wrongly.
void checkKeyField(const std::string& value, std::string_view what) {
    if (value.find_first_of("\r\n") != std::string::npos)
        throw UsageError(std::string(what) + " must not contain a line break");
    for (std::string_view sep : {"|a|", "|b|", "|c|"})
        if (value.find(sep) != std::string::npos)
            throw UsageError(std::string(what) + " must not contain " + std::string(sep));
}

// The key arguments of "memo add" and "memo delete", after the dialog's opening: the data
// file as the project lists it; nothing (after the message) when that fails.
std::optional<std::string> memoKeyFile(CliContext& ctx, const std::vector<std::string>& args) {
    checkKeyField(args[1], "the position");
    checkKeyField(args[2], "the code");
    if (!coding::openMemoProject(ctx.app.Project, ctx.ui))
        return std::nullopt;
    return listedDataFile(ctx, args[0]);
}

} // namespace

int runMemoAdd(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() < 3)
        throw UsageError("a data file, a position, a code and the lines of the memo are needed");
    auto dataFile = memoKeyFile(ctx, args);
    if (!dataFile)
        return 1;
    std::vector<std::string> textLines;
    // Each argument is one line of the text (an empty argument an empty line); one that holds
    // line breaks gives several.
    for (std::size_t i = 3; i < args.size(); ++i) {
        auto lines = coding::editorLines(args[i]);
        if (lines.empty())
            lines.emplace_back();
        for (auto& l : lines)
            textLines.push_back(std::move(l));
    }
    const auto path = coding::memoFilePath(ctx.app.Project);
    if (coding::saveMemo(path, *dataFile, args[1], args[2], textLines, ctx.ui) !=
        coding::MemoSaveOutcome::Saved)
        return 1;
    ctx.reportWritten(path);
    return 0;
}

int runMemoDelete(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 3)
        throw UsageError("a data file, a position and a code are needed");
    auto dataFile = memoKeyFile(ctx, args);
    if (!dataFile)
        return 1;
    const auto path = coding::memoFilePath(ctx.app.Project);
    auto result = coding::deleteMemos(path, *dataFile, args[1], args[2], ctx.ui);
    switch (result.outcome) {
    case coding::MemoDeleteOutcome::Declined:
        return 0;
    case coding::MemoDeleteOutcome::NoMemoFile:
        return 1;
    case coding::MemoDeleteOutcome::Deleted:
        break;
    }
    ctx.reportWritten(path);
    return 0;
}

int runMemoList(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.empty())
        throw UsageError("a selection is needed: all, text WORD, code CODE or file DATAFILE");
    coding::MemoQuery query;
    const std::string& kind = args[0];
    const std::size_t expected = kind == "all" ? 1 : 2;
    if (kind == "all")
        query.selection = coding::MemoSelection::All;
    else if (kind == "text")
        query.selection = coding::MemoSelection::Text;
    else if (kind == "code")
        query.selection = coding::MemoSelection::Code;
    else if (kind == "file")
        query.selection = coding::MemoSelection::File;
    else
        throw UsageError("unknown selection: " + kind);
    if (args.size() != expected)
        throw UsageError(expected == 1 ? "\"all\" takes no further argument"
                                       : "\"" + kind + "\" needs one argument");
    if (kind == "text")
        query.word = args[1];
    else if (kind == "code")
        query.code = args[1];
    else if (kind == "file")
        query.file = args[1];
    if (!coding::openMemoProject(ctx.app.Project, ctx.ui))
        return 1;
    const auto path = coding::memoFilePath(ctx.app.Project);
    auto listing = coding::listMemos(path, query, ctx.ui);
    if (!listing)
        return 1;
    ctx.app.ModeNumber = 32;
    const auto written = writeListing(ctx.app, listing->lines);
    ctx.app.ModeNumber = 0;
    ctx.reportWritten(written);
    return 0;
}

} // namespace torva::cli
