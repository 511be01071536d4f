// Subtitle files to transcripts: a table of small SRT and WebVTT files read by FFmpeg's
// demuxers, with the transcript lines, speaker segments, times and report lines they must give;
// and the import into a project tree.
#include "core/app/interaction.h"
#include "core/coding/transcript_import.h"
#include "core/exchange/qdpx_export.h"
#include "core/text/text_file.h"
#include "temp_tree.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#ifdef TORVA8_SUBTITLE_READER
#include "media/subtitle_reader.h"
#endif

using namespace torva;
using namespace torva::coding;
namespace fs = std::filesystem;

namespace {

using L = text::Lines;

// Each raw cue text goes through readCueText, which returns a speaker and a plain text. A speaker
// comes from a voice tag, where dotted class names such as ".laut.leise" are dropped, or from a
// leading "Name:" followed by a blank. Tags, braces and timestamps are removed, entities are
// resolved and line breaks become blanks. A colon stays part of the text after a clock time, after
// a phrase with a comma, after a prefix as long as "Das ist eine viel zu lange Einleitung", or
// when no blank follows it.
TEST(TranscriptCueText, SpeakersMarkupAndReferences) {
    struct Case {
        const char* raw;
        const char* speaker;
        const char* text;
    };
    const Case cases[] = {
        {"<v Anna>Hallo</v>", "Anna", "Hallo"},
        {"<v.laut.leise Ben Meier>Ja <b>gut</b>", "Ben Meier", "Ja gut"},
        {"Anna: Hallo\nzweite Zeile", "Anna", "Hallo zweite Zeile"},
        {"<i>Dr Klein:</i> nun", "Dr Klein", "nun"},
        {"Es ist 12:30 Uhr", "", "Es ist 12:30 Uhr"},
        {"Also, meine Frage: warum?", "", "Also, meine Frage: warum?"},
        {"Das ist eine viel zu lange Einleitung: nein", "",
         "Das ist eine viel zu lange Einleitung: nein"},
        {"{\\an8}Tom &amp; Jerry &lt;3", "", "Tom & Jerry <3"},
        {"<00:01.500>Wort <c.gelb>für</c> Wort", "", "Wort für Wort"},
        {"Anna:ohne Blank", "", "Anna:ohne Blank"},
    };
    for (const auto& c : cases) {
        const CueText t = readCueText(c.raw);
        EXPECT_EQ(t.speaker, c.speaker) << c.raw;
        EXPECT_EQ(t.text, c.text) << c.raw;
    }
}

// Milliseconds become tenths of a second, with a half rounded up: 1049 ms is 10.49, giving 10, and
// 1050 ms is 10.5, giving 11. 9999949 ms gives 99999, the largest value the five-character
// position fields hold.
TEST(TranscriptTimes, TenthsAreRoundedToTheNearest) {
    EXPECT_EQ(tenthsOf(0), 0);
    EXPECT_EQ(tenthsOf(1049), 10);
    EXPECT_EQ(tenthsOf(1050), 11);
    EXPECT_EQ(tenthsOf(9999949), 99999);
}

#ifdef TORVA8_SUBTITLE_READER

// One subtitle file's bytes together with everything the transcript built from it must hold;
// issues are the report lines in the order they are expected.
struct FileCase {
    const char* name;
    std::string bytes;
    const char* format;
    L lines;
    L recording;  // speaker segments on the recording
    L transcript; // speaker segments on the transcript
    // Each entry is a transcript line number with its start and end in tenths; for example,
    // 00:01.050 to 00:02.540 gives {1, 11, 25}.
    std::vector<TimeMapEntry> times;
    L issues;
};

std::vector<FileCase> fileCases() {
    return {
        {"WebVTT voice tags, joined, hours and none, LF",
         "WEBVTT\n\n00:01.050 --> 00:02.540\n<v Anna>Guten Tag.</v>\n\n"
         "00:02.540 --> 00:04.000\n<v Anna>Wie geht's?\n\n"
         "00:00:04.200 --> 00:00:06.049\n<v.laut Ben Meier>Gut, <i>danke</i> &amp; selbst?\n",
         "WebVTT",
         {"Anna: Guten Tag.", "Anna: Wie geht's?", "Ben Meier: Gut, danke & selbst?"},
         {"   11   40/$Anna", "   42   60/$Ben Meier"},
         {"    1    2/$Anna", "    3    3/$Ben Meier"},
         {{1, 11, 25}, {2, 25, 40}, {3, 42, 60}},
         {}},
        {"SRT with BOM, CR LF, Name: prefixes and a line without speaker",
         "\xEF\xBB\xBF"
         "1\r\n00:00:01,000 --> 00:00:03,000\r\nAnna: Erste Zeile\r\nzweite Zeile\r\n\r\n"
         "2\r\n00:00:03,000 --> 00:00:05,000\r\nBen: Antwort\r\n\r\n"
         "3\r\n00:00:05,500 --> 00:00:07,000\r\n(Lachen)\r\n",
         "SRT",
         {"Anna: Erste Zeile zweite Zeile", "Ben: Antwort", "(Lachen)"},
         {"   10   30/$Anna", "   30   50/$Ben"},
         {"    1    1/$Anna", "    2    2/$Ben"},
         {{1, 10, 30}, {2, 30, 50}, {3, 55, 70}},
         {}},
        {"SRT in Windows-1252",
         "1\n00:00:01,000 --> 00:00:02,000\nJ\xFCrgen: Gr\xFC\xDF"
         "e aus K\xF6ln\n\n2\n00:00:02,000 --> 00:00:03,000\nJ\xFCrgen: \x84so\x93\n",
         "SRT",
         {"Jürgen: Grüße aus Köln", "Jürgen: „so“"},
         {"   10   30/$Jürgen"},
         {"    1    2/$Jürgen"},
         {{1, 10, 20}, {2, 20, 30}},
         {}},
        {"SRT with an empty cue, a broken time line, overlapping, unordered and late cues",
         "1\n00:00:01,000 --> 00:00:04,000\nAnna: eins\n\n"
         "2\n00:00:03,000 --> 00:00:05,000\nBen: überlappt\n\n"
         "3\n00:00:06,000 --> 00:00:07,000\n\n"
         "4\n00:08,000 --> 00:09,000\nAnna: ohne Stunde\n\n"
         "5\n00:00:20,000 --> 00:00:21,000\nAnna: später\n\n"
         "6\n00:00:10,000 --> 00:00:11,000\nBen: früher\n\n"
         "7\n02:46:39,000 --> 02:46:41,000\nAnna: Ende zu spät\n\n"
         "8\n02:47:00,000 --> 02:47:01,000\nAnna: Anfang zu spät\n",
         "SRT",
         {"Anna: eins", "Ben: überlappt", "Ben: früher", "Anna: später", "Anna: Ende zu spät",
          "Anna: Anfang zu spät"},
         {"   10   40/$Anna", "   30  110/$Ben", "  20099999/$Anna"},
         {"    1    1/$Anna", "    2    3/$Ben", "    4    6/$Anna"},
         {{1, 10, 40}, {2, 30, 50}, {3, 100, 110}, {4, 200, 210}, {5, 99990, 99999}},
         {"Dateizeile 10: Untertitel ohne Text – ausgelassen",
          "Dateizeile 13: Zeitangabe nicht lesbar (00:08,000 --> 00:09,000) – Untertitel "
          "ausgelassen",
          "Transkriptzeile 2 (ab 0:00:03.000): überlappt den vorigen Untertitel (bis "
          "0:00:04.000) – behalten",
          "Transkriptzeile 4 (ab 0:00:20.000): stand in der Datei vor einem früheren "
          "Untertitel – nach der Anfangszeit eingeordnet",
          "Transkriptzeile 5 (bis 2:46:41.000): Ende über 99999 Zehntelsekunden – auf 99999 "
          "gekürzt",
          "Transkriptzeile 6 (ab 2:47:00.000): Zeit über 99999 Zehntelsekunden – Zeile "
          "behalten, ohne Zeitmarke und ohne Sprechersegment der Aufnahme"}},
        {"WebVTT with a note, identifiers, settings, an empty and a broken cue",
         "WEBVTT - Titel\n\nNOTE eine Notiz\n\neins\n00:01.000 --> 00:02.000 align:start "
         "position:10%\n<v Anna>Hallo\n\n00:03.000 --> 00:04.000\n\n"
         "00:05.000 --> 00:0x.000\nkaputt\n\n00:06.000 --> 00:07.000\n<i></i>\n\n"
         "00:08.000 --> 00:09.000\nAnna: nach dem Fehler\n",
         "WebVTT",
         {"Anna: Hallo", "Anna: nach dem Fehler"},
         {"   10   90/$Anna"},
         {"    1    2/$Anna"},
         {{1, 10, 20}, {2, 80, 90}},
         {"Dateizeile 9: Untertitel ohne Text – ausgelassen",
          "Dateizeile 11: Zeitangabe nicht lesbar (00:05.000 --> 00:0x.000) – Untertitel "
          "ausgelassen",
          "Untertitel ab 0:00:06.000: nur Formatierung, kein Text – ausgelassen"}},
    };
}

// The bytes are first decoded to text; the BOM, CR LF and Windows-1252 cases show that
// "\x84so\x93" arrives as „so“. The text is then handed to transcriptFromText together with the
// FFmpeg-backed cue reader.
TEST(TranscriptFromSubtitles, TableOfFiles) {
    for (const auto& c : fileCases()) {
        SCOPED_TRACE(c.name);
        const auto t = transcriptFromText(text::decodeText(c.bytes), media::readSubtitleCues);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->format, c.format);
        EXPECT_EQ(t->lines, c.lines);
        EXPECT_EQ(t->recordingSegments, c.recording);
        EXPECT_EQ(t->transcriptSegments, c.transcript);
        EXPECT_EQ(t->times, c.times);
        EXPECT_EQ(t->issues, c.issues);
    }
}

