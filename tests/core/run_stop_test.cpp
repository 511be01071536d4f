// Every long run over the project's files stops where its hooks ask it to, before a data file:
// the files done are new, the others as they were, and what depends on all of them (the
// register, an archive, an imported project) is either made right or not made at all.
#include "core/agreement/agreement_run.h"
#include "core/coding/convert_v7.h"
#include "core/exchange/qdpx_export.h"
#include "core/exchange/qdpx_import.h"
#include "core/linkage/predefined.h"
#include "core/maintenance/code_in_all_files.h"
#include "core/maintenance/metacode_apply.h"
#include "core/maintenance/multiple_codes.h"
#include "core/maintenance/register_repair.h"
#include "core/tables/table_analysis.h"
#include "core/text/paths.h"
#include "exchange_support.h"
#include "linkage_fixture.h"
#include "maintenance_fixture.h"
#include "run_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Project P over a.mp3 and b.mp3, both coded with A and B.
struct Maint : MaintenanceProject {
    // Both coding files hold one A and one B coding, so the register starts at A|2 and B|2. The
    // expectations below show each count following the number of files that still hold the code.
    // meta.mcd pairs the metacode M with A.
    Maint() : MaintenanceProject({"a.mp3", "b.mp3"}) {
        put("a.aco", {"    1    5A", "    9   12B"});
        put("b.aco", {"    3    4A", "    7    8B"});
        put("P.amc", {"A|2", "B|2"});
        writeFile(cod("meta.mcd"), crlf({"M", "A"}));
    }
};

} // namespace

TEST(RunStop, MaintenanceStoppedBeforeTheSecondFile) {
    using namespace torva::maintenance;
    // One maintenance run per case: run starts it with the stopping hooks, a is a.aco as expected
    // after the stop, and reg is the register as expected.
    struct Case {
        const char* what;
        std::function<void(Maint&, const RunHooks&)> run;
        std::vector<std::string> a; // a.aco afterwards
        std::vector<std::string> reg;
    };
    // The optional returned by chooseDefinition is dereferenced unchecked, so the meta.mcd that
    // Maint writes must be found.
    const auto definition = [](Maint& m) { return *chooseDefinition(m.p, "meta.mcd", m.ui); };
    const std::vector<Case> cases = {
        {"delete",
         [](Maint& m, const RunHooks& h) {
             // The codes offered by openForDelete are passed on, so the run works on the project's
             // own code list.
             deleteCodeInAllFiles(m.p, openForDelete(m.p, m.ui).codes, "A", m.ui, h);
         },
         {"    9   12B"},
         {"A|1", "B|2"}},
        {"replace",
         [](Maint& m, const RunHooks& h) {
             // Every confirmation the replace run asks for is answered yes.
             m.ui.defaultAnswer = true;
             replaceCodeInAllFiles(m.p, openForReplace(m.p, m.ui).codes, "A", "C", m.ui, h);
         },
         {"    1    5C", "    9   12B"},
         {"A|1", "B|2", "C|1"}},
        {"metacode replaces",
         [&](Maint& m, const RunHooks& h) {
             // Replace mode puts M in place of A at the same positions. Add mode, below, keeps A
             // and adds M beside it, which is why the register keeps A|2 only there.
             applyMetacode(m.p, definition(m), ModeReplaceByMetacode, m.ui, h);
         },
         {"    1    5M", "    9   12B"},
         {"A|1", "B|2", "M|1"}},
        {"metacode added",
         [&](Maint& m, const RunHooks& h) {
             applyMetacode(m.p, definition(m), ModeAddMetacode, m.ui, h);
         },
         {"    1    5A", "    1    5M", "    9   12B"},
         {"A|2", "B|2", "M|1"}},
        {"multiple codes",
         [](Maint& m, const RunHooks& h) {
             // The empty entries next to C add nothing: a.aco gains only the C coding.
             insertMultipleCodes(m.p, "A", {"C", "", ""}, m.ui, h);
         },
         {"    1    5A", "    1    5C", "    9   12B"},
         {"A|2", "B|2", "C|1"}},
    };
    // A fresh Maint per case keeps one run's changes out of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Maint m;
        // b.aco is read before the run so it can be compared byte for byte afterwards.
        const std::string b = m.get("b.aco");
        RunRecorder stop;
        // With stopAt 1 the recorder's hooks end the run before the second data file, as the items
        // check shows: only a.mp3 was reported.
        stop.stopAt = 1;
        c.run(m, stop.hooks());
        EXPECT_EQ(stop.items, std::vector<std::string>{"a.mp3"});
        EXPECT_EQ(m.get("a.aco"), crlf(c.a));
        EXPECT_EQ(m.get("b.aco"), b);
        // Nothing was started for b: neither b.ac_ nor a $mco00 file for b exists.
        EXPECT_FALSE(fs::exists(m.cod("b.ac_")));
        EXPECT_FALSE(fs::exists(m.mco("$mco00b.mco")));
        // The register counts what the files hold now.
        EXPECT_EQ(m.get("P.amc"), crlf(c.reg));
        // back() on an empty vector is undefined, hence the assert first.
        ASSERT_FALSE(m.ui.messages.empty());
        EXPECT_EQ(m.ui.messages.back().text, StoppedAfterOneOfTwo);
    }
}

