#pragma once
// The retrieval dialog: one dialog for the eight searches of the "Suche" menu. The user
// chooses a catalogue, may separate the results by speaker, and OK runs the search over every
// data file of the project while a progress view shows the file at work.

#include "gui/app/gui_context.h"
#include "gui/app/long_run_dialog.h"

#include <filesystem>
#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace torva::gui {

class f_retc : public LongRunDialog {
    Q_OBJECT
public:
    explicit f_retc(GuiContext& ctx, QWidget* parent = nullptr);

    // What the menu command presets: the window title, the mask of the catalogue list and the
    // text of the catalogue field.
    void presetFromMenu(std::string_view title, std::string_view mask);

    void FormShow() override;
    void FileListBox1Click();
    void ListBox1Click();
    void b_okClick();
    void b_chartClick();
    void b_helpClick();

private:
    // The frequency table the last run of Codes zählen saved for the chosen catalogue; empty
    // when there is none.
    std::filesystem::path frequencyTablePath() const;
    // "Diagramm" can be pressed when that table exists.
    void showChartChoice();

    // After a search that stopped: the progress view stays, with a button that closes it.
    void offerClosing();

    std::string mask_;
    std::string catalogueFile_;

    QWidget* p_select;
    QLabel* Label1;
    QListWidget* FileListBox1;
    QLineEdit* Edit1;
    QListWidget* ListBox1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QWidget* p_buttons;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QPushButton* b_help;
    QWidget* p_gauge;
    QLabel* Label3;
    QLineEdit* Edit2;
    QProgressBar* Gauge;
    QTableWidget* SG;
    QPushButton* b_chart;
};

// The dialog as a search command of the menu creates it, with its presets.
f_retc* createRetrievalDialog(GuiContext& ctx, QWidget* parent, std::string_view title);

} // namespace torva::gui
