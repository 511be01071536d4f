#include "core/agreement/agreement_run.h"

#include "core/app/strings_agreement.h"
#include "core/app/strings_retrieval.h"
#include "core/app/work_file.h"
#include "core/coding/coding_file.h"
#include "core/project/data_file_list.h"
#include "core/retrieval/catalogue.h"
#include "core/text/collation.h"
#include "core/text/csv.h"
#include "core/text/line_reader.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace torva::agreement {
namespace {

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename V> using StringMap = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

// One code's segments in one data file; a line whose position fields were seen before for
// this code and coder adds to that segment's count.
struct CodeEntry {
    CodeSegments segments;
    StringMap<std::size_t> seenA, seenB;
};
using CodesOfFile = StringMap<CodeEntry>;

// The lines of one coder's file, read front to back and grouped by trimmed code ("@" and
// blank codes are no codes); `last` becomes the largest end position used.
void collect(const std::filesystem::path& file, bool sideA, CodesOfFile& codes, long long& last,
             const std::optional<std::unordered_set<std::string, Hash, std::equal_to<>>>& wanted) {
    text::LineReader reader(file);
    std::string_view line;
    while (reader.next(line)) {
        if (coding::isBlankLine(line))
            continue;
        const std::string_view column = coding::codeField(line);
        const std::string_view code = text::trimView(column);
        if (code.empty() || code == coding::NoCode)
            continue;
        // The position fields split by characters, as the coding line does.
        const std::string_view fields = line.substr(0, line.size() - column.size());
        const std::size_t split = text::cpOffset(fields, coding::PositionWidth);
        const std::string_view start = fields.substr(0, split);
        const std::string_view end = fields.substr(split);
        const long long to = text::toIntOr0(end);
        last = std::max(last, to);
        if (wanted && wanted->find(code) == wanted->end())
            continue;
        auto it = codes.find(code);
        if (it == codes.end())
            it = codes.emplace(std::string(code), CodeEntry{}).first;
        auto& seen = sideA ? it->second.seenA : it->second.seenB;
        auto& side = sideA ? it->second.segments.a : it->second.segments.b;
        auto known = seen.find(fields);
        if (known != seen.end()) {
            ++side[known->second].count;
            continue;
        }
        seen.emplace(std::string(fields), side.size());
        side.push_back({text::toIntOr0(start), to, std::string(start), std::string(end)});
    }
}

struct Totals {
    PositionCounts positions; // neither is filled in at the end
    SegmentCounts segments;
};

// The segments without a partner of one file, in file order: by position, then code, then
// coder; lines of one coder keep their file order.
FileDisagreements disagreementsOf(const std::string& dataFile, const CodesOfFile& byCode,
                                  StringMap<Totals>& totals, long long last, int overlapPercent) {
    struct Miss {
        const Segment* segment;
        const std::string* code;
        char coder;
    };
    std::vector<Miss> misses;
    for (const auto& [code, entry] : byCode) {
        const CodeSegments& segments = entry.segments;
        auto t = totals.find(code);
        if (t == totals.end())
            t = totals.emplace(code, Totals{}).first;
        t->second.positions += countPositions(segments, last);
        std::vector<std::size_t> missA, missB;
        t->second.segments += matchSegments(segments, overlapPercent, &missA, &missB);
        for (std::size_t k : missA)
            misses.push_back({&segments.a[k], &code, 'A'});
        for (std::size_t k : missB)
            misses.push_back({&segments.b[k], &code, 'B'});
    }
    std::sort(misses.begin(), misses.end(), [](const Miss& x, const Miss& y) {
        if (x.segment->from != y.segment->from)
            return x.segment->from < y.segment->from;
        if (x.segment->to != y.segment->to)
            return x.segment->to < y.segment->to;
        if (int c = text::compareCaseBlind(*x.code, *y.code); c != 0)
            return c < 0;
        if (*x.code != *y.code)
            return *x.code < *y.code;
        if (x.coder != y.coder)
            return x.coder < y.coder;
        return x.segment < y.segment; // lines of one coder keep their file order
    });
    FileDisagreements out{dataFile, {}};
    out.segments.reserve(misses.size());
    for (const auto& m : misses)
        out.segments.push_back({m.segment->from, m.segment->to, m.segment->startText,
                                m.segment->endText, *m.code, m.coder, m.segment->count});
    return out;
}

} // namespace

