#include "core/linkage/file_lines.h"

#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::linkage {
namespace {

bool inRange(const coding::CodingLine& l, const Range& r) {
    return l.from() >= r.lo && l.from() <= r.hi && (!r.limitEnd || l.to() <= r.endMax);
}

std::string cacheKey(const CodeSet& set) {
    std::string key(1, set.match == Match::Trimmed ? 'T' : 'U');
    for (const auto& c : set.codes)
        key.append(c).push_back('\0');
    return key;
}

} // namespace

FileLines::FileLines(const text::Lines& lines, Strategy strategy) : strategy_(strategy) {
    lines_.reserve(lines.size());
    trimmed_.reserve(lines.size());
    for (const auto& l : lines) {
        lines_.push_back(coding::CodingLine::parse(l));
        trimmed_.push_back(text::trim(lines_.back().code()));
    }
}

bool FileLines::matches(std::size_t i, const CodeSet& set) const {
    const std::string& code = set.match == Match::Trimmed ? trimmed_[i] : lines_[i].code();
    for (const auto& c : set.codes)
        if (!c.empty() && c == code)
            return true;
    return false;
}

const FileLines::Occurrences& FileLines::occurrences(const CodeSet& set) const {
    auto [it, added] = cache_.try_emplace(cacheKey(set));
    Occurrences& o = it->second;
    if (!added)
        return o;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!matches(i, set))
            continue;
        o.inOrder.push_back(static_cast<int>(i));
        if (lines_[i].from() > lines_[i].to())
            o.inverted.push_back(static_cast<int>(i));
    }
    o.byStart = o.inOrder;
    std::stable_sort(o.byStart.begin(), o.byStart.end(),
                     [&](int a, int b) { return lines_[a].from() < lines_[b].from(); });
    const std::size_t n = o.byStart.size();
    o.starts.resize(n);
    o.minIndexFrom.resize(n);
    o.maxEndTo.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        o.starts[i] = lines_[o.byStart[i]].from();
        o.maxEndTo[i] = std::max(i ? o.maxEndTo[i - 1] : LLONG_MIN, lines_[o.byStart[i]].to());
    }
    for (std::size_t i = n; i-- > 0;)
        o.minIndexFrom[i] = std::min(i + 1 < n ? o.minIndexFrom[i + 1] : INT_MAX, o.byStart[i]);
    return o;
}

void FileLines::find(const CodeSet& set, const Range& range, std::vector<int>& out) const {
    out.clear();
    if (range.lo > range.hi)
        return;
    if (strategy_ == Strategy::Scan) {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (matches(i, set) && inRange(lines_[i], range))
                out.push_back(static_cast<int>(i));
        return;
    }
    const Occurrences& o = occurrences(set);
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
        if (!range.limitEnd || lines_[i].to() <= range.endMax)
            out.push_back(i);
    }
    if (range.limitEnd)
        for (int i : o.inverted)
            if (lines_[i].from() > hi && inRange(lines_[i], range))
                out.push_back(i);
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
    if (strategy_ == Strategy::Scan || range.limitEnd)
        return !find(set, range).empty();
    const Occurrences& o = occurrences(set);
    const auto first = std::lower_bound(o.starts.begin(), o.starts.end(), range.lo);
    return first != o.starts.end() && *first <= range.hi;
}

int FileLines::firstFrom(const CodeSet& set, long long lo) const {
    if (strategy_ == Strategy::Scan) {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (matches(i, set) && lines_[i].from() >= lo)
                return static_cast<int>(i);
        return -1;
    }
    const Occurrences& o = occurrences(set);
    const auto first = std::lower_bound(o.starts.begin(), o.starts.end(), lo);
    if (first == o.starts.end())
        return -1;
    return o.minIndexFrom[static_cast<std::size_t>(first - o.starts.begin())];
}

bool FileLines::covers(const CodeSet& set, long long startMax, long long endMin) const {
    if (strategy_ == Strategy::Scan) {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (matches(i, set) && lines_[i].from() <= startMax && lines_[i].to() >= endMin)
                return true;
        return false;
    }
    const Occurrences& o = occurrences(set);
    const auto last = std::upper_bound(o.starts.begin(), o.starts.end(), startMax);
    if (last == o.starts.begin())
        return false;
    return o.maxEndTo[static_cast<std::size_t>(last - o.starts.begin()) - 1] >= endMin;
}

} // namespace torva::linkage
