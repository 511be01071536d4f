// The "Diagramm" buttons of the frequency tables and of the intercoder agreement, on the
// demo project: each opens the chart of what its grid shows, with one category per code and
// one series per data file or column, and the chart saves as SVG and PNG.

#include "gui/agreement/f_agree.h"
#include "gui/charts/f_chart.h"
#include "gui/retrieval/f_retc.h"
#include "gui/tables/f_taban.h"
#include "gui_support.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

class ChartsDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void codeFrequencies();
    void tableFrequencies();
    void agreement();
};

namespace {

const fs::path Demo = TORVA8_DEMO;

// The demo's project files in a fresh tree, the project Demo open.
struct DemoFixture : GuiFixture {
    DemoFixture() {
        for (const auto& e : fs::directory_iterator(Demo / "cod"))
            fs::copy_file(e.path(), cod(e.path().filename().string()));
        useProject("Demo", "Demo.nam", "Demo.prj");
        ui.defaultAnswer = true;
    }
};

// Clicks "Diagramm" and returns the chart window it opened.
gui::f_chart* openChart(QWidget* dialog) {
    auto* button = child<QPushButton>(dialog, "b_chart");
    if (!button || !button->isVisible() || button->text() != QString("Diagramm"))
        return nullptr;
    if (const QString shots = qEnvironmentVariable("TORVA8_SHOT_DIR"); !shots.isEmpty())
        dialog->grab().save(QDir(shots).filePath("dialog-" + dialog->objectName() + ".png"));
    QTest::mouseClick(button, Qt::LeftButton);
    return dialog->findChild<gui::f_chart*>("f_chart");
}

QStringList axisCategories(QChart* chart) {
    for (auto* axis : chart->axes())
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
            return categories->categories();
    return {};
}

QAbstractBarSeries* bars(QChart* chart) {
    for (auto* s : chart->series())
        if (auto* b = qobject_cast<QAbstractBarSeries*>(s))
            return b;
    return nullptr;
}

// Saves page `page` as SVG and as PNG of 900 pixels; the SVG holds every label given.
void savesWithLabels(gui::f_chart* chart, int page, const fs::path& dir,
                     const std::vector<std::string>& labels, const char* shot) {
    chart->findChild<QTabWidget*>("tabs")->setCurrentIndex(page);
    const QString png = QString::fromStdString((dir / "chart.png").string());
    QVERIFY(chart->saveAs(page, png, 900));
    QCOMPARE(QImage(png).width(), 900);
    // For looking at them: TORVA8_SHOT_DIR keeps a copy of each image.
    if (const QString shots = qEnvironmentVariable("TORVA8_SHOT_DIR"); !shots.isEmpty()) {
        const QString copy = QDir(shots).filePath(QString("chart-%1.png").arg(shot));
        QFile::remove(copy);
        QFile::copy(png, copy);
        chart->show();
        chart->grab().save(QDir(shots).filePath(QString("window-%1.png").arg(shot)));
    }
    const QString svg = QString::fromStdString((dir / "chart.svg").string());
    QVERIFY(chart->saveAs(page, svg, 0));
    const std::string text = readFile(dir / "chart.svg");
    for (const auto& label : labels)
        QVERIFY2(text.find(">" + label + "<") != std::string::npos, label.c_str());
}

} // namespace

void ChartsDialogsTest::codeFrequencies() {
    DemoFixture f;
    f.ctx.modeNumber() = 40;
    gui::f_retc d(f.ctx);
    d.presetFromMenu("preset", "*.cco");
    QVERIFY(showAndWait(d));
    // Before the catalogue has a frequency table, there is nothing to draw.
    QVERIFY(child<QPushButton>(&d, "b_chart")->isVisible());
    QVERIFY(!child<QPushButton>(&d, "b_chart")->isEnabled());
    clickListItem(child<QListWidget>(&d, "FileListBox1"), "Themen.cco");
    QVERIFY(!child<QPushButton>(&d, "b_chart")->isEnabled());
    click(&d, "b_ok");
    // The run ends by closing the dialog, as always.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());

    // The next time, the catalogue's frequency table is there to be drawn.
    f.ctx.modeNumber() = 40;
    gui::f_retc again(f.ctx);
    again.presetFromMenu("preset", "*.cco");
    QVERIFY(showAndWait(again));
    clickListItem(child<QListWidget>(&again, "FileListBox1"), "Themen.cco");
    QVERIFY(child<QPushButton>(&again, "b_chart")->isEnabled());
    auto* chart = openChart(&again);
    QVERIFY(chart);
    QCOMPARE(chart->pageCount(), 1);
    QCOMPARE(axisCategories(chart->chart(0)),
             (QStringList{"Arbeit", "Ärger", "Dilemma", "Familie", "Kinder", "Reflexion", "Sorgen",
                          "Zukunft"}));
    // One series per data file of Demo.nam; the recordings, without a row label in the table,
    // by their file names.
    QStringList files;
    for (auto* set : bars(chart->chart(0))->barSets())
        files << set->label();
    QCOMPARE(files,
             (QStringList{"interview1.mp3", "interview2.mp3", "interview3.ogg", "transkript1"}));
    QCOMPARE(chart->chart(0)->title(), QString("Häufigkeit von Codierungen – Themen"));

    // Hovering the first bar (interview1.mp3 on Arbeit, count 1) names the code and the figure.
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    auto* view = chart->findChild<QChartView*>();
    const QPointF bar = chart->chart(0)->mapToPosition(QPointF(-0.3, 0.5), bars(chart->chart(0)));
    // A real pointer move (QTest::mouseMove only moves the cursor offscreen).
    const QPoint at = view->mapFromScene(bar);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Arbeit\ninterview1.mp3: 1"));
    QCOMPARE(chart->chart(0)->toolTip(), QString("Arbeit\ninterview1.mp3: 1"));

    click(chart, "cb_stacked");
    QVERIFY(qobject_cast<QStackedBarSeries*>(bars(chart->chart(0))));
    click(chart, "cb_percent");
    QVERIFY(chart->shownData(0).percent);
    savesWithLabels(
        chart, 0, f.tree.path(),
        {"Arbeit", "Ärger", "Zukunft", "transkript1", "interview1.mp3", "interview3.ogg"}, "codes");
}

