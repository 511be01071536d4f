// Conversion of version-7 projects: the old fixed-width lines, the overview of a project, the
// two conversion steps with their ".v7" copies, and the files that are left alone.
#include "core/app/interaction.h"
#include "core/coding/convert_v7.h"
#include "core/coding/memo.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace torva;
using namespace torva::coding;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::writeFile;
namespace fs = std::filesystem;

namespace {

// Old columns: a text padded with blanks on the right, or a number right-aligned, to a
// width in characters.
std::size_t chars(const std::string& s) {
    // Counts UTF-8 characters by skipping continuation bytes (top bits 10), so Ä counts once
    // although it takes two bytes.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
std::string left(const std::string& s, std::size_t width) {
    // Pads with blanks up to width; a wider text is left as it is, never cut.
    return s + std::string(width > chars(s) ? width - chars(s) : 0, ' ');
}
std::string right(const std::string& s, std::size_t width) {
    return std::string(width > chars(s) ? width - chars(s) : 0, ' ') + s;
}
std::string v7Coding(const std::string& from, const std::string& to, const std::string& code) {
    // An old coding line: start and end right-aligned in 10 characters each, then the code padded
    // to 60, 80 characters in all.
    return right(from, 10) + right(to, 10) + left(code, 60);
}
std::string v7Register(const std::string& code, const std::string& count) {
    // An old register line: the code padded to 80 characters, then the count right-aligned in 10.
    return left(code, 80) + right(count, 10);
}
std::string v7Memo(const std::string& file, const std::string& pos, const std::string& code,
                   const std::string& text) {
    // An old memo line: name 64, position 10 and code 60 make a 134-character fixed part, so a
    // memo needs at least one text character to reach the 135 that checkV7MemoLine asks for.
    return left(file, 64) + right(pos, 10) + left(code, 60) + text;
}

// Windows-1252 bytes of a Latin-1 text written in UTF-8 here.
std::string cp1252(const std::string& utf8) {
    // For U+0080..U+00FF, UTF-8 uses a lead byte C2 or C3. The Latin-1 byte is the second byte as
    // it is after C2, or that byte plus 0x40 after C3. Other bytes pass through, so the input may
    // hold nothing beyond Latin-1.
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC3)
            out += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
        else if (c == 0xC2)
            out += utf8[++i];
        else
            out += utf8[i];
    }
    return out;
}

// The shared start of the warning that lists files left unconverted; tests append one "\r   name
// (reason)" per file.
const std::string Skipped =
    "Nicht umgewandelt, weil nicht im Format von Version 7\r(schon umgewandelt oder "
    "beschädigt?):";

// A version-7 project "alt" over a.wav (coding file in Windows-1252), b.mp3 (no coding file)
// and c.txt, with register and memo file.
struct V7Fixture : ::testing::Test {
    test::TempTree tree;
    RecordingInteraction ui;

    fs::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    std::string read(const std::string& name) const { return readFile(cod(name)); }

    // Bytes written in SetUp, kept to compare against the .v7 copies and against files that must
    // stay unchanged.
    std::string oldA, oldC, oldRegister, oldMemos;

    void SetUp() override {
        // The project file has the 10-line configuration form. a.aco, the register and the memos
        // are Latin-1; c.aco is ASCII with a blank line and a line without a code; b.mp3 has no
        // coding file.
        writeFile(cod("alt.prj"), crlf({"1", "text", "alt", "C:\\T7", "C:\\T7\\cod", "C:\\T7\\mco",
                                        "C:\\T7\\res", "C:\\T7\\prg", "alt.nam", "C:\\ed.exe"}));
        writeFile(cod("alt.nam"), crlf({"a.wav", "b.mp3", "c.txt"}));
        oldA = cp1252(crlf({v7Coding("12", "345", "Ängste"), v7Coding("0", "400", "/$Befragte"),
                            v7Coding("5", "17", "  Grüße an alle  ")}));
        oldC = crlf({v7Coding("1", "2", "ANGST"), "", v7Coding("3", "3", "")});
        oldRegister = cp1252(crlf({v7Register("Ängste", "1"), v7Register("/$Befragte", "1"),
                                   v7Register("ohne Zahl", "")}));
        oldMemos = cp1252(crlf({v7Memo("a.wav", "12", "Ängste", "Angst@vor dem Blatt"),
                                v7Memo("c.txt", "3", "ANGST", "kurz")}));
        writeFile(cod("a.aco"), oldA);
        writeFile(cod("c.aco"), oldC);
        writeFile(cod("alt.amc"), oldRegister);
        writeFile(cod("alt.ame"), oldMemos);
    }

