#pragma once
// The new-project dialog: choose data files of the base directory, name the project and
// create it (data-file list, code register, configuration, project marker).

#include "core/app/config.h"
#include "gui/app/form_dialog.h"

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace torva::gui {

class newpro : public FormDialog {
    Q_OBJECT
public:
    explicit newpro(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void FileListBox1Click();
    void ListBox1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();

private:
    void showChosen();

    std::optional<ConfigFile> config_;
    std::vector<std::string> chosen_;

    QLabel* Label1;
    QListWidget* FileListBox1;
    QLabel* Label2;
    QListWidget* ListBox1;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLabel* Label4;
    QListWidget* ListBox2;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
};

} // namespace torva::gui
