#include "core/coding/coding_file.h"

#include "core/app/strings_coding.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <cstdint>

namespace torva::coding {
namespace {

std::string withText(std::string_view pattern, std::string_view value) {
    std::string s(pattern);
    auto at = s.find("%s");
    if (at != std::string::npos)
        s.replace(at, 2, text::quotedName(value));
    return s;
}

// The three code entries after the rules of saving: an entry that is empty after trimming
// becomes "@", and an entry equal to the one after it becomes "@" (only neighbours are
// compared, so A, B, A keeps both A).
std::array<std::string, 3> normaliseEntries(const std::array<std::string, 3>& entries) {
    std::array<std::string, 3> e;
    for (std::size_t i = 0; i < 3; ++i)
        e[i] = text::trim(entries[i]).empty() ? std::string(NoCode) : entries[i];
    for (std::size_t k = 1; k < 3; ++k)
        if (e[k] != NoCode && e[k] == e[k - 1])
            e[k - 1] = std::string(NoCode);
    return e;
}

} // namespace

std::string codingFileName(std::string_view dataFile) {
    return text::cpDropRight(dataFile, 3) + "aco";
}

std::string codingFileNameLower(std::string_view dataFile) {
    return text::toLower(codingFileName(dataFile));
}

std::filesystem::path codingFilePath(const std::string& codDir, std::string_view dataFile) {
    return text::resolveInDir(codDir, codingFileName(dataFile));
}

bool isBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void dropBlankLines(text::Lines& lines) {
    std::erase_if(lines, [](const std::string& l) { return isBlankLine(l); });
}

std::optional<text::Lines> readCodingFile(const std::filesystem::path& path) {
    auto lines = text::readLines(path);
    if (lines)
        dropBlankLines(*lines);
    return lines;
}

text::Lines loadCodingFile(const std::filesystem::path& path) {
    auto lines = readCodingFile(path);
    return lines ? std::move(*lines) : text::Lines{};
}

std::vector<CodingLine> readCodingLines(const std::filesystem::path& path) {
    std::vector<CodingLine> out;
    for (const auto& l : loadCodingFile(path))
        out.push_back(CodingLine::parse(l));
    return out;
}

namespace {

// Sorts `moved` (increasing indexes) and merges those lines in among the `kept` ones (in
// order already): the result of one stable sort, equal lines in their order before. Done in
// place: the kept lines close up, then from the back each moved line finds its place among
// them by halving and the kept lines behind it move up as one block.
void mergeInto(text::Lines& lines, const std::vector<std::uint32_t>& kept,
               std::vector<std::uint32_t>& moved) {
    if (moved.empty())
        return;
    std::stable_sort(moved.begin(), moved.end(), [&](std::uint32_t a, std::uint32_t b) {
        return text::lessCaseBlind(lines[a], lines[b]);
    });
    std::vector<std::pair<std::uint32_t, std::string>> out; // the moved lines, sorted
    out.reserve(moved.size());
    for (const std::uint32_t i : moved)
        out.emplace_back(i, std::move(lines[i]));
    for (std::size_t j = 0; j < kept.size(); ++j)
        if (kept[j] != j)
            lines[j] = std::move(lines[kept[j]]);
    std::size_t end = kept.size(); // kept lines not yet placed: [0, end)
    std::size_t to = lines.size(); // places not yet filled: [0, to)
    for (auto m = out.rbegin(); m != out.rend(); ++m) {
        // In the order of one stable sort: by text, equal texts by their place before.
        const auto first = lines.begin();
        const auto behind = std::partition_point(
            first, first + static_cast<std::ptrdiff_t>(end), [&](const std::string& l) {
                const int c = text::compareCaseBlind(l, m->second);
                const auto at = static_cast<std::size_t>(&l - &*first);
                return c != 0 ? c < 0 : kept[at] < m->first;
            });
        const auto from = static_cast<std::size_t>(behind - first);
        std::move_backward(behind, first + static_cast<std::ptrdiff_t>(end),
                           first + static_cast<std::ptrdiff_t>(to));
        to -= end - from;
        end = from;
        lines[--to] = std::move(m->second);
    }
}

} // namespace

void sortCodingLines(text::Lines& lines) {
    // Coding files are kept sorted, and a change adds or alters a few lines: the lines that
    // stand in order are kept as they are, the others sorted and merged in. Equal lines keep
    // their order, so the result is that of one stable sort, at a comparison or two per line.
    std::vector<std::uint32_t> kept, moved;
    kept.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (kept.empty() || !text::lessCaseBlind(lines[i], lines[kept.back()]))
            kept.push_back(static_cast<std::uint32_t>(i));
        else
            moved.push_back(static_cast<std::uint32_t>(i));
    }
    mergeInto(lines, kept, moved);
}

