#include "gui/app/qt_german.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace torva::gui {

bool installQtGerman(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    // qtbase_de holds the texts of the widgets and dialogs this program uses.
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace torva::gui