// Empty input, plain prose, a few binary bytes and HTML all yield no transcript at all, rather
// than an empty one.
TEST(TranscriptFromSubtitles, OtherFilesAreNoSubtitles) {
    for (const char* bytes : {"", "Ein ganz normaler Text.\nZweite Zeile\n",
                              "ID3\x03\x00\x00\x00\x00\x00\x00", "<html><body>x</body></html>"})
        EXPECT_FALSE(transcriptFromText(text::decodeText(bytes), media::readSubtitleCues)) << bytes;
}

#endif

// The import into a tree, with a reader that hands over fixed cues (the demuxers are tested
// above): the files written, the recording's own coding kept, the question before replacing.
struct ImportTree {
    test::TempTree tree;
    ProjectState p;
    // The project "Studie" lists three names, one of them a text file. a.mp3 already carries a
    // "/Alter" code and an Anna segment at 10–20, which the import must not duplicate.
    ImportTree() {
        p.ProjectName = "Studie";
        p.BaseDir = tree.path().string();
        p.CodDir = tree.cod();
        p.ResDir = tree.res();
        text::writeLines(tree.path() / "cod" / "Studie.nam", {"a.mp3", "b.ogg", "notiz.txt"});
        text::writeLines(tree.path() / "cod" / "a.aco", {"    0  100/Alter", "   10   20/$Anna"});
        text::writeLines(tree.path() / "res" / "a.vtt", {"WEBVTT"});
    }
    // The default recording is given as "A.MP3", yet every expected file is named a.mp3, so the
    // import matches the recording name without regard to case. An empty name lets the import
    // choose the transcript's name.
    TranscriptImportResult run(RecordingInteraction& ui, std::string recording = "A.MP3",
                               std::string name = "") {
        // The reader ignores the file's text and returns two fixed cues in milliseconds, 1000–2000
        // and 3000–4000, which become 10–20 and 30–40 in tenths.
        const SubtitleReader reader = [](std::string_view) {
            return SubtitleCues{
                "WebVTT", {{1000, 2000, "<v Anna>eins", "", 0}, {3000, 4000, "Ben: zwei", "", 1}}};
        };
        return importTranscript(p, {tree.path() / "res" / "a.vtt", recording, name}, reader, ui);
    }
};

