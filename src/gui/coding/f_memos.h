#pragma once
// The memo dialog f_memos: writes, deletes and lists the memos of the project. Opened empty
// from the menu "Memos", or from the coding workspace preset with a coded segment.

#include "gui/app/gui_context.h"

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace torva::gui {

class f_memos : public QDialog {
    Q_OBJECT
public:
    explicit f_memos(GuiContext& ctx, QWidget* parent = nullptr);

    // The presets of the coding workspace: the segment's data file, code (trimmed) and start
    // field, and the texts of its memos; the selection group stays hidden.
    void presetSegment(const std::string& dataFile, const std::string& code,
                       const std::string& start, const std::vector<std::string>& texts);

    void e_mtextClick();
    void e_mcodeClick();
    void SG2Click(int row);
    void SG2DblClick();
    void m_mcboxClick();
    void m_mcboxDblClick();
    void m_memoDblClick();
    void m_memoRightClick();
    void b_mnewClick();
    void b_msaveClick();
    void b_mdeleteClick();
    void b_mbrowseClick();
    void RG1Click(int item);
    void b_mcancelClick();
    void BitBtn1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    std::vector<std::string> memoText() const;

    GuiContext& ctx_;
    std::filesystem::path memoFile_;

    QLabel* Label8;
    QLineEdit* e_mtext;
    QTableWidget* SG2;
    QLabel* Label11;
    QLineEdit* e_mcode;
    QListWidget* m_mcbox;
    QLabel* Label9;
    QLineEdit* e_mfli;
    QLabel* Label6;
    QLineEdit* e_mwort;
    QLabel* Label13;
    QPlainTextEdit* m_memo;
    QGroupBox* RG1;
    std::vector<QRadioButton*> RG1Items;
    QPushButton* b_mnew;
    QPushButton* b_msave;
    QPushButton* b_mdelete;
    QPushButton* b_mbrowse;
    QPushButton* b_mcancel;
    QPushButton* BitBtn1;
};

} // namespace torva::gui
