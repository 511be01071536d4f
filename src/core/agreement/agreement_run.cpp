#include "core/agreement/agreement_run.h"

#include "core/app/strings_agreement.h"
#include "core/app/strings_retrieval.h"
#include "core/app/work_file.h"
#include "core/coding/coding_file.h"
#include "core/coding/convert_v7.h"
#include "core/project/data_file_list.h"
#include "core/retrieval/catalogue.h"
#include "core/text/collation.h"
#include "core/text/csv.h"
#include "core/text/line_reader.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <unordered_set>

namespace torva::agreement {
namespace {

// The integer value of a position field: most are blanks and digits, read here directly.
long long positionValue(std::string_view f) {
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ')
        ++i;
    if (i == f.size() || f.size() > coding::PositionWidth)
        return text::toIntOr0(f);
    long long v = 0;
    for (std::size_t k = i; k < f.size(); ++k) {
        if (f[k] < '0' || f[k] > '9')
            return text::toIntOr0(f);
        v = v * 10 + (f[k] - '0');
    }
    return v;
}

// The lines of a file's block of disagreements.
void writeDisagreementsHeader(retrieval::LineSink& out, std::string_view dataFile, bool none) {
    out.push_back(" ");
    out.addJoined({" ", str::AgrListDisagreements, dataFile, "<<"});
    if (none)
        out.addJoined({"   ", str::AgrListNone});
}

void writeDisagreement(retrieval::LineSink& out, std::string_view start, std::string_view end,
                       std::string_view code, char coder) {
    out.addJoined({" ", start, end, "  ", code, "  (",
                   coder == 'A' ? str::AgrListOnlyA : str::AgrListOnlyB, ")"});
}

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Totals {
    PositionCounts positions; // neither is filled in at the end
    SegmentCounts segments;
};

// The codes met in the run: each trimmed code once, with its totals.
class Codes {
public:
    static constexpr std::uint32_t Unwanted = ~std::uint32_t{0};
    std::vector<std::string> names;
    std::vector<Totals> totals;
    std::optional<std::unordered_set<std::string, Hash, std::equal_to<>>> wanted;

    std::uint32_t idOf(std::string_view code) {
        const std::uint64_t h = hashOf(code);
        std::size_t at = h & (slots_.size() - 1);
        for (; slots_[at].met != NoSlot; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.hash == h && met_[slot.met] == code)
                return ids_[slot.met];
        }
        std::uint32_t id = Unwanted;
        if (!wanted || wanted->find(code) != wanted->end()) {
            id = static_cast<std::uint32_t>(names.size());
            names.emplace_back(code);
            totals.emplace_back();
            newCodes_.push_back(id);
        }
        slots_[at] = {h, static_cast<std::uint32_t>(met_.size())};
        met_.emplace_back(code);
        ids_.push_back(id);
        if (2 * met_.size() > slots_.size())
            grow();
        return id;
    }

    // Each code's place in the listing's order of codes (case-blind, then bytewise), so that
    // the disagreements of equal positions are put in order without the collator.
    const std::vector<std::uint32_t>& ranks() {
        if (!newCodes_.empty()) {
            // The codes new since the last time, in order, merged into the others.
            auto before = [this](std::uint32_t x, std::uint32_t y) {
                return listedBefore(names[x], names[y]);
            };
            std::sort(newCodes_.begin(), newCodes_.end(), before);
            const auto middle = static_cast<std::ptrdiff_t>(order_.size());
            order_.insert(order_.end(), newCodes_.begin(), newCodes_.end());
            std::inplace_merge(order_.begin(), order_.begin() + middle, order_.end(), before);
            newCodes_.clear();
            rank_.resize(names.size());
            for (std::uint32_t i = 0; i < order_.size(); ++i)
                rank_[order_[i]] = i;
        }
        return rank_;
    }

