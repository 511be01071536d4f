#pragma once
// The right-hand bar of the workspace: help, the search and substitute buttons under the
// "Code" label, the timeline, and closing at the bottom.

#include <QWidget>

class QLabel;
class QPushButton;

namespace torva::gui {

class WorkspaceBar : public QWidget {
    Q_OBJECT
public:
    explicit WorkspaceBar(QWidget* parent);

    QPushButton* HBtn1;
    QLabel* Label3;
    QPushButton* searchB;
    QPushButton* substitB;
    QPushButton* BtnTimeLine;
    QPushButton* CancBtn;
};

} // namespace torva::gui
