/*
 * Builds a RangeIndex from points and answers the x bounds of its queries. The points are sorted
 * by x, then y, then id, but only when they are not in that order already. They are then kept as
 * one array per field, and build() lays a complete binary tree over blocks of Block points. Each
 * node holds the Extremes of y for its blocks, merged by Extremes::add. lowerX and upperX turn x
 * bounds into the index range [l, r) that visit in the header walks.
 */
#include "core/retrieval/range_index.h"

#include <algorithm>

namespace torva::retrieval {

RangeIndex::RangeIndex(std::vector<Point> points) {
    // Points of equal x are ordered by y, so that a query for one exact segment finds its
    // equals side by side.
    const auto before = [](const Point& a, const Point& b) {
        if (a.x != b.x)
            return a.x < b.x;
        return a.y != b.y ? a.y < b.y : a.id < b.id;
    };
    if (!std::is_sorted(points.begin(), points.end(), before))
        std::sort(points.begin(), points.end(), before);
    const std::size_t n = points.size();
    xs_.resize(n);
    ys_.resize(n);
    ids_.resize(n);
    colours_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        xs_[i] = points[i].x;
        ys_[i] = points[i].y;
        ids_[i] = points[i].id;
        colours_[i] = points[i].colour;
    }
    build();
}

RangeIndex::RangeIndex(std::vector<long long> xs, std::vector<long long> ys,
                       std::vector<std::uint32_t> colours) {
    const std::size_t n = xs.size();
    bool sorted = true;
    for (std::size_t i = 1; i < n && sorted; ++i)
        sorted = xs[i - 1] < xs[i] || (xs[i - 1] == xs[i] && ys[i - 1] <= ys[i]);
    if (!sorted) {
        std::vector<Point> points(n);
        for (std::size_t i = 0; i < n; ++i)
            points[i] = {xs[i], ys[i], static_cast<std::uint32_t>(i), colours[i]};
        *this = RangeIndex(std::move(points));
        return;
    }
    // Coding files are kept sorted: the points usually come in order already.
    xs_ = std::move(xs);
    ys_ = std::move(ys);
    colours_ = std::move(colours);
    ids_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        ids_[i] = static_cast<std::uint32_t>(i);
    build();
}

void RangeIndex::build() {
    const std::size_t n = xs_.size();
    // Ceiling division. With n = 40 and Block 16 there are 3 blocks, size_ becomes 4 leaves and
    // nodes_ gets 8 slots, with the root at 1. With n = 0 there are no blocks, size_ stays 1 and
    // the merge loop does not run.
    const std::size_t blocks = (n + Block - 1) / Block;
    size_ = 1;
    while (size_ < blocks)
        size_ *= 2;
    // Leaves past the last block keep the default Extremes (max Min, min Max), so no y bound can
    // reach them.
    nodes_.assign(2 * size_, Extremes{});
    for (std::size_t b = 0; b < blocks; ++b) {
        Extremes e;
        for (std::size_t i = b * Block; i < std::min(n, (b + 1) * Block); ++i)
            e.add(ys_[i], colours_[i]);
        nodes_[size_ + b] = e;
    }
    // The loop runs downwards so that children 2k and 2k+1 are final before their parent copies
    // and merges them.
    for (std::size_t k = size_ - 1; k >= 1; --k) {
        nodes_[k] = nodes_[2 * k];
        nodes_[k].add(nodes_[2 * k + 1]);
    }
}

void RangeIndex::Extremes::add(long long y, std::uint32_t colour) {
    // With max 9 of colour A and maxOther 5, adding y 12 of colour B gives max 12 (B) and maxOther
    // 9, A's best. Adding y 12 of colour A instead keeps maxOther 5.
    if (y > max) {
        if (colour != maxColour)
            maxOther = max;
        max = y;
        maxColour = colour;
    } else if (colour != maxColour && y > maxOther) {
        maxOther = y;
    }
    if (y < min) {
        if (colour != minColour)
            minOther = min;
        min = y;
        minColour = colour;
    } else if (colour != minColour && y < minOther) {
        minOther = y;
    }
}

void RangeIndex::Extremes::add(const Extremes& e) {
    // The extreme of both with its colour; then the extreme of each without that colour.
    const bool theirMax = e.max > max;
    const long long mx = theirMax ? e.max : max;
    const std::uint32_t mxColour = theirMax ? e.maxColour : maxColour;
    // The other side's best without the winning colour is its max, unless its max has that colour.
    // With this = (9 A, other 5) and e = (7 B, other 3), the merge gives mx 9 A and mxOther max(5,
    // 7) = 7.
    const long long mxOther = std::max(maxWithout(mxColour), e.maxWithout(mxColour));
    const bool theirMin = e.min < min;
    const long long mn = theirMin ? e.min : min;
    const std::uint32_t mnColour = theirMin ? e.minColour : minColour;
    const long long mnOther = std::min(minWithout(mnColour), e.minWithout(mnColour));
    max = mx;
    maxColour = mxColour;
    maxOther = mxOther;
    min = mn;
    minColour = mnColour;
    minOther = mnOther;
}

// First index with x >= the bound; upperX gives the first with x > the bound, so [lowerX(xlo),
// upperX(xhi)) holds xlo <= x <= xhi. Both need xs_ sorted.
std::size_t RangeIndex::lowerX(long long x) const {
    return static_cast<std::size_t>(std::lower_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
}

std::size_t RangeIndex::upperX(long long x) const {
    return static_cast<std::size_t>(std::upper_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
}

} // namespace torva::retrieval
