/*
 * Keeps a QListWidget's texts in case-blind order, and tests for or removes items by exact text.
 */
#include "gui/app/sorted_list.h"

#include "core/text/collation.h"
#include "gui/app/gui_interaction.h"
#include "gui/app/widgets.h"

#include <QListWidget>

namespace torva::gui {

void insertSorted(QListWidget* list, const QString& text) {
    const std::string t = us(text);
    int row = 0;
    // This is a linear scan to the first item the new text sorts before. Equal texts go after the
    // existing ones.
    while (row < list->count() && !text::lessCaseBlind(t, us(list->item(row)->text())))
        ++row;
    list->insertItem(row, text);
}

void fillSorted(QListWidget* list, const std::vector<std::string>& texts) {
    // The copy leaves the caller's vector unsorted.
    std::vector<std::string> sorted = texts;
    text::sortCaseBlind(sorted);
    setListTexts(list, sorted);
}

bool listHolds(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return true;
    return false;
}

void removeFromList(QListWidget* list, const QString& text) {
    // Walking backwards keeps the rows still to be visited in place. Every duplicate is removed,
    // and the taken items are deleted here.
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->item(i)->text() == text)
            delete list->takeItem(i);
}

} // namespace torva::gui
