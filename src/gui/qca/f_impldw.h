#pragma once
// The table editor f_impldw: writes (modes 150, 151) or edits (152, 153) a data table or a
// truth table in a grid and saves it as "<name>_DT.csv" / "<name>_TT.csv" in the result
// directory with a fixed-width copy in the code directory.

#include "core/qca/table_file.h"
#include "gui/app/form_dialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace torva::gui {

class f_impldw : public FormDialog {
    Q_OBJECT
public:
    explicit f_impldw(GuiContext& ctx, QWidget* parent = nullptr);

    // What the menu command presets: the title and the name field.
    void setPresets(const QString& title, const QString& name);

    void FormShow() override;
    void sprowChange();
    void spcolChange();
    void FileListBox1Click();
    void OKBtnClick();
    void CancelBtnClick();
    void b_savoClick();

private:
    bool editMode() const;

    qca::TableKind kind_;
    int mode_;

    QTableWidget* SG;
    QLabel* Label3;
    QSpinBox* sprow;
    QLabel* Label4;
    QSpinBox* spcol;
    QFrame* Panel4;
    QListWidget* FileListBox1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QFrame* p_name;
    QLineEdit* e_name;
    QPushButton* b_savo;
};

} // namespace torva::gui
