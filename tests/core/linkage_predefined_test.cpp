// The predefined linkage structures over small projects, with their expected work files, and
// the engine's run frame: missing files, checks, sequence insertion and the register after it.

#include "core/linkage/predefined.h"

#include "core/coding/code_register.h"
#include "linkage_fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace torva;
using namespace torva::linkage;
using namespace torva::test;

namespace {

// Gap11 is the 11-blank indent that starts each partner line, and Wide is the 61-blank indent of
// the continuation lines in a structure's description. Header is the heading line of a.txt in
// every listing: " --> Datei: a.txt" followed by 41 dashes.
const std::string Gap11(11, ' ');
const std::string Wide(61, ' ');
const std::string Header = " --> Datei: a.txt" + std::string(41, '-');

// Takes the first vector by value and appends the second, so each expected listing can be built
// from parts without changing any of them.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every expected listing starts with the title line, then the structure's description lines, then
// the fixture's separatorBlock(); the file blocks follow.
std::vector<std::string> heading(const std::vector<std::string>& description) {
    return join(join({" Verknüpfungsanalyse - vorgefertigte Struktur:"}, description),
                separatorBlock());
}

// One table row: the structure number, the slot codes, the distance fields as typed text, the
// lines of a.aco and the full expected listing.
struct Case {
    const char* name;
    int structure;
    std::vector<std::string> slots;
    std::vector<std::string> distances;
    // Lines built by L(start, end, code), except for raw strings, which put a start field that is
    // not a number, or a line with no code.
    std::vector<std::string> lines; // a.aco
    std::vector<std::string> expected;
};

} // namespace

