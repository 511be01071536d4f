// The REFI-QDA import: a hand-written project.qde with a nested code, a text selection across
// lines, audio selections, variables and notes becomes the expected files; what has no place
// is reported; hostile or broken archives are refused with nothing written.
#include "core/app/config.h"
#include "core/coding/coding_line.h"
#include "core/exchange/qdpx_import.h"
#include "core/text/text_file.h"
#include "exchange_support.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>

using namespace torva;
using namespace torva::test;

namespace {

// Builds a fixed GUID from n, zero-padded to 12 digits; guid(31) is
// "00000000-0000-4000-8000-000000000031". The 40-byte buffer holds the 36 characters and the
// terminator for any n from 0 to 999999999999.
std::string guid(int n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "00000000-0000-4000-8000-%012d", n);
    return buf;
}

// A project as another program might write it. The transcript's line 1 holds an "ä": its
// start position 13 is line 2 in characters but still line 1 in bytes.
std::string handWrittenQde() {
    // The GUIDs are assigned as follows. Codes are 1-4, with 1 the non-codable parent of 2. The
    // variable is 10, the case 20, the sources 30-32, the selections and codings 40-45, the notes
    // 50-51, the set 60 and the user 90. Only codes 2 and 3 are coded, so code 4 and note 51 end
    // up reported as unused.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<Project xmlns="urn:QDA-XML:project:1.0" name="Fremd" origin="von Hand">
  <Users><User guid=")" +
           guid(90) + R"(" name="jemand"/></Users>
  <CodeBook><Codes>
    <Code guid=")" +
           guid(1) + R"(" name="Gefühle" isCodable="false">
      <Code guid=")" +
           guid(2) + R"(" name="Angst" isCodable="true"/>
    </Code>
    <Code guid=")" +
           guid(3) + R"(" name="Arbeit" isCodable="true"/>
    <Code guid=")" +
           guid(4) + R"(" name="Nie benutzt" isCodable="true"/>
  </Codes></CodeBook>
  <Variables><Variable guid=")" +
           guid(10) + R"(" name="Alter" typeOfVariable="Integer"/></Variables>
  <Cases><Case guid=")" +
           guid(20) + R"(" name="Fall 1">
    <VariableValue><VariableRef targetGUID=")" +
           guid(10) + R"("/><IntegerValue>47</IntegerValue></VariableValue>
    <SourceRef targetGUID=")" +
           guid(31) + R"("/>
  </Case></Cases>
  <Sources>
    <TextSource guid=")" +
           guid(30) + R"(" name="Interview Ä.docx" plainTextPath="internal://)" + guid(30) +
           R"(.txt">
      <PlainTextSelection guid=")" +
           guid(40) + R"(" startPosition="13" endPosition="27">
        <Coding guid=")" +
           guid(41) + R"("><CodeRef targetGUID=")" + guid(2) + R"("/><NoteRef targetGUID=")" +
           guid(50) + R"("/></Coding>
      </PlainTextSelection>
    </TextSource>
    <AudioSource guid=")" +
           guid(31) + R"(" name="gespräch" path="internal://)" + guid(31) + R"(.m4a">
      <AudioSelection guid=")" +
           guid(42) + R"(" begin="4250" end="11999">
        <Coding guid=")" +
           guid(43) + R"("><CodeRef targetGUID=")" + guid(3) + R"("/></Coding>
      </AudioSelection>
      <AudioSelection guid=")" +
           guid(44) + R"(" begin="10000000" end="10005000">
        <Coding guid=")" +
           guid(45) + R"("><CodeRef targetGUID=")" + guid(3) + R"("/></Coding>
      </AudioSelection>
    </AudioSource>
    <PictureSource guid=")" +
           guid(32) + R"(" name="Foto.jpg" path="internal://)" + guid(32) + R"(.jpg"/>
  </Sources>
  <Notes>
    <Note guid=")" +
           guid(50) + R"(" name="Gedanke"><PlainTextContent>Erste Zeile
zweite Zeile</PlainTextContent></Note>
    <Note guid=")" +
           guid(51) + R"(" name="Lose Notiz"><PlainTextContent>ohne Bezug</PlainTextContent></Note>
  </Notes>
  <Sets><Set guid=")" +
           guid(60) + R"(" name="Gruppe"/></Sets>
</Project>
)";
}

std::vector<std::pair<std::string, std::string>> handWrittenEntries() {
    return {{"project.qde", handWrittenQde()},
            {"sources/" + guid(30) + ".txt", "Zeile ä eins\nzwei zwei\ndrei\n"},
            {"sources/" + guid(31) + ".m4a", "m4a-bytes"},
            {"sources/" + guid(32) + ".jpg", "jpg-bytes"}};
}

} // namespace

TEST(ExchangeImport, LinesOfTextSelections) {
    // Lines "abc", "", "de" begin at 0, 4, 5 (LF line ends).
    const std::vector<long long> starts = {0, 4, 5};
    const std::vector<long long> lengths = {3, 0, 2};
    struct Case {
        long long start, end, first, last;
    };
    for (const auto& c : std::vector<Case>{
             {0, 3, 1, 1}, // the end of line 1
             {0, 4, 1, 2}, // ends at the empty line 2: that line is taken
             {0, 5, 1, 2}, // ends at the start of line 3: line 3 is not
             {1, 6, 1, 3}, // inside line 3
             {4, 4, 2, 2}, // the empty line alone
             {3, 3, 1, 1}, // on the line break of line 1
             {6, 2, 3, 1}, // reversed stays reversed
         }) {
        EXPECT_EQ(exchange::lineOfStart(starts, c.start), c.first) << c.start << "-" << c.end;
        // lineOfEnd also receives the line lengths. The reversed case shows that neither function
        // swaps start and end.
        EXPECT_EQ(exchange::lineOfEnd(starts, lengths, c.start, c.end), c.last)
            << c.start << "-" << c.end;
    }
}

