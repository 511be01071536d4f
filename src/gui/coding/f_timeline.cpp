/*
 * Shows a read-only timeline: a TimelineGrid fed with marks built from the chosen catalogue and
 * the workspace's coding lines, a fixed hint, and a label that takes whatever text the grid
 * reports for the hovered cell. The window's height follows the number of rows the marks have.
 */
#include "gui/coding/f_timeline.h"

#include "core/app/strings_workspace.h"
#include "core/coding/timeline.h"
#include "core/retrieval/catalogue.h"
#include "gui/coding/timeline_grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace torva::gui {

f_timeline::f_timeline(GuiContext& ctx, const std::filesystem::path& catalogue,
                       const text::Lines& codingLines, QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
    setObjectName("f_timeline");
    setWindowTitle(qs(str::TimelineTitle));

    StringGrid1 = new TimelineGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    HintLabel = new QLabel(qs(str::TimelineHint), this);
    HintLabel->setObjectName("HintLabel");
    HintLabel->setStyleSheet("color: #667");
    CellLabel = new QLabel(this);
    CellLabel->setObjectName("CellLabel");
    CellLabel->setMinimumWidth(260);
    // Hover text goes straight from the grid's signal into the label; nothing in this dialog
    // formats it.
    connect(StringGrid1, &TimelineGrid::hovered, CellLabel, &QLabel::setText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(HintLabel);
    status->addStretch();
    status->addWidget(CellLabel);
    layout->addLayout(status);

    ctx_.guarded([&] {
        StringGrid1->setMarks(
            coding::TimelineMarks::build(retrieval::loadCatalogue(catalogue), codingLines));
    });
    const int rows = StringGrid1->marks().rowCount();
    // Header plus one row height per catalogue code plus 90 for the status line, clamped so few
    // rows still give 260 pixels and many rows stop at 700.
    resize(1100,
           std::clamp(TimelineGrid::HeaderHeight + rows * TimelineGrid::RowHeight + 90, 260, 700));
}

} // namespace torva::gui
