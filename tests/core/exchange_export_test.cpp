// The REFI-QDA export: the project.qde of a small project checked element by element
// (namespace, order, required attributes, positions), the archive's members, the name-based
// GUIDs.
#include "core/exchange/guid.h"
#include "core/exchange/qdpx_export.h"
#include "exchange_support.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <regex>
#include <set>

using namespace torva;
using namespace torva::test;

namespace {

// A project over a video, a missing recording, a transcript with an umlaut and an empty line,
// and a recording; with a profile variable, memos (one without its coding) and a coding line
// beyond the transcript's end.
struct SmallProject {
    // Declared before `p` so it is built first: members are initialized in declaration order, and
    // `projectIn` needs the tree's directories.
    TempTree tree;
    ProjectState p = projectIn(tree, "Klein");

    SmallProject() {
        const auto base = tree.path();
        // The transcript has four CRLF lines, counting each CRLF as two characters. "Äpfel und
        // Birnen" runs 0-16, "zweite Zeile" 18-30, the empty line sits at 32 and "vierte" runs
        // 34-40. These are the offsets the selection test expects.
        writeFile(base / "gespräch.txt", crlf({"Äpfel und Birnen", "zweite Zeile", "", "vierte"}));
        // The length 13 is passed explicitly so the embedded NUL byte and everything after it stay
        // in the content. The archive test later compares this member byte for byte.
        writeFile(base / "ton.mp3", std::string("ID3\0\1tonbytes", 13));
        writeFile(base / "film.mp4", "filmbytes");
        const auto cod = std::filesystem::path(tree.cod());
        // Four data files are listed, but "fehlt.wav" is never written, so the export has to leave
        // it out together with its codings.
        writeFile(cod / "Klein.nam", crlf({"film.mp4", "fehlt.wav", "gespräch.txt", "ton.mp3"}));
        writeFile(cod / "Klein.prj", crlf({"1"}));
        // Each coding line is a five-wide start, a five-wide end and the code; in a transcript the
        // numbers are lines. "5 6Zuweit" therefore lies beyond the four lines and is reported
        // rather than exported. "/Alter: 30-40" has the "/Name: value" form that becomes a
        // variable.
        writeFile(cod / "gespräch.aco",
                  crlf({"    1    2Obst", "    1    2Vergleich", "    1    4/Alter: 30-40",
                        "    3    4Leere", "    5    6Zuweit"}));
        // In a recording the numbers are tenths of a second, so 42-119 becomes 4200-11900 ms. Two
        // codes on the same span (42-119) later share one AudioSelection.
        writeFile(cod / "ton.aco", crlf({"    0  334/weiblich", "   42  119/$Befragte",
                                         "   42  119Arbeit", "   60   95Zeitdruck"}));
        writeFile(cod / "film.aco", crlf({"   10   20Arbeit"}));
        // A memo line holds the file, the position, the code and the text, separated by "|a|",
        // "|b|" and "|c|", and each "@" ends a line of the text. The memo at 999 with "Nichts"
        // matches no coding and ends up as a free note.
        writeFile(cod / "Klein.ame", crlf({"ton.mp3|a|   42|b|Arbeit|c|Erste Zeile@  @dritte@",
                                           "gespräch.txt|a|    3|b|Leere|c|Notiz@",
                                           "ton.mp3|a|  999|b|Nichts|c|lose@"}));
    }

    // The result is dereferenced without a check, so every test built on this fixture relies on
    // planning succeeding. The files are passed in .nam order, and "forscherin" becomes the only
    // User.
    exchange::ExportPlan plan() {
        return *exchange::planExport(p, {"film.mp4", "fehlt.wav", "gespräch.txt", "ton.mp3"},
                                     "forscherin", {});
    }
};

// Only element children are taken, so whitespace, text or comment nodes never show up in an order
// being checked.
std::vector<std::string> childNames(const pugi::xml_node& n) {
    std::vector<std::string> out;
    for (auto c : n.children())
        if (c.type() == pugi::node_element)
            out.emplace_back(c.name());
    return out;
}

// Yields one value per child named `element`, in document order. A child lacking the attribute
// contributes an empty string, so a missing value shows up as a mismatch rather than as a shorter
// list.
std::vector<std::string> attrs(const pugi::xml_node& n, const char* attribute,
                               const char* element) {
    std::vector<std::string> out;
    for (auto c : n.children(element))
        out.emplace_back(c.attribute(attribute).value());
    return out;
}

// Resolves a Coding to its code's name by searching the whole document depth-first for the Code
// whose guid equals the CodeRef target. With no match, pugixml's empty node yields an empty name.
std::string codeOf(const pugi::xml_document& doc, const pugi::xml_node& coding) {
    const std::string guid = coding.child("CodeRef").attribute("targetGUID").value();
    return doc
        .find_node([&](const pugi::xml_node& n) {
            return std::string(n.name()) == "Code" && guid == n.attribute("guid").value();
        })
        .attribute("name")
        .value();
}

} // namespace