    // What follows the position fields on a disagreement line of the code and coder. The
    // tails lie side by side in one store, for few cache misses while a long listing is
    // written.
    std::string_view tail(std::uint32_t id, std::uint32_t coder) {
        const std::size_t k = 2 * std::size_t{id} + coder;
        if (tailAt_.size() <= k)
            tailAt_.resize(2 * names.size(), {0, 0});
        auto [at, length] = tailAt_[k];
        if (length == 0) {
            at = tailText_.size();
            tailText_.append("  ").append(names[id]).append("  (");
            tailText_.append(coder == 0 ? str::AgrListOnlyA : str::AgrListOnlyB).append(")");
            length = tailText_.size() - at;
            tailAt_[k] = {at, length};
        }
        return std::string_view(tailText_).substr(at, length);
    }

private:
    // The codes met are found through a table of open addressing: a coding line is read in
    // the time of one hash and, mostly, one comparison.
    static constexpr std::uint32_t NoSlot = ~std::uint32_t{0};
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t met = NoSlot; // in met_
    };

    static std::uint64_t hashOf(std::string_view s) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        // The last bytes: the last word of the text (overlapping the loop's), or the few bytes
        // of a short one one by one.
        std::uint64_t rest = 0;
        if (s.size() >= 8) {
            if (i < s.size())
                std::memcpy(&rest, s.data() + s.size() - 8, 8);
        } else {
            for (std::size_t k = 0; k < s.size(); ++k)
                rest |= std::uint64_t{static_cast<unsigned char>(s[k])} << (8 * k);
        }
        // Every bit of the text reaches the low bits that choose the slot.
        h ^= rest;
        h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
        h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
        return h ^ (h >> 33);
    }

    void grow() {
        std::vector<Slot> bigger(2 * slots_.size());
        for (const Slot& slot : slots_) {
            if (slot.met == NoSlot)
                continue;
            std::size_t at = slot.hash & (bigger.size() - 1);
            while (bigger[at].met != NoSlot)
                at = (at + 1) & (bigger.size() - 1);
            bigger[at] = slot;
        }
        slots_.swap(bigger);
    }

    static bool listedBefore(const std::string& x, const std::string& y) {
        if (int c = text::compareCaseBlind(x, y); c != 0)
            return c < 0;
        return x < y;
    }

    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::vector<std::string> met_;     // every code met, wanted or not
    std::vector<std::uint32_t> ids_;   // their ids, Unwanted for a code outside the catalogue
    std::vector<std::uint32_t> order_; // the ids in the listing's order
    std::vector<std::uint32_t> rank_;
    std::vector<std::uint32_t> newCodes_; // not yet in order_
    std::string tailText_;
    std::vector<std::pair<std::size_t, std::size_t>> tailAt_; // by code and coder
};

// One coding line of one coder in the data file at hand, as the comparison needs it; the
// position fields as found are kept for the listing. Identical lines (same code, coder and
// fields) are held once with their number.
struct Line {
    std::uint32_t code = 0;
    std::uint32_t coder = 0; // 0: A, 1: B
    long long from = 0;
    long long to = 0;
    std::uint64_t order = 0; // in file order, A's lines before B's
    long long count = 1;
    std::uint32_t fieldsAt = 0; // in the file's text store
    std::uint16_t fieldsLength = 0;
    std::uint16_t split = 0; // the end field begins here
};

// The lines of the data file at hand, for both coders. Memory is reused from file to file;
// a file of many identical lines is folded while it is read, so it stays small.
class FileLines {
public:
    void clear() {
        lines_.clear();
        texts_.clear();
        fold_ = FirstFold;
        order_ = 0;
    }