TEST(ExchangeImport, HandWrittenProjectBecomesTheExpectedFiles) {
    TempTree tree;
    const auto archive = tree.path() / "fremd.qdpx";
    // The archive sits in the data directory itself, where the imported data files are written as
    // well.
    writeArchive(archive, handWrittenEntries());
    AppContext app = appIn(tree);
    RecordingInteraction ui;
    // The name is passed with surrounding blanks; the .nam file, the configuration entry and the
    // project name below all show it as "Fremd".
    const auto result = exchange::importProject(app, archive, " Fremd ", ui, {});
    ASSERT_EQ(result.outcome, exchange::ImportOutcome::Imported) << ui.messageTexts().front();

    const auto base = tree.path();
    const auto cod = base / "cod";
    // The text source is named "Interview Ä.docx", but its data file takes the stem with ".txt".
    // The recording's name has no extension, so it takes ".m4a" from its internal path.
    EXPECT_EQ(readFile(base / "Interview Ä.txt"), "Zeile ä eins\nzwei zwei\ndrei\n");
    EXPECT_EQ(readFile(base / "gespräch.m4a"), "m4a-bytes");
    // A picture source has no place in the project, so its bytes are not copied.
    EXPECT_FALSE(std::filesystem::exists(base / "Foto.jpg"));
    EXPECT_EQ(readFile(cod / "Fremd.nam"), crlf({"gespräch.m4a", "Interview Ä.txt"}));
    EXPECT_EQ(readFile(cod / "Interview Ä.aco"), crlf({"    2    3Gefühle > Angst"}));
    // 4250-11999 ms rounds to tenths 43-120. The case's integer becomes the profile code "/Alter:
    // 47" on the case's source, here from 0 to 120, which is the end of the kept selection. The
    // selection at 10000000 ms is left out.
    EXPECT_EQ(readFile(cod / "gespräch.aco"), crlf({"    0  120/Alter: 47", "   43  120Arbeit"}));
    EXPECT_EQ(readFile(cod / "Fremd.ame"),
              crlf({"Interview Ä.txt|a|    2|b|Gefühle > Angst|c|Erste Zeile@zweite Zeile@"}));
    // Each code used is listed with its number of codings, one line per code.
    EXPECT_EQ(readFile(cod / "Fremd.amc"), crlf({"/Alter: 47|1", "Arbeit|1", "Gefühle > Angst|1"}));
    EXPECT_TRUE(std::filesystem::exists(cod / "Fremd.prj"));
    // The imported project becomes the current one, both in the configuration file's entry 2 and
    // in the application state.
    EXPECT_EQ(ConfigFile::load(tree.prg()).get(2), "Fremd");
    EXPECT_EQ(app.Project.ProjectName, "Fremd");

    // This order is checked exactly, and the same items appear in the same order in the report and
    // in the message.
    const std::vector<std::string> lost = {
        "Variable vom Typ Integer (als Profilcode, Text): Alter",
        "Fall (seine Variablen als Profilcodes seiner Quellen): Fall 1",
        "Auswahl auf Zehntelsekunden gerundet: gespräch.m4a 4250-11999 ms -> 43-120",
        "Auswahl jenseits von Position 99999: gespräch.m4a 10000000-10005000 ms",
        "Bildquelle: Foto.jpg",
        "Notiz ohne Codierung: Lose Notiz",
        "Code ohne Codierung: Nie benutzt",
        "Sets: 1"};
    EXPECT_EQ(result.notTaken, lost);
    const auto report = base / "res" / "Fremd_REFI-Import.txt";
    EXPECT_EQ(result.report, report);
    // The counts leave out what was not taken. That gives 2 sources without the picture, and 3
    // codes: Angst, Arbeit and the profile code. It also gives 3 codings without the one beyond
    // 99999, and 1 memo without the loose note.
    std::vector<std::string> reportLines = {
        "REFI-QDA-Import: " + archive.string(), "Projekt: Fremd",
        "Quellen: 2, Codes: 3, Codierungen: 3, Memos: 1", "", "Nicht übernommen:"};
    for (const auto& l : lost)
        reportLines.push_back("  " + l);
    EXPECT_EQ(readFile(report), crlf(reportLines));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].text,
              "REFI-QDA-Import abgeschlossen: Projekt Fremd\rQuellen: 2, Codes: 3, Codierungen: "
              "3, Memos: 1\r\rNicht übernommen:\r  Variable vom Typ Integer (als Profilcode, "
              "Text): Alter\r  Fall (seine Variablen als Profilcodes seiner Quellen): Fall 1\r  "
              "Auswahl auf Zehntelsekunden gerundet: gespräch.m4a 4250-11999 ms -> 43-120\r  "
              "Auswahl jenseits von Position 99999: gespräch.m4a 10000000-10005000 ms\r  "
              "Bildquelle: Foto.jpg\r  Notiz ohne Codierung: Lose Notiz\r  Code ohne Codierung: "
              "Nie benutzt\r  Sets: 1\r\rBericht: " +
                  report.string());
    // No staging directory is left behind.
    for (const auto& e : std::filesystem::directory_iterator(base))
        EXPECT_EQ(e.path().filename().string().find(".torva8-import"), std::string::npos);
}

