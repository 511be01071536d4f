#pragma once
// The coding entry of the workspace ("Codieren"): the segment's start and end, the register's
// codes to pick from and three code fields, with save, clear and cancel. "Speichern" writes
// the segment into the open data file's coding file; the grid and the register follow
// through the panel's signal.

#include "core/coding/workspace_model.h"

#include <QGroupBox>

#include <array>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace torva::gui {

class GuiContext;

class CodingEntryPanel : public QGroupBox {
    Q_OBJECT
public:
    CodingEntryPanel(GuiContext& ctx, const coding::WorkspaceModel& model, QWidget* parent);

    // The segment's start ("von") and end ("bis") as typed.
    std::string from() const;
    std::string to() const;
    void setFrom(std::string_view position);
    void setTo(std::string_view position);
    // The cursor into "von" (start) or "bis", for a position typed by hand.
    void focusPosition(bool start);
    // The cursor into the first code field.
    void focusCodes();

    // The three code fields as typed.
    std::array<std::string, 3> codes() const;
    // The register's codes to pick from.
    void setRegisterCodes(std::vector<std::string> codes);
    // Lists them anew (no code chosen).
    void relistCodes();

    // Ctrl+S in `workspace` saves, as "Speichern" does.
    void installKeys(QWidget* workspace);

    // "Speichern", or Enter in one of the fields: the segment with its codes into the coding
    // file; the panel closes once it is saved.
    void csaveBtnClick();
    // The code clicked in the list goes into the first empty code field.
    void mcboxClick();
    // The list of codes in the editor.
    void mcboxRightClick();
    // Empties the code fields and the list's selection.
    void clearBtnClick();
    // Empties the code fields and closes the panel.
    void ccancBtnClick();

signals:
    // A segment from `from` to `to` (as typed) was written into the coding file.
    void segmentSaved(const std::string& from, const std::string& to);

protected:
    // A double click on a position or code field empties it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The position and code fields in order.
    std::array<QLineEdit*, 5> fields() const { return {evon, ebis, ecod1, ecod2, ecod3}; }

    GuiContext& ctx_;
    const coding::WorkspaceModel& model_;
    std::vector<std::string> codes_;

    QLabel* lvon;
    QLineEdit* evon;
    QLabel* lbis;
    QLineEdit* ebis;
    QListWidget* mcbox;
    QLineEdit* ecod1;
    QLineEdit* ecod2;
    QLineEdit* ecod3;
    QPushButton* csaveBtn;
    QPushButton* ccancBtn;
    QPushButton* clearBtn;
};

} // namespace torva::gui
