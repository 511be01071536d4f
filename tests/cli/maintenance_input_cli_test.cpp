// Definitions edited by hand or cut short are refused with a message instead of applied or
// silently passed over; codes typed in Windows-1252 reach the files as UTF-8.
#include "cli_runner.h"

#include <gtest/gtest.h>

using namespace torva::test;

namespace {

// A project P over a.mp3 and b.mp3, with Angst coded in both and Sorge in a, and the register
// rebuilt so that Angst|2 and Sorge|1.
struct Tree {
    TempTree tree;
    Tree() {
        for (const char* f : {"a.mp3", "b.mp3"})
            writeFile(tree.path() / f, "");
        EXPECT_EQ(run({"new-project", "P", "a.mp3", "b.mp3"}).status, 0);
        writeFile(cod("a.aco"), crlf({"    1    5Angst", "    9   12Sorge"}));
        writeFile(cod("b.aco"), crlf({"    3    4Angst"}));
        EXPECT_EQ(run({"rebuild-register"}).status, 0);
    }
    std::filesystem::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    CliResult run(std::vector<std::string> args) const { return runIn(tree, std::move(args)); }
};

} // namespace

// Each broken d.mcd is written on a fresh tree and applied in both modes. Every run must exit 1
// with the exact message and leave a.aco unchanged. The limits in the message are 60 characters
// for a metacode and 1000 for a code, and the cases sit on both sides of them: 61 characters, a
// 2000-character code, a 1 MB line.
TEST(MaintenanceInputCli, BrokenDefinitionsAreRefused) {
    const std::string tooLong =
        "Die Metacode-Definition hat zu lange Zeilen (ein Metacode hat höchstens 60 Zeichen, ein "
        "Code höchstens 1000) und wird nicht angewendet: d.mcd\n";
    const std::string incomplete =
        "Die Metacode-Definition ist leer oder unvollständig (kein Metacode oder kein Code) und "
        "wird nicht angewendet: d.mcd\n";
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"a metacode line of 1 MB", std::string(1 << 20, 'M') + "\r\nAngst\r\n", tooLong},
        {"a metacode of 61 characters", std::string(61, 'M') + "\r\nAngst\r\n", tooLong},
        {"a code line of 2000 characters", "M\r\nAngst\r\n" + std::string(2000, 'x') + "\r\n",
         tooLong},
        {"an empty file", "", incomplete},
        {"only blanks", "   \r\n\r\n", incomplete},
        {"cut after the metacode", "Gefühl" + std::string(54, ' ') + "\r\n", incomplete},
        {"cut within the metacode", "Gef", incomplete},
        {"a blank metacode", std::string(60, ' ') + "\r\nAngst\r\n", incomplete},
    };
    // A fresh tree per case, so a file changed in one case cannot hide a failure in the next.
    for (const auto& c : cases) {
        Tree t;
        writeFile(t.cod("d.mcd"), c.bytes);
        const std::string a = readFile(t.cod("a.aco"));
        // Both modes must refuse before writing anything, so a.aco is compared after each.
        for (const char* mode : {"--add", "--replace"}) {
            const auto r = t.run({"metacode", "apply", "d", mode});
            EXPECT_EQ(r.status, 1) << c.what << " " << mode;
            EXPECT_EQ(r.err, c.message) << c.what << " " << mode;
            EXPECT_EQ(readFile(t.cod("a.aco")), a) << c.what;
        }
    }
}

TEST(MaintenanceInputCli, MultipleCodesTypedInWindows1252AreStoredAsUtf8) {
    Tree t;
    // The literal is split before "e" because a C++ hex escape takes every following hex digit,
    // and e is one.
    const auto r = t.run({"multiple-codes", "Angst", "\xc4rger",
                          "Gr\xfc\xdf"
                          "e"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(t.cod("b.aco")),
              crlf({"    3    4Angst", "    3    4Ärger", "    3    4Grüße"}));
    EXPECT_EQ(readFile(t.cod("P.amc")), crlf({"Angst|2", "Ärger|2", "Grüße|2", "Sorge|1"}));
}
