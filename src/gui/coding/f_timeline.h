#pragma once
// The timeline f_timeline: for the data file open in the coding workspace, where each code of
// a chosen catalogue occurs; one row per catalogue code, one narrow column per position.
// Read-only.

#include "core/text/text_file.h"
#include "gui/app/gui_context.h"

#include <QDialog>

#include <filesystem>

class QLabel;

namespace torva::gui {

class TimelineGrid;

class f_timeline : public QDialog {
    Q_OBJECT
public:
    // `catalogue`: CodDir / catalogue name; `codingLines`: a copy of the workspace's lines.
    f_timeline(GuiContext& ctx, const std::filesystem::path& catalogue,
               const text::Lines& codingLines, QWidget* parent = nullptr);

private:
    GuiContext& ctx_;
    TimelineGrid* StringGrid1;
    QLabel* HintLabel;
    QLabel* CellLabel;
};

} // namespace torva::gui