// With empty hooks the apply runs to the end (Applied); only the undo afterwards is stopped.
TEST(RunStop, UndoOfAMetacodeStoppedBeforeTheSecondFile) {
    using namespace torva::maintenance;
    Maint m;
    const auto chosen = chooseDefinition(m.p, "meta.mcd", m.ui);
    ASSERT_EQ(applyMetacode(m.p, *chosen, ModeReplaceByMetacode, m.ui, {}).outcome,
              ApplyOutcome::Applied);
    RunRecorder stop;
    stop.stopAt = 1;
    // The undo stops after a: a.aco has A back while b.aco keeps M, and the register counts that
    // mix.
    const auto r = restoreMetacodeSet(m.p, "$mco00", m.ui, stop.hooks());
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(m.get("a.aco"), crlf({"    1    5A", "    9   12B"}));
    EXPECT_EQ(m.get("b.aco"), crlf({"    3    4M", "    7    8B"}));
    EXPECT_EQ(m.get("P.amc"), crlf({"A|1", "B|2", "M|1"}));
    EXPECT_EQ(m.ui.messages.back().text, StoppedAfterOneOfTwo);
}

TEST(RunStop, ReconstructionStoppedWritesNothing) {
    using namespace torva::maintenance;
    Maint m;
    // Read before the run for an exact comparison afterwards.
    const std::string ini = readFile(m.tree.path() / "prg" / "torva8.ini");
    RunRecorder stop;
    stop.stopAt = 1;
    const auto r = reconstructRegister(m.p, "P.nam", m.ui, stop.hooks());
    EXPECT_EQ(r.outcome, ReconstructOutcome::Stopped);
    EXPECT_TRUE(r.written.empty());
    EXPECT_EQ(m.get("P.amc"), crlf({"A|2", "B|2"}));
    EXPECT_FALSE(fs::exists(m.cod("tva8{mem.fil")));
    EXPECT_EQ(readFile(m.tree.path() / "prg" / "torva8.ini"), ini);
    EXPECT_TRUE(m.ui.messages.empty());
}

TEST(RunStop, LinkageKeepsTheSequenceCodesOfTheFilesDone) {
    using namespace torva::linkage;
    // The same three codings, out of start order, go into both files.
    const std::vector<std::string> lines = {L("30", "40", "B"), L("10", "20", "A"),
                                            L("35", "36", "C")};
    LinkProject p({"a.txt", "b.txt"}, {{"a.aco", lines}, {"b.aco", lines}});
    const std::string b = readFile(p.cod("b.aco"));
    // SEQ is the new code the request names; its expected line in a.aco runs from 30 to 36.
    PredefinedRequest r{12, {"A", "B", "C", "C"}, {"0"}, "SEQ"};
    // The one question the linkage asks is answered yes.
    p.ui.scriptAnswers({true});
    RunRecorder stop;
    stop.stopAt = 1;
    const auto result = runPredefined(p.app, r, p.ui, stop.hooks());
    EXPECT_EQ(result.outcome, LinkageOutcome::Stopped);
    // a.aco comes back in start order with the SEQ line added, and the register counts SEQ in the
    // one file done.
    EXPECT_EQ(readFile(p.cod("a.aco")), crlf({L("10", "20", "A"), L("30", "36", "SEQ"),
                                              L("30", "40", "B"), L("35", "36", "C")}));
    EXPECT_EQ(readFile(p.cod("b.aco")), b);
    EXPECT_EQ(readFile(p.cod("p.amc")), crlf({"A|2", "B|2", "C|2", "SEQ|1"}));
    // The work file holds the block of the file done; it is not opened.
    EXPECT_NE(p.work().find(" --> Datei: a.txt"), std::string::npos);
    EXPECT_EQ(p.work().find(" --> Datei: b.txt"), std::string::npos);
    // A stopped linkage opens no editor and puts nothing in the output lines.
    EXPECT_TRUE(stop.opened.empty());
    EXPECT_TRUE(p.app.OutputLines.empty());

    // Stopped before the first file: the last work file stays as it was.
    LinkProject q({"a.txt"}, {{"a.aco", {L("1", "5", "A"), L("3", "4", "B")}}});
    // An older work file, which must survive the stop unchanged.
    writeFile(fs::path(q.tree.res()) / "work.}}}", "old\r\n");
    RunRecorder first;
    first.stopAt = 0;
    EXPECT_EQ(runPredefined(q.app, {2, {"A", "B"}, {"0"}, ""}, q.ui, first.hooks()).outcome,
              LinkageOutcome::Stopped);
    EXPECT_EQ(q.work(), "old\r\n");
}

