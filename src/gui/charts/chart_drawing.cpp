#include "gui/charts/chart_drawing.h"

#include "gui/app/gui_interaction.h"

#include "core/app/strings_agreement.h"
#include "core/app/strings_charts.h"
#include "core/text/strings_util.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QSaveFile>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace torva::gui {

namespace {

const QLocale& german() {
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

bool horizontal(const charts::ChartData& d) {
    return d.categories.size() > ManyCategories;
}

std::size_t barSeriesCount(const charts::ChartData& d) {
    return static_cast<std::size_t>(std::count_if(d.series.begin(), d.series.end(),
                                                  [](const auto& s) { return !s.secondAxis; }));
}

// Counts as whole numbers, shares and agreement with one decimal, kappa with four.
QString figure(const charts::ChartData& d, const charts::ChartSeries& s,
               const std::optional<double>& v) {
    if (!v)
        return qs(str::ChartNoValue);
    if (s.secondAxis)
        return german().toString(*v, 'f', 4);
    if (d.percent || d.kind == charts::ChartKind::Agreement ||
        d.kind == charts::ChartKind::SegmentAgreement)
        return german().toString(*v, 'f', 1) + QStringLiteral(" %");
    return german().toString(*v, 'f', 0);
}

QString hoverText(const charts::ChartData& d, const charts::ChartSeries& s, int index) {
    const auto i = static_cast<std::size_t>(index);
    if (i >= d.categories.size())
        return {};
    const QString category = d.categories[i].empty() ? qs(str::ChartNoName) : qs(d.categories[i]);
    return category + QLatin1Char('\n') + qs(s.name) + QStringLiteral(": ") +
           figure(d, s, i < s.values.size() ? s.values[i] : std::nullopt);
}

// The colours of Qt's light theme, fixed by the series' place whatever order the sets take.
QColor seriesColor(std::size_t index) {
    static const QColor colors[] = {QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53),
                                    QColor(0xf6, 0xa6, 0x25), QColor(0x6d, 0x5f, 0xd5),
                                    QColor(0xbf, 0x59, 0x3e)};
    const std::size_t n = std::size(colors);
    // Beyond the five, the hues go round again, darker each time.
    return colors[index % n].darker(100 + 25 * static_cast<int>(index / n));
}

// One hue per outer column code, lighter and darker shades for the columns within it.
QColor groupColor(const charts::ChartData& d, std::size_t seriesIndex) {
    const auto& s = d.series[seriesIndex];
    std::size_t member = 0, members = 0;
    for (std::size_t i = 0; i < d.series.size(); ++i)
        if (d.series[i].group == s.group) {
            if (i < seriesIndex)
                ++member;
            ++members;
        }
    const int hue = static_cast<int>(s.group * 360 / std::max<std::size_t>(d.groups.size(), 1));
    const int value = members < 2 ? 200 : 235 - static_cast<int>(member * 120 / (members - 1));
    return QColor::fromHsv((hue + 210) % 360, 170, value);
}

// Shows the figure of the bar or point at `place` while the pointer is on it. The chart carries
// the text as its tooltip too: Qt's own tooltip event, which follows a moment later, would
// otherwise take the text away again.
template <typename At>
void showHover(QChart* chart, const charts::ChartData& d, const charts::ChartSeries& s, At at,
               bool on, long place) {
    QString text;
    for (std::size_t c = 0; on && c < d.categories.size(); ++c)
        if (at(c) == place)
            text = hoverText(d, s, static_cast<int>(c));
    chart->setToolTip(text);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text);
}

double niceMaximum(double max) {
    if (max <= 0)
        return 1;
    const double step = std::pow(10.0, std::floor(std::log10(max)));
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (max <= f * step)
            return f * step;
    return 10 * step;
}

QValueAxis* valueAxis(const QString& title, double min, double max, const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(min, max);
    axis->setLabelFormat(QString::fromLatin1(format));
    // Kappa in steps of 0.2 (0 to 1) or 0.5 (-1 to 1), counts in whole steps up to ten.
    const double span = max - min;
    axis->setTickCount(span == 2 ? 5
                       : span <= 10 && span == std::floor(span) && span > 1
                           ? static_cast<int>(span) + 1
                           : 6);
    return axis;
}

// True when the legend's names do not fit in one line below the chart.
bool legendBeside(const charts::ChartData& d) {
    std::size_t chars = 0;
    for (const auto& s : d.series)
        chars += std::min(text::cpLength(s.name), SeriesLabelChars) + 6;
    return chars > 110;
}

} // namespace

QSize chartSize(const charts::ChartData& d, bool stacked) {
    // A legend beside the chart needs a line per entry, one below it a single line.
    const int entries = static_cast<int>(d.series.size());
    const int legend = legendBeside(d) ? 0 : 30;
    if (!horizontal(d))
        return {ChartLayoutWidth, std::max(700, 200 + 22 * entries) + legend};
    const int bars = stacked ? 1 : static_cast<int>(std::max<std::size_t>(barSeriesCount(d), 1));
    const int band = std::max(18, bars * 8 + 8);
    return {ChartLayoutWidth, std::max(200 + legend + band * static_cast<int>(d.categories.size()),
                                       200 + 22 * entries)};
}

