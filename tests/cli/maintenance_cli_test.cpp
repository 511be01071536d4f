// delete-code, replace-code, metacode, multiple-codes and register end to end.
#include "cli_runner.h"

#include <gtest/gtest.h>

using namespace torva::test;

namespace {

// A project P over two recordings, created by the program, with coding files written as
// literal lines and the register rebuilt from them.
struct MaintTree {
    TempTree tree;
    // The project, P.nam and P.amc are built by the program itself: new-project creates the
    // project, the coding files are then overwritten, and rebuild-register counts them. EXPECT
    // rather than ASSERT is used because a constructor cannot return early. Angst and Freude share
    // segment 1-5 in a.aco.
    MaintTree() {
        for (const char* f : {"a.mp3", "b.mp3"})
            writeFile(tree.path() / f, "");
        EXPECT_EQ(run({"new-project", "P", "a.mp3", "b.mp3"}).status, 0);
        put("a.aco", {"    1    5Angst", "    1    5Freude", "    9   12Sorge"});
        put("b.aco", {"    3    4Angst", "    7    8/$Interviewer"});
        EXPECT_EQ(run({"rebuild-register"}).status, 0);
    }
    std::filesystem::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    std::filesystem::path mco(const std::string& name) const { return tree.path() / "mco" / name; }
    // Writes the lines with CRLF endings into the cod directory.
    void put(const std::string& name, const std::vector<std::string>& lines) const {
        writeFile(cod(name), crlf(lines));
    }
    std::string get(const std::string& name) const { return readFile(cod(name)); }
    CliResult run(std::vector<std::string> args) const { return runIn(tree, std::move(args)); }
    // Joins paths, each followed by a newline, in the form the program prints the files it wrote
    // on standard output.
    std::string lines(const std::vector<std::filesystem::path>& paths) const {
        std::string s;
        for (const auto& p : paths)
            s += p.string() + "\n";
        return s;
    }
};

// delete-code first saves each coding file it changes as .ac_, then rewrites it. The printed order
// is the backup and then the coding file for a, the same for b, and the register last.
TEST(MaintenanceCli, DeleteCode) {
    MaintTree t;
    auto r = t.run({"delete-code", "Angst"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, t.lines({t.cod("a.ac_"), t.cod("a.aco"), t.cod("b.ac_"), t.cod("b.aco"),
                              t.cod("P.amc")}));
    EXPECT_EQ(t.get("a.aco"), crlf({"    1    5Freude", "    9   12Sorge"}));
    // The backup holds a.aco as it was before the delete, including the removed Angst line.
    EXPECT_EQ(t.get("a.ac_"), crlf({"    1    5Angst", "    1    5Freude", "    9   12Sorge"}));
    EXPECT_EQ(t.get("P.amc"), crlf({"/$Interviewer|1", "Freude|1", "Sorge|1"}));
    // 2 codings in 2 files: one Angst segment each in a.aco and b.aco.
    EXPECT_EQ(r.err, "Information: 2 Codierungen in 2 Dateien gelöscht.\n");
    EXPECT_EQ(t.run({"delete-code", "Angst"}).status, 2); // no longer a register code
    // A missing code argument is bad usage.
    EXPECT_EQ(t.run({"delete-code"}).status, 2);
    // With the register gone, even a code that is still present is refused with a warning and
    // status 1.
    std::filesystem::remove(t.cod("P.amc"));
    auto none = t.run({"delete-code", "Freude"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "Warnung:  Kein  Coderegister  vorhanden!\n");
}

// Without --yes the question is answered NEIN: status 1, nothing on standard output, and not even
// a backup is written.
TEST(MaintenanceCli, ReplaceCodeAsksFirst) {
    MaintTree t;
    auto declined = t.run({"replace-code", "Angst", "Sorge"});
    EXPECT_EQ(declined.status, 1);
    EXPECT_EQ(declined.out, "");
    EXPECT_EQ(declined.err,
              "Wollen Sie wirklich diesen Code\nin allen Dateien ersetzen?\n-> NEIN\n");
    EXPECT_FALSE(std::filesystem::exists(t.cod("a.ac_")));
    auto r = t.run({"replace-code", "Angst", "Sorge", "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(t.get("a.aco"), crlf({"    1    5Sorge", "    1    5Freude", "    9   12Sorge"}));
    EXPECT_EQ(t.get("b.aco"), crlf({"    3    4Sorge", "    7    8/$Interviewer"}));
    // Sorge|3 counts the two replaced Angst lines plus the Sorge already in a.aco.
    EXPECT_EQ(t.get("P.amc"), crlf({"/$Interviewer|1", "Freude|1", "Sorge|3"}));
    EXPECT_EQ(r.err, "Wollen Sie wirklich diesen Code\nin allen Dateien ersetzen?\n-> JA\n"
                     "Information: 2 Codierungen in 2 Dateien ersetzt.\n");
    // An unknown source code is bad usage (2), while a target containing '|', the register's
    // code|count separator, is a refusal (1).
    EXPECT_EQ(t.run({"replace-code", "Nix", "Sorge", "--yes"}).status, 2);
    EXPECT_EQ(t.run({"replace-code", "Sorge", "A|B", "--yes"}).status, 1);
}

// The metacode Emotion is defined over Sorge and Angst, then applied with --replace, undone by its
// set name and applied again with --add, twice.
TEST(MaintenanceCli, MetacodeDefineApplyAndUndo) {
    MaintTree t;
    const std::string a = t.get("a.aco");
    const std::string b = t.get("b.aco");
    auto defined = t.run({"metacode", "define", "gefuehle.txt", "Emotion", "Sorge", "Angst"});
    ASSERT_EQ(defined.status, 0) << defined.err;
    EXPECT_EQ(defined.out, t.cod("gefuehle.mcd").string() + "\n");
    EXPECT_EQ(defined.err, "Metacode-Definition gespeichert!\n");
    // The metacode is padded to a fixed 60 characters (7 + 53), and its codes are stored sorted,
    // Angst before Sorge, whatever their input order. The .txt name is saved as gefuehle.mcd.
    EXPECT_EQ(t.get("gefuehle.mcd"), crlf({"Emotion" + std::string(53, ' '), "Angst", "Sorge"}));
    // an existing definition is overwritten only with --yes
    EXPECT_EQ(t.run({"metacode", "define", "gefuehle", "Gefühl", "Angst"}).status, 1);
    EXPECT_EQ(t.get("gefuehle.mcd"), crlf({"Emotion" + std::string(53, ' '), "Angst", "Sorge"}));
    // Freude is already a register code, so it cannot become a metacode; the message names the
    // offending code.
    auto taken = t.run({"metacode", "define", "x", "Freude", "Angst"});
    EXPECT_EQ(taken.status, 1);
    EXPECT_EQ(taken.err, "Schon vorhandene Codes können nicht\nals Metacodes verwendet werden!\n"
                         "Hier: Freude\n");
    // A name that leaves the cod directory is bad usage.
    EXPECT_EQ(t.run({"metacode", "define", "../x", "M", "Angst"}).status, 2);

    // Before rewriting, apply saves each touched recording in mco as $mco00 plus the recording's
    // letter and writes one info file under mco/reg. Only then come the coding files and, last,
    // the register.
    auto applied = t.run({"metacode", "apply", "gefuehle", "--replace"});
    ASSERT_EQ(applied.status, 0) << applied.err;
    EXPECT_EQ(applied.out, t.lines({t.mco("$mco00a.mco"), t.mco("reg/$$mco00a.mco"), t.cod("a.aco"),
                                    t.mco("$mco00b.mco"), t.cod("b.aco"), t.cod("P.amc")}));
    EXPECT_EQ(applied.err, "Information: Metacodedateien erzeugt!\n"
                           "Information: 3 Codierungen in 2 Dateien ersetzt.\n");
    // Angst at 1-5 and Sorge at 9-12 both become Emotion; together with b's Angst that makes 3
    // codings in 2 files.
    EXPECT_EQ(t.get("a.aco"), crlf({"    1    5Emotion", "    1    5Freude", "    9   12Emotion"}));
    EXPECT_EQ(t.get("P.amc"), crlf({"/$Interviewer|1", "Emotion|3", "Freude|1"}));
    // The info file starts with a heading naming the metacode, and it records the definition file
    // and the set name $mco00.
    const std::string info = readFile(t.mco("reg/$$mco00a.mco"));
    EXPECT_EQ(info.substr(0, 37), "Status der Codierung vor >Emotion<\r\nD");
    EXPECT_NE(info.find("\r\ngefuehle.mcd\r\n$mco00\r\n"), std::string::npos);

    // A set that was never written is bad usage.
    EXPECT_EQ(t.run({"metacode", "undo", "$mco07"}).status, 2);
    // Undoing $mco00 restores both coding files byte for byte from the saved set, then rewrites
    // the register.
    auto undone = t.run({"metacode", "undo", "$mco00"});
    ASSERT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(undone.out, t.lines({t.cod("a.aco"), t.cod("b.aco"), t.cod("P.amc")}));
    EXPECT_EQ(undone.err, "Information: Satz $mco00 wiederhergestellt: 2 Dateien.\n");
    EXPECT_EQ(t.get("a.aco"), a);
    EXPECT_EQ(t.get("b.aco"), b);

    // With --add, each original line stays and the metacode is inserted after it at the same
    // segment; the name may be given with or without .mcd.
    auto added = t.run({"metacode", "apply", "gefuehle.mcd", "--add"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.err, "Information: Metacodes wurden den\noriginalen Codes hinzugefügt.\n"
                         "Information: 3 Codierungen in 2 Dateien hinzugefügt.\n");
    EXPECT_EQ(t.get("b.aco"),
              crlf({"    3    4Angst", "    3    4Emotion", "    7    8/$Interviewer"}));
    // a second addition finds every metacode line in place
    const std::string withMetacodes = t.get("a.aco") + t.get("b.aco") + t.get("P.amc");
    // Lines whose metacode is already present are skipped, so 0 codings are added and all three
    // files stay equal.
    auto again = t.run({"metacode", "apply", "gefuehle", "--add"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "Information: Metacodes wurden den\noriginalen Codes hinzugefügt.\n"
                         "Information: 0 Codierungen in 0 Dateien hinzugefügt.\n");
    EXPECT_EQ(t.get("a.aco") + t.get("b.aco") + t.get("P.amc"), withMetacodes);
    // Neither --add nor --replace is bad usage; a missing definition file is a refusal with status
    // 1.
    EXPECT_EQ(t.run({"metacode", "apply", "gefuehle"}).status, 2);
    EXPECT_EQ(t.run({"metacode", "apply", "fehlt", "--add"}).status, 1);
}

// The second code is added to every segment coded with the first. Only b.aco has /$Interviewer.
// The new code need not exist yet and may contain '$' and spaces.
TEST(MaintenanceCli, MultipleCodes) {
    MaintTree t;
    auto r = t.run({"multiple-codes", "/$Interviewer", "$nicht zählen"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, t.lines({t.cod("a.aco"), t.cod("b.aco"), t.cod("P.amc")}));
    EXPECT_EQ(t.get("b.aco"),
              crlf({"    3    4Angst", "    7    8/$Interviewer", "    7    8$nicht zählen"}));
    EXPECT_EQ(r.err, "Information: 1 Codierung in 1 Datei hinzugefügt.\n");
    // An unknown first code, or a missing second code, is bad usage.
    EXPECT_EQ(t.run({"multiple-codes", "Nix", "X"}).status, 2);
    EXPECT_EQ(t.run({"multiple-codes", "Angst"}).status, 2);
    // A blank second code counts as no selection: status 0, no file written, only an information
    // line.
    auto blank = t.run({"multiple-codes", "Angst", " "});
    EXPECT_EQ(blank.status, 0);
    EXPECT_EQ(blank.out, "");
    EXPECT_EQ(blank.err, "Information: Kein Code ausgewählt.\n");
}

// register delete asks first; declined, P.amc stays.
TEST(MaintenanceCli, RegisterDeleteAndReconstruct) {
    MaintTree t;
    auto declined = t.run({"register", "delete"});
    EXPECT_EQ(declined.status, 1);
    EXPECT_TRUE(std::filesystem::exists(t.cod("P.amc")));
    auto deleted = t.run({"register", "delete", "--yes"});
    ASSERT_EQ(deleted.status, 0) << deleted.err;
    EXPECT_FALSE(std::filesystem::exists(t.cod("P.amc")));
    // A second delete finds no register and reports it, one word per line, with status 1.
    auto none = t.run({"register", "delete", "--yes"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, " Kein\n Coderegister\n vorhanden!\n");

    // reconstruct P prints three written files: tva8{mem.fil in cod, the configuration, then
    // P.amc, recounted from the coding files.
    auto rebuilt = t.run({"register", "reconstruct", "P"});
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
    const auto ini = t.tree.path() / "prg" / "torva8.ini";
    EXPECT_EQ(rebuilt.out, t.lines({t.cod("tva8{mem.fil"), ini, t.cod("P.amc")}));
    EXPECT_EQ(t.get("P.amc"), crlf({"/$Interviewer|1", "Angst|2", "Freude|1", "Sorge|1"}));
    // the 11-line form keeps its two program paths through a second reconstruction
    const std::string eleven = readFile(ini);
    EXPECT_EQ(std::count(eleven.begin(), eleven.end(), '\n'), 11);
    // The project may be named with its .nam file, and the configuration comes out unchanged.
    ASSERT_EQ(t.run({"register", "reconstruct", "P.nam"}).status, 0);
    EXPECT_EQ(readFile(ini), eleven);
    // An unknown project is a refusal (1); a name containing a directory separator is bad usage
    // (2).
    EXPECT_EQ(t.run({"register", "reconstruct", "fehlt"}).status, 1);
    EXPECT_EQ(t.run({"register", "reconstruct", "a/b"}).status, 2);
}

} // namespace
