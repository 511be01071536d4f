/*
 * Builds each catalogue row's marked position ranges from coding lines and answers whether one
 * position of a row is marked. build maps each trimmed catalogue code to its rows, hands every
 * matching line's range to all of them, then sorts and merges each row's ranges. marked relies on
 * that sorted, merged order for its binary search.
 */
#include "core/coding/timeline.h"

#include "core/coding/coding_line.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <unordered_map>

namespace torva::coding {

TimelineMarks TimelineMarks::build(const std::vector<std::string>& catalogueCodes,
                                   const text::Lines& codingLines) {
    TimelineMarks t;
    t.codes_ = catalogueCodes;
    t.ranges_.resize(catalogueCodes.size());
    // One trimmed code can stand in several catalogue rows; each of them receives the line's
    // range.
    std::unordered_map<std::string, std::vector<std::size_t>> rowsOf;
    for (std::size_t r = 0; r < catalogueCodes.size(); ++r)
        rowsOf[text::trim(catalogueCodes[r])].push_back(r);

    long long maxEnd = -1;
    for (const auto& l : codingLines) {
        const CodingLine c = CodingLine::parse(l);
        // The end is counted before the code is looked up, so lines of codes outside the catalogue
        // and lines skipped below still widen the columns; with no lines maxEnd stays -1 and
        // columns become 0.
        maxEnd = std::max(maxEnd, c.to());
        auto it = rowsOf.find(text::trim(c.code()));
        if (it == rowsOf.end())
            continue;
        const long long from = std::max(0LL, c.from());
        if (c.to() < from)
            continue;
        for (std::size_t r : it->second)
            t.ranges_[r].push_back({from, c.to()});
    }
    t.columns_ = maxEnd + 1;

    for (auto& rs : t.ranges_) {
        std::sort(rs.begin(), rs.end(),
                  [](const PositionRange& a, const PositionRange& b) { return a.from < b.from; });
        std::vector<PositionRange> merged;
        for (const auto& r : rs) {
            // Touching ranges merge too: 0–10 and 11–20 become 0–20, because 11 <= 10 + 1.
            if (!merged.empty() && r.from <= merged.back().to + 1)
                merged.back().to = std::max(merged.back().to, r.to);
            else
                merged.push_back(r);
        }
        rs = std::move(merged);
    }
    return t;
}

bool TimelineMarks::marked(int row, long long position) const {
    const auto& rs = ranges(row);
    auto it = std::upper_bound(rs.begin(), rs.end(), position,
                               [](long long p, const PositionRange& r) { return p < r.from; });
    // upper_bound finds the first range starting after the position, so only the range before it
    // can hold it; with 0–5 and 10–20, position 7 lands before 10–20, and 0–5 ends before 7, so it
    // is unmarked.
    return it != rs.begin() && std::prev(it)->to >= position;
}

} // namespace torva::coding
