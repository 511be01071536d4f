#include "retrieval/coding_index.h"

#include "text/collation.h"
#include "text/strings_util.h"

#include <algorithm>
#include <unordered_set>

namespace torva::retrieval {
namespace {

// A text of up to 7 bytes as a number with the same byte order: the bytes from the top, the
// length in the lowest byte (a prefix sorts first).
bool shortKey(const std::string& s, long long& key) {
    if (s.size() > 7)
        return false;
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < 7; ++i)
        k = (k << 8) | (i < s.size() ? static_cast<unsigned char>(s[i]) : 0u);
    k = (k << 8) | s.size();
    // The top byte of a 7-byte text may be above 0x7F: shift the order into the signed range.
    key = static_cast<long long>(k ^ (std::uint64_t{1} << 63));
    return true;
}

} // namespace

std::vector<std::string> VirtFiles(const std::vector<coding::CodingLine>& lines) {
    std::vector<std::string> list;
    std::unordered_set<std::string_view> seen;
    for (const auto& l : lines) {
        const std::string& column = l.code();
        if (column.size() >= 2 && column[0] == '/' && column[1] == '$' &&
            seen.insert(column).second)
            list.push_back(column);
    }
    std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
        return text::lessCaseBlind(a, b);
    });
    return list;
}

CodingIndex::CodingIndex(std::vector<coding::CodingLine> lines) : lines_(std::move(lines)) {
    const std::size_t n = lines_.size();
    codes_.reserve(n);
    for (LineId i = 0; i < n; ++i) {
        codes_.push_back(text::trim(lines_[i].code()));
        byCode_[codes_.back()].push_back(i);
    }
    speakers_ = VirtFiles(lines_);

    fromRank_.resize(n);
    toRank_.resize(n);
    bool allShort = true;
    for (LineId i = 0; i < n && allShort; ++i)
        allShort = shortKey(lines_[i].startText(), fromRank_[i]) &&
                   shortKey(lines_[i].endText(), toRank_[i]);
    if (!allShort) {
        // Unusual position texts: rank them among all texts of the file instead.
        std::vector<std::string_view> texts;
        texts.reserve(2 * n);
        for (const auto& l : lines_) {
            texts.push_back(l.startText());
            texts.push_back(l.endText());
        }
        std::sort(texts.begin(), texts.end());
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        auto rank = [&texts](std::string_view s) {
            return static_cast<long long>(std::lower_bound(texts.begin(), texts.end(), s) -
                                          texts.begin());
        };
        for (LineId i = 0; i < n; ++i) {
            fromRank_[i] = rank(lines_[i].startText());
            toRank_[i] = rank(lines_[i].endText());
        }
    }
}

CodingIndex::~CodingIndex() = default;
CodingIndex::CodingIndex(CodingIndex&&) noexcept = default;
CodingIndex& CodingIndex::operator=(CodingIndex&&) noexcept = default;

std::span<const LineId> CodingIndex::occurrences(std::string_view code) const {
    auto it = byCode_.find(code);
    if (it == byCode_.end())
        return {};
    return it->second;
}

const RangeIndex& CodingIndex::positionIndex() const {
    if (!positions_) {
        std::vector<RangeIndex::Point> points;
        points.reserve(lines_.size());
        for (LineId i = 0; i < lines_.size(); ++i)
            points.push_back({lines_[i].from(), lines_[i].to(), i});
        positions_ = std::make_unique<RangeIndex>(std::move(points));
    }
    return *positions_;
}

const RangeIndex& CodingIndex::speakerIndex(std::string_view speaker) const {
    auto it = speakerIndexes_.find(speaker);
    if (it == speakerIndexes_.end()) {
        std::vector<RangeIndex::Point> points;
        for (LineId p : occurrences(speaker))
            points.push_back({fromRank_[p], toRank_[p], p});
        it = speakerIndexes_.emplace(std::string(speaker), RangeIndex(std::move(points))).first;
    }
    return it->second;
}

void CodingIndex::linesWithin(long long xlo, long long xhi, long long ylo, long long yhi,
                              std::vector<LineId>& out) const {
    positionIndex().collect(xlo, xhi, ylo, yhi, out);
}

void CodingIndex::segmentsHolding(std::string_view speaker, LineId k, bool strict,
                                  std::vector<LineId>& out) const {
    const RangeIndex& ix = speakerIndex(speaker);
    if (ix.empty())
        return;
    const long long f = fromRank_[k];
    const long long t = toRank_[k];
    if (strict) {
        if (f == RangeIndex::Min || t == RangeIndex::Max)
            return;
        ix.collect(RangeIndex::Min, f - 1, t + 1, RangeIndex::Max, out);
    } else {
        ix.collect(RangeIndex::Min, f, t, RangeIndex::Max, out);
    }
}

} // namespace torva::retrieval
