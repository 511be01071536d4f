#pragma once
// Finds the segments whose start lies in one range and whose end lies in another, without
// looking at every segment of the file: the searches ask "which lines start before O and end
// after it" once per occurrence, and a scan of the whole file per question made long files
// quadratic.
//
// The points are sorted by x; a tree over that order keeps the smallest and the largest y of
// every stretch, so a query descends only into stretches that can hold an answer. A query
// costs about (answers + 1) * log(n). The leaves are blocks of a few points, which keeps the
// tree small to build for every file.

#include <algorithm>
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

    static constexpr std::size_t Block = 8; // points per leaf

    // Node `node` covers the blocks [nb, ne); [l, r) is the range of points asked for.
    template <typename F>
    void visit(std::size_t node, std::size_t nb, std::size_t ne, std::size_t l, std::size_t r,
               long long ylo, long long yhi, F& f) const {
        if (ne * Block <= l || r <= nb * Block || maxY_[node] < ylo || minY_[node] > yhi)
            return;
        if (ne - nb == 1) {
            const std::size_t end = std::min(r, ne * Block);
            for (std::size_t i = std::max(l, nb * Block); i < end; ++i)
                if (points_[i].y >= ylo && points_[i].y <= yhi)
                    f(points_[i].id);
            return;
        }
        const std::size_t mid = nb + (ne - nb) / 2;
        visit(2 * node, nb, mid, l, r, ylo, yhi, f);
        visit(2 * node + 1, mid, ne, l, r, ylo, yhi, f);
    }

    std::vector<Point> points_; // sorted by x
    std::vector<long long> xs_; // their x, for the binary searches
    std::size_t size_ = 0;      // leaves: a power of two >= the number of blocks
    std::vector<long long> minY_, maxY_;
};

} // namespace torva::retrieval
