#pragma once
// The work area of the coding workspace, shown once a data file is open: the player (or the
// transcript) with the question, the coding entry and the search panel below it, and the
// grid of coded segments beside them. It only arranges the panels the workspace made inside
// it.

#include <QWidget>

namespace torva::gui {

class WorkspaceArea : public QWidget {
    Q_OBJECT
public:
    explicit WorkspaceArea(QWidget* parent);

    // Lays out the panels, each made with this area as its parent.
    void arrange(QWidget* player, QWidget* question, QWidget* entry, QWidget* search,
                 QWidget* grid);
};

} // namespace torva::gui
