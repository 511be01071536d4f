/*
 * Shows a transcript read-only in a plain text edit, one text block per line numbered from 1, with
 * a painted line-number margin. Two marks are kept as extra selections: highlight_, a range of
 * lines in yellow, and spoken_, a single line in blue. showSelections rebuilds both whenever
 * either changes, because setExtraSelections replaces the whole list. The margin is a child widget
 * placed in resizeEvent and kept in step with scrolling through updateRequest. paintLineNumbers
 * paints it and shows the highlighted numbers in bold. setLines clears both marks.
 */
#include "gui/coding/transcript_view.h"

#include "gui/app/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace torva::gui {
namespace {

// The margin widget only forwards painting to the view and reports the margin width. Its height
// comes from the geometry set in the view's resizeEvent.
class LineNumberArea : public QWidget {
public:
    explicit LineNumberArea(TranscriptView* view) : QWidget(view), view_(view) {}
    QSize sizeHint() const override { return {view_->lineNumberAreaWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { view_->paintLineNumbers(event); }

private:
    TranscriptView* view_;
};

} // namespace

TranscriptView::TranscriptView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Selecting with the keyboard needs the focus; the text itself cannot change.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    numbers_ = new LineNumberArea(this);
    // The margin is widened when the line count gains a digit, for example going from 999 to 1000
    // lines.
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(lineNumberAreaWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        // When the text scrolls, the numbers are shifted by the same pixels; otherwise only the
        // changed strip is repainted.
        if (dy != 0)
            numbers_->scroll(0, dy);
        else
            numbers_->update(0, rect.y(), numbers_->width(), rect.height());
    });
    setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
}

void TranscriptView::setLines(const std::vector<std::string>& lines) {
    setPlainText(joinedLines(lines));
    // The old marks refer to lines of the previous text.
    highlight_ = {0, 0};
    spoken_ = 0;
    setExtraSelections({});
}

int TranscriptView::lineNumberAreaWidth() const {
    // At least three digit widths plus 14 px are reserved; 12,345 lines need five.
    int digits = 1;
    for (int max = std::max(1, blockCount()); max >= 10; max /= 10)
        ++digits;
    return 14 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 3);
}

void TranscriptView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    numbers_->setGeometry(QRect(cr.left(), cr.top(), lineNumberAreaWidth(), cr.height()));
}

void TranscriptView::paintLineNumbers(QPaintEvent* event) {
    QPainter p(numbers_);
    p.fillRect(event->rect(), QColor(236, 238, 242));
    QTextBlock block = firstVisibleBlock();
    // Block tops are in document coordinates and are shifted by the content offset. The loop then
    // walks block by block until it passes the dirty rectangle.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    const int w = numbers_->width() - 6;
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            const int line = block.blockNumber() + 1;
            // The empty highlight {0, 0} never matches, because lines start at 1.
            const bool hot = line >= highlight_.first && line <= highlight_.second;
            p.setPen(hot ? QColor(0, 90, 170) : QColor(120, 125, 135));
            QFont f = font();
            f.setBold(hot);
            p.setFont(f);
            p.drawText(0, top, w, fontMetrics().height(), Qt::AlignRight, QString::number(line));
        }
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
    }
}

std::pair<int, int> TranscriptView::selectedLines() const {
    const QTextCursor c = textCursor();
    const QTextDocument* doc = document();
    int first = doc->findBlock(c.selectionStart()).blockNumber() + 1;
    int last = doc->findBlock(c.selectionEnd()).blockNumber() + 1;
    // A selection that ends at the very start of a line does not take that line.
    if (c.hasSelection() && last > first &&
        doc->findBlock(c.selectionEnd()).position() == c.selectionEnd())
        --last;
    return {first, last};
}

// Out-of-range values are clamped: with 10 lines, (8, 20) selects 8 to 10, and a last before first
// becomes first. The cursor ends before the block separator that a block's length includes.
void TranscriptView::selectLines(int first, int last) {
    const int n = blockCount();
    first = std::clamp(first, 1, n);
    last = std::clamp(last, first, n);
    QTextCursor c(document()->findBlockByNumber(first - 1));
    const QTextBlock end = document()->findBlockByNumber(last - 1);
    c.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TranscriptView::highlightLines(int first, int last) {
    const int n = blockCount();
    // A range wholly outside the text, such as (0, 0) or (12, 15) with 10 lines, clears the
    // highlight; (8, 15) becomes (8, 10).
    if (last < first || last < 1 || first > n) {
        highlight_ = {0, 0};
        showSelections();
        return;
    }
    first = std::max(first, 1);
    last = std::min(last, n);
    highlight_ = {first, last};
    showSelections();
    scrollIntoView(first, last);
}

void TranscriptView::setSpokenLine(int line) {
    // Any line outside the text becomes 0, meaning none.
    spoken_ = line >= 1 && line <= blockCount() ? line : 0;
    showSelections();
    if (spoken_ > 0)
        scrollIntoView(spoken_, spoken_);
}

void TranscriptView::showSelections() {
    auto lines = [this](int first, int last, const QColor& colour) {
        QTextEdit::ExtraSelection sel;
        sel.format.setBackground(colour);
        // FullWidthSelection colours the whole width of the lines, not only their text.
        sel.format.setProperty(QTextFormat::FullWidthSelection, true);
        QTextCursor c(document()->findBlockByNumber(first - 1));
        const QTextBlock end = document()->findBlockByNumber(last - 1);
        c.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
        sel.cursor = c;
        return sel;
    };
    QList<QTextEdit::ExtraSelection> selections;
    if (highlight_.first > 0)
        selections.append(lines(highlight_.first, highlight_.second, QColor(255, 236, 150)));
    // The spoken line is appended after the highlight, so it is drawn over it.
    if (spoken_ > 0)
        selections.append(lines(spoken_, spoken_, QColor(190, 225, 255)));
    setExtraSelections(selections);
    // The bold numbers in the margin follow highlight_.
    numbers_->update();
}

void TranscriptView::scrollIntoView(int first, int last) {
    // The scroll bar of a plain text edit counts lines.
    const int firstVisible = firstVisibleBlock().blockNumber();
    const int visibleLines = std::max(1, viewport()->height() / fontMetrics().height());
    if (first - 1 < firstVisible || last - 1 >= firstVisible + visibleLines)
        verticalScrollBar()->setValue(std::max(0, first - 3));
}

void TranscriptView::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    // The 1-based line under the point of the double click.
    if (event->button() == Qt::LeftButton)
        emit lineDoubleClicked(cursorForPosition(event->position().toPoint()).blockNumber() + 1);
}

} // namespace torva::gui
