/*
 * Builds the coding workspace's layout: the player above the question, the entry and search panels
 * side by side below them, and that left side set in a horizontal splitter beside the grid.
 */
#include "gui/coding/workspace_area.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace torva::gui {

WorkspaceArea::WorkspaceArea(QWidget* parent) : QWidget(parent) {
    setObjectName("WorkArea");
}

void WorkspaceArea::arrange(QWidget* player, QWidget* question, QWidget* entry, QWidget* search,
                            QWidget* grid) {
    auto* panels = new QHBoxLayout;
    // Entry and search share their row's width 3 to 5.
    panels->addWidget(entry, 3);
    panels->addWidget(search, 5);
    auto* left = new QVBoxLayout;
    // Only the player stretches, so the question and the panels keep their natural height.
    left->addWidget(player, 1);
    left->addWidget(question);
    left->addLayout(panels);
    // A splitter keeps the player and the grid where they are when panels come and go.
    auto* leftSide = new QWidget(this);
    leftSide->setObjectName("LeftSide");
    left->setContentsMargins(0, 0, 0, 0);
    leftSide->setLayout(left);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("WorkSplitter");
    // Neither side can be dragged to zero width.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(leftSide);
    splitter->addWidget(grid);
    // The 660:400 start split is kept on later resizes, where width grows or shrinks 3 to 2.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({660, 400});
    auto* work = new QHBoxLayout(this);
    work->setContentsMargins(0, 0, 0, 0);
    work->addWidget(splitter);
}

} // namespace torva::gui
