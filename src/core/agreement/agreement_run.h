#pragma once
// The intercoder comparison of a project, shared by the dialog f_agree and the batch command
// `agreement`: our coding files (coder A) against the coding files of the same names in
// another code directory (coder B), for every data file of the project's list. The result is
// the listing (the work file) and the two tables agreement.csv and agreement_segments.csv.

#include "core/agreement/agreement.h"
#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/app/run_hooks.h"
#include "core/retrieval/listing.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torva::agreement {

struct AgreementRequest {
    std::string otherCodDir;
    int overlapPercent = 90;
    // Restricts the comparison to the codes of this catalogue (file name in CodDir).
    std::optional<std::string> catalogueFile;
};

enum class Missing { CodingFileA, CodingFileB, CodingFileBoth, PathInName, OldLayoutA, OldLayoutB };

struct NotCompared {
    std::string dataFile;
    Missing why;
};

struct Disagreement {
    long long from = 0;
    long long to = 0;
    std::string startText; // the position fields as found
    std::string endText;
    std::string code;    // trimmed
    char coder;          // 'A' or 'B': who has the segment without a partner
    long long count = 1; // identical lines, each listed
};

struct FileDisagreements {
    std::string dataFile;
    std::vector<Disagreement> segments;
};

struct CodeResult {
    std::string code;
    PositionCounts positions;
    SegmentCounts segments;
};

struct AgreementReport {
    std::vector<CodeResult> codes; // in case-blind order
    CodeResult total;              // "Gesamt": the sums
    std::vector<NotCompared> notCompared;
    // Compared files in list order (left empty when the disagreements went to a listing).
    std::vector<FileDisagreements> files;
    std::size_t comparedFiles = 0;
};

// Compares the two coders' lines of the given data files. Each coding file is read once, front
// to back, and only one data file's segments are held at a time (identical lines once), so a
// coding file of any size is compared in bounded memory. `codes`, when set, restricts the
// codes compared (trimmed). Before each data file the hooks are asked whether to go on (a stop
// returns nothing) and get its name with the share of files done before it. With
// `disagreements` each file's block of the listing (writeDisagreements) is written there as
// soon as the file is done, instead of the report holding the segments.
std::optional<AgreementReport> compareCoders(const std::string& codDirA, const std::string& codDirB,
                                             const text::Lines& dataFiles, int overlapPercent,
                                             const std::optional<std::vector<std::string>>& codes,
                                             const RunHooks& hooks,
                                             retrieval::LineSink* disagreements = nullptr);

// A figure with a decimal comma and `decimals` places; empty when there is none.
std::string decimalComma(const std::optional<double>& value, int decimals);

// The lines of agreement.csv and agreement_segments.csv (header first, "Gesamt" last).
text::Lines positionTable(const AgreementReport& r);
text::Lines segmentTable(const AgreementReport& r);

// The listing: heading, what was compared, both tables, the disagreeing segments per file.
text::Lines agreementListing(const std::string& projectName, const std::string& codDirA,
                             const AgreementRequest& request, const AgreementReport& r);
// The same into a sink; the disagreements of r.files follow the tables.
void writeAgreementListing(retrieval::LineSink& out, const std::string& projectName,
                           const std::string& codDirA, const AgreementRequest& request,
                           const AgreementReport& r);
// The listing's block of one compared file.
void writeDisagreements(retrieval::LineSink& out, const FileDisagreements& f);

enum class AgreementOutcome {
    Completed,
    NoProject,       // no project opened
    NoDataFileList,  // "Datei " + NamFileName + " nicht gefunden!"
    NoOtherDir,      // none given, or it does not exist
    BadOverlap,      // not within 1 .. 100
    NoCatalogue,     // the named catalogue does not exist
    NothingCompared, // no data file has a coding file on both sides
    SameDirectory,   // the other directory is the project's own code directory
    Stopped,         // the hooks asked to stop: nothing is written
};

struct AgreementResult {
    AgreementOutcome outcome = AgreementOutcome::Completed;
    std::vector<std::filesystem::path> written; // work file first
    std::optional<AgreementReport> report;
};

// Runs the comparison for the current project and writes its three results. Messages go to
// `ui`, the progress to the hooks (100 once every file is compared); a file that cannot be
// written throws text::FileError.
AgreementResult runAgreement(AppContext& app, const AgreementRequest& request, Interaction& ui,
                             const RunHooks& hooks);

} // namespace torva::agreement
