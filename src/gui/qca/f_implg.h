#pragma once
// The common body of the minimisation dialogs f_implgo (criterion true) and f_implgn
// (criterion false): a truth table of the result directory is chosen, its distinct
// configurations shown, a click on a column heading chooses the criterion, and "OK" runs the
// minimisation, whose report opens in the editor.

#include "core/qca/truth_table.h"
#include "gui/app/form_dialog.h"

#include <optional>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace torva::gui {

class f_implg : public FormDialog {
    Q_OBJECT
public:
    // The criterion letter is capital (criterionTrue) or small in the minimised configurations.
    f_implg(GuiContext& ctx, bool criterionTrue, QWidget* parent = nullptr);

    void FormShow() override;
    void FileListBox1Click();
    void OKBtnClick();
    void SGMouseDown(int row, int col);
    void OKBtn2Click();
    void CancelBtnClick();
    void HelpBtnClick();
    void Print1Click();
    void Save1Click();

    int criterion() const { return criterion_; }

private:
    const bool criterionTrue_;
    std::optional<qca::TruthTable> table_;
    int criterion_ = 0;

    QFrame* p_select;
    QListWidget* FileListBox1;
    QPlainTextEdit* Memo1;
    QLineEdit* Edit2;
    QPushButton* OKBtn;
    QFrame* p_data;
    QTableWidget* SG;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QPushButton* OKBtn2;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QMenu* PopupMenu1;
    QAction* Print1;
    QAction* Save1;
};

} // namespace torva::gui
