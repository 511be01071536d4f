// Deleting and replacing a code in all coding files: backups, lines in place, the register.
#include "core/maintenance/code_in_all_files.h"
#include "maintenance_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace torva::maintenance {
namespace {

using test::crlf;
using test::MaintenanceProject;

// Deleting " X" removes the X lines and the " X " line, 3 lines in 2 files. Each changed file gets
// a .ac_ backup of its content before the change. Other lines keep their order, and c.mp3, which
// has no coding file, is passed over.
TEST(MaintenanceDelete, KeepsOtherLinesInPlaceAndBacksUpTheFileAsLoaded) {
    MaintenanceProject m({"a.mp3", "b.mp3", "c.mp3"});
    // c.mp3 has no coding file: passed over without a message.
    m.put("a.aco", {"    1    5X", "    9   12Y", "    3    7 X "});
    // A Latin-1 file: the backup holds it as loaded, in UTF-8.
    test::writeFile(m.cod("b.aco"), "    2    4X\r\n    2    4\xC4rger\r\n");
    // The register holds " X" as a code of its own, separate from X.
    m.put("P.amc", {"X|3", "Y|1", " X|1", "Ärger|1"});

    // Opening reads the codes in the order of the register's lines.
    auto opened = openForDelete(m.p, m.ui);
    ASSERT_EQ(opened.outcome, OpenCodesOutcome::Opened);
    EXPECT_EQ(opened.codes.codes(), (std::vector<std::string>{"X", "Y", " X", "Ärger"}));
    test::RunRecorder run;
    // run records every progress item and percentage the delete reports.
    const auto r = deleteCodeInAllFiles(m.p, opened.codes, " X", m.ui, run.hooks());

    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.changed, 3);
    EXPECT_EQ(m.get("a.aco"), crlf({"    9   12Y"}));
    // The backup holds the file exactly as it was before the delete.
    EXPECT_EQ(m.get("a.ac_"), crlf({"    1    5X", "    9   12Y", "    3    7 X "}));
    EXPECT_EQ(m.get("b.aco"), crlf({"    2    4Ärger"}));
    // The Latin-1 byte comes back as "Ä" in both the rewritten file and the backup.
    EXPECT_EQ(m.get("b.ac_"), crlf({"    2    4X", "    2    4Ärger"}));
    EXPECT_FALSE(std::filesystem::exists(m.cod("c.ac_")));
    // Both the X and the " X" lines leave the register; Y and Ärger keep their order.
    EXPECT_EQ(m.get("P.amc"), crlf({"Y|1", "Ärger|1"}));
    ASSERT_EQ(m.ui.messages.size(), 1u);
    EXPECT_EQ(m.ui.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(m.ui.messages[0].text, "3 Codierungen in 2 Dateien gelöscht.");
    EXPECT_EQ(m.ui.questions.size(), 0u); // no confirmation before deleting
    EXPECT_EQ(run.items, (std::vector<std::string>{"a.mp3", "b.mp3", "c.mp3", ""}));
    // Percentages go in steps of 100 times the file index over 3, cut down to whole numbers (0,
    // 33, 66), with 100 at the end.
    EXPECT_EQ(run.percents, (std::vector<int>{0, 33, 66, 100}));
}

TEST(MaintenanceDelete, EmptyCodeChangesNothing) {
    MaintenanceProject m({"a.mp3"});
    m.put("a.aco", {"    1    5X", "    2    3"});
    m.put("P.amc", {"X|1"});
    auto opened = openForDelete(m.p, m.ui);
    // A code of blanks only stops before any file is touched or backed up.
    EXPECT_FALSE(deleteCodeInAllFiles(m.p, opened.codes, "  ", m.ui, {}).done);
    EXPECT_EQ(m.ui.messageTexts(), (std::vector<std::string>{"Kein Code ausgewählt."}));
    EXPECT_EQ(m.get("a.aco"), crlf({"    1    5X", "    2    3"}));
    EXPECT_FALSE(std::filesystem::exists(m.cod("a.ac_")));
}

TEST(MaintenanceDelete, LeavesAVersion7CodingFileAloneAndNamesIt) {
    MaintenanceProject m({"a.mp3", "poet.txt"});
    m.put("a.aco", {"    1    5X", "    2    3Y"});
    // read as version 8, its lines would carry the codes "5X" and "12X"
    const std::string old = crlf({"         1         5X", "         7        12X"});
    test::writeFile(m.cod("poet.aco"), old);
    m.put("P.amc", {"X|1", "Y|1"});
    auto opened = openForDelete(m.p, m.ui);
    const auto r = deleteCodeInAllFiles(m.p, opened.codes, "X", m.ui, {});
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.changed, 1);
    EXPECT_EQ(test::readFile(m.cod("poet.aco")), old);
    EXPECT_FALSE(std::filesystem::exists(m.cod("poet.ac_")));
    // The count message uses the singular forms for one line in one file.
    EXPECT_EQ(m.ui.messageTexts(),
              (std::vector<std::string>{
                  "Diese Codierdateien haben noch das Format von Version 7 und werden "
                  "übergangen:\r   poet.aco\rUmwandeln mit \"Werkzeuge\" > \"Dateien umwandeln\".",
                  "1 Codierung in 1 Datei gelöscht."}));
}

