/*
 * Holds the parts shared by linkage runs: line formatting, distance windows, the walk of a Chain
 * over one file's coding lines, and runLinkage, which applies an Analysis to each coding file of
 * the project. runLinkage reads and sorts each file and lets analysis.evaluate append output and
 * confirmations through a FileRun. It merges the sequence lines gathered there, re-sorts the file
 * and writes it back through one CodingFilesChange, then rebuilds the register and commits once.
 * The output starts with the analysis heading, gets a header and a count for each file, and is
 * saved as a work file.
 */
#include "core/linkage/engine.h"

#include "core/app/strings_coding.h"
#include "core/app/strings_linkage.h"
#include "core/app/work_file.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/maintenance/maintenance_files.h"
#include "core/project/data_file_list.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::linkage {

namespace {
// Only distanceValue uses it, as the upper cap for a typed distance.
constexpr long long MaxDistance = 1'000'000'000'000LL;
} // namespace

std::string fields(const coding::CodingLine& l) {
    return l.startText() + "-" + l.endText();
}

// The plain listing of a found line: a blank, its position fields and the code.
std::string instanceLine(const coding::CodingLine& l, std::string_view code) {
    return " " + fields(l) + ": " + std::string(code);
}

// Indented under an instance line, with middle placed before the LinkAnd text.
std::string partnerLine(const coding::CodingLine& l, std::string_view code,
                        std::string_view middle) {
    return std::string(11, ' ') + std::string(middle) + std::string(str::LinkAnd) + fields(l) +
           ": " + std::string(code);
}

// Joins from's start field and to's end field with the code, giving a coding line that spans both.
// It reaches a file only through addSequence.
std::string sequenceLine(const coding::CodingLine& from, const coding::CodingLine& to,
                         std::string_view code) {
    return from.startText() + to.endText() + std::string(code);
}

// Speaker codes link within the anchor itself (distance 0). Profile codes set skip, which makes
// window and embedded search every line of the file.
PairRule pairRule(std::string_view openingCode, long long distance) {
    switch (coding::codeKind(openingCode)) {
    case coding::CodeKind::Speaker:
        return {0, false};
    case coding::CodeKind::Profile:
        return {distance, true};
    default:
        return {distance, false};
    }
}

// With distance 30 and an anchor at 100-120, partners must start from 100 to 150.
Range window(const coding::CodingLine& a, const PairRule& rule) {
    if (rule.skip)
        return Range::all();
    return Range::starts(a.from(), a.to() + rule.distance);
}

Range embedded(const coding::CodingLine& a, bool skip) {
    if (skip)
        return Range::all();
    return Range::within(a.from(), LLONG_MAX, a.to());
}

// Does nothing when the run has no sequence code, so callers may add sequences without checking
// first.
void FileRun::addSequence(const coding::CodingLine& from, const coding::CodingLine& to) {
    if (!sequenceCode.empty())
        sequenceLines.push_back(sequenceLine(from, to, sequenceCode));
}

// ---- Chains -------------------------------------------------------------------------------

namespace {

// Visits every combination of one line per step for one anchor at a time, depth first. combo_
// holds the anchor at 0 and step k's line at k+1. found_ keeps one vector per level, so a deeper
// search never overwrites the list a shallower level is still iterating.
class ChainWalk {
public:
    ChainWalk(const Chain& chain, FileRun& run)
        : chain_(chain), run_(run), combo_(chain.steps.size() + 1, -1), found_(chain.steps.size()) {
    }

    // written_ lets the instance line appear at most once per anchor, however many combinations it
    // has. With listing All it is written even when nothing confirms.
    void instance(int a) {
        combo_[0] = a;
        written_ = false;
        if (chain_.beforeInstance)
            chain_.beforeInstance(run_.lines, a, run_.out);
        if (chain_.listing == InstanceListing::All)
            writeInstance();
        descend(0);
    }

private:
    void writeInstance() {
        if (chain_.instance && !written_)
            run_.out.push_back(chain_.instance(run_.lines, combo_[0]));
        written_ = true;
    }

    void descend(std::size_t level) {
        if (level == chain_.steps.size()) {
            confirm();
            return;
        }
        const Step& step = chain_.steps[level];
        std::vector<int>& found = found_[level];
        // The range is computed from the lines chosen so far, so a step may depend on any earlier
        // level.
        run_.lines.find(step.codes, step.range(run_.lines, combo_), found);
        for (int i : found) {
            combo_[level + 1] = i;
            descend(level + 1);
        }
        // Clears the slot so no index from the last combination stays in combo_ once this level is
        // done.
        combo_[level + 1] = -1;
    }