QChart* buildChart(const charts::ChartData& d, bool stacked) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocale(german());
    chart->setLocalizeNumbers(true);
    QString title = qs(d.title);
    if (d.total) {
        // The sums over all codes stand in the title as well as in their own bar.
        QStringList parts;
        for (const auto& s : d.series)
            parts << qs(s.name) + QLatin1Char(' ') +
                         figure(d, s,
                                *d.total < s.values.size() ? s.values[*d.total] : std::nullopt);
        title += QStringLiteral("\n") + qs(str::ChartTotalNote) + parts.join(QStringLiteral(", "));
    }
    // The title is drawn as rich text: its line break becomes one.
    chart->setTitle(title.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);

    const bool across = horizontal(d);
    // The agreement's one bar series stacks on the set of "Gesamt", which holds only that bar.
    const bool stack = stacked || d.total;
    QAbstractBarSeries* bars = nullptr;
    if (across)
        bars = stack ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                     : new QHorizontalBarSeries;
    else
        bars = stack ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries) : new QBarSeries;

    // "Gesamt" keeps a gap before it and bars of its own colour. Across, the first code
    // stands on top as in the table (bar series know no reversed axis).
    const int places = static_cast<int>(d.categories.size()) + (d.total ? 1 : 0);
    const auto at = [total = d.total, across, places](std::size_t category) {
        const int place = static_cast<int>(category) + (total && category >= *total ? 1 : 0);
        return across ? places - 1 - place : place;
    };
    std::optional<int> totalAt;
    if (d.total)
        totalAt = at(*d.total);
    QStringList labels(places, QStringLiteral(" "));
    const auto shortened = charts::shortLabels(d.categories, CategoryLabelChars);
    for (std::size_t c = 0; c < shortened.size(); ++c)
        labels[at(c)] = qs(shortened[c]);

    double maxValue = 0, minKappa = 0;
    std::vector<std::vector<QBarSet*>> ordered; // the sets of each series
    for (std::size_t i = 0; i < d.series.size(); ++i) {
        const auto& s = d.series[i];
        if (s.secondAxis) {
            for (const auto& v : s.values)
                if (v)
                    minKappa = std::min(minKappa, *v);
            continue;
        }
        auto* set = new QBarSet(qs(text::cpLength(s.name) > SeriesLabelChars
                                       ? charts::shortLabels({s.name}, SeriesLabelChars).front()
                                       : s.name));
        for (int c = 0; c < places; ++c)
            set->append(0);
        for (std::size_t c = 0; c < d.categories.size(); ++c)
            set->replace(at(c), c < s.values.size() ? s.values[c].value_or(0) : 0);
        set->setColor(d.groups.empty() ? seriesColor(i) : groupColor(d, i));
        std::vector<QBarSet*> sets = {set};
        if (totalAt) {
            auto* total = new QBarSet(qs(str::AgrTotal));
            for (int c = 0; c < places; ++c)
                total->append(c == *totalAt ? set->at(c) : 0);
            set->replace(*totalAt, 0);
            total->setColor(QColor(0x55, 0x55, 0x55));
            sets.push_back(total);
        }
        for (auto* one : sets) {
            QObject::connect(one, &QBarSet::hovered, chart, [chart, d, s, at](bool on, int index) {
                showHover(chart, d, s, at, on, index);
            });
        }
        ordered.push_back(sets);
    }
    // Across, the bars of a category run downwards in the order of the series. (Appending
    // hands each set to the series; inserting would not.)
    if (across)
        std::reverse(ordered.begin(), ordered.end());
    for (const auto& sets : ordered)
        for (auto* set : sets)
            bars->append(set);
    // Stacked bars reach as far as their sum.
    for (std::size_t c = 0; c < d.categories.size(); ++c) {
        double sum = 0;
        for (const auto& s : d.series)
            if (!s.secondAxis && c < s.values.size()) {
                const double v = s.values[c].value_or(0);
                sum = stacked ? sum + v : std::max(sum, v);
            }
        maxValue = std::max(maxValue, sum);
    }
    bars->setBarWidth(0.8);
    chart->addSeries(bars);

    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    categories->setTitleText(qs(d.categoryTitle));
    // The labels are short already; Qt would cut them further to its own guess of the room.
    categories->setTruncateLabels(false);
    if (!across && d.categories.size() > 8)
        categories->setLabelsAngle(-50);
    chart->addAxis(categories, across ? Qt::AlignLeft : Qt::AlignBottom);
    bars->attachAxis(categories);

    const bool agreement =
        d.kind == charts::ChartKind::Agreement || d.kind == charts::ChartKind::SegmentAgreement;
    // Shares run to 100 %, stacked shares of several files further.
    QValueAxis* values =
        agreement || d.percent
            ? valueAxis(qs(d.valueTitle), 0, std::max(100.0, niceMaximum(maxValue)), "%.0f")
            : valueAxis(qs(d.valueTitle), 0, std::max(2.0, niceMaximum(maxValue)), "%.0f");
    chart->addAxis(values, across ? Qt::AlignBottom : Qt::AlignLeft);
    bars->attachAxis(values);
    if (across && !agreement) {
        // A tall chart shows its scale above the bars as well as below them.
        auto* top = valueAxis(QString(), values->min(), values->max(), "%.0f");
        top->setTickCount(values->tickCount());
        top->setGridLineVisible(false);
        chart->addAxis(top, Qt::AlignTop);
        bars->attachAxis(top);
    }

    // Kappa as points against an axis of its own; the point of "Gesamt" apart.
    for (const auto& s : d.series) {
        if (!s.secondAxis)
            continue;
        auto* kappaAxis = valueAxis(qs(d.secondValueTitle), minKappa < 0 ? -1 : 0, 1, "%.1f");
        kappaAxis->setGridLineVisible(false);
        chart->addAxis(kappaAxis, across ? Qt::AlignTop : Qt::AlignRight);
        auto* points = new QScatterSeries;
        points->setName(qs(s.name));
        points->setMarkerSize(11);
        points->setColor(QColor(0xe0, 0x7b, 0x00));
        auto* total = new QScatterSeries;
        total->setName(qs(str::ChartSeriesKappa) + QStringLiteral(" (") + qs(str::AgrTotal) +
                       QLatin1Char(')'));
        total->setMarkerSize(14);
        total->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        total->setColor(QColor(0x55, 0x55, 0x55));
        for (std::size_t c = 0; c < d.categories.size() && c < s.values.size(); ++c) {
            if (!s.values[c])
                continue; // an empty kappa has no point
            const QPointF p = across ? QPointF(*s.values[c], at(c)) : QPointF(at(c), *s.values[c]);
            (d.total && c == *d.total ? total : points)->append(p);
        }
        for (auto* series : {points, total}) {
            chart->addSeries(series);
            series->attachAxis(categories);
            series->attachAxis(kappaAxis);
            QObject::connect(series, &QScatterSeries::hovered, chart,
                             [chart, d, s, across, at](const QPointF& p, bool on) {
                                 showHover(chart, d, s, at, on,
                                           std::lround(across ? p.y() : p.x()));
                             });
        }
        if (total->count() == 0)
            chart->legend()->markers(total).front()->setVisible(false);
    }

    // A few short names fit in a line below the chart; more stand one below the other beside
    // it, where Qt does not cut them.
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(legendBeside(d) ? Qt::AlignRight : Qt::AlignBottom);
    // The legend names the series in their order (the agreement has a single bar series).
    chart->legend()->setReverseMarkers(across && !d.total);
    return chart;
}

