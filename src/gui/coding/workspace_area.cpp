#include "gui/coding/workspace_area.h"

#include "gui/coding/coding_entry_panel.h"
#include "gui/coding/player_panel.h"
#include "gui/coding/question_panel.h"
#include "gui/coding/search_panel.h"
#include "gui/coding/segment_grid.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace torva::gui {

WorkspaceArea::WorkspaceArea(GuiContext& ctx, coding::WorkspaceModel& model,
                             PlayerFactory playerFactory, QWidget* parent)
    : QWidget(parent) {
    setObjectName("WorkArea");
    Player = new PlayerPanel(std::move(playerFactory), this);
    CG = new SegmentGrid(ctx, model, this);
    Codieren = new CodingEntryPanel(ctx, this);
    Codieren->hide();
    FRPanel = new SearchPanel(ctx, model, this);
    FRPanel->hide();
    MessYNC = new QuestionPanel(this);

    auto* panels = new QHBoxLayout;
    panels->addWidget(Codieren, 3);
    panels->addWidget(FRPanel, 5);
    auto* left = new QVBoxLayout;
    left->addWidget(Player, 1);
    left->addWidget(MessYNC);
    left->addLayout(panels);
    // A splitter keeps the player and the grid where they are when panels come and go.
    auto* leftSide = new QWidget(this);
    leftSide->setObjectName("LeftSide");
    left->setContentsMargins(0, 0, 0, 0);
    leftSide->setLayout(left);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("WorkSplitter");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(leftSide);
    splitter->addWidget(CG);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({660, 400});
    auto* work = new QHBoxLayout(this);
    work->setContentsMargins(0, 0, 0, 0);
    work->addWidget(splitter);
}

} // namespace torva::gui
