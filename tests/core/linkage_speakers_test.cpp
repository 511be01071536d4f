// The speaker comparison: turns of speaker 1 and the answering turns of speaker 2.

#include "core/linkage/speakers.h"

#include "linkage_fixture.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::linkage;
using namespace torva::test;

namespace {

// The partner indent and the heading line of a.txt, as in the listings of the speaker structures.
const std::string Gap11(11, ' ');
const std::string Header = " --> Datei: a.txt" + std::string(41, '-');

// A speaker listing: the title, a line holding one blank, the description, the separator block,
// a.txt's header, and then the body.
std::vector<std::string> listing(const std::vector<std::string>& description,
                                 const std::vector<std::string>& body) {
    std::vector<std::string> out = {" Verknüpfungsanalyse - vorgefertigte Struktur:", " "};
    out.insert(out.end(), description.begin(), description.end());
    for (const auto& l : separatorBlock())
        out.push_back(l);
    out.push_back(Header);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Copies the edit texts by position into r.edit; positions left out keep whatever SpeakerRequest
// gives them.
SpeakerRequest request(int n, std::string s1, std::string s2, std::vector<std::string> edits) {
    SpeakerRequest r;
    r.structure = n;
    r.speaker1 = std::move(s1);
    r.speaker2 = std::move(s2);
    for (std::size_t k = 0; k < edits.size(); ++k)
        r.edit[k] = edits[k];
    return r;
}

const std::vector<std::string> Turns = {
    L("0", "10", "/$I"),  L("2", "3", "A"),     L("5", "6", "A"),     L("11", "11", "C"),
    L("11", "20", "/$B"), L("12", "13", "B"),   L("21", "30", "/$I"), L("22", "23", "A"),
    L("31", "40", "/$B"), L("41", "50", "/$I"), L("45", "55", "A"),   L("51", "60", "/$B"),
    L("52", "53", "B"),
};

} // namespace

TEST(LinkageSpeakers, TurnsAndTheirAnswers) {
    struct Case {
        const char* name;
        SpeakerRequest r;
        std::vector<std::string> lines;
        std::vector<std::string> expected;
    };
    // Case 1 trace: A 2-3 is answered by B 12-13 in the next /$B turn. A 5-6 in the same turn is
    // not listed. A 22-23 has no B in turn 31-40. A 45-55 is answered by B 52-53. That makes 2
    // confirmations.
    const std::vector<Case> cases = {
        {"1: only the first answering turn, only the first line of a code",
         request(1, "/$I", "/$B", {"A", "", "", "B"}), Turns,
         listing({" /$I -> /$B", " A    B"},
                 {"     2-    3: A", Gap11 + " ->  " + "   12-   13: B", "    45-   55: A",
                  Gap11 + " ->  " + "   52-   53: B", " 2 Bestätigung/en"})},
        {"3: the alternative found, with its whole code text",
         request(3, "/$I", "/$B", {"A", "", "", "B", "C"}), Turns,
         listing({" /$I -> /$B", " A    B", "      ODER", "      C"},
                 {"     2-    3: A", Gap11 + " ->  " + "   11-   11: C", "    45-   55: A",
                  Gap11 + " ->  " + "   52-   53: B", " 2 Bestätigung/en"})},
        {"1: a speaker answering himself",
         request(1, "/$I", "/$I", {"A", "", "", "A"}),
         {L("0", "10", "/$I"), L("2", "3", "A")},
         listing({" /$I -> /$I", " A    A"},
                 {"     2-    3: A", Gap11 + " ->  " + "    2-    3: A", " 1 Bestätigung/en"})},
        {"13: the last element with 16 blanks, an empty alternative",
         request(13, "/$I", "/$B", {"A", "B", "", "C", "D", "E"}),
         {L("0", "10", "/$I"), L("1", "1", "A"), L("2", "2", "B"), L("11", "20", "/$B"),
          L("12", "12", "C"), L("13", "13", "E")},
         listing({" /$I -> /$B", " A    C", " UND  UND", " B    D", " ODER ODER", "      E"},
                 {"     1-    1: A", Gap11 + " UND " + "    2-    2: B",
                  Gap11 + " -> " + "   12-   12: C",
                  std::string(16, ' ') + " UND " + "   13-   13: E", " 1 Bestätigung/en"})},
        {"5: both sides with two codes",
         request(5, "/$I", "/$B", {"A", "Lang", "", "B", "C"}),
         {L("0", "10", "/$I"), L("1", "1", "A"), L("2", "2", "Lang"), L("11", "20", "/$B"),
          L("12", "12", "B"), L("13", "13", "C")},
         listing({" /$I -> /$B", " A       B", " UND     UND", " Lang    C"},
                 {"     1-    1: A", Gap11 + " UND " + "    2-    2: Lang",
                  Gap11 + " -> " + "   12-   12: B", Gap11 + " UND " + "   13-   13: C",
                  " 1 Bestätigung/en"})},
        {"11: the description with the operators at column 34",
         request(11, "/$I", "/$B", {"A", "B", "", "C", "D"}),
         {L("0", "10", "/$I"), L("11", "20", "/$B")},
         listing({" /$I -> /$B", " A    C", "  UND " + std::string(29, ' ') + " UND ", " B    D",
                  "  ODER ", " "},
                 {" 0 Bestätigung/en"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkProject p({"a.txt"}, {{"a.aco", c.lines}});
        ASSERT_EQ(runSpeakers(p.app, c.r, p.ui, {}).outcome, LinkageOutcome::Completed);
        // Unlike the predefined structures, this run leaves OutputLines empty once the work file
        // is written.
        EXPECT_EQ(p.work(), crlf(c.expected));
        // The listing is cleared once it is written.
        EXPECT_TRUE(p.app.OutputLines.empty());
    }
}

// Three requests are rejected: structure 2 with these edits, an empty first speaker, and structure
// 10 with these edits. Each gets one warning and no work file.
TEST(LinkageSpeakers, RequiredEditsAreChecked) {
    for (const auto& r :
         {request(2, "/$I", "/$B", {"A", "", "", "B"}), request(1, "", "/$B", {"A", "", "", "B"}),
          request(10, "/$I", "/$B", {"A", "B", "", "C"})}) {
        LinkProject p({"a.txt"}, {{"a.aco", Turns}});
        EXPECT_EQ(runSpeakers(p.app, r, p.ui, {}).outcome, LinkageOutcome::Invalid);
        // Exactly one message: the run stops at the first failed check.
        ASSERT_EQ(p.ui.messages.size(), 1u);
        EXPECT_EQ(p.ui.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(p.ui.messages[0].text, "Bitte, überprüfen Sie die Eingaben");
        EXPECT_FALSE(p.workExists());
    }
}
