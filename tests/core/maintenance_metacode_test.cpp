// Metacode definitions, applying them (replace with a backup set, add) and undoing a set.
#include "core/maintenance/metacode_apply.h"
#include "core/maintenance/metacode_definition.h"
#include "maintenance_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace torva::maintenance {
namespace {

using test::crlf;
using test::MaintenanceProject;

// definitionLines pads the metacode name with blanks to a 60-character first line and puts each
// code on its own line after it, so the 5-character "Emoti" gets 55 blanks.
TEST(MetacodeDefinition, FileLayoutAndNames) {
    EXPECT_EQ(definitionLines({"Emoti", {"Angst", "Sorge"}}),
              (text::Lines{"Emoti" + std::string(55, ' '), "Angst", "Sorge"}));
    // A name longer than 60 characters is cut to exactly 60, and an empty code list leaves only
    // the name line.
    EXPECT_EQ(definitionLines({std::string(70, 'x'), {}}), (text::Lines{std::string(60, 'x')}));
    // umlauts count as one character
    EXPECT_EQ(definitionLines({"Ärger", {}})[0], "Ärger" + std::string(55, ' '));
    // Each pair is a typed name and the expected file name. The text is trimmed, cut before its
    // first dot and given ".mcd". When nothing is left, as with blanks only or a leading dot, the
    // result is the empty string.
    const std::pair<const char*, const char*> names[] = {{"groups", "groups.mcd"},
                                                         {"groups.txt", "groups.mcd"},
                                                         {" groups ", "groups.mcd"},
                                                         {"a.b.c", "a.mcd"},
                                                         {"", ""},
                                                         {"   ", ""},
                                                         {".mcd", ""}};
    // The typed name goes into the failure output so that a failing pair can be told from the
    // others.
    for (const auto& [typed, file] : names)
        EXPECT_EQ(definitionFileName(typed), file) << typed;
}

// The checks run in a fixed order and the first failing one decides the result: a blank metacode,
// then an empty code list, then a metacode already in the register. Each failure posts one
// message, and ui collects them in order.
TEST(MetacodeDefinition, ChecksInTheirOrder) {
    RecordingInteraction ui;
    const std::vector<std::string> reg = {"Angst", " Freude "};
    EXPECT_EQ(checkDefinition({"", {"Angst"}}, reg, ui), DefinitionCheck::NoMetacode);
    EXPECT_EQ(checkDefinition({"   ", {"Angst"}}, reg, ui), DefinitionCheck::NoMetacode);
    EXPECT_EQ(checkDefinition({"Emotion", {}}, reg, ui), DefinitionCheck::NoCodes);
    // The register holds " Freude " with blanks and the metacode is "Freude ", yet they match, so
    // both sides are compared trimmed. The message quotes the metacode as typed.
    EXPECT_EQ(checkDefinition({"Freude ", {"Angst"}}, reg, ui), DefinitionCheck::RegisterCode);
    EXPECT_EQ(checkDefinition({"Emotion", {"Angst"}}, reg, ui), DefinitionCheck::Ok);
    // Both blank-metacode cases post the same text, and the Ok case posts nothing, so four
    // messages are expected.
    EXPECT_EQ(ui.messageTexts(),
              (std::vector<std::string>{
                  "Name eingeben (ohne Extension!) zur \rSpeicherung der Definition eines "
                  "Metacodes:",
                  "Name eingeben (ohne Extension!) zur \rSpeicherung der Definition eines "
                  "Metacodes:",
                  "  Kein Projekt geöffnet und/\r  oder noch keine Codes! ",
                  "Schon vorhandene Codes können nicht\rals Metacodes verwendet werden!\rHier: "
                  "Freude "}));
}

// scriptAnswers queues answers for the coming questions in order: the first empty-name question is
// answered yes (retry), the second no. The third call finds no answer left and gives up like a no.
TEST(MetacodeDefinition, SavingAsksForANameAndBeforeOverwriting) {
    MaintenanceProject m({"a.mp3"});
    const MetacodeDefinition d{"Emotion", {"Angst", "Sorge"}};
    m.ui.scriptAnswers({true, false});
    EXPECT_EQ(saveDefinition(m.p, " ", d, m.ui).outcome, SaveDefinitionOutcome::NoNameRetry);
    EXPECT_EQ(saveDefinition(m.p, "", d, m.ui).outcome, SaveDefinitionOutcome::NoNameGiveUp);
    // cut before the first ".": nothing stays
    EXPECT_EQ(saveDefinition(m.p, "../x", d, m.ui).outcome, SaveDefinitionOutcome::NoNameGiveUp);
    // Each of the three calls asked one question, and none wrote a definition file, so the listing
    // stays empty.
    EXPECT_EQ(m.ui.questions.size(), 3u);
    EXPECT_EQ(m.ui.questions[0].text, "Kein Name zum Speichern eingegeben!\rWiederholen?");
    EXPECT_TRUE(listDefinitions(m.p).empty());
}

TEST(MetacodeDefinition, SavedFileAndOverwriteQuestion) {
    MaintenanceProject m({"a.mp3"});
    const MetacodeDefinition d{"Emotion", {"Angst", "Sorge"}};
    // The ".txt" extension is replaced by ".mcd". "Emotion" has 7 characters, so 53 blanks fill
    // the 60-character first line.
    auto r = saveDefinition(m.p, "gefuehle.txt", d, m.ui);
    EXPECT_EQ(r.outcome, SaveDefinitionOutcome::Saved);
    EXPECT_EQ(m.get("gefuehle.mcd"), crlf({"Emotion" + std::string(53, ' '), "Angst", "Sorge"}));
    EXPECT_EQ(m.ui.messageTexts(), (std::vector<std::string>{"Metacode-Definition gespeichert!"}));
    // an existing name: " NEIN " keeps the old file
    EXPECT_EQ(saveDefinition(m.p, "Gefuehle", {"Anders", {"X"}}, m.ui).outcome,
              SaveDefinitionOutcome::Declined);
    // "Gefuehle" finds the existing gefuehle.mcd, so the existence check does not tell letter case
    // apart. With no scripted answer the overwrite question counts as a refusal, and the file
    // keeps its first content.
    ASSERT_EQ(m.ui.questions.size(), 1u);
    EXPECT_EQ(m.ui.questions[0].title, "Achtung:");
    EXPECT_EQ(m.ui.questions[0].text, "Definitionsdatei schon vorhanden - überschreiben?");
    EXPECT_EQ(m.get("gefuehle.mcd"), crlf({"Emotion" + std::string(53, ' '), "Angst", "Sorge"}));
    // A backslash makes the name unsafe, so it is refused before anything is written, and the
    // listing still holds only the first file.
    EXPECT_EQ(saveDefinition(m.p, "a\\b", d, m.ui).outcome, SaveDefinitionOutcome::UnsafeName);
    EXPECT_EQ(listDefinitions(m.p), (std::vector<std::string>{"gefuehle.mcd"}));
}

// The information file's date and time are local: the tests run in UTC.
struct MetacodeApply : ::testing::Test {
    // Setting TZ and calling tzset makes the local-time conversion for the information file give
    // the same date and time on any machine.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // The 3723 added seconds are 1 h 2 min 3 s, which the information file shows as "Zeit    :
    // 01:02:03".
    static constexpr std::time_t Noon = 1781481600 + 3723; // 15.06.2026 01:02:03 UTC
};

// fehlt.mp3 has no coding file. The register counts " Sorge " with its blanks as a code apart from
// "Sorge".
TEST_F(MetacodeApply, ReplaceMakesABackupSetAndUndoRestoresEveryByte) {
    MaintenanceProject m({"audio1.mp3", "audio2.mp3", "fehlt.mp3"});
    const std::string a1 = crlf(
        {"    1    5Angst", "    1    5Angstzustand", "    3    9 Sorge ", "    4    6Freude"});
    const std::string a2 = crlf({"   10   20Sorge", "   30   40Angst"});
    test::writeFile(m.cod("audio1.aco"), a1);
    test::writeFile(m.cod("audio2.aco"), a2);
    const std::string reg = crlf({"Angst|2", "Angstzustand|1", "Freude|1", "Sorge|1", " Sorge |1"});
    test::writeFile(m.cod("P.amc"), reg);
    m.put("gefuehle.mcd", {"Emotion" + std::string(53, ' '), "Angst", "Sorge"});

    // chooseDefinition reads the definition file from the coding directory and returns the codes
    // as listed there.
    auto chosen = chooseDefinition(m.p, "gefuehle.mcd", m.ui);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->definition.codes, (std::vector<std::string>{"Angst", "Sorge"}));
    // The reg directory is removed first, so the information file found there later shows that
    // applying creates the directory when it is missing.
    std::filesystem::remove(m.mco("reg"));
    auto r = applyMetacode(m.p, *chosen, ModeReplaceByMetacode, m.ui, {}, Noon);
    EXPECT_EQ(r.outcome, ApplyOutcome::Applied);
    EXPECT_EQ(r.setName, "$mco00");
    // Codes are compared trimmed and whole: audio1 has Angst and " Sorge ", and audio2 has Sorge
    // and Angst, giving 4. Angstzustand does not count.
    EXPECT_EQ(r.affected, 4);
    // whole codes only: Angstzustand stays; sorted after the change
    EXPECT_EQ(m.get("audio1.aco"), crlf({"    1    5Angstzustand", "    1    5Emotion",
                                         "    3    9Emotion", "    4    6Freude"}));
    EXPECT_EQ(m.get("audio2.aco"), crlf({"   10   20Emotion", "   30   40Emotion"}));
    // Each backup holds a changed coding file byte for byte, named by the set name, the data
    // file's stem and ".mco".
    EXPECT_EQ(test::readFile(m.mco("$mco00audio1.mco")), a1);
    EXPECT_EQ(test::readFile(m.mco("$mco00audio2.mco")), a2);
    // The information file is named after the first backup with a second "$" and lies in mco/reg.
    // Its lines are a heading naming the metacode, the date, the time, the definition file and the
    // set name.
    EXPECT_EQ(test::readFile(m.mco("reg/$$mco00audio1.mco")),
              crlf({"Status der Codierung vor >Emotion<", "Datum    : 15.06.2026",
                    "Zeit    : 01:02:03", "gefuehle.mcd", "$mco00"}));
    // The four replaced codes are counted together: Angst 2, Sorge 1 and " Sorge " 1 give
    // Emotion|4.
    EXPECT_EQ(m.get("P.amc"), crlf({"Angstzustand|1", "Emotion|4", "Freude|1"}));
    EXPECT_EQ(m.ui.messageTexts(),
              (std::vector<std::string>{" Diese Texte sind ausgewählt: ", "Codes??",
                                        "Metacodedateien erzeugt!",
                                        "4 Codierungen in 2 Dateien ersetzt."}));

