#pragma once
// The main window mmenu: the menu tree, and the dispatch of every menu command to its modal
// dialog with its ModeNumber.

#include "gui/app/gui_context.h"

#include <QDialog>
#include <QMainWindow>

#include <functional>
#include <map>
#include <string>

class QAction;

namespace torva::gui {

struct Command {
    int mode = 0; // ModeNumber while the dialog is open
    // Creates the dialog (owned by the caller) with its presets assigned.
    std::function<QDialog*(QWidget* parent)> create;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(GuiContext& ctx, QWidget* parent = nullptr);

    // Makes a menu item run a dialog; items without a command stay disabled.
    void registerCommand(const std::string& itemName, Command command);
    // Runs a menu command as its menu item does (tests call it directly); `preset` is given
    // the dialog before it shows.
    void runCommand(const std::string& itemName, const std::function<void(QDialog*)>& preset = {});
    QAction* action(const std::string& itemName) const;
    GuiContext& context() { return ctx_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The program ends with this window: the result viewers close with it.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void readConfigurationOnFirstShow();

    GuiContext& ctx_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, Command> commands_;
    bool shown_ = false;
};

} // namespace torva::gui