TEST(TranscriptImport, WritesTheTranscriptItsCodingTimeMapAndReport) {
    ImportTree t;
    RecordingInteraction ui;
    const auto r = t.run(ui);
    ASSERT_EQ(r.outcome, TranscriptImportOutcome::Imported);
    const fs::path base = t.tree.path(), cod = base / "cod";
    EXPECT_EQ(text::readLinesOrEmpty(base / "a.mp3.txt"), (L{"Anna: eins", "Ben: zwei"}));
    EXPECT_EQ(text::readLinesOrEmpty(cod / "a.mp3.aco"),
              (L{"    1    1/$Anna", "    2    2/$Ben"}));
    // The time map's first line names the recording; each following line is "line;start;end" in
    // tenths.
    EXPECT_EQ(text::readLinesOrEmpty(cod / "a.mp3.tmap"), (L{"a.mp3", "1;10;20", "2;30;40"}));
    // The line the recording already held is not doubled; its other coding stays.
    EXPECT_EQ(text::readLinesOrEmpty(cod / "a.aco"),
              (L{"    0  100/Alter", "   10   20/$Anna", "   30   40/$Ben"}));
    // The transcript's name is inserted in sorted order among the project's names.
    EXPECT_EQ(text::readLinesOrEmpty(cod / "Studie.nam"),
              (L{"a.mp3", "a.mp3.txt", "b.ogg", "notiz.txt"}));
    // Each register count sums the uses across files: "/$Anna" appears once in a.aco and once in
    // a.mp3.aco, giving 2.
    EXPECT_EQ(text::readLinesOrEmpty(cod / "Studie.amc"), (L{"/$Anna|2", "/$Ben|2", "/Alter|1"}));
    const L report{"Import von a.vtt als a.mp3.txt (Aufnahme a.mp3, WebVTT)",
                   "2 Transkriptzeilen, 2 Sprecherwechsel, 0 Zeilen ohne Sprecher",
                   "Keine Auffälligkeiten."};
    EXPECT_EQ(text::readLinesOrEmpty(base / "res" / "a.mp3_Import.txt"), report);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message shown is the three report lines joined by CR, followed by the report's path.
    EXPECT_EQ(ui.messages[0].text, report[0] + "\r" + report[1] + "\r" + report[2] + "\r" +
                                       "Bericht: " + (base / "res" / "a.mp3_Import.txt").string());
    const auto map = readTimeMap(timeMapPath(t.p.CodDir, "a.mp3.txt"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->recording, "a.mp3");
    EXPECT_EQ(map->entries, (std::vector<TimeMapEntry>{{1, 10, 20}, {2, 30, 40}}));

    // Again: the existing files only after the question.
    RecordingInteraction no;
    // A second import finds all three output files present and asks once, listing them. Answering
    // no leaves the outcome Declined.
    EXPECT_EQ(t.run(no).outcome, TranscriptImportOutcome::Declined);
    ASSERT_EQ(no.questions.size(), 1u);
    EXPECT_EQ(no.questions[0].text, "Diese Dateien gibt es schon:\r" +
                                        (base / "a.mp3.txt").string() + "\r" +
                                        (cod / "a.mp3.aco").string() + "\r" +
                                        (cod / "a.mp3.tmap").string() + "\r\rErsetzen?");
    RecordingInteraction yes;
    yes.defaultAnswer = true;
    // Replacing neither adds the name to the list again nor appends Ben's segment to a.aco a
    // second time, so a.aco still has 3 lines.
    EXPECT_EQ(t.run(yes).outcome, TranscriptImportOutcome::Imported);
    EXPECT_EQ(text::readLinesOrEmpty(cod / "Studie.nam"),
              (L{"a.mp3", "a.mp3.txt", "b.ogg", "notiz.txt"}));
    EXPECT_EQ(text::readLinesOrEmpty(cod / "a.aco").size(), 3u);
}

// Each refusal gives exactly one message and writes nothing. With the name "a", the transcript
// a.txt would share its coding file, a.aco, with a.mp3.
TEST(TranscriptImport, Refusals) {
    struct Case {
        const char* recording;
        const char* name;
        TranscriptImportOutcome outcome;
        const char* message;
    };
    const Case cases[] = {
        {"c.mp3", "", TranscriptImportOutcome::NotInProject,
         "Die Aufnahme c.mp3 gehört nicht zum aktuellen Projekt."},
        {"notiz.txt", "", TranscriptImportOutcome::NotRecording,
         "notiz.txt ist eine Textdatei, keine Aufnahme."},
        {"a.mp3", "../x", TranscriptImportOutcome::InvalidName,
         "Der Name des Transkripts darf keine Pfadangabe enthalten: ../x"},
        {"a.mp3", "a", TranscriptImportOutcome::SameCodingFile,
         "Das Transkript a.txt hätte dieselbe Codierdatei wie a.mp3. Bitte einen anderen Namen "
         "wählen."},
    };
    for (const auto& c : cases) {
        // A fresh tree is built for each case, so that one refusal cannot affect the next.
        ImportTree t;
        RecordingInteraction ui;
        EXPECT_EQ(t.run(ui, c.recording, c.name).outcome, c.outcome) << c.recording;
        EXPECT_EQ(ui.messageTexts(), (L{c.message}));
        EXPECT_FALSE(fs::exists(t.tree.path() / "a.mp3.txt"));
        EXPECT_EQ(text::readLinesOrEmpty(t.tree.path() / "cod" / "Studie.nam").size(), 3u);
    }
}

// The REFI-QDA export: the transcript stays a TextSource with its codings, and its time map
// becomes a Transcript of the recording's AudioSource, before the recording's selections, with
// a SyncPoint at the start and the end of each timed line.
TEST(TranscriptImport, ExportedAsTranscriptWithSyncPoints) {
    ImportTree t;
    // A small file stands in the tree under the recording's name, so the export finds the
    // recording as a file.
    text::writeLines(t.tree.path() / "a.mp3", {"ID3"});
    RecordingInteraction ui;
    ASSERT_EQ(t.run(ui).outcome, TranscriptImportOutcome::Imported);
    const auto plan = exchange::planExport(t.p, {"a.mp3", "a.mp3.txt"}, "forscherin", {});
    ASSERT_TRUE(plan);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(plan->projectXmlText().c_str()));
    const auto sources = doc.child("Project").child("Sources");
    const auto text = sources.find_child_by_attribute("TextSource", "name", "a.mp3.txt");
    ASSERT_TRUE(text);
    // The two selections are the two coded lines of a.mp3.aco.
    EXPECT_EQ(std::distance(text.children("PlainTextSelection").begin(),
                            text.children("PlainTextSelection").end()),
              2);
    const auto audio = sources.find_child_by_attribute("AudioSource", "name", "a.mp3");
    ASSERT_TRUE(audio);
    // The Transcript must be the AudioSource's first child, ahead of any selections.
    EXPECT_EQ(std::string(audio.first_child().name()), "Transcript");
    const auto transcript = audio.child("Transcript");
    EXPECT_EQ(std::string(transcript.attribute("name").value()), "a.mp3.txt");
    EXPECT_EQ(std::string(transcript.attribute("plainTextPath").value()),
              std::string(text.attribute("plainTextPath").value()));
    // "Anna: eins" is 10 code points, then CR LF: line 2 begins at 12.
    std::vector<std::pair<std::string, std::string>> syncs;
    for (auto sp : transcript.children("SyncPoint"))
        syncs.emplace_back(sp.attribute("timeStamp").value(), sp.attribute("position").value());
    EXPECT_EQ(syncs, (std::vector<std::pair<std::string, std::string>>{
                         {"1000", "0"}, {"2000", "10"}, {"3000", "12"}, {"4000", "21"}}));
}

} // namespace