    V7Project project() {
        // readV7Project reports failure through ui. On failure the expectation fails and an empty
        // V7Project is returned, so the calling test can go on.
        auto p = readV7Project(tree.cod(), "alt.prj", ui);
        EXPECT_TRUE(p);
        return p ? *p : V7Project{};
    }

    // A map from file name to bytes for the cod directory, used to show that a run changed
    // nothing.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(tree.path() / "cod"))
            files[e.path().filename().string()] = readFile(e.path());
        return files;
    }

    // Runs both conversion steps on a freshly read project: coding files first, then register and
    // memos.
    void convertAll() {
        const auto p = project();
        convertV7CodingFiles(tree.cod(), p, ui, {});
        convertV7RegisterAndMemos(tree.cod(), p, ui, {});
    }
};

} // namespace

TEST(V7Lines, CodingLines) {
    // Start and end are right-aligned into 5 characters each, and the code is trimmed on both
    // sides.
    EXPECT_EQ(convertV7CodingLine(v7Coding("12", "345", "ANGST")), "   12  345ANGST");
    EXPECT_EQ(convertV7CodingLine(v7Coding("5", "17", "  Angst vor Verlust ")),
              "    5   17Angst vor Verlust");
    // An empty code leaves only the ten position characters.
    EXPECT_EQ(convertV7CodingLine(v7Coding("0", "99999", "")), "    099999");
    // the code column ends at character 80
    EXPECT_EQ(convertV7CodingLine(v7Coding("1", "2", std::string(60, 'x')) + "REST"),
              "    1    2" + std::string(60, 'x'));
    // umlauts count as one character each
    EXPECT_EQ(convertV7CodingLine(v7Coding("1", "2", "Ärger")), "    1    2Ärger");

    struct Case {
        std::string line;
        V7LineFault fault;
    };
    // Columns 1-10 and 11-20 must each hold a number. A new-format line, a negative start or an
    // empty start gives NoPositions; leading zeros are accepted; a value above 99999 gives
    // PositionTooLarge.
    for (const auto& c : std::vector<Case>{
             {v7Coding("12", "345", "ANGST"), V7LineFault::None},
             {v7Coding("000012", "99999", "A"), V7LineFault::None},
             {"   12  345ANGST", V7LineFault::NoPositions}, // already converted
             {"    5   17", V7LineFault::NoPositions},
             {v7Coding("-5", "17", "A"), V7LineFault::NoPositions},
             {v7Coding("", "17", "A"), V7LineFault::NoPositions},
             {v7Coding("100000", "100001", "A"), V7LineFault::PositionTooLarge},
             {v7Coding("1", "123456", "A"), V7LineFault::PositionTooLarge},
         })
        EXPECT_EQ(checkV7CodingLine(c.line), c.fault) << c.line;
}

