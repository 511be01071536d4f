#include "core/retrieval/range_index.h"

#include <algorithm>

namespace torva::retrieval {

RangeIndex::RangeIndex(std::vector<Point> points) : points_(std::move(points)) {
    // Coding files are kept sorted by start, so the points usually come in order already.
    const auto before = [](const Point& a, const Point& b) {
        return a.x != b.x ? a.x < b.x : a.id < b.id;
    };
    if (!std::is_sorted(points_.begin(), points_.end(), before))
        std::sort(points_.begin(), points_.end(), before);
    const std::size_t blocks = (points_.size() + Block - 1) / Block;
    size_ = 1;
    while (size_ < blocks)
        size_ *= 2;
    minY_.assign(2 * size_, Max);
    maxY_.assign(2 * size_, Min);
    xs_.reserve(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i) {
        xs_.push_back(points_[i].x);
        const std::size_t leaf = size_ + i / Block;
        minY_[leaf] = std::min(minY_[leaf], points_[i].y);
        maxY_[leaf] = std::max(maxY_[leaf], points_[i].y);
    }
    for (std::size_t n = size_ - 1; n >= 1; --n) {
        minY_[n] = std::min(minY_[2 * n], minY_[2 * n + 1]);
        maxY_[n] = std::max(maxY_[2 * n], maxY_[2 * n + 1]);
    }
}

std::size_t RangeIndex::lowerX(long long x) const {
    return static_cast<std::size_t>(std::lower_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
}

std::size_t RangeIndex::upperX(long long x) const {
    return static_cast<std::size_t>(std::upper_bound(xs_.begin(), xs_.end(), x) - xs_.begin());
}

} // namespace torva::retrieval
