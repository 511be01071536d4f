/*
 * Routes the results of dialogs. showInEditor and showListing each write a work file in their own
 * way and pass its path to openInEditor. That method uses editorHook_ when it is set, and
 * otherwise launchEditor with the project state. guarded turns any std::exception from a handler
 * into an error box.
 */
#include "gui/app/gui_context.h"

#include "core/app/application.h"
#include "core/app/work_file.h"
#include "gui/app/editor_launcher.h"

#include <exception>

namespace torva::gui {

GuiContext::GuiContext(std::string startDir) {
    app_.StartDir = std::move(startDir);
}

bool GuiContext::showInEditor(const std::vector<std::string>& lines) {
    std::string path;
    try {
        // A failure to write returns here, so no editor is started on a file that may not exist.
        path = saveWorkFile(app_.Project, lines).string();
    } catch (const std::exception& e) {
        ui().inform(MessageKind::Error, failureText(e));
        return false;
    }
    openInEditor(path);
    return true;
}

bool GuiContext::showListing(const std::vector<std::string>& lines) {
    std::string path;
    try {
        path = writeListing(app_, lines).string();
    } catch (const std::exception& e) {
        ui().inform(MessageKind::Error, failureText(e));
        return false;
    }
    openInEditor(path);
    return true;
}

void GuiContext::openInEditor(const std::string& path) {
    if (editorHook_) {
        editorHook_(path);
        return;
    }
    launchEditor(app_.Project, path);
}

void GuiContext::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ui().inform(MessageKind::Error, failureText(e));
    }
}

} // namespace torva::gui