QString imageFormat(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(QStringLiteral(".png")))
        return QStringLiteral("png");
    if (lower.endsWith(QStringLiteral(".svg")))
        return QStringLiteral("svg");
    return {};
}

std::optional<QString> saveChart(const charts::ChartData& data, bool stacked, const QString& path,
                                 int width) {
    const QString format = imageFormat(path);
    if (format.isEmpty())
        return qs(str::ChartBadExtension);
    const QSize size = chartSize(data, stacked);
    QGraphicsScene scene;
    QChart* chart = buildChart(data, stacked);
    scene.addItem(chart); // the scene owns it now
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    // The chart lays itself out on the next events.
    QCoreApplication::processEvents();
    const QRectF area(QPointF(0, 0), size);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (format == QStringLiteral("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(area);
        svg.setTitle(qs(data.title));
        QPainter painter(&svg);
        painter.fillRect(area, Qt::white);
        scene.render(&painter, area, area);
    } else {
        const double scale = double(width) / size.width();
        QImage image(width, static_cast<int>(std::lround(size.height() * scale)),
                     QImage::Format_ARGB32);
        if (image.isNull())
            return qs(str::ChartTooLarge);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(image.rect()), area);
        painter.end();
        if (!image.save(&file, "PNG"))
            return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

namespace {

// Qt's own notes (the runtime directory, fonts) are no messages of the program.
void quietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

std::optional<std::string> writeChartFile(const charts::ChartData& data, bool stacked,
                                          const std::filesystem::path& path, int width) {
    const QString file = QString::fromStdString(path.string());
    if (QApplication::instance()) {
        const auto error = saveChart(data, stacked, file, width);
        return error ? std::optional<std::string>(error->toStdString()) : std::nullopt;
    }
    // A batch command never needs a display: the chart is drawn offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto previous = qInstallMessageHandler(quietQtNotes);
    int argc = 1;
    char name[] = "torva8";
    char* argv[] = {name, nullptr};
    std::optional<std::string> result;
    {
        QApplication app(argc, argv);
        const auto error = saveChart(data, stacked, file, width);
        if (error)
            result = error->toStdString();
    }
    qInstallMessageHandler(previous);
    return result;
}

} // namespace torva::gui