// A project of two files, each with /w over the whole text and one Lob coding, plus a one-column,
// one-row definition t.ata.
TEST(RunStop, TableAnalysisAndAgreementStopWithoutResults) {
    TempTree tree;
    AppContext app;
    deriveDirectories(app.Project, tree.prg());
    app.Project.ProjectName = "T";
    app.Project.NamFileName = "T.nam";
    const fs::path cod = tree.path() / "cod";
    writeFile(cod / "T.nam", crlf({"a.txt", "b.txt"}));
    for (const char* f : {"a.aco", "b.aco"})
        writeFile(cod / f, crlf({"    0   99/w", "    1    5Lob"}));
    writeFile(cod / "t.ata", crlf({"1", "0", "0", "1", "/w", "Lob"}));
    // One interaction object is shared by every run below, so the final empty-messages check
    // covers every stop in the test.
    RecordingInteraction ui;
    // Both kinds of table analysis stop before the second file, with nothing written and no output
    // lines.
    for (const auto kind : {tables::AnalysisKind::Codes, tables::AnalysisKind::Frequencies}) {
        RunRecorder stop;
        stop.stopAt = 1;
        const auto r = tables::runTableAnalysis(app, kind, "t.ata", ui, stop.hooks());
        EXPECT_EQ(r.outcome, tables::AnalysisOutcome::Stopped);
        EXPECT_TRUE(r.written.empty());
        EXPECT_TRUE(app.OutputLines.empty());
    }

    // The other coder's directory for the agreement run, holding one Lob coding per file.
    TempDir other;
    for (const char* f : {"a.aco", "b.aco"})
        writeFile(other.path() / f, crlf({"    1    5Lob"}));
    agreement::AgreementRequest request;
    request.otherCodDir = other.str();
    RunRecorder stop;
    stop.stopAt = 1;
    EXPECT_EQ(agreement::runAgreement(app, request, ui, stop.hooks()).outcome,
              agreement::AgreementOutcome::Stopped);
    EXPECT_EQ(stop.items, std::vector<std::string>{"a.txt"});
    // No run in this test leaves a result file in res.
    EXPECT_TRUE(text::listFiles(tree.path() / "res").empty());
    EXPECT_TRUE(ui.messages.empty());
}

// alt.prj and alt.nam describe an older project whose data files a.wav and c.txt have the coding
// files a.aco and c.aco.
TEST(RunStop, ConversionLeavesTheFilesNotReached) {
    TempTree tree;
    const fs::path cod = tree.path() / "cod";
    writeFile(cod / "alt.prj", crlf({"1", "text", "alt", "C:\\T7", "C:\\T7\\cod", "C:\\T7\\mco",
                                     "C:\\T7\\res", "C:\\T7\\prg", "alt.nam", "C:\\ed.exe"}));
    writeFile(cod / "alt.nam", crlf({"a.wav", "c.txt"}));
    // Start and end in ten columns each, the code in sixty.
    const auto v7 = [](const std::string& code) {
        return std::string(9, ' ') + "1" + std::string(9, ' ') + "2" + code +
               std::string(60 - code.size(), ' ');
    };
    writeFile(cod / "a.aco", crlf({v7("ANGST")}));
    writeFile(cod / "c.aco", crlf({v7("WUT")}));
    RecordingInteraction ui;
    // Reading the project must succeed before its files can be converted.
    const auto project = coding::readV7Project(tree.cod(), "alt.prj", ui);
    ASSERT_TRUE(project);
    RunRecorder stop;
    stop.stopAt = 1;
    const auto r = coding::convertV7CodingFiles(tree.cod(), *project, ui, stop.hooks());
    EXPECT_TRUE(r.stopped);
    // The converted line has five-column position fields, while c.aco, never reached, keeps its
    // old form and gets no .v7 file.
    EXPECT_EQ(readFile(cod / "a.aco"), crlf({"    1    2ANGST"}));
    EXPECT_EQ(readFile(cod / "c.aco"), crlf({v7("WUT")}));
    EXPECT_FALSE(fs::exists(cod / "c.aco.v7"));
}

