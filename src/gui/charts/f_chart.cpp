/*
 * Shows one tab per chart page, each a scroll area around a chart view, with two check boxes and
 * Save/Close buttons below. Ticking either box calls redraw, which rebuilds every page's chart
 * from shownData and stacked(). Saving rereads the same two settings, so the file matches what is
 * on screen. showChartWindow opens the dialog without blocking, and the dialog deletes itself when
 * closed.
 */
#include "gui/charts/f_chart.h"

#include "core/app/strings.h"
#include "core/app/strings_charts.h"
#include "gui/app/widgets.h"
#include "gui/charts/chart_drawing.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace torva::gui {

f_chart::f_chart(std::vector<ChartPage> pages, const QString& resDir, Interaction& ui,
                 QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), resDir_(resDir), ui_(ui) {
    setObjectName("f_chart");
    setWindowTitle(qs(str::ChartWindowTitle));

    tabs = makeNamed<QTabWidget>("tabs", this);
    for (const auto& page : pages_) {
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        auto* view = new QChartView;
        view->setRenderHint(QPainter::Antialiasing);
        scroll->setWidget(view);
        views_.push_back(view);
        tabs->addTab(scroll, page.tabTitle);
    }
    // With a single page the tab bar is hidden and only the chart shows.
    tabs->tabBar()->setVisible(pages_.size() > 1);

    // Only the first page decides whether the check boxes appear and which caption the percent box
    // gets; later pages are assumed to be of the same kind.
    const bool counts = !pages_.empty() && charts::isCountChart(pages_.front().data);
    const bool codes =
        !pages_.empty() && pages_.front().data.kind == charts::ChartKind::CodeFrequencies;
    cb_stacked = makeCheckBox(this, "cb_stacked", str::ChartStacked);
    cb_percent = makeCheckBox(this, "cb_percent",
                              codes ? str::ChartPercentOfFile : str::ChartPercentOfColumn);
    cb_stacked->setVisible(counts);
    cb_percent->setVisible(counts);
    b_save = makeButton(this, "b_save", str::ChartSaveAs);
    b_close = makeButton(this, "b_close", str::Close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cb_stacked);
    buttons->addWidget(cb_percent);
    buttons->addStretch();
    buttons->addWidget(b_save);
    buttons->addWidget(b_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    connect(cb_stacked, &QCheckBox::toggled, this, &f_chart::redraw);
    connect(cb_percent, &QCheckBox::toggled, this, &f_chart::redraw);
    connect(b_save, &QPushButton::clicked, this, &f_chart::b_saveClick);
    connect(b_close, &QPushButton::clicked, this, &f_chart::close);
    // Must come after both check boxes exist, because shownData and stacked() read them.
    redraw();
    resize(1100, 760);
}

charts::ChartData f_chart::shownData(int page) const {
    // at() throws when the page is out of range; percentages are applied only to count charts,
    // whatever the box says.
    const auto& data = pages_.at(static_cast<std::size_t>(page)).data;
    return cb_percent->isChecked() && charts::isCountChart(data) ? charts::percentOfSeries(data)
                                                                 : data;
}

bool f_chart::stacked() const {
    return cb_stacked->isChecked();
}

QChart* f_chart::chart(int page) const {
    return views_.at(static_cast<std::size_t>(page))->chart();
}

void f_chart::redraw() {
    for (int page = 0; page < pageCount(); ++page) {
        const auto data = shownData(page);
        auto* view = views_[static_cast<std::size_t>(page)];
        QChart* old = view->chart();
        // A view does not delete the chart it gives up, so the old one is deleted here, after the
        // new one is in place.
        view->setChart(buildChart(data, stacked()));
        delete old;
        // Tall charts of many codes scroll; the others fill the window.
        const QSize size = chartSize(data, stacked());
        // More than ManyCategories categories: the view takes the chart's full height and the
        // scroll area scrolls; otherwise it needs only 400 pixels.
        view->setMinimumSize(600, data.categories.size() > ManyCategories ? size.height() : 400);
    }
}

bool f_chart::saveAs(int page, const QString& path, int width) {
    // The error has already been shown to the user when false is returned.
    if (const auto error = saveChart(shownData(page), stacked(), path, width)) {
        ui_.inform(MessageKind::Error, std::string(str::ChartCannotDraw) + error->toStdString());
        return false;
    }
    return true;
}

void f_chart::b_saveClick() {
    const int page = tabs->currentIndex();
    // -1 when the dialog has no pages.
    if (page < 0)
        return;
    const QString proposed =
        QDir(resDir_).filePath(pages_[static_cast<std::size_t>(page)].fileName + ".png");
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, qs(str::ChartSaveAs), proposed,
                                                qs(str::ChartSaveFilter), &filter);
    if (path.isEmpty())
        return;
    // Without a .png or .svg ending the chosen filter decides, e.g. "chart" plus an svg filter
    // gives "chart.svg"; "chart.jpg" becomes "chart.jpg.png".
    if (imageFormat(path).isEmpty())
        path += filter.contains(QStringLiteral("svg")) ? QStringLiteral(".svg")
                                                       : QStringLiteral(".png");
    int width = DefaultImageWidth;
    // The width is asked only for PNG (200 to 20000 in steps of 100); cancelling saves nothing.
    // SVG is sized by the layout.
    if (imageFormat(path) == QStringLiteral("png")) {
        bool ok = false;
        width = QInputDialog::getInt(this, qs(str::ChartWidthTitle), qs(str::ChartWidthLabel),
                                     DefaultImageWidth, 200, 20000, 100, &ok);
        if (!ok)
            return;
    }
    saveAs(page, path, width);
}

f_chart* showChartWindow(std::vector<ChartPage> pages, const QString& resDir, Interaction& ui,
                         QWidget* parent) {
    auto* window = new f_chart(std::move(pages), resDir, ui, parent);
    // The returned pointer dangles once the user closes the window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

} // namespace torva::gui
