#include "core/retrieval/coding_index.h"

#include "core/text/collation.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace torva::retrieval {
namespace {

// A text of up to 7 bytes as a number with the same byte order: the bytes from the top, the
// length in the lowest byte (a prefix sorts first).
bool shortKey(std::string_view s, long long& key) {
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

// The speaker list gathered while the lines are read: each code column that is a speaker
// code once, in file order, then sorted case-blind.
class SpeakerList {
public:
    void add(std::string_view column) {
        if (coding::isSpeakerCode(column) && seen_.insert(column).second)
            list_.emplace_back(column);
    }
    std::vector<std::string> sorted() && {
        text::sortCaseBlind(list_);
        return std::move(list_);
    }

private:
    std::unordered_set<std::string_view> seen_;
    std::vector<std::string> list_;
};

// The number of a position field as text::toIntOr0 reads it, without its detour through
// the general conversion for the usual blanks-then-digits field.
long long positionValue(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i == s.size() || s.size() - i > 18)
        return text::toIntOr0(s);
    long long v = 0;
    for (std::size_t j = i; j < s.size(); ++j) {
        if (s[j] < '0' || s[j] > '9')
            return text::toIntOr0(s);
        v = v * 10 + (s[j] - '0');
    }
    return v;
}

} // namespace

LineFields::LineFields(std::string_view line) : column_(coding::codeField(line)) {
    constexpr std::size_t W = coding::PositionWidth;
    const std::string_view fields = line.substr(0, line.size() - column_.size());
    // Before a code, ten characters in ten bytes are the single-byte fields the program writes.
    const std::size_t a =
        fields.size() == 2 * W && !column_.empty() ? W : text::cpOffset(fields, W);
    start_ = fields.substr(0, a);
    end_ = fields.substr(a);
    from_ = positionValue(start_);
    to_ = positionValue(end_);
}

std::vector<std::string> VirtFiles(const text::Lines& codingLines) {
    SpeakerList list;
    for (const auto& l : codingLines)
        list.add(coding::codeField(l));
    return std::move(list).sorted();
}

namespace {

text::Lines textsOf(const std::vector<coding::CodingLine>& lines) {
    text::Lines out;
    out.reserve(lines.size());
    for (const auto& l : lines)
        out.push_back(l.text());
    return out;
}

// A quick test that a code is none of the wanted ones, before the hash look-up: a bit per
// mix of the code's length and its first and last eight bytes (false positives only).
class CodeFilter {
public:
    explicit CodeFilter(const std::vector<std::string>& codes) {
        for (const auto& c : codes) {
            const std::uint64_t h = mix(c);
            bits_[h / 64] |= std::uint64_t{1} << (h % 64);
        }
    }
    bool mayHold(std::string_view c) const {
        const std::uint64_t h = mix(c);
        return (bits_[h / 64] >> (h % 64) & 1) != 0;
    }

private:
    static constexpr std::size_t Bits = 4096;

    static std::uint64_t mix(std::string_view c) {
        std::uint64_t head = 0, tail = 0;
        const std::size_t n = std::min<std::size_t>(c.size(), 8);
        if (n > 0) {
            std::memcpy(&head, c.data(), n);
            std::memcpy(&tail, c.data() + c.size() - n, n);
        }
        std::uint64_t h = c.size() * 0x9E3779B97F4A7C15ull;
        h ^= head * 0xFF51AFD7ED558CCDull;
        h = (h << 31) | (h >> 33);
        h ^= tail * 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 29;
        return (h * 0x94D049BB133111EBull >> 40) % Bits;
    }

    std::uint64_t bits_[Bits / 64] = {};
};

} // namespace

CodingIndex::CodingIndex(const std::vector<coding::CodingLine>& lines,
                         const std::optional<std::vector<std::string>>& searchCodes)
    : CodingIndex(textsOf(lines), searchCodes) {}

CodingIndex::CodingIndex(text::Lines lines,
                         const std::optional<std::vector<std::string>>& searchCodes)
    : lines_(std::move(lines)) {
    gatherCodes(searchCodes);
}

std::string_view CodingIndex::code(LineId i) const {
    return text::trimView(coding::codeField(lines_[i]));
}