TEST(ExchangeImport, NamesAreMadeSafeAndUnique) {
    TempTree tree;
    // The names are taken: a data file and, for another name, its coding file.
    writeFile(tree.path() / "gespräch.m4a", "old");
    writeFile(tree.path() / "cod" / "Interview Ä.aco", "old");
    const auto archive = tree.path() / "fremd.qdpx";
    writeArchive(archive, handWrittenEntries());
    AppContext app = appIn(tree);
    RecordingInteraction ui;
    ASSERT_EQ(exchange::importProject(app, archive, "Fremd", ui, {}).outcome,
              exchange::ImportOutcome::Imported);
    // The existing file keeps its content, and the imported one gets the suffix "_2".
    EXPECT_EQ(readFile(tree.path() / "gespräch.m4a"), "old");
    EXPECT_EQ(readFile(tree.path() / "gespräch_2.m4a"), "m4a-bytes");
    EXPECT_EQ(readFile(tree.path() / "Interview Ä_2.txt"), "Zeile ä eins\nzwei zwei\ndrei\n");
    EXPECT_EQ(readFile(tree.path() / "cod" / "Fremd.nam"),
              crlf({"gespräch_2.m4a", "Interview Ä_2.txt"}));

    // A second import under the same name is refused before anything is read.
    const auto before = snapshot(tree.path());
    RecordingInteraction again;
    // The name differs from the existing "Fremd" only in case, and it still counts as taken.
    EXPECT_EQ(exchange::importProject(app, archive, "fremd", again, {}).outcome,
              exchange::ImportOutcome::ProjectExists);
    EXPECT_EQ(again.messageTexts(),
              std::vector<std::string>{"Ein Projekt mit diesem Namen gibt es schon: fremd"});
    // A name containing "/" or ".." is reported as invalid, and "***" as a missing name.
    EXPECT_EQ(exchange::importProject(app, archive, "../x", again, {}).outcome,
              exchange::ImportOutcome::InvalidName);
    EXPECT_EQ(exchange::importProject(app, archive, "***", again, {}).outcome,
              exchange::ImportOutcome::NameMissing);
    // None of the three refusals changes anything in the tree.
    EXPECT_EQ(snapshot(tree.path()), before);
}

namespace {

// Sets the declared uncompressed size of every header of `entry` (local and central).
void declareSize(const std::filesystem::path& archive, const std::string& entry,
                 std::uint32_t size) {
    // A ZIP local header starts with "PK\3\4", with the uncompressed size at offset 22 and the
    // name at 30. A central directory header starts with "PK\1\2", with the size at 24 and the
    // name at 46. The loop bound keeps at + 46 inside the bytes, so no compare starts past the
    // end.
    std::string bytes = readFile(archive);
    // Writes `size` little-endian, low byte first, which is how ZIP stores its integers.
    auto put32 = [&](std::size_t at) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((size >> (8 * i)) & 0xff);
    };
    // Every offset is tried. A signature alone is not enough: the entry's name must follow at that
    // header's name offset.
    for (std::size_t at = 0; at + 46 < bytes.size(); ++at) {
        if (bytes.compare(at, 4, "PK\3\4") == 0 && bytes.compare(at + 30, entry.size(), entry) == 0)
            put32(at + 22);
        if (bytes.compare(at, 4, "PK\1\2") == 0 && bytes.compare(at + 46, entry.size(), entry) == 0)
            put32(at + 24);
    }
    writeFile(archive, bytes);
}

} // namespace

