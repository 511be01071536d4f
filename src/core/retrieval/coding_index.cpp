#include "core/retrieval/coding_index.h"

#include "core/coding/coding_file.h"
#include "core/text/collation.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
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

// coding::isSpeakerCode, for the loop over every line.
inline bool isSpeakerMark(std::string_view code) {
    return code.size() > 1 && code[0] == '/' && code[1] == '$';
}

// The speaker list gathered while the lines are read: each code column that is a speaker
// code once, in file order, then sorted case-blind.
class SpeakerList {
public:
    void add(std::string_view column) {
        if (isSpeakerMark(column) && seen_.insert(column).second)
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

// A field of five ASCII characters, blanks and then digits, as a number; false for any other
// field. All five bytes at once: each byte XOR "0" is a digit's value, or 0x10 for a blank.
inline bool fastField(const char* p, std::int32_t& value) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, 5);
    const std::uint64_t x = w ^ 0x3030303030ull;
    const std::uint64_t blank = (x >> 4) & 0x0101010101ull; // bytes with bit 4: blanks, if any
    const std::uint64_t blanks = blank * 0xFF;
    const std::uint64_t digits = x & ~blanks;
    if ((x & blanks) != (blank << 4) ||                      // every such byte a blank
        (blanks & (blanks + 1)) != 0 ||                      // the blanks in front only
        blanks == 0xFFFFFFFFFFull ||                         // and a digit after them
        ((digits + 0x7676767676ull) & 0x8080808080ull) != 0) // the others 0 to 9
        return false;
    const auto d = [digits](int i) { return static_cast<std::int32_t>(digits >> (8 * i) & 0xFF); };
    value = d(0) * 10000 + d(1) * 1000 + d(2) * 100 + d(3) * 10 + d(4);
    return true;
}

// The byte offsets of a line's end field and of its code column.
struct FieldBounds {
    std::size_t split;
    std::size_t column;
};

FieldBounds fieldBounds(std::string_view line) {
    constexpr std::size_t W = coding::PositionWidth;
    // The usual line: ten ASCII characters of positions, then a code.
    if (line.size() > 2 * W) {
        std::uint64_t head = 0;
        std::uint16_t rest = 0;
        std::memcpy(&head, line.data(), 8);
        std::memcpy(&rest, line.data() + 8, 2);
        if (((head | rest) & 0x8080808080808080ull) == 0)
            return {W, 2 * W};
    }
    const std::size_t column = line.size() - coding::codeField(line).size();
    // Before a code, ten characters in ten bytes are the single-byte fields the program writes.
    const std::size_t split =
        column == 2 * W && column < line.size() ? W : text::cpOffset(line.substr(0, column), W);
    return {split, column};
}

} // namespace

