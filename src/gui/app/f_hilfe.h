#pragma once
// The help viewer: the topic index of help.txt, a search over it, the text of the chosen
// topic with its cross-references, and the picture a topic asks for.

#include "gui/app/form_dialog.h"

#include <cstddef>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace torva::gui {

class f_Hilfe : public FormDialog {
    Q_OBJECT
public:
    explicit f_Hilfe(GuiContext& ctx, QWidget* parent = nullptr);

    void FormShow() override;
    void Edit1Change();
    void lb1Click();
    void lb2Click();

private:
    std::vector<std::string> lines_; // the help file, as lb3 holds it
    std::vector<std::string> index_; // the topic titles, as lb1 holds them
    std::size_t startLine_ = 0;      // set by the last search
    bool searching_ = false;         // a search moves the selection, it shows no topic

    QLabel* Label2;
    QListWidget* lb1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QListWidget* lb2;
    QListWidget* lb3;
    QLabel* I_tab;
    QLabel* I_metac;
    QLabel* I_imtrus;
};

} // namespace torva::gui
