#pragma once
// The work area of the coding workspace, shown once a data file is open: the player (or the
// transcript) with the question, the coding entry and the search panel below it, and the
// grid of coded segments beside them.

#include "core/coding/workspace_model.h"
#include "gui/coding/player_factory.h"

#include <QWidget>

namespace torva::gui {

class CodingEntryPanel;
class GuiContext;
class PlayerPanel;
class QuestionPanel;
class SearchPanel;
class SegmentGrid;

class WorkspaceArea : public QWidget {
    Q_OBJECT
public:
    WorkspaceArea(GuiContext& ctx, coding::WorkspaceModel& model, PlayerFactory playerFactory,
                  QWidget* parent);

    PlayerPanel* Player;
    SegmentGrid* CG;
    CodingEntryPanel* Codieren;
    SearchPanel* FRPanel;
    QuestionPanel* MessYNC;
};

} // namespace torva::gui