TEST(ExchangeImport, HostileAndBrokenArchivesAreRefusedWithNothingWritten) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::string message;
    };
    // Cut in the middle of the end tag "</Code>" of line 7.
    const std::string broken = handWrittenQde().substr(0, 400);
    std::string missingBegin = handWrittenQde();
    // Exactly the 12 characters of begin="4250" are removed, so that AudioSelection lacks a
    // required attribute.
    missingBegin.replace(missingBegin.find("begin=\"4250\""), 12, "");
    // Returns a maker that writes the hand-written entries with project.qde replaced by `qde` and
    // any `extra` entries appended. Both are captured by value, so each case keeps its own copies.
    auto with = [](std::string qde, std::vector<std::pair<std::string, std::string>> extra = {}) {
        return [qde, extra](const std::filesystem::path& p) {
            auto entries = handWrittenEntries();
            entries[0].second = qde;
            entries.insert(entries.end(), extra.begin(), extra.end());
            writeArchive(p, entries);
        };
    };
    const std::vector<Case> cases = {
        {"zip slip", with(handWrittenQde(), {{"../../evil.txt", "evil"}}),
         "Das Archiv wird nicht importiert: ein Eintrag hat einen absoluten Pfad oder \"..\": "
         "../../evil.txt"},
        {"absolute path", with(handWrittenQde(), {{"/tmp/evil.txt", "evil"}}),
         "Das Archiv wird nicht importiert: ein Eintrag hat einen absoluten Pfad oder \"..\": "
         "/tmp/evil.txt"},
        {"huge declared size",
         [&](const std::filesystem::path& p) {
             writeArchive(p, handWrittenEntries());
             // The recording's entry claims nearly 4 GB in both of its headers while its data stay
             // small.
             declareSize(p, "sources/" + guid(31) + ".m4a", 0xFFFFFFF0u);
         },
         "Das Archiv wird nicht importiert: ein Eintrag gibt eine unglaubwürdige Größe an: "
         "sources/" +
             guid(31) + ".m4a"},
        {"broken XML", with(broken),
         "\"project.qde\" ist fehlerhaft: Start- und End-Tag passen nicht zusammen (Zeile 7, "
         "Spalte 7)"},
        {"missing attribute", with(missingBegin),
         "\"project.qde\" ist fehlerhaft: Element Project/Sources/AudioSource "
         "\"gespräch\"/AudioSelection: Attribut fehlt: begin"},
        {"not a zip", [](const std::filesystem::path& p) { writeFile(p, "no zip at all"); }, ""},
        {"no project.qde",
         [](const std::filesystem::path& p) {
             writeArchive(p, {{"other.xml", "<x/>"}});
         },
         "Das Archiv enthält keine Datei \"project.qde\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh tree and an archive in a separate directory. The existence checks
        // after the import look where "../../evil.txt" and "/tmp/evil.txt" would have landed.
        TempTree tree;
        TempDir outside;
        const auto archive = outside.path() / "a.qdpx";
        c.make(archive);
        // An existing project gives the snapshot a non-empty cod directory to compare.
        writeFile(tree.path() / "cod" / "Alt.prj", "1\r\n");
        const auto before = snapshot(tree.path());
        AppContext app = appIn(tree);
        RecordingInteraction ui;
        const auto result = exchange::importProject(app, archive, "Fremd", ui, {});
        // Whatever the reason, every case ends as Refused with exactly one error message.
        EXPECT_EQ(result.outcome, exchange::ImportOutcome::Refused);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
        // The "not a zip" case has no fixed text. Only the prefix naming the archive and the "\r"
        // after it are checked, and the reason that follows is left open.
        if (c.message.empty())
            EXPECT_EQ(
                ui.messages[0].text.rfind("Die Datei ist kein lesbares REFI-QDA-Projektarchiv: " +
                                              archive.string() + "\r",
                                          0),
                0u)
                << ui.messages[0].text;
        else
            EXPECT_EQ(ui.messages[0].text, c.message);
        // Nothing is written to the tree, not even part of a project.
        EXPECT_EQ(snapshot(tree.path()), before);
        EXPECT_FALSE(std::filesystem::exists(outside.path().parent_path() / "evil.txt"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/evil.txt"));
    }
}

TEST(ExchangeImport, SourceNamesBecomeSafeFileNames) {
    TempTree tree;
    // The sources have a name with a path, the name of the code directory, forbidden characters
    // and an empty name. The text source has no plainTextPath and carries its text inline.
    const std::string qde =
        R"(<Project xmlns="urn:QDA-XML:project:1.0" name="N"><Sources>
  <TextSource guid=")" +
        guid(1) + R"(" name="../../etc/passwd"><PlainTextContent>x</PlainTextContent></TextSource>
  <AudioSource guid=")" +
        guid(2) + R"(" name="cod" path="internal://)" + guid(2) + R"("/>
  <AudioSource guid=")" +
        guid(3) + R"(" name="a:b*?|c" path="internal://)" + guid(3) + R"(.wav"/>
  <VideoSource guid=")" +
        guid(4) + R"(" name="" path="internal://)" + guid(4) + R"(.mp4"/>
</Sources></Project>)";
    const auto archive = tree.path() / "n.qdpx";
    writeArchive(archive, {{"project.qde", qde},
                           {"sources/" + guid(2), "a"},
                           {"sources/" + guid(3) + ".wav", "b"},
                           {"sources/" + guid(4) + ".mp4", "c"}});
    AppContext app = appIn(tree);
    RecordingInteraction ui;
    ASSERT_EQ(exchange::importProject(app, archive, "N", ui, {}).outcome,
              exchange::ImportOutcome::Imported);
    // "cod" is the code directory's name: the recording gets another one.
    // "../../etc/passwd": each "/" and each ".." becomes "_".
    EXPECT_EQ(readFile(tree.path() / "cod" / "N.nam"),
              crlf({"____etc_passwd.txt", guid(4) + ".mp4", "a_b___c.wav", "cod_2"}));
    // "../../etc/passwd" becomes four "_" followed by "etc_passwd", with ".txt" added for text.
    // Each of ":", "*", "?" and "|" in "a:b*?|c" becomes "_".
    EXPECT_EQ(readFile(tree.path() / "____etc_passwd.txt"), "x");
    // The recording named "cod" has no extension in its internal path, and "cod_2" stays without
    // one.
    EXPECT_EQ(readFile(tree.path() / "cod_2"), "a");
    // The empty name falls back to the source's GUID, with the extension of its internal path.
    EXPECT_EQ(readFile(tree.path() / (guid(4) + ".mp4")), "c");
}

namespace {

// An archive in the shape another program writes: two users, a nested code book with
// descriptions, a Float variable on a case that also names a source the archive does not
// have, a transcript with a described source and selections that are inverted, run past the
// end, lie outside the text or name an unknown code, and an inverted audio selection.
std::string otherProgramQde() {
    const auto g = [](int n) { return guid(n); };
    // Code 3 is nested in 2 and 2 in 1. The case is 20, naming source 31 and the unknown 99. The
    // sources are 30-31, the selections 40-45 with codings 50-55, the unknown code 98, and the
    // users 90-91.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<Project xmlns="urn:QDA-XML:project:1.0" name="Studie" origin="anderes Programm">
  <Users><User guid=")" +
           g(90) + R"(" name="anna"/><User guid=")" + g(91) + R"(" name="ben"/></Users>
  <CodeBook><Codes>
    <Code guid=")" +
           g(1) + R"(" name="Emotionen" isCodable="false">
      <Description>Alles, was Gefühle betrifft</Description>
      <Code guid=")" +
           g(2) + R"(" name="Sorge" isCodable="true">
        <Description>Sorgen um etwas, das noch nicht da ist, aber kommen könnte – und zwar bald</Description>
        <Code guid=")" +
           g(3) + R"(" name="Zukunftsangst" isCodable="true"/>
      </Code>
    </Code>
    <Code guid=")" +
           g(4) + R"(" name="Arbeit" isCodable="true"/>
  </Codes></CodeBook>
  <Variables><Variable guid=")" +
           g(10) + R"(" name="Gewicht" typeOfVariable="Float"/></Variables>
  <Cases><Case guid=")" +
           g(20) + R"(" name="Fall A">
    <Description>Erste Befragte</Description>
    <VariableValue><VariableRef targetGUID=")" +
           g(10) + R"("/><FloatValue>72.5</FloatValue></VariableValue>
    <SourceRef targetGUID=")" +
           g(31) + R"("/>
    <SourceRef targetGUID=")" +
           g(99) + R"("/>
  </Case></Cases>
  <Sources>
    <TextSource guid=")" +
           g(30) + R"(" name="Interview.txt" plainTextPath="internal://)" + g(30) + R"(.txt">
      <Description>Erstes Gespräch</Description>
      <PlainTextSelection guid=")" +
           g(40) + R"(" startPosition="0" endPosition="10">
        <Description>Wichtige Stelle
zweiter Gedanke</Description>
        <Coding guid=")" +
           g(50) + R"("><CodeRef targetGUID=")" + g(3) + R"("/></Coding>
      </PlainTextSelection>
      <PlainTextSelection guid=")" +
           g(41) + R"(" startPosition="21" endPosition="11">
        <Coding guid=")" +
           g(51) + R"("><CodeRef targetGUID=")" + g(4) + R"("/></Coding>
      </PlainTextSelection>
      <PlainTextSelection guid=")" +
           g(42) + R"(" startPosition="22" endPosition="9000">
        <Coding guid=")" +
           g(52) + R"("><CodeRef targetGUID=")" + g(2) + R"("/></Coding>
      </PlainTextSelection>
      <PlainTextSelection guid=")" +
           g(43) + R"(" startPosition="5000" endPosition="6000">
        <Coding guid=")" +
           g(53) + R"("><CodeRef targetGUID=")" + g(4) + R"("/></Coding>
      </PlainTextSelection>
      <PlainTextSelection guid=")" +
           g(45) + R"(" startPosition="0" endPosition="10">
        <Coding guid=")" +
           g(55) + R"("><CodeRef targetGUID=")" + g(98) + R"("/></Coding>
      </PlainTextSelection>
    </TextSource>
    <AudioSource guid=")" +
           g(31) + R"(" name="gespräch.m4a" path="internal://)" + g(31) + R"(.m4a">
      <AudioSelection guid=")" +
           g(44) + R"(" begin="11900" end="4200">
        <Coding guid=")" +
           g(54) + R"("><CodeRef targetGUID=")" + g(4) + R"("/></Coding>
      </AudioSelection>
    </AudioSource>
  </Sources>
</Project>
)";
}

std::vector<std::pair<std::string, std::string>> otherProgramEntries() {
    return {{"project.qde", otherProgramQde()},
            {"sources/" + guid(30) + ".txt", "Zeile eins\nZeile zwei\nZeile drei\n"},
            {"sources/" + guid(31) + ".m4a", "m4a-bytes"}};
}

} // namespace

