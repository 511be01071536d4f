#pragma once
// The chart window of a frequency table or of the intercoder agreement: one tab per chart,
// switches between grouped and stacked bars and between counts and shares, "Speichern als…"
// for PNG and SVG. Opened by the "Diagramm" button beside the dialogs' grids, for what the
// grid shows at that moment.

#include "core/app/interaction.h"
#include "core/charts/chart_data.h"

#include <QDialog>

#include <vector>

class QChart;
class QChartView;
class QCheckBox;
class QPushButton;
class QTabWidget;

namespace torva::gui {

struct ChartPage {
    charts::ChartData data;
    QString tabTitle;
    QString fileName; // proposed for saving, without extension
};

class f_chart : public QDialog {
    Q_OBJECT
public:
    f_chart(std::vector<ChartPage> pages, const QString& resDir, Interaction& ui,
            QWidget* parent = nullptr);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // What page `page` shows with the switches as they stand.
    charts::ChartData shownData(int page) const;
    bool stacked() const;
    QChart* chart(int page) const;
    // Writes page `page` as PNG or SVG (by the extension); the failure is shown.
    bool saveAs(int page, const QString& path, int width);

    void b_saveClick();

private:
    void redraw();

    std::vector<ChartPage> pages_;
    QString resDir_;
    Interaction& ui_;
    QTabWidget* tabs;
    std::vector<QChartView*> views_;
    QCheckBox* cb_stacked;
    QCheckBox* cb_percent;
    QPushButton* b_save;
    QPushButton* b_close;
};

// Opens the chart window beside `parent` (it closes with it) and returns it.
f_chart* showChartWindow(std::vector<ChartPage> pages, const QString& resDir, Interaction& ui,
                         QWidget* parent);

} // namespace torva::gui
