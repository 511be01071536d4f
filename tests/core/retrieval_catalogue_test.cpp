// Code catalogues: the register the catalogue dialog reads, saving with its checks and the
// overwrite question, the selection, file lists by mask.

#include "core/retrieval/catalogue.h"
#include "core/text/collation.h"
#include "core/text/paths.h"

#include "temp_tree.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::retrieval;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temporary tree, a project whose directories are derived from it, and a
// recording UI; cod() builds a path in the tree's code directory.
struct Tree {
    TempTree tree;
    ProjectState p;
    RecordingInteraction ui;
    Tree() { deriveDirectories(p, tree.prg()); }
    fs::path cod(const std::string& name) const { return fs::path(tree.cod()) / name; }
};

} // namespace

TEST(Catalogue, RegisterNameFromTheDataFileList) {
    Tree t;
    t.p.NamFileName = "Study.NAM";
    // ".NAM" is replaced by ".amc" after lower-casing.
    EXPECT_EQ(catalogueRegisterName(t.p), "study.amc");
    // The shared value itself is lower-cased.
    EXPECT_EQ(t.p.NamFileName, "study.nam");
    t.p.NamFileName = "list.txt";
    // A name without the .nam ending keeps its extension and gets ".amc" appended.
    EXPECT_EQ(catalogueRegisterName(t.p), "list.txt.amc");
}

TEST(Catalogue, RegisterCodesSortedAndCutAtTheBar) {
    Tree t;
    t.p.NamFileName = "Study.NAM";
    // Without a register file there are no codes at all, which differs from an empty list.
    EXPECT_FALSE(catalogueRegisterCodes(t.p));
    // Latin-1 bytes are converted; a line without "|" gives an empty code.
    writeFile(t.cod("study.amc"), "Zorn|2\r\n\xC4rger|1\r\nangst|3\r\nohne Strich\r\nA|b|1\r\n");
    const auto codes = catalogueRegisterCodes(t.p);
    ASSERT_TRUE(codes);
    // Each code is the text before the first "|", so "A|b|1" gives "A". In the order shown,
    // "Ärger" falls after "angst" and before "Zorn".
    EXPECT_EQ(*codes, (std::vector<std::string>{"A", "angst", "Ärger", "", "Zorn"}));
}

TEST(Catalogue, SelectionKeepsItselfSortedAndUnique) {
    std::vector<std::string> sel;
    text::addToSelection(sel, {"b", "A", "Ärger"});
    text::addToSelection(sel, {"A", "a", "Zorn"});
    // The repeated "A" is not added again, but "a" is, so duplicates are matched by exact text.
    EXPECT_EQ(sel, (std::vector<std::string>{"A", "a", "Ärger", "b", "Zorn"}));
}

TEST(Catalogue, SaveCutsTheExtensionAndWritesSorted) {
    Tree t;
    // The extension is cut off, ".cco" is added and the codes are written one per CRLF line in the
    // code directory.
    const auto r = saveCatalogue(t.p, "topics.old", {"A", "b"}, t.ui);
    EXPECT_EQ(r.outcome, SaveCatalogueOutcome::Saved);
    EXPECT_EQ(r.shownName, "topics");
    EXPECT_EQ(readFile(t.cod("topics.cco")), "A\r\nb\r\n");
    EXPECT_TRUE(t.ui.messages.empty());
}

