#pragma once
// Qt's own texts (the file chooser, the buttons of message boxes, the context menus of edit
// fields) in German, from Qt's translation installed with Qt.

class QCoreApplication;

namespace torva::gui {

// Installs Qt's German translation on the application; false when it is not installed.
bool installQtGerman(QCoreApplication& app);

} // namespace torva::gui
