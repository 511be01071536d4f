#include "retrieval/range_index.h"

#include <algorithm>

namespace torva::retrieval {

RangeIndex::RangeIndex(std::vector<Point> points) : points_(std::move(points)) {
    std::sort(points_.begin(), points_.end(),
              [](const Point& a, const Point& b) { return a.x != b.x ? a.x < b.x : a.id < b.id; });
    size_ = 1;
    while (size_ < points_.size())
        size_ *= 2;
    minY_.assign(2 * size_, Max);
    maxY_.assign(2 * size_, Min);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        minY_[size_ + i] = points_[i].y;
        maxY_[size_ + i] = points_[i].y;
    }
    for (std::size_t n = size_ - 1; n >= 1; --n) {
        minY_[n] = std::min(minY_[2 * n], minY_[2 * n + 1]);
        maxY_[n] = std::max(maxY_[2 * n], maxY_[2 * n + 1]);
    }
}

std::size_t RangeIndex::lowerX(long long x) const {
    return static_cast<std::size_t>(
        std::lower_bound(points_.begin(), points_.end(), x,
                         [](const Point& p, long long v) { return p.x < v; }) -
        points_.begin());
}

std::size_t RangeIndex::upperX(long long x) const {
    return static_cast<std::size_t>(
        std::upper_bound(points_.begin(), points_.end(), x,
                         [](long long v, const Point& p) { return v < p.x; }) -
        points_.begin());
}

} // namespace torva::retrieval
