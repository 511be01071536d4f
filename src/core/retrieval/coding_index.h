#pragma once
// One coding file prepared for the searches: its lines in file order, each line's fields and
// code with blanks removed, the lines of the codes searched for and of the speaker codes, the
// speaker list (VirtFiles), and range indexes built on first use.
//
// Positions are compared two ways. As numbers (the integer value of the field, 0 when it is
// not a number) for the partner rules of the structure searches, and as texts (byte order) for
// the speaker containment. For the text order every from and to text gets a key with the same
// order, so both comparisons become comparisons of integers.

#include "core/coding/coding_line.h"
#include "core/retrieval/range_index.h"
#include "core/text/text_file.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torva::retrieval {

using LineId = std::uint32_t;

// The fields of one coding line, as views into the loaded line (split by characters as
// coding::CodingLine does, without copying).
class LineFields {
public:
    explicit LineFields(std::string_view line);

    std::string_view startText() const { return start_; }
    std::string_view endText() const { return end_; }
    // The code column, untrimmed.
    std::string_view code() const { return column_; }
    long long from() const { return from_; }
    long long to() const { return to_; }

private:
    std::string_view start_, end_, column_;
    long long from_ = 0, to_ = 0;
};

// The speaker list of a coding file: for each line, in file order, whose code column begins
// with "/$", its code column as it stands (untrimmed), each identical entry once, sorted
// case-blind.
std::vector<std::string> VirtFiles(const text::Lines& codingLines);

class CodingIndex {
public:
    // The lines of a coding file as loaded (blank lines already dropped). With `searchCodes`
    // (trimmed) only the lines of these codes and of speaker codes are gathered by code, which
    // is all the searches ask for; without it every code is.
    explicit CodingIndex(const text::Lines& lines,
                         const std::optional<std::vector<std::string>>& searchCodes = {});
    explicit CodingIndex(const std::vector<coding::CodingLine>& lines,
                         const std::optional<std::vector<std::string>>& searchCodes = {});
    // A coding file's text as text::readText gives it: its lines are those the coding-file
    // loader gives (blank lines dropped), kept in the one text.
    static CodingIndex fromText(std::string text,
                                const std::optional<std::vector<std::string>>& searchCodes = {});
    // The coding file at `path` (none when it does not exist). Throws text::FileError when it
    // cannot be read.
    static CodingIndex read(const std::filesystem::path& path,
                            const std::optional<std::vector<std::string>>& searchCodes = {});
    ~CodingIndex();
    CodingIndex(CodingIndex&&) noexcept;
    CodingIndex& operator=(CodingIndex&&) noexcept;

    std::size_t size() const { return rows_.size(); }
    // The whole line.
    std::string_view lineText(LineId i) const {
        return std::string_view(*text_).substr(rows_[i].at, rows_[i].length);
    }
    // The fields of a line, split and read as numbers anew.
    LineFields line(LineId i) const { return LineFields(lineText(i)); }

    // The texts of a line's fields, split once when the file was indexed.
    struct FieldTexts {
        std::string_view start, end, column;
    };
    FieldTexts texts(LineId i) const {
        const Row& r = rows_[i];
        const char* l = text_->data() + r.at;
        return {{l, r.split},
                {l + r.split, std::size_t{r.column} - r.split},
                {l + r.column, r.length - r.column}};
    }
    // The code with blanks removed at both ends.
    std::string_view code(LineId i) const {
        const Row& r = rows_[i];
        return {text_->data() + r.at + r.codeBegin, r.codeEnd - r.codeBegin};
    }
    // The integer values of the position fields (0 for a field that is no number).
    long long from(LineId i) const { return positions_[i].from; }
    long long to(LineId i) const { return positions_[i].to; }

    // Lines whose code equals `code` (trimmed), in file order: for a search code given at
    // construction, a speaker code, or (without search codes) any code.
    std::span<const LineId> occurrences(std::string_view code) const;

    // The speaker list (VirtFiles), entries untrimmed.
    const std::vector<std::string>& speakers() const { return speakers_; }

    // Lines L with xlo <= from(L) <= xhi and ylo <= to(L) <= yhi (integer values), appended
    // to `out` in no particular order.
    void linesWithin(long long xlo, long long xhi, long long ylo, long long yhi,
                     std::vector<LineId>& out) const;

    // The same without the lines whose code (trimmed) is `code`: lines of that code cost
    // nothing, however many of them lie in the range.
    void linesWithinExcept(long long xlo, long long xhi, long long ylo, long long yhi,
                           std::string_view code, std::vector<LineId>& out) const;

    // Segment lines P of the speaker code `speaker` (trimmed) that hold line `k`, one of the
    // occurrences(): from text of P <= from text of k and to text of P >= to text of k; with
    // `strict` both comparisons are strict. Appended to `out` in no particular order.
    void segmentsHolding(std::string_view speaker, LineId k, bool strict,
                         std::vector<LineId>& out) const;

private:
    CodingIndex() = default;

    // A line of the text and where its fields lie (byte offsets into the line): the start
    // field is [0, split), the end field [split, column), the code column [column, length),
    // the code without its blanks [codeBegin, codeEnd).
    struct Row {
        std::size_t at = 0;
        std::uint32_t length = 0;
        std::uint32_t codeBegin = 0;
        std::uint32_t codeEnd = 0;
        std::uint8_t split = 0;  // five characters: at most 20 bytes
        std::uint8_t column = 0; // ten characters: at most 40 bytes
    };
    struct Position {
        std::int32_t from = 0; // a field of five characters holds no larger number
        std::int32_t to = 0;
    };

    void addLine(std::size_t at, std::size_t length);
    void gatherCodes(const std::optional<std::vector<std::string>>& searchCodes);
    void computeTextKeys() const;
    const RangeIndex& positionIndex() const;
    const RangeIndex& speakerIndex(std::string_view speaker) const;

    // The views of byCode_ point into the text and into the strings of searchCodes_; moving
    // the index keeps them where they are.
    std::unique_ptr<std::string> text_ = std::make_unique<std::string>();
    std::vector<Row> rows_;
    std::vector<Position> positions_;
    std::vector<std::string> searchCodes_;
    bool allCodes_ = true; // every code gathered in byCode_, not only the search codes
    std::unordered_map<std::string_view, std::vector<LineId>> byCode_;
    std::vector<std::string> speakers_;

    // Built on first use.
    mutable std::vector<long long> fromKey_, toKey_;
    mutable std::unique_ptr<RangeIndex> positionIndex_;
    // The colour of each gathered code in the position index; the lines of codes not
    // gathered share colour 0.
    mutable std::unordered_map<std::string_view, std::uint32_t> colours_;
    mutable std::map<std::string, RangeIndex, std::less<>> speakerIndexes_;
};

} // namespace torva::retrieval