// Both dialogs check the register first and the data-file list second. Each reports what is
// missing with its own message kind and text.
TEST(MaintenanceOpen, MissingRegisterOrListIsReportedByEachDialog) {
    MaintenanceProject m({"a.mp3"});
    EXPECT_EQ(openForDelete(m.p, m.ui).outcome, OpenCodesOutcome::NoRegister);
    EXPECT_EQ(openForReplace(m.p, m.ui).outcome, OpenCodesOutcome::NoRegister);
    m.put("P.amc", {"X|1"});
    // The register exists now, so only the missing list can stop the open.
    std::filesystem::remove(m.cod("P.nam"));
    EXPECT_EQ(openForDelete(m.p, m.ui).outcome, OpenCodesOutcome::NoDataFileList);
    EXPECT_EQ(openForReplace(m.p, m.ui).outcome, OpenCodesOutcome::NoDataFileList);
    ASSERT_EQ(m.ui.messages.size(), 4u);
    EXPECT_EQ(m.ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(m.ui.messages[0].text, " Kein  Coderegister  vorhanden!");
    EXPECT_EQ(m.ui.messages[1].kind, MessageKind::Message);
    EXPECT_EQ(m.ui.messages[1].text, " Kein  Coderegister  vorhanden!");
    EXPECT_EQ(m.ui.messages[2].kind, MessageKind::Warning);
    // The delete dialog names the missing list by its full path under CodDir; the replace dialog
    // shows a general text instead.
    EXPECT_EQ(m.ui.messages[2].text, m.p.CodDir + "/P.nam nicht gefunden!");
    EXPECT_EQ(m.ui.messages[3].text, " Kein Textverzeichnis (*.nam) verfügbar!");
}

TEST(MaintenanceReplace, OntoACodeWithARegisterLineAddsTheCountAndMovesIt) {
    MaintenanceProject m({"a.mp3", "b.mp3"});
    // Only the code column "A" is replaced: two lines here and two in b.aco, 4 in all.
    m.put("a.aco", {"    1    5A", "    1    5 A", "    9    9B", "    2    3A"});
    m.put("b.aco", {"    7    8A", "    8    9A"});
    // Moving onto B, which the register already has, turns A|4 and B|3 into one line B|7.
    m.put("P.amc", {"A|4", "B|3", "C|1", " A|1"});
    m.ui.scriptAnswers({true});
    auto opened = openForReplace(m.p, m.ui);
    const auto r = replaceCodeInAllFiles(m.p, opened.codes, "A", "B", m.ui, {});

    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.changed, 4);
    ASSERT_EQ(m.ui.questions.size(), 1u);
    EXPECT_EQ(m.ui.questions[0].title, "Achtung:");
    EXPECT_EQ(m.ui.questions[0].text,
              "Wollen Sie wirklich diesen Code\rin allen Dateien ersetzen?");
    // the untrimmed code column " A" is not the chosen code; no re-sort
    EXPECT_EQ(m.get("a.aco"), crlf({"    1    5B", "    1    5 A", "    9    9B", "    2    3B"}));
    EXPECT_EQ(m.get("a.ac_"), crlf({"    1    5A", "    1    5 A", "    9    9B", "    2    3A"}));
    EXPECT_EQ(m.get("b.aco"), crlf({"    7    8B", "    8    9B"}));
    // The A line goes away and the merged B line moves to the end; the other lines keep their
    // order.
    EXPECT_EQ(m.get("P.amc"), crlf({"C|1", " A|1", "B|7"}));
    EXPECT_EQ(r.registerLines, (text::Lines{"C|1", " A|1", "B|7"}));
}