    // the undo dialog's view of the set
    const auto sets = listMetacodeSets(m.p);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].metacode, "Emotion");
    // infoValue keeps only the text after the label and its colon.
    EXPECT_EQ(infoValue(sets[0].dateLine), "15.06.2026");
    EXPECT_EQ(infoValue(sets[0].timeLine), "01:02:03");
    EXPECT_EQ(sets[0].setName(), "$mco00");
    EXPECT_EQ(sets[0].firstBackup(), "$mco00audio1.mco");
    // The covered codes come from the definition file named in the information file, not from the
    // backups.
    EXPECT_EQ(setCoveredCodes(m.p, sets[0]), (std::vector<std::string>{"Angst", "Sorge"}));
    // The preview shows each backup line with its start position and code but without the end
    // position. For example, "    1    5Angst" becomes "    1 Angst". The blanks of " Sorge " are
    // kept.
    EXPECT_EQ(setPreview(m.p, sets[0]),
              (std::vector<std::string>{"    1 Angst", "    1 Angstzustand", "    3  Sorge ",
                                        "    4 Freude"}));

    // a second application gets the next number
    m.ui.messages.clear();
    // The information file of $mco00 exists, so the next application takes the number after it.
    auto second = applyMetacode(m.p, *chosen, ModeReplaceByMetacode, m.ui, {}, Noon);
    EXPECT_EQ(second.setName, "$mco01");

    m.ui.messages.clear();
    // The list's third data file has no backup in the set. It counts as one missing file and posts
    // the not-found message before the summary of the two restored files.
    const auto restored = restoreMetacodeSet(m.p, "$mco00", m.ui, {});
    EXPECT_EQ(restored.missing, 1);
    EXPECT_EQ(m.ui.messageTexts(),
              (std::vector<std::string>{" -- NICHTS GEFUNDEN -- ",
                                        "Satz $mco00 wiederhergestellt: 2 Dateien."}));
    // Restoring $mco00 brings back the original bytes even though $mco01 was applied after it.
    EXPECT_EQ(m.get("audio1.aco"), a1);
    EXPECT_EQ(m.get("audio2.aco"), a2);
    // the register is rebuilt from the restored files (a leading blank sorts first)
    EXPECT_EQ(m.get("P.amc"),
              crlf({" Sorge |1", "Angst|2", "Angstzustand|1", "Freude|1", "Sorge|1"}));
}

