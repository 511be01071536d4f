#pragma once
// List boxes kept in the program's case-blind order (Qt's own sorting is not used, so that
// every list sorts as the files do).

#include <QString>

#include <string>
#include <vector>

class QListWidget;

namespace torva::gui {

// Inserts a text at its place in a list sorted case-blind (after equal texts).
void insertSorted(QListWidget* list, const QString& text);
// Fills a list with the texts sorted case-blind.
void fillSorted(QListWidget* list, const std::vector<std::string>& texts);
// True when the list holds an entry with exactly this text.
bool listHolds(const QListWidget* list, const QString& text);
// Removes every entry with exactly this text.
void removeFromList(QListWidget* list, const QString& text);

} // namespace torva::gui