    void read(const std::filesystem::path& file, std::uint32_t coder, Codes& codes,
              long long& last) {
        text::LineReader reader(file);
        std::string_view line;
        while (reader.next(line)) {
            if (coding::isBlankLine(line))
                continue;
            const std::string_view column = coding::codeField(line);
            const std::string_view code = text::trimView(column);
            if (code.empty() || code == coding::NoCode)
                continue;
            // The position fields split by characters, as the coding line does.
            const std::string_view fields = line.substr(0, line.size() - column.size());
            const std::size_t split = fields.size() == 2 * coding::PositionWidth
                                          ? coding::PositionWidth
                                          : text::cpOffset(fields, coding::PositionWidth);
            const long long to = positionValue(fields.substr(split));
            last = std::max(last, to);
            const std::uint32_t id = codes.idOf(code);
            if (id == Codes::Unwanted)
                continue;
            Line l;
            l.code = id;
            l.coder = coder;
            l.from = positionValue(fields.substr(0, split));
            l.to = to;
            l.order = order_++;
            l.fieldsAt = store(fields);
            l.fieldsLength = static_cast<std::uint16_t>(fields.size());
            l.split = static_cast<std::uint16_t>(split);
            lines_.push_back(l);
            if (lines_.size() >= fold_)
                fold();
        }
    }

    // Sorted by code, coder, start, end, fields and file order; identical lines folded.
    std::vector<Line>& sorted() {
        fold();
        return lines_;
    }

    std::string_view startText(const Line& l) const {
        return std::string_view(texts_).substr(l.fieldsAt, l.split);
    }
    // Both position fields as found.
    std::string_view fields(const Line& l) const {
        return std::string_view(texts_).substr(l.fieldsAt, l.fieldsLength);
    }
    std::string_view endText(const Line& l) const {
        return std::string_view(texts_).substr(l.fieldsAt + l.split,
                                               std::size_t{l.fieldsLength} - l.split);
    }

private:
    static constexpr std::size_t FirstFold = 1 << 16;

    std::uint32_t store(std::string_view f) {
        if (texts_.size() + f.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("coding file too large");
        const auto at = static_cast<std::uint32_t>(texts_.size());
        texts_.append(f);
        return at;
    }

    // Lines of one code and coder by start, end, fields and file order.
    bool before(const Line& x, const Line& y) const {
        if (x.from != y.from)
            return x.from < y.from;
        if (x.to != y.to)
            return x.to < y.to;
        if (int c = fields(x).compare(fields(y)); c != 0)
            return c < 0;
        return x.order < y.order;
    }

    void fold() {
        // Grouped by code and coder in one pass (stable), then each group by position: a
        // coding file is sorted by its position fields, so most groups are in order already.
        std::uint32_t groups = 0;
        for (const auto& l : lines_)
            groups = std::max(groups, 2 * l.code + l.coder + 1);
        starts_.assign(std::size_t{groups} + 1, 0);
        for (const auto& l : lines_)
            ++starts_[2 * l.code + l.coder + 1];
        for (std::size_t g = 1; g < starts_.size(); ++g)
            starts_[g] += starts_[g - 1];
        spare_.resize(lines_.size());
        {
            std::vector<std::size_t> at(starts_.begin(), starts_.end() - 1);
            for (const auto& l : lines_)
                spare_[at[2 * l.code + l.coder]++] = l;
        }
        lines_.swap(spare_);
        auto less = [this](const Line& x, const Line& y) { return before(x, y); };
        for (std::size_t g = 0; g + 1 < starts_.size(); ++g) {
            const auto from = lines_.begin() + static_cast<std::ptrdiff_t>(starts_[g]);
            const auto to = lines_.begin() + static_cast<std::ptrdiff_t>(starts_[g + 1]);
            if (!std::is_sorted(from, to, less))
                std::sort(from, to, less);
        }
        std::size_t out = 0;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (out > 0) {
                Line& prev = lines_[out - 1];
                const Line& l = lines_[i];
                if (prev.code == l.code && prev.coder == l.coder && prev.from == l.from &&
                    prev.to == l.to && fields(prev) == fields(l)) {
                    prev.count += l.count;
                    continue;
                }
            }
            lines_[out++] = lines_[i];
        }
        lines_.resize(out);
        // The text store keeps only what the lines left still use.
        if (texts_.size() > 2 * FirstFold * 2 * coding::PositionWidth) {
            std::string kept;
            for (auto& l : lines_) {
                const auto f = fields(l);
                l.fieldsAt = static_cast<std::uint32_t>(kept.size());
                kept.append(f);
            }
            texts_.swap(kept);
        }
        fold_ = std::max(FirstFold, 2 * lines_.size());
    }

