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
    return (po - pe) / (1.0 - pe);
}

std::optional<double> krippendorffAlpha(const PositionCounts& c) {
    const long long n = c.units();
    const long long d = c.onlyA + c.onlyB;
    const double n1 = static_cast<double>(2 * c.both + d);
    const double n0 = static_cast<double>(2 * c.neither + d);
    if (n0 == 0.0 || n1 == 0.0)
        return std::nullopt;
    return 1.0 - static_cast<double>(2 * n - 1) * static_cast<double>(d) / (n0 * n1);
}

std::optional<double> segmentAgreement(const SegmentCounts& c) {
    const long long all = c.matchedA + c.unmatchedA + c.matchedB + c.unmatchedB;
    if (all == 0)
        return std::nullopt;
    return static_cast<double>(c.matchedA + c.matchedB) * 100.0 / static_cast<double>(all);
}

namespace {

using Interval = std::pair<long long, long long>;

// The positions a coder codes, as sorted disjoint intervals within 0 .. last.
std::vector<Interval> coverage(const std::vector<Segment>& segments, long long last) {
    std::vector<Interval> in;
    in.reserve(segments.size());
    for (const auto& s : segments) {
        const long long from = std::max(s.from, 0LL);
        const long long to = std::min(s.to, last);
        if (from <= to)
            in.emplace_back(from, to);
    }
    std::sort(in.begin(), in.end());
    std::vector<Interval> merged;
    for (const auto& iv : in) {
        if (!merged.empty() && iv.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, iv.second);
        else
            merged.push_back(iv);
    }
    return merged;
}

long long covered(const std::vector<Interval>& c) {
    long long sum = 0;
    for (const auto& [from, to] : c)
        sum += to - from + 1;
    return sum;
}

long long intersection(const std::vector<Interval>& a, const std::vector<Interval>& b) {
    long long sum = 0;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const long long from = std::max(a[i].first, b[j].first);
        const long long to = std::min(a[i].second, b[j].second);
        if (from <= to)
            sum += to - from + 1;
        if (a[i].second < b[j].second)
            ++i;
        else
            ++j;
    }
    return sum;
}

long long length(const Segment& s) {
    return s.to >= s.from ? s.to - s.from + 1 : 0;
}

// Matches every segment of `mine` against `theirs`; candidates are found by start position,
// so only segments that can overlap are tried.
void matchSide(const std::vector<Segment>& mine, const std::vector<Segment>& theirs, int percent,
               long long& matched, long long& unmatched, std::vector<std::size_t>* misses) {
    std::vector<std::size_t> order(theirs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t x, std::size_t y) { return theirs[x].from < theirs[y].from; });
    long long longest = 0;
    for (const auto& s : theirs)
        longest = std::max(longest, length(s));
    for (std::size_t k = 0; k < mine.size(); ++k) {
        const Segment& s = mine[k];
        bool found = false;
        if (length(s) > 0) {
            const long long lowest = s.from - longest + 1;
            auto it =
                std::lower_bound(order.begin(), order.end(), lowest,
                                 [&](std::size_t x, long long v) { return theirs[x].from < v; });
            for (; it != order.end() && theirs[*it].from <= s.to && !found; ++it)
                found = segmentsMatch(s, theirs[*it], percent);
        }
        if (found) {
            matched += s.count;
        } else {
            unmatched += s.count;
            if (misses)
                misses->push_back(k);
        }
    }
}

} // namespace

PositionCounts countPositions(const CodeSegments& s, long long lastPosition) {
    PositionCounts c;
    if (lastPosition < 0)
        return c;
    const auto a = coverage(s.a, lastPosition);
    const auto b = coverage(s.b, lastPosition);
    const long long inA = covered(a);
    const long long inB = covered(b);
    c.both = intersection(a, b);
    c.onlyA = inA - c.both;
    c.onlyB = inB - c.both;
    c.neither = lastPosition + 1 - (inA + inB - c.both);
    return c;
}

bool segmentsMatch(const Segment& a, const Segment& b, int percent) {
    const long long overlap = std::max(0LL, std::min(a.to, b.to) - std::max(a.from, b.from) + 1);
    const long long uni = length(a) + length(b) - overlap;
    if (uni <= 0 || overlap == 0)
        return false;
    return overlap * 100 >= static_cast<long long>(percent) * uni;
}

SegmentCounts matchSegments(const CodeSegments& s, int percent,
                            std::vector<std::size_t>* unmatchedA,
                            std::vector<std::size_t>* unmatchedB) {
    SegmentCounts c;
    matchSide(s.a, s.b, percent, c.matchedA, c.unmatchedA, unmatchedA);
    matchSide(s.b, s.a, percent, c.matchedB, c.unmatchedB, unmatchedB);
    return c;
}

} // namespace torva::agreement