// With the information files $$mco05 and $$mco99 present, the new set is $mco01. So 05 does not
// lead to 06, and 00 is not used after the wrap.
TEST_F(MetacodeApply, InformationFileComesWithTheFirstBackupAndNumbersWrapAfter99) {
    MaintenanceProject m({"fehlt.mp3", "b.mp3"});
    m.put("b.aco", {"    1    2A"});
    m.put("P.amc", {"A|1"});
    test::writeFile(m.mco("reg/$$mco05x.mco"), "");
    test::writeFile(m.mco("reg/$$mco99x.mco"), "");
    // The definition is built in memory, so applying needs no d.mcd on disk.
    const ChosenDefinition chosen{"d.mcd", {"M", {"A"}}};
    auto r = applyMetacode(m.p, chosen, ModeReplaceByMetacode, m.ui, {}, Noon);
    EXPECT_EQ(r.setName, "$mco01");
    // The first data file has no coding file, so both the first backup and the information file
    // belong to b.
    EXPECT_TRUE(std::filesystem::exists(m.mco("reg/$$mco01b.mco")));
    EXPECT_EQ(test::readFile(m.mco("$mco01b.mco")), crlf({"    1    2A"}));
    EXPECT_EQ(nextSetName(m.p, m.ui), "$mco01") << "99 sorts last and wraps to 01";
}