void CodingIndex::gatherCodes(const std::optional<std::vector<std::string>>& searchCodes) {
    std::optional<CodeFilter> filter;
    if (searchCodes) {
        searchCodes_ = *searchCodes;
        filter.emplace(searchCodes_);
        for (const auto& c : searchCodes_)
            byCode_.try_emplace(c);
    }
    SpeakerList speakers;
    for (LineId i = 0; i < lines_.size(); ++i) {
        const std::string_view column = coding::codeField(lines_[i]);
        const std::string_view c = text::trimView(column);
        speakers.add(column);
        if (!filter || coding::isSpeakerCode(c)) {
            byCode_[c].push_back(i);
        } else if (filter->mayHold(c)) {
            if (auto it = byCode_.find(c); it != byCode_.end())
                it->second.push_back(i);
        }
    }
    speakers_ = std::move(speakers).sorted();
}

void CodingIndex::computeTextKeys() const {
    // Only the gathered lines (occurrences and speaker segments) are ever compared as texts.
    const std::size_t n = lines_.size();
    fromKey_.assign(n, 0);
    toKey_.assign(n, 0);
    bool allShort = true;
    for (const auto& [code, ids] : byCode_) {
        for (LineId i : ids) {
            const LineFields f(lines_[i]);
            allShort = allShort && shortKey(f.startText(), fromKey_[i]) &&
                       shortKey(f.endText(), toKey_[i]);
        }
    }
    if (allShort)
        return;
    // Unusual position texts: rank them among the texts of these lines instead.
    std::vector<std::string_view> texts;
    for (const auto& [code, ids] : byCode_) {
        for (LineId i : ids) {
            const LineFields f(lines_[i]);
            texts.push_back(f.startText());
            texts.push_back(f.endText());
        }
    }
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    auto rank = [&texts](std::string_view s) {
        return static_cast<long long>(std::lower_bound(texts.begin(), texts.end(), s) -
                                      texts.begin());
    };
    for (const auto& [code, ids] : byCode_) {
        for (LineId i : ids) {
            const LineFields f(lines_[i]);
            fromKey_[i] = rank(f.startText());
            toKey_[i] = rank(f.endText());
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
        // Each line's colour is its code (trimmed), numbered in order of appearance.
        std::vector<RangeIndex::Point> points;
        points.reserve(lines_.size());
        colours_.clear();
        for (LineId i = 0; i < lines_.size(); ++i) {
            const LineFields f(lines_[i]);
            const auto colour = static_cast<std::uint32_t>(
                colours_.try_emplace(text::trimView(f.code()), colours_.size()).first->second);
            points.push_back({f.from(), f.to(), i, colour});
        }
        positions_ = std::make_unique<RangeIndex>(std::move(points));
    }
    return *positions_;
}

const RangeIndex& CodingIndex::speakerIndex(std::string_view speaker) const {
    auto it = speakerIndexes_.find(speaker);
    if (it == speakerIndexes_.end()) {
        std::vector<RangeIndex::Point> points;
        if (fromKey_.size() != lines_.size())
            computeTextKeys();
        for (LineId p : occurrences(speaker))
            points.push_back({fromKey_[p], toKey_[p], p});
        it = speakerIndexes_.emplace(std::string(speaker), RangeIndex(std::move(points))).first;
    }
    return it->second;
}

void CodingIndex::linesWithin(long long xlo, long long xhi, long long ylo, long long yhi,
                              std::vector<LineId>& out) const {
    positionIndex().collect(xlo, xhi, ylo, yhi, out);
}

void CodingIndex::linesWithinExcept(long long xlo, long long xhi, long long ylo, long long yhi,
                                    std::string_view code, std::vector<LineId>& out) const {
    const RangeIndex& ix = positionIndex();
    const auto it = colours_.find(code);
    ix.collect(xlo, xhi, ylo, yhi, out,
               it == colours_.end() ? RangeIndex::AnyColour
                                    : static_cast<std::uint32_t>(it->second));
}

void CodingIndex::segmentsHolding(std::string_view speaker, LineId k, bool strict,
                                  std::vector<LineId>& out) const {
    const RangeIndex& ix = speakerIndex(speaker);
    if (ix.empty())
        return;
    const long long f = fromKey_[k];
    const long long t = toKey_[k];
    if (strict) {
        if (f == RangeIndex::Min || t == RangeIndex::Max)
            return;
        ix.collect(RangeIndex::Min, f - 1, t + 1, RangeIndex::Max, out);
    } else {
        ix.collect(RangeIndex::Min, f, t, RangeIndex::Max, out);
    }
}

} // namespace torva::retrieval
