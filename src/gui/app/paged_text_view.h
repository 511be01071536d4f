#pragma once
// A read-only view of a text file of any size: it paints only the lines on the screen and
// reads them from disk (text::PagedLines) while the rest of the file is indexed in the
// background of the event loop, so the first screen comes at once and memory stays bounded.

#include "core/text/paged_lines.h"

#include <QAbstractScrollArea>
#include <QString>
#include <QTimer>

#include <filesystem>
#include <memory>

namespace torva::gui {

class PagedTextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Opens the file; throws text::FileError when it cannot be read.
    explicit PagedTextView(const std::filesystem::path& path, QWidget* parent = nullptr);

    // Lines known so far (all of them once indexed()).
    int lineCount() const;
    bool indexed() const;
    // Runs the indexing to the end of the file (tests, "Ende" key).
    void indexAll();

    // A line as the view shows it: control characters (the byte 7F among them) as their
    // visible symbols, a tab as blanks.
    QString shownLine(int line) const;
    // The line the cursor is on, and the first line on the screen.
    int currentLine() const { return current_; }
    int firstVisibleLine() const;
    // Puts the cursor on a line and scrolls it into view.
    void goToLine(int line);

    // Searches from the line after the cursor (before any cursor is placed: from the first
    // line) to the end of the file; true (and the line is shown) when found. The search keeps the
    // window painted while it reads.
    bool findNext(const QString& text);

    // The whole text, one "\n" after each line (small files; tests).
    QString text() const;

signals:
    // The number of known lines grew, or the index is complete.
    void linesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void indexStep();
    void updateScrollBars();
    int rowsOnScreen() const;
    void copySelection() const;

    std::unique_ptr<text::PagedLines> file_;
    QString signs_; // what stands for the control characters and byte 7F
    QTimer indexTimer_;
    int lineHeight_ = 1;
    int charWidth_ = 1;
    int current_ = 0;
    int anchor_ = 0;            // the other end of the selected lines (shift-click, shift-arrows)
    bool cursorPlaced_ = false; // until then no line is marked and a search starts at line 0
};

} // namespace torva::gui
