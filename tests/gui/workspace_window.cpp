// Drives the real program's coding workspace in a real window (run under Xvfb by
// workspace_xvfb.sh): the main window's command "Q U A L I tative Inhaltsanalyse" opens the
// workspace with the libVLC player, a demo recording plays, a segment is coded with "Pos. 1"
// and "Pos. 2", a transcript is coded by its lines, a memo is written and the timeline shown.
// Screenshots of each step are taken with ImageMagick's `import` into the shot directory.
//
// usage: workspace_window PRGDIR RECORDING TRANSCRIPT CATALOGUE SHOTDIR
#include "core/text/text_file.h"
#include "gui/app/gui_context.h"
#include "gui/app/main_window.h"
#include "gui/coding/faudioan.h"
#include "gui/coding/transcript_view.h"
#include "gui/menu/commands.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

using namespace torva;

namespace {

// Counts failed checks across every step, including those run inside timer callbacks; `main` turns
// any nonzero count into exit code 1.
int failures = 0;

// A failed check never stops the run; it only prints and counts. "ok  " is padded to the width of
// "FAIL" so the labels line up, and the flush makes each line visible before the next, possibly
// blocking, step starts.
void check(bool ok, const QString& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", qPrintable(what));
    std::fflush(stdout);
    if (!ok)
        ++failures;
}

// Returns null when the parent is null or has no child of that object name, and records that as a
// failure, so each caller guards its use of the result.
template <typename T> T* find(QWidget* parent, const char* name) {
    T* w = parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!w)
        check(false, QStringLiteral("control %1 found").arg(name));
    return w;
}

void wait(int ms) {
    QTest::qWait(ms);
}

void click(QWidget* w) {
    if (w)
        QTest::mouseClick(w, Qt::LeftButton);
    wait(150);
}

