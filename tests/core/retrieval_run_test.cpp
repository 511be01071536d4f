// The retrieval run over a project: the fixture tree tests/fixtures/retrieval/study with its
// expected work files, the listing copy and the "_DT.CSV" file.

#include "core/retrieval/retrieval_run.h"

#include "core/retrieval/catalogue.h"
#include "run_recorder.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace torva;
using namespace torva::retrieval;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// The fixture tree is only read: each Project copies its cod directory into a fresh temporary
// tree.
const fs::path Study = fs::path(TORVA8_FIXTURES) / "retrieval" / "study";

// One project per test, so a run never sees files written by another test.
struct Project {
    TempTree tree;
    AppContext app;
    RecordingInteraction ui;
    RunRecorder recorder; // the progress of run()
    // Paths handed to openEditor, in order.
    std::vector<std::string> opened;

    // nam names the data file list in the copied cod directory; the tests also use broken.nam and
    // other.nam, and the latter is not there.
    explicit Project(const std::string& nam = "study.nam") {
        // Copied rather than used in place, since tests delete and rewrite files there.
        fs::copy(Study / "cod", tree.cod(), fs::copy_options::recursive);
        deriveDirectories(app.Project, tree.prg());
        app.Project.ProjectName = "study";
        app.Project.NamFileName = nam;
    }

    // The catalogue is read from the copied topics.cco. Its name, given in catalogueFile, also
    // names the mode 40 outputs topics.txt and topics_DT.CSV.
    RetrievalResult run(int mode, bool bySpeaker = false, bool countMissing = true,
                        long long distance = 3) {
        RetrievalRequest r;
        r.settings.mode = static_cast<SearchMode>(mode);
        r.settings.bySpeaker = bySpeaker;
        r.settings.countMissing = countMissing;
        r.settings.distance = distance;
        r.catalogueFile = "topics.cco";
        r.searchCodes = loadCatalogue(fs::path(tree.cod()) / "topics.cco");
        // Progress hooks come from the recorder, and openEditor is replaced so the path is
        // recorded instead of opened.
        RunHooks hooks = recorder.hooks();
        hooks.openEditor = [this](const fs::path& p) { opened.push_back(p.string()); };
        return runRetrieval(app, r, ui, hooks);
    }

    std::string res(const std::string& name) const { return readFile(fs::path(tree.res()) / name); }
};

// Reads an expected file from expected/<dir> in the fixture, the work file by default.
std::string expected(const std::string& dir, const std::string& name = "work.}}}") {
    return readFile(Study / "expected" / dir / name);
}

// A run of the study whose work file is expected in tests/fixtures/.../expected/<dir>.
struct Case {
    int mode;
    bool bySpeaker;
    bool countMissing;
    // Subdirectory of expected that holds the files this run must produce.
    const char* dir;
};

// Runs the case on `p`: it completes with the expected work file.
RetrievalResult runCase(Project& p, const Case& c) {
    // Besides matching the work file, a completed run leaves the application's output lines empty.
    const auto r = p.run(c.mode, c.bySpeaker, c.countMissing);
    EXPECT_EQ(r.outcome, RetrievalOutcome::Completed);
    EXPECT_EQ(p.res("work.}}}"), expected(c.dir));
    EXPECT_TRUE(p.app.OutputLines.empty());
    return r;
}

} // namespace

// Modes 10 and 24, with and without speakers: only the work file is written, it is opened once,
// and no message is shown.
TEST(RetrievalRun, ListingsOfTheStudyProject) {
    for (const Case& c : {Case{10, false, true, "10"}, Case{10, true, true, "10-speaker"},
                          Case{24, false, true, "24"}}) {
        SCOPED_TRACE(c.dir);
        Project p;
        const auto r = runCase(p, c);
        const std::string work = (fs::path(p.tree.res()) / "work.}}}").string();
        EXPECT_EQ(p.opened, std::vector<std::string>{work});
        ASSERT_EQ(r.written.size(), 1u);
        EXPECT_EQ(r.written[0].string(), work);
        EXPECT_TRUE(p.ui.messages.empty());
    }
}