TEST(ExchangeImport, OtherProgramsArchiveComesInWithEveryLossNamed) {
    TempTree tree;
    const auto archive = tree.path() / "studie.qdpx";
    writeArchive(archive, otherProgramEntries());
    AppContext app = appIn(tree);
    RecordingInteraction ui;
    const auto result = exchange::importProject(app, archive, "Studie", ui, {});
    ASSERT_EQ(result.outcome, exchange::ImportOutcome::Imported) << ui.messageTexts().front();

    const auto cod = tree.path() / "cod";
    EXPECT_EQ(readFile(tree.path() / "Interview.txt"), "Zeile eins\nZeile zwei\nZeile drei\n");
    EXPECT_EQ(readFile(cod / "Studie.nam"), crlf({"gespräch.m4a", "Interview.txt"}));
    // The inverted selections are swapped, the one past the end ends at the last line.
    EXPECT_EQ(readFile(cod / "Interview.aco"),
              crlf({"    1    1Emotionen > Sorge > Zukunftsangst", "    2    2Arbeit",
                    "    3    3Emotionen > Sorge"}));
    EXPECT_EQ(readFile(cod / "gespräch.aco"),
              crlf({"    0  119/Gewicht: 72.5", "   42  119Arbeit"}));
    // The selection's description is the memo of its segment.
    EXPECT_EQ(readFile(cod / "Studie.ame"),
              crlf({"Interview.txt|a|    1|b|Emotionen > Sorge > Zukunftsangst|c|Wichtige "
                    "Stelle@zweiter Gedanke@"}));

    // The unresolved references come first, each with the element path that held it. The second
    // code description is cut inside its sentence, before "und zwar bald".
    const std::vector<std::string> lost = {
        "Verweis auf eine unbekannte GUID (weggelassen): Project/Sources/TextSource "
        "\"Interview.txt\"/PlainTextSelection/Coding/CodeRef: " +
            guid(98),
        "Verweis auf eine unbekannte GUID (weggelassen): Project/Cases/Case \"Fall "
        "A\"/SourceRef: " +
            guid(99),
        "Benutzer (wer was codiert hat): anna, ben",
        "Variable vom Typ Float (als Profilcode, Text): Gewicht",
        "Fall (seine Variablen als Profilcodes seiner Quellen): Fall A",
        "Beschreibung des Falls: Fall A: Erste Befragte",
        "Beschreibung der Quelle: Interview.txt: Erstes Gespräch",
        "Auswahl mit Ende vor dem Anfang (vertauscht): Interview.txt 21-11",
        "Auswahl über das Textende hinaus (bis zum Textende): Interview.txt 22-9000",
        "Auswahl außerhalb des Textes: Interview.txt 5000-6000",
        "Auswahl ohne Code: Interview.txt 0-10",
        "Auswahl mit Ende vor dem Anfang (vertauscht): gespräch.m4a 11900-4200 ms",
        "Beschreibung des Codes: Emotionen: Alles, was Gefühle betrifft",
        "Beschreibung des Codes: Emotionen > Sorge: Sorgen um etwas, das noch nicht da ist, aber "
        "kommen könnte –"};
    EXPECT_EQ(result.notTaken, lost);
    // There are 4 codes: the two nested paths, "Arbeit" and the profile code, while "Emotionen"
    // has no coding. The 5 codings are the three transcript lines and the two recording lines.
    std::vector<std::string> reportLines = {
        "REFI-QDA-Import: " + archive.string(), "Projekt: Studie",
        "Quellen: 2, Codes: 4, Codierungen: 5, Memos: 1", "", "Nicht übernommen:"};
    for (const auto& l : lost)
        reportLines.push_back("  " + l);
    EXPECT_EQ(readFile(tree.path() / "res" / "Studie_REFI-Import.txt"), crlf(reportLines));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);

    // No coding line of any import starts after its end.
    for (const auto& f : {"Interview.aco", "gespräch.aco"})
        for (const auto& line : text::readLinesOrEmpty(cod / f)) {
            // The inverted selections were swapped, so every line must start no later than it
            // ends.
            const auto c = coding::CodingLine::parse(line);
            EXPECT_LE(c.from(), c.to()) << line;
        }

    // Exported again, the code tree is nested as it came: "Emotionen" has no codings of its
    // own.
    const auto again = tree.path() / "wieder.qdpx";
    RecordingInteraction exportUi;
    // The export works on app.Project, the project that the import just made current.
    ASSERT_EQ(exchange::exportProject(app.Project, again, exportUi, {}).outcome,
              exchange::ExportOutcome::Exported);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(archiveEntry(again, "project.qde").c_str()));
    std::vector<std::string> codes;
    // "//Code" visits codes in document order. A top-level code's parent is the Codes element,
    // which has no name, so the string starts with "/". The profile code's own name starts with
    // "/", which gives "//Gewicht: 72.5".
    for (auto n : doc.select_nodes("//Code"))
        codes.push_back(std::string(n.node().parent().attribute("name").value()) + "/" +
                        n.node().attribute("name").value() + "=" +
                        n.node().attribute("isCodable").value());
    // The " > " paths are turned back into nested Code elements, and "Emotionen" again comes out
    // non-codable.
    EXPECT_EQ(codes,
              (std::vector<std::string>{"//Gewicht: 72.5=true", "/Arbeit=true", "/Emotionen=false",
                                        "Emotionen/Sorge=true", "Sorge/Zukunftsangst=true"}));
}

