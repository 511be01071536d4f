#include "gui/app/desktop_start.h"

#include "core/app/installation.h"
#include "core/app/strings.h"
#include "gui/app/gui_context.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_german.h"
#include "gui/menu/commands.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <filesystem>

namespace torva::gui {

namespace fs = std::filesystem;

namespace {

// The help and about texts that a new installation tree gets: those installed beside the
// program (PREFIX/share/torva8), or the demo's when the program runs from its build tree.
fs::path helpSource() {
    const fs::path installed =
        fs::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "share" / "torva8";
    std::error_code ec;
    if (fs::is_regular_file(installed / "help.txt", ec))
        return installed.lexically_normal();
    return fs::path(TORVA8_DEMO_PRG);
}

} // namespace

int runDesktop(int argc, char** argv, const DesktopStart& start) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(qs(str::AppTitle));
    QApplication::setDesktopFileName("torva8");
    installQtGerman(app);

    // A start from the desktop's menu or on an archive has no program directory of its own:
    // the tree in the user's home serves, made at the first such start.
    std::string progDir = start.progDir;
    std::string madeTree;
    std::string treeError;
    if (!start.progDirGiven && !isProgramDirectory(progDir)) {
        const fs::path home = homeProgramDirectory(QDir::homePath().toStdString());
        try {
            if (ensureInstallation(home, helpSource()))
                madeTree = home.parent_path().string();
            progDir = home.string();
        } catch (const fs::filesystem_error& e) {
            // The working directory stays the program directory, as without a home tree.
            treeError = e.what();
        }
    }

    GuiContext ctx(progDir);
    MainWindow window(ctx);
    registerCommands(window, ctx);
    window.show();
    QTimer::singleShot(0, &window, [&] {
        if (!treeError.empty())
            ctx.ui().inform(MessageKind::Error, treeError);
        if (!madeTree.empty())
            ctx.ui().inform(MessageKind::Information, std::string(str::HomeInstallationMade) +
                                                          madeTree +
                                                          std::string(str::HomeInstallationHint));
        if (start.archive)
            offerImport(window, QString::fromStdString(*start.archive));
    });
    return QApplication::exec();
}

} // namespace torva::gui