TEST(LinkagePredefined, StructuresOnOneFile) {
    // Traces, case 1. A 10-20 at distance 2 confirms B 22-25, which starts 2 after A ends. B 23-30
    // is 3 away and B 5-15 starts before A, so neither is listed. Structure 1 leaves A 100-110
    // unlisted, while structure 2 keeps it as a negative line. In case 9, C 55-60 starts 5 after
    // A's end at 50 and is kept, while C 56-60 is 6 away and is dropped.
    const std::vector<Case> cases = {
        {"1: boundary, before the instance, no partner",
         1,
         {"A", "B"},
         {"2"},
         {L("10", "20", "A"), L("5", "15", "B"), L("22", "25", "B"), L("23", "30", "B"),
          L("100", "110", "A")},
         join(heading({" A UND B", " Distanz 2"}),
              {Header, "    10-   20: A", Gap11 + " UND " + "  " + "   22-   25: B",
               " 1 Bestätigung/en"})},
        {"2: the negative case stays",
         2,
         {"A", "B"},
         {"2"},
         {L("10", "20", "A"), L("5", "15", "B"), L("22", "25", "B"), L("23", "30", "B"),
          L("100", "110", "A")},
         join(heading({" A UND B", " Distanz 2"}),
              {Header, "    10-   20: A", Gap11 + " UND " + "   22-   25: B", "   100-  110: A",
               " 1 Bestätigung/en"})},
        {"2: same code in both slots confirms itself, distance 0",
         2,
         {"A", "A"},
         {"0"},
         {L("10", "20", "A"), L("30", "40", "A")},
         join(heading({" A UND A", " Distanz 0"}),
              {Header, "    10-   20: A", Gap11 + " UND " + "   10-   20: A", "    30-   40: A",
               Gap11 + " UND " + "   30-   40: A", " 2 Bestätigung/en"})},
        {"2: a speaker code makes the distance 0",
         2,
         {"/$S", "B"},
         {"30"},
         {L("10", "20", "/$S"), L("20", "40", "B"), L("25", "26", "B")},
         join(heading({" /$S UND B", " Distanz 30"}),
              {Header, "    10-   20: /$S", Gap11 + " UND " + "   20-   40: B",
               " 1 Bestätigung/en"})},
        {"2: a profile code finds partners anywhere, a bad start field reads 0",
         2,
         {"/weiblich", "B"},
         {"0"},
         {L("5", "6", "B"), L("500", "900", "/weiblich"), "   7x    8B"},
         join(heading({" /weiblich UND B", " Distanz 0"}),
              {Header, "   500-  900: /weiblich", Gap11 + " UND " + "    5-    6: B",
               Gap11 + " UND " + "   7x-    8: B", " 2 Bestätigung/en"})},
        {"3: chain, the last element measured from the middle one",
         3,
         {"A", "B", "C"},
         {"10", "5"},
         {L("10", "20", "A"), L("15", "18", "B"), L("16", "17", "B"), L("20", "22", "C"),
          L("21", "21", "C"), L("9", "30", "C")},
         join(heading({" A UND B", " Distanz 1/2 10", Wide + " UND C", " Distanz 2/3 5"}),
              {Header, "    10-   20: A", Gap11 + "/.../ UND    20-   22: C",
               Gap11 + "/.../ UND    20-   22: C", Gap11 + "/.../ UND    21-   21: C",
               " 3 Bestätigung/en"})},
        {"4: the instance shows its own code, untrimmed",
         4,
         {"A", "B", "C"},
         {"0"},
         {L("10", "20", "A"), L("20", "21", "C"), L("30", "40", "B"), L("35", "36", "C"),
          L("50", "60", "A ")},
         join(heading({" A ODER B", Wide + " UND C", " Distanz 1 oder 2 -> 3: 0"}),
              {Header, "    10-   20: A", Gap11 + " UND " + "   20-   21: C", "    30-   40: B",
               Gap11 + " UND " + "   35-   36: C", " 2 Bestätigung/en"})},
        {"5: one of three, a negative case",
         5,
         {"A", "B", "C", "D"},
         {"0"},
         {L("10", "20", "A"), L("12", "13", "C"), L("15", "16", "D")},
         join(heading({" A ODER B", Wide + " ODER C", Wide + " UND D",
                       " Distanz 1 oder 2 oder 3 -> 4: 0"}),
              {Header, "    10-   20: A", Gap11 + " UND " + "   15-   16: D", "    12-   13: C",
               " 1 Bestätigung/en"})},
        {"8: every embedded C2 with every embedded C3",
         8,
         {"A", "B", "C"},
         {},
         {L("10", "50", "A"), L("15", "16", "C"), L("20", "30", "B"), L("40", "45", "B"),
          L("45", "51", "C")},
         join(heading({" A UND B", Wide + " UND C"}),
              {Header, "    10-   50: A", Gap11 + "/.../ UND    15-   16: C",
               Gap11 + "/.../ UND    15-   16: C", " 2 Bestätigung/en"})},
        {"9: embedded middle, last within the distance",
         9,
         {"A", "B", "C"},
         {"5"},
         {L("10", "50", "A"), L("20", "30", "B"), L("55", "60", "C"), L("56", "60", "C")},
         join(
             heading({" A UND B", Wide + " UND C", " 1/2 eingebettet, Distanz 1/3 5"}),
             {Header, "    10-   50: A", Gap11 + "/.../ UND    55-   60: C", " 1 Bestätigung/en"})},
        {"10: speaker segments, the instance line once per file",
         10,
         {"/$S", "X", "", ""},
         {"30"},
         {L("0", "10", "X"), L("0", "100", "/$S"), L("50", "60", "X"), L("95", "101", "X"),
          L("200", "300", "/$S"), L("250", "260", "X")},
         join(heading({" /$S UND X", Wide + "Distanz 30", Wide + " im Sprechersegment (/$...)"}),
              {Header, " --> /$S:    0-  100", "     0-  100: /$S",
               Gap11 + " UND " + "    0-   10: X", Gap11 + " UND " + "   50-   60: X",
               " --> /$S:  200-  300", Gap11 + " UND " + "  250-  260: X", " 3 Bestätigung/en"})},
        {"10: third element from the end of the second, inside the segment",
         10,
         {"/$S", "X", "Y", ""},
         {"5"},
         {L("0", "100", "/$S"), L("10", "20", "X"), L("25", "30", "Y"), L("26", "30", "Y"),
          L("24", "101", "Y"), L("9", "12", "Y")},
         join(heading({" /$S UND X", Wide + " UND Y", Wide + "Distanz 5",
                       Wide + " im Sprechersegment (/$...)"}),
              {Header, " --> /$S:    0-  100", "     0-  100: /$S",
               Gap11 + "/.../ UND    25-   30: Y", " 1 Bestätigung/en"})},
        {"10: fourth slot filled, third empty: nothing",
         10,
         {"/$S", "X", "", "Y"},
         {"5"},
         {L("0", "100", "/$S"), L("10", "20", "X"), L("15", "30", "Y"), "   15   16"},
         join(heading({" /$S UND X", Wide + " UND Y", Wide + "Distanz 5",
                       Wide + " im Sprechersegment (/$...)"}),
              {Header, " --> /$S:    0-  100", " 0 Bestätigung/en"})},
        {"11: all pair-1 confirmations before pair 2",
         11,
         {"A", "B", "C", "D"},
         {"0", "0"},
         {L("10", "20", "A"), L("12", "14", "C"), L("13", "13", "D"), L("15", "16", "B")},
         join(heading({" (A UND B) ODER ", " (C UND D)", Wide + "Distanz 0 / Distanz 0"}),
              {Header, "    10-   20: A", Gap11 + " UND " + "   15-   16: B", "    12-   14: C",
               Gap11 + " UND " + "   13-   13: D", " 2 Bestätigung/en"})},
        {"12: a trailing blank does not match",
         12,
         {"A", "B", "C", "D"},
         {"0"},
         {L("10", "20", "A"), L("12", "13", "D "), L("14", "15", "C"), L("30", "40", "B")},
         join(
             heading({" (A ODER B) UND ", " (C ODER D)", Wide + "Distanz 0"}),
             {Header, "    10-   20: A", Gap11 + " UND " + "   14-   15: C", " 1 Bestätigung/en"})},
    };
    // Each case gets a fresh project that holds only a.txt and its a.aco, and the run is given
    // empty hooks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkProject p({"a.txt"}, {{"a.aco", c.lines}});
        // The fourth field is the sequence code. Here it is empty, so the run asks no insertion
        // question, as checked below.
        PredefinedRequest r{c.structure, c.slots, c.distances, ""};
        const auto result = runPredefined(p.app, r, p.ui, {});
        ASSERT_EQ(result.outcome, LinkageOutcome::Completed);
        // The work file holds the same lines as the listing, each ended with CRLF.
        EXPECT_EQ(p.work(), crlf(c.expected));
        EXPECT_TRUE(p.ui.questions.empty());
        // The listing stays in OutputLines until the next run.
        EXPECT_EQ(p.app.OutputLines, c.expected);
    }
}