namespace {

// Imports an archive that holds only `qde` as the project `name`.
exchange::ImportResult importQdeAs(const TempTree& tree, const std::string& qde,
                                   const std::string& name, RecordingInteraction& ui) {
    // The archive holds project.qde alone, so the sources have to carry their text inline.
    const auto archive = tree.path() / "n.qdpx";
    writeArchive(archive, {{"project.qde", qde}});
    AppContext app = appIn(tree);
    return exchange::importProject(app, archive, name, ui, {});
}

} // namespace

TEST(ExchangeImport, DuplicateGuidsBarsAndLineBreaksInCodesAreReported) {
    struct Case {
        const char* what;
        std::string codes;
        std::vector<std::string> codingLines;
        std::vector<std::string> lost;
    };
    // Builds one codable Code element with the given GUID and name.
    const auto code = [](int n, const std::string& name) {
        return "<Code guid=\"" + guid(n) + "\" name=\"" + name + "\" isCodable=\"true\"/>";
    };
    // In every case, one text source "eins" has a selection 0-4 coded with GUID 1. The single
    // coding line is therefore 1-1, followed by whatever name survives.
    const std::vector<Case> cases = {
        {"two codes of one GUID",
         code(1, "Erster") + code(1, "Zweiter"),
         {"    1    1Zweiter"},
         {"Zwei Codes mit derselben GUID (der zweite ersetzt den ersten): " + guid(1) +
          ": Erster -> Zweiter"}},
        {"a bar",
         code(1, "A|B"),
         {"    1    1A_B"},
         {"Code mit \"|\" oder Zeilenumbruch im Namen (ersetzt durch \"_\" und Leerzeichen): A_B"}},
        {"a line break",
         code(1, "Zeile&#10;zwei&#13;"),
         {"    1    1Zeile zwei "},
         {"Code mit \"|\" oder Zeilenumbruch im Namen (ersetzt durch \"_\" und Leerzeichen): "
          "Zeile zwei "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree tree;
        const std::string qde =
            R"(<Project xmlns="urn:QDA-XML:project:1.0" name="N"><CodeBook><Codes>)" + c.codes +
            R"(</Codes></CodeBook><Sources><TextSource guid=")" + guid(30) +
            R"(" name="t.txt"><PlainTextContent>eins</PlainTextContent>
  <PlainTextSelection guid=")" +
            guid(40) + R"(" startPosition="0" endPosition="4"><Coding guid=")" + guid(41) +
            R"("><CodeRef targetGUID=")" + guid(1) +
            R"("/></Coding></PlainTextSelection></TextSource></Sources></Project>)";
        RecordingInteraction ui;
        const auto result = importQdeAs(tree, qde, "N", ui);
        ASSERT_EQ(result.outcome, exchange::ImportOutcome::Imported) << ui.messageTexts().front();
        EXPECT_EQ(readFile(tree.path() / "cod" / "t.aco"), crlf(c.codingLines));
        EXPECT_EQ(result.notTaken, c.lost);
        EXPECT_EQ(ui.messages.at(0).kind, MessageKind::Warning);
    }
}