// a.mp3 and A.MP3 both lead to a.aco. The counts below show that the file is processed once, not
// twice.
TEST_F(MetacodeApply, AddGivesOneMetacodeLinePerSegment) {
    MaintenanceProject m({"a.mp3", "A.MP3"});
    m.put("a.aco", {"    1    5Angst", "    1    5Sorge", "    2    8AngstSorge", "    3    4X",
                    "    6    7Sorge"});
    m.put("P.amc", {"Angst|1", "Sorge|2", "AngstSorge|1", "X|1"});
    // "Sorge " and "Sorge" are one covered code; a blank entry covers nothing
    const ChosenDefinition chosen{"d.mcd", {"  Emotion  ", {"Angst", "Sorge", "Sorge ", "  "}}};
    auto r = applyMetacode(m.p, chosen, ModeAddMetacode, m.ui, {}, Noon);
    // the segment 1-5 carries two covered codes and gets one metacode line
    EXPECT_EQ(r.affected, 2);
    // Counting is per segment: 1-5 (Angst and Sorge) gives 1 and 6-7 (Sorge) gives 1. "AngstSorge"
    // is a different code, so 2-8 gets nothing.
    EXPECT_EQ(r.changedFiles, 1u);
    const std::string added =
        crlf({"    1    5Angst", "    1    5Emotion", "    1    5Sorge", "    2    8AngstSorge",
              "    3    4X", "    6    7Emotion", "    6    7Sorge"});
    const std::string reg = crlf({"Angst|1", "AngstSorge|1", "Emotion|2", "Sorge|2", "X|1"});
    // Each new line is sorted in among the lines of its segment, and the file stays sorted.
    EXPECT_EQ(m.get("a.aco"), added);
    // Emotion enters the register with the 2 added lines, and the register is written in sorted
    // order.
    EXPECT_EQ(m.get("P.amc"), reg);
    EXPECT_EQ(m.ui.messageTexts(),
              (std::vector<std::string>{"Metacodes wurden den\roriginalen Codes hinzugefügt.",
                                        "2 Codierungen in 1 Datei hinzugefügt."}));
    EXPECT_TRUE(listMetacodeSets(m.p).empty()); // no backup set

    // a second addition finds every metacode line in place
    m.ui.messages.clear();
    // All metacode lines are already present, so the run still counts as applied but changes
    // nothing and reports zero.
    r = applyMetacode(m.p, chosen, ModeAddMetacode, m.ui, {}, Noon);
    EXPECT_EQ(r.outcome, ApplyOutcome::Applied);
    EXPECT_EQ(r.affected, 0);
    EXPECT_EQ(m.get("a.aco"), added);
    EXPECT_EQ(m.get("P.amc"), reg);
    EXPECT_EQ(m.ui.messageTexts(),
              (std::vector<std::string>{"Metacodes wurden den\roriginalen Codes hinzugefügt.",
                                        "0 Codierungen in 0 Dateien hinzugefügt."}));
}

