#pragma once
// The right-hand bar of the workspace: help, the search and substitute buttons under the
// "Code" label, the timeline, and closing at the bottom. What the buttons do concerns the
// whole workspace, so each asks for it through a signal.

#include <QWidget>

class QLabel;
class QPushButton;

namespace torva::gui {

class WorkspaceBar : public QWidget {
    Q_OBJECT
public:
    explicit WorkspaceBar(QWidget* parent);

    // Searching and substituting need an open data file.
    void setFileOpen(bool open);

    void HBtn1Click();
    void searchBClick();
    void substitBClick();
    void BtnTimeLineClick();
    void CancBtnClick();

signals:
    void helpWanted();
    void searchWanted();
    void substituteWanted();
    void timelineWanted();
    void closeWanted();

private:
    QPushButton* HBtn1;
    QLabel* Label3;
    QPushButton* searchB;
    QPushButton* substitB;
    QPushButton* BtnTimeLine;
    QPushButton* CancBtn;
};

} // namespace torva::gui
