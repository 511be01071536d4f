#pragma once
// The search and substitute panel of the workspace: the register's codes, the code searched
// and its replacement, the found segment, and the list of found segments beside the panel.
// It steps through the segments of the workspace's model and replaces in the coding file;
// the grid and the register follow through its signals.

#include "core/coding/workspace_model.h"

#include <QFrame>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace torva::gui {

class GuiContext;

class SearchPanel : public QFrame {
    Q_OBJECT
public:
    SearchPanel(GuiContext& ctx, coding::WorkspaceModel& model, QWidget* parent);

    // Search (the replacement fields hidden) or substitute (shown, emptied).
    void showMode(bool substitute);
    // "OK" stands out while it would replace something.
    void showArmed(bool armed);
    // The register's codes to search and replace.
    void setRegisterCodes(const std::vector<std::string>& codes);

    // A code of the list: searched or its replacement. A new code is searched from the first
    // segment on.
    void holmcClick();
    // "Suchen" from the first segment, "Nächstes" from the found one.
    void FRBtnClick();
    void NextBtnClick();
    // "Alle": every match as a listing; in substitute mode it asks whether to replace them all.
    void AllBtnClick();
    // "OK": replaces the found segment's code, or every match after " JA ".
    void RepBtnClick();
    // Closes the panel with its result list.
    void FRCBtnClick();
    void ListBox4DblClick();
    void ListBox4RightClick();

signals:
    // A segment was found (its row in the grid).
    void segmentFound(int row);
    // "Alle" in substitute mode waits for its question's answer.
    void replaceAllAsked();
    // The coding file was written.
    void codesReplaced();

private:
    void searchStep(bool fromStart);
    // A found segment: added to the result list; in substitute mode also shown for "OK".
    void showFound(const std::string& resultText, const std::string& repText);
    std::string searched() const;
    std::string replacement() const;
    // Hides the result list and empties it.
    void clearResults();

    GuiContext& ctx_;
    coding::WorkspaceModel& model_;

    QListWidget* holmc;
    QLabel* LabFLabel;
    QLineEdit* LabFEdit;
    QLabel* LabRLabel;
    QLineEdit* LabREdit;
    QLineEdit* RepEdit;
    QPushButton* FRBtn;
    QPushButton* NextBtn;
    QPushButton* AllBtn;
    QPushButton* RepBtn;
    QPushButton* FRCBtn;
    QListWidget* ListBox4;
};

} // namespace torva::gui
