/*
 * Shows a file's lines through text::PagedLines inside a scroll area. The constructor indexes the
 * first megabyte, then a zero-interval timer indexes 8 MB per turn of the event loop until
 * indexMore reports true, updating the scroll bars and emitting linesChanged each time. The
 * vertical bar counts lines, and the horizontal bar counts pixels of the longest line. Painting
 * draws the visible lines through shownLine and highlights the lines from anchor_ to current_ once
 * a cursor is placed. Keys, clicks and findNext move the cursor; Ctrl+End and searching index
 * further.
 */
#include "gui/app/paged_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace torva::gui {
namespace {

// Bytes indexed before the first screen, and per step of the event loop afterwards.
constexpr std::size_t FirstBytes = 1 << 20;
constexpr std::size_t StepBytes = 8 << 20;
// Lines copied at most at once.
constexpr int MaxCopiedLines = 100000;

// The signs that stand for the control characters 0 to 1F and, last, for the listing's marker
// byte 7F: the Unicode control pictures where the font draws them, otherwise signs every usual
// font has, so that none shows as an empty box.
QString controlSigns(const QFontMetrics& fm) {
    // The control pictures are used only when both the first one and the delete picture are in the
    // font.
    const bool pictures = fm.inFontUcs4(0x2400) && fm.inFontUcs4(0x2421);
    QString signs;
    for (char16_t u = 0; u < 0x20; ++u)
        signs += QChar(pictures ? char16_t(0x2400 + u) : char16_t(0x00B7)); // ·
    signs += QChar(pictures ? char16_t(0x2421) : char16_t(0x25C6)); // SYMBOL FOR DELETE, ◆
    return signs;
}

QString shown(const std::string& line, const QString& signs) {
    QString s = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        // A tab pads to the next multiple of 8 shown characters. Example: with 3 already out, 5
        // blanks are added.
        if (u == '\t')
            out += QString(8 - out.size() % 8, QChar(' '));
        else if (u < 0x20)
            out += signs[u];
        else if (u == 0x7F)
            out += signs[0x20];
        else
            out += c;
    }
    return out;
}

// Qt rows and scroll ranges are int, so counts beyond INT_MAX become INT_MAX.
int clampToInt(std::size_t n) {
    return static_cast<int>(std::min<std::size_t>(n, INT_MAX));
}

} // namespace

PagedTextView::PagedTextView(const std::filesystem::path& path, QWidget* parent)
    : QAbstractScrollArea(parent), file_(std::make_unique<text::PagedLines>(path)) {
    setObjectName("ViewerText");
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    const QFontMetrics fm(font());
    signs_ = controlSigns(fm);
    // At least 1, so the divisions in rowsOnScreen and mousePressEvent never divide by zero.
    lineHeight_ = std::max(1, fm.lineSpacing());
    charWidth_ = std::max(1, fm.horizontalAdvance(QChar('M')));
    verticalScrollBar()->setSingleStep(1);
    // The horizontal range is in pixels, so one step moves one character width.
    horizontalScrollBar()->setSingleStep(charWidth_);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
    // The first screen from the first megabyte, the rest between the events of the window.
    file_->indexMore(FirstBytes);
    updateScrollBars();
    indexTimer_.setInterval(0);
    connect(&indexTimer_, &QTimer::timeout, this, &PagedTextView::indexStep);
    // The timer starts only when the first megabyte did not reach the end of the file.
    if (!file_->indexed())
        indexTimer_.start();
}

int PagedTextView::lineCount() const {
    return clampToInt(file_->lineCount());
}

bool PagedTextView::indexed() const {
    return file_->indexed();
}

void PagedTextView::indexStep() {
    if (file_->indexMore(StepBytes))
        indexTimer_.stop();
    updateScrollBars();
    emit linesChanged();
}

void PagedTextView::indexAll() {
    // This blocks until the whole file is indexed, 64 MB per call.
    while (!file_->indexed())
        file_->indexMore(StepBytes * 8);
    indexTimer_.stop();
    updateScrollBars();
    emit linesChanged();
}

int PagedTextView::rowsOnScreen() const {
    // Only fully visible rows are counted, at least 1.
    return std::max(1, viewport()->height() / lineHeight_);
}

int PagedTextView::firstVisibleLine() const {
    return verticalScrollBar()->value();
}

void PagedTextView::updateScrollBars() {
    const int rows = rowsOnScreen();
    verticalScrollBar()->setPageStep(rows);
    // With 100 lines and 30 rows the range is 0 to 70, so the last line can sit at the bottom.
    verticalScrollBar()->setRange(0, std::max(0, lineCount() - rows));
    // Example: a longest line of 79 with a character width of 8 gives 640 pixels; in a 500-pixel
    // viewport the range is 0 to 140.
    const int width = clampToInt(file_->longestLine() + 1) * charWidth_;
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
}

