/*
 * Builds the speaker comparison analyses, where speaker 1 utters something and speaker 2 answers.
 * A table gives each of the thirteen structures its code edits and its And/Or labels, from which
 * describe lays out the heading's description lines. planOf turns a request into lookups for the
 * turn of speaker 1 (left) and the following turn of speaker 2 (right); each lookup is one code or
 * two alternatives. evaluateTurns pairs every speaker 1 line with the first speaker 2 line from
 * its start, and writes an instance only when every lookup finds a line inside its turn.
 * speakerAnalysis bundles the heading, a completeness check and this evaluation for runLinkage.
 */
#include "core/linkage/speakers.h"

#include "core/app/strings_linkage.h"
#include "core/linkage/predefined.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::linkage {

// Structure n sits at index n - 1, which speakerStructure relies on. The labels stand between
// edits. Label2 joins edits 3 and 4, Label3 joins 4 and 5, Label5 joins 6 and 7, and Label4 joins
// 7 and 8, matching how planOf pairs the lookups.
const std::vector<SpeakerStructureInfo>& speakerStructures() {
    static const str::Text And = str::LinkAnd;
    static const str::Text Or = str::LinkOr;
    static const std::vector<SpeakerStructureInfo> table = {
        {1, str::LiSpeak1, {3, 6}, {}},
        {2, str::LiSpeak2, {3, 6, 7}, {{"Label5", And}}},
        {3, str::LiSpeak3, {3, 6, 7}, {{"Label5", Or}}},
        {4, str::LiSpeak4, {3, 4, 6}, {{"Label2", And}}},
        {5, str::LiSpeak5, {3, 4, 6, 7}, {{"Label2", And}, {"Label5", And}}},
        {6, str::LiSpeak6, {3, 4, 6, 7}, {{"Label2", And}, {"Label5", Or}}},
        {7, str::LiSpeak7, {3, 4, 6}, {{"Label2", Or}}},
        {8, str::LiSpeak8, {3, 4, 6, 7}, {{"Label2", Or}, {"Label5", And}}},
        {9, str::LiSpeak9, {3, 4, 6, 7}, {{"Label2", Or}, {"Label5", Or}}},
        {10, str::LiSpeak10, {3, 4, 5, 6}, {{"Label2", And}, {"Label3", Or}}},
        {11, str::LiSpeak11, {3, 4, 5, 6, 7}, {{"Label2", And}, {"Label3", Or}, {"Label5", And}}},
        {12, str::LiSpeak12, {3, 4, 5, 6, 7}, {{"Label2", And}, {"Label3", Or}, {"Label5", Or}}},
        {13,
         str::LiSpeak13,
         {3, 4, 5, 6, 7, 8},
         {{"Label2", And}, {"Label3", Or}, {"Label5", And}, {"Label4", Or}}},
    };
    return table;
}

// Numbers outside 1..13, such as 0 or 14, give nullptr, so the heading gets no description and the
// check fails.
const SpeakerStructureInfo* speakerStructure(int number) {
    const auto& t = speakerStructures();
    return number >= 1 && number <= static_cast<int>(t.size())
               ? &t[static_cast<std::size_t>(number - 1)]
               : nullptr;
}