TEST(MaintenanceReplace, OntoANewCodeAppendsItsLine) {
    MaintenanceProject m({"a.mp3"});
    m.put("a.aco", {"    1    5A", "    2    5A", "    3    5A", "    4    5A"});
    m.put("P.amc", {"A|4", "B|3"});
    m.ui.defaultAnswer = true;
    auto opened = openForReplace(m.p, m.ui);
    replaceCodeInAllFiles(m.p, opened.codes, "A", "C", m.ui, {});
    // C has no register line of its own, so A's count of 4 is appended under C.
    EXPECT_EQ(m.get("P.amc"), crlf({"B|3", "C|4"}));
}

TEST(MaintenanceReplace, TwiceLeavesTheStateAfterTheFirstInTheBackup) {
    MaintenanceProject m({"a.mp3"});
    m.put("a.aco", {"    1    5A"});
    m.put("P.amc", {"A|1"});
    m.ui.defaultAnswer = true;
    auto opened = openForReplace(m.p, m.ui);
    auto first = replaceCodeInAllFiles(m.p, opened.codes, "A", "B", m.ui, {});
    opened = openForReplace(m.p, m.ui);
    replaceCodeInAllFiles(m.p, opened.codes, "B", "C", m.ui, {});
    EXPECT_EQ(first.registerLines, (text::Lines{"B|1"}));
    // The second replace backs up the file as the first one left it, so the backup holds B.
    EXPECT_EQ(m.get("a.ac_"), crlf({"    1    5B"}));
    EXPECT_EQ(m.get("a.aco"), crlf({"    1    5C"}));
    EXPECT_EQ(m.get("P.amc"), crlf({"C|1"}));
}

TEST(MaintenanceReplace, NoAnswerEmptyFieldOrBadCodeChangesNothing) {
    MaintenanceProject m({"a.mp3"});
    m.put("a.aco", {"    1    5A"});
    m.put("P.amc", {"A|1"});
    auto opened = openForReplace(m.p, m.ui);
    // No answer is scripted, so the one question is answered no.
    EXPECT_FALSE(replaceCodeInAllFiles(m.p, opened.codes, "A", "B", m.ui, {}).done); // " NEIN "
    EXPECT_FALSE(replaceCodeInAllFiles(m.p, opened.codes, "", "B", m.ui, {}).done);
    EXPECT_FALSE(replaceCodeInAllFiles(m.p, opened.codes, "A", "", m.ui, {}).done);
    // An empty old code, an empty new code, or a new code holding the register's separator "|" is
    // turned down before anything is asked.
    EXPECT_FALSE(replaceCodeInAllFiles(m.p, opened.codes, "A", "B|2", m.ui, {}).done);
    // Only the first call reached the question.
    EXPECT_EQ(m.ui.questions.size(), 1u);
    EXPECT_EQ(m.get("a.aco"), crlf({"    1    5A"}));
    EXPECT_EQ(m.get("P.amc"), crlf({"A|1"}));
    EXPECT_FALSE(std::filesystem::exists(m.cod("a.ac_")));
}

