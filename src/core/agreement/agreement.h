#pragma once
// Intercoder agreement: two coders' coding lines of the same data files compared by position
// and by segment. The counting is plain arithmetic over sorted intervals, so it grows with the
// coding lines of both sides, not with the number of positions.

#include "core/coding/coding_line.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace torva::agreement {

// Units (integer positions) of the compared files, counted for one code.
struct PositionCounts {
    long long both = 0;
    long long onlyA = 0;
    long long onlyB = 0;
    long long neither = 0;
    long long units() const { return both + onlyA + onlyB + neither; }
    PositionCounts& operator+=(const PositionCounts& o);
    bool operator==(const PositionCounts&) const = default;
};

// Segments (coding lines) of one code, each side matched against the other.
struct SegmentCounts {
    long long matchedA = 0;
    long long unmatchedA = 0;
    long long matchedB = 0;
    long long unmatchedB = 0;
    SegmentCounts& operator+=(const SegmentCounts& o);
    bool operator==(const SegmentCounts&) const = default;
};

// (both + neither) / units * 100; nothing without units.
std::optional<double> percentAgreement(const PositionCounts& c);
// Cohen's kappa (po - pe) / (1 - pe) with po = (both + neither) / n and
// pe = pA * pB + (1 - pA) * (1 - pB); nothing when pe = 1 or there are no units.
std::optional<double> cohensKappa(const PositionCounts& c);
// Krippendorff's alpha for two coders and binary values: with d = onlyA + onlyB,
// n1 = 2 both + d, n0 = 2 neither + d: 1 - (2n - 1) d / (n0 n1); nothing when n0 n1 = 0.
std::optional<double> krippendorffAlpha(const PositionCounts& c);
// (matchedA + matchedB) / all segments * 100; nothing without segments.
std::optional<double> segmentAgreement(const SegmentCounts& c);

// One coding line reduced to what the comparison needs.
struct Segment {
    long long from = 0;
    long long to = 0;
    std::string startText; // the position fields as found
    std::string endText;
    // Identical coding lines (same code and position fields) count as one segment each but
    // are held once.
    long long count = 1;
};

// The segments of one code in one data file, for each coder.
struct CodeSegments {
    std::vector<Segment> a;
    std::vector<Segment> b;
};

// Position counts of one code in one file whose units are the positions 0 .. lastPosition
// (no units when lastPosition < 0). A coder codes p when one of its segments has
// from <= p <= to.
PositionCounts countPositions(const CodeSegments& s, long long lastPosition);

// True when the overlap of [a.from, a.to] and [b.from, b.to] is at least `percent` % of their
// union (lengths in units, both ends included).
bool segmentsMatch(const Segment& a, const Segment& b, int percent);

// Matches the segments of one code in one file; `unmatchedA`/`unmatchedB` receive the
// indices of the segments without a partner (a segment held for several lines counts as many).
SegmentCounts matchSegments(const CodeSegments& s, int percent,
                            std::vector<std::size_t>* unmatchedA,
                            std::vector<std::size_t>* unmatchedB);

// What the counting needs of a segment, for segments already sorted by start: the run over a
// data file works on these without copying its lines into Segments.
struct Extent {
    long long from = 0;
    long long to = 0;
    long long count = 1;
};
// countPositions for one code's extents of both coders, each sorted by from.
PositionCounts countSortedPositions(std::span<const Extent> a, std::span<const Extent> b,
                                    long long lastPosition);
// matchSegments for the same; the misses are indices into `a` and `b`.
SegmentCounts matchSortedSegments(std::span<const Extent> a, std::span<const Extent> b, int percent,
                                  std::vector<std::size_t>* unmatchedA,
                                  std::vector<std::size_t>* unmatchedB);

} // namespace torva::agreement