    std::vector<Line> lines_;
    std::vector<Line> spare_;         // the lines while they are grouped
    std::vector<std::size_t> starts_; // where each code's and coder's lines begin
    std::string texts_;
    std::size_t fold_ = FirstFold;
    std::uint64_t order_ = 0;
};

// What compareFile works in, kept from file to file.
struct Scratch {
    std::vector<Extent> extents;
    std::vector<std::size_t> missA, missB;
    std::vector<const Line*> found; // the misses as they are found
    std::vector<std::uint64_t> keys, spare;
    std::vector<std::size_t> at;
    std::vector<const Line*> misses; // in the listing's order
};

// Counts one data file into the totals and gives its segments without a partner, in file
// order: by position, then code, then coder; lines of one coder keep their file order. The
// misses point into the file's lines.
const std::vector<const Line*>& compareFile(FileLines& file, Codes& codes, long long last,
                                            int overlapPercent, Scratch& s) {
    const std::vector<Line>& lines = file.sorted();
    s.extents.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        s.extents[i] = {lines[i].from, lines[i].to, lines[i].count};
    s.found.clear();
    for (std::size_t i = 0; i < lines.size();) {
        const std::uint32_t code = lines[i].code;
        std::size_t b = i;
        while (b < lines.size() && lines[b].code == code && lines[b].coder == 0)
            ++b;
        std::size_t end = b;
        while (end < lines.size() && lines[end].code == code)
            ++end;
        const std::span<const Extent> a(s.extents.data() + i, b - i);
        const std::span<const Extent> bs(s.extents.data() + b, end - b);
        Totals& t = codes.totals[code];
        t.positions += countSortedPositions(a, bs, last);
        s.missA.clear();
        s.missB.clear();
        t.segments += matchSortedSegments(a, bs, overlapPercent, &s.missA, &s.missB);
        for (std::size_t k : s.missA)
            s.found.push_back(&lines[i + k]);
        for (std::size_t k : s.missB)
            s.found.push_back(&lines[b + k]);
        i = end;
    }
    // Each miss as its positions packed into 36 bits above its number among the misses: by
    // position in three stable passes over 12 bits of the key each; the few misses of equal
    // positions are then put in order of code, coder and file order.
    constexpr int IndexBits = 28;
    constexpr std::uint64_t Index = (std::uint64_t{1} << IndexBits) - 1;
    if (s.found.size() > Index)
        throw std::length_error("coding file too large");
    s.keys.resize(s.found.size());
    for (std::size_t i = 0; i < s.found.size(); ++i) {
        const auto at = [](long long p) { return static_cast<std::uint64_t>(p + 100000); };
        s.keys[i] = (at(s.found[i]->from) << 18 | at(s.found[i]->to)) << IndexBits | i;
    }
    s.spare.resize(s.keys.size());
    for (int shift = IndexBits; shift < IndexBits + 36; shift += 12) {
        s.at.assign(4097, 0);
        for (const auto k : s.keys)
            ++s.at[((k >> shift) & 4095) + 1];
        for (std::size_t k = 1; k < s.at.size(); ++k)
            s.at[k] += s.at[k - 1];
        for (const auto k : s.keys)
            s.spare[s.at[(k >> shift) & 4095]++] = k;
        s.keys.swap(s.spare);
    }
    s.misses.resize(s.keys.size());
    for (std::size_t i = 0; i < s.keys.size(); ++i)
        s.misses[i] = s.found[s.keys[i] & Index];
    const std::vector<std::uint32_t>& rank = codes.ranks();
    auto tie = [&](const Line* x, const Line* y) {
        if (x->code != y->code)
            return rank[x->code] < rank[y->code];
        if (x->coder != y->coder)
            return x->coder < y->coder;
        return x->order < y->order;
    };
    for (std::size_t i = 0; i < s.keys.size();) {
        std::size_t j = i + 1;
        while (j < s.keys.size() && s.keys[j] >> IndexBits == s.keys[i] >> IndexBits)
            ++j;
        if (j - i > 1)
            std::sort(s.misses.begin() + static_cast<std::ptrdiff_t>(i),
                      s.misses.begin() + static_cast<std::ptrdiff_t>(j), tie);
        i = j;
    }
    return s.misses;
}

} // namespace