TEST(LinkagePredefined, ConditionsEndAFileWithoutThem) {
    LinkProject p(
        {"a.txt", "b.txt", "c.txt"},
        {{"a.aco", {L("1", "5", "A"), L("3", "4", "B"), L("90", "90", "K"), L("91", "91", "M")}},
         {"b.aco", {L("1", "5", "A"), L("3", "4", "B"), L("90", "90", "K")}},
         {"c.aco", {L("1", "5", "A"), L("3", "4", "B")}}});
    // Structure 7 with the conditions K and M. a.aco has both, so its confirmation is listed.
    // b.aco has only K: its block shows the K line and then ends, with no count. c.aco has
    // neither, so only its header line is written.
    PredefinedRequest r{7, {"A", "B", "K", "M"}, {"1"}, ""};
    ASSERT_EQ(runPredefined(p.app, r, p.ui, {}).outcome, LinkageOutcome::Completed);
    // The description lists both conditions; each file block repeats only the conditions that file
    // has.
    const auto expected = join(
        heading({" A UND B", Wide + "1. BEDINGUNG: K", Wide + "2. BEDINGUNG: M", " Distanz 1/2 1"}),
        {Header, " 1. BEDINGUNG: K", " 2. BEDINGUNG: M", "     1-    5: A",
         Gap11 + " UND " + "    3-    4: B", " 1 Bestätigung/en",
         " --> Datei: b.txt" + std::string(41, '-'), " 1. BEDINGUNG: K",
         " --> Datei: c.txt" + std::string(41, '-')});
    EXPECT_EQ(p.work(), crlf(expected));

    // Files are handled in project order, so c.txt comes first. It lacks K and shows only its
    // header; a.txt then confirms A with itself.
    LinkProject q({"c.txt", "a.txt"}, {{"a.aco", {L("1", "5", "A"), L("90", "90", "K")}},
                                       {"c.aco", {L("1", "5", "A")}}});
    // Structure 6 takes a single condition. Its file line reads " BEDINGUNG K", unlike the
    // description line " BEDINGUNG: K".
    PredefinedRequest six{6, {"A", "A", "K"}, {"0"}, ""};
    ASSERT_EQ(runPredefined(q.app, six, q.ui, {}).outcome, LinkageOutcome::Completed);
    EXPECT_EQ(
        q.work(),
        crlf(join(heading({" A UND        A", Wide + " BEDINGUNG: K", " Distanz 1/2 0"}),
                  {" --> Datei: c.txt" + std::string(41, '-'), Header, " BEDINGUNG K",
                   "     1-    5: A", Gap11 + " UND " + "    1-    5: A", " 1 Bestätigung/en"})));
}

