// The demo project leaves as a REFI-QDA archive and comes back as a new project: data files,
// coding files, register, memos and data-file list byte for byte.
#include "core/app/config.h"
#include "core/exchange/qdpx_export.h"
#include "core/exchange/qdpx_import.h"
#include "exchange_support.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <regex>

using namespace torva;
using namespace torva::test;
namespace fs = std::filesystem;

// The demo project is exported, imported under the same name into a fresh tree, and then exported
// again so that the two project.qde entries can be compared.
TEST(ExchangeRoundTrip, DemoProjectComesBackByteForByte) {
    TempTree from;
    copyDemo(from, TORVA8_DEMO);
    const ProjectState p = projectIn(from, "Demo");
    // The archive is written into the source tree's res directory, so the import below reads only
    // what the export wrote.
    const auto archive = fs::path(from.res()) / "Demo.qdpx";
    RecordingInteraction exportUi;
    const auto exported = exchange::exportProject(p, archive, exportUi, {});
    ASSERT_EQ(exported.outcome, exchange::ExportOutcome::Exported);
    EXPECT_TRUE(exported.notExported.empty());
    // The demo project holds four data files and four memos. An export that dropped any of them
    // would fail here even if the outcome said Exported.
    EXPECT_EQ(exported.counts.sources, 4u);
    EXPECT_EQ(exported.counts.memos, 4u);
    EXPECT_EQ(exportUi.messages.at(0).kind, MessageKind::Information);

    TempTree to;
    // A second, separate tree is the import target, so every file compared below must have come
    // through the archive.
    AppContext app = appIn(to);
    RecordingInteraction importUi;
    const auto imported = exchange::importProject(app, archive, "Demo", importUi, {});
    ASSERT_EQ(imported.outcome, exchange::ImportOutcome::Imported)
        << importUi.messageTexts().front();
    EXPECT_EQ(imported.notTaken, std::vector<std::string>{});
    EXPECT_EQ(importUi.messages.at(0).kind, MessageKind::Information);
    // The summary uses "\r" as its line break. The counts (4 sources, 39 codes, 144 codings, 4
    // memos) must match what the export put into the archive.
    EXPECT_EQ(importUi.messages.at(0).text,
              "REFI-QDA-Import abgeschlossen: Projekt Demo\rQuellen: 4, Codes: 39, Codierungen: "
              "144, Memos: 4\r\rAlles übernommen.");

    for (const auto& f : kDemoProjectFiles) {
        SCOPED_TRACE(f);
        // The file must exist in the source first, so that two failed reads of a missing file are
        // never taken for a match.
        ASSERT_TRUE(fs::exists(from.path() / f));
        EXPECT_EQ(readFile(to.path() / f), readFile(from.path() / f));
    }
    // After the import, the configuration in the new program directory holds "Demo" at position 2.
    EXPECT_EQ(ConfigFile::load(to.prg()).get(2), "Demo");
    EXPECT_TRUE(fs::exists(to.path() / "cod" / "Demo.prj"));

    // Exported again from its new home, the project gives the same project.qde apart from
    // the times the project and its memos were written.
    RecordingInteraction again;
    const auto archive2 = fs::path(to.res()) / "Demo2.qdpx";
    ASSERT_EQ(exchange::exportProject(app.Project, archive2, again, {}).outcome,
              exchange::ExportOutcome::Exported);
    // Every creationDateTime attribute is erased from its name through the closing quote. The name
    // and opening quote are 18 characters, so the search for the closing quote starts at the first
    // value character: ` a creationDateTime="x" b` becomes ` a  b`. The search resumes at the same
    // place because the text there has moved up.
    auto withoutTime = [](std::string qde) {
        for (auto at = qde.find("creationDateTime=\""); at != std::string::npos;
             at = qde.find("creationDateTime=\"", at))
            qde.erase(at, qde.find('"', at + 18) + 1 - at);
        return qde;
    };
    EXPECT_EQ(withoutTime(archiveEntry(archive2, "project.qde")),
              withoutTime(archiveEntry(archive, "project.qde")));
}

TEST(ExchangeRoundTrip, NestedCodeTreeGoesOutAndBackIn) {
    TempTree from;
    // A single data file is enough to carry a three-level code path alongside a flat code.
    writeFile(from.path() / "t.txt", crlf({"eins", "zwei", "drei"}));
    const fs::path cod = from.cod();
    // The levels of a code are separated by " > ". These three lines therefore give Emotionen with
    // Sorge below it and Zukunftsangst below that, plus a separate Arbeit.
    const std::string codings = crlf({"    1    1Emotionen > Sorge > Zukunftsangst",
                                      "    2    2Emotionen > Sorge", "    3    3Arbeit"});
    const std::string memos = crlf({"t.txt|a|    1|b|Emotionen > Sorge > Zukunftsangst|c|Notiz@"});
    writeFile(cod / "t.aco", codings);
    writeFile(cod / "Baum.nam", crlf({"t.txt"}));
    writeFile(cod / "Baum.prj", crlf({"1"}));
    writeFile(cod / "Baum.ame", memos);
    const auto archive = fs::path(from.res()) / "Baum.qdpx";
    RecordingInteraction ui;
    ASSERT_EQ(exchange::exportProject(projectIn(from, "Baum"), archive, ui, {}).outcome,
              exchange::ExportOutcome::Exported);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(archiveEntry(archive, "project.qde").c_str()));
    const auto project = doc.document_element();
    // The tree: "Emotionen" has no codings of its own and is not codable.
    struct Node {
        std::string name;
        std::string codable;
        std::vector<Node> children;
        bool operator==(const Node&) const = default;
    };
    // The lambda is held in a std::function so that it can call itself. It turns each Code child
    // into its name, its isCodable text and its own children, all the way down.
    std::function<std::vector<Node>(const pugi::xml_node&)> tree = [&](const pugi::xml_node& n) {
        std::vector<Node> out;
        for (auto c : n.children("Code"))
            out.push_back({c.attribute("name").value(), c.attribute("isCodable").value(), tree(c)});
        return out;
    };
    // Arbeit comes first although its line is last in t.aco, so the comparison also fixes the
    // order of sibling codes.
    const std::vector<Node> expected = {
        {"Arbeit", "true", {}},
        {"Emotionen", "false", {{"Sorge", "true", {{"Zukunftsangst", "true", {}}}}}}};
    EXPECT_EQ(tree(project.child("CodeBook").child("Codes")), expected);

    // Every note carries its date and its author.
    const auto note = project.child("Notes").child("Note");
    // The creation time must be UTC to the second, written with a trailing Z.
    EXPECT_TRUE(std::regex_match(std::string(note.attribute("creationDateTime").value()),
                                 std::regex("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ")));
    EXPECT_STREQ(note.attribute("creatingUser").value(),
                 project.attribute("creatingUserGUID").value());

    TempTree to;
    AppContext app = appIn(to);
    RecordingInteraction importUi;
    const auto imported = exchange::importProject(app, archive, "Baum", importUi, {});
    ASSERT_EQ(imported.outcome, exchange::ImportOutcome::Imported)
        << importUi.messageTexts().front();
    EXPECT_EQ(imported.notTaken, std::vector<std::string>{});
    // The coding and memo files must come back byte for byte, nested code paths included.
    EXPECT_EQ(readFile(to.path() / "cod" / "t.aco"), codings);
    EXPECT_EQ(readFile(to.path() / "cod" / "Baum.ame"), memos);
}
