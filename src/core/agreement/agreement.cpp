/*
 * Computes agreement between two coders for one code, by position (units coded by both, by only A,
 * by only B, or by neither) and by segment (each side's segments with or without a matching
 * partner), and derives the percent, kappa, alpha and segment-agreement figures from these counts.
 * Segments become extents sorted by start. countSortedPositions merges each side into disjoint
 * intervals and intersects them in one walk; matchSortedSegments tries each extent only against
 * the other side's extents that could overlap it. The Segment-based entry points sort first and
 * map the misses back to the caller's indices, and operator+= adds up the counts across files.
 */
#include "core/agreement/agreement.h"

#include <algorithm>
#include <utility>

namespace torva::agreement {

PositionCounts& PositionCounts::operator+=(const PositionCounts& o) {
    both += o.both;
    onlyA += o.onlyA;
    onlyB += o.onlyB;
    neither += o.neither;
    return *this;
}

SegmentCounts& SegmentCounts::operator+=(const SegmentCounts& o) {
    matchedA += o.matchedA;
    unmatchedA += o.unmatchedA;
    matchedB += o.matchedB;
    unmatchedB += o.unmatchedB;
    return *this;
}

std::optional<double> percentAgreement(const PositionCounts& c) {
    const long long n = c.units();
    if (n == 0)
        return std::nullopt;
    // Example: both 30, neither 50, onlyA 10, onlyB 10 gives 80 of 100 units, so 80.0.
    return static_cast<double>(c.both + c.neither) * 100.0 / static_cast<double>(n);
}

std::optional<double> cohensKappa(const PositionCounts& c) {
    const long long n = c.units();
    if (n == 0)
        return std::nullopt;
    const double dn = static_cast<double>(n);
    const double po = static_cast<double>(c.both + c.neither) / dn;
    const double pA = static_cast<double>(c.both + c.onlyA) / dn;
    const double pB = static_cast<double>(c.both + c.onlyB) / dn;
    const double pe = pA * pB + (1.0 - pA) * (1.0 - pB);
    // pe is 1 exactly when both coders code every unit or none: agreement by chance alone.
    if ((c.both + c.onlyA == n && c.both + c.onlyB == n) ||
        (c.both + c.onlyA == 0 && c.both + c.onlyB == 0))
        return std::nullopt;
    // Example with both 30, onlyA 10, onlyB 10, neither 50: po = 0.8, pA = pB = 0.4, pe = 0.16 +
    // 0.36 = 0.52, so kappa = 0.28 / 0.48 ≈ 0.5833.
    return (po - pe) / (1.0 - pe);
}

std::optional<double> krippendorffAlpha(const PositionCounts& c) {
    const long long n = c.units();
    const long long d = c.onlyA + c.onlyB;
    const double n1 = static_cast<double>(2 * c.both + d);
    const double n0 = static_cast<double>(2 * c.neither + d);
    // n1 is 0 only when no unit is coded by either coder, and n0 is 0 only when every unit is
    // coded by both; an empty count makes both 0.
    if (n0 == 0.0 || n1 == 0.0)
        return std::nullopt;
    // Same example: d = 20, n1 = 80, n0 = 120, so alpha = 1 - 199 * 20 / 9600 ≈ 0.5854.
    return 1.0 - static_cast<double>(2 * n - 1) * static_cast<double>(d) / (n0 * n1);
}

std::optional<double> segmentAgreement(const SegmentCounts& c) {
    const long long all = c.matchedA + c.unmatchedA + c.matchedB + c.unmatchedB;
    if (all == 0)
        return std::nullopt;
    return static_cast<double>(c.matchedA + c.matchedB) * 100.0 / static_cast<double>(all);
}

namespace {

long long length(long long from, long long to) {
    // Both ends count, and a reversed extent has length 0.
    return to >= from ? to - from + 1 : 0;
}

bool extentsMatch(const Extent& a, const Extent& b, int percent) {
    // Example: [1,10] against [6,15] overlap by 5 units with a union of 15, so they match for
    // percent up to 33. The comparison stays in integers.
    const long long overlap = std::max(0LL, std::min(a.to, b.to) - std::max(a.from, b.from) + 1);
    const long long uni = length(a.from, a.to) + length(b.from, b.to) - overlap;
    if (uni <= 0 || overlap == 0)
        return false;
    return overlap * 100 >= static_cast<long long>(percent) * uni;
}

// The positions 0 .. last a coder codes, from extents sorted by from: merged on the way, in
// one pass, and handed to `f` as disjoint intervals in order.
template <typename F> void forEachCovered(std::span<const Extent> e, long long last, F&& f) {
    long long curFrom = 0, curTo = -2;
    bool open = false;
    for (const auto& x : e) {
        // Clipped to the units 0 .. last; an extent lying wholly outside is skipped.
        const long long from = std::max(x.from, 0LL);
        const long long to = std::min(x.to, last);
        if (from > to)
            continue;
        // Overlapping and adjacent extents merge, so [1,3] followed by [4,6] becomes [1,6] and no
        // unit is counted twice.
        if (open && from <= curTo + 1) {
            curTo = std::max(curTo, to);
            continue;
        }
        if (open)
            f(curFrom, curTo);
        curFrom = from;
        curTo = to;
        open = true;
    }
    if (open)
        f(curFrom, curTo);
}

using Interval = std::pair<long long, long long>;

// Matches every extent of `mine` against `theirs` (sorted by from): only those that start
// where an overlap is possible are tried.
void matchSide(std::span<const Extent> mine, std::span<const Extent> theirs, int percent,
               long long& matched, long long& unmatched, std::vector<std::size_t>* misses) {
    // An extent of theirs that starts before s.from - longest + 1 ends before s.from. With longest
    // 10 and s.from 50, the search starts at extents beginning at 41, and the loop stops once a
    // start passes s.to. This relies on theirs being sorted by from.
    long long longest = 0;
    for (const auto& t : theirs)
        longest = std::max(longest, length(t.from, t.to));
    for (std::size_t k = 0; k < mine.size(); ++k) {
        const Extent& s = mine[k];
        bool found = false;
        // A reversed extent is never tried and always counts as unmatched.
        if (length(s.from, s.to) > 0) {
            const long long lowest = s.from - longest + 1;
            auto it = std::lower_bound(theirs.begin(), theirs.end(), lowest,
                                       [](const Extent& x, long long v) { return x.from < v; });
            for (; it != theirs.end() && it->from <= s.to && !found; ++it)
                found = extentsMatch(s, *it, percent);
        }
        if (found) {
            // Identical lines held once add their full count, but a miss is recorded once by
            // index.
            matched += s.count;
        } else {
            unmatched += s.count;
            if (misses)
                misses->push_back(k);
        }
    }
}

// A coder's segments as extents sorted by from, and where each came from.
struct Sorted {
    std::vector<Extent> extents;
    std::vector<std::size_t> index;
};

Sorted sortedExtents(const std::vector<Segment>& segments) {
    Sorted s;
    s.index.resize(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i)
        s.index[i] = i;
    // The stable sort keeps segments with equal starts in their given order; index maps each
    // sorted place back to its original one.
    std::stable_sort(s.index.begin(), s.index.end(), [&](std::size_t x, std::size_t y) {
        return segments[x].from < segments[y].from;
    });
    for (std::size_t i : s.index)
        s.extents.push_back({segments[i].from, segments[i].to, segments[i].count});
    return s;
}

} // namespace

PositionCounts countSortedPositions(std::span<const Extent> a, std::span<const Extent> b,
                                    long long lastPosition) {
    PositionCounts c;
    // With no units every count stays 0.
    if (lastPosition < 0)
        return c;
    long long inA = 0, inB = 0;
    // A is walked twice, once here to total its covered units and again below to intersect it with
    // B.
    forEachCovered(a, lastPosition, [&](long long from, long long to) { inA += to - from + 1; });
    // B's covered intervals, in a list kept from call to call (one call per code and file).
    thread_local std::vector<Interval> covB;
    covB.clear();
    forEachCovered(b, lastPosition, [&](long long from, long long to) {
        covB.emplace_back(from, to);
        inB += to - from + 1;
    });
    // Both: A's intervals against B's, in one walk.
    std::size_t j = 0;
    forEachCovered(a, lastPosition, [&](long long from, long long to) {
        // A's intervals are disjoint and ascending, so j only moves forward. The inner loop still
        // starts at j because one B interval can span several A intervals.
        while (j < covB.size() && covB[j].second < from)
            ++j;
        for (std::size_t k = j; k < covB.size() && covB[k].first <= to; ++k) {
            const long long lo = std::max(from, covB[k].first);
            const long long hi = std::min(to, covB[k].second);
            if (lo <= hi)
                c.both += hi - lo + 1;
        }
    });
    c.onlyA = inA - c.both;
    c.onlyB = inB - c.both;
    // Every unit that neither side's union covers.
    c.neither = lastPosition + 1 - (inA + inB - c.both);
    return c;
}

SegmentCounts matchSortedSegments(std::span<const Extent> a, std::span<const Extent> b, int percent,
                                  std::vector<std::size_t>* unmatchedA,
                                  std::vector<std::size_t>* unmatchedB) {
    SegmentCounts c;
    // The sides are matched independently, not one to one: one B extent may be the partner of
    // several A extents.
    matchSide(a, b, percent, c.matchedA, c.unmatchedA, unmatchedA);
    matchSide(b, a, percent, c.matchedB, c.unmatchedB, unmatchedB);
    return c;
}

PositionCounts countPositions(const CodeSegments& s, long long lastPosition) {
    return countSortedPositions(sortedExtents(s.a).extents, sortedExtents(s.b).extents,
                                lastPosition);
}

bool segmentsMatch(const Segment& a, const Segment& b, int percent) {
    return extentsMatch({a.from, a.to}, {b.from, b.to}, percent);
}

SegmentCounts matchSegments(const CodeSegments& s, int percent,
                            std::vector<std::size_t>* unmatchedA,
                            std::vector<std::size_t>* unmatchedB) {
    const Sorted a = sortedExtents(s.a), b = sortedExtents(s.b);
    std::vector<std::size_t> missA, missB;
    const SegmentCounts c = matchSortedSegments(a.extents, b.extents, percent, &missA, &missB);
    // The misses in the order of the segments given.
    auto back = [](const Sorted& s, std::vector<std::size_t>& miss, std::vector<std::size_t>* out) {
        if (!out)
            return;
        // Sorted places are turned back into indices of s.a or s.b, then sorted so that the misses
        // follow the given order.
        for (auto& k : miss)
            k = s.index[k];
        std::sort(miss.begin(), miss.end());
        out->insert(out->end(), miss.begin(), miss.end());
    };
    back(a, missA, unmatchedA);
    back(b, missB, unmatchedB);
    return c;
}

} // namespace torva::agreement