// Mode 40 writes three files in this order: the work file, then the listing and the table, both
// named after the catalogue. Only one file is opened, and a single message names the table's path.
TEST(RetrievalRun, FrequencyTableFiles) {
    for (const Case& c : {Case{40, false, true, "40"}, Case{40, false, false, "40-omit"},
                          Case{40, true, true, "40-speaker"}}) {
        SCOPED_TRACE(c.dir);
        Project p;
        const auto r = runCase(p, c);
        EXPECT_EQ(p.res("topics.txt"), expected(c.dir, "topics.txt"));
        EXPECT_EQ(p.res("topics_DT.CSV"), expected(c.dir, "topics_DT.CSV"));
        const fs::path res = p.tree.res();
        EXPECT_EQ(r.written, (std::vector<fs::path>{res / "work.}}}", res / "topics.txt",
                                                    res / "topics_DT.CSV"}));
        EXPECT_EQ(p.opened.size(), 1u);
        ASSERT_EQ(p.ui.messages.size(), 1u);
        EXPECT_EQ(p.ui.messages[0].text,
                  "Die Tabelle wird gespeichert in " + (res / "topics_DT.CSV").string());
        ASSERT_TRUE(r.table);
        EXPECT_EQ(r.table->rowCount(), 4u);
    }
}

// broken.nam reaches a data file whose coding file c.aco is missing. A recorder of its own is
// used, so items, percents and questions are counted from this call alone.
TEST(RetrievalRun, MissingCodingFileOfTheThirdFileEndsTheRun) {
    Project p("broken.nam");
    RetrievalRequest r;
    r.settings.mode = SearchMode::Particular;
    r.catalogueFile = "topics.cco";
    r.searchCodes = {"A", "B"};
    RunRecorder run;
    RunHooks hooks = run.hooks();
    hooks.openEditor = [&](const fs::path& f) { p.opened.push_back(f.string()); };
    const auto result = runRetrieval(p.app, r, p.ui, hooks);
    EXPECT_EQ(result.outcome, RetrievalOutcome::MissingCodingFile);
    // Two of the five files searched; the third was reached and has no coding file.
    EXPECT_EQ(run.items, (std::vector<std::string>{"a.txt", "interview.txt", "c.txt"}));
    // Each file is reported with the share done before it: 0, 1 and 2 of five files give 0, 20 and
    // 40.
    EXPECT_EQ(run.percents, (std::vector<int>{0, 20, 40}));
    // keepGoing is asked once before each of the three files reached.
    EXPECT_EQ(run.asked, 3u);
    ASSERT_EQ(p.ui.messages.size(), 1u);
    EXPECT_EQ(p.ui.messages[0].text, "Datei c.aco nicht gefunden!");
    // The listing of the files searched before the missing one is still written, but not opened.
    EXPECT_EQ(p.res("work.}}}"), expected("10-broken"));
    EXPECT_TRUE(p.opened.empty());
    EXPECT_EQ(result.written, std::vector<fs::path>{fs::path(p.tree.res()) / "work.}}}"});
}

// Unlike the broken list, here nothing was searched before the missing coding file, so the old
// work file stays and nothing is reported as written.
TEST(RetrievalRun, MissingFirstCodingFileWritesNoWorkFile) {
    Project p;
    writeFile(fs::path(p.tree.res()) / "work.}}}", "old result\r\n");
    fs::remove(fs::path(p.tree.cod()) / "a.aco");
    const auto r = p.run(10);
    EXPECT_EQ(r.outcome, RetrievalOutcome::MissingCodingFile);
    EXPECT_EQ(p.ui.messages.at(0).text, "Datei a.aco nicht gefunden!");
    EXPECT_EQ(p.res("work.}}}"), "old result\r\n");
    EXPECT_TRUE(r.written.empty());
}

// Three refusals, each ending the run before any work file exists.
TEST(RetrievalRun, RefusalsBeforeTheRun) {
    {
        Project p("other.nam");
        const auto r = p.run(10);
        EXPECT_EQ(r.outcome, RetrievalOutcome::NoDataFileList);
        EXPECT_EQ(p.ui.messages.at(0).text, "Datei other.nam nicht gefunden!");
    }
    {
        Project p;
        // With only an empty line and a blank line, the list counts as empty rather than missing.
        writeFile(fs::path(p.tree.cod()) / "study.nam", "\r\n  \r\n");
        const auto r = p.run(10);
        EXPECT_EQ(r.outcome, RetrievalOutcome::EmptyDataFileList);
        EXPECT_FALSE(fs::exists(fs::path(p.tree.res()) / "work.}}}"));
    }
    {
        Project p;
        RetrievalRequest r;
        r.catalogueFile = "topics.cco";
        // No search codes and empty hooks: the refusal comes with one message, and a run needs no
        // hooks set.
        const auto result = runRetrieval(p.app, r, p.ui, {});
        EXPECT_EQ(result.outcome, RetrievalOutcome::NoSearchCodes);
        EXPECT_EQ(p.ui.messages.size(), 1u);
        EXPECT_FALSE(fs::exists(fs::path(p.tree.res()) / "work.}}}"));
    }
}

