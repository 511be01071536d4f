#pragma once
// The linkage engine shared by the predefined structures, the speaker comparison and the
// user-built linkages: the run over every coding file of the project, the listing frame,
// confirmations, the insertion of sequence codes into the coding files and the register
// rebuild afterwards, and an evaluator of chain patterns (an instance and partners found by
// position tests) that the structures are described in.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/app/run_hooks.h"
#include "core/linkage/file_lines.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torva::linkage {

// ---- Listing lines ------------------------------------------------------------------------

// start field + "-" + end field, as stored.
std::string fields(const coding::CodingLine& l);
// " " + fields + ": " + code.
std::string instanceLine(const coding::CodingLine& l, std::string_view code);
// 11 blanks + middle + " UND " + fields + ": " + code.
std::string partnerLine(const coding::CodingLine& l, std::string_view code,
                        std::string_view middle = {});
// A sequence line: the start field of one line and the end field of another, then the code.
std::string sequenceLine(const coding::CodingLine& from, const coding::CodingLine& to,
                         std::string_view code);

// ---- Position tests -----------------------------------------------------------------------

// The rules a pair follows by the kind of the code that opens it: a speaker code makes the
// distance 0, a profile code skips the position test.
struct PairRule {
    long long distance = 0;
    bool skip = false;
};
PairRule pairRule(std::string_view openingCode, long long distance);

// Partners starting inside the line or at most `distance` after its end (both bounds
// inclusive), or anywhere when the test is skipped.
Range window(const coding::CodingLine& a, const PairRule& rule);
// Partners inside the line's segment.
Range embedded(const coding::CodingLine& a, bool skip = false);

// ---- Chain patterns -----------------------------------------------------------------------

// The line chosen for each element of a combination so far (file indices).
using Combo = std::vector<int>;

struct Step {
    CodeSet codes;
    // Where the element's line may lie, given the lines chosen for the elements before it.
    std::function<Range(const FileLines&, const Combo&)> range;
};

enum class InstanceListing {
    Positive,   // the instance line just before its first confirmation
    All,        // the instance line as soon as the instance is found
    FirstOfFile // only before the file's first confirmation
};

// An instance (a line of `first`), then one nested search per step; every complete
// combination that `rejects` does not turn down is one confirmation.
struct Chain {
    CodeSet first;
    std::vector<Step> steps;
    InstanceListing listing = InstanceListing::All;
    // The instance line (without it nothing is written for the instance itself).
    std::function<std::string(const FileLines&, int)> instance;
    // Lines written for every instance before anything else (may be empty).
    std::function<void(const FileLines&, int, text::Lines&)> beforeInstance;
    // The lines of one confirmation.
    std::function<void(const FileLines&, const Combo&, text::Lines&)> confirmation;
    std::function<bool(const FileLines&, const Combo&)> rejects;
    // The elements whose start and end fields make the sequence line; none: no sequence line.
    std::optional<std::pair<int, int>> sequence;
};

// What a file's evaluation has to work with and fills.
struct FileRun {
    const FileLines& lines;
    text::Lines& out;
    long long confirmations = 0;
    text::Lines sequenceLines;
    std::string sequenceCode; // empty: no sequence lines are collected

    void confirm() { ++confirmations; }
    void addSequence(const coding::CodingLine& from, const coding::CodingLine& to);
};

void evaluateChain(const Chain& chain, FileRun& run);

// ---- The run ------------------------------------------------------------------------------

enum class FileHeader {
    Fixed,       // " --> Datei: " + entry + 41 "-"
    EntryLength, // " --> Datei: " + entry + as many "-" as the entry has characters
};

// One analysis as the run frame needs it.
struct Analysis {
    text::Lines heading; // every line before the first file block
    FileHeader header = FileHeader::Fixed;
    bool sortLines = false;  // evaluate the file's lines sorted case-blind
    bool clearAfter = false; // empty OutputLines once the work file is written
    // Checked when the first file is reached; false after showing the failure message itself,
    // or nothing for the message "Bitte, überprüfen Sie die Eingaben".
    std::function<std::optional<bool>(Interaction&)> check;
    MessageKind checkKind = MessageKind::Message;
    // Evaluates one file; false ends the file's block after its header (no count line).
    std::function<bool(FileRun&)> evaluate;
    std::string sequenceCode; // empty: nothing is inserted
};

enum class LinkageOutcome {
    Completed,
    NoDataFiles,       // the list is missing or empty
    MissingCodingFile, // one or more coding files are missing
    Invalid,           // the entries failed their check
    Stopped,           // the hooks asked to stop before a file
};

struct LinkageResult {
    LinkageOutcome outcome = LinkageOutcome::Completed;
    // The work file first, then the coding files that received sequence lines and the
    // register when it was rebuilt.
    std::vector<std::filesystem::path> written;
    long long confirmations = 0;
    // Why an Invalid run ended where the dialog shows nothing (it waits for the missing entry,
    // which the user sees): a batch command says it.
    std::string_view unsaid;
};

// The insertion question before a run: the sequence code to insert (trimmed, in UTF-8), or
// empty when the field is blank or the user says " NEIN ".
std::string askInsertion(std::string_view field, Interaction& ui);

// Whether the sequence-code field as typed can be stored as a code (text typed in another
// encoding is taken in UTF-8 first): false, after the message, for a code with "|" or a line
// break. A blank field is fine (nothing is inserted).
bool storableSequenceCode(std::string_view field, Interaction& ui);

// The run over every coding file of the project. The hooks get each file's entry before it is
// evaluated and are asked before each file whether to go on; a
// stopped run keeps the sequence codes inserted so far (the register is rebuilt) and writes
// the work file with the blocks so far, without opening it.
LinkageResult runLinkage(AppContext& app, const Analysis& analysis, Interaction& ui,
                         const RunHooks& hooks);

// The codes of the register a linkage dialog offers (CodDir / the data-file list's name up to
// its first "." + "amc"); nothing when the register does not exist.
std::optional<std::vector<std::string>> registerCodes(const ProjectState& p);

// "\"x\" is an invalid integer" for a distance that is no whole number.
std::optional<long long> distanceValue(std::string_view field, Interaction& ui);
// A distance is given when its field is not empty and holds no "-".
bool distanceGiven(std::string_view field);

} // namespace torva::linkage
