#pragma once
// What the code maintenance dialogs share besides the sorted lists and the progress
// interaction of gui/app: the project in the dialog titles.

#include "gui/app/progress_interaction.h"
#include "gui/app/sorted_list.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QListWidget;

namespace torva::gui {

// The end of a dialog title: " (Projekt: " + label + ")".
QString projectSuffix(const std::string& label);

} // namespace torva::gui
