#pragma once
// The marks of the timeline: for each code of a catalogue (one row each, in catalogue order)
// the positions of the open data file that a segment with this code covers. A recording of
// 2 h 46 min has 99,999 positions, so the marks are kept as merged ranges per row, never as
// one cell per position.

#include "core/text/text_file.h"

#include <string>
#include <vector>

namespace torva::coding {

struct PositionRange {
    long long from = 0; // first marked position
    long long to = 0;   // last marked position (inclusive)
    bool operator==(const PositionRange&) const = default;
};

class TimelineMarks {
public:
    // Rows are the catalogue codes; a coding line marks every row whose trimmed code equals
    // its trimmed code, from its start to its end position inclusive (negative starts count
    // from 0). Overlapping and touching segments merge into one range.
    static TimelineMarks build(const std::vector<std::string>& catalogueCodes,
                               const text::Lines& codingLines);

    int rowCount() const { return static_cast<int>(codes_.size()); }
    // Positions 0 to the largest end position of all coding lines: that end + 1 columns; none
    // without coding lines.
    long long columnCount() const { return columns_; }
    const std::string& code(int row) const { return codes_[static_cast<std::size_t>(row)]; }
    // The merged ranges of a row, ascending.
    const std::vector<PositionRange>& ranges(int row) const {
        return ranges_[static_cast<std::size_t>(row)];
    }
    bool marked(int row, long long position) const;

private:
    std::vector<std::string> codes_;
    std::vector<std::vector<PositionRange>> ranges_;
    long long columns_ = 0;
};

} // namespace torva::coding
