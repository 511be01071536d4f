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
    // Marks the line being spoken (1-based; 0 for none) beside the highlight and keeps it in
    // view.
    void setSpokenLine(int line);
    int spokenLine() const { return spoken_; }

    int lineNumberAreaWidth() const;
    void paintLineNumbers(QPaintEvent* event);

signals:
    // A double click on a line (1-based).
    void lineDoubleClicked(int line);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The highlight and the spoken line as the text's extra selections.
    void showSelections();
    void scrollIntoView(int first, int last);

    QWidget* numbers_;
    std::pair<int, int> highlight_{0, 0};
    int spoken_ = 0;
};

} // namespace torva::gui
