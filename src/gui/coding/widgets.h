#pragma once
// Small helpers the coding dialogs share to create their controls.

#include "app/gui_interaction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <string>
#include <string_view>

namespace torva::gui {

// A UTF-8 text (a file name, a code) for Qt, kept as it is.
inline QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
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