std::optional<AgreementReport> compareCoders(const std::string& codDirA, const std::string& codDirB,
                                             const text::Lines& dataFiles, int overlapPercent,
                                             const std::optional<std::vector<std::string>>& codes,
                                             const RunHooks& hooks,
                                             retrieval::LineSink* disagreements) {
    Codes known;
    if (codes) {
        known.wanted.emplace();
        for (const auto& c : *codes)
            known.wanted->insert(text::trim(c));
    }
    AgreementReport report;
    text::DirectoryIndex dirB(codDirB);
    long long allUnits = 0;
    FileLines file;
    Scratch scratch;
    const auto files = project::codingFilesOnce(codDirA, dataFiles);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& f = files[i];
        if (hooks.stopped())
            return std::nullopt;
        hooks.progress(percentDone(i, files.size()), f.dataFile);
        if (!text::isSafeFileName(f.dataFile)) {
            report.notCompared.push_back({f.dataFile, Missing::PathInName});
            continue;
        }
        const std::string name = coding::codingFileName(f.dataFile);
        const bool inB = dirB.exists(name);
        if (!f.exists || !inB) {
            const Missing why = !f.exists && !inB ? Missing::CodingFileBoth
                                : !f.exists       ? Missing::CodingFileA
                                                  : Missing::CodingFileB;
            report.notCompared.push_back({f.dataFile, why});
            continue;
        }
        // A file still in the version-7 layout is named, not read as a version-8 one.
        const auto fileB = dirB.resolve(name);
        const bool oldA = coding::hasV7CodingLayout(f.codingFile);
        if (oldA || coding::hasV7CodingLayout(fileB)) {
            report.notCompared.push_back(
                {f.dataFile, oldA ? Missing::OldLayoutA : Missing::OldLayoutB});
            continue;
        }
        file.clear();
        long long last = -1;
        file.read(f.codingFile, 0, known, last);
        file.read(fileB, 1, known, last);
        ++report.comparedFiles;
        allUnits += last + 1;
        const auto& misses = compareFile(file, known, last, overlapPercent, scratch);
        if (disagreements) {
            writeDisagreementsHeader(*disagreements, f.dataFile, misses.empty());
            // The line as writeDisagreement makes it, from the fields as found and the tail.
            for (const Line* m : misses) {
                const std::string_view fields = file.fields(*m);
                const std::string_view tail = known.tail(m->code, m->coder);
                for (long long k = 0; k < m->count; ++k)
                    disagreements->addJoined({" ", fields, tail});
            }
            continue;
        }
        FileDisagreements found{f.dataFile, {}};
        found.segments.reserve(misses.size());
        for (const Line* m : misses)
            found.segments.push_back({m->from, m->to, std::string(file.startText(*m)),
                                      std::string(file.endText(*m)), known.names[m->code],
                                      m->coder == 0 ? 'A' : 'B', m->count});
        report.files.push_back(std::move(found));
    }

    // A code absent from a compared file leaves all of that file's units uncoded for it. Only
    // codes that had a segment in a compared file are listed.
    std::vector<std::uint32_t> order;
    for (std::uint32_t id = 0; id < known.names.size(); ++id)
        if (known.totals[id].segments.matchedA + known.totals[id].segments.unmatchedA +
                known.totals[id].segments.matchedB + known.totals[id].segments.unmatchedB >
            0)
            order.push_back(id);
    // In the listing's order of codes: case-blind, codes equal to it ("Angst", "angst") by
    // their bytes, so that they keep one order from run to run.
    const std::vector<std::uint32_t>& rank = known.ranks();
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t x, std::uint32_t y) { return rank[x] < rank[y]; });
    report.total.code = std::string(str::AgrTotal);
    for (const std::uint32_t id : order) {
        Totals& t = known.totals[id];
        t.positions.neither = allUnits - t.positions.both - t.positions.onlyA - t.positions.onlyB;
        report.codes.push_back({known.names[id], t.positions, t.segments});
        report.total.positions += t.positions;
        report.total.segments += t.segments;
    }
    return report;
}