TEST(LinkagePredefined, ChecksStopTheRunWithoutAWorkFile) {
    struct Check {
        const char* name;
        PredefinedRequest r;
        std::vector<std::string> messages;
    };
    // Every check ends the run with Invalid. A blank slot, a blank or negative distance, and "A"
    // in the first slot of structure 10 all give the general warning. "3x" gets past those checks
    // and fails as a number, with its own message.
    const std::vector<Check> checks = {
        {"empty slot", {1, {"A", ""}, {"3"}, ""}, {"Bitte, überprüfen Sie die Eingaben"}},
        {"empty distance", {1, {"A", "B"}, {""}, ""}, {"Bitte, überprüfen Sie die Eingaben"}},
        {"negative distance", {1, {"A", "B"}, {"-3"}, ""}, {"Bitte, überprüfen Sie die Eingaben"}},
        {"speaker slot of 10",
         {10, {"A", "B", "", ""}, {"3"}, ""},
         {"Bitte, überprüfen Sie die Eingaben"}},
        {"not a number", {2, {"A", "B"}, {"3x"}, ""}, {"\"3x\" is an invalid integer"}},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        // The project would be fine to run; only the request is at fault.
        LinkProject p({"a.txt"}, {{"a.aco", {L("1", "5", "A")}}});
        // OutputLines is filled beforehand to show that a rejected request still clears the
        // previous listing.
        p.app.OutputLines = {"old"};
        EXPECT_EQ(runPredefined(p.app, c.r, p.ui, {}).outcome, LinkageOutcome::Invalid);
        EXPECT_EQ(p.ui.messageTexts(), c.messages);
        EXPECT_TRUE(p.app.OutputLines.empty());
        EXPECT_FALSE(p.workExists());
    }
}

TEST(LinkagePredefined, MissingCodingFilesAndEmptyListsRunNothing) {
    // Only a.txt has a coding file. B.MP3 and c.wav are reported under lower-case .aco names, one
    // message each, and no work file is written.
    LinkProject p({"a.txt", "B.MP3", "c.wav"}, {{"a.aco", {L("1", "5", "A")}}});
    PredefinedRequest r{2, {"A", "A"}, {"0"}, ""};
    EXPECT_EQ(runPredefined(p.app, r, p.ui, {}).outcome, LinkageOutcome::MissingCodingFile);
    EXPECT_EQ(p.ui.messageTexts(),
              (std::vector<std::string>{"b.aco nicht gefunden!", "c.aco nicht gefunden!"}));
    EXPECT_FALSE(p.workExists());

    // A project with no data files stops with NoDataFiles before anything is written.
    LinkProject q({}, {});
    EXPECT_EQ(runPredefined(q.app, r, q.ui, {}).outcome, LinkageOutcome::NoDataFiles);
    EXPECT_FALSE(q.workExists());
}

TEST(LinkagePredefined, EachCodingFileOnceForItsFirstEntry) {
    // a.txt and A.mp3 both lead to a.aco. It is evaluated only for a.txt, so its block appears
    // once.
    LinkProject p({"a.txt", "A.mp3", "b.txt"},
                  {{"a.aco", {L("1", "5", "A")}}, {"b.aco", {L("7", "9", "A")}}});
    PredefinedRequest r{2, {"A", "A"}, {"0"}, ""};
    test::RunRecorder run;
    ASSERT_EQ(runPredefined(p.app, r, p.ui, run.hooks()).outcome, LinkageOutcome::Completed);
    EXPECT_EQ(p.work(), crlf(join(heading({" A UND A", " Distanz 0"}),
                                  {Header, "     1-    5: A", Gap11 + " UND " + "    1-    5: A",
                                   " 1 Bestätigung/en", " --> Datei: b.txt" + std::string(41, '-'),
                                   "     7-    9: A", Gap11 + " UND " + "    7-    9: A",
                                   " 1 Bestätigung/en"})));
    // The hooks see one item per coding file that was run, then an empty item at the end; A.mp3
    // never shows up.
    EXPECT_EQ(run.items, (std::vector<std::string>{"a.txt", "b.txt", ""}));
}