// The check every run over a project makes before it reads a coding file: its first lines only.
TEST(V7Lines, CodingFileLayoutFromItsFirstLines) {
    test::TempTree tree;
    const fs::path dir = tree.cod();
    struct Case {
        std::string name;
        std::string bytes;
        bool old;
    };
    const std::string v7 = v7Coding("12", "345", "ANGST");
    // Blank lines before the first line do not count, empty or blank files are not old, and a new
    // first line decides against the old layout even when later lines are old.
    for (const auto& c : std::vector<Case>{
             {"old.aco", crlf({v7, v7Coding("150", "200", "Begrüßung")}), true},
             {"blankfirst.aco", "\r\n  \r\n" + crlf({v7}), true},
             {"new.aco", crlf({"   12  345ANGST", "   60   95Belastung"}), false},
             {"empty.aco", "", false},
             {"blank.aco", "\r\n \r\n", false},
             // only the first three lines are looked at
             {"mixed.aco", crlf({"   12  345ANGST", v7, v7}), false},
             {"late.aco", crlf({v7, v7, v7, "   12  345ANGST"}), true},
             // a first line longer than the part read is no line of either layout
             {"long.aco", v7 + std::string(2000, 'x') + "\r\n", false},
         }) {
        writeFile(dir / c.name, c.bytes);
        EXPECT_EQ(hasV7CodingLayout(dir / c.name), c.old) << c.name;
    }
    // A missing file simply counts as not old; no error is raised.
    EXPECT_FALSE(hasV7CodingLayout(dir / "missing.aco"));
    // a converted file that still looks old is known by its ".v7" copy
    writeFile(dir / "conv.aco", crlf({"    012345     77777A"}));
    EXPECT_TRUE(hasV7CodingLayout(dir / "conv.aco"));
    writeFile(dir / "conv.aco.v7", "x");
    EXPECT_FALSE(hasV7CodingLayout(dir / "conv.aco"));
}

TEST(V7Lines, RegisterAndMemoLines) {
    // The 80-character code column is trimmed and joined with the count by |.
    EXPECT_EQ(convertV7RegisterLine(v7Register("ANGST", "17")), "ANGST|17");
    EXPECT_EQ(convertV7RegisterLine(v7Register("Angst vor Verlust", "3")), "Angst vor Verlust|3");
    // blank count columns, or none at all: the code alone
    EXPECT_EQ(convertV7RegisterLine(v7Register("ANGST", "")), "ANGST");
    EXPECT_EQ(convertV7RegisterLine("ANGST"), "ANGST");
    EXPECT_EQ(checkV7RegisterLine(v7Register("ANGST", "17")), V7LineFault::None);
    // A line containing | is taken as already converted.
    EXPECT_EQ(checkV7RegisterLine("ANGST|17"), V7LineFault::RegisterBar);

    // In the converted memo the name's extension becomes mp3 (wav here, txt in the fixture), the
    // position is right-aligned in 5 characters, and each @ in the text becomes a blank, with one
    // @ closing the line.
    EXPECT_EQ(convertV7MemoLine(v7Memo("int1.wav", "35", "ANGST", "eins@zwei")),
              "int1.mp3|a|   35|b|ANGST|c|eins zwei@");
    EXPECT_EQ(convertV7MemoLine(v7Memo("int1.mp3", "35", "ANGST", " ")),
              "int1.mp3|a|   35|b|ANGST|c| @");
    EXPECT_EQ(checkV7MemoLine(v7Memo("int1.wav", "35", "ANGST", "x")), V7LineFault::None);
    // An empty text leaves 134 characters, one short of 135.
    EXPECT_EQ(checkV7MemoLine(v7Memo("int1.wav", "35", "ANGST", "")), V7LineFault::MemoTooShort);
    EXPECT_EQ(checkV7MemoLine(v7Memo("int1.wav", "123456", "ANGST", "x")),
              V7LineFault::PositionTooLarge);
    // a converted memo, however long, is no version-7 memo
    const std::string converted = "int1.mp3|a|   35|b|ANGST|c|" + std::string(200, 'x') + "@";
    // A | in the name or position columns marks a converted memo whatever its length. In longName
    // the | falls at character 65, the first of the position column.
    EXPECT_EQ(checkV7MemoLine(converted), V7LineFault::MemoBar);
    const std::string longName = std::string(61, 'n') + "mp3|a|   35|b|A|c|" + std::string(80, 'x');
    EXPECT_EQ(checkV7MemoLine(longName), V7LineFault::MemoBar);
}

