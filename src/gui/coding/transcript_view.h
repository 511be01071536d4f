#pragma once
// A transcript in the player area: the text data file, read-only, with its line numbers in a
// margin. Positions of transcripts are line numbers (the first line is 1): the selected lines
// give the segment, and a coded segment is shown by highlighting its lines.

#include <QPlainTextEdit>

#include <string>
#include <utility>
#include <vector>

namespace torva::gui {

class TranscriptView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TranscriptView(QWidget* parent = nullptr);

    void setLines(const std::vector<std::string>& lines);
    int lineCount() const { return blockCount(); }
    // First and last line (1-based) of the selection; the cursor's line when nothing is
    // selected.
    std::pair<int, int> selectedLines() const;
    // Selects lines first to last (1-based, clamped) as if the user had.
    void selectLines(int first, int last);
    // Highlights lines first to last (1-based, clamped) and scrolls them into view; a range
    // outside the text removes the highlight.
    void highlightLines(int first, int last);
    std::pair<int, int> highlighted() const { return highlight_; }

    int lineNumberAreaWidth() const;
    void paintLineNumbers(QPaintEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* numbers_;
    std::pair<int, int> highlight_{0, 0};
};

} // namespace torva::gui