TEST(ExchangeGuid, Sha1AndVersion5Form) {
    const auto d = exchange::sha1("abc");
    std::string hex;
    // Each byte becomes two lowercase hex digits, high nibble first; a byte 0xa9 gives "a" and
    // then "9".
    for (auto b : d) {
        static const char* digits = "0123456789abcdef";
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    EXPECT_EQ(hex, "a9993e364706816aba3e25717850c26c9cd0d89d");
    // 1000 bytes span several 64-byte SHA-1 blocks, and the digest is still 20 bytes.
    EXPECT_EQ(exchange::sha1(std::string(1000, 'a')).size(), 20u);

    const std::string g = exchange::nameGuid("code\nAngst");
    // The pattern demands the version digit 5 at the start of the third group and 8, 9, a or b at
    // the start of the fourth. That is the layout of a name-based SHA-1 UUID.
    EXPECT_TRUE(std::regex_match(
        g, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(g, exchange::nameGuid("code\nAngst"));
    // The name is hashed exactly as given, so a different letter case gives a different GUID.
    EXPECT_NE(g, exchange::nameGuid("code\nangst"));
    // isGuid accepts the braced form. Dropping the first character leaves 35 characters, which it
    // rejects.
    EXPECT_TRUE(exchange::isGuid("{" + g + "}"));
    EXPECT_FALSE(exchange::isGuid(g.substr(1)));
}

TEST(ExchangeExport, ProjectQdeHasNamespaceOrderAndRequiredAttributes) {
    SmallProject sp;
    const auto plan = sp.plan();
    pugi::xml_document doc;
    // projectXmlText is the project.qde text of the plan, so its content can be inspected without
    // writing an archive.
    ASSERT_TRUE(doc.load_string(plan.projectXmlText().c_str()));
    const auto project = doc.document_element();
    EXPECT_STREQ(project.name(), "Project");
    EXPECT_STREQ(project.attribute("xmlns").value(), "urn:QDA-XML:project:1.0");
    EXPECT_STREQ(project.attribute("name").value(), "Klein");
    EXPECT_STREQ(project.attribute("origin").value(), "TORVA 8 8.0.0");
    // Only the form is checked: a four-digit year, a "T", whole seconds and a trailing "Z".
    EXPECT_TRUE(std::regex_match(std::string(project.attribute("creationDateTime").value()),
                                 std::regex("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ")));
    // The top-level order is part of what is checked: Users come first, Cases come before Sources,
    // and Notes come last.
    EXPECT_EQ(childNames(project), (std::vector<std::string>{"Users", "CodeBook", "Variables",
                                                             "Cases", "Sources", "Notes"}));
    const auto user = project.child("Users").child("User");
    EXPECT_STREQ(user.attribute("name").value(), "forscherin");
    EXPECT_STREQ(user.attribute("guid").value(), project.attribute("creatingUserGUID").value());

    // Every code once, sorted like the register, all codable.
    const auto codes = project.child("CodeBook").child("Codes");
    // The list is in byte order: "/" sorts before capitals and "$" before "A", so the profile
    // codes come first. Each name appears once, even "Arbeit", which both ton.aco and film.aco
    // use.
    EXPECT_EQ(attrs(codes, "name", "Code"),
              (std::vector<std::string>{"/$Befragte", "/Alter: 30-40", "/weiblich", "Arbeit",
                                        "Leere", "Obst", "Vergleich", "Zeitdruck"}));
    for (auto c : codes.children("Code"))
        EXPECT_STREQ(c.attribute("isCodable").value(), "true");

    // Required attributes of every element, GUIDs unique and every reference resolved.
    const std::map<std::string, std::vector<std::string>> required = {
        {"User", {"guid"}},
        {"Code", {"guid", "name", "isCodable"}},
        {"Variable", {"guid", "name", "typeOfVariable"}},
        {"Case", {"guid"}},
        {"TextSource", {"guid", "plainTextPath"}},
        {"AudioSource", {"guid", "path"}},
        {"VideoSource", {"guid", "path"}},
        {"PlainTextSelection", {"guid", "startPosition", "endPosition"}},
        {"AudioSelection", {"guid", "begin", "end"}},
        {"VideoSelection", {"guid", "begin", "end"}},
        {"Coding", {"guid"}},
        {"CodeRef", {"targetGUID"}},
        {"NoteRef", {"targetGUID"}},
        {"SourceRef", {"targetGUID"}},
        {"VariableRef", {"targetGUID"}},
        {"Note", {"guid"}},
    };
    // Targets are resolved only after the whole walk, because a reference may come before its
    // target in the document; a Coding's NoteRef, for example, precedes the Notes section.
    std::set<std::string> guids, targets;
    std::size_t checked = 0;
    for (auto n : project.select_nodes("//*")) {
        const auto node = n.node();
        if (auto it = required.find(node.name()); it != required.end()) {
            ++checked;
            for (const auto& a : it->second)
                EXPECT_TRUE(node.attribute(a.c_str())) << node.name() << " lacks " << a;
        }
        for (auto a : node.attributes()) {
            const std::string name = a.name();
            if (name == "guid") {
                // set::insert returns false for a second occurrence, which flags a GUID repeated
                // anywhere in the document.
                EXPECT_TRUE(guids.insert(a.value()).second) << "duplicate " << a.value();
            }
            if (name == "guid" || name == "targetGUID" || name == "creatingUser") {
                EXPECT_TRUE(exchange::isGuid(a.value())) << name << "=" << a.value();
            }
            if (name == "targetGUID")
                targets.insert(a.value());
        }
    }
    // This lower bound fails if the walk found only a few of the elements listed in `required`.
    EXPECT_GT(checked, 40u);
    for (const auto& t : targets) {
        EXPECT_TRUE(guids.contains(t)) << "unresolved " << t;
    }

    // Profile codes "/Name: value" as a variable with one case per data file.
    const auto variable = project.child("Variables").child("Variable");
    EXPECT_STREQ(variable.attribute("name").value(), "Alter");
    EXPECT_STREQ(variable.attribute("typeOfVariable").value(), "Text");
    // There is one case per exported data file. "fehlt.wav" is absent, which leaves three.
    EXPECT_EQ(attrs(project.child("Cases"), "name", "Case"),
              (std::vector<std::string>{"film.mp4", "gespräch.txt", "ton.mp3"}));
    const auto talkCase =
        project.child("Cases").find_child_by_attribute("Case", "name", "gespräch.txt");
    EXPECT_EQ(childNames(talkCase), (std::vector<std::string>{"VariableValue", "SourceRef"}));
    // The value is the part after "/Alter: " in the transcript's profile code.
    EXPECT_STREQ(talkCase.child("VariableValue").child_value("TextValue"), "30-40");
    EXPECT_STREQ(
        talkCase.child("VariableValue").child("VariableRef").attribute("targetGUID").value(),
        variable.attribute("guid").value());
}

TEST(ExchangeExport, SelectionsCarryPositionsCodingsAndMemos) {
    SmallProject sp;
    const auto plan = sp.plan();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(plan.projectXmlText().c_str()));
    const auto sources = doc.document_element().child("Sources");
    // The sources follow the .nam order without the missing recording: film.mp4, then
    // gespräch.txt, then ton.mp3.
    EXPECT_EQ(childNames(sources),
              (std::vector<std::string>{"VideoSource", "TextSource", "AudioSource"}));

    // Character offsets in code points: "Äpfel und Birnen" is 16 characters, 17 bytes.
    const auto text = sources.child("TextSource");
    EXPECT_STREQ(text.attribute("name").value(), "gespräch.txt");
    struct Expected {
        const char* start;
        const char* end;
        std::vector<std::string> codes;
    };
    const std::vector<Expected> textSelections = {{"0", "30", {"Obst", "Vergleich"}},
                                                  {"0", "40", {"/Alter: 30-40"}},
                                                  {"32", "40", {"Leere"}}};
    std::size_t i = 0;
    for (auto sel : text.children("PlainTextSelection")) {
        ASSERT_LT(i, textSelections.size());
        EXPECT_STREQ(sel.attribute("startPosition").value(), textSelections[i].start);
        EXPECT_STREQ(sel.attribute("endPosition").value(), textSelections[i].end);
        std::vector<std::string> codes;
        for (auto c : sel.children("Coding"))
            codes.push_back(codeOf(doc, c));
        EXPECT_EQ(codes, textSelections[i].codes);
        ++i;
    }
    // This catches extra selections as well as missing ones; "Zuweit" must produce none.
    EXPECT_EQ(i, textSelections.size());

    // Tenths of a second as milliseconds; one Coding per code; the memo from its Coding.
    const auto audio = sources.child("AudioSource");
    // Four ton.aco lines give three selections, with each tenth multiplied by 100: 0-334, 42-119
    // (two codes) and 60-95.
    EXPECT_EQ(attrs(audio, "begin", "AudioSelection"),
              (std::vector<std::string>{"0", "4200", "6000"}));
    EXPECT_EQ(attrs(audio, "end", "AudioSelection"),
              (std::vector<std::string>{"33400", "11900", "9500"}));
    const auto coded = audio.find_child_by_attribute("AudioSelection", "begin", "4200");
    // The "Arbeit" Coding is the last child of the shared selection, and it carries the memo's
    // NoteRef.
    const auto arbeit = coded.last_child();
    EXPECT_EQ(codeOf(doc, coded.first_child()), "/$Befragte");
    EXPECT_EQ(codeOf(doc, arbeit), "Arbeit");
    const std::string noteGuid = arbeit.child("NoteRef").attribute("targetGUID").value();
    const auto notes = doc.document_element().child("Notes");
    // The memo text "Erste Zeile@  @dritte@" gives three lines joined by "\n", with no line break
    // after the last one.
    EXPECT_STREQ(notes.find_child_by_attribute("Note", "guid", noteGuid.c_str())
                     .child_value("PlainTextContent"),
                 "Erste Zeile\n  \ndritte");
    EXPECT_EQ(attrs(notes, "name", "Note"),
              (std::vector<std::string>{"Memo: ton.mp3, 42, Arbeit", "Memo: gespräch.txt, 3, Leere",
                                        "Memo: ton.mp3, 999, Nichts"}));
    // film.aco's "10 20" ends at 20 tenths, which is 2000 ms.
    EXPECT_STREQ(sources.child("VideoSource").child("VideoSelection").attribute("end").value(),
                 "2000");

    EXPECT_EQ(plan.notExported,
              (std::vector<std::string>{"Datendatei fehlt (mit ihren Codierungen): fehlt.wav",
                                        "Zeilen außerhalb des Textes: gespräch.txt: 5-6 Zuweit"}));
    // The memo without its coding is in project.qde as a note of the project.
    EXPECT_EQ(plan.freeNotes, std::vector<std::string>{"ton.mp3, 999, Nichts"});
    // The counts break down as 3 sources without fehlt.wav, 8 distinct codes and 9 codings. The
    // codings are four in the transcript (without "Zuweit"), four in ton.aco and one in film.aco.
    // The 3 memos include the free note.
    EXPECT_EQ(plan.counts.sources, 3u);
    EXPECT_EQ(plan.counts.codes, 8u);
    EXPECT_EQ(plan.counts.codings, 9u);
    EXPECT_EQ(plan.counts.memos, 3u);
}

TEST(ExchangeExport, ArchiveHoldsProjectQdeAndSourcesAndIsRepeatable) {
    SmallProject sp;
    // The archive is written to the tree's results directory, not next to the data files.
    const auto archive = std::filesystem::path(sp.tree.res()) / "klein.qdpx";
    RecordingInteraction ui;
    auto result = exchange::exportProject(sp.p, archive, ui, {});
    ASSERT_EQ(result.outcome, exchange::ExportOutcome::Exported);
    // The import posts exactly one message. It is a warning because part of the project was not
    // exported.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    // Lines are separated by "\r". The two closing sections repeat plan.notExported and
    // plan.freeNotes, each item indented by two spaces.
    EXPECT_EQ(ui.messages[0].text,
              "REFI-QDA-Export abgeschlossen.\rQuellen: 3, Codes: 8, Codierungen: 9, Memos: 3\r"
              "Datei: " +
                  archive.string() +
                  "\r\rNicht exportiert:\r  Datendatei fehlt (mit ihren Codierungen): "
                  "fehlt.wav\r  Zeilen außerhalb des Textes: gespräch.txt: 5-6 Zuweit\r\rAls "
                  "freie Notiz exportiert (ohne passende Codierung):\r  ton.mp3, 999, Nichts");

    exchange::ZipReader zip(archive);
    std::vector<std::string> names;
    for (const auto& e : zip.entries())
        names.push_back(e.name);
    // The archive holds project.qde plus one member per exported source, four in all.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "project.qde");
    pugi::xml_document doc;
    const std::string qde = archiveEntry(archive, "project.qde");
    ASSERT_TRUE(doc.load_string(qde.c_str()));
    for (auto s : doc.document_element().child("Sources").children()) {
        std::string path = s.attribute("path") ? s.attribute("path").value()
                                               : s.attribute("plainTextPath").value();
        ASSERT_EQ(path.rfind("internal://", 0), 0u);
        const std::string entry = "sources/" + path.substr(11);
        EXPECT_EQ(path.substr(11, 36), s.attribute("guid").value());
        const std::string content = archiveEntry(archive, entry);
        // The transcript is stored byte for byte, CRLF line ends included.
        if (std::string(s.name()) == "TextSource")
            EXPECT_EQ(content, "Äpfel und Birnen\r\nzweite Zeile\r\n\r\nvierte\r\n");
        else if (std::string(s.name()) == "AudioSource")
            EXPECT_EQ(content, std::string("ID3\0\1tonbytes", 13));
        else
            EXPECT_EQ(content, "filmbytes");
    }

    // The same project again gives the same project.qde; an existing archive is replaced
    // only after " JA ".
    RecordingInteraction no;
    // The archive now exists. A RecordingInteraction with its default answer refuses to overwrite
    // it, so the outcome is Declined.
    EXPECT_EQ(exchange::exportProject(sp.p, archive, no, {}).outcome,
              exchange::ExportOutcome::Declined);
    ASSERT_EQ(no.questions.size(), 1u);
    EXPECT_EQ(no.questions[0].text,
              "Die Datei gibt es schon:\r" + archive.string() + "\r\rÜberschreiben?");
    RecordingInteraction yes;
    yes.defaultAnswer = true;
    // Once the answer is yes, the existing archive is replaced.
    ASSERT_EQ(exchange::exportProject(sp.p, archive, yes, {}).outcome,
              exchange::ExportOutcome::Exported);
    // The whole project.qde text is compared, so every GUID, order and attribute must come out the
    // same on the second run.
    EXPECT_EQ(archiveEntry(archive, "project.qde"), qde);
}

// A coding file still in the version-7 layout (from 10 characters, to 10, code 60) is named and
// its lines stay out of the archive, which would otherwise hold codes such as "150Begrüßung".
TEST(ExchangeExport, VersionSevenCodingFileIsNamedNotExported) {
    SmallProject sp;
    // Each line is 80 characters: a start field of 10 holding "10", an end field of 10 holding
    // "20", and a code field of 60 holding "Arbeit" padded with 54 blanks.
    const std::string v7 =
        std::string(8, ' ') + "10" + std::string(8, ' ') + "20" + "Arbeit" + std::string(54, ' ');
    // This replaces the fixture's film.aco before the plan is made.
    writeFile(std::filesystem::path(sp.tree.cod()) / "film.aco", crlf({v7, v7}));
    const auto plan = sp.plan();
    EXPECT_NE(std::find(plan.notExported.begin(), plan.notExported.end(),
                        "Codierungen einer Datei im Format von Version 7 (umwandeln mit "
                        "\"Werkzeuge\" > \"Dateien umwandeln\"): film.aco"),
              plan.notExported.end());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(plan.projectXmlText().c_str()));
    const auto video = doc.document_element().child("Sources").child("VideoSource");
    // The video source is still exported; only its selections from the old-layout file are absent.
    ASSERT_TRUE(video);
    EXPECT_FALSE(video.child("VideoSelection"));
}

TEST(ExchangeExport, WithoutProjectOrListNothingIsWritten) {
    SmallProject sp;
    const auto archive = std::filesystem::path(sp.tree.res()) / "x.qdpx";
    RecordingInteraction ui;
    ProjectState none = sp.p;
    // exportProject treats a project name of "&" as no open project.
    none.ProjectName = "&";
    EXPECT_EQ(exchange::exportProject(none, archive, ui, {}).outcome,
              exchange::ExportOutcome::NoProject);
    // This is a second project in the same tree for which no .nam file exists.
    ProjectState unlisted = projectIn(sp.tree, "Anders");
    EXPECT_EQ(exchange::exportProject(unlisted, archive, ui, {}).outcome,
              exchange::ExportOutcome::NoDataFileList);
    // Both refusals post a message, in this order, and neither one creates the archive.
    EXPECT_EQ(ui.messageTexts(),
              (std::vector<std::string>{
                  "Kein Projekt geöffnet!\r\r  \"Projekt öffnen\" im Menu \"Projekt\" auswählen!",
                  " Kein Textverzeichnis (*.nam) verfügbar!"}));
    EXPECT_FALSE(std::filesystem::exists(archive));
}
