// Feeds arbitrary bytes to the memo reader, the coding workspace's grid and search, and the
// timeline: a memo line splits into pieces that give the line back, every listing survives
// anything, and the merged ranges of the timeline agree with the marks asked cell by cell.
#include "core/app/interaction.h"
#include "core/coding/memo.h"
#include "core/coding/timeline.h"
#include "core/coding/workspace.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace torva;
using namespace torva::coding;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = text::decodeLines(bytes);

    // memo lines
    for (const auto& line : lines) {
        auto m = parseMemo(line);
        if (!m)
            continue;
        if (m->file + "|a|" + m->position + "|b|" + m->code + "|c|" + m->text != line)
            std::abort();
        (void)decodeMemoText(m->text);
        (void)memoTextsFor(lines, m->file, m->position, m->code);
    }
    RecordingInteraction ui;
    const std::string word = lines.empty() ? std::string() : lines.front().substr(0, 8);
    for (int s = 0; s < 4; ++s) {
        auto listing =
            memoListing(lines, {static_cast<MemoSelection>(s), word, word, word}, "", ui);
        if (listing && listing->lines.empty())
            std::abort(); // a listing always says something
    }

    // the grid, its memo marks and search
    auto rows = segmentRows(lines);
    if (rows.size() != lines.size())
        std::abort();
    markMemoRows(rows, lines, word);
    for (int at = findSegment(rows, word, -1); at >= 0; at = findSegment(rows, word, at))
        if (at >= static_cast<int>(rows.size()))
            std::abort();
    (void)gridExport(rows);
    (void)searchAllListing("P", "p.aco", word, rows);

    // the timeline: the first lines are the catalogue
    std::vector<std::string> catalogue(
        lines.begin(),
        lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(lines.size(), 4)));
    const auto marks = TimelineMarks::build(catalogue, lines);
    if (marks.columnCount() < 0 || marks.rowCount() != static_cast<int>(catalogue.size()))
        std::abort();
    for (int r = 0; r < marks.rowCount(); ++r) {
        long long last = -2;
        for (const auto& range : marks.ranges(r)) {
            // ascending, apart, inside the grid
            if (range.from > range.to || range.from <= last + 1 || range.from < 0 ||
                range.to >= marks.columnCount())
                std::abort();
            if (!marks.marked(r, range.from) || !marks.marked(r, range.to) ||
                marks.marked(r, range.from - 1) || marks.marked(r, range.to + 1))
                std::abort();
            last = range.to;
        }
    }
    return 0;
}
