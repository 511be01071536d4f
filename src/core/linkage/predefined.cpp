/*
 * Describes the twelve predefined linkage structures and turns a filled-in request into the
 * analysis that the shared run frame executes. From the request, describe writes the listing
 * heading, and plan builds the chain patterns plus the codes a file must contain before its chains
 * are evaluated. predefinedAnalysis delays planning to its check, which validates the fields and
 * parses the distances when the run reaches its first file. The check shares the plan with the
 * per-file evaluation, so check has to run before evaluate. runPredefined validates the sequence
 * code and asks about inserting it, then starts the run.
 */
#include "core/linkage/predefined.h"

#include "core/app/strings_linkage.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <memory>

namespace torva::linkage {

const std::vector<StructureInfo>& predefinedStructures() {
    static const str::Text And = " UND";
    static const str::Text Or = " ODER ";
    // Rows are found by position (number - 1), so their order is the structure numbering. fieldsOf
    // pads a request to each row's slotNames and distances counts.
    static const std::vector<StructureInfo> table = {
        {1, "RadioButton1", str::LiPre1, "pa1", {"pe11", "pe12"}, {{"pl1", And}}, {"dis1"}, 2},
        {2, "RadioButton2", str::LiPre2, "pa2", {"pe21", "pe22"}, {{"pl2", And}}, {"dis2"}, 2},
        {3,
         "RadioButton3",
         str::LiPre3,
         "pa3",
         {"pe31", "pe32", "pe33"},
         {{"pl31", And}, {"pl32", And}},
         {"dis31", "dis32"},
         3},
        {4,
         "RadioButton4",
         str::LiPre4,
         "pa4",
         {"pe41", "pe42", "pe43"},
         {{"pl41", Or}, {"pl42", And}},
         {"dis4"},
         3},
        {5,
         "RadioButton5",
         str::LiPre5,
         "pa5",
         {"pe51", "pe52", "pe53", "pe54"},
         {{"pl51", Or}, {"pl52", Or}, {"pl53", And}},
         {"dis5"},
         4},
        {6,
         "RadioButton6",
         str::LiPre6,
         "pa6",
         {"pe61", "pe62", "pe63"},
         {{"pl61", And}, {"pl62", And}},
         {"dis6"},
         3},
        {7,
         "RadioButton7",
         str::LiPre7,
         "pa7",
         {"pe71", "pe72", "pe73", "pe74"},
         {{"pl71", And}, {"pl72", And}, {"pl73", And}},
         {"dis7"},
         4},
        {8,
         "RadioButton8",
         str::LiPre8,
         "pa8",
         {"pe81", "pe82", "pe83"},
         {{"pl81", And}, {"pl82", And}},
         {},
         3},
        {9,
         "RadioButton9",
         str::LiPre9,
         "pa9",
         {"pe91", "pe92", "pe93"},
         {{"pl91", And}, {"pl92", And}},
         {"dis9"},
         3},
        {10,
         "RadioButton11",
         str::LiPre10,
         "pa11",
         {"pe111", "pe112", "pe113", "pe114"},
         {{"pl111", And}, {"pl112", And}, {"pl113", And}},
         {"dis11"},
         2},
        {11,
         "RadioButton12",
         str::LiPre11,
         "pa12",
         {"pe121", "pe122", "pe123", "pe124"},
         {{"pl121", And}, {"pl122", Or}, {"pl123", And}},
         {"dis121", "dis122"},
         4},
        {12,
         "RadioButton13",
         str::LiPre12,
         "pa13",
         {"pe131", "pe132", "pe133", "pe134"},
         {{"pl131", Or}, {"pl132", And}, {"pl133", Or}},
         {"dis13"},
         4},
    };
    return table;
}

const StructureInfo* predefinedStructure(int number) {
    const auto& t = predefinedStructures();
    // Numbers outside 1..12 yield nullptr. Callers then write no description lines, build an empty
    // plan and fail the check.
    return number >= 1 && number <= static_cast<int>(t.size())
               ? &t[static_cast<std::size_t>(number - 1)]
               : nullptr;
}

void appendSeparator(text::Lines& out) {
    // Writes a blank line, a 70-character rule, then a line holding one blank.
    out.emplace_back();
    out.push_back(" " + std::string(70, '='));
    out.emplace_back(" ");
}

namespace {

// The fields of a request, padded to the structure's shape.
struct Fields {
    std::vector<std::string> c;
    std::vector<std::string> d;
    // One-based access to the codes: f(1) is c[0].
    const std::string& operator()(std::size_t i) const { return c[i - 1]; }
};

Fields fieldsOf(const PredefinedRequest& r) {
    const StructureInfo* s = predefinedStructure(r.structure);
    Fields f{r.codes, r.distances};
    // Padding or cutting to the structure's counts lets describe and plan read f(i) and f.d[k]
    // without bounds checks, with missing fields reading as empty. An unknown structure leaves
    // both lists empty.
    f.c.resize(s ? s->slotNames.size() : 0);
    f.d.resize(s ? s->distances.size() : 0);
    return f;
}

const std::string WideGap(61, ' ');

std::string b(std::string_view s) {
    return " " + std::string(s);
}

std::string cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (auto p : parts)
        s.append(p);
    return s;
}

// Writes the codes and distance fields exactly as typed, one layout per structure. Distances are
// not parsed here, so the heading shows the text the user entered even when the check later
// rejects it.
void describe(int n, const Fields& f, text::Lines& out) {
    const std::string And(str::LinkAnd);
    const std::string Or(str::LinkOr);
    switch (n) {
    case 1:
    case 2:
        out.push_back(b(f(1) + And + f(2)));
        out.push_back(b(cat({str::LinkDistance, f.d[0]})));
        break;
    case 3:
        out.push_back(b(f(1) + And + f(2)));
        out.push_back(b(cat({str::LinkDistance12, f.d[0]})));
        out.push_back(WideGap + And + f(3));
        out.push_back(b(cat({str::LinkDistance23, f.d[1]})));
        break;
    case 4:
        out.push_back(b(f(1) + Or + f(2)));
        out.push_back(WideGap + And + f(3));
        out.push_back(b(cat({str::LinkDistance4, f.d[0]})));
        break;
    case 5:
        out.push_back(b(f(1) + Or + f(2)));
        out.push_back(WideGap + Or + f(3));
        out.push_back(WideGap + And + f(4));
        out.push_back(b(cat({str::LinkDistance5, f.d[0]})));
        break;
    case 6:
        // Structure 6 uses its own fixed joiner here rather than LinkAnd.
        out.push_back(b(f(1) + " UND        " + f(2)));
        out.push_back(WideGap + cat({str::LinkConditionColon, f(3)}));
        out.push_back(b(cat({str::LinkDistance12, f.d[0]})));
        break;
    case 7:
        out.push_back(b(f(1) + And + f(2)));
        out.push_back(WideGap + cat({str::LinkCondition1, f(3)}));
        out.push_back(WideGap + cat({str::LinkCondition2, f(4)}));
        out.push_back(b(cat({str::LinkDistance12, f.d[0]})));
        break;
    case 8:
        out.push_back(b(f(1) + And + f(2)));
        out.push_back(WideGap + And + f(3));
        break;
    case 9:
        out.push_back(b(f(1) + And + f(2)));
        out.push_back(WideGap + And + f(3));
        out.push_back(b(cat({str::LinkDistance9, f.d[0]})));
        break;
    case 10:
        out.push_back(b(f(1) + And + f(2)));
        // Structure 10's third and fourth codes are optional and are left out of the heading when
        // blank.
        if (!f(3).empty())
            out.push_back(WideGap + " UND" + " " + f(3));
        if (!f(4).empty())
            out.push_back(WideGap + " UND" + " " + f(4));
        out.push_back(WideGap + cat({str::LinkDistance, f.d[0]}));
        out.push_back(WideGap + std::string(str::LinkInSpeaker));
        break;
    case 11:
        out.push_back(" (" + f(1) + And + f(2) + ")" + Or);
        out.push_back(" (" + f(3) + And + f(4) + ")");
        out.push_back(WideGap + cat({str::LinkDistance, f.d[0], " / ", str::LinkDistance, f.d[1]}));
        break;
    case 12:
        out.push_back(" (" + f(1) + Or + f(2) + ")" + And);
        out.push_back(" (" + f(3) + Or + f(4) + ")");
        out.push_back(WideGap + cat({str::LinkDistance, f.d[0]}));
        break;
    default:
        break;
    }
}

// ---- Patterns -----------------------------------------------------------------------------

struct Plan {
    // These are codes a file must contain somewhere, each paired with the line written when it
    // does. All of them are tested before any chain runs.
    std::vector<std::pair<CodeSet, std::string>> conditions;
    // Chains are evaluated one after another on the same FileRun, so their listings and
    // confirmations add up in one block.
    std::vector<Chain> chains;
};

using LineText = std::function<std::string(const FileLines&, int)>;

LineText fixedCode(std::string code) {
    // The instance line shows the given code rather than the line's stored code, which can differ
    // from it in blanks under trimmed matching.
    return [code](const FileLines& l, int i) {
        return instanceLine(l[static_cast<std::size_t>(i)], code);
    };
}

LineText ownCode() {
    // Shows the line's own code, for chains whose first element accepts several codes.
    return [](const FileLines& l, int i) {
        const auto& line = l[static_cast<std::size_t>(i)];
        return instanceLine(line, line.code());
    };
}

// One partner line for the element `at`, showing `code` (or the line's own code when empty).
std::function<void(const FileLines&, const Combo&, text::Lines&)>
partner(std::size_t at, std::string code, bool own = false, std::string middle = {}) {
    // Combination index 0 is the instance, so `at` selects a step's line and must be below the
    // chain's element count.
    return [=](const FileLines& l, const Combo& c, text::Lines& out) {
        const auto& line = l[static_cast<std::size_t>(c[at])];
        out.push_back(partnerLine(line, own ? line.code() : code, middle));
    };
}

Step windowStep(CodeSet codes, PairRule rule, std::size_t from = 0) {
    return {std::move(codes), [rule, from](const FileLines& l, const Combo& c) {
                // The window is placed around the line of element `from` (by default the
                // instance), with the rule's distance, or anywhere when the test is skipped.
                return window(l[static_cast<std::size_t>(c[from])], rule);
            }};
}

Step embeddedStep(CodeSet codes, bool skip) {
    return {std::move(codes), [skip](const FileLines& l, const Combo& c) {
                // Always measured against the instance, c[0], whatever steps came before.
                return embedded(l[static_cast<std::size_t>(c[0])], skip);
            }};
}

// A pair within a distance: structures 1, 2, 6, 7 and the pairs of 11.
Chain pairChain(CodeSet first, std::string firstCode, CodeSet second, std::string secondCode,
                PairRule rule, InstanceListing listing) {
    // Index 0 is the instance and 1 its partner. The sequence line runs from the instance's start
    // field to the partner's end field.
    Chain ch;
    ch.first = std::move(first);
    ch.steps = {windowStep(std::move(second), rule)};
    ch.listing = listing;
    ch.instance = fixedCode(std::move(firstCode));
    ch.confirmation = partner(1, std::move(secondCode));
    ch.sequence = std::pair{0, 1};
    return ch;
}

// The pair rule for the window comes from the first code in structures 1 to 7 and 9. For example,
// a speaker code in f(1) sets their window distance to 0.
Plan plan(int n, const Fields& f, const std::vector<long long>& d) {
    Plan p;
    const std::string Omitted(str::LinkOmitted);
    switch (n) {
    case 1: {
        Chain ch = pairChain(trimmed(f(1)), f(1), trimmed(f(2)), f(2), pairRule(f(1), d[0]),
                             InstanceListing::Positive);
        const std::string code = f(2);
        // Structure 1 writes its own partner line, LinkAnd followed by two blanks, instead of
        // partnerLine.
        ch.confirmation = [code](const FileLines& l, const Combo& c, text::Lines& out) {
            out.push_back(std::string(11, ' ') + std::string(str::LinkAnd) + "  " +
                          fields(l[static_cast<std::size_t>(c[1])]) + ": " + code);
        };
        // Without a sequence pair nothing is collected for insertion, so formsSequences reports
        // structure 1 as forming none.
        ch.sequence.reset();
        p.chains.push_back(std::move(ch));
        break;
    }
    case 2: {
        Chain ch = pairChain(trimmed(f(1)), f(1), trimmed(f(2)), f(2), pairRule(f(1), d[0]),
                             InstanceListing::All);
        // Structure 2 differs from 1 by listing every instance at once and by using the standard
        // partner line.
        ch.sequence.reset();
        p.chains.push_back(std::move(ch));
        break;
    }
    case 3: {
        Chain ch;
        ch.first = trimmed(f(1));
        // The third element's distance follows the second code's rule, so a speaker or profile
        // code in f(2) changes only that step.
        const PairRule second = pairRule(f(2), d[1]);
        ch.steps = {windowStep(trimmed(f(2)), pairRule(f(1), d[0])),
                    {trimmed(f(3)), [second](const FileLines& l, const Combo& c) {
                         if (second.skip)
                             return Range::all();
                         // The third element starts between the instance's start and the second
                         // element's start plus the distance. An instance at 100, a second element
                         // at 120 and distance 30 give [100, 150]. Its end is unbounded.
                         return Range::starts(l[static_cast<std::size_t>(c[0])].from(),
                                              l[static_cast<std::size_t>(c[1])].from() +
                                                  second.distance);
                     }}};
        ch.instance = fixedCode(f(1));
        // Only the third element's line is written per confirmation, marked as omitting the middle
        // one. Structure 3 sets no sequence pair.
        ch.confirmation = partner(2, f(3), false, Omitted);
        p.chains.push_back(std::move(ch));
        break;
    }
    case 4:
    case 5: {
        const std::size_t alternatives = n == 4 ? 2 : 3;
        Chain ch;
        std::vector<std::string> codes;
        for (std::size_t i = 1; i <= alternatives; ++i)
            codes.push_back(f(i));
        // Alternatives are matched untrimmed, while the partner code is trimmed. The window always
        // follows f(1)'s rule, whichever alternative the instance holds.
        ch.first = untrimmed(codes);
        ch.steps = {windowStep(trimmed(f(alternatives + 1)), pairRule(f(1), d[0]))};
        ch.instance = ownCode();
        ch.confirmation = partner(1, f(alternatives + 1));
        // Only structure 5 forms sequence lines; structure 4 shares the pattern but has none.
        if (n == 5)
            ch.sequence = std::pair{0, 1};
        p.chains.push_back(std::move(ch));
        break;
    }
    case 6:
        // The condition only needs to occur somewhere in the file, and its line is written before
        // the pair's listing.
        p.conditions.push_back({trimmed(f(3)), " " + std::string(str::LinkCondition) + f(3)});
        p.chains.push_back(pairChain(trimmed(f(1)), f(1), trimmed(f(2)), f(2), pairRule(f(1), d[0]),
                                     InstanceListing::All));
        break;
    case 7:
        // Both conditions must occur; if either is missing, the file's block ends after its
        // header.
        p.conditions.push_back({trimmed(f(3)), " " + std::string(str::LinkCondition1) + f(3)});
        p.conditions.push_back({trimmed(f(4)), " " + std::string(str::LinkCondition2) + f(4)});
        p.chains.push_back(pairChain(trimmed(f(1)), f(1), trimmed(f(2)), f(2), pairRule(f(1), d[0]),
                                     InstanceListing::All));
        break;
    case 8:
    case 9: {
        // A profile first code lifts the embedded tests too, just as pairRule lifts the window
        // test for structure 9.
        const bool skip = coding::isProfileCode(f(1));
        Chain ch;
        ch.first = trimmed(f(1));
        ch.steps = {embeddedStep(trimmed(f(2)), skip)};
        if (n == 8)
            ch.steps.push_back(embeddedStep(trimmed(f(3)), skip));
        else
            ch.steps.push_back(windowStep(trimmed(f(3)), pairRule(f(1), d[0])));
        ch.instance = fixedCode(f(1));
        ch.confirmation = partner(2, f(3), false, Omitted);
        // The sequence runs from the instance's start to the third element's end.
        ch.sequence = std::pair{0, 2};
        p.chains.push_back(std::move(ch));
        break;
    }
    case 10: {
        // The distance counts from the end of the element before, as entered.
        const long long dist = d[0];
        // There are two to four elements: four when f(4) is filled, else three when f(3) is, else
        // two.
        const std::size_t elements = !f(4).empty() ? 4 : !f(3).empty() ? 3 : 2;
        Chain ch;
        ch.first = trimmed(f(1));
        ch.steps = {embeddedStep(trimmed(f(2)), false)};
        for (std::size_t e = 3; e <= elements; ++e) {
            ch.steps.push_back({trimmed(f(e)), [dist, e](const FileLines& l, const Combo& c) {
                                    const auto& before = l[static_cast<std::size_t>(c[e - 2])];
                                    return Range::within(before.from(), before.to() + dist,
                                                         l[static_cast<std::size_t>(c[0])].to());
                                }});
        }
        // The instance line is written once per file, while beforeInstance writes the speaker
        // header for every instance.
        ch.listing = InstanceListing::FirstOfFile;
        ch.instance = fixedCode(f(1));
        const std::string speaker = f(1);
        ch.beforeInstance = [speaker](const FileLines& l, int i, text::Lines& out) {
            out.push_back(" --> " + speaker + ":" + fields(l[static_cast<std::size_t>(i)]));
        };
        ch.confirmation =
            elements == 2 ? partner(1, f(2)) : partner(elements - 1, f(elements), false, Omitted);
        // The sequence runs from the speaker line's start to the second element's end, whatever
        // the element count.
        ch.sequence = std::pair{0, 1};
        p.chains.push_back(std::move(ch));
        break;
    }
    case 11: {
        PairRule r1{d[0], false};
        PairRule r2{d[1], false};
        // A speaker or profile code in either first code changes both pairs' rules alike.
        if (coding::isSpeakerCode(f(1)) || coding::isSpeakerCode(f(3)))
            r1.distance = r2.distance = 0;
        if (coding::isProfileCode(f(1)) || coding::isProfileCode(f(3)))
            r1.skip = r2.skip = true;
        // Each chain confirms and counts its own pairs, so a file can confirm either alternative
        // or both.
        p.chains.push_back(
            pairChain(untrimmed({f(1)}), f(1), trimmed(f(2)), f(2), r1, InstanceListing::Positive));
        p.chains.push_back(pairChain(untrimmed({f(3)}), f(3), untrimmed({f(4)}), f(4), r2,
                                     InstanceListing::Positive));
        break;
    }
    case 12: {
        PairRule rule{d[0], false};
        // The rule is set once for every combination, whichever of the two codes the instance
        // actually has.
        if (coding::isSpeakerCode(f(1)) || coding::isSpeakerCode(f(2)))
            rule.distance = 0;
        if (coding::isProfileCode(f(1)) || coding::isProfileCode(f(2)))
            rule.skip = true;
        Chain ch;
        ch.first = untrimmed({f(1), f(2)});
        ch.steps = {windowStep(untrimmed({f(3), f(4)}), rule)};
        ch.listing = InstanceListing::Positive;
        ch.instance = ownCode();
        // The partner line shows the code the found line carries, f(3) or f(4).
        ch.confirmation = partner(1, {}, true);
        ch.sequence = std::pair{0, 1};
        p.chains.push_back(std::move(ch));
        break;
    }
    default:
        break;
    }
    return p;
}

} // namespace

