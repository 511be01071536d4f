#pragma once
// One coding file prepared for the searches: its lines in file order, each line's code with
// blanks removed, the lines of every code, the speaker list (VirtFiles), and range indexes
// built on first use.
//
// Positions are compared two ways. As numbers (the integer value of the field, 0 when it is
// not a number) for the partner rules of the structure searches, and as texts (byte order) for
// the speaker containment. For the text order every from and to text gets its rank among all
// position texts of the file, so both comparisons become comparisons of integers.

#include "coding/coding_line.h"
#include "retrieval/range_index.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torva::retrieval {

using LineId = std::uint32_t;

// The speaker list of a coding file: for each line, in file order, whose code column begins
// with "/$", its code column as it stands (untrimmed), each identical entry once, sorted
// case-blind.
std::vector<std::string> VirtFiles(const std::vector<coding::CodingLine>& lines);

class CodingIndex {
public:
    explicit CodingIndex(std::vector<coding::CodingLine> lines);
    ~CodingIndex();
    CodingIndex(CodingIndex&&) noexcept;
    CodingIndex& operator=(CodingIndex&&) noexcept;

    std::size_t size() const { return lines_.size(); }
    const coding::CodingLine& line(LineId i) const { return lines_[i]; }
    // The code with blanks removed at both ends.
    const std::string& code(LineId i) const { return codes_[i]; }

    // Lines whose code equals `code` (already trimmed), in file order.
    std::span<const LineId> occurrences(std::string_view code) const;

    // The speaker list (VirtFiles), entries untrimmed.
    const std::vector<std::string>& speakers() const { return speakers_; }

    // Rank of the from and to text of a line among all position texts of the file.
    long long fromRank(LineId i) const { return fromRank_[i]; }
    long long toRank(LineId i) const { return toRank_[i]; }

    // Lines L with xlo <= from(L) <= xhi and ylo <= to(L) <= yhi (integer values), appended
    // to `out` in no particular order.
    void linesWithin(long long xlo, long long xhi, long long ylo, long long yhi,
                     std::vector<LineId>& out) const;

    // Segment lines P of the speaker code `speaker` (trimmed) that hold line `k`: from text of
    // P <= from text of k and to text of P >= to text of k; with `strict` both comparisons
    // are strict. Appended to `out` in no particular order.
    void segmentsHolding(std::string_view speaker, LineId k, bool strict,
                         std::vector<LineId>& out) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    const RangeIndex& positionIndex() const;
    const RangeIndex& speakerIndex(std::string_view speaker) const;

    std::vector<coding::CodingLine> lines_;
    std::vector<std::string> codes_;
    std::unordered_map<std::string, std::vector<LineId>, Hash, std::equal_to<>> byCode_;
    std::vector<std::string> speakers_;
    std::vector<long long> fromRank_, toRank_;

    // Built on first use.
    mutable std::unique_ptr<RangeIndex> positions_;
    mutable std::map<std::string, RangeIndex, std::less<>> speakerIndexes_;
};

} // namespace torva::retrieval