TEST(LinkagePredefined, SequenceCodesAreInsertedAndTheRegisterRebuilt) {
    // Structure 12 takes (A or B) and (C or C). In a.aco, B 30-40 with C 35-36 gives a sequence
    // line from 30 to 36. In c.aco, B 5-9 with C 9-12 gives one from 5 to 12. In b.aco, A 1-2 has
    // no partner.
    LinkProject p({"a.txt", "b.txt", "c.txt"},
                  {{"a.aco", {L("30", "40", "B"), L("10", "20", "A"), L("35", "36", "C")}},
                   {"b.aco", {L("1", "2", "A"), L("1", "1", "SEQ")}},
                   {"c.aco", {L("5", "9", "B"), L("9", "12", "C")}}});
    // The sequence field "  SEQ " is used as the code SEQ, without its blanks.
    PredefinedRequest r{12, {"A", "B", "C", "C"}, {"0"}, "  SEQ "};
    // The scripted yes answers the single insertion question.
    p.ui.scriptAnswers({true});
    const auto result = runPredefined(p.app, r, p.ui, {});
    ASSERT_EQ(result.outcome, LinkageOutcome::Completed);
    ASSERT_EQ(p.ui.questions.size(), 1u);
    EXPECT_EQ(p.ui.questions[0].title, "Achtung:");
    EXPECT_EQ(p.ui.questions[0].text,
              "Wollen Sie die gefundenen Verknüpfungen als \rSequenz-Codes in die Code-Dateien "
              "einfügen?");
    // The file is rewritten sorted, with one sequence line per confirmation.
    EXPECT_EQ(readFile(p.cod("a.aco")), crlf({L("10", "20", "A"), L("30", "36", "SEQ"),
                                              L("30", "40", "B"), L("35", "36", "C")}));
    // b.aco gets no sequence line, so its content stays as it was, and it is missing from the
    // written list below.
    EXPECT_EQ(readFile(p.cod("b.aco")), crlf({L("1", "2", "A"), L("1", "1", "SEQ")}));
    EXPECT_EQ(readFile(p.cod("c.aco")),
              crlf({L("5", "9", "B"), L("5", "12", "SEQ"), L("9", "12", "C")}));
    // Counted over every coding file of the project, the untouched b.aco too.
    EXPECT_EQ(readFile(p.cod("p.amc")), crlf({"A|2", "B|2", "C|2", "SEQ|3"}));
    // Written in this order: the work file, then each changed coding file in project order, then
    // the register.
    ASSERT_EQ(result.written.size(), 4u);
    EXPECT_EQ(result.written[0].filename(), "work.}}}");
    EXPECT_EQ(result.written[1].filename(), "a.aco");
    EXPECT_EQ(result.written[2].filename(), "c.aco");
    EXPECT_EQ(result.written[3].filename(), "p.amc");

    // Structures without sequence lines, " NEIN " and a blank field insert nothing.
    struct NoInsert {
        PredefinedRequest r;
        std::vector<bool> answers;
        std::size_t questions;
    };
    // Structure 2 produces no sequence lines even after a yes, though the question is still asked
    // once. A no answer inserts nothing. A blank field asks nothing at all.
    for (const auto& c :
         std::vector<NoInsert>{{{2, {"A", "C"}, {"0"}, "SEQ"}, {true}, 1},
                               {{12, {"A", "B", "C", "C"}, {"0"}, "SEQ"}, {false}, 1},
                               {{12, {"A", "B", "C", "C"}, {"0"}, "   "}, {}, 0}}) {
        // a.aco holds B and C but no A, so the structure 2 run confirms nothing.
        LinkProject q({"a.txt"}, {{"a.aco", {L("30", "40", "B"), L("35", "36", "C")}}});
        const std::string before = readFile(q.cod("a.aco"));
        q.ui.scriptAnswers(c.answers);
        ASSERT_EQ(runPredefined(q.app, c.r, q.ui, {}).outcome, LinkageOutcome::Completed);
        EXPECT_EQ(q.ui.questions.size(), c.questions);
        EXPECT_EQ(readFile(q.cod("a.aco")), before);
        // In all three runs the register ends up counting one B and one C.
        EXPECT_EQ(readFile(q.cod("p.amc")), crlf({"B|1", "C|1"}));
    }
}

