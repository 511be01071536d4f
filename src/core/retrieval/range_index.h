#pragma once
// Finds the segments whose start lies in one range and whose end lies in another, without
// looking at every segment of the file: the searches ask "which lines start before O and end
// after it" once per occurrence, and a scan of the whole file per question made long files
// quadratic.
//
// The points are sorted by x; a tree over that order keeps the smallest and the largest y of
// every stretch, so a query descends only into stretches that can hold an answer. A query
// costs about (answers + 1) * log(n).

#include <cstdint>
#include <limits>
#include <vector>

namespace torva::retrieval {

class RangeIndex {
public:
    struct Point {
        long long x;
        long long y;
        std::uint32_t id;
    };

    static constexpr long long Min = std::numeric_limits<long long>::min();
    static constexpr long long Max = std::numeric_limits<long long>::max();

    RangeIndex() = default;
    explicit RangeIndex(std::vector<Point> points);

    bool empty() const { return points_.empty(); }

    // Calls f(id) for every point with xlo <= x <= xhi and ylo <= y <= yhi (bounds inclusive),
    // in no particular order.
    template <typename F>
    void report(long long xlo, long long xhi, long long ylo, long long yhi, F&& f) const {
        if (points_.empty() || xlo > xhi || ylo > yhi)
            return;
        const std::size_t l = lowerX(xlo);
        const std::size_t r = upperX(xhi);
        if (l >= r)
            return;
        visit(1, 0, size_, l, r, ylo, yhi, f);
    }

    // Appends the ids found to `out`.
    void collect(long long xlo, long long xhi, long long ylo, long long yhi,
                 std::vector<std::uint32_t>& out) const {
        report(xlo, xhi, ylo, yhi, [&out](std::uint32_t id) { out.push_back(id); });
    }

private:
    std::size_t lowerX(long long x) const;
    std::size_t upperX(long long x) const;

    template <typename F>
    void visit(std::size_t node, std::size_t nl, std::size_t nr, std::size_t l, std::size_t r,
               long long ylo, long long yhi, F& f) const {
        if (nr <= l || r <= nl || maxY_[node] < ylo || minY_[node] > yhi)
            return;
        if (nr - nl == 1) {
            f(points_[nl].id);
            return;
        }
        const std::size_t mid = nl + (nr - nl) / 2;
        visit(2 * node, nl, mid, l, r, ylo, yhi, f);
        visit(2 * node + 1, mid, nr, l, r, ylo, yhi, f);
    }

    std::vector<Point> points_; // sorted by x
    std::size_t size_ = 0;      // leaves: a power of two >= points_.size()
    std::vector<long long> minY_, maxY_;
};

} // namespace torva::retrieval