void sortCodingLinesAround(text::Lines& lines, std::vector<std::uint32_t> moved) {
    // Any set of lines in order may stay where it is while the others are merged in: the
    // result is that of one stable sort all the same.
    std::sort(moved.begin(), moved.end());
    std::vector<std::uint32_t> kept;
    kept.reserve(lines.size() - moved.size());
    auto m = moved.begin();
    for (std::uint32_t i = 0; i < lines.size(); ++i) {
        if (m != moved.end() && *m == i)
            ++m;
        else
            kept.push_back(i);
    }
    mergeInto(lines, kept, moved);
}

void saveCodingFile(const std::filesystem::path& path, text::Lines lines) {
    sortCodingLines(lines);
    text::writeLines(path, lines);
}

std::optional<long long> parseTypedInteger(std::string_view typed, Interaction& ui) {
    auto value = text::parseInt(text::trim(typed));
    if (!value)
        ui.inform(MessageKind::Error, withText(str::InvalidInteger, typed));
    return value;
}

bool checkStorableCode(std::string_view code, Interaction& ui) {
    if (code.find('|') == std::string_view::npos)
        return true;
    ui.inform(MessageKind::Error, withText(str::CodeWithBar, code));
    return false;
}

SaveSegmentOutcome saveSegment(const std::filesystem::path& codingFile, std::string_view start,
                               std::string_view end, const std::array<std::string, 3>& entries,
                               Interaction& ui) {
    const auto codes = normaliseEntries(entries);
    if (std::all_of(codes.begin(), codes.end(), [](const auto& c) { return c == NoCode; })) {
        ui.inform(MessageKind::Information, str::NothingEntered);
        return SaveSegmentOutcome::NothingEntered;
    }
    for (const auto& code : codes)
        if (!checkStorableCode(code, ui))
            return SaveSegmentOutcome::CodeWithBar;
    const std::optional<long long> from = parseTypedInteger(start, ui);
    if (!from)
        return SaveSegmentOutcome::InvalidNumber;
    const std::optional<long long> to = parseTypedInteger(end, ui);
    if (!to)
        return SaveSegmentOutcome::InvalidNumber;
    // The 5-character fields would keep only the last digits of a larger number.
    for (auto [value, typed] : {std::pair{*from, start}, std::pair{*to, end}}) {
        if (value < 0 || value > MaxPosition) {
            ui.inform(MessageKind::Error, withText(str::PositionOutOfRange, text::trim(typed)));
            return SaveSegmentOutcome::PositionOutOfRange;
        }
    }
    if (*to < *from) {
        ui.inform(MessageKind::Error, str::EndBeforeStart);
        return SaveSegmentOutcome::EndBeforeStart;
    }
    text::Lines lines = loadCodingFile(codingFile);
    for (const auto& code : codes)
        if (code != NoCode)
            lines.push_back(formatSegmentLine(start, end, code));
    saveCodingFile(codingFile, std::move(lines));
    return SaveSegmentOutcome::Saved;
}

bool removeFirstCodingLine(text::Lines& lines, std::string_view wanted) {
    const std::string key = text::trim(wanted);
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return text::trim(l) == key; });
    if (it == lines.end())
        return false;
    lines.erase(it);
    return true;
}

} // namespace torva::coding