// ---- The index against plain scans ---------------------------------------------------------

namespace {

// Random coding lines: starts run from 0 to 400. About one line in ten has an end at or before its
// start; the rest end up to 60 after their start. The codes include "A " with a trailing blank,
// two speaker codes and "/p".
text::Lines randomFile(std::mt19937& rng, int n) {
    const std::vector<std::string> codes = {"A", "B", "C", "D", "A ", "/$S", "/$T", "/p"};
    auto u = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    text::Lines lines;
    for (int i = 0; i < n; ++i) {
        // Every draw goes through the one generator, so the fixed seed fixes the whole file.
        const int from = u(0, 400);
        // Now and then a segment that ends before it starts, or a field that is no number.
        const int to = u(0, 9) == 0 ? u(0, from) : from + u(0, 60);
        std::string line =
            L(std::to_string(from), std::to_string(to), codes[static_cast<std::size_t>(u(0, 7))]);
        // Index 4 is the last character of the five-wide start field, so roughly one line in 31
        // gets a start that is not a number.
        if (u(0, 30) == 0)
            line[4] = 'x';
        lines.push_back(line);
    }
    return lines;
}

// Runs one analysis over one file with the given line strategy. It appends the confirmation count
// and the sequence lines to the listing, so all three are compared in one go.
text::Lines evaluateWith(const Analysis& a, const text::Lines& file, FileLines::Strategy s) {
    text::Lines out;
    FileLines lines(file, s);
    // Confirmations start at 0 and the list of sequence lines starts empty; evaluate fills both.
    FileRun run{lines, out, 0, {}, "SEQ"};
    a.evaluate(run);
    out.push_back(std::to_string(run.confirmations));
    out.insert(out.end(), run.sequenceLines.begin(), run.sequenceLines.end());
    return out;
}

} // namespace

// Randomised comparison: the indexed lookup has to produce exactly what a plain scan produces, for
// every structure from 1 to 12 and for several kinds of slot, including blank and trailing-blank
// ones.
TEST(LinkagePredefined, IndexAgreesWithPlainScans) {
    // The fixed seed makes every round, and so any failure, repeat the same way.
    std::mt19937 rng(14);
    const std::vector<PredefinedRequest> requests = {
        {1, {"A", "B"}, {"20"}, ""},
        {2, {"/$S", "A"}, {"20"}, ""},
        {3, {"A", "B", "C"}, {"10", "5"}, ""},
        {3, {"/p", "/$S", "C"}, {"10", "5"}, ""},
        {4, {"A", "A ", "C"}, {"15"}, ""},
        {5, {"A", "B", "C", "D"}, {"15"}, ""},
        {6, {"A", "B", "D"}, {"15"}, ""},
        {7, {"A", "B", "C", "D"}, {"15"}, ""},
        {8, {"/$S", "A", "B"}, {}, ""},
        {9, {"A", "B", "C"}, {"7"}, ""},
        {10, {"/$S", "A", "B", "C"}, {"10"}, ""},
        {10, {"/$T", "A", "", ""}, {"10"}, ""},
        {11, {"A", "B", "/$S", "C"}, {"5", "9"}, ""},
        {12, {"A", "B", "C", "A "}, {"5"}, ""},
    };
    for (int round = 0; round < 20; ++round) {
        const text::Lines file = randomFile(rng, 150);
        for (const auto& r : requests) {
            SCOPED_TRACE(r.structure);
            Analysis a = predefinedAnalysis(r, "SEQ");
            RecordingInteraction ui;
            // Every request has to pass its check first; value_or(false) turns an empty result
            // into a failure.
            ASSERT_TRUE(a.check(ui).value_or(false));
            // 20 rounds of 150 random lines, each against all 14 requests.
            EXPECT_EQ(evaluateWith(a, file, FileLines::Strategy::Indexed),
                      evaluateWith(a, file, FileLines::Strategy::Scan));
        }
    }
}