std::optional<AgreementReport> compareCoders(const std::string& codDirA, const std::string& codDirB,
                                             const text::Lines& dataFiles, int overlapPercent,
                                             const std::optional<std::vector<std::string>>& codes,
                                             const RunHooks& hooks, const DisagreementSink& sink) {
    std::optional<std::unordered_set<std::string, Hash, std::equal_to<>>> wanted;
    if (codes) {
        wanted.emplace();
        for (const auto& c : *codes)
            wanted->insert(text::trim(c));
    }
    AgreementReport report;
    text::DirectoryIndex dirB(codDirB);
    StringMap<Totals> totals;
    long long allUnits = 0;
    const auto files = project::codingFilesOnce(codDirA, dataFiles);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& f = files[i];
        if (hooks.stopped())
            return std::nullopt;
        hooks.progress(percentDone(i, files.size()), f.dataFile);
        if (!text::isSafeFileName(f.dataFile)) {
            report.notCompared.push_back({f.dataFile, Missing::PathInName});
            continue;
        }
        const std::string name = coding::codingFileName(f.dataFile);
        const bool inB = dirB.exists(name);
        if (!f.exists || !inB) {
            const Missing why = !f.exists && !inB ? Missing::CodingFileBoth
                                : !f.exists       ? Missing::CodingFileA
                                                  : Missing::CodingFileB;
            report.notCompared.push_back({f.dataFile, why});
            continue;
        }
        CodesOfFile byCode;
        long long last = -1;
        collect(f.codingFile, true, byCode, last, wanted);
        collect(dirB.resolve(name), false, byCode, last, wanted);
        ++report.comparedFiles;
        allUnits += last + 1;
        auto disagreements = disagreementsOf(f.dataFile, byCode, totals, last, overlapPercent);
        if (sink)
            sink(disagreements);
        else
            report.files.push_back(std::move(disagreements));
    }

    // A code absent from a compared file leaves all of that file's units uncoded for it.
    std::vector<std::string> names;
    names.reserve(totals.size());
    for (const auto& [code, t] : totals)
        names.push_back(code);
    // Bytewise first, so that codes equal to the case-blind order ("Angst", "angst") keep one
    // order from run to run.
    std::sort(names.begin(), names.end());
    text::sortCaseBlind(names);
    report.total.code = std::string(str::AgrTotal);
    for (const auto& code : names) {
        Totals& t = totals.find(code)->second;
        t.positions.neither = allUnits - t.positions.both - t.positions.onlyA - t.positions.onlyB;
        report.codes.push_back({code, t.positions, t.segments});
        report.total.positions += t.positions;
        report.total.segments += t.segments;
    }
    return report;
}

std::string decimalComma(const std::optional<double>& value, int decimals) {
    if (!value || !std::isfinite(*value))
        return {};
    double v = *value;
    const double scale = std::pow(10.0, decimals);
    if (std::round(v * scale) == 0.0)
        v = 0.0; // no "-0,0"
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    std::string s(buf, end);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

namespace {

std::vector<std::string> positionRow(const CodeResult& c) {
    const auto& p = c.positions;
    return {c.code,
            std::to_string(p.both),
            std::to_string(p.onlyA),
            std::to_string(p.onlyB),
            std::to_string(p.neither),
            decimalComma(percentAgreement(p), 1),
            decimalComma(cohensKappa(p), 4),
            decimalComma(krippendorffAlpha(p), 4)};
}

std::vector<std::string> segmentRow(const CodeResult& c) {
    const auto& s = c.segments;
    return {c.code,
            std::to_string(s.matchedA),
            std::to_string(s.unmatchedA),
            std::to_string(s.matchedB),
            std::to_string(s.unmatchedB),
            decimalComma(segmentAgreement(s), 1)};
}

template <typename Row>
std::vector<std::vector<std::string>> rows(const AgreementReport& r, Row row) {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : r.codes)
        out.push_back(row(c));
    out.push_back(row(r.total));
    return out;
}

text::Lines csv(std::string_view header, const std::vector<std::vector<std::string>>& rows) {
    text::Lines lines{std::string(header)};
    for (const auto& row : rows)
        lines.push_back(text::csvLine(row));
    return lines;
}

// A table for the listing: the first column left-aligned, the figures right-aligned.
void alignedTable(retrieval::LineSink& out, std::string_view header,
                  const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::vector<std::string>> all{text::split(header, ';')};
    all.insert(all.end(), rows.begin(), rows.end());
    std::vector<std::size_t> width(all.front().size(), 0);
    for (const auto& row : all)
        for (std::size_t i = 0; i < row.size() && i < width.size(); ++i)
            width[i] = std::max(width[i], text::cpLength(row[i]));
    for (const auto& row : all) {
        std::string line = " ";
        for (std::size_t i = 0; i < row.size() && i < width.size(); ++i)
            line +=
                i == 0 ? text::padRight(row[i], width[i]) : "  " + text::padLeft(row[i], width[i]);
        out.push_back(text::trimRight(line));
    }
}

std::string_view missingText(Missing why) {
    switch (why) {
    case Missing::CodingFileA:
        return str::AgrListMissingA;
    case Missing::CodingFileB:
        return str::AgrListMissingB;
    case Missing::CodingFileBoth:
        return str::AgrListMissingBoth;
    case Missing::PathInName:
        return str::AgrListPathEntry;
    }
    return {};
}

} // namespace

