/*
 * Builds the menu bar from the flat, depth-ordered menu tree, keeps each item's QAction by item
 * name, and enables an item only once a command is registered for it. Triggering an item calls
 * runCommand, which creates that command's dialog, runs it modally with the context's mode number
 * set for its duration, then deletes it. On the first show the project configuration is read and
 * interrupted changes are recovered. An accepted close also closes the result viewers, and the
 * background is painted as a gradient with the program's titles.
 */
#include "gui/app/main_window.h"

#include "core/app/application.h"
#include "core/app/config.h"
#include "core/app/menu.h"
#include "core/app/recovery.h"
#include "core/app/strings.h"
#include "gui/app/editor_launcher.h"
#include "gui/app/screen_fit.h"

#include <QAction>
#include <QCloseEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShowEvent>

#include <vector>

namespace torva::gui {

MainWindow::MainWindow(GuiContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    // Every window of the program, this one first, opens inside the available screen area.
    installScreenFit();
    setObjectName("mmenu");
    setWindowTitle(qs(str::MainTitle));
    deriveDirectories(ctx_.project(), ctx_.app().StartDir);
    buildMenu();
    resize(900, 600);
}

// An entry has children when the next entry is deeper. Example: A(0), B(1), C(1), D(0) makes A a
// menu holding B and C, and D a bar item.
void MainWindow::buildMenu() {
    // A stack of the open menus by depth; depth 0 items go onto the menu bar.
    std::vector<QMenu*> open;
    const auto tree = menuTree();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuEntry& e = tree[i];
        const bool hasChildren = i + 1 < tree.size() && tree[i + 1].depth > e.depth;
        // Trimming the stack to the entry's depth drops the menus of deeper levels, so open.back()
        // is the parent at depth minus one. For D above, open becomes empty and D goes onto the
        // bar.
        open.resize(static_cast<std::size_t>(e.depth));
        if (e.name == "-") {
            open.back()->addSeparator();
            continue;
        }
        const QString name =
            QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size()));
        QAction* action = nullptr;
        if (hasChildren) {
            QMenu* menu = e.depth == 0 ? menuBar()->addMenu(qs(e.caption))
                                       : open.back()->addMenu(qs(e.caption));
            menu->setObjectName(name);
            action = menu->menuAction();
            open.push_back(menu);
        } else {
            action = e.depth == 0 ? menuBar()->addAction(qs(e.caption))
                                  : open.back()->addAction(qs(e.caption));
            action->setEnabled(false); // until a command is registered for it
            const std::string item(e.name);
            // The name is copied into the lambda, so the connection keeps its own string after the
            // tree is gone.
            connect(action, &QAction::triggered, this, [this, item] { runCommand(item); });
        }
        action->setObjectName(name);
        // Submenu actions are stored too, so action() finds menus as well as leaf items.
        actions_[std::string(e.name)] = action;
    }
    // ENDE closes the main window, which ends the program; nothing is saved then.
    QAction* end = actions_.at("MEnd");
    end->setEnabled(true);
    connect(end, &QAction::triggered, this, &QWidget::close);
}

QAction* MainWindow::action(const std::string& itemName) const {
    auto it = actions_.find(itemName);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::registerCommand(const std::string& itemName, Command command) {
    // A later registration replaces the earlier command; an unknown name stores the command
    // without enabling any action.
    commands_[itemName] = std::move(command);
    if (QAction* a = action(itemName))
        a->setEnabled(true);
}

void MainWindow::runCommand(const std::string& itemName,
                            const std::function<void(QDialog*)>& preset) {
    if (itemName == "MEnd") {
        close();
        return;
    }
    // MQual runs only when codingWorkspaceGuard agrees; a missing command or an empty create does
    // nothing.
    if (itemName == "MQual" && !codingWorkspaceGuard(ctx_.app(), ctx_.ui()))
        return;
    auto it = commands_.find(itemName);
    if (it == commands_.end() || !it->second.create)
        return;
    const Command& cmd = it->second;
    int& mode = ctx_.modeNumber();
    // However the dialog ends, ModeNumber is 0 again afterwards.
    struct ModeReset {
        // This is a reference to the context's own field, so the destructor resets the value the
        // rest of the program reads.
        int& mode;
        ~ModeReset() { mode = 0; }
    } reset{mode};
    mode = cmd.mode;
    ctx_.guarded([&] {
        // The dialog is deleted when the lambda ends; create may return null, and then nothing is
        // shown.
        std::unique_ptr<QDialog> dialog(cmd.create(this));
        if (!dialog)
            return;
        if (preset)
            preset(dialog.get());
        dialog->exec();
        dialog->hide();
    });
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Later show events, such as after minimizing, do not read the configuration again.
    if (!shown_) {
        shown_ = true;
        readConfigurationOnFirstShow();
    }
}

void MainWindow::readConfigurationOnFirstShow() {
    ctx_.app().OutputLines.clear();
    ctx_.guarded([&] {
        ConfigFile config = ConfigFile::load(ctx_.project().ProgDir);
        // The configuration is read only when the file exists; recovery runs either way.
        if (config.exists())
            readOnMainShow(ctx_.project(), config);
        recoverInterruptedChanges(ctx_.project(), ctx_.ui());
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The viewers close only when the close was not refused.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        closeResultViewers();
}

void MainWindow::paintEvent(QPaintEvent*) {
    // The background picture: a quiet gradient with the program's name.
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0.0, QColor(32, 64, 96));
    gradient.setColorAt(1.0, QColor(120, 160, 190));
    painter.fillRect(rect(), gradient);
    QFont font = painter.font();
    font.setPointSize(48);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 200));
    painter.drawText(rect(), Qt::AlignCenter, qs(str::VersionText));
    font.setPointSize(14);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 170));
    // The smaller title is drawn 120 pixels below the centred version text.
    painter.drawText(rect().adjusted(0, 120, 0, 0), Qt::AlignCenter, qs(str::MainTitle));
}

} // namespace torva::gui