TEST_F(MetacodeApply, AddKeepsAMetacodeLineWrittenBeforeAndOnlyThatExactLine) {
    MaintenanceProject m({"a.mp3"});
    // 60-95 holds Belastung already; 10-20 holds it with a blank after it, a different line
    m.put("a.aco", {"   10   20Angst", "   10   20Belastung ", "   60   95Angst",
                    "   60   95Belastung", "   60   95Sorgen"});
    m.put("P.amc", {"Angst|2", "Belastung|1", "Belastung |1", "Sorgen|1"});
    const ChosenDefinition chosen{"b.mcd", {"Belastung", {"Angst", "Sorgen"}}};
    // Only an exact, untrimmed line counts as already present. 60-95 has "Belastung" and is left
    // alone. 10-20 has only "Belastung " and gets a new line, so 1 segment is affected.
    const auto r = applyMetacode(m.p, chosen, ModeAddMetacode, m.ui, {}, Noon);
    EXPECT_EQ(r.affected, 1);
    EXPECT_EQ(m.get("a.aco"),
              crlf({"   10   20Angst", "   10   20Belastung", "   10   20Belastung ",
                    "   60   95Angst", "   60   95Belastung", "   60   95Sorgen"}));
    // "Belastung " stays a register entry of its own and comes before "Belastung", whose count
    // rises from 1 to 2.
    EXPECT_EQ(m.get("P.amc"), crlf({"Angst|2", "Belastung |1", "Belastung|2", "Sorgen|1"}));
}

TEST_F(MetacodeApply, ChoosingAndRefusing) {
    MaintenanceProject m({"a.mp3"});
    m.put("a.aco", {"    1    5A"});
    // With no register the choice fails and the message points to rebuilding the register.
    EXPECT_FALSE(chooseDefinition(m.p, "d.mcd", m.ui)); // no register
    m.put("P.amc", {"A|1"});
    EXPECT_FALSE(chooseDefinition(m.p, "d.mcd", m.ui)); // no definition
    // metacoRegisterCodes returns the register's codes without their counts.
    EXPECT_EQ(metacoRegisterCodes(m.p, m.ui), (std::vector<std::string>{"A"}));
    auto same = m.p;
    same.McoDir = same.CodDir;
    // Original codes and metacodes must lie in different directories, so equal McoDir and CodDir
    // are refused with a message.
    EXPECT_FALSE(checkSeparateDirectories(same, m.ui));
    // With mode 170, a blank metacode and then an empty code list are refused. The unchanged a.aco
    // shows that no coding file is touched.
    EXPECT_EQ(applyMetacode(m.p, {"d.mcd", {"  ", {"A"}}}, 170, m.ui, {}, Noon).outcome,
              ApplyOutcome::BlankMetacode);
    EXPECT_EQ(applyMetacode(m.p, {"d.mcd", {"M", {}}}, 170, m.ui, {}, Noon).outcome,
              ApplyOutcome::NothingChosen);
    EXPECT_EQ(m.get("a.aco"), crlf({"    1    5A"}));
    EXPECT_EQ(m.ui.messageTexts(),
              (std::vector<std::string>{
                  " Kein Coderegister gefunden -\r rekonstruieren Sie es mit\r \"Coderegister "
                  "rekonstruieren\" im\r Untermenü \"Codes bearbeiten\".",
                  "Es gibt keine Definitionsdatei d.mcd",
                  "Originalcodes und Metacodes müssen in\runterschiedlichen Verzeichnissen "
                  "gespeichert werden!",
                  "Die Definition enthält keinen Metacode!", "Kein Code ausgewählt."}));
}

} // namespace
} // namespace torva::maintenance
