#include "core/retrieval/range_index.h"

#include <algorithm>

namespace torva::retrieval {

RangeIndex::RangeIndex(std::vector<Point> points) : points_(std::move(points)) {
    // Coding files are kept sorted, so the points usually come in order already. Points of
    // equal x are ordered by y, so that a query for one exact segment finds its equals side
    // by side.
    const auto before = [](const Point& a, const Point& b) {
        if (a.x != b.x)
            return a.x < b.x;
        return a.y != b.y ? a.y < b.y : a.id < b.id;
    };
    if (!std::is_sorted(points_.begin(), points_.end(), before))
        std::sort(points_.begin(), points_.end(), before);
    const std::size_t blocks = (points_.size() + Block - 1) / Block;
    size_ = 1;
    while (size_ < blocks)
        size_ *= 2;
    nodes_.assign(2 * size_, Extremes{});
    xs_.reserve(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i) {
        xs_.push_back(points_[i].x);
        nodes_[size_ + i / Block].add(points_[i].y, points_[i].colour);
    }
    for (std::size_t n = size_ - 1; n >= 1; --n) {
        nodes_[n] = nodes_[2 * n];
        nodes_[n].add(nodes_[2 * n + 1]);
    }
}

void RangeIndex::Extremes::add(long long y, std::uint32_t colour) {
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

std::size_t RangeIndex::lowerX(long long x) const {
    return static_cast<std::size_t>(std::lower_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
}

std::size_t RangeIndex::upperX(long long x) const {
    return static_cast<std::size_t>(std::upper_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
}

} // namespace torva::retrieval