TEST_F(V7Fixture, OverviewOfTheChosenProject) {
    const auto p = project();
    EXPECT_EQ(p.projectName, "alt");
    EXPECT_EQ(p.namFileName, "alt.nam");
    // The overview lists the data files, then for each the coding file it would have, marked NEIN
    // when missing, then the register and memo files.
    EXPECT_EQ(p.overview, (std::vector<std::string>{
                              "a.wav",
                              "b.mp3",
                              "c.txt",
                              " ",
                              "Code: -Datei :",
                              "   a.aco",
                              "    NEIN b.aco",
                              "   c.aco",
                              " ",
                              "Coderegister:",
                              "   alt.amc",
                              "Memo-Datei :",
                              "   alt.ame",
                          }));
    fs::remove(cod("alt.amc"));
    fs::remove(cod("alt.ame"));
    const auto without = project();
    // Missing register and memo each appear as a NEIN line instead of a name, and no message is
    // recorded.
    EXPECT_EQ(std::vector<std::string>(without.overview.end() - 4, without.overview.end()),
              (std::vector<std::string>{"Coderegister:", "    NEIN  Coderegister",
                                        "Memo-Datei :", "    NEIN  Memo-Datei "}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(V7Fixture, ConvertsEveryFileAndKeepsTheOriginals) {
    const auto p = project();
    const auto coding = convertV7CodingFiles(tree.cod(), p, ui, {});
    EXPECT_EQ(read("a.aco"),
              crlf({"   12  345Ängste", "    0  400/$Befragte", "    5   17Grüße an alle"}));
    // a blank line is no entry; a line without code keeps its positions
    EXPECT_EQ(read("c.aco"), crlf({"    1    2ANGST", "    3    3"}));
    EXPECT_EQ(read("a.aco.v7"), oldA);
    EXPECT_EQ(read("c.aco.v7"), oldC);
    // written lists each .v7 copy before its converted file, in data-list order. b.mp3 has no
    // coding file and adds nothing.
    EXPECT_EQ(coding.written, (std::vector<fs::path>{cod("a.aco.v7"), cod("a.aco"), cod("c.aco.v7"),
                                                     cod("c.aco")}));
    // Both views give each file's name followed by its lines, old as read and new as written, with
    // blank lines left out.
    EXPECT_EQ(coding.oldView,
              (std::vector<std::string>{"a.aco", v7Coding("12", "345", "Ängste"),
                                        v7Coding("0", "400", "/$Befragte"),
                                        v7Coding("5", "17", "  Grüße an alle  "), "c.aco",
                                        v7Coding("1", "2", "ANGST"), v7Coding("3", "3", "")}));
    EXPECT_EQ(coding.newView,
              (std::vector<std::string>{"a.aco", "   12  345Ängste", "    0  400/$Befragte",
                                        "    5   17Grüße an alle", "c.aco", "    1    2ANGST",
                                        "    3    3"}));
    EXPECT_FALSE(fs::exists(cod("b.aco")));

    const auto rest = convertV7RegisterAndMemos(tree.cod(), p, ui, {});
    // "ohne Zahl" had blank count columns, so only the code is kept; in the memos c.txt becomes
    // c.mp3.
    EXPECT_EQ(read("alt.amc"), crlf({"Ängste|1", "/$Befragte|1", "ohne Zahl"}));
    EXPECT_EQ(read("alt.ame"), crlf({"a.mp3|a|   12|b|Ängste|c|Angst vor dem Blatt@",
                                     "c.mp3|a|    3|b|ANGST|c|kurz@"}));
    EXPECT_EQ(read("alt.amc.v7"), oldRegister);
    EXPECT_EQ(read("alt.ame.v7"), oldMemos);
    EXPECT_EQ(rest.oldView, (std::vector<std::string>{"Coderegister: alt.amc", "Ängste|1",
                                                      "/$Befragte|1", "ohne Zahl"}));
    EXPECT_EQ(rest.newView, (std::vector<std::string>{
                                "Memos: alt.ame", "a.mp3|a|   12|b|Ängste|c|Angst vor dem Blatt@",
                                "c.mp3|a|    3|b|ANGST|c|kurz@"}));
    EXPECT_TRUE(ui.messages.empty());

    // the memo functions read the converted memos
    auto listing = listMemos(cod("alt.ame"), {MemoSelection::Code, "", "Ängste", ""}, ui);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->lines, (std::vector<std::string>{
                                  " Suchen nach Memos mit >>Ängste<<",
                                  " ",
                                  " Datei: a.mp3",
                                  " Code: : Ängste",
                                  " Zeile:    12",
                                  " Memo: Angst vor dem Blatt",
                                  " " + std::string(73, '-'),
                              }));
    // The lookup finds the memo although the name is asked for as "A.MP3" and stored as "a.mp3".
    EXPECT_EQ(memoTextsFor(text::readLinesOrEmpty(cod("alt.ame")), "A.MP3", "12", "Ängste"),
              (std::vector<std::string>{"Angst vor dem Blatt"}));
}

TEST_F(V7Fixture, ASecondConversionChangesNoByteAndNamesEveryFile) {
    convertAll();
    ASSERT_TRUE(ui.messages.empty());
    const auto before = snapshot();
    const auto times = fs::last_write_time(cod("a.aco"));

    // The second run finds every file already converted: no bytes and no modification time change,
    // and each step reports one warning naming its skipped files with the reason.
    convertAll();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(fs::last_write_time(cod("a.aco")), times);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].text,
              Skipped + "\r   a.aco (Zeile 1: keine Zahlen in den Spalten 1-10 und 11-20)"
                        "\r   c.aco (Zeile 1: keine Zahlen in den Spalten 1-10 und 11-20)");
    EXPECT_EQ(ui.messages[1].text, Skipped + "\r   alt.amc (Zeile 1: enthält \"|\")"
                                             "\r   alt.ame (Zeile 1: \"|\" in Dateiname oder "
                                             "Position)");
}

