#pragma once
// The coding lines of one file as linkage analysis searches them: in file order, and indexed
// once per wanted code by start position, so that the partners of a line are found by range
// instead of by scanning every line again. The answers are always in file order, as a scan
// over the whole file would give them.

#include "core/coding/coding_line.h"
#include "core/text/text_file.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace torva::linkage {

// How a line's code is compared with a wanted code: with its blanks removed at both ends
// (the usual way) or exactly as stored.
enum class Match { Trimmed, Untrimmed };

// A line matches when its code equals one of `codes`. An empty wanted code matches no line.
struct CodeSet {
    std::vector<std::string> codes;
    Match match = Match::Trimmed;
};

inline CodeSet trimmed(std::string code) {
    return {{std::move(code)}, Match::Trimmed};
}
inline CodeSet untrimmed(std::vector<std::string> codes) {
    return {std::move(codes), Match::Untrimmed};
}

// Lines whose start lies in [lo, hi] and, when `endMax` is set, whose end is at most it.
struct Range {
    long long lo = LLONG_MIN;
    long long hi = LLONG_MAX;
    bool limitEnd = false;
    long long endMax = 0;

    static Range all() { return {}; }
    static Range starts(long long lo, long long hi) { return {lo, hi, false, 0}; }
    static Range within(long long lo, long long hi, long long endMax) {
        return {lo, hi, true, endMax};
    }
};

class FileLines {
public:
    // Indexed answers, or answers from scanning every line for every question (the plain
    // form the indexed one must agree with; kept for comparison).
    enum class Strategy { Indexed, Scan };

    // `lines` must outlive this object: a line is split into its fields only when a search
    // reaches it.
    explicit FileLines(const text::Lines& lines, Strategy strategy = Strategy::Indexed);

    std::size_t size() const { return raw_.size(); }
    const coding::CodingLine& operator[](std::size_t i) const;

    bool matches(std::size_t i, const CodeSet& set) const;

    // The lines of the set in the range, in file order (appended to `out`, which is cleared).
    void find(const CodeSet& set, const Range& range, std::vector<int>& out) const;
    std::vector<int> find(const CodeSet& set, const Range& range = Range::all()) const;
    // Whether any line of the set lies in the range.
    bool any(const CodeSet& set, const Range& range = Range::all()) const;
    // The first line in file order of the set whose start is at least `lo`; -1 when none.
    int firstFrom(const CodeSet& set, long long lo) const;
    // Whether a line of the set starts at or before `startMax` and ends at or after `endMin`.
    bool covers(const CodeSet& set, long long startMax, long long endMin) const;

private:
    struct Occurrences {
        std::vector<int> inOrder;        // file order
        std::vector<int> byStart;        // by start, then file order
        std::vector<long long> starts;   // start of each byStart entry
        std::vector<int> minIndexFrom;   // smallest file index among byStart[i..]
        std::vector<long long> maxEndTo; // greatest end among byStart[0..i]
        std::vector<int> inverted;       // lines that end before they start, file order
    };
    const Occurrences& occurrences(const CodeSet& set) const;

    const text::Lines& raw_;
    mutable std::vector<coding::CodingLine> lines_;
    mutable std::vector<char> parsed_;
    Strategy strategy_;
    mutable std::map<std::string, Occurrences> cache_;
};

} // namespace torva::linkage
