#pragma once
// Small helpers the coding dialogs share to create their controls.

#include "gui/app/gui_interaction.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidgetItem>

#include <string>
#include <string_view>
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

// A button with its objectName and string-table caption. Enter in an edit field must never
// press a button of the dialog by accident, so none is an auto-default button.
inline QPushButton* makeButton(QWidget* parent, const char* name, std::string_view caption) {
    auto* b = new QPushButton(qs(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

inline QLineEdit* makeEdit(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

inline QLabel* makeLabel(QWidget* parent, const char* name, std::string_view caption) {
    auto* l = new QLabel(qs(caption), parent);
    l->setObjectName(name);
    return l;
}

} // namespace torva::gui
