#pragma once
// Small helpers every dialog uses to create its controls: each control gets its objectName
// (the name the tests and the help text know it by) where it is made.

#include "gui/app/gui_interaction.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torva::gui {

// A UTF-8 text (a file name, a code) for Qt, kept as it is.
inline QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Lines for a multi-line field, one below the other.
inline QString joinedLines(const std::vector<std::string>& lines) {
    QStringList l;
    l.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& s : lines)
        l << fromUtf8(s);
    return l.join(QLatin1Char('\n'));
}

// The texts of a list, top to bottom (what a right click sends to the editor).
inline std::vector<std::string> listTexts(const QListWidget* list) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(us(list->item(i)->text()));
    return texts;
}

// Fills a list with the given texts, replacing what it held.
inline void setListTexts(QListWidget* list, const std::vector<std::string>& texts) {
    list->clear();
    for (const auto& t : texts)
        list->addItem(fromUtf8(t));
}

// A table cell that can be selected but not edited.
inline QTableWidgetItem* readOnlyCell(const std::string& text) {
    auto* item = new QTableWidgetItem(fromUtf8(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Shows cells[row][column] in a grid sized to them: as many columns as the first row has.
inline void showCells(QTableWidget* grid, const std::vector<std::vector<std::string>>& cells) {
    const std::size_t columns = cells.empty() ? 0 : cells.front().size();
    grid->setRowCount(static_cast<int>(cells.size()));
    grid->setColumnCount(static_cast<int>(columns));
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < columns && c < cells[r].size(); ++c)
            grid->setItem(static_cast<int>(r), static_cast<int>(c),
                          new QTableWidgetItem(fromUtf8(cells[r][c])));
}

// Any control, made with the given constructor arguments, under its objectName: for the kinds
// that only one or two dialogs use (spin boxes, combo boxes, grids, group boxes).
template <typename Control, typename... Args> Control* makeNamed(const char* name, Args&&... args) {
    auto* c = new Control(std::forward<Args>(args)...);
    c->setObjectName(name);
    return c;
}

// A button with its objectName and string-table caption. Enter in an edit field must never
// press a button of the dialog by accident, so none is an auto-default button.
inline QPushButton* makeButton(QWidget* parent, const char* name, std::string_view caption) {
    auto* b = makeNamed<QPushButton>(name, qs(caption), parent);
    b->setAutoDefault(false);
    return b;
}

// An edit field; without a length it takes as many characters as the toolkit allows.
inline QLineEdit* makeEdit(QWidget* parent, const char* name, int maxLength = 32767) {
    auto* e = makeNamed<QLineEdit>(name, parent);
    e->setMaxLength(maxLength);
    return e;
}

inline QLabel* makeLabel(QWidget* parent, const char* name, std::string_view caption) {
    return makeNamed<QLabel>(name, qs(caption), parent);
}

inline QListWidget* makeList(QWidget* parent, const char* name) {
    return makeNamed<QListWidget>(name, parent);
}

// Space, Enter or Return on a list whose entries act when clicked act on the current entry as
// its click does: such a list is used with the arrow keys and then one of those keys.
class KeysClickCurrentItem : public QObject {
public:
    explicit KeysClickCurrentItem(QListWidget* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        QListWidgetItem* item = list_->currentItem();
        if (!item)
            return false;
        item->setSelected(true);
        emit list_->itemClicked(item);
        return true;
    }

private:
    QListWidget* list_;
};

inline void keysClickCurrentItem(QListWidget* list) {
    new KeysClickCurrentItem(list);
}

// Enter in a field presses the button that takes what was typed there.
inline void enterPresses(QLineEdit* field, QAbstractButton* button) {
    QObject::connect(field, &QLineEdit::returnPressed, button, [button] {
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
}

// A text the user reads but does not edit.
inline QPlainTextEdit* makeMemo(QWidget* parent, const char* name, std::string_view text = {}) {
    auto* m = makeNamed<QPlainTextEdit>(name, qs(text), parent);
    m->setReadOnly(true);
    return m;
}

inline QCheckBox* makeCheckBox(QWidget* parent, const char* name, std::string_view caption) {
    return makeNamed<QCheckBox>(name, qs(caption), parent);
}

inline QRadioButton* makeRadio(QWidget* parent, const char* name, std::string_view caption) {
    return makeNamed<QRadioButton>(name, qs(caption), parent);
}

// A control that is shown and hidden keeps its place in the layout while hidden, so that the
// controls around it do not move when it appears.
inline void keepPlaceWhenHidden(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

// A progress bar, shown while a run goes on: its place is kept when it is hidden.
inline QProgressBar* makeProgressBar(QWidget* parent, const char* name) {
    auto* bar = makeNamed<QProgressBar>(name, parent);
    keepPlaceWhenHidden(bar);
    return bar;
}

// A panel that groups controls shown and hidden together; a framed one has a visible border.
inline QWidget* makePanel(QWidget* parent, const char* name) {
    return makeNamed<QWidget>(name, parent);
}

inline QFrame* makeFramedPanel(QWidget* parent, const char* name) {
    auto* f = makeNamed<QFrame>(name, parent);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

} // namespace torva::gui