// With speakers separated, speaker codes of the catalogue are left out of the counts. The warning
// that says so comes once per run, not once per data file.
TEST(RetrievalRun, SpeakerCodeMessageOncePerRun) {
    Project p;
    // Many data files: the message still comes once.
    writeFile(fs::path(p.tree.cod()) / "study.nam",
              crlf({"a.txt", "Interview.TXT", "b.mp3", "a.txt", "Interview.TXT"}));
    RetrievalRequest r;
    r.settings.mode = SearchMode::Frequency;
    r.settings.bySpeaker = true;
    r.catalogueFile = "speakers.cco";
    r.searchCodes = {"/$Anna", "A"};
    const auto result = runRetrieval(p.app, r, p.ui, {});
    EXPECT_EQ(result.outcome, RetrievalOutcome::Completed);
    ASSERT_EQ(p.ui.messages.size(), 2u);
    EXPECT_EQ(p.ui.messages[0].text,
              " Einerseits wird nach Sprechern getrennt gezählt -\r andererseits enthält Ihre "
              "Codeliste Sprechercodes:\r diese Sprechercodes werden hier nicht mitgezählt!");
    EXPECT_EQ(p.ui.messages[1].text.rfind("Die Tabelle wird gespeichert in ", 0), 0u);
    const std::string work = p.res("work.}}}");
    // A count line has a digit, ": " and the code, and no such line may name /$Anna.
    for (char digit = '0'; digit <= '9'; ++digit)
        EXPECT_EQ(work.find(std::string(1, digit) + ": /$Anna"), std::string::npos);
    // The table is named after the catalogue speakers.cco.
    EXPECT_TRUE(fs::exists(fs::path(p.tree.res()) / "speakers_DT.CSV"));
}

// stopAt 2 makes the third question answer no, so two files are searched.
TEST(RetrievalRun, StoppedBetweenFiles) {
    Project p;
    RetrievalRequest r;
    r.settings.mode = SearchMode::Particular;
    r.catalogueFile = "topics.cco";
    r.searchCodes = {"A", "B"};
    RunRecorder run;
    run.stopAt = 2; // asked before the third file
    const auto result = runRetrieval(p.app, r, p.ui, run.hooks());
    EXPECT_EQ(result.outcome, RetrievalOutcome::Stopped);
    // A stopped run opens nothing in the editor.
    EXPECT_TRUE(run.opened.empty());
    // The work file holds the two files searched before the stop.
    EXPECT_EQ(p.res("work.}}}"), expected("10-broken"));
}

TEST(RetrievalRun, WorkFileIsReplacedWholeWhenTheRunEnds) {
    Project p;
    std::vector<std::string> snapshots;
    RetrievalRequest r;
    r.settings.mode = SearchMode::Particular;
    r.catalogueFile = "topics.cco";
    r.searchCodes = {"A", "B"};
    RunHooks hooks;
    const fs::path work = fs::path(p.tree.res()) / "work.}}}";
    writeFile(work, "old result\r\n");
    // Reads the work file each time the run asks whether to go on.
    hooks.keepGoing = [&] {
        snapshots.push_back(readFile(work));
        return true;
    };
    runRetrieval(p.app, r, p.ui, hooks);
    // Meanwhile the old file stays; the new one comes whole, and no temporary file is left.
    EXPECT_EQ(snapshots, std::vector<std::string>(3, "old result\r\n"));
    EXPECT_EQ(readFile(work), expected("10"));
    // Afterwards the result directory holds the work file alone.
    EXPECT_EQ(std::distance(fs::directory_iterator(p.tree.res()), fs::directory_iterator()), 1);
}

// Letter case and extension do not matter: Interview.TXT and interview.txt also share one coding
// file, and the listing equals the plain study run's.
TEST(RetrievalRun, EntriesLeadingToOneCodingFileGetOneBlock) {
    Project p;
    // "a.txt" and "A.mp3" lead to the same coding file a.aco: the first entry's block only.
    writeFile(fs::path(p.tree.cod()) / "study.nam",
              crlf({"a.txt", "Interview.TXT", "A.mp3", "b.mp3", "interview.txt"}));
    const auto r = p.run(10);
    EXPECT_EQ(r.outcome, RetrievalOutcome::Completed);
    EXPECT_EQ(p.res("work.}}}"), expected("10"));
}

