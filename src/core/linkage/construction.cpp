/*
 * Stores user-built linkages as files of operator and code lines, checks and saves the five-row
 * grid, and turns a grid into an Analysis for the linkage engine. runConstruction validates and
 * compacts the grid, then hands constructionAnalysis to runLinkage. constructionAnalysis builds
 * one Evaluation through evaluation(), which maps the operator letters of the rows to a single
 * Chain, to groups of alternatives through groupChain, or to a custom pass over each anchor. Each
 * chain anchors on the first element's code. The other codes are searched in windows that open at
 * the anchor's start and close the distance past an end position.
 */
#include "core/linkage/construction.h"

#include "core/app/strings_linkage.h"
#include "core/app/strings_retrieval.h"
#include "core/linkage/predefined.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <set>

namespace torva::linkage {

// Writes every row in order whatever it holds, so the file always has ten lines and an empty row
// is stored as a pair of empty lines.
text::Lines constructionLines(const Grid& grid) {
    text::Lines lines;
    for (const auto& row : grid) {
        lines.push_back(row.op);
        lines.push_back(row.code);
    }
    return lines;
}

// Fills rows only while a full operator/code pair is left. Seven lines give rows 1 to 3 and drop
// the seventh, lines past the tenth are ignored, and rows not reached stay empty.
Grid gridFromLines(const text::Lines& lines) {
    Grid grid;
    for (std::size_t k = 0; k < grid.size() && 2 * k + 1 < lines.size(); ++k)
        grid[k] = {lines[2 * k], lines[2 * k + 1]};
    return grid;
}

// The extension is compared against the lowercased name, so a file with an upper-case extension is
// listed too, under the spelling listFiles gives.
std::vector<std::string> listConstructions(const ProjectState& p) {
    std::vector<std::string> names;
    for (const auto& f : text::listFiles(p.CodDir))
        if (text::endsWith(text::toLower(f), str::LiConExtension))
            names.push_back(f);
    text::sortCaseBlind(names);
    return names;
}

// A file that cannot be read gives nothing. A readable one always gives a grid, even when its
// lines fill no row.
std::optional<Grid> loadConstruction(const ProjectState& p, std::string_view fileName) {
    const auto lines = text::readLines(text::resolveInDir(p.CodDir, fileName));
    if (!lines)
        return std::nullopt;
    return gridFromLines(*lines);
}

namespace {

// A cell of only blanks counts as empty, so every presence check in this file ignores surrounding
// blanks.
bool filled(std::string_view cell) {
    return !text::trimView(cell).empty();
}

} // namespace

// Returns at the first failed check. Every failure after the name check leaves clearName true, and
// only a written file resets it.
SaveConstructionResult saveConstruction(const ProjectState& p, Grid& grid, std::string_view name,
                                        Interaction& ui) {
    SaveConstructionResult r;
    // Row 1's operator is forced before any check, so the caller's grid changes even when nothing
    // is saved.
    grid[0].op = std::string(str::LiConAnd);
    if (name.empty()) {
        r.outcome = SaveConstructionOutcome::NoName;
        return r;
    }
    r.clearName = true;
    // The second row needs both cells, since without it the first code has nothing to be linked
    // to.
    if (!filled(grid[1].op) || !filled(grid[1].code)) {
        ui.inform(MessageKind::Message, str::LiConInvalid);
        r.outcome = SaveConstructionOutcome::Invalid;
        return r;
    }
    // The loop does not stop at the first bad row, so each row with a code but no operator gets
    // its own message before the save is refused.
    for (const auto& row : grid) {
        if (filled(row.code) && !filled(row.op)) {
            ui.inform(MessageKind::Message,
                      std::string(str::LiConOperatorMissing) + "\r" + row.code);
            r.outcome = SaveConstructionOutcome::MissingOperator;
        }
    }
    if (r.outcome != SaveConstructionOutcome::Saved)
        return r;
    // Only the first dot counts: a name such as "a.b.c" keeps "a." and gets the construction
    // extension after it, and that new name is put to the user below.
    const std::size_t dot = name.find('.');
    std::string file;
    if (dot == std::string_view::npos)
        file = text::trimRight(std::string(name) + std::string(str::LiConExtension));
    else
        file = std::string(name.substr(0, dot + 1)) + std::string(str::LiConExtensionNoDot);
    // The check runs on the name after its extension is fixed, so the name checked is the one
    // written.
    if (!text::isSafeFileName(file)) {
        ui.inform(MessageKind::Message, str::CatUnsafeName);
        r.outcome = SaveConstructionOutcome::UnsafeName;
        return r;
    }
    // Only a name whose typed extension was replaced is shown for confirmation. Declining writes
    // nothing.
    if (dot != std::string_view::npos &&
        !ui.ask(str::LinkQuestionTitle, std::string(str::LiConSaveAs) + file)) {
        r.outcome = SaveConstructionOutcome::Declined;
        return r;
    }
    // An existing file of the same name is overwritten only after a yes.
    if (text::existsInDir(p.CodDir, file) &&
        !ui.ask(str::LinkQuestionTitle,
                std::string(str::LiConExists1) + file + std::string(str::LiConExists2))) {
        r.outcome = SaveConstructionOutcome::Declined;
        return r;
    }
    // The path is filled only when a file is written. Every other outcome leaves it empty.
    r.path = text::resolveInDir(p.CodDir, file);
    text::writeLines(r.path, constructionLines(grid));
    r.clearName = false;
    return r;
}

// ---- Evaluation ---------------------------------------------------------------------------

namespace {

// Any other text, an empty cell included, becomes '?'. Every branch that chooses by letter then
// handles it like UND.
char letter(std::string_view op) {
    const std::string_view t = text::trimView(op);
    return t == "UND" ? 'U' : t == "ODER" ? 'O' : t == "NICHT" ? 'N' : '?';
}

// Entry k of the combination is the line index matched at chain level k, with 0 the anchor. Only
// levels already matched may be read.
const coding::CodingLine& at(const FileLines& l, const Combo& c, std::size_t k) {
    return l[static_cast<std::size_t>(c[k])];
}

// fa + "-" + ta + ": " + code, without the leading blank.
std::string anchorLine(const coding::CodingLine& a, std::string_view code,
                       std::string_view sep = ": ") {
    return fields(a) + std::string(sep) + std::string(code);
}

// 12 blanks + operator + two blanks + fields + ": " + code.
std::string elementLine(std::string_view op, const coding::CodingLine& l, std::string_view code) {
    return std::string(12, ' ') + std::string(op) + "  " + fields(l) + ": " + std::string(code);
}

// The window holds lines starting from a's start up to end's end plus d. With a at 100-120, end at
// 140-160 and d 30, it runs from 100 to 190. Passing the anchor twice gives its own window.
Range fromAnchor(const coding::CodingLine& a, const coding::CodingLine& end, long long d) {
    return Range::starts(a.from(), end.to() + d);
}

// n counts elements, so ops has n-1 letters. Four elements accept only their listed patterns. Five
// ending in NICHT must be in the condition table. Other five-element patterns must be in their
// table or begin with ODER, UND, UND, so "OUUO" passes by that prefix.
bool evaluated(std::size_t n, const std::string& ops) {
    static const std::set<std::string> four = {"UUU", "OUU", "UOU", "UUO", "OOU", "UOO"};
    static const std::set<std::string> five = {"UUUU", "UOUU", "UUOU", "UUUO", "OOUU", "UOOU",
                                               "UUOO", "OUOU", "UOUO", "OOOU", "UOOO"};
    static const std::set<std::string> condition = {"UUUN", "OUUN", "UOUN", "UUON", "OOUN", "UOON",
                                                    "OUON", "OOON", "UUNN", "OUNN", "OONN"};
    if (n == 4)
        return four.count(ops) > 0;
    if (ops.back() == 'N')
        return condition.count(ops) > 0;
    return five.count(ops) > 0 || ops.rfind("OUU", 0) == 0;
}

// Four and five elements: the elements joined by ODER form alternatives of one group, every
// group after the anchor's is a line that starts in the anchor's window, and a NICHT element
// turns down the combinations where a line of its code starts between the anchor's start and
// the end of the group before it plus the distance. With only UND this is the chain.
Chain groupChain(const std::vector<GridRow>& el, const std::string& ops, long long d) {
    // A group is one chain level. Its codes are alternatives, and op is the operator text of its
    // first row, shown in the listing.
    struct Group {
        std::vector<std::string> codes;
        std::string op;
    };
    // Example: elements A to E with ops "UOUN" give groups {A}, {B, C} and {D}, plus condition (E,
    // 2). A combination is turned down when an E line starts between A's start and the end of the
    // D line plus d.
    std::vector<Group> groups{{{el[0].code}, el[0].op}};
    // Each condition keeps the index of the group it follows. That index is also the group's
    // position in the combination.
    std::vector<std::pair<std::string, std::size_t>> conditions;
    for (std::size_t e = 1; e < el.size(); ++e) {
        const char o = ops[e - 1];
        if (o == 'O')
            groups.back().codes.push_back(el[e].code);
        else if (o == 'N')
            conditions.push_back({el[e].code, groups.size() - 1});
        else
            groups.push_back({{el[e].code}, el[e].op});
    }
    Chain ch;
    ch.first = {groups[0].codes, Match::Trimmed};
    // Every later group searches the anchor's window, not the window of the group before it, so
    // each step's range depends only on the anchor.
    for (std::size_t g = 1; g < groups.size(); ++g)
        ch.steps.push_back(
            {{groups[g].codes, Match::Trimmed}, [d](const FileLines& l, const Combo& c) {
                 return fromAnchor(at(l, c, 0), at(l, c, 0), d);
             }});
    // The conditions and d are captured by value, because the chain is used after this function
    // returns.
    ch.rejects = [conditions, d](const FileLines& l, const Combo& c) {
        for (const auto& [code, g] : conditions)
            if (l.any(trimmed(code), fromAnchor(at(l, c, 0), at(l, c, g), d)))
                return true;
        return false;
    };
    // A group with alternatives lists the matched line's own code, since the typed codes cannot
    // tell which one was found. A single-code group lists its code as typed.
    ch.confirmation = [groups](const FileLines& l, const Combo& c, text::Lines& out) {
        const auto shown = [&](std::size_t g) {
            return groups[g].codes.size() > 1 ? at(l, c, g).code() : groups[g].codes[0];
        };
        out.push_back(anchorLine(at(l, c, 0), shown(0)));
        for (std::size_t g = 1; g < groups.size(); ++g)
            out.push_back(elementLine(groups[g].op, at(l, c, g), shown(g)));
    };
    // The sequence runs from the anchor's start to the end of the line found for the last group.
    ch.sequence = std::pair{0, static_cast<int>(groups.size() - 1)};
    return ch;
}

// Holds either chains to be walked by evaluateChain or a custom pass over the whole file.
// constructionAnalysis runs the custom pass first and then every chain.
struct Evaluation {
    std::vector<Chain> chains;
    // Per anchor with both alternatives counted (three elements UND, ODER).
    std::function<void(FileRun&)> custom;
};

// ops has one letter per element after the first, so the first row's operator plays no part.
// code(e) and op(e) count from 1, which makes code(1) the anchor.
Evaluation evaluation(const std::vector<GridRow>& el, long long d) {
    const std::size_t n = el.size();
    std::string ops;
    for (std::size_t e = 1; e < n; ++e)
        ops.push_back(letter(el[e].op));
    const auto code = [&](std::size_t e) { return el[e - 1].code; };
    const auto op = [&](std::size_t e) { return el[e - 1].op; };
    Evaluation ev;
    Chain ch;
    // By default the anchor is the first code alone. The ODER branches replace it with a list of
    // alternatives.
    ch.first = trimmed(code(1));
    const auto inW = [d](const FileLines& l, const Combo& c) {
        return fromAnchor(at(l, c, 0), at(l, c, 0), d);
    };
    if (n == 2) {
        // With ODER either code is an anchor on its own. No sequence is set, so such runs insert
        // no sequence lines.
        if (ops == "O") {
            ch.first = {{code(1), code(2)}, Match::Trimmed};
            ch.confirmation = [](const FileLines& l, const Combo& c, text::Lines& out) {
                out.push_back(anchorLine(at(l, c, 0), at(l, c, 0).code()));
            };
        } else if (ops == "N") {
            const std::string c2 = code(2);
            ch.rejects = [c2, d](const FileLines& l, const Combo& c) {
                return l.covers(trimmed(c2), at(l, c, 0).from(), at(l, c, 0).to() + d);
            };
            ch.confirmation = [c1 = code(1)](const FileLines& l, const Combo& c, text::Lines& out) {
                out.push_back(anchorLine(at(l, c, 0), c1));
            };
        } else {
            // Covers UND and an unknown operator. Each code-2 line starting in the anchor's window
            // is one confirmation, listed on a single line with the anchor.
            ch.steps = {{trimmed(code(2)), inW}};
            ch.confirmation = [c2 = code(2)](const FileLines& l, const Combo& c, text::Lines& out) {
                const auto& a = at(l, c, 0);
                const auto& b = at(l, c, 1);
                out.push_back(" " + fields(a) + ": " + a.code() + std::string(str::LiConAnd) + " " +
                              b.startText() + " - " + b.endText() + ": " + c2);
            };
            ch.sequence = std::pair{0, 1};
        }
        ev.chains.push_back(std::move(ch));
        return ev;
    }
    if (n == 3) {
        const std::string c1 = code(1), c2 = code(2), c3 = code(3), o2 = op(2), o3 = op(3);
        // This window opens at the anchor's start but closes d past the end of the line found for
        // the second element.
        const auto bThenC = [d](const FileLines& l, const Combo& c) {
            return fromAnchor(at(l, c, 0), at(l, c, 1), d);
        };
        if (ops == "UO") {
            // Every code-2 and code-3 line in the anchor's window is counted. An anchor with two B
            // lines and one C line gives three confirmations but lists only the last B and that C.
            // Its sequence ends at the C line, or at the last B when no C was found.
            ev.custom = [c1, c2, c3, d](FileRun& run) {
                const FileLines& l = run.lines;
                std::vector<int> bs, cs;
                for (int a : l.find(trimmed(c1))) {
                    const auto& la = l[static_cast<std::size_t>(a)];
                    const Range w = fromAnchor(la, la, d);
                    l.find(trimmed(c2), w, bs);
                    l.find(trimmed(c3), w, cs);
                    for (std::size_t k = 0; k < bs.size() + cs.size(); ++k)
                        run.confirm();
                    // An anchor without partners is not listed. Whenever this test is passed one
                    // list is non-empty, so last is set before addSequence.
                    if (bs.empty() && cs.empty())
                        continue;
                    run.out.push_back(anchorLine(la, c1));
                    const coding::CodingLine* last = nullptr;
                    for (const auto& [found, shown] : {std::pair{&bs, &c2}, std::pair{&cs, &c3}}) {
                        if (found->empty())
                            continue;
                        last = &l[static_cast<std::size_t>(found->back())];
                        run.out.push_back(std::string(10, ' ') + fields(*last) + ": " + *shown);
                    }
                    run.addSequence(la, *last);
                }
            };
            return ev;
        }
        if (ops == "OU") {
            // Either of the first two codes anchors. The listing shows the anchor's own code, so
            // it tells which one matched.
            ch.first = {{c1, c2}, Match::Trimmed};
            ch.steps = {{trimmed(c3), inW}};
            ch.confirmation = [c3, o3](const FileLines& l, const Combo& c, text::Lines& out) {
                const auto& a = at(l, c, 0);
                const auto& k = at(l, c, 1);
                out.push_back(instanceLine(a, a.code()));
                out.push_back(std::string(12, ' ') + o3 + " " + k.startText() + " -" + k.endText() +
                              ": " + c3);
            };
            ch.sequence = std::pair{0, 1};
        } else if (ops == "OO") {
            // Any of the three codes is a hit by itself, and the sequence covers just that line.
            ch.first = {{c1, c2, c3}, Match::Trimmed};
            ch.confirmation = [](const FileLines& l, const Combo& c, text::Lines& out) {
                out.push_back(" " + std::string(str::LiConAnd) + " " + at(l, c, 0).code());
            };
            ch.sequence = std::pair{0, 0};
        } else if (ops == "UN") {
            ch.steps = {{trimmed(c2), inW}};
            // The combination is turned down when a code-3 line starts between the anchor's start
            // and the code-2 line's end plus d.
            ch.rejects = [c3, bThenC](const FileLines& l, const Combo& c) {
                return l.any(trimmed(c3), bThenC(l, c));
            };
            ch.confirmation = [c1, c2, o2](const FileLines& l, const Combo& c, text::Lines& out) {
                out.push_back(anchorLine(at(l, c, 0), c1, "; "));
                out.push_back(elementLine(o2, at(l, c, 1), c2));
            };
            ch.sequence = std::pair{0, 1};
        } else if (ops == "NN") {
            // The anchor stands alone. It is turned down only when some code-2 line in its window
            // is followed, within that line's end plus d, by a code-3 line, so both codes must be
            // present.
            ch.rejects = [c2, c3, d](const FileLines& l, const Combo& c) {
                const auto& a = at(l, c, 0);
                for (int b : l.find(trimmed(c2), fromAnchor(a, a, d)))
                    if (l.any(trimmed(c3), fromAnchor(a, l[static_cast<std::size_t>(b)], d)))
                        return true;
                return false;
            };
            ch.confirmation = [c1](const FileLines& l, const Combo& c, text::Lines& out) {
                out.push_back(anchorLine(at(l, c, 0), c1));
            };
            ch.sequence = std::pair{0, 0};
        } else if (ops == "ON") {
            ch.first = {{c1, c2}, Match::Trimmed};
            // Either of the first two codes anchors, and any code-3 line in the anchor's window
            // turns it down.
            ch.rejects = [c3, inW](const FileLines& l, const Combo& c) {
                return l.any(trimmed(c3), inW(l, c));
            };
            ch.confirmation = [](const FileLines& l, const Combo& c, text::Lines& out) {
                const auto& a = at(l, c, 0);
                out.push_back(instanceLine(a, a.code()));
            };
            ch.sequence = std::pair{0, 0};
        } else {
            // UND, UND; NICHT-UND, NICHT-ODER and anything else are evaluated as it.
            ch.steps = {{trimmed(c2), inW}, {trimmed(c3), bThenC}};
            ch.confirmation = [c1, c2, c3, o2, o3](const FileLines& l, const Combo& c,
                                                   text::Lines& out) {
                out.push_back(anchorLine(at(l, c, 0), c1, "; "));
                out.push_back(elementLine(o2, at(l, c, 1), c2));
                out.push_back(elementLine(o3, at(l, c, 2), c3));
            };
            ch.sequence = std::pair{0, 2};
        }
        ev.chains.push_back(std::move(ch));
        return ev;
    }
    // Four or five elements; a combination that is not evaluated as such is the chain of UND
    // (with a condition last when five rows end in NICHT).
    const bool condition = n == 5 && ops.back() == 'N';
    // Four elements "UUN" are not in the table, so the NICHT is dropped and the fourth code
    // becomes a plain UND step. Five elements such as "NUUN" become "UUUN", which keeps only the
    // last row as a condition.
    if (!evaluated(n, ops))
        ops = condition ? "UUUN" : std::string(n - 1, 'U');
    ev.chains.push_back(groupChain(el, ops, d));
    return ev;
}

} // namespace

Analysis constructionAnalysis(const ProjectState& p, const std::vector<GridRow>& elements,
                              const std::string& distanceField, long long distance,
                              const std::string& sequenceCode) {
    Analysis a;
    // The heading repeats the project name, the distance as typed and every element with its
    // operator.
    a.heading.push_back(" " + std::string(str::LiConHeading) + p.NamFileName);
    a.heading.emplace_back(" ");
    a.heading.push_back(" " + std::string(str::LiConConstruction) + std::string(str::LiConDist) +
                        distanceField);
    for (const auto& e : elements)
        a.heading.push_back(" " + e.op + " " + e.code);
    a.heading.push_back(" " + std::string(60, '='));
    a.heading.emplace_back("  ");
    a.header = FileHeader::EntryLength;
    // Lines are sorted before they are evaluated. The output is cleared once the work file has
    // been saved and opened.
    a.sortLines = true;
    a.clearAfter = true;
    a.sequenceCode = sequenceCode;
    // A speaker code as the first element sets the distance to 0, so each window ends where its
    // line ends.
    const long long d = coding::isSpeakerCode(elements[0].code) ? 0 : distance;
    // Held by a shared pointer, so every copy of the Analysis uses the one evaluation built here.
    auto ev = std::make_shared<Evaluation>(evaluation(elements, d));
    // Always returns true, so runLinkage lists a confirmation count for every file.
    a.evaluate = [ev](FileRun& run) {
        if (ev->custom)
            ev->custom(run);
        for (const auto& ch : ev->chains)
            evaluateChain(ch, run);
        return true;
    };
    return a;
}

LinkageResult runConstruction(AppContext& app, ConstructionRun& run, Interaction& ui,
                              const RunHooks& hooks) {
    // Every failed check returns Invalid. unsaid carries a reason for the caller, while the other
    // failures inform the user themselves.
    LinkageResult invalid;
    invalid.outcome = LinkageOutcome::Invalid;
    std::vector<GridRow> read;
    // read is the run of leading rows with both cells filled, ending at the first incomplete row.
    // It is taken before row 1's operator is forced, so a blank first operator gives no elements.
    for (const auto& row : run.grid) {
        if (!filled(row.op) || !filled(row.code))
            break;
        read.push_back(row);
    }
    if (read.empty()) {
        invalid.unsaid = str::LiConNoElements;
        return invalid;
    }
    run.grid[0].op = std::string(str::LiConAnd);
    // A single complete row is no linkage, and the name field is cleared as well.
    if (read.size() < 2) {
        ui.inform(MessageKind::Message, str::LiConInvalid);
        run.clearName = true;
        return invalid;
    }
    if (std::all_of(read.begin(), read.end(),
                    [](const GridRow& r) { return text::startsWith(r.code, "/"); })) {
        ui.inform(MessageKind::Message, str::LiConOnlySlashCodes);
        return invalid;
    }
    if (std::any_of(read.begin(), read.end(),
                    [](const GridRow& r) { return coding::isProfileCode(r.code); })) {
        ui.inform(MessageKind::Message, str::LiConProfileCodes);
        return invalid;
    }
    if (run.distance.empty()) {
        invalid.unsaid = str::LiConNoDistance;
        return invalid;
    }
    // Any sign, blank or point makes the distance invalid, and the field is emptied for retyping.
    if (!std::all_of(run.distance.begin(), run.distance.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        ui.inform(MessageKind::Message, str::LiConDigitsOnly);
        run.distance.clear();
        return invalid;
    }
    if (!storableSequenceCode(run.sequenceField, ui))
        return invalid;
    // An empty result, from no code or a no to inserting, means no sequence lines are written.
    const std::string sequence = askInsertion(run.sequenceField, ui);
    // NICHT is counted over all five rows, incomplete ones included, and more than two refuses the
    // run.
    if (std::count_if(run.grid.begin(), run.grid.end(),
                      [](const GridRow& r) { return letter(r.op) == 'N'; }) > 2) {
        ui.inform(MessageKind::Message, str::LiConTooManyNot);
        return invalid;
    }
    // Compaction keeps every row with an operator, even one without a code, and moves them up in
    // order. The rows left over become empty.
    std::vector<GridRow> elements;
    for (const auto& row : run.grid)
        if (filled(row.op))
            elements.push_back(row);
    for (std::size_t k = 0; k < run.grid.size(); ++k)
        run.grid[k] = k < elements.size() ? elements[k] : GridRow{};
    if (elements.size() < 2) {
        ui.inform(MessageKind::Message, str::LiConInvalid);
        return invalid;
    }
    // Ten digits at most (the field's length), so the value always fits.
    const long long distance = text::toIntOr0(run.distance);
    return runLinkage(app,
                      constructionAnalysis(app.Project, elements, run.distance, distance, sequence),
                      ui, hooks);
}

} // namespace torva::linkage
