// import-transcript end to end on the demo: the demo's WebVTT file becomes a transcript whose
// speaker codes serve the retrieval by speaker and the speaker comparison at once; the
// refusals of a recording outside the project, a name with a path and a file that holds no
// subtitles.
#include "cli_runner.h"
#include "exchange_support.h"

#include <gtest/gtest.h>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// The demo project copied into a temporary tree, with the demo's interview1.vtt placed in res and
// Demo opened as the current project.
struct DemoTree {
    TempTree tree;
    DemoTree() {
        copyDemo(tree, TORVA8_DEMO);
        fs::copy_file(fs::path(TORVA8_DEMO) / "res" / "interview1.vtt",
                      fs::path(tree.res()) / "interview1.vtt");
        // EXPECT rather than ASSERT, since an ASSERT cannot stop a constructor; a failed open is
        // reported and the test goes on.
        EXPECT_EQ(runIn(tree, {"open-project", "Demo"}).status, 0);
    }
    fs::path cod() const { return tree.path() / "cod"; }
};

} // namespace

TEST(TranscriptCli, DemoTranscriptImportsAndItsSpeakersServeTheAnalyses) {
    DemoTree d;
    // The recording's coding before the import, to show later that the import leaves it as it was.
    const std::string recordingBefore = readFile(d.cod() / "interview1.aco");
    const auto r = runIn(d.tree, {"import-transcript", "interview1.vtt", "interview1.mp3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path base = d.tree.path(), res = base / "res";
    // The import prints each file it wrote, in order: the report in res, the transcript at the
    // base, its .aco, its .tmap, the recording's .aco and the project's list of files.
    EXPECT_EQ(r.out, (res / "interview1.mp3_Import.txt").string() + "\n" +
                         (base / "interview1.mp3.txt").string() + "\n" +
                         (d.cod() / "interview1.mp3.aco").string() + "\n" +
                         (d.cod() / "interview1.mp3.tmap").string() + "\n" +
                         (d.cod() / "interview1.aco").string() + "\n" +
                         (d.cod() / "Demo.nam").string() + "\n");
    // The report's summary names the source, the recording and the format, counts lines, speaker
    // changes and lines without a speaker, and gives the report's path.
    EXPECT_EQ(r.err, "Information: Import von interview1.vtt als interview1.mp3.txt (Aufnahme "
                     "interview1.mp3, WebVTT)\n8 Transkriptzeilen, 6 Sprecherwechsel, 0 Zeilen "
                     "ohne Sprecher\nKeine Auffälligkeiten.\nBericht: " +
                         (res / "interview1.mp3_Import.txt").string() + "\n");
    // The transcript is listed directly after its recording in Demo.nam.
    EXPECT_EQ(readFile(d.cod() / "Demo.nam"),
              "interview1.mp3\r\ninterview1.mp3.txt\r\ninterview2.mp3\r\ninterview3.ogg\r\n"
              "transkript1.txt\r\n");
    EXPECT_EQ(readFile(d.cod() / "interview1.mp3.aco"),
              "    1    1/$Interviewer\r\n    2    3/$Befragte\r\n    4    4/$Interviewer\r\n"
              "    5    6/$Befragte\r\n    7    7/$Interviewer\r\n    8    8/$Befragte\r\n");
    // The demo recording was already coded by speaker at these very times.
    EXPECT_EQ(readFile(d.cod() / "interview1.aco"), recordingBefore);
    // The transcript's first line keeps the speaker's name before the cue text.
    const std::string transcript = readFile(base / "interview1.mp3.txt");
    EXPECT_EQ(transcript.substr(0, transcript.find("\r\n")),
              "Interviewer: Wie sieht ein normaler Arbeitstag bei Ihnen auf der Station aus?");
    EXPECT_EQ(readFile(d.cod() / "interview1.mp3.tmap").substr(0, 35),
              "interview1.mp3\r\n1;0;33\r\n2;42;79\r\n3;");

    // Again: the transcript's files are replaced only with --yes.
    auto again = runIn(d.tree, {"import-transcript", "interview1.vtt", "interview1.mp3"});
    // A second import without --yes is answered NEIN with status 1.
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("Ersetzen?\n-> NEIN"), std::string::npos) << again.err;
    // FILE also works as a full path into res; with --yes the transcript's files are replaced and
    // the status is 0.
    EXPECT_EQ(runIn(d.tree, {"import-transcript", (res / "interview1.vtt").string(),
                             "interview1.mp3", "--yes"})
                  .status,
              0);

    // The speaker codes of both files drive the by-speaker retrieval and the speaker
    // comparison; one code on each side is all the comparison needs besides them.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"code", "interview1.mp3.txt", "1", "1", "Frage"},
                                               {"code", "interview1.mp3.txt", "2", "3", "Arbeit"},
                                               {"code", "interview1.mp3", "0", "33", "Frage"}})
        ASSERT_EQ(runIn(d.tree, args).status, 0);
    ASSERT_EQ(runIn(d.tree, {"retrieve", "10", "Themen", "--by-speaker"}).status, 0);
    const std::string bySpeaker = readFile(res / "work.}}}");
    EXPECT_NE(bySpeaker.find(" Suche nach bestimmten Codierungen in >>interview1.mp3.txt<<\r\n"
                             " -----------------------------------------------------------\r\n"
                             " \r\n /$  Segment: /$Befragte\r\n/--> Arbeit\r\n      2-    3: "
                             "Arbeit\r\n"),
              std::string::npos)
        << bySpeaker;
    // The speaker comparison also writes work.}}}, so it is read only after this run and holds the
    // new listing.
    ASSERT_EQ(runIn(d.tree,
                    {"speakers", "1", "/$Interviewer", "/$Befragte", "--codes", "Frage", "Arbeit"})
                  .status,
              0);
    const std::string turns = readFile(res / "work.}}}");
    // In the recording, Frage at 0 to 33 is followed by an Arbeit at 42 to 119 that comes with the
    // demo, and the pair counts as one confirmation.
    EXPECT_NE(turns.find(" --> Datei: interview1.mp3-----------------------------------------\r\n"
                         "     0-   33: Frage\r\n            ->     42-  119: Arbeit\r\n"
                         " 1 Bestätigung/en\r\n"),
              std::string::npos)
        << turns;
    EXPECT_NE(turns.find(" --> Datei: interview1.mp3.txt-----------------------------------------"
                         "\r\n     1-    1: Frage\r\n            ->      2-    3: Arbeit\r\n"
                         " 1 Bestätigung/en\r\n"),
              std::string::npos)
        << turns;
}