// A row of -1 from `rowOf` (text not found) or past the end is ignored. The grid is scrolled first
// so the cell's rectangle lies in the viewport, and the click goes to the viewport at the cell
// centre, where the table receives mouse input.
void clickCell(QTableWidget* grid, int row, int column) {
    if (!grid || row < 0 || row >= grid->rowCount())
        return;
    grid->scrollToItem(grid->item(row, column));
    const QRect r = grid->visualItemRect(grid->item(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    wait(200);
}

// Matches the trimmed cell text, so padded entries such as right-aligned numbers still compare
// equal; returns -1 when the grid is null or no row matches.
int rowOf(QTableWidget* grid, int column, const QString& text) {
    for (int r = 0; grid && r < grid->rowCount(); ++r)
        if (grid->item(r, column) && grid->item(r, column)->text().trimmed() == text)
            return r;
    return -1;
}

QString shotDir;

// The wait lets the last action repaint before capture. The whole root window is grabbed so modal
// windows appear too. A missing `import` is only noted and does not count as a failure.
void shot(const QString& name) {
    wait(400);
    const QString path = shotDir + "/" + name + ".png";
    if (QStandardPaths::findExecutable("import").isEmpty()) {
        std::printf("note no screenshot (import missing): %s\n", qPrintable(path));
        return;
    }
    const int rc = QProcess::execute("import", {"-window", "root", path});
    check(rc == 0, "screenshot " + path);
}

// Runs `steps` on the next modal window once it is open.
void onModal(std::function<void(QWidget*)> steps) {
    // The timer must be armed before the action that opens the modal window, because that action
    // does not return until the window closes; the callback then fires from inside the modal
    // window's own event loop.
    QTimer::singleShot(600, [steps] {
        QWidget* w = QApplication::activeModalWidget();
        check(w != nullptr, "a modal window is open");
        if (w)
            steps(w);
    });
}

// Plain substring search line by line; a file that cannot be read counts as not containing the
// text.
bool fileContains(const std::filesystem::path& p, const std::string& needle) {
    auto lines = text::readLines(p);
    if (!lines)
        return false;
    for (const auto& l : *lines)
        if (l.find(needle) != std::string::npos)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Wrong usage exits with 2, apart from the 1 used for failed checks.
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: workspace_window PRGDIR RECORDING TRANSCRIPT CATALOGUE SHOTDIR\n");
        return 2;
    }
    const QString prg = QString::fromLocal8Bit(argv[1]);
    const QString recording = QString::fromLocal8Bit(argv[2]);
    const QString transcript = QString::fromLocal8Bit(argv[3]);
    const QString catalogue = QString::fromLocal8Bit(argv[4]);
    shotDir = QString::fromLocal8Bit(argv[5]);

    gui::GuiContext ctx(prg.toStdString());
    gui::MainWindow window(ctx);
    ctx.setInteraction(nullptr);
    gui::registerCommands(window, ctx);
    window.show();

    // The whole scenario is queued so it runs from inside `QApplication::exec` once the main
    // window is shown.
    QTimer::singleShot(500, [&] {
        // 1. A recording: play, code a segment with Pos. 1 / Pos. 2, keep playing.
        onModal([&](QWidget* ws) {
            auto* sg1 = find<QTableWidget>(ws, "SG1");
            shot("workspace_files");
            clickCell(sg1, rowOf(sg1, 1, recording), 1);
            check(ws->windowTitle().endsWith(" - " + recording), "title names the recording");
            auto* timeLabel = find<QLabel>(ws, "ProgLabel1");
            auto* lengthLabel = find<QLabel>(ws, "ProgLabel2");
            click(find<QPushButton>(ws, "PlayBtn"));
            wait(3000);
            const int t1 = timeLabel ? timeLabel->text().toInt() : 0;
            check(t1 >= 15, QStringLiteral("time advances while playing (ProgLabel1 %1)").arg(t1));
            check(lengthLabel && lengthLabel->text().toInt() > 100,
                  "length shown in ProgLabel2: " + (lengthLabel ? lengthLabel->text() : ""));
            click(find<QPushButton>(ws, "PauseBtn"));
            wait(400);
            click(find<QPushButton>(ws, "Pos1Btn"));
            auto* evon = find<QLineEdit>(ws, "evon");
            auto* ebis = find<QLineEdit>(ws, "ebis");
            click(find<QPushButton>(ws, "ResumeBtn"));
            wait(1600);
            click(find<QPushButton>(ws, "PauseBtn"));
            wait(400);
            click(find<QPushButton>(ws, "Pos2Btn"));
            const QString from = evon ? evon->text() : "", to = ebis ? ebis->text() : "";
            check(to.toInt() > from.toInt(), "Pos. 1 " + from + " before Pos. 2 " + to);
            auto* ecod1 = find<QLineEdit>(ws, "ecod1");
            if (ecod1) {
                ecod1->clear();
                QTest::keyClicks(ecod1, "Schichtarbeit");
            }
            shot("workspace_coding");
            click(find<QPushButton>(ws, "csaveBtn"));
            const auto& p = ctx.project();
            // Each position is right-aligned in five columns before the code, e.g. Pos. 1 at 12
            // and Pos. 2 at 28 give "   12   28Schichtarbeit".
            const std::string line = (QString("%1").arg(from.toInt(), 5) +
                                      QString("%1").arg(to.toInt(), 5) + "Schichtarbeit")
                                         .toStdString();
            const std::filesystem::path cod = p.CodDir;
            // Drops the last three characters but keeps the dot, so "demo.wav" becomes "demo." and
            // the coding file checked is "demo.aco".
            const std::string base = recording.left(recording.size() - 3).toStdString();
            check(fileContains(cod / (base + "aco"), line),
                  "coding file holds \"" + QString::fromStdString(line) + "\"");
            // The project's register file is expected to hold the new code followed by "|".
            check(fileContains(cod / (p.ProjectName + ".amc"), "Schichtarbeit|"),
                  "register lists Schichtarbeit");
            click(find<QPushButton>(ws, "ResumeBtn"));
            wait(1500);
            shot("workspace_recording");

            // 2. The memo of the new segment, from the grid's "M" column.
            auto* cg = find<QTableWidget>(ws, "CG");
            // The row is looked up in the code column now, because the memo dialog is opened later
            // by clicking column 0 of that same row.
            const int row = rowOf(cg, 3, "Schichtarbeit");
            click(find<QPushButton>(ws, "PauseBtn"));
            // Armed before the click in column M below, since that click opens the memo window
            // modally and only returns after "b_msave" closes it.
            onModal([&](QWidget* memos) {
                auto* text = find<QPlainTextEdit>(memos, "m_memo");
                if (text)
                    text->setPlainText("Spricht zuerst über die Schichten,\n\ndann über den "
                                       "Schlaf.");
                shot("memo");
                click(find<QPushButton>(memos, "b_msave"));
            });
            clickCell(cg, row, 0);
            // After the memo is saved, column 0 of the row reads "X".
            check(cg && row >= 0 && cg->item(row, 0)->text() == "X", "memo marked in column M");

            // 3. Substitute: the first "Beruf" is found and the "OK" button armed.
            click(find<QPushButton>(ws, "substitB"));
            auto* holmc = find<QListWidget>(ws, "holmc");
            // Each of the two codes is clicked in the list only if it is present there.
            for (const char* code : {"Beruf", "Arbeit"}) {
                const auto items =
                    holmc ? holmc->findItems(code, Qt::MatchExactly) : QList<QListWidgetItem*>();
                if (!items.isEmpty())
                    QTest::mouseClick(holmc->viewport(), Qt::LeftButton, {},
                                      holmc->visualItemRect(items.first()).center());
            }
            click(find<QPushButton>(ws, "NextBtn"));
            check(find<QLineEdit>(ws, "RepEdit")->text().contains("Beruf"), "match shown");
            shot("workspace_replace");
            click(find<QPushButton>(ws, "FRCBtn"));

            // 4. The timeline of the catalogue.
            click(find<QPushButton>(ws, "BtnTimeLine"));
            // Set up before the catalogue row is clicked, because a click that opens a modal
            // window does not return until that window is closed here.
            onModal([&](QWidget* timeline) {
                check(timeline->windowTitle() == "Zeitlinie", "timeline open");
                shot("timeline");
                timeline->close();
            });
            clickCell(sg1, rowOf(sg1, 1, catalogue), 1);
            // Closing the workspace ends its modal loop, so the `runCommand` call below returns
            // and the transcript part can start.
            click(find<QPushButton>(ws, "CancBtn"));
        });
        // Opens the workspace modally; the callback armed above runs inside it.
        window.runCommand("MQual");

        // 5. A transcript: lines selected, coded with "Code", shown highlighted.
        onModal([&](QWidget* ws) {
            auto* sg1 = find<QTableWidget>(ws, "SG1");
            clickCell(sg1, rowOf(sg1, 1, transcript), 1);
            auto* view = find<gui::TranscriptView>(ws, "Transcript");
            check(view && view->lineCount() > 20, "transcript shows its lines");
            if (view)
                view->selectLines(6, 8);
            click(find<QPushButton>(ws, "CodeBtn"));
            auto* ecod1 = find<QLineEdit>(ws, "ecod1");
            if (ecod1) {
                ecod1->clear();
                QTest::keyClicks(ecod1, "Beruf");
            }
            click(find<QPushButton>(ws, "csaveBtn"));
            auto* cg = find<QTableWidget>(ws, "CG");
            const int row = rowOf(cg, 3, "Beruf");
            check(row >= 0 && cg->item(row, 1)->text().trimmed() == "6" &&
                      cg->item(row, 2)->text().trimmed() == "8",
                  "transcript segment 6 to 8 saved");
            clickCell(cg, row, 3);
            check(view && view->highlighted() == std::pair{6, 8}, "coded lines highlighted");
            shot("workspace_transcript");
            click(find<QPushButton>(ws, "CancBtn"));
        });
        window.runCommand("MQual");
        // Closing the last window ends `QApplication::exec`, which leads to the summary below.
        window.close();
    });
    QApplication::exec();
    // The summary line and exit code reflect every check from both workspaces.
    std::printf("%s\n", failures == 0 ? "all checks passed" : "some checks FAILED");
    return failures == 0 ? 0 : 1;
}