    void confirm() {
        // A rejected combination adds nothing. FirstOfFile writes the instance line only before
        // the file's first confirmation, and Positive before the first confirmation of each
        // anchor.
        if (chain_.rejects && chain_.rejects(run_.lines, combo_))
            return;
        if (chain_.listing == InstanceListing::Positive ||
            (chain_.listing == InstanceListing::FirstOfFile && run_.confirmations == 0))
            writeInstance();
        // The count rises only after the listing check, so later combinations no longer see zero.
        run_.confirm();
        if (chain_.confirmation)
            chain_.confirmation(run_.lines, combo_, run_.out);
        // The sequence names two combination levels. The new line runs from the start of the first
        // level's line to the end of the second's.
        if (chain_.sequence) {
            const auto [from, to] = *chain_.sequence;
            run_.addSequence(run_.lines[static_cast<std::size_t>(combo_[from])],
                             run_.lines[static_cast<std::size_t>(combo_[to])]);
        }
    }

    const Chain& chain_;
    FileRun& run_;
    Combo combo_;
    std::vector<std::vector<int>> found_;
    bool written_ = false;
};

} // namespace

void evaluateChain(const Chain& chain, FileRun& run) {
    // One walk serves every anchor of the chain, so its buffers are reused from anchor to anchor.
    ChainWalk walk(chain, run);
    for (int a : run.lines.find(chain.first))
        walk.instance(a);
}

// ---- The run ------------------------------------------------------------------------------

namespace {

std::string typedSequenceCode(std::string_view field) {
    // The field is converted to UTF-8 and trimmed, so a field of only blanks means no sequence
    // code.
    return text::trim(text::toUtf8(field));
}

} // namespace

bool storableSequenceCode(std::string_view field, Interaction& ui) {
    const std::string code = typedSequenceCode(field);
    // An empty code passes, because the run then simply inserts nothing.
    return code.empty() || maintenance::checkStorableCode(code, ui);
}

std::string askInsertion(std::string_view field, Interaction& ui) {
    const std::string code = typedSequenceCode(field);
    if (code.empty())
        return {};
    // A no returns an empty code, which turns off sequence lines for this run.
    return ui.ask(str::LinkQuestionTitle, str::LinkInsertQuestion) ? code : std::string();
}

namespace {

// Whether the first 10 characters are only blanks and digits: the position fields as the
// program writes them.
bool plainFields(std::string_view line) {
    if (line.size() < 2 * coding::PositionWidth)
        return false;
    for (std::size_t i = 0; i < 2 * coding::PositionWidth; ++i)
        if (line[i] != ' ' && (line[i] < '0' || line[i] > '9'))
            return false;
    return true;
}

// Whether the lines are in the case-blind order already. Blanks sort before digits and digits
// in their order, so two lines whose plain position fields differ are ordered by those
// fields byte by byte; the collator decides only the rest.
bool sortedCaseBlind(const text::Lines& lines) {
    // Stops at the first pair out of order. Lines whose fields are not plain are judged by the
    // collator alone, and so are lines with equal plain fields.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& a = lines[i - 1];
        const std::string& b = lines[i];
        if (plainFields(a) && plainFields(b)) {
            const int c = a.compare(0, 2 * coding::PositionWidth, b, 0, 2 * coding::PositionWidth);
            if (c < 0)
                continue;
            if (c > 0)
                return false;
        }
        if (text::compareCaseBlind(b, a) < 0)
            return false;
    }
    return true;
}

std::string fileHeader(FileHeader kind, const std::string& entry) {
    // Fixed headers end in 41 dashes. Otherwise there are as many dashes as the entry has code
    // points, so a ten-character name gets ten.
    const std::size_t dashes = kind == FileHeader::Fixed ? 41 : text::cpLength(entry);
    return std::string(str::LinkFileHeader) + entry + std::string(dashes, '-');
}

} // namespace