QString PagedTextView::shownLine(int line) const {
    if (line < 0 || line >= lineCount())
        return {};
    return shown(file_->line(static_cast<std::size_t>(line)), signs_);
}

QString PagedTextView::text() const {
    QString all;
    for (std::size_t i = 0; i < file_->lineCount(); ++i) {
        const std::string l = file_->line(i);
        all += QString::fromUtf8(l.data(), static_cast<qsizetype>(l.size()));
        all += '\n';
    }
    return all;
}

void PagedTextView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    const int first = firstVisibleLine();
    // One extra row covers the partly visible line at the bottom.
    const int rows = rowsOnScreen() + 1;
    // The text starts 2 pixels from the left edge and is shifted by the horizontal scroll.
    const int x = -horizontalScrollBar()->value() + 2;
    const QFontMetrics fm(font());
    const int lo = std::min(current_, anchor_);
    const int hi = std::max(current_, anchor_);
    for (int r = 0; r < rows && first + r < lineCount(); ++r) {
        const int line = first + r;
        const int y = r * lineHeight_;
        if (cursorPlaced_ && line >= lo && line <= hi) {
            const bool focused = hasFocus();
            painter.fillRect(QRect(0, y, viewport()->width(), lineHeight_),
                             palette().brush(focused ? QPalette::Active : QPalette::Inactive,
                                             QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::Text));
        }
        painter.drawText(x, y + fm.ascent(), shownLine(line));
    }
}

void PagedTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void PagedTextView::goToLine(int line) {
    if (lineCount() == 0)
        return;
    // Setting both ends collapses the selection; keyPressEvent restores the anchor afterwards when
    // extending.
    current_ = anchor_ = std::clamp(line, 0, lineCount() - 1);
    cursorPlaced_ = true;
    const int first = firstVisibleLine();
    const int rows = rowsOnScreen();
    if (current_ < first)
        verticalScrollBar()->setValue(current_);
    else if (current_ >= first + rows)
        verticalScrollBar()->setValue(current_ - rows + 1);
    viewport()->update();
}

bool PagedTextView::findNext(const QString& needle) {
    const QByteArray wanted = needle.toUtf8();
    if (wanted.isEmpty())
        return false;
    const auto found =
        file_->find(std::string_view(wanted.constData(), static_cast<std::size_t>(wanted.size())),
                    static_cast<std::size_t>(cursorPlaced_ ? current_ + 1 : 0), [](double) {
                        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                        return true;
                    });
    // The search may have indexed more of the file, so the bars and listeners are updated even
    // when nothing is found.
    updateScrollBars();
    emit linesChanged();
    if (!found)
        return false;
    goToLine(clampToInt(*found));
    return true;
}

void PagedTextView::copySelection() const {
    if (!cursorPlaced_)
        return;
    const int lo = std::min(current_, anchor_);
    const int hi = std::min(std::max(current_, anchor_), lo + MaxCopiedLines - 1);
    QString out;
    for (int i = lo; i <= hi && i < lineCount(); ++i) {
        const std::string l = file_->line(static_cast<std::size_t>(i));
        out += QString::fromUtf8(l.data(), static_cast<qsizetype>(l.size()));
        out += '\n';
    }
    QApplication::clipboard()->setText(out);
}

void PagedTextView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    int target = current_;
    switch (event->key()) {
    case Qt::Key_Up:
        target = current_ - 1;
        break;
    case Qt::Key_Down:
        target = current_ + 1;
        break;
    case Qt::Key_PageUp:
        target = current_ - rowsOnScreen();
        break;
    case Qt::Key_PageDown:
        target = current_ + rowsOnScreen();
        break;
    // Home or End without Ctrl only scrolls sideways; the cursor stays.
    case Qt::Key_Home:
        if (!ctrl) {
            horizontalScrollBar()->setValue(0);
            return;
        }
        target = 0;
        break;
    case Qt::Key_End:
        if (!ctrl) {
            horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
            return;
        }
        // Everything is indexed first so that lineCount() - 1 is the file's real last line.
        indexAll();
        target = lineCount() - 1;
        break;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // goToLine overwrites anchor_, so the old one is kept. A shift key pressed before any cursor
    // exists only places the cursor.
    const int anchor = anchor_;
    const bool placed = cursorPlaced_;
    goToLine(target);
    if (extend && placed)
        anchor_ = anchor;
    viewport()->update();
}

void PagedTextView::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (event->button() != Qt::LeftButton || lineCount() == 0)
        return;
    // The row under the click, clamped to the last line.
    const int line = std::min(firstVisibleLine() + event->position().toPoint().y() / lineHeight_,
                              lineCount() - 1);
    current_ = line;
    // Shift-click keeps the anchor only when a cursor already exists.
    if (!(event->modifiers() & Qt::ShiftModifier) || !cursorPlaced_)
        anchor_ = line;
    cursorPlaced_ = true;
    viewport()->update();
}

} // namespace torva::gui