namespace {

// Returns an empty string when the structure does not show that label, e.g. Label3 in structure 5.
std::string labelOf(const SpeakerStructureInfo& s, std::string_view name) {
    for (const auto& [n, caption] : s.labels)
        if (name == n)
            return std::string(caption);
    return {};
}

// t followed by blanks, cut to exactly w characters.
std::string pad(std::string_view t, std::size_t w) {
    return text::cpLeft(text::padRight(t, w), w);
}

// Appends the description lines, with speaker 1's codes on the left, speaker 2's to the right and
// the operator captions between them. Unknown structure numbers add nothing.
void describe(const SpeakerRequest& r, const SpeakerStructureInfo& s, text::Lines& out) {
    const auto e = [&](int n) { return r.code(n); };
    const std::string l2 = labelOf(s, "Label2"), l3 = labelOf(s, "Label3"),
                      l4 = labelOf(s, "Label4"), l5 = labelOf(s, "Label5");
    const auto len = [](const std::string& t) { return text::cpLength(t); };
    const std::string first = " " + e(3) + "    " + e(6);
    // Blanks up to the column where e(6) starts in `first`: one leading blank, the width of e(3)
    // and four separator blanks; e.g. e(3) = "ask" gives 8 blanks.
    const std::string indent = " " + std::string(len(e(3)) + 4, ' ');
    switch (r.structure) {
    case 1:
        out.push_back(first);
        break;
    case 2:
    case 3:
        out.push_back(first);
        out.push_back(indent + text::trim(l5));
        out.push_back(indent + e(7));
        break;
    case 4:
    case 7:
        out.push_back(first);
        out.push_back(indent + text::trim(l2));
        out.push_back(indent + e(4));
        break;
    case 5:
    case 6:
    case 8:
    case 9: {
        // One column for the right side, four beyond the longest of the four codes. E.g. widths 2,
        // 1, 5 and 3 give w = 9, so every right-hand entry follows the leading blank and 9 padded
        // characters. A trimmed label wider than w is cut by pad.
        const std::size_t w = 4 + std::max({len(e(3)), len(e(6)), len(e(4)), len(e(7))});
        out.push_back(" " + pad(e(3), w) + e(6));
        out.push_back(" " + pad(text::trim(l2), w) + text::trim(l5));
        out.push_back(" " + pad(e(4), w) + e(7));
        break;
    }
    case 10:
        out.push_back(first);
        out.push_back(" " + text::trim(l2));
        out.push_back(" " + e(4));
        out.push_back(" " + text::trim(l3));
        out.push_back(" " + e(5));
        break;
    case 11:
    case 12:
        out.push_back(first);
        // Here the Label5 caption starts after l2 padded to 34 characters, not at a width taken
        // from the codes, and the labels are used untrimmed.
        out.push_back(" " + l2 + std::string(34 - len(l2), ' ') + l5);
        out.push_back(" " + e(4) + "    " + e(7));
        out.push_back(" " + l3);
        out.push_back(" " + e(5));
        break;
    case 13: {
        // Same layout as structures 5 to 9, but the column width covers all six edits, 3 to 8.
        std::size_t w = 0;
        for (int n = 3; n <= 8; ++n)
            w = std::max(w, len(e(n)));
        w += 4;
        out.push_back(" " + pad(e(3), w) + e(6));
        out.push_back(" " + pad(text::trim(l2), w) + text::trim(l5));
        out.push_back(" " + pad(e(4), w) + e(7));
        out.push_back(" " + pad(text::trim(l3), w) + text::trim(l4));
        out.push_back(" " + pad(e(5), w) + e(8));
        break;
    }
    default:
        break;
    }
}

// One code, or alternatives compared untrimmed, looked up in a turn: the first line of them
// in file order that starts at or after the turn's start counts, when it starts by its end.
struct Lookup {
    CodeSet codes;
    // Set only by either; the output then shows the matched line's own code instead of `shown`.
    bool alternatives = false;
    std::string shown; // the edit's text for a single code
};

// The code is matched trimmed, while the output shows it as typed.
Lookup single(const std::string& code) {
    return {trimmed(code), false, code};
}
Lookup either(const std::string& a, const std::string& b) {
    return {untrimmed({a, b}), true, {}};
}

// Speaker codes plus each side's lookups; left ones are searched within speaker 1's turn, right
// ones within speaker 2's.
struct SpeakerPlan {
    CodeSet speaker1, speaker2;
    std::vector<Lookup> left, right;
};

// Left side: structures 1-3 need edit 3; 4-6 need edits 3 and 4; 7-9 need 3 or 4; 10-13 need 3 and
// either 4 or 5. Right side: 2, 5, 8 and 11 need 6 and 7; 3, 6, 9 and 12 need either; 13 needs 6
// and either 7 or 8; the rest need 6 alone.
SpeakerPlan planOf(const SpeakerRequest& r) {
    SpeakerPlan p;
    p.speaker1 = trimmed(r.speaker1);
    p.speaker2 = trimmed(r.speaker2);
    const auto e = [&](int n) { return r.code(n); };
    const int n = r.structure;
    if (n <= 3)
        p.left = {single(e(3))};
    else if (n <= 6)
        p.left = {single(e(3)), single(e(4))};
    else if (n <= 9)
        p.left = {either(e(3), e(4))};
    else
        p.left = {single(e(3)), either(e(4), e(5))};
    switch (n) {
    case 2:
    case 5:
    case 8:
    case 11:
        p.right = {single(e(6)), single(e(7))};
        break;
    case 3:
    case 6:
    case 9:
    case 12:
        p.right = {either(e(6), e(7))};
        break;
    case 13:
        p.right = {single(e(6)), either(e(7), e(8))};
        break;
    default:
        p.right = {single(e(6))};
        break;
    }
    return p;
}

// Only the first matching line at or after the turn's start is checked. If it starts after the
// turn's end, the result is -1 even when no other match exists.
int lookUp(const FileLines& lines, const Lookup& l, const coding::CodingLine& turn) {
    const int i = lines.firstFrom(l.codes, turn.from());
    return i >= 0 && lines[static_cast<std::size_t>(i)].from() <= turn.to() ? i : -1;
}

// For alternatives this shows which of the two codes was found.
std::string shown(const FileLines& lines, const Lookup& l, int i) {
    return l.alternatives ? lines[static_cast<std::size_t>(i)].code() : l.shown;
}

void evaluateTurns(const SpeakerPlan& p, FileRun& run) {
    const FileLines& lines = run.lines;
    for (int t : lines.find(p.speaker1)) {
        const auto& turn1 = lines[static_cast<std::size_t>(t)];
        // Speaker 2's turn is the first speaker 2 line starting at or after speaker 1's start,
        // with no upper limit. Without one, this speaker 1 line yields nothing.
        const int a = lines.firstFrom(p.speaker2, turn1.from());
        if (a < 0)
            continue;
        const auto& turn2 = lines[static_cast<std::size_t>(a)];
        std::vector<int> left, right;
        bool confirmed = true;
        // The && stops at the first lookup that fails, so left and right may hold fewer entries
        // than the plan. They are read only after every lookup has succeeded.
        for (const auto& l : p.left)
            confirmed = confirmed && (left.push_back(lookUp(lines, l, turn1)), left.back() >= 0);
        for (const auto& l : p.right)
            confirmed = confirmed && (right.push_back(lookUp(lines, l, turn2)), right.back() >= 0);
        if (!confirmed)
            continue;
        run.confirm();
        const auto line = [&](int i) -> const coding::CodingLine& {
            return lines[static_cast<std::size_t>(i)];
        };
        // The instance line is built from the first left match; the remaining matches follow as
        // indented element lines.
        run.out.push_back(instanceLine(line(left[0]), shown(lines, p.left[0], left[0])));
        const auto element = [&](std::size_t prefix, std::string_view connector, const Lookup& l,
                                 int i) {
            run.out.push_back(std::string(prefix, ' ') + std::string(connector) + fields(line(i)) +
                              ": " + shown(lines, l, i));
        };
        if (p.left.size() > 1)
            element(11, str::LinkAnd, p.left[1], left[1]);
        // Both sides hold two lookups only in structures 5, 11 and 13, which take the short
        // connector.
        const bool shortArrow = p.left.size() > 1 && p.right.size() > 1;
        element(11, shortArrow ? str::LiSpeakConnectorShort : str::LiSpeakConnector, p.right[0],
                right[0]);
        if (p.right.size() > 1)
            element(p.right[1].alternatives ? 16 : 11, str::LinkAnd, p.right[1], right[1]);
    }
}

} // namespace