// A copy that holds another version is neither replaced nor lost: the file it belongs to is
// left alone (converting it would keep its original bytes nowhere) and named.
TEST_F(V7Fixture, AnExistingV7CopyIsNeverReplaced) {
    // A .v7 copy that already exists blocks the conversion of a.aco only; c.aco is still converted
    // and copied.
    writeFile(cod("a.aco.v7"), "the first copy");
    convertAll();
    EXPECT_EQ(read("a.aco.v7"), "the first copy");
    EXPECT_EQ(read("a.aco"), oldA);
    EXPECT_EQ(read("c.aco.v7"), oldC);
    EXPECT_EQ(ui.messageTexts().front(),
              Skipped + "\r   a.aco (die Kopie \".v7\" hält eine andere Fassung: beide bleiben, "
                        "wie sie sind)");
}

TEST_F(V7Fixture, AConvertedFileThatLooksOldIsKnownByItsCopy) {
    // start 0, an end above 9999 and a code of digits: the converted line "    012345" + "7"
    // has numbers in both old position columns
    const std::string old = crlf({v7Coding("0", "12345", "7"), v7Coding("0", "20000", "42")});
    writeFile(cod("a.aco"), old);
    convertAll();
    const std::string converted = crlf({"    012345"
                                        "7",
                                        "    020000"
                                        "42"});
    EXPECT_EQ(read("a.aco"), converted);
    // In "    0123457", columns 1-10 read 12345 and column 11 reads 7, so the line passes the
    // old-layout check; only the .v7 copy reveals the earlier conversion.
    ASSERT_EQ(checkV7CodingLine("    0123457"), V7LineFault::None);
    ui.messages.clear();
    convertAll();
    EXPECT_EQ(read("a.aco"), converted);
    EXPECT_EQ(read("a.aco.v7"), old);
    EXPECT_EQ(ui.messageTexts().front(),
              Skipped + "\r   a.aco (schon umgewandelt: die alte Fassung ist die Kopie \".v7\")"
                        "\r   c.aco (Zeile 1: keine Zahlen in den Spalten 1-10 und 11-20)");
}

TEST_F(V7Fixture, APositionBeyond99999LeavesTheFileAlone) {
    // the line is named by its number in the file, blank lines counted
    const std::string big = crlf({v7Coding("5", "7", "A"), "  ", v7Coding("99990", "100002", "B")});
    writeFile(cod("a.aco"), big);
    const auto r = convertV7CodingFiles(tree.cod(), project(), ui, {});
    EXPECT_EQ(read("a.aco"), big);
    EXPECT_FALSE(fs::exists(cod("a.aco.v7")));
    EXPECT_EQ(read("c.aco"), crlf({"    1    2ANGST", "    3    3"}));
    EXPECT_EQ(r.written, (std::vector<fs::path>{cod("c.aco.v7"), cod("c.aco")}));
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{
                                     Skipped + "\r   a.aco (Zeile 3: Position größer als 99999)"}));
}

