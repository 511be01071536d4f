#pragma once
// Drawing the chart of a result table with Qt Charts: bars per category, grouped or stacked;
// horizontal bars in a tall chart once there are more categories than fit side by side; the
// agreement's kappa as points against a second axis. The same drawing serves the chart window,
// its export and the batch command `chart`.

#include "core/charts/chart_data.h"

#include <QSize>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>

class QChart;

namespace torva::gui {

// Beyond this many categories the bars run across and the chart grows downwards.
inline constexpr std::size_t ManyCategories = 25;
// Longer category labels are cut and end in "…"; the bar's tooltip shows the whole text.
inline constexpr std::size_t CategoryLabelChars = 28;
inline constexpr std::size_t SeriesLabelChars = 48;
// The width the chart is laid out at; an image of another width is scaled from it.
inline constexpr int ChartLayoutWidth = 1200;
using charts::DefaultImageWidth;

// The chart of the data; the caller owns it. Hovering a bar or point shows its code in full
// and its figure.
QChart* buildChart(const charts::ChartData& data, bool stacked);

// The size the chart needs at ChartLayoutWidth to show every category readably.
QSize chartSize(const charts::ChartData& data, bool stacked);

// Writes the chart as PNG (`width` pixels wide) or SVG, told by the path's extension, through
// a temporary file. Returns the reason when it cannot.
std::optional<QString> saveChart(const charts::ChartData& data, bool stacked, const QString& path,
                                 int width = DefaultImageWidth);

// For the batch command: draws without a display, on Qt's offscreen platform, when no
// application runs yet. Returns the reason when it cannot.
std::optional<std::string> writeChartFile(const charts::ChartData& data, bool stacked,
                                          const std::filesystem::path& path, int width);

// "png" or "svg" for a path ending in either (any letter case); empty otherwise.
QString imageFormat(const QString& path);

} // namespace torva::gui
