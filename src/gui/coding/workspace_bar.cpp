/*
 * Builds the workspace's vertical button bar and turns each button's click into a signal of its
 * own. The bar keeps no state beyond its controls, and setFileOpen only enables or disables search
 * and replace.
 */
#include "gui/coding/workspace_bar.h"

#include "core/app/strings_workspace.h"
#include "gui/app/widgets.h"

#include <QVBoxLayout>

namespace torva::gui {

WorkspaceBar::WorkspaceBar(QWidget* parent) : QWidget(parent) {
    setObjectName("WorkspaceBar");
    CancBtn = makeButton(this, "CancBtn", str::Close);
    HBtn1 = makeButton(this, "HBtn1", str::Help);
    Label3 = makeLabel(this, "Label3", str::LabelCode);
    // The code label alone is set in bold, over the two buttons it heads.
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    searchB = makeButton(this, "searchB", str::Search);
    substitB = makeButton(this, "substitB", str::Replace);
    BtnTimeLine = makeButton(this, "BtnTimeLine", str::TimelineButton);

    auto* bar = new QVBoxLayout(this);
    // No margins, so the buttons line up with the bar's edges.
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(HBtn1);
    bar->addSpacing(12);
    bar->addWidget(Label3);
    bar->addWidget(searchB);
    bar->addWidget(substitB);
    bar->addSpacing(12);
    bar->addWidget(BtnTimeLine);
    // The stretch pushes Close to the bottom, whatever the bar's height.
    bar->addStretch();
    bar->addWidget(CancBtn);

    // Each handler only emits, and they are public, so calling one directly acts exactly like a
    // click.
    connect(HBtn1, &QPushButton::clicked, this, &WorkspaceBar::HBtn1Click);
    connect(searchB, &QPushButton::clicked, this, &WorkspaceBar::searchBClick);
    connect(substitB, &QPushButton::clicked, this, &WorkspaceBar::substitBClick);
    connect(BtnTimeLine, &QPushButton::clicked, this, &WorkspaceBar::BtnTimeLineClick);
    connect(CancBtn, &QPushButton::clicked, this, &WorkspaceBar::CancBtnClick);
}

void WorkspaceBar::setFileOpen(bool open) {
    // Only these two depend on an open file; help, timeline and close stay enabled.
    searchB->setEnabled(open);
    substitB->setEnabled(open);
}

void WorkspaceBar::HBtn1Click() {
    emit helpWanted();
}

void WorkspaceBar::searchBClick() {
    emit searchWanted();
}

void WorkspaceBar::substitBClick() {
    emit substituteWanted();
}

void WorkspaceBar::BtnTimeLineClick() {
    emit timelineWanted();
}

void WorkspaceBar::CancBtnClick() {
    emit closeWanted();
}

} // namespace torva::gui
