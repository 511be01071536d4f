#pragma once
// The conversion dialog f_convert: a version-7 project file of the code directory is chosen,
// its overview shown, then its coding files (OK) and its register and memos (Weiter) are
// converted in place.

#include "core/coding/convert_v7.h"
#include "gui/app/long_run_dialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace torva::gui {

class f_convert : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_convert(GuiContext& ctx, QWidget* parent = nullptr);

    // What the menu command assigns: the title (the reminder to copy the old files first)
    // and the text of Edit1.
    void setPresets(const QString& title, const QString& edit1);

    void FormShow() override;
    void FlbClick();
    void OKBtnClick();
    void ContBtnClick();
    void HelpBtnClick();

private:
    std::optional<coding::V7Project> project_;

    QLabel* LabelWarning;
    QLabel* Label1;
    QListWidget* Flb;
    QLineEdit* Edit1;
    QLabel* Label2;
    QListWidget* Ocode;
    QListWidget* Ncode;
    QPushButton* OKBtn;
    QPushButton* ContBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QProgressBar* pb_progress; // shown while files are converted
};

} // namespace torva::gui