TEST(Catalogue, SaveRefusals) {
    struct Case {
        const char* name;
        std::vector<std::string> selection;
        SaveCatalogueOutcome outcome;
        const char* message;
    };
    // "../t" and ".old" are cut at their first "." to an empty stem, so they count as having no
    // name rather than as unsafe names.
    const std::vector<Case> cases = {
        {"", {"A"}, SaveCatalogueOutcome::NoName, "Name zum Speichern des Katalogs!"},
        {"   ", {"A"}, SaveCatalogueOutcome::NoName, "Name zum Speichern des Katalogs!"},
        {".old", {"A"}, SaveCatalogueOutcome::NoName, "Name zum Speichern des Katalogs!"},
        {"t",
         {},
         SaveCatalogueOutcome::EmptySelection,
         "Der Katalog ist leer - \rkein Code ausgewählt!"},
        {"../t", {"A"}, SaveCatalogueOutcome::NoName, "Name zum Speichern des Katalogs!"},
        {"sub/t",
         {"A"},
         SaveCatalogueOutcome::UnsafeName,
         "Der Name darf kein Verzeichnis enthalten -\rbitte ohne \"/\" und \"\\\" eingeben!"},
        {"sub\\t",
         {"A"},
         SaveCatalogueOutcome::UnsafeName,
         "Der Name darf kein Verzeichnis enthalten -\rbitte ohne \"/\" und \"\\\" eingeben!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        const auto r = saveCatalogue(t.p, c.name, c.selection, t.ui);
        EXPECT_EQ(r.outcome, c.outcome);
        ASSERT_EQ(t.ui.messages.size(), 1u);
        EXPECT_EQ(t.ui.messages[0].text, c.message);
        EXPECT_TRUE(listCatalogues(t.p).empty());
        // No refusal writes a file or leaves a catalogue to list.
        EXPECT_TRUE(fs::is_empty(t.tree.cod()));
    }
}

TEST(Catalogue, OverwriteQuestion) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        Tree t;
        // The existing file differs from the typed name only in letter case, which is enough to
        // raise the question.
        writeFile(t.cod("Topics.cco"), "old\r\n");
        t.ui.scriptAnswers({yes});
        const auto r = saveCatalogue(t.p, "topics", {"A", "B"}, t.ui);
        ASSERT_EQ(t.ui.questions.size(), 1u);
        EXPECT_EQ(t.ui.questions[0].title, "Achtung:");
        EXPECT_EQ(t.ui.questions[0].text, "Es gibt schon einen Katalog \rtopics.cco\r - wollen "
                                          "Sie ihn mit dem neuen Katalog überschreiben?");
        EXPECT_EQ(r.outcome, yes ? SaveCatalogueOutcome::Saved : SaveCatalogueOutcome::Declined);
        // A declined save returns an empty shown name; an accepted one returns the stem.
        EXPECT_EQ(r.shownName, yes ? "topics" : "");
        // The existing file of other letter case is replaced, not joined by a second one.
        EXPECT_EQ(readFile(t.cod("Topics.cco")), yes ? "A\r\nB\r\n" : "old\r\n");
        EXPECT_EQ(listCatalogues(t.p), std::vector<std::string>{"Topics.cco"});
    }
}

TEST(Catalogue, OverwriteQuestionClosedWithoutAnswerChangesNothing) {
    Tree t;
    writeFile(t.cod("topics.cco"), "old\r\n");
    // The question is closed without an answer, which is neither yes nor no.
    t.ui.dismissNext = true;
    const auto r = saveCatalogue(t.p, "topics.neu", {"A", "B"}, t.ui);
    ASSERT_EQ(t.ui.questions.size(), 1u);
    EXPECT_EQ(r.outcome, SaveCatalogueOutcome::Dismissed);
    EXPECT_EQ(r.shownName, "topics.neu"); // the name field keeps what was typed
    EXPECT_EQ(readFile(t.cod("topics.cco")), "old\r\n");
}

TEST(Catalogue, ListsByMaskAndReadsNames) {
    Tree t;
    for (const char* n : {"b.cco", "A.CCO", "c.cco.bak", "d.aco", "x.ccoo"})
        writeFile(t.cod(n), "A\r\n");
    // Only names ending in ".cco", ignoring case, are listed; "c.cco.bak" and "x.ccoo" are not.
    EXPECT_EQ(listCatalogues(t.p), (std::vector<std::string>{"A.CCO", "b.cco"}));
    // "?" matches one character and "*" any run, so "d.aco" matches too, while the longer names do
    // not.
    EXPECT_EQ(text::listByMask(t.tree.cod(), "?.*co"),
              (std::vector<std::string>{"A.CCO", "b.cco", "d.aco"}));
    EXPECT_EQ(catalogueName("topics.cco"), "topics");
    EXPECT_EQ(catalogueName("a.b.cco"), "a");
    writeFile(t.cod("latin.cco"), "\xC4rger\r\nA\r\n");
    // The Latin-1 byte is converted and the file order is kept, so "Ärger" stays before "A".
    EXPECT_EQ(loadCatalogue(t.cod("latin.cco")), (std::vector<std::string>{"Ärger", "A"}));
}