TEST(ExchangeImport, AVariableValueTooLongForACodeIsLeftOut) {
    TempTree tree;
    // Both variables are given directly on the text source, with no case: "Notiz" with a 5000-byte
    // value and "Ort" with "Bonn".
    const std::string qde =
        R"(<Project xmlns="urn:QDA-XML:project:1.0" name="N"><Variables><Variable guid=")" +
        guid(10) + R"(" name="Notiz" typeOfVariable="Text"/><Variable guid=")" + guid(11) +
        R"(" name="Ort" typeOfVariable="Text"/></Variables><Sources><TextSource guid=")" +
        guid(30) + R"(" name="t.txt"><PlainTextContent>eins</PlainTextContent>
  <VariableValue><VariableRef targetGUID=")" +
        guid(10) + R"("/><TextValue>)" + std::string(5000, 'x') +
        R"(</TextValue></VariableValue><VariableValue><VariableRef targetGUID=")" + guid(11) +
        R"("/><TextValue>Bonn</TextValue></VariableValue></TextSource></Sources></Project>)";
    RecordingInteraction ui;
    const auto result = importQdeAs(tree, qde, "N", ui);
    ASSERT_EQ(result.outcome, exchange::ImportOutcome::Imported) << ui.messageTexts().front();
    // Only the short value becomes a profile code; the long one is reported against the 4000-byte
    // limit.
    EXPECT_EQ(readFile(tree.path() / "cod" / "t.aco"), crlf({"    1    1/Ort: Bonn"}));
    EXPECT_EQ(result.notTaken,
              std::vector<std::string>{"Wert einer Variablen, länger als 4000 Bytes: Notiz"});
}