// Title, blank line, the speaker pair joined by the arrow, the description, then the common
// separator block.
text::Lines speakerHeading(const SpeakerRequest& r) {
    text::Lines out;
    out.push_back(" " + std::string(str::LinkHeading));
    out.emplace_back(" ");
    out.push_back(" " + r.speaker1 + std::string(str::LiSpeakArrow) + r.speaker2);
    if (const auto* s = speakerStructure(r.structure))
        describe(r, *s, out);
    appendSeparator(out);
    return out;
}

Analysis speakerAnalysis(const SpeakerRequest& r) {
    Analysis a;
    a.heading = speakerHeading(r);
    a.checkKind = MessageKind::Warning;
    a.clearAfter = true;
    // The request is copied into the check. It gives nullopt when the structure is unknown, a
    // speaker field is empty or a used edit is empty, and true otherwise.
    a.check = [r](Interaction&) -> std::optional<bool> {
        const auto* s = speakerStructure(r.structure);
        if (!s || r.speaker1.empty() || r.speaker2.empty())
            return std::nullopt;
        for (int e : s->edits) {
            // The second alternative of speaker 1 may stay empty where it is one of three.
            if (e == 5 && r.structure >= 11)
                continue;
            if (r.code(e).empty())
                return std::nullopt;
        }
        return true;
    };
    // The plan is built once and copied into the evaluator, so each file run reuses it; the
    // evaluator always returns true.
    const SpeakerPlan plan = planOf(r);
    a.evaluate = [plan](FileRun& run) {
        evaluateTurns(plan, run);
        return true;
    };
    return a;
}

LinkageResult runSpeakers(AppContext& app, const SpeakerRequest& r, Interaction& ui,
                          const RunHooks& hooks) {
    return runLinkage(app, speakerAnalysis(r), ui, hooks);
}

} // namespace torva::linkage
