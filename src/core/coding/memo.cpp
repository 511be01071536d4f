/*
 * Builds, parses, appends, deletes and lists the one-line memos of a project's ".ame" file.
 * memoKey fixes the start of each line (file, formatted position, code, each followed by its
 * separator), so saveMemo writes and deleteMemos removes lines by the same prefix. parseMemo
 * splits a line back at the separators, and memoTextsFor and memoListing read its text through
 * decodeMemoText, the inverse of encodeMemoText. Every change reads the whole file and writes it
 * back, and nothing is kept between calls. saveMemo checks its inputs in a fixed order and stops
 * at the first failure, after that failure's message.
 */
#include "core/coding/memo.h"

#include "core/app/config.h"
#include "core/app/strings_coding.h"
#include "core/app/strings_workspace.h"
#include "core/coding/coding_line.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

namespace torva::coding {
namespace {

// parseMemo looks for each separator only after the one before it. So the code may hold "|a|", and
// the text may hold any of the three, while the first "|a|" of the line always ends the file name.
constexpr std::string_view SepA = "|a|";
constexpr std::string_view SepB = "|b|";
constexpr std::string_view SepC = "|c|";
// Ends each line of a memo text in the file.
constexpr char MemoLineEnd = '@';

// The separator line of the listings: 73 "-".
const std::string& listingSeparator() {
    // Built once on first use and shared by every listing, both in the work file lines and in the
    // memo field lines.
    static const std::string sep(73, '-');
    return sep;
}

} // namespace

std::filesystem::path memoFilePath(const ProjectState& p) {
    return text::resolveInDir(p.CodDir, p.ProjectName + ".ame");
}

std::optional<Memo> parseMemo(std::string_view line) {
    const auto a = line.find(SepA);
    if (a == std::string_view::npos)
        return std::nullopt;
    // Searching from just past "|a|" keeps a "|b|" inside the file name from being taken. The same
    // holds for "|c|" below.
    const auto b = line.find(SepB, a + SepA.size());
    if (b == std::string_view::npos)
        return std::nullopt;
    const auto c = line.find(SepC, b + SepB.size());
    if (c == std::string_view::npos)
        return std::nullopt;
    Memo m;
    // Example: "a.txt|a|   35|b|X|c|hi@" gives file "a.txt", position "   35" untrimmed, code "X"
    // and text "hi@".
    m.file = std::string(line.substr(0, a));
    m.position = std::string(line.substr(a + SepA.size(), b - a - SepA.size()));
    m.code = std::string(line.substr(b + SepB.size(), c - b - SepB.size()));
    m.text = std::string(line.substr(c + SepC.size()));
    return m;
}

std::string encodeMemoText(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += (l.empty() ? std::string("  ") : l) + MemoLineEnd;
    return s;
}

std::vector<std::string> decodeMemoText(std::string_view text) {
    // Text that ends in "@" leaves an empty last piece, and only that piece is dropped. "x@y"
    // without a final "@" still gives two lines.
    std::vector<std::string> pieces = text::split(text, MemoLineEnd);
    if (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

std::vector<std::string> editorLines(std::string_view textIn) {
    // The text passes through text::crToLf before it is split at '\n'. A final break leaves an
    // empty last piece, which is dropped, so "a\nb\n" gives two lines.
    std::vector<std::string> lines = text::split(text::crToLf(textIn), '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string memoKey(std::string_view file, std::string_view position, std::string_view code) {
    // The position goes through formatPosition, so a typed "35" and the stored field give the same
    // key. deleteMemos relies on this for its prefix match.
    return text::concat({file, SepA, formatPosition(position), SepB, code, SepC});
}

std::string memoLine(std::string_view file, std::string_view position, std::string_view code,
                     const std::vector<std::string>& textLines) {
    return memoKey(file, position, code) + encodeMemoText(textLines);
}

bool memoBelongsTo(const Memo& m, std::string_view file, std::string_view start,
                   std::string_view code) {
    // Positions and codes are compared exactly once trimmed, so the stored "   35" matches a start
    // of "35". Only the file name ignores letter case.
    return text::sameNameIgnoringCase(text::trim(m.file), text::trim(file)) &&
           text::trim(m.position) == text::trim(start) && text::trim(m.code) == text::trim(code);
}

std::vector<std::string> memoTextsFor(const text::Lines& memoLines, std::string_view file,
                                      std::string_view start, std::string_view code) {
    std::vector<std::string> out;
    // Lines that do not parse are skipped. When several memos share the segment, their lines are
    // appended in file order.
    for (const auto& line : memoLines) {
        auto m = parseMemo(line);
        if (!m || !memoBelongsTo(*m, file, start, code))
            continue;
        for (auto& piece : decodeMemoText(m->text))
            out.push_back(std::move(piece));
    }
    return out;
}

MemoSaveOutcome saveMemo(const std::filesystem::path& memoFile, std::string_view file,
                         std::string_view position, std::string_view code,
                         const std::vector<std::string>& textLines, Interaction& ui) {
    if (text::trim(file).empty()) {
        ui.inform(MessageKind::Message, str::MemoNoFileName);
        return MemoSaveOutcome::NoFileName;
    }
    bool anyText = false;
    // Lines of blanks only count as no text, so a text of blank lines is refused.
    for (const auto& l : textLines)
        anyText = anyText || !text::trim(l).empty();
    if (!anyText) {
        ui.inform(MessageKind::Message, str::MemoNoText);
        return MemoSaveOutcome::NoText;
    }
    for (const auto& l : textLines) {
        // The check is made on every line before the code and position checks. A text holding "@"
        // is therefore refused even when those fields are empty.
        if (l.find(MemoLineEnd) != std::string::npos) {
            ui.inform(MessageKind::Error, str::MemoTextWithAt);
            return MemoSaveOutcome::TextWithAt;
        }
    }
    if (text::trim(code).empty()) {
        ui.inform(MessageKind::Message, str::MemoNoCode);
        return MemoSaveOutcome::NoCode;
    }
    if (text::trim(position).empty()) {
        ui.inform(MessageKind::Message, str::MemoNoPosition);
        return MemoSaveOutcome::NoPosition;
    }
    // The position is stored in the 5-character field of coding lines: a number outside 0 to
    // 99999 (or any longer text) would lose its first digits there.
    const std::string pos = text::trim(position);
    const auto number = text::parseInt(pos);
    // "123456" is refused for its length and "-5" for its value. A non-numeric text of up to 5
    // characters, such as "abc", passes this check because parseInt yields nothing.
    if (text::cpLength(pos) > 5 || (number && (*number < 0 || *number > MaxPosition))) {
        std::string message(str::PositionOutOfRange);
        message.replace(message.find("%s"), 2, text::quotedName(pos));
        ui.inform(MessageKind::Error, message);
        return MemoSaveOutcome::PositionOutOfRange;
    }
    // A missing file is read as no lines, so the first save creates it. The new line goes last
    // even when a memo of the same key exists.
    text::Lines lines = text::readLinesOrEmpty(memoFile);
    lines.push_back(memoLine(file, position, code, textLines));
    text::writeLines(memoFile, lines);
    return MemoSaveOutcome::Saved;
}

MemoDeleteResult deleteMemos(const std::filesystem::path& memoFile, std::string_view file,
                             std::string_view position, std::string_view code, Interaction& ui) {
    MemoDeleteResult result;
    // The question comes before the file is read, so declining leaves the file untouched.
    if (!ui.ask(str::MemoDeleteTitle, str::MemoDeleteQuestion)) {
        result.outcome = MemoDeleteOutcome::Declined;
        return result;
    }
    auto lines = text::readLines(memoFile);
    if (!lines) {
        ui.inform(MessageKind::Message, str::NoMemos);
        result.outcome = MemoDeleteOutcome::NoMemoFile;
        return result;
    }
    // A typed position "35" names the stored field "   35", as when the memo was saved.
    const std::string key = memoKey(file, position, code);
    text::Lines kept;
    for (auto& l : *lines) {
        if (text::startsWith(l, key))
            ++result.removed;
        else
            kept.push_back(std::move(l));
    }
    // The file is written back even when nothing matched. The outcome then stays Deleted with
    // removed at 0.
    text::writeLines(memoFile, kept);
    return result;
}

bool openMemoProject(ProjectState& p, Interaction& ui) {
    ConfigFile config = ConfigFile::load(p.ProgDir);
    if (!config.exists()) {
        ui.inform(MessageKind::Message, str::NoDataFileList);
        return false;
    }
    readProjectName(p, config);
    return true;
}

std::optional<MemoListing> listMemos(const std::filesystem::path& memoFile, const MemoQuery& query,
                                     Interaction& ui) {
    auto memoLines = text::readLines(memoFile);
    if (!memoLines) {
        ui.inform(MessageKind::Message, str::NoMemos);
        return std::nullopt;
    }
    return memoListing(*memoLines, query, memoFile.string(), ui);
}

std::optional<MemoListing> memoListing(const text::Lines& memoLines, const MemoQuery& q,
                                       const std::string& memoFilePathText, Interaction& ui) {
    // Only Text and Code demand their field. With File and an empty file field, line.find("") is
    // 0, so every memo is listed.
    const std::string word = text::trim(q.word);
    if (q.selection == MemoSelection::Text && word.empty()) {
        ui.inform(MessageKind::Message,
                  text::concat({str::MemoFullText, " ", str::NothingEntered}));
        return std::nullopt;
    }
    if (q.selection == MemoSelection::Code && text::trim(q.code).empty()) {
        ui.inform(MessageKind::Message,
                  text::concat({str::MemoListCode, str::MemoListColon, str::NothingEntered}));
        return std::nullopt;
    }

    MemoListing out;
    // A heading line and a blank line come before the entries. They are discarded below when
    // nothing matches.
    switch (q.selection) {
    case MemoSelection::All:
        out.lines.push_back(text::concat({" ", str::MemoListAll, " ", memoFilePathText}));
        break;
    case MemoSelection::Text:
        out.lines.push_back(text::concat({" ", str::MemoListSearch, word, str::MemoListSearchEnd}));
        break;
    case MemoSelection::Code:
        out.lines.push_back(
            text::concat({" ", str::MemoListSearch, q.code, str::MemoListSearchEnd}));
        break;
    case MemoSelection::File:
        out.lines.push_back(
            text::concat({" ", str::MemoListSearch, q.file, str::MemoListSearchEnd}));
        break;
    }
    out.lines.push_back(" ");

    const std::string lowerWord = text::toLower(word);
    std::size_t listed = 0;
    for (const auto& line : memoLines) {
        auto m = parseMemo(line);
        if (!m)
            continue;
        bool take = true;
        switch (q.selection) {
        case MemoSelection::All:
            break;
        case MemoSelection::Text:
            // The text search ignores letter case on both sides. The code search is a
            // case-sensitive substring test on the code alone.
            take = text::toLower(m->text).find(lowerWord) != std::string::npos;
            break;
        case MemoSelection::Code:
            take = m->code.find(q.code) != std::string::npos;
            break;
        case MemoSelection::File:
            // The whole line is searched, so the file field can also match inside the code or the
            // text.
            take = line.find(q.file) != std::string::npos;
            break;
        }
        if (!take)
            continue;
        ++listed;
        out.lines.push_back(text::concat({" ", str::MemoListFile, m->file}));
        out.lines.push_back(text::concat({" ", str::MemoListCode, str::MemoListColon, m->code}));
        out.lines.push_back(text::concat({" ", str::MemoListLine, m->position}));
        auto pieces = decodeMemoText(m->text);
        // A memo with empty text still gets its one "Memo: " line.
        if (pieces.empty())
            pieces.emplace_back();
        // Only the first piece carries the label; later pieces are indented one blank. memoLines
        // gets the bare pieces, which keeps the memo field free of labels.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            out.lines.push_back(i == 0 ? text::concat({" ", str::MemoListMemo, ": ", pieces[i]})
                                       : " " + pieces[i]);
            out.memoLines.push_back(pieces[i]);
        }
        if (q.selection == MemoSelection::File)
            out.lines.push_back(
                text::concat({" ", str::MemoListFile, str::MemoListColon, m->file}));
        out.lines.push_back(" " + listingSeparator());
        out.memoLines.push_back(listingSeparator());
    }
    if (listed == 0)
        out.lines = {std::string(str::NothingFound)};
    return out;
}

std::vector<std::string> memoTextExport(std::string_view file, std::string_view code,
                                        std::string_view position,
                                        const std::vector<std::string>& textLines) {
    // The export is the rule (two blanks and 50 underscores), the file, "code / position" and the
    // rule again. The text lines follow, each indented two blanks.
    const std::string rule = "  " + std::string(50, '_');
    std::vector<std::string> out = {rule, text::concat({"  ", file}),
                                    text::concat({"  ", code, " / ", position}), rule};
    for (const auto& l : textLines)
        out.push_back("  " + l);
    return out;
}

} // namespace torva::coding