text::Lines positionTable(const AgreementReport& r) {
    return csv(str::AgrPositionHeader, rows(r, positionRow));
}

text::Lines segmentTable(const AgreementReport& r) {
    return csv(str::AgrSegmentHeader, rows(r, segmentRow));
}

void writeAgreementListing(retrieval::LineSink& out, const std::string& projectName,
                           const std::string& codDirA, const AgreementRequest& request,
                           const AgreementReport& r) {
    const std::string title = std::string(str::AgrListTitle) + projectName + ")";
    out.push_back(" " + title);
    out.push_back(" " + std::string(text::cpLength(title), '-'));
    out.push_back(" " + std::string(str::AgrListCoderA) + codDirA);
    out.push_back(" " + std::string(str::AgrListCoderB) + request.otherCodDir);
    out.push_back(" " + std::string(str::AgrListOverlap) + std::to_string(request.overlapPercent) +
                  " %");
    if (request.catalogueFile)
        out.push_back(" " + std::string(str::AgrListCatalogue) + *request.catalogueFile);
    out.push_back(" " + std::string(str::AgrListCompared) + std::to_string(r.comparedFiles));
    if (!r.notCompared.empty()) {
        out.push_back(" " + std::string(str::AgrListNotCompared));
        for (const auto& n : r.notCompared)
            out.push_back("   " + n.dataFile + std::string(missingText(n.why)));
    }
    out.push_back(" ");
    out.push_back(" " + std::string(str::AgrListByPosition));
    alignedTable(out, str::AgrPositionHeader, rows(r, positionRow));
    out.push_back(" ");
    out.push_back(" " + std::string(str::AgrListBySegment));
    alignedTable(out, str::AgrSegmentHeader, rows(r, segmentRow));
    for (const auto& f : r.files)
        writeDisagreements(out, f);
}

void writeDisagreements(retrieval::LineSink& out, const FileDisagreements& f) {
    out.push_back(" ");
    out.addJoined({" ", str::AgrListDisagreements, f.dataFile, "<<"});
    if (f.segments.empty())
        out.addJoined({"   ", str::AgrListNone});
    for (const auto& d : f.segments)
        for (long long k = 0; k < d.count; ++k)
            out.addJoined({" ", d.startText, d.endText, "  ", d.code, "  (",
                           d.coder == 'A' ? str::AgrListOnlyA : str::AgrListOnlyB, ")"});
}

text::Lines agreementListing(const std::string& projectName, const std::string& codDirA,
                             const AgreementRequest& request, const AgreementReport& r) {
    text::Lines out;
    retrieval::LinesSink sink(out);
    writeAgreementListing(sink, projectName, codDirA, request, r);
    return out;
}

namespace {

// The disagreements come before the tables are known but are listed after them: they wait in
// memory up to a few megabytes, beyond that in a temporary file, and are copied into the
// listing at the end.
class HeldLines final : public retrieval::LineSink {
public:
    HeldLines() = default;
    ~HeldLines() override {
        if (file_ != nullptr)
            std::fclose(file_);
    }
    HeldLines(const HeldLines&) = delete;
    HeldLines& operator=(const HeldLines&) = delete;

    using LineSink::add;
    void add(std::string_view line) override { addJoined({line}); }
    void addJoined(std::initializer_list<std::string_view> parts) override {
        for (auto p : parts)
            held_.append(p);
        held_.append("\r\n");
        if (held_.size() >= HeldBytes)
            spill();
    }