std::string decimalComma(const std::optional<double>& value, int decimals) {
    if (!value || !std::isfinite(*value))
        return {};
    double v = *value;
    const double scale = std::pow(10.0, decimals);
    if (std::round(v * scale) == 0.0)
        v = 0.0; // no "-0,0"
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    std::string s(buf, end);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

namespace {

std::vector<std::string> positionRow(const CodeResult& c) {
    const auto& p = c.positions;
    return {c.code,
            std::to_string(p.both),
            std::to_string(p.onlyA),
            std::to_string(p.onlyB),
            std::to_string(p.neither),
            decimalComma(percentAgreement(p), 1),
            decimalComma(cohensKappa(p), 4),
            decimalComma(krippendorffAlpha(p), 4)};
}

std::vector<std::string> segmentRow(const CodeResult& c) {
    const auto& s = c.segments;
    return {c.code,
            std::to_string(s.matchedA),
            std::to_string(s.unmatchedA),
            std::to_string(s.matchedB),
            std::to_string(s.unmatchedB),
            decimalComma(segmentAgreement(s), 1)};
}

template <typename Row>
std::vector<std::vector<std::string>> rows(const AgreementReport& r, Row row) {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : r.codes)
        out.push_back(row(c));
    out.push_back(row(r.total));
    return out;
}

text::Lines csv(std::string_view header, const std::vector<std::vector<std::string>>& rows) {
    text::Lines lines{std::string(header)};
    for (const auto& row : rows)
        lines.push_back(text::csvLine(row));
    return lines;
}

// A table for the listing: the first column left-aligned, the figures right-aligned.
void alignedTable(retrieval::LineSink& out, std::string_view header,
                  const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::vector<std::string>> all{text::split(header, ';')};
    all.insert(all.end(), rows.begin(), rows.end());
    std::vector<std::size_t> width(all.front().size(), 0);
    for (const auto& row : all)
        for (std::size_t i = 0; i < row.size() && i < width.size(); ++i)
            width[i] = std::max(width[i], text::cpLength(row[i]));
    for (const auto& row : all) {
        std::string line = " ";
        for (std::size_t i = 0; i < row.size() && i < width.size(); ++i)
            line +=
                i == 0 ? text::padRight(row[i], width[i]) : "  " + text::padLeft(row[i], width[i]);
        out.push_back(text::trimRight(line));
    }
}

std::string_view missingText(Missing why) {
    switch (why) {
    case Missing::CodingFileA:
        return str::AgrListMissingA;
    case Missing::CodingFileB:
        return str::AgrListMissingB;
    case Missing::CodingFileBoth:
        return str::AgrListMissingBoth;
    case Missing::PathInName:
        return str::AgrListPathEntry;
    case Missing::OldLayoutA:
        return str::AgrListOldLayoutA;
    case Missing::OldLayoutB:
        return str::AgrListOldLayoutB;
    }
    return {};
}

} // namespace

text::Lines positionTable(const AgreementReport& r) {
    return csv(str::AgrPositionHeader, rows(r, positionRow));
}

text::Lines segmentTable(const AgreementReport& r) {
    return csv(str::AgrSegmentHeader, rows(r, segmentRow));
}