// Entries with a directory part, an absolute path, either separator, the parent directory, or a
// tab are refused before any search, and the message quotes the entry as written.
TEST(RetrievalRun, EntriesWithAPathAreRefused) {
    for (const char* entry :
         {"../outside.txt", "/etc/passwd.txt", "sub/a.txt", "sub\\a.txt", "..", "a\tb.txt"}) {
        SCOPED_TRACE(entry);
        Project p;
        writeFile(fs::path(p.tree.cod()) / "study.nam", crlf({"a.txt", entry, "b.mp3"}));
        const auto r = p.run(10);
        EXPECT_EQ(r.outcome, RetrievalOutcome::UnsafeDataFileList);
        ASSERT_EQ(p.ui.messages.size(), 1u);
        EXPECT_EQ(p.ui.messages[0].text,
                  "Ungültiger Dateiname in der Dateiliste des Projekts (mit Pfadangabe): " +
                      std::string(entry));
        EXPECT_FALSE(fs::exists(fs::path(p.tree.res()) / "work.}}}"));
    }
}

TEST(RetrievalRun, ProgressReachesItsEndBeforeTheTableIsSaved) {
    // The last report before the table message is 100. The second "a.txt" leads to the coding
    // file already searched, so three files are searched: each is named with the share done
    // before it, 0, 33, 66 (not 25, 50, 75), and the end is 100.
    Project p;
    writeFile(fs::path(p.tree.cod()) / "study.nam",
              crlf({"a.txt", "Interview.TXT", "b.mp3", "a.txt"}));
    const auto r = p.run(40);
    EXPECT_EQ(r.outcome, RetrievalOutcome::Completed);
    EXPECT_EQ(p.recorder.percents, (std::vector<int>{0, 33, 66, 100}));
    // The final report names no file.
    EXPECT_EQ(p.recorder.items, (std::vector<std::string>{"a.txt", "interview.txt", "b.mp3", ""}));
}

// An existing table whose name differs only in letter case counts as present, and the user is
// asked before it is replaced.
TEST(RetrievalRun, FrequencyTableAsksBeforeReplacingAFile) {
    const std::string question =
        "Eine Tabelle \rtopics_DT.CSV\r ist schon vorhanden -\rwollen Sie diese Tabelle "
        "überschreiben?";
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        Project p;
        // a data table the user saved and edited under the same name (other letter case)
        const fs::path edited = fs::path(p.tree.res()) / "Topics_DT.csv";
        writeFile(edited, "edited;table\r\n");
        // The single question gets this answer.
        p.ui.scriptAnswers({replace});
        const auto r = p.run(40);
        EXPECT_EQ(r.outcome, RetrievalOutcome::Completed);
        ASSERT_EQ(p.ui.questions.size(), 1u);
        EXPECT_EQ(p.ui.questions[0].title, "Achtung:");
        EXPECT_EQ(p.ui.questions[0].text, question);
        // the table is shown and the listing written either way
        ASSERT_TRUE(r.table);
        EXPECT_EQ(p.res("work.}}}"), expected("40"));
        EXPECT_EQ(p.res("topics.txt"), expected("40", "topics.txt"));
        EXPECT_EQ(p.opened.size(), 1u);
        // Yes puts the new table into the edited file, and no leaves that file as the user left
        // it.
        EXPECT_EQ(readFile(edited), replace ? expected("40", "topics_DT.CSV") : "edited;table\r\n");
        // On no, the table is neither counted as written nor announced.
        EXPECT_EQ(r.written.size(), replace ? 3u : 2u);
        EXPECT_EQ(p.ui.messages.size(), replace ? 1u : 0u);
        EXPECT_TRUE(p.app.OutputLines.empty());
    }
}

// With neither the project name nor the data file list name set, the run ends with the request to
// open a project first and writes nothing.
TEST(RetrievalRun, NoProjectOpenSaysSo) {
    Project p;
    p.app.Project.ProjectName.clear();
    p.app.Project.NamFileName.clear();
    const auto r = p.run(10);
    EXPECT_EQ(r.outcome, RetrievalOutcome::NoProject);
    EXPECT_EQ(p.ui.messageTexts(),
              std::vector<std::string>{
                  "Kein Projekt geöffnet -\rbitte zuerst im Menu \"Projekt\" ein Projekt öffnen!"});
    EXPECT_FALSE(fs::exists(fs::path(p.tree.res()) / "work.}}}"));
}