// Every refusal must print nothing on stdout and leave the whole tree as the snapshot shows it,
// including the added notizen.txt, which holds plain text without times.
TEST(TranscriptCli, Refusals) {
    DemoTree d;
    writeFile(fs::path(d.tree.res()) / "notizen.txt", "Nur ein Text.\r\nOhne Zeiten.\r\n");
    const auto before = snapshot(d.tree.path());
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // A recording not in the project, a transcript name with a path (a usage error, status 2), a
    // file that is no SRT or WebVTT, and a text file given as the recording.
    const Case cases[] = {
        {{"import-transcript", "interview1.vtt", "poet1.mp3"},
         1,
         "Fehler: Die Aufnahme poet1.mp3 gehört nicht zum aktuellen Projekt.\n"},
        {{"import-transcript", "interview1.vtt", "interview1.mp3", "--name", "../raus"},
         2,
         "torva8: Der Name des Transkripts darf keine Pfadangabe enthalten: ../raus\n"},
        {{"import-transcript", "notizen.txt", "interview1.mp3"},
         1,
         "Fehler: notizen.txt ist keine Untertiteldatei (SRT oder WebVTT).\n"},
        {{"import-transcript", "interview1.vtt", "transkript1.txt"},
         1,
         "Fehler: transkript1.txt ist eine Textdatei, keine Aufnahme.\n"},
    };
    for (const auto& c : cases) {
        const auto r = runIn(d.tree, c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1];
        // Only the start of err is compared, since messages may go on after it.
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(snapshot(d.tree.path()), before);
}