void writeAgreementListing(retrieval::LineSink& out, const std::string& projectName,
                           const std::string& codDirA, const AgreementRequest& request,
                           const AgreementReport& r) {
    const std::string title = std::string(str::AgrListTitle) + projectName + ")";
    out.push_back(" " + title);
    out.push_back(" " + std::string(text::cpLength(title), '-'));
    out.push_back(" " + std::string(str::AgrListCoderA) + codDirA);
    out.push_back(" " + std::string(str::AgrListCoderB) + request.otherCodDir);
    out.push_back(" " + std::string(str::AgrListOverlap) + std::to_string(request.overlapPercent) +
                  " %");
    if (request.catalogueFile)
        out.push_back(" " + std::string(str::AgrListCatalogue) + *request.catalogueFile);
    out.push_back(" " + std::string(str::AgrListCompared) + std::to_string(r.comparedFiles));
    if (!r.notCompared.empty()) {
        out.push_back(" " + std::string(str::AgrListNotCompared));
        for (const auto& n : r.notCompared)
            out.push_back("   " + n.dataFile + std::string(missingText(n.why)));
    }
    out.push_back(" ");
    out.push_back(" " + std::string(str::AgrListByPosition));
    alignedTable(out, str::AgrPositionHeader, rows(r, positionRow));
    out.push_back(" ");
    out.push_back(" " + std::string(str::AgrListBySegment));
    alignedTable(out, str::AgrSegmentHeader, rows(r, segmentRow));
    for (const auto& f : r.files)
        writeDisagreements(out, f);
}

void writeDisagreements(retrieval::LineSink& out, const FileDisagreements& f) {
    writeDisagreementsHeader(out, f.dataFile, f.segments.empty());
    for (const auto& d : f.segments)
        for (long long k = 0; k < d.count; ++k)
            writeDisagreement(out, d.startText, d.endText, d.code, d.coder);
}

text::Lines agreementListing(const std::string& projectName, const std::string& codDirA,
                             const AgreementRequest& request, const AgreementReport& r) {
    text::Lines out;
    retrieval::LinesSink sink(out);
    writeAgreementListing(sink, projectName, codDirA, request, r);
    return out;
}

namespace {

// The disagreements come before the tables are known but are listed after them: they wait in
// memory up to a few megabytes, beyond that in a temporary file, and are copied into the
// listing at the end.
class HeldLines final : public retrieval::LineSink {
public:
    HeldLines() : buffer_(new char[HeldBytes]) {}
    ~HeldLines() override {
        if (file_ != nullptr)
            std::fclose(file_);
    }
    HeldLines(const HeldLines&) = delete;
    HeldLines& operator=(const HeldLines&) = delete;

    using LineSink::add;
    void add(std::string_view line) override { addJoined({line}); }
    void addJoined(std::initializer_list<std::string_view> parts) override {
        std::size_t n = 2;
        for (auto p : parts)
            n += p.size();
        if (used_ + n > HeldBytes)
            spill();
        if (n > HeldBytes)
            throw std::length_error("listing line too long");
        char* at = buffer_.get() + used_;
        for (auto p : parts) {
            retrieval::copyLinePart(at, p);
            at += p.size();
        }
        at[0] = '\r';
        at[1] = '\n';
        used_ += n;
        ++lines_;
    }

    // Adds every line held, in order, to the listing.
    void copyTo(retrieval::ListingFile& listing) {
        if (file_ != nullptr) {
            spill();
            std::rewind(file_);
            std::size_t n;
            while ((n = std::fread(buffer_.get(), 1, HeldBytes, file_)) > 0)
                listing.addBytes(std::string_view(buffer_.get(), n), 0);
            if (std::ferror(file_))
                throw text::FileError(text::cannotReadMessage(temporaryDir(), errno));
        }
        listing.addBytes(std::string_view(buffer_.get(), used_), lines_);
        used_ = lines_ = 0;
    }

private:
    static constexpr std::size_t HeldBytes = 4 << 20;

