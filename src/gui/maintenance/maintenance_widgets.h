#pragma once
// What the code maintenance dialogs share: lists kept in the program's case-blind order, and
// an interaction that shows the progress of a whole-project run in the dialog's own display.

#include "core/app/interaction.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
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

// Messages and questions go to the dialog's interaction; progress is shown by `show` first.
class ProgressInteraction : public Interaction {
public:
    using Show = std::function<void(int percent, std::string_view item)>;
    ProgressInteraction(Interaction& ui, Show show) : ui_(ui), show_(std::move(show)) {}
    void inform(MessageKind kind, std::string_view text) override { ui_.inform(kind, text); }
    bool ask(std::string_view title, std::string_view text) override {
        return ui_.ask(title, text);
    }
    void progress(int percent, std::string_view item) override {
        show_(percent, item);
        ui_.progress(percent, item);
    }

private:
    Interaction& ui_;
    Show show_;
};

// The end of a dialog title: " (Projekt: " + label + ")".
QString projectSuffix(const std::string& label);

} // namespace torva::gui