text::Lines predefinedHeading(const PredefinedRequest& r) {
    text::Lines out;
    out.push_back(" " + std::string(str::LinkHeading));
    describe(r.structure, fieldsOf(r), out);
    appendSeparator(out);
    return out;
}

bool formsSequences(int structure) {
    // Only the presence of a sequence pair is asked. Structures 1 to 4 have none; 5 to 12 each
    // have one.
    const StructureInfo* s = predefinedStructure(structure);
    if (!s)
        return false;
    // The plan's shape does not depend on the codes and distances typed.
    const Fields blank{std::vector<std::string>(s->slotNames.size()),
                       std::vector<std::string>(s->distances.size())};
    // Zero distances suffice here, since distances only enter closures that this call never runs.
    const Plan p = plan(structure, blank, std::vector<long long>(s->distances.size(), 0));
    return std::any_of(p.chains.begin(), p.chains.end(),
                       [](const Chain& ch) { return ch.sequence.has_value(); });
}

Analysis predefinedAnalysis(const PredefinedRequest& r, const std::string& sequenceCode) {
    Analysis a;
    a.heading = predefinedHeading(r);
    a.sequenceCode = sequenceCode;
    // The plan is held by pointer so that the check and evaluate closures, copied into the
    // Analysis, share one plan. The check fills it once the fields pass.
    auto shared = std::make_shared<Plan>();
    const Fields f = fieldsOf(r);
    const int n = r.structure;
    a.check = [f, n, shared](Interaction& ui) -> std::optional<bool> {
        const StructureInfo* s = predefinedStructure(n);
        if (!s)
            return std::nullopt;
        // Each failure here returns nullopt, so the frame shows its one generic message. Only the
        // first requiredSlots codes must be filled. Structure 10 also needs a first code starting
        // with "/$".
        for (std::size_t i = 0; i < s->requiredSlots; ++i)
            if (f.c[i].empty())
                return std::nullopt;
        // A distance field that is blank or holds "-" counts as not given.
        for (const auto& d : f.d)
            if (!distanceGiven(d))
                return std::nullopt;
        if (n == 10 && !text::startsWith(f.c[0], "/$"))
            return std::nullopt;
        // Numbers are parsed only after every field is present, so a missing entry is reported
        // before an invalid number. distanceValue shows its own message, hence the false.
        std::vector<long long> values;
        for (const auto& d : f.d) {
            const auto v = distanceValue(d, ui);
            if (!v)
                return false;
            values.push_back(*v);
        }
        *shared = plan(n, f, values);
        return true;
    };
    a.evaluate = [shared](FileRun& run) {
        // Conditions come first. A missing code returns false, so the frame writes no count line
        // for this file.
        for (const auto& [codes, line] : shared->conditions) {
            if (!run.lines.any(codes))
                return false;
            run.out.push_back(line);
        }
        for (const auto& chain : shared->chains)
            evaluateChain(chain, run);
        return true;
    };
    return a;
}

LinkageResult runPredefined(AppContext& app, const PredefinedRequest& r, Interaction& ui,
                            const RunHooks& hooks) {
    // An unstorable code stops here, before the insertion question and before any file is read, so
    // nothing is written.
    if (!storableSequenceCode(r.sequenceField, ui)) {
        LinkageResult refused;
        refused.outcome = LinkageOutcome::Invalid;
        return refused;
    }
    const std::string sequence = askInsertion(r.sequenceField, ui);
    // The run still goes ahead with the chosen code; the message only warns that this structure
    // never produces sequence lines to insert.
    if (!sequence.empty() && !formsSequences(r.structure))
        ui.inform(MessageKind::Message, std::string(str::LinkNoSequences) +
                                            std::to_string(r.structure) +
                                            std::string(str::LinkNoSequencesEnd));
    return runLinkage(app, predefinedAnalysis(r, sequence), ui, hooks);
}

} // namespace torva::linkage
