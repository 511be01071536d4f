#pragma once
// The application object of the desktop program: the shared state (ProjectState,
// ModeNumber, OutputLines, CriticalDistance), the way to talk to the user, and the way to
// show a result. Dialogs get it by reference; tests replace the interaction and the editor.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "gui/app/gui_interaction.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace torva::gui {

class GuiContext {
public:
    explicit GuiContext(std::string startDir);

    AppContext& app() { return app_; }
    ProjectState& project() { return app_.Project; }
    int& modeNumber() { return app_.ModeNumber; }

    Interaction& ui() { return *ui_; }
    // Tests answer message boxes through a recorder.
    void setInteraction(Interaction* ui) { ui_ = ui ? ui : &guiUi_; }

    // Writes the lines as the work file and opens it in the editor (or our viewer).
    // A file error is shown as an error box; returns whether the work file was written.
    bool showInEditor(const std::vector<std::string>& lines);
    // A listing: written as the work file through writeListing (OutputLines) and opened.
    bool showListing(const std::vector<std::string>& lines);
    // Opens an already written result file.
    void openInEditor(const std::string& path);

    // Tests record what would be opened instead of starting programs.
    using EditorHook = std::function<void(const std::string& path)>;
    void setEditorHook(EditorHook hook) { editorHook_ = std::move(hook); }

    // Runs a dialog handler; anything unexpected that escapes it (a file that cannot be
    // written) is shown as an error box with the system's text.
    void guarded(const std::function<void()>& handler);

private:
    AppContext app_;
    GuiInteraction guiUi_;
    Interaction* ui_ = &guiUi_;
    EditorHook editorHook_;
};

} // namespace torva::gui