// The old archive's contents and every file in res are captured, and each stop must leave them
// exactly as they were.
TEST(RunStop, ExportStoppedLeavesTheArchiveAsItWas) {
    TempTree tree;
    copyDemo(tree, TORVA8_DEMO);
    const ProjectState p = projectIn(tree, "Demo");
    const auto archive = fs::path(tree.res()) / "Demo.qdpx";
    writeFile(archive, "the archive of yesterday");
    const auto before = snapshot(tree.res());
    // Stopped while the export is prepared (before the second data file), and while the
    // archive is written (the first question after the four data files).
    for (const std::size_t at : {1u, 4u, 6u}) {
        SCOPED_TRACE(at);
        RecordingInteraction ui;
        ui.defaultAnswer = true; // replace the existing archive
        RunRecorder stop;
        stop.stopAt = at;
        // Each stop yields Stopped and shows no message.
        const auto r = exchange::exportProject(p, archive, ui, stop.hooks());
        EXPECT_EQ(r.outcome, exchange::ExportOutcome::Stopped);
        EXPECT_EQ(snapshot(tree.res()), before);
        EXPECT_EQ(ui.messages.size(), 0u);
    }
}

// An archive is made once with empty hooks, then imported into fresh trees.
TEST(RunStop, ImportStopsWhileBuildingAndNeverWhileMovingIn) {
    TempTree from;
    copyDemo(from, TORVA8_DEMO);
    const auto archive = fs::path(from.res()) / "Demo.qdpx";
    RecordingInteraction exportUi;
    ASSERT_EQ(exchange::exportProject(projectIn(from, "Demo"), archive, exportUi, {}).outcome,
              exchange::ExportOutcome::Exported);

    // Before the third source (planning) and before the second one (building): nothing written.
    for (const std::size_t at : {2u, 5u}) {
        SCOPED_TRACE(at);
        TempTree to;
        // Each stop gets its own empty target tree, whose snapshot must not change.
        AppContext app = appIn(to);
        const auto before = snapshot(to.path());
        RecordingInteraction ui;
        RunRecorder stop;
        stop.stopAt = at;
        EXPECT_EQ(exchange::importProject(app, archive, "Kopie", ui, stop.hooks()).outcome,
                  exchange::ImportOutcome::Stopped);
        EXPECT_EQ(snapshot(to.path()), before);
        EXPECT_TRUE(ui.messages.empty());
    }

    // The last step says that it cannot be stopped, and nothing asks after it.
    TempTree to;
    AppContext app = appIn(to);
    RecordingInteraction ui;
    std::vector<std::string> events;
    RunHooks hooks;
    // These hooks never stop the run. They record every progress report as percent and item, and
    // every keepGoing call as ?.
    hooks.onProgress = [&](int percent, std::string_view item) {
        events.push_back(std::to_string(percent) + " " + std::string(item));
    };
    hooks.keepGoing = [&] {
        events.emplace_back("?");
        return true;
    };
    ASSERT_EQ(exchange::importProject(app, archive, "Kopie", ui, hooks).outcome,
              exchange::ImportOutcome::Imported);
    // Both final events are progress reports, so no keepGoing call follows the 95 percent notice.
    const std::vector<std::string> end(events.end() - 2, events.end());
    EXPECT_EQ(end, (std::vector<std::string>{"95 Die Dateien werden in die Installation "
                                             "übernommen - dieser Schritt kann nicht "
                                             "abgebrochen werden, bitte warten ...",
                                             "100 Kopie"}));
    // A full import calls keepGoing eight times.
    EXPECT_EQ(std::count(events.begin(), events.end(), "?"), 8);
}
