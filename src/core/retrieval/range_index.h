#pragma once
// Finds the segments whose start lies in one range and whose end lies in another, without
// looking at every segment of the file: the searches ask "which lines start before O and end
// after it" once per occurrence, and a scan of the whole file per question made long files
// quadratic.
//
// The points are sorted by x (then y); a tree over that order keeps the smallest and the
// largest y of every stretch, so a query descends only into stretches that can hold an answer.
// A query open on one side in x and one in y (all the searches ask) costs about
// (answers + 1) * log(n). The leaves are blocks of a few points, which keeps the tree small to
// build for every file.
//
// Each point may carry a colour (the searches use the code). A query may leave out one colour:
// every stretch also keeps its largest and smallest y among the points of other colours than
// the one holding the largest (smallest) y, which is enough to know the extremes without any
// one colour. So lines of the searched code itself (many identical segments) cost nothing
// when they are not listed.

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
        std::uint32_t colour = 0;
    };

    // No colour is left out.
    static constexpr std::uint32_t AnyColour = std::numeric_limits<std::uint32_t>::max();

    static constexpr long long Min = std::numeric_limits<long long>::min();
    static constexpr long long Max = std::numeric_limits<long long>::max();

    RangeIndex() = default;
    explicit RangeIndex(std::vector<Point> points);
    // The points given as columns: point i has x xs[i], y ys[i], colour colours[i] and id i.
    RangeIndex(std::vector<long long> xs, std::vector<long long> ys,
               std::vector<std::uint32_t> colours);

    bool empty() const { return xs_.empty(); }

    // Calls f(id) for every point with xlo <= x <= xhi and ylo <= y <= yhi (bounds inclusive),
    // in the order of x (then y, then id).
    // Points of colour `without` are left out.
    template <typename F>
    void report(long long xlo, long long xhi, long long ylo, long long yhi, F&& f,
                std::uint32_t without = AnyColour) const {
        if (xs_.empty() || xlo > xhi || ylo > yhi)
            return;
        const Query<F> q{lowerX(xlo), upperX(xhi), ylo, yhi, without, f};
        if (q.l >= q.r)
            return;
        visit(1, 0, size_, q);
    }

    // Appends the ids found to `out`.
    void collect(long long xlo, long long xhi, long long ylo, long long yhi,
                 std::vector<std::uint32_t>& out, std::uint32_t without = AnyColour) const {
        report(
            xlo, xhi, ylo, yhi, [&out](std::uint32_t id) { out.push_back(id); }, without);
    }

private:
    void build(); // the tree over the sorted points
    std::size_t lowerX(long long x) const;
    std::size_t upperX(long long x) const;

    static constexpr std::size_t Block = 16; // points per leaf

    // The extremes of y in a stretch: the largest with its colour and the largest among the
    // other colours (Min when there is none); the same for the smallest.
    struct Extremes {
        long long max = Min;
        long long maxOther = Min;
        long long min = Max;
        long long minOther = Max;
        std::uint32_t maxColour = AnyColour;
        std::uint32_t minColour = AnyColour;

        void add(long long y, std::uint32_t colour);
        void add(const Extremes& e);
        long long maxWithout(std::uint32_t c) const { return c == maxColour ? maxOther : max; }
        long long minWithout(std::uint32_t c) const { return c == minColour ? minOther : min; }
    };

    // The points [l, r) in the order of x, with y in [ylo, yhi], not of colour `without`.
    template <typename F> struct Query {
        std::size_t l, r;
        long long ylo, yhi;
        std::uint32_t without;
        F& f;
    };

    // Node `node` covers the blocks [nb, ne).
    template <typename F>
    void visit(std::size_t node, std::size_t nb, std::size_t ne, const Query<F>& q) const {
        const Extremes& e = nodes_[node];
        if (ne * Block <= q.l || q.r <= nb * Block || e.maxWithout(q.without) < q.ylo ||
            e.minWithout(q.without) > q.yhi)
            return;
        if (ne - nb == 1) {
            const std::size_t end = std::min(q.r, ne * Block);
            for (std::size_t i = std::max(q.l, nb * Block); i < end; ++i)
                if (ys_[i] >= q.ylo && ys_[i] <= q.yhi && colours_[i] != q.without)
                    q.f(ids_[i]);
            return;
        }
        const std::size_t mid = nb + (ne - nb) / 2;
        visit(2 * node, nb, mid, q);
        visit(2 * node + 1, mid, ne, q);
    }

    // The points sorted by x, then y, then id, one array per field.
    std::vector<long long> xs_;
    std::vector<long long> ys_;
    std::vector<std::uint32_t> ids_;
    std::vector<std::uint32_t> colours_;
    std::size_t size_ = 0; // leaves: a power of two >= the number of blocks
    std::vector<Extremes> nodes_;
};

} // namespace torva::retrieval