    // Adds every line held, in order, to the listing.
    void copyTo(retrieval::ListingFile& listing) {
        if (file_ != nullptr) {
            spill();
            std::rewind(file_);
            std::string piece(HeldBytes, '\0');
            std::size_t n;
            while ((n = std::fread(piece.data(), 1, piece.size(), file_)) > 0)
                listing.addBytes(std::string_view(piece.data(), n));
            if (std::ferror(file_))
                throw text::FileError(text::cannotReadMessage("tmpfile", errno));
        }
        listing.addBytes(held_);
        held_.clear();
    }

private:
    static constexpr std::size_t HeldBytes = 4 << 20;

    void spill() {
        if (file_ == nullptr && (file_ = std::tmpfile()) == nullptr)
            throw text::FileError(text::cannotWriteMessage("tmpfile", errno));
        if (std::fwrite(held_.data(), 1, held_.size(), file_) != held_.size())
            throw text::FileError(text::cannotWriteMessage("tmpfile", errno));
        held_.clear();
    }

    std::string held_;
    std::FILE* file_ = nullptr;
};

bool sameDirectory(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace

AgreementResult runAgreement(AppContext& app, const AgreementRequest& request, Interaction& ui,
                             const RunHooks& hooks) {
    AgreementResult result;
    const ProjectState& p = app.Project;
    auto fail = [&](AgreementOutcome outcome, const std::string& text) {
        ui.inform(MessageKind::Message, text);
        result.outcome = outcome;
        return result;
    };
    if (p.ProjectName.empty())
        return fail(AgreementOutcome::NoProject, std::string(str::AgrNoProject));
    if (request.overlapPercent < 1 || request.overlapPercent > 100)
        return fail(AgreementOutcome::BadOverlap, std::string(str::AgrOverlapRange));
    if (text::trim(request.otherCodDir).empty())
        return fail(AgreementOutcome::NoOtherDir, std::string(str::AgrNoOtherDir));
    std::error_code ec;
    if (!std::filesystem::is_directory(request.otherCodDir, ec))
        return fail(AgreementOutcome::NoOtherDir,
                    std::string(str::AgrOtherDirMissing) + request.otherCodDir);
    // Compared with itself the project would agree everywhere: no second coder's work.
    if (sameDirectory(request.otherCodDir, p.CodDir))
        return fail(AgreementOutcome::SameDirectory,
                    std::string(str::AgrSameDirectory) + request.otherCodDir);
    const auto dataFiles = project::readDataFileList(project::namFilePath(p));
    if (!dataFiles)
        return fail(AgreementOutcome::NoDataFileList,
                    std::string(str::RetFile) + p.NamFileName + std::string(str::RetNotFound));
    std::optional<std::vector<std::string>> codes;
    if (request.catalogueFile) {
        if (!text::existsInDir(p.CodDir, *request.catalogueFile))
            return fail(AgreementOutcome::NoCatalogue, std::string(str::RetFile) +
                                                           *request.catalogueFile +
                                                           std::string(str::RetNotFound));
        codes = retrieval::loadCatalogue(text::resolveInDir(p.CodDir, *request.catalogueFile));
    }

    HeldLines held;
    auto report =
        compareCoders(p.CodDir, request.otherCodDir, *dataFiles, request.overlapPercent, codes,
                      hooks, [&](const FileDisagreements& f) { writeDisagreements(held, f); });
    if (!report) {
        result.outcome = AgreementOutcome::Stopped;
        return result;
    }
    hooks.progress(100, {});
    if (report->comparedFiles == 0) {
        result.report = std::move(report);
        return fail(AgreementOutcome::NothingCompared, std::string(str::AgrNothingCompared));
    }

    retrieval::ListingFile listing(p);
    writeAgreementListing(listing, p.ProjectName, p.CodDir, request, *report);
    held.copyTo(listing);
    result.written.push_back(listing.finish());
    for (auto [name, lines] : {std::pair{str::AgrPositionFile, positionTable(*report)},
                               std::pair{str::AgrSegmentFile, segmentTable(*report)}}) {
        const auto path = text::resolveInDir(p.ResDir, name);
        text::writeLines(path, lines);
        result.written.push_back(path);
    }
    hooks.openWork(result.written.front());
    std::string saved(str::AgrSaved);
    for (std::size_t i = 1; i < result.written.size(); ++i)
        saved += (i > 1 ? "\r" : "") + result.written[i].string();
    ui.inform(MessageKind::Message, saved);
    result.report = std::move(report);
    return result;
}

} // namespace torva::agreement