TEST_F(V7Fixture, MemosTooShortAreLeftAlone) {
    // The faulty memo file is skipped as a whole, while the register in the same step is
    // converted.
    writeFile(cod("alt.ame"), crlf({v7Memo("a.wav", "1", "A", "text"), "kurz"}));
    convertV7RegisterAndMemos(tree.cod(), project(), ui, {});
    EXPECT_EQ(read("alt.ame"), crlf({v7Memo("a.wav", "1", "A", "text"), "kurz"}));
    EXPECT_EQ(read("alt.amc"), crlf({"Ängste|1", "/$Befragte|1", "ohne Zahl"}));
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{
                                     Skipped + "\r   alt.ame (Zeile 2: kürzer als 135 Zeichen)"}));
}

TEST_F(V7Fixture, ProjectFilesThatCannotBeConverted) {
    // no project file at all
    ProjectState p;
    p.ProgDir = tree.prg();
    p.CodDir = (tree.path() / "empty").string();
    // With no project file in CodDir, the call is refused with the "Kein Projekt" message.
    EXPECT_FALSE(openV7Conversion(p, ui));
    // the project files, case-blind; the configuration's directories are in force
    writeFile(tree.path() / "prg" / "torva8.ini",
              crlf({"1", "text", "P", tree.base(), tree.cod(), tree.mco(), tree.res(), tree.prg(),
                    "P.nam", "aux", "editor"}));
    writeFile(cod("B.PRJ"), crlf({"1", "text", "&", "", "", "", "", "", "&"}));
    // The configuration is now read: its directories are used, project files are matched by
    // extension ignoring case, and indexes 9 and 10 give AuxProgramPath and EditorPath.
    auto list = openV7Conversion(p, ui);
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<std::string>{"alt.prj", "B.PRJ"}));
    EXPECT_EQ(p.AuxProgramPath, "aux");
    EXPECT_EQ(p.EditorPath, "editor");

    // no project named; a name leading out of the code directory; no data-file list
    writeFile(cod("out.prj"), crlf({"1", "text", "../x", "", "", "", "", "", "x.nam"}));
    writeFile(cod("nolist.prj"), crlf({"1", "text", "n", "", "", "", "", "", "n.nam"}));
    // B.PRJ has "&" for both name and list, out.prj names a project outside cod, and nolist.prj
    // names a list file that does not exist. missing.prj and ../alt.prj are not project files in
    // the directory.
    for (const char* f : {"B.PRJ", "out.prj", "nolist.prj", "missing.prj", "../alt.prj"})
        EXPECT_FALSE(readV7Project(tree.cod(), f, ui)) << f;
    EXPECT_EQ(ui.messageTexts(),
              (std::vector<std::string>{
                  "Kein Projekt vorhanden!\r\r  \"Neues Projekt\" im Menu \"Projekt\" auswählen!",
                  "Die Projektdatei nennt kein Projekt und keine Liste der Datenfiles: B.PRJ",
                  "Die Projektdatei nennt kein Projekt und keine Liste der Datenfiles: out.prj",
                  " Kein Textverzeichnis (*.nam) verfügbar!",
                  "Keine solche Projektdatei: missing.prj",
                  "Keine solche Projektdatei: ../alt.prj",
              }));
}

TEST_F(V7Fixture, DataFilesLeadingOutOfTheCodeDirectoryAreNotConverted) {
    const std::string outside = crlf({v7Coding("1", "2", "A")});
    writeFile(tree.path() / "x.aco", outside);
    // "../x.wav" leads outside cod, so its coding file is listed as NEIN and never touched. c.txt
    // and C.TXT name one coding file, which is converted once.
    writeFile(cod("alt.nam"), crlf({"../x.wav", "c.txt", "C.TXT"}));
    const auto p = project();
    EXPECT_EQ(p.overview[5], "    NEIN ../x.aco");
    const auto r = convertV7CodingFiles(tree.cod(), p, ui, {});
    EXPECT_EQ(readFile(tree.path() / "x.aco"), outside);
    // two entries of one coding file: converted once
    EXPECT_EQ(r.written, (std::vector<fs::path>{cod("c.aco.v7"), cod("c.aco")}));
    EXPECT_TRUE(ui.messages.empty());
}
