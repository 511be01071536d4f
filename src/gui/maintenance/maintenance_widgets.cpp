/*
 * Builds the project part of the dialog titles from a fixed opening text, the label converted from
 * UTF-8, and a closing parenthesis.
 */
#include "gui/maintenance/maintenance_widgets.h"

#include "core/app/strings.h"
#include "core/text/collation.h"
#include "gui/app/gui_interaction.h"
#include "gui/app/widgets.h"

#include <QListWidget>

namespace torva::gui {

QString projectSuffix(const std::string& label) {
    return qs(str::ProjectSuffixOpen) + fromUtf8(label) + QStringLiteral(")");
}

} // namespace torva::gui