TEST(MaintenanceReplace, EachCodingFileOnceWhenTwoEntriesLeadToIt) {
    // Interview.MP3 and interview.mp3 name one coding file: a second pass would overwrite the
    // backup with the changed content.
    MaintenanceProject m({"interview.mp3", "Interview.MP3", "interview.wav"});
    // The three data files lead to this single coding file, which is rewritten only once.
    m.put("interview.aco", {"    1    5A", "    2    5A"});
    m.put("P.amc", {"A|2"});
    m.ui.defaultAnswer = true;
    auto opened = openForReplace(m.p, m.ui);
    const auto r = replaceCodeInAllFiles(m.p, opened.codes, "A", "B", m.ui, {});
    // Counted once, two lines. A second pass would have counted them again and left the changed
    // content in the backup.
    EXPECT_EQ(r.changed, 2);
    EXPECT_EQ(m.get("interview.ac_"), crlf({"    1    5A", "    2    5A"}));
    EXPECT_EQ(m.get("P.amc"), crlf({"B|2"}));
}

// A run killed at any moment leaves every coding file, backup and the register either as it
// was or as it should be: each file is written to a temporary file and renamed.
TEST(MaintenanceInterrupt, KilledRunLeavesNoHalfWrittenFile) {
    // Twelve coding files of 3000 lines each. The work is big enough that a kill can land part way
    // through the run.
    constexpr int files = 12;
    // The after content drops every line whose index leaves 3 when divided by 7, which is the one
    // code the child deletes.
    std::string before, after; // each coding file's bytes before and after the run
    for (int i = 0; i < 3000; ++i) {
        char line[40];
        // Two five-wide fields and the category text fit in the 40-byte buffer.
        std::snprintf(line, sizeof line, "%5d%5dKategorie %d", i, i + 5, i % 7);
        before += std::string(line) + "\r\n";
        if (i % 7 != 3)
            after += std::string(line) + "\r\n";
    }
    // The kill delay goes from none at all to 30 ms, to catch the run at different points.
    for (int delayUs : {0, 300, 1000, 2000, 4000, 8000, 15000, 30000}) {
        MaintenanceProject m({});
        std::vector<std::string> dataFiles;
        for (int i = 0; i < files; ++i) {
            dataFiles.push_back("f" + std::to_string(i) + ".mp3");
            test::writeFile(m.cod("f" + std::to_string(i) + ".aco"), before);
        }
        m.put("P.nam", dataFiles);
        m.put("P.amc", {"Kategorie 3|3000", "Kategorie 4|3000"});
        // A forked child does the delete, so the parent can kill it while files are being written.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RecordingInteraction ui;
            auto opened = openForDelete(m.p, ui);
            deleteCodeInAllFiles(m.p, opened.codes, "Kategorie 3", ui, {});
            // _exit ends the child without running the parent's exit handlers, which the child
            // shares after fork.
            _exit(0);
        }
        usleep(static_cast<useconds_t>(delayUs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Every file must be wholly before or wholly after. A backup, where one exists, must hold
        // the before content.
        for (int i = 0; i < files; ++i) {
            const std::string name = "f" + std::to_string(i);
            const std::string aco = m.get(name + ".aco");
            EXPECT_TRUE(aco == before || aco == after) << name << " after " << delayUs;
            // a changed file has its backup; a backup holds the content before the change
            if (aco == after) {
                EXPECT_EQ(m.get(name + ".ac_"), before) << name;
            }
            if (std::filesystem::exists(m.cod(name + ".ac_"))) {
                EXPECT_EQ(m.get(name + ".ac_"), before) << name;
            }
        }
        // The register either still has both lines or has already lost the Kategorie 3 line, never
        // anything in between.
        const std::string reg = m.get("P.amc");
        EXPECT_TRUE(reg == crlf({"Kategorie 3|3000", "Kategorie 4|3000"}) ||
                    reg == crlf({"Kategorie 4|3000"}));
    }
}

} // namespace
} // namespace torva::maintenance