LinkageResult runLinkage(AppContext& app, const Analysis& analysis, Interaction& ui,
                         const RunHooks& hooks) {
    LinkageResult result;
    const ProjectState& p = app.Project;
    const auto dataFiles = project::readDataFileList(project::namFilePath(p));
    // A list that cannot be read is treated the same as an empty one.
    if (!dataFiles || dataFiles->empty()) {
        ui.inform(MessageKind::Message, str::LinkNoDataFiles);
        result.outcome = LinkageOutcome::NoDataFiles;
        return result;
    }
    // A coding file reached by two entries is searched once, for the first of them.
    const auto files = project::codingFilesToRead(p.CodDir, *dataFiles, ui);
    // Every missing coding file is reported before the run is refused, so the user sees all of
    // them.
    for (const auto& f : files) {
        if (!f.exists) {
            ui.inform(MessageKind::Message,
                      coding::codingFileNameLower(f.dataFile) + std::string(str::LinkNotFound));
            result.outcome = LinkageOutcome::MissingCodingFile;
        }
    }
    if (result.outcome != LinkageOutcome::Completed)
        return result;

    text::Lines& out = app.OutputLines;
    // The previous output is replaced by the heading.
    out = analysis.heading;
    bool checked = false;
    bool inserted = false;
    // The sequence lines of every file and the register go in place together.
    maintenance::CodingFilesChange change(p, hooks);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& f = files[i];
        if (hooks.stopped()) {
            result.outcome = LinkageOutcome::Stopped;
            break;
        }
        hooks.progress(percentDone(i, files.size()), f.dataFile);
        // The state read before any change is kept, because rewrite needs it together with the new
        // lines.
        maintenance::CodingFileBefore before = maintenance::readCodingFileBefore(f.codingFile);
        text::Lines lines = std::move(before.lines);
        // Files the program wrote are sorted already; checking costs less than sorting again.
        if (analysis.sortLines && !sortedCaseBlind(lines))
            coding::sortCodingLines(lines);
        // The first file's header is written before the check runs and is discarded with
        // everything else if the check fails.
        out.push_back(fileHeader(analysis.header, f.dataFile));
        if (!checked) {
            // No check counts as passed. An empty result informs the user here, while false
            // returns without a message.
            const std::optional<bool> ok = analysis.check ? analysis.check(ui) : true;
            if (!ok)
                ui.inform(analysis.checkKind, str::LinkCheckEntries);
            if (!ok || !*ok) {
                out.clear();
                result.outcome = LinkageOutcome::Invalid;
                return result;
            }
            checked = true;
        }
        const FileLines fileLines(lines);
        FileRun run{fileLines, out, 0, {}, analysis.sequenceCode};
        // A file whose evaluation returns false gets no sequence lines and no count line.
        if (!analysis.evaluate(run))
            continue;
        if (!run.sequenceLines.empty()) {
            // The new lines are appended and the whole file is re-sorted, then written through the
            // shared change rather than directly.
            lines.insert(lines.end(), run.sequenceLines.begin(), run.sequenceLines.end());
            coding::sortCodingLines(lines);
            change.rewrite(f.codingFile, before, lines);
            result.written.push_back(f.codingFile);
            inserted = true;
        }
        result.confirmations += run.confirmations;
        out.push_back(" " + std::to_string(run.confirmations) +
                      std::string(str::LinkConfirmations));
    }
    // Progress reaches 100 only for a completed run.
    if (result.outcome == LinkageOutcome::Completed)
        hooks.progress(100, {});
    // Sequences inserted before a stop are still committed, since a stop only breaks the loop.
    if (inserted) {
        // The sequence code's count then covers every coding file of the project.
        const auto rebuilt = change.rebuildRegister(ui);
        if (rebuilt.outcome == coding::RebuildOutcome::Rebuilt)
            result.written.push_back(rebuilt.path);
        change.commit();
    }
    const bool stopped = result.outcome == LinkageOutcome::Stopped;
    // A run stopped before its first file leaves the last work file as it was.
    if (!stopped || checked)
        result.written.insert(result.written.begin(), saveWorkFile(p, out));
    if (stopped) {
        out.clear();
        return result;
    }
    hooks.openWork(result.written.front());
    if (analysis.clearAfter)
        out.clear();
    return result;
}

std::optional<std::vector<std::string>> registerCodes(const ProjectState& p) {
    const std::string& nam = p.NamFileName;
    const std::size_t dot = nam.find('.');
    // The register name is the project file name up to its first dot plus "amc", so "proj.nam"
    // gives "proj.amc". A name without a dot gets ".amc" appended.
    const std::string name =
        dot == std::string::npos ? nam + ".amc" : nam.substr(0, dot + 1) + "amc";
    const auto lines = text::readLines(text::resolveInDir(p.CodDir, name));
    if (!lines)
        return std::nullopt;
    std::vector<std::string> codes;
    for (const auto& l : *lines) {
        const std::size_t bar = l.find('|');
        // A line without a bar gives an empty code instead of being skipped, so the result has one
        // entry per line of the file.
        codes.push_back(bar == std::string::npos ? std::string() : l.substr(0, bar));
    }
    return codes;
}

bool distanceGiven(std::string_view field) {
    // A minus anywhere means no distance is given, which also keeps negative values out.
    return !field.empty() && field.find('-') == std::string_view::npos;
}

std::optional<long long> distanceValue(std::string_view field, Interaction& ui) {
    auto v = text::parseInt(field);
    if (!v) {
        std::string msg(str::InvalidInteger);
        // Only the first "%s" in the message is replaced by the typed field.
        msg.replace(msg.find("%s"), 2, field);
        ui.inform(MessageKind::Error, msg);
        return v;
    }
    // Positions have five digits: any larger distance reaches as far, and the sums of
    // positions and distances stay far from overflowing.
    return std::min(*v, MaxDistance);
}

} // namespace torva::linkage