TEST(ExchangeImport, ArchiveWithoutSourcesCreatesNoProject) {
    TempTree tree;
    const auto archive = tree.path() / "codebuch.qdpx";
    // The archive has a code book and a picture source, but nothing that can become a data file.
    writeArchive(
        archive,
        {{"project.qde",
          R"(<Project xmlns="urn:QDA-XML:project:1.0" name="C"><CodeBook><Codes>
<Code guid=")" +
              guid(1) + R"(" name="Angst" isCodable="true"/></Codes></CodeBook>
<Sources><PictureSource guid=")" +
              guid(2) + R"(" name="Foto.jpg" path="internal://x.jpg"/></Sources></Project>)"}});
    const auto before = snapshot(tree.path());
    AppContext app = appIn(tree);
    RecordingInteraction ui;
    EXPECT_EQ(exchange::importProject(app, archive, "C", ui, {}).outcome,
              exchange::ImportOutcome::Refused);
    // The refusal still lists what would not have been taken, in the same form as after an import.
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{
                  "Das Archiv enthält keine Quelle, die eine Datendatei werden kann (Text oder "
                  "Aufnahme): es wird kein Projekt angelegt.\r\rNicht übernommen:\r  Bildquelle: "
                  "Foto.jpg\r  Code ohne Codierung: Angst"});
    EXPECT_EQ(snapshot(tree.path()), before);
    // The current project is not switched to "C".
    EXPECT_NE(app.Project.ProjectName, "C");
}

namespace {

// Whether the tests run under AddressSanitizer, which reserves terabytes of address space:
// there a limit on it would stop every run.
constexpr bool kAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

// Imports `archive` in a child whose address space is limited to 1 GB; the child writes the
// outcome's message into `messageFile`. The child's exit status: 0 refused, 1 imported, 2 any
// exception (std::bad_alloc among them).
int importInLimitedChild(const TempTree& tree, const std::filesystem::path& archive,
                         const std::filesystem::path& messageFile) {
    // The import runs in the child under the address-space limit, so a runaway allocation fails
    // there instead of in the process running the tests, and the parent only waits for it.
    const pid_t child = ::fork();
    if (child == 0) {
        if (!kAddressSanitizer) {
            // The soft and hard limits are both 1 GiB, and setrlimit's result is not checked.
            const rlimit limit{1ul << 30, 1ul << 30};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        try {
            AppContext app = appIn(tree);
            RecordingInteraction ui;
            const auto result = exchange::importProject(app, archive, "Fremd", ui, {});
            // The message file is written even when no message was posted, and it is empty then.
            // _exit ends the child without running atexit handlers or static destructors copied
            // from the parent. The ofstream is a temporary, closed at the end of its statement
            // before that.
            std::ofstream(messageFile, std::ios::binary)
                << (ui.messages.empty() ? std::string() : ui.messages.front().text);
            ::_exit(result.outcome == exchange::ImportOutcome::Refused ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    // A child killed by a signal yields 128 plus the signal number, which can never equal the
    // expected 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Letters no compressor can shrink much, so a large declared size still looks plausible.
std::string noise(std::size_t n) {
    // A fixed seed gives the same letters on every run, so the packed sizes are repeatable.
    std::mt19937 rng(7);
    const std::string_view letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
    std::string out(n, ' ');
    // There are 64 letters, a power of two, so rng() % 64 takes the low six bits of each 32-bit
    // output without bias.
    for (auto& c : out)
        c = letters[rng() % letters.size()];
    return out;
}

} // namespace

TEST(ExchangeImport, SmallHostileArchivesAreRefusedInBoundedMemory) {
    const std::string head = R"(<Project xmlns="urn:QDA-XML:project:1.0" name="x">)";
    const std::string textEntry = "sources/" + guid(30) + ".txt";
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::string message; // "%a" stands for the archive's path
    };
    const std::vector<Case> cases = {
        {"project.qde of sixteen million empty elements (64 MB, 65 KB packed)",
         [&](const std::filesystem::path& p) {
             std::string qde = head + "<Sources>";
             // 16,000,000 times 4 bytes is 64 MB. Reserving up front avoids the growth copies of
             // this string in the parent, where `make` runs without the limit.
             qde.reserve(64u << 20);
             for (int i = 0; i < 16'000'000; ++i)
                 qde += "<a/>";
             writeArchive(p, {{"project.qde", qde + "</Sources></Project>"}});
         },
         "Das Archiv wird nicht importiert: \"project.qde\" braucht zum Lesen mehr als 700 MB "
         "Arbeitsspeicher."},
        {"project.qde inflating beyond its declared size",
         [&](const std::filesystem::path& p) {
             // 48 MB of blanks packs small and is declared as 1 MB, so the reader must notice the
             // data running past the declared size.
             writeArchive(p, {{"project.qde", head + std::string(48u << 20, ' ') + "</Project>"}});
             declareSize(p, "project.qde", 1u << 20);
         },
         "Die Datei ist kein lesbares REFI-QDA-Projektarchiv: %a\rein Eintrag enthält mehr "
         "Daten, als er angibt: project.qde"},
        {"100,000 nested codes",
         [&](const std::filesystem::path& p) {
             std::string codes;
             // 100,000 opening tags are followed by as many closing ones, far beyond the 50 levels
             // the expected message names.
             for (int i = 0; i < 100'000; ++i)
                 codes += "<Code guid=\"" + guid(i) + "\" name=\"c\" isCodable=\"true\">";
             for (int i = 0; i < 100'000; ++i)
                 codes += "</Code>";
             writeArchive(p, {{"project.qde", head + "<CodeBook><Codes>" + codes +
                                                  "</Codes></CodeBook></Project>"}});
         },
         "\"project.qde\" ist fehlerhaft: Element Project/CodeBook/Codes: Codes sind tiefer als "
         "50 Ebenen verschachtelt"},
        {"project.qde declaring 300 MB",
         [&](const std::filesystem::path& p) {
             // A 500,000-character comment of noise is declared as 300 MB, which is above the 256
             // MB allowed for project.qde.
             writeArchive(p, {{"project.qde", head + "<!--" + noise(500'000) + "--></Project>"}});
             declareSize(p, "project.qde", 300u << 20);
         },
         "Das Archiv wird nicht importiert: ein Eintrag ist entpackt größer als erlaubt "
         "(höchstens 256 MB): project.qde"},
        {"a transcript declaring 70 MB",
         [&](const std::filesystem::path& p) {
             // project.qde is small and valid; only the transcript entry declares 70 MB, which is
             // above the 64 MB allowed for it.
             writeArchive(p, {{"project.qde", head + "<Sources><TextSource guid=\"" + guid(30) +
                                                  "\" name=\"t\" plainTextPath=\"internal://" +
                                                  guid(30) + ".txt\"/></Sources></Project>"},
                              {textEntry, noise(500'000)}});
             declareSize(p, textEntry, 70u << 20);
         },
         "Das Archiv wird nicht importiert: ein Eintrag ist entpackt größer als erlaubt "
         "(höchstens 64 MB): " +
             textEntry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree tree;
        TempDir outside;
        const auto archive = outside.path() / "a.qdpx";
        c.make(archive);
        const auto before = snapshot(tree.path());
        const auto messageFile = outside.path() / "message";
        // An exit status of 0 means Refused inside the child. An exception would give 2, and a
        // signal 128 plus its number.
        EXPECT_EQ(importInLimitedChild(tree, archive, messageFile), 0);
        std::string expected = c.message;
        // Only the first "%a" is replaced by the archive's path.
        if (const auto at = expected.find("%a"); at != std::string::npos)
            expected.replace(at, 2, archive.string());
        EXPECT_EQ(readFile(messageFile), expected);
        // The message file lies outside the tree, so only the import could change the snapshot.
        EXPECT_EQ(snapshot(tree.path()), before);
    }
}