LineFields::LineFields(std::string_view line) {
    const auto [split, column] = fieldBounds(line);
    start_ = line.substr(0, split);
    end_ = line.substr(split, column - split);
    column_ = line.substr(column);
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
        if (c.size() >= 8) { // the usual code: two loads of eight bytes
            std::memcpy(&head, c.data(), 8);
            std::memcpy(&tail, c.data() + c.size() - 8, 8);
        } else if (!c.empty()) {
            std::memcpy(&head, c.data(), c.size());
            tail = head;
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
                         const std::optional<std::vector<std::string>>& searchCodes) {
    for (const auto& l : lines) {
        const std::size_t at = text_->size();
        text_->append(l.startText()).append(l.endText()).append(l.code());
        addLine(at, text_->size() - at);
    }
    gatherCodes(searchCodes);
}

CodingIndex::CodingIndex(const text::Lines& lines,
                         const std::optional<std::vector<std::string>>& searchCodes) {
    for (const auto& l : lines) {
        addLine(text_->size(), l.size());
        text_->append(l);
    }
    gatherCodes(searchCodes);
}

CodingIndex CodingIndex::fromText(std::string text,
                                  const std::optional<std::vector<std::string>>& searchCodes) {
    CodingIndex index;
    *index.text_ = std::move(text);
    const std::string_view all = *index.text_;
    index.rows_.reserve(all.size() / 24);
    text::forEachLine(all, [&](std::string_view line) {
        if (!coding::isBlankLine(line))
            index.addLine(static_cast<std::size_t>(line.data() - all.data()), line.size());
    });
    index.gatherCodes(searchCodes);
    return index;
}

CodingIndex CodingIndex::read(const std::filesystem::path& path,
                              const std::optional<std::vector<std::string>>& searchCodes) {
    return fromText(text::readText(path).value_or(std::string()), searchCodes);
}

void CodingIndex::addLine(std::size_t at, std::size_t length) {
    if (length > std::numeric_limits<std::uint32_t>::max() ||
        rows_.size() >= std::numeric_limits<LineId>::max())
        throw std::length_error("coding file too large");
    Row r;
    r.at = at;
    r.length = static_cast<std::uint32_t>(length);
    rows_.push_back(r);
}

void CodingIndex::gatherCodes(const std::optional<std::vector<std::string>>& searchCodes) {
    std::optional<CodeFilter> filter;
    if (searchCodes) {
        searchCodes_ = *searchCodes;
        allCodes_ = false;
        filter.emplace(searchCodes_);
        for (const auto& c : searchCodes_)
            byCode_.try_emplace(c);
    }
    SpeakerList speakers;
    positions_.resize(rows_.size());
    for (LineId i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        const std::string_view line = lineText(i);
        const auto [split, columnAt] = fieldBounds(line);
        const std::string_view column = line.substr(columnAt);
        const std::string_view c = text::trimView(column);
        row.split = static_cast<std::uint8_t>(split);
        row.column = static_cast<std::uint8_t>(columnAt);
        row.codeBegin = static_cast<std::uint32_t>(c.data() - line.data());
        row.codeEnd = static_cast<std::uint32_t>(row.codeBegin + c.size());
        // Five characters hold at most five digits.
        Position& at = positions_[i];
        if (columnAt != 2 * coding::PositionWidth || !fastField(line.data(), at.from) ||
            !fastField(line.data() + split, at.to))
            at = {static_cast<std::int32_t>(positionValue(line.substr(0, split))),
                  static_cast<std::int32_t>(positionValue(line.substr(split, columnAt - split)))};
        speakers.add(column);
        if (!filter || isSpeakerMark(c)) {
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
    const std::size_t n = rows_.size();
    fromKey_.assign(n, 0);
    toKey_.assign(n, 0);
    bool allShort = true;
    for (const auto& [code, ids] : byCode_) {
        for (LineId i : ids) {
            const FieldTexts f = texts(i);
            allShort = allShort && shortKey(f.start, fromKey_[i]) && shortKey(f.end, toKey_[i]);
        }
    }
    if (allShort)
        return;
    // Unusual position texts: rank them among the texts of these lines instead.
    std::vector<std::string_view> all;
    for (const auto& [code, ids] : byCode_) {
        for (LineId i : ids) {
            const FieldTexts f = texts(i);
            all.push_back(f.start);
            all.push_back(f.end);
        }
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    auto rank = [&all](std::string_view s) {
        return static_cast<long long>(std::lower_bound(all.begin(), all.end(), s) - all.begin());
    };
    for (const auto& [code, ids] : byCode_) {
        for (LineId i : ids) {
            const FieldTexts f = texts(i);
            fromKey_[i] = rank(f.start);
            toKey_[i] = rank(f.end);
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
    if (!positionIndex_) {
        const std::size_t n = rows_.size();
        std::vector<long long> xs(n), ys(n);
        for (LineId i = 0; i < n; ++i) {
            xs[i] = positions_[i].from;
            ys[i] = positions_[i].to;
        }
        // Each gathered code is a colour of its own (numbered from 1): the searches leave out
        // the lines of a search code by its colour.
        std::vector<std::uint32_t> colours(n, 0);
        colours_.clear();
        std::uint32_t colour = 0;
        for (const auto& [code, ids] : byCode_) {
            colours_.emplace(code, ++colour);
            for (LineId i : ids)
                colours[i] = colour;
        }
        positionIndex_ =
            std::make_unique<RangeIndex>(std::move(xs), std::move(ys), std::move(colours));
    }
    return *positionIndex_;
}

const RangeIndex& CodingIndex::speakerIndex(std::string_view speaker) const {
    auto it = speakerIndexes_.find(speaker);
    if (it == speakerIndexes_.end()) {
        std::vector<RangeIndex::Point> points;
        if (fromKey_.size() != rows_.size())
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
    if (const auto it = colours_.find(code); it != colours_.end()) {
        ix.collect(xlo, xhi, ylo, yhi, out, it->second);
        return;
    }
    const std::size_t first = out.size();
    ix.collect(xlo, xhi, ylo, yhi, out);
    // A code that was not gathered shares its colour with others: sorted out line by line.
    if (!allCodes_)
        out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                 [&](LineId l) { return this->code(l) == code; }),
                  out.end());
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