    static std::filesystem::path temporaryDir() {
        std::error_code ec;
        return std::filesystem::temp_directory_path(ec);
    }

    void spill() {
        if (file_ == nullptr && (file_ = std::tmpfile()) == nullptr)
            throw text::FileError(text::cannotWriteMessage(temporaryDir(), errno));
        if (std::fwrite(buffer_.get(), 1, used_, file_) != used_)
            throw text::FileError(text::cannotWriteMessage(temporaryDir(), errno));
        used_ = 0;
    }

    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::size_t lines_ = 0; // all lines added
    std::FILE* file_ = nullptr;
};

bool sameDirectory(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace

AgreementResult runAgreement(AppContext& app, const AgreementRequest& request, Interaction& ui,
                             const RunHooks& hooks) {
    AgreementResult result;
    const ProjectState& p = app.Project;
    auto fail = [&](AgreementOutcome outcome, const std::string& text) {
        ui.inform(MessageKind::Message, text);
        result.outcome = outcome;
        return result;
    };
    if (p.ProjectName.empty())
        return fail(AgreementOutcome::NoProject, std::string(str::AgrNoProject));
    if (request.overlapPercent < 1 || request.overlapPercent > 100)
        return fail(AgreementOutcome::BadOverlap, std::string(str::AgrOverlapRange));
    if (text::trim(request.otherCodDir).empty())
        return fail(AgreementOutcome::NoOtherDir, std::string(str::AgrNoOtherDir));
    std::error_code ec;
    if (!std::filesystem::is_directory(request.otherCodDir, ec))
        return fail(AgreementOutcome::NoOtherDir,
                    std::string(str::AgrOtherDirMissing) + request.otherCodDir);
    // Compared with itself the project would agree everywhere: no second coder's work.
    if (sameDirectory(request.otherCodDir, p.CodDir))
        return fail(AgreementOutcome::SameDirectory,
                    std::string(str::AgrSameDirectory) + request.otherCodDir);
    const auto dataFiles = project::readDataFileList(project::namFilePath(p));
    if (!dataFiles)
        return fail(AgreementOutcome::NoDataFileList,
                    std::string(str::RetFile) + p.NamFileName + std::string(str::RetNotFound));
    std::optional<std::vector<std::string>> codes;
    if (request.catalogueFile) {
        if (!text::existsInDir(p.CodDir, *request.catalogueFile))
            return fail(AgreementOutcome::NoCatalogue, std::string(str::RetFile) +
                                                           *request.catalogueFile +
                                                           std::string(str::RetNotFound));
        codes = retrieval::loadCatalogue(text::resolveInDir(p.CodDir, *request.catalogueFile));
    }

    HeldLines held;
    auto report = compareCoders(p.CodDir, request.otherCodDir, *dataFiles, request.overlapPercent,
                                codes, hooks, &held);
    if (!report) {
        result.outcome = AgreementOutcome::Stopped;
        return result;
    }
    hooks.progress(100, {});
    if (report->comparedFiles == 0) {
        result.report = std::move(report);
        return fail(AgreementOutcome::NothingCompared, std::string(str::AgrNothingCompared));
    }

    retrieval::ListingFile listing(p);
    writeAgreementListing(listing, p.ProjectName, p.CodDir, request, *report);
    held.copyTo(listing);
    result.written.push_back(listing.finish());
    for (auto [name, lines] : {std::pair{str::AgrPositionFile, positionTable(*report)},
                               std::pair{str::AgrSegmentFile, segmentTable(*report)}}) {
        const auto path = text::resolveInDir(p.ResDir, name);
        text::writeLines(path, lines);
        result.written.push_back(path);
    }
    hooks.openWork(result.written.front());
    std::string saved(str::AgrSaved);
    for (std::size_t i = 1; i < result.written.size(); ++i)
        saved += (i > 1 ? "\r" : "") + result.written[i].string();
    ui.inform(MessageKind::Message, saved);
    result.report = std::move(report);
    return result;
}

} // namespace torva::agreement
