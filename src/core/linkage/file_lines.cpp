/*
 * Answers range questions about one file's coding lines for the linkage evaluator. It either scans
 * every line or uses per-code-set indexes that are built on first use and cached for the object's
 * lifetime. A line's fields are parsed only when read through operator[], while code matching
 * reads the raw code field, so matching never forces a parse. The indexed path restores file
 * order, or uses prefix and suffix tables, so that find and firstFrom give the same answers as the
 * scan.
 */
#include "core/linkage/file_lines.h"

#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::linkage {
namespace {

bool inRange(const coding::CodingLine& l, const Range& r) {
    // Both start bounds are inclusive. The end bound is checked only when limitEnd is set, so
    // endMax means nothing otherwise.
    return l.from() >= r.lo && l.from() <= r.hi && (!r.limitEnd || l.to() <= r.endMax);
}

std::string cacheKey(const CodeSet& set) {
    // The match mode leads the key and every code is closed by a NUL, so {"ab"} and {"a","b"}, or
    // a trimmed and an untrimmed set, never share an entry. The same codes in another order get a
    // separate but equal entry.
    std::string key(1, set.match == Match::Trimmed ? 'T' : 'U');
    for (const auto& c : set.codes)
        key.append(c).push_back('\0');
    return key;
}

} // namespace

FileLines::FileLines(const text::Lines& lines, Strategy strategy)
    : raw_(lines), lines_(lines.size()), parsed_(lines.size(), 0), strategy_(strategy) {}

const coding::CodingLine& FileLines::operator[](std::size_t i) const {
    // A line is parsed on first access only. lines_ and parsed_ are mutable so that const searches
    // can fill them.
    if (!parsed_[i]) {
        lines_[i] = coding::CodingLine::parse(raw_[i]);
        parsed_[i] = 1;
    }
    return lines_[i];
}

bool FileLines::matches(std::size_t i, const CodeSet& set) const {
    // Reads the code straight from the raw text, so testing a line never parses it.
    std::string_view code = coding::codeField(raw_[i]);
    if (set.match == Match::Trimmed)
        code = text::trimView(code);
    // An empty wanted code is skipped, so it matches no line, even one whose own code is empty.
    for (const auto& c : set.codes)
        if (!c.empty() && c == code)
            return true;
    return false;
}

const FileLines::Occurrences& FileLines::occurrences(const CodeSet& set) const {
    // The index is built once per key: try_emplace leaves an existing entry alone, and std::map
    // keeps the returned reference valid as later sets are added.
    auto [it, added] = cache_.try_emplace(cacheKey(set));
    Occurrences& o = it->second;
    if (!added)
        return o;
    for (std::size_t i = 0; i < raw_.size(); ++i) {
        if (!matches(i, set))
            continue;
        o.inOrder.push_back(static_cast<int>(i));
        // Inverted lines are kept apart because the start-bound shortcut in find would miss them.
        if ((*this)[i].from() > (*this)[i].to())
            o.inverted.push_back(static_cast<int>(i));
    }
    o.byStart = o.inOrder;
    // stable_sort keeps file order among equal starts.
    std::stable_sort(o.byStart.begin(), o.byStart.end(), [&](int a, int b) {
        return (*this)[static_cast<std::size_t>(a)].from() <
               (*this)[static_cast<std::size_t>(b)].from();
    });
    const std::size_t n = o.byStart.size();
    o.starts.resize(n);
    o.minIndexFrom.resize(n);
    o.maxEndTo.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        o.starts[i] = (*this)[static_cast<std::size_t>(o.byStart[i])].from();
        // This is a prefix maximum of ends: ends 30, 10, 50 give 30, 30, 50, so covers needs to
        // read one entry.
        o.maxEndTo[i] = std::max(i ? o.maxEndTo[i - 1] : LLONG_MIN,
                                 (*this)[static_cast<std::size_t>(o.byStart[i])].to());
    }
    // This is a suffix minimum of file indices, filled from the back: byStart indices 7, 2, 4 give
    // 2, 2, 4.
    for (std::size_t i = n; i-- > 0;)
        o.minIndexFrom[i] = std::min(i + 1 < n ? o.minIndexFrom[i + 1] : INT_MAX, o.byStart[i]);
    return o;
}