void ChartsDialogsTest::tableFrequencies() {
    // Arbeitsform: two level-1 codes with three level-2 codes each, three rows.
    DemoFixture f;
    f.ctx.modeNumber() = 113;
    gui::f_taban d(f.ctx);
    d.show();
    QVERIFY(!child<QWidget>(&d, "b_chart")->isVisible());
    clickListItem(child<QListWidget>(&d, "FileListBox1"), "Arbeitsform.ata");
    clickShown(&d, "OKBtn");
    auto* chart = openChart(&d);
    QVERIFY(chart);
    QCOMPARE(axisCategories(chart->chart(0)), (QStringList{"Arbeit", "Erschöpfung", "Sorgen"}));
    QCOMPARE(bars(chart->chart(0))->count(), 6);
    const auto data = chart->shownData(0);
    QCOMPARE(data.groups,
             (std::vector<std::string>{"/Geschlecht: weiblich", "/Geschlecht: männlich"}));
    QCOMPARE(data.series.at(4).name, std::string("/Geschlecht: männlich · /Büroarbeit"));
    QVERIFY(!data.percent);
    click(chart, "cb_percent");
    QCOMPARE(chart->shownData(0).valueTitle, std::string("Anteil an der Spalte (%)"));
    savesWithLabels(chart, 0, f.tree.path(),
                    {"Arbeit", "Erschöpfung", "Sorgen", "/Geschlecht: weiblich · /Pflege"},
                    "table");
}

void ChartsDialogsTest::agreement() {
    DemoFixture f;
    gui::f_agree d(f.ctx);
    d.show();
    child<QLineEdit>(&d, "e_other")
        ->setText(QString::fromStdString((Demo / "coder-b" / "cod").string()));
    QVERIFY(!child<QWidget>(&d, "b_chart")->isVisible());
    click(&d, "b_ok");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(d.isVisible());
    auto* sg = child<QTableWidget>(&d, "SG");
    QVERIFY(sg->isVisible());
    QCOMPARE(sg->rowCount(), 41); // the heading, 39 codes, "Gesamt"
    QCOMPARE(cell(sg, 40, 0), QString("Gesamt"));
    auto* chart = openChart(&d);
    QVERIFY(chart);
    QCOMPARE(chart->pageCount(), 2);
    // By position: 39 codes, a gap, "Gesamt"; percent as bars ("Gesamt" in a set of its own),
    // kappa as points.
    const auto categories = axisCategories(chart->chart(0));
    QCOMPARE(categories.size(), 41);
    QVERIFY(categories.contains("Gesamt"));
    QVERIFY(categories.contains("/Geschlecht: männlich"));
    QStringList sets;
    for (auto* set : bars(chart->chart(0))->barSets())
        sets << set->label();
    QCOMPARE(sets, (QStringList{"Übereinstimmung", "Gesamt"}));
    const auto data = chart->shownData(0);
    QCOMPARE(data.series.size(), std::size_t{2});
    QCOMPARE(data.total, std::optional<std::size_t>(39));
    QVERIFY(chart->chart(0)->title().contains("Gesamt: Übereinstimmung 99,7 %, Kappa 0,9879"));
    // By segment in the second tab.
    QCOMPARE(axisCategories(chart->chart(1)).size(), 41);
    QCOMPARE(chart->shownData(1).series.size(), std::size_t{1});
    QVERIFY(!child<QWidget>(chart, "cb_stacked")->isVisible());
    savesWithLabels(chart, 0, f.tree.path(), {"Angst", "Zukunft", "Gesamt", "Kappa"}, "agreement");
    savesWithLabels(chart, 1, f.tree.path(), {"Angst", "Stolz", "Gesamt"}, "segments");
}

QTEST_MAIN(ChartsDialogsTest)
#include "charts_dialogs_test.moc"
