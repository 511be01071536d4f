// Multiple codes, deleting the register and reconstructing it (with the 11-line torva8.ini).
#include "core/app/config.h"
#include "core/maintenance/multiple_codes.h"
#include "core/maintenance/register_repair.h"
#include "maintenance_fixture.h"

#include <gtest/gtest.h>

namespace torva::maintenance {
namespace {

using test::crlf;
using test::MaintenanceProject;

// Each segment carrying the first code gets every non-empty companion it lacks. 1-5 gets 2. 40-50
// gets 2, once for the segment although it holds the code twice. b's 7-9 already has "$nicht
// zählen" and gets only "Frage ", making 5.
TEST(MultipleCodes, CompanionLinesSortedIntoPlaceAndRegisterRebuilt) {
    MaintenanceProject m({"a.mp3", "b.mp3", "ohne.mp3"});
    m.put("a.aco", {"    1    5/$Interviewer", "    1    5Z", "   20   30X",
                    "   40   50/$Interviewer", "   40   50 /$Interviewer"});
    // this segment already carries one of the added codes
    m.put("b.aco", {"    7    9/$Interviewer", "    7    9$nicht zählen"});
    m.put("P.amc", {"/$Interviewer|3", "X|1", "Z|1", "$nicht zählen|1", " /$Interviewer|1"});
    ASSERT_TRUE(multipleCodesRegister(m.p, m.ui));
    const auto r =
        insertMultipleCodes(m.p, "/$Interviewer", {"$nicht zählen", "", "Frage "}, m.ui, {});
    EXPECT_EQ(r.outcome, MultipleOutcome::Inserted);
    EXPECT_EQ(r.added, 5);
    // The added lines are sorted in with the segment's lines, so " /$Interviewer" moves before
    // "/$Interviewer".
    EXPECT_EQ(m.get("a.aco"),
              crlf({"    1    5/$Interviewer", "    1    5$nicht zählen", "    1    5Frage ",
                    "    1    5Z", "   20   30X", "   40   50 /$Interviewer",
                    "   40   50/$Interviewer", "   40   50$nicht zählen", "   40   50Frage "}));
    EXPECT_EQ(m.get("b.aco"),
              crlf({"    7    9/$Interviewer", "    7    9$nicht zählen", "    7    9Frage "}));
    // the collation puts blanks before punctuation ("/") before symbols ("$")
    EXPECT_EQ(m.get("P.amc"), crlf({" /$Interviewer|1", "/$Interviewer|3", "$nicht zählen|3",
                                    "Frage |3", "X|1", "Z|1"}));
    // A successful insertion posts exactly one message, of kind Information.
    ASSERT_EQ(m.ui.messages.size(), 1u);
    EXPECT_EQ(m.ui.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(m.ui.messages[0].text, "5 Codierungen in 2 Dateien hinzugefügt.");
}

TEST(MultipleCodes, NothingToAddAndMissingFiles) {
    MaintenanceProject m({"a.mp3"});
    m.put("a.aco", {"    1    5A"});
    // Without a register the call fails at once.
    EXPECT_FALSE(multipleCodesRegister(m.p, m.ui));
    m.put("P.amc", {"A|1"});
    std::filesystem::remove(m.cod("P.nam"));
    // With P.nam removed the register codes are still returned, but a message names project P and
    // the missing data-file list.
    EXPECT_EQ(multipleCodesRegister(m.p, m.ui), (std::vector<std::string>{"A"}));
    // All three companion entries are blank, so nothing is added and no coding file is rewritten.
    EXPECT_EQ(insertMultipleCodes(m.p, "A", {" ", "", ""}, m.ui, {}).outcome,
              MultipleOutcome::NothingToAdd);
    EXPECT_EQ(m.ui.messageTexts(),
              (std::vector<std::string>{" Kein  Coderegister  vorhanden!",
                                        "P\rDateiverzeichnis nicht gefunden.\rBitte, Projekt neu "
                                        "definieren!",
                                        "Kein Code ausgewählt."}));
    EXPECT_EQ(m.get("a.aco"), crlf({"    1    5A"}));
}

TEST(RegisterRepair, DeleteShowsTheRegisterOfTheStoredProject) {
    MaintenanceProject m({"a.mp3"});
    m.put("P.amc", {"B|1", "A|2"});
    m.p.ProjectLabel = "P.prj";
    // readRegisterLabel leaves "P" as the label, the name the register file is looked up by.
    readRegisterLabel(m.p);
    EXPECT_EQ(m.p.ProjectLabel, "P");
    // The lines come back as stored, without sorting.
    EXPECT_EQ(labelRegisterLines(m.p), (text::Lines{"B|1", "A|2"}));
    EXPECT_TRUE(deleteRegister(m.p, m.ui));
    EXPECT_FALSE(std::filesystem::exists(m.cod("P.amc")));
    EXPECT_FALSE(labelRegisterLines(m.p));
    EXPECT_EQ(m.ui.messages.size(), 1u);
    EXPECT_EQ(m.ui.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(m.ui.messages[0].text,
              " Rekonstruktion des Coderegisters in:  \r -> \"Codes "
              "bearbeieten\" \r     --> \"Coderegister wiederherstellen\"! ");
    // Once the register is gone, a second delete fails.
    EXPECT_FALSE(deleteRegister(m.p, m.ui));
    // noRegisterNotice gives six display lines: three empty lines, then the notice in three parts.
    EXPECT_EQ(noRegisterNotice(),
              (std::vector<std::string>{"", "", "", " Kein", " Coderegister", " vorhanden!"}));
}

// Codes are trimmed before counting: x.aco's " A " and "A" plus y.aco's "A" give A|3. "b" and "B"
// stay apart, and x.aco is read only once although two entries lead to it.
TEST(RegisterRepair, ReconstructCountsTrimmedCodesEachCodingFileOnce) {
    // two entries lead to x.aco; the list is gone through in its sorted order
    MaintenanceProject m({"y.mp3", "x.mp3", "X.MP3", "fehlt.mp3"});
    m.put("x.aco", {"    1    2b", "    1    2 A ", "    2    3A", "    3    4B", "    4    5"});
    m.put("y.aco", {"    1    2A", "    2    3B"});
    m.put("P.amc", {"alt|9"});
    // the 11-line configuration of an earlier reconstruction, as read at start-up
    test::writeFile(m.tree.path() / "prg" / "torva8.ini",
                    crlf({"1", "text", "P", m.p.BaseDir, m.p.CodDir, m.p.McoDir, m.p.ResDir,
                          m.p.ProgDir, "P.nam", "C:\\aux.exe", "C:\\editor.exe"}));
    ProjectState started;
    deriveDirectories(started, m.p.ProgDir);
    // A fresh state reads its directories and settings from the configuration, as at start-up.
    readOnMainShow(started, ConfigFile::load(m.p.ProgDir));

    EXPECT_EQ(listDataFileLists(started), (std::vector<std::string>{"P.nam"}));
    // reconstructionFiles lists the data files sorted, not in the list's own order.
    EXPECT_EQ(reconstructionFiles(started, "P.nam"),
              (text::Lines{"fehlt.mp3", "x.mp3", "X.MP3", "y.mp3"}));
    test::RunRecorder run;
    const auto r = reconstructRegister(started, "P.nam", m.ui, run.hooks());
    EXPECT_EQ(r.outcome, ReconstructOutcome::Reconstructed);
    EXPECT_EQ(m.get("P.amc"), crlf({"A|3", "b|1", "B|2"}));
    // The memory file keeps the data-file list in its original order.
    EXPECT_EQ(m.get("tva8{mem.fil"), crlf({"y.mp3", "x.mp3", "X.MP3", "fehlt.mp3"}));
    // The configuration is rewritten with its 11 lines unchanged.
    EXPECT_EQ(test::readFile(m.tree.path() / "prg" / "torva8.ini"),
              crlf({"1", "text", "P", m.p.BaseDir, m.p.CodDir, m.p.McoDir, m.p.ResDir, m.p.ProgDir,
                    "P.nam", "C:\\aux.exe", "C:\\editor.exe"}));
    // the line without a code is named by its data file
    EXPECT_EQ(m.ui.messageTexts(), (std::vector<std::string>{"x.mp3"}));
    // The progress hooks end with "Fertig" after the run.
    EXPECT_EQ(run.items.back(), "Fertig");
}

// A coding file of an unconverted version-7 project (fields of 10 characters) is left out of
// every run over the project and named once.
TEST(RegisterRepair, CodingFilesInTheVersion7LayoutAreLeftOutAndNamedOnce) {
    MaintenanceProject m({"neu.mp3", "poet1.txt", "poet2.txt"});
    m.put("neu.aco", {"    1    2A", "    3    4B"});
    const std::string old1 =
        crlf({"        12       345/$Befragte", "       150       200Begrüßung"});
    const std::string old2 = crlf({"         1        20A"});
    test::writeFile(m.cod("poet1.aco"), old1);
    test::writeFile(m.cod("poet2.aco"), old2);
    m.put("P.amc", {"A|1"});
    const std::string named = "Diese Codierdateien haben noch das Format von Version 7 und werden "
                              "übergangen:\r   poet1.aco\r   poet2.aco\rUmwandeln mit "
                              "\"Werkzeuge\" > \"Dateien umwandeln\".";

    // The register is built from neu.aco alone, and both old-layout files are named in one
    // warning.
    const auto r = reconstructRegister(m.p, "P.nam", m.ui, {});
    EXPECT_EQ(r.outcome, ReconstructOutcome::Reconstructed);
    EXPECT_EQ(m.get("P.amc"), crlf({"A|1", "B|1"}));
    ASSERT_EQ(m.ui.messages.size(), 1u);
    EXPECT_EQ(m.ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(m.ui.messages[0].text, named);

    // the rewriting runs leave the old files as they are, without backups
    m.ui.messages.clear();
    // The warning comes again in this run. neu.aco's segment 1-2 carries A and gets C, so 1 line
    // is added.
    const auto added = insertMultipleCodes(m.p, "A", {"C", "", ""}, m.ui, {});
    EXPECT_EQ(added.added, 1);
    EXPECT_EQ(m.ui.messageTexts(),
              (std::vector<std::string>{named, "1 Codierung in 1 Datei hinzugefügt."}));
    EXPECT_EQ(test::readFile(m.cod("poet1.aco")), old1);
    EXPECT_EQ(test::readFile(m.cod("poet2.aco")), old2);
    EXPECT_EQ(m.get("P.amc"), crlf({"A|1", "B|1", "C|1"}));
}

TEST(RegisterRepair, ReconstructWithoutAChosenList) {
    MaintenanceProject m({"a.mp3"});
    // An empty name and a list file that does not exist both give NoList.
    EXPECT_EQ(reconstructRegister(m.p, "", m.ui, {}).outcome, ReconstructOutcome::NoList);
    EXPECT_EQ(reconstructRegister(m.p, "fehlt.nam", m.ui, {}).outcome, ReconstructOutcome::NoList);
    ASSERT_EQ(m.ui.messages.size(), 2u);
    EXPECT_EQ(m.ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(m.ui.messages[0].text, "Kein Dateiverzeichnis ausgewählt!");
    // Neither the register nor the memory file is written when no list is chosen.
    EXPECT_FALSE(std::filesystem::exists(m.cod("P.amc")));
    EXPECT_FALSE(std::filesystem::exists(m.cod("tva8{mem.fil")));
}

} // namespace
} // namespace torva::maintenance