void FileLines::find(const CodeSet& set, const Range& range, std::vector<int>& out) const {
    out.clear();
    if (range.lo > range.hi)
        return;
    if (strategy_ == Strategy::Scan) {
        for (std::size_t i = 0; i < raw_.size(); ++i)
            if (matches(i, set) && inRange((*this)[static_cast<std::size_t>(i)], range))
                out.push_back(static_cast<int>(i));
        return;
    }
    const Occurrences& o = occurrences(set);
    // The unbounded range needs no search: it returns every occurrence, already in file order.
    if (range.lo == LLONG_MIN && range.hi == LLONG_MAX && !range.limitEnd) {
        out = o.inOrder;
        return;
    }
    // A line that does not end before it starts can only end by endMax when it starts by it.
    const long long hi = range.limitEnd ? std::min(range.hi, range.endMax) : range.hi;
    const auto first = std::lower_bound(o.starts.begin(), o.starts.end(), range.lo);
    const auto last = std::upper_bound(first, o.starts.end(), hi);
    for (auto it = first; it != last; ++it) {
        const int i = o.byStart[static_cast<std::size_t>(it - o.starts.begin())];
        if (!range.limitEnd || (*this)[static_cast<std::size_t>(i)].to() <= range.endMax)
            out.push_back(i);
    }
    // Inverted lines that start past hi but inside [lo, range.hi] can still end by endMax, e.g.
    // start 40, end 20 for within(10, 50, 30). The from > hi test keeps lines already found from
    // being added twice.
    if (range.limitEnd)
        for (int i : o.inverted)
            if ((*this)[static_cast<std::size_t>(i)].from() > hi &&
                inRange((*this)[static_cast<std::size_t>(i)], range))
                out.push_back(i);
    // The binary search yields start order, and sorting restores file order.
    std::sort(out.begin(), out.end());
}

std::vector<int> FileLines::find(const CodeSet& set, const Range& range) const {
    std::vector<int> out;
    find(set, range, out);
    return out;
}

bool FileLines::any(const CodeSet& set, const Range& range) const {
    if (range.lo > range.hi)
        return false;
    // With an end limit the start table alone cannot answer, so the full find runs.
    if (strategy_ == Strategy::Scan || range.limitEnd)
        return !find(set, range).empty();
    const Occurrences& o = occurrences(set);
    const auto first = std::lower_bound(o.starts.begin(), o.starts.end(), range.lo);
    // True when some line starts at or after lo and the earliest of those starts is within hi.
    return first != o.starts.end() && *first <= range.hi;
}

int FileLines::firstFrom(const CodeSet& set, long long lo) const {
    if (strategy_ == Strategy::Scan) {
        for (std::size_t i = 0; i < raw_.size(); ++i)
            if (matches(i, set) && (*this)[static_cast<std::size_t>(i)].from() >= lo)
                return static_cast<int>(i);
        return -1;
    }
    const Occurrences& o = occurrences(set);
    const auto first = std::lower_bound(o.starts.begin(), o.starts.end(), lo);
    if (first == o.starts.end())
        return -1;
    // Every line from this position on starts at or after lo, so the smallest file index among
    // them is the first in file order. Starts 5, 8, 12 on indices 7, 2, 4 with lo 6 give 2.
    return o.minIndexFrom[static_cast<std::size_t>(first - o.starts.begin())];
}

bool FileLines::covers(const CodeSet& set, long long startMax, long long endMin) const {
    if (strategy_ == Strategy::Scan) {
        for (std::size_t i = 0; i < raw_.size(); ++i)
            if (matches(i, set) && (*this)[static_cast<std::size_t>(i)].from() <= startMax &&
                (*this)[static_cast<std::size_t>(i)].to() >= endMin)
                return true;
        return false;
    }
    const Occurrences& o = occurrences(set);
    // Lines starting by startMax form a prefix of byStart, and the greatest end in that prefix
    // decides.
    const auto last = std::upper_bound(o.starts.begin(), o.starts.end(), startMax);
    if (last == o.starts.begin())
        return false;
    return o.maxEndTo[static_cast<std::size_t>(last - o.starts.begin()) - 1] >= endMin;
}

} // namespace torva::linkage
