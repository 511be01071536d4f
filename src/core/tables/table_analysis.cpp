#include "core/tables/table_analysis.h"

#include "core/app/strings_retrieval.h"
#include "core/app/strings_tables.h"
#include "core/app/work_file.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/project/data_file_list.h"
#include "core/retrieval/listing.h"
#include "core/text/collation.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <unordered_map>

namespace torva::tables {

Shape shapeOf(const TableDefinition& d) {
    const std::size_t P = d.level(1).size(), Q = d.level(2).size(), S = d.level(3).size();
    if (P == 0 || (Q == 0 && S > 0))
        return Shape::NoColumns;
    return S > 0 ? Shape::ThreeLevels : Q > 0 ? Shape::TwoLevels : Shape::OneLevel;
}

namespace {

int levelsOf(Shape s) {
    switch (s) {
    case Shape::OneLevel:
        return 1;
    case Shape::TwoLevels:
        return 2;
    case Shape::ThreeLevels:
        return 3;
    case Shape::NoColumns:
        break;
    }
    return 0;
}

} // namespace

std::vector<Column> columnsOf(const TableDefinition& d) {
    const int levels = levelsOf(shapeOf(d));
    std::vector<Column> out;
    if (levels == 0)
        return out;
    const std::size_t Q = levels >= 2 ? d.level(2).size() : 1;
    const std::size_t S = levels >= 3 ? d.level(3).size() : 1;
    for (std::size_t a = 0; a < d.level(1).size(); ++a)
        for (std::size_t b = 0; b < Q; ++b)
            for (std::size_t c = 0; c < S; ++c)
                out.push_back({a, b, c});
    return out;
}

text::Lines headerLines(const TableDefinition& d) {
    text::Lines out;
    out.emplace_back(str::TabHeaderTitle);
    out.push_back(" " + std::to_string(d.level(1).size()) + std::string(str::TabWith) +
                  std::to_string(d.level(2).size()) + std::string(str::TabWith) +
                  std::to_string(d.level(3).size()) + std::string(str::TabColumnsColon));
    for (int level = 1; level <= 3; ++level) {
        const auto& codes = d.level(level);
        for (std::size_t i = 0; i < codes.size(); ++i)
            out.push_back(i == 0 ? "  " + std::string(str::TabLevel) + std::to_string(level) + " " +
                                       codes[i]
                                 : std::string(14, ' ') + codes[i]);
    }
    out.push_back(" " + std::to_string(d.rows.size()) + std::string(str::TabRowsColon));
    for (const auto& r : d.rows)
        out.push_back(" " + r);
    out.emplace_back(" ");
    return out;
}

std::vector<std::string> progressLines(const TableDefinition& d,
                                       const std::optional<Column>& column,
                                       std::optional<std::size_t> row) {
    const int levels = levelsOf(shapeOf(d));
    const bool several = levels > 1;
    std::vector<std::string> out;
    for (int level = 1; level <= levels; ++level) {
        std::string line = several ? std::string(str::TabProgressLevel) : std::string();
        line += std::to_string(d.level(level).size()) + std::string(str::TabColumns);
        if (column) {
            const std::size_t at = level == 1 ? column->a : level == 2 ? column->b : column->c;
            line += std::string(str::TabProgressDone) + std::to_string(at + 1);
        }
        out.push_back(std::move(line));
    }
    std::string rows = several ? std::string(10, ' ') : std::string();
    rows += std::to_string(d.rows.size()) + std::string(str::TabRows);
    if (row)
        rows += std::string(str::TabProgressDone) + std::to_string(*row + 1);
    out.push_back(std::move(rows));
    return out;
}

std::string analysisCaption(const ProjectState& p, AnalysisKind kind) {
    return std::string(str::TabAnCaption) + " " + std::string(str::ProjectSuffixOpen) +
           p.ProjectName + std::string(str::TabCaptionClose) +
           std::string(kind == AnalysisKind::Codes ? str::TabAnSuffixCodes
                                                   : str::TabAnSuffixFrequencies);
}

namespace {

// The codes a definition names, each given a small number, so that a coding file is indexed
// in one pass over its lines.
struct CodeIds {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> ids;
    std::vector<std::string> codes;

    std::size_t add(const std::string& code) {
        const auto [it, added] = ids.emplace(code, codes.size());
        if (added)
            codes.push_back(code);
        return it->second;
    }
    std::optional<std::size_t> find(std::string_view code) const {
        const auto it = ids.find(code);
        return it == ids.end() ? std::nullopt : std::optional<std::size_t>(it->second);
    }
};

// What the analysis needs of a definition, worked out once.
struct Plan {
    CodeIds columnCodes;
    std::array<std::vector<std::size_t>, 3> levelIds; // per level, the id of each column code
    CodeIds rowCodes;
    std::vector<std::size_t> rowIds; // per row, the id of its code
    // Scopes: 0 is the whole file, 1.. the segments of each level-1 speaker code.
    CodeIds speakers;
    std::vector<std::size_t> scopeOfA; // per level-1 column
    bool listing = false;

    explicit Plan(const TableDefinition& d, bool listingWanted) : listing(listingWanted) {
        for (int level = 1; level <= 3; ++level)
            for (const auto& c : d.level(level))
                levelIds[std::size_t(level - 1)].push_back(columnCodes.add(c));
        for (const auto& r : d.rows)
            rowIds.push_back(rowCodes.add(r));
        for (const auto& a : d.level(1))
            scopeOfA.push_back(coding::isSpeakerCode(a) ? speakers.add(a) + 1 : 0);
    }
    std::size_t scopes() const { return speakers.codes.size() + 1; }
};

// One coding file, read once and reduced to what the columns and rows ask of it.
struct FileIndex {
    std::string dataFile;
    std::vector<char> present; // per column code id
    // Per scope (empty when the file does not hold the scope's level-1 code) and row code id:
    // the position texts ("start-end") of the scope's codings of that row code, or their count.
    std::vector<std::vector<std::vector<std::string>>> items;
    std::vector<std::vector<long long>> counts;
};

struct LineFields {
    std::string_view start, end, code;
};

LineFields fieldsOf(std::string_view line) {
    const std::size_t s5 = text::cpOffset(line, coding::PositionWidth);
    const std::size_t s10 = s5 + text::cpOffset(line.substr(s5), coding::PositionWidth);
    return {line.substr(0, s5), line.substr(s5, s10 - s5), line.substr(s10)};
}

bool within(const LineFields& l, const LineFields& segment) {
    return l.start >= segment.start && l.end <= segment.end;
}

FileIndex indexFile(const Plan& plan, std::string dataFile, const text::Lines& lines) {
    FileIndex f;
    f.dataFile = std::move(dataFile);
    f.present.assign(plan.columnCodes.codes.size(), 0);
    std::vector<LineFields> fields;
    fields.reserve(lines.size());
    std::vector<std::vector<std::size_t>> rowLines(plan.rowCodes.codes.size());
    std::vector<std::vector<std::size_t>> segments(plan.scopes());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        fields.push_back(fieldsOf(lines[i]));
        const std::string_view code = fields.back().code;
        if (const auto id = plan.columnCodes.find(code))
            f.present[*id] = 1;
        if (const auto id = plan.rowCodes.find(code))
            rowLines[*id].push_back(i);
        if (text::startsWith(code, "/$"))
            if (const auto id = plan.speakers.find(code))
                segments[*id + 1].push_back(i);
    }
    // A speaker's segments are taken in the order of their line texts.
    for (auto& s : segments)
        std::stable_sort(s.begin(), s.end(), [&](std::size_t x, std::size_t y) {
            return text::lessCaseBlind(lines[x], lines[y]);
        });

    const std::size_t rows = plan.rowCodes.codes.size();
    if (plan.listing)
        f.items.resize(plan.scopes());
    else
        f.counts.resize(plan.scopes());
    for (std::size_t scope = 0; scope < plan.scopes(); ++scope) {
        // Only the scopes of level-1 codes the file holds are ever asked for.
        const bool held =
            scope == 0 ? true : f.present[*plan.columnCodes.find(plan.speakers.codes[scope - 1])];
        if (!held)
            continue;
        if (plan.listing)
            f.items[scope].resize(rows);
        else
            f.counts[scope].assign(rows, 0);
        for (std::size_t r = 0; r < rows; ++r) {
            auto take = [&](std::size_t line) {
                if (plan.listing) {
                    const LineFields& l = fields[line];
                    std::string item;
                    item.reserve(l.start.size() + l.end.size() + 1);
                    item.append(l.start).append("-").append(l.end);
                    f.items[scope][r].push_back(std::move(item));
                } else {
                    ++f.counts[scope][r];
                }
            };
            if (scope == 0) {
                for (std::size_t line : rowLines[r])
                    take(line);
                continue;
            }
            // A coding that lies in several segments of the speaker is taken once for each.
            for (std::size_t seg : segments[scope])
                for (std::size_t line : rowLines[r])
                    if (within(fields[line], fields[seg]))
                        take(line);
        }
    }
    return f;
}

bool belongs(const Plan& plan, const FileIndex& f, const Column& c, int levels) {
    if (!f.present[plan.levelIds[0][c.a]])
        return false;
    if (levels >= 2 && !f.present[plan.levelIds[1][c.b]])
        return false;
    return levels < 3 || f.present[plan.levelIds[2][c.c]];
}

bool holdsBlankCode(const TableDefinition& d) {
    auto blank = [](const std::string& c) { return text::trimView(c).empty(); };
    for (const auto& level : d.levels)
        if (std::any_of(level.begin(), level.end(), blank))
            return true;
    return std::any_of(d.rows.begin(), d.rows.end(), blank);
}

std::string notFound(std::string_view name) {
    return std::string(str::RetFile) + std::string(name) + std::string(str::RetNotFound);
}

std::string columnLine(const TableDefinition& d, const Column& c, int levels) {
    std::string s = " " + std::string(str::TabColumn) + d.level(1)[c.a];
    if (levels >= 2)
        s += std::string(str::TabWith) + d.level(2)[c.b];
    if (levels >= 3)
        s += std::string(str::TabWith) + d.level(3)[c.c];
    return s;
}

} // namespace

AnalysisResult runTableAnalysis(AppContext& app, AnalysisKind kind, std::string_view chosen,
                                Interaction& ui, const AnalysisHooks& hooks) {
    AnalysisResult result;
    const ProjectState& p = app.Project;
    auto stop = [&](AnalysisOutcome outcome) {
        result.outcome = outcome;
        return result;
    };
    const LoadResult loaded = loadDefinition(p, chosen, ui);
    switch (loaded.outcome) {
    case LoadOutcome::Loaded:
        break;
    case LoadOutcome::NoDefinitions:
        return stop(AnalysisOutcome::NoDefinitions);
    case LoadOutcome::NoneChosen:
        return stop(AnalysisOutcome::NoneChosen);
    case LoadOutcome::Missing:
        return stop(AnalysisOutcome::DefinitionMissing);
    }
    const TableDefinition& d = result.definition = loaded.definition;
    if (holdsBlankCode(d)) {
        // A blank code would end the header early and shift every later line.
        ui.inform(MessageKind::Message, std::string(str::TabDefinition) + loaded.fileName +
                                            std::string(str::TabHoldsBlankCode));
        return stop(AnalysisOutcome::BlankCode);
    }
    app.OutputLines = headerLines(d);

    const auto dataFiles = project::readDataFileList(project::namFilePath(p));
    if (!dataFiles) {
        ui.inform(MessageKind::Message, notFound(p.NamFileName));
        return stop(AnalysisOutcome::NoDataFileList);
    }
    result.shape = shapeOf(d);
    const int levels = levelsOf(result.shape);
    const bool listing = kind == AnalysisKind::Codes;
    if (result.shape == Shape::NoColumns) {
        // Only the header: the codings listing shows it, the frequencies have no table.
        if (listing) {
            result.written.push_back(saveWorkFile(p, app.OutputLines));
            if (hooks.openEditor)
                hooks.openEditor(result.written.front());
            app.OutputLines.clear();
        }
        return result;
    }

    // Every coding file is read once, in list order, before any column is worked on.
    const Plan plan(d, listing);
    std::vector<FileIndex> files;
    for (const auto& f : project::codingFilesOnce(p.CodDir, *dataFiles)) {
        if (!f.exists) {
            ui.inform(MessageKind::Message, notFound(f.codingFile.filename().string()));
            return stop(AnalysisOutcome::MissingCodingFile);
        }
        files.push_back(indexFile(plan, f.dataFile, coding::loadCodingFile(f.codingFile)));
    }

    if (hooks.onProgress)
        hooks.onProgress(progressLines(d));
    auto progress = [&](const Column& c, std::size_t row) {
        if (hooks.onProgress)
            hooks.onProgress(progressLines(d, c, row));
    };

    text::Lines& out = app.OutputLines;
    const std::vector<Column> columns = columnsOf(d);
    if (listing) {
        retrieval::WorkFileWriter work(p);
        const std::string equals = " " + std::string(68, '=');
        const std::string dashes(34, '-');
        const std::string indent(11, ' ');
        for (const Column& c : columns) {
            const std::size_t scope = plan.scopeOfA[c.a];
            const std::string section =
                scope == 0 ? std::string() : std::string(str::TabSection) + d.level(1)[c.a];
            out.push_back(columnLine(d, c, levels));
            out.push_back(equals);
            for (std::size_t r = 0; r < d.rows.size(); ++r) {
                const std::string& code = d.rows[r];
                out.push_back(retrieval::markerLine(retrieval::MarkerDel, code + dashes));
                for (const FileIndex& f : files) {
                    if (!belongs(plan, f, c, levels))
                        continue;
                    out.push_back(" " + std::string(str::TabFile) + f.dataFile + section);
                    for (const auto& item : f.items[scope][plan.rowIds[r]])
                        out.push_back(indent + item + ": " + code);
                }
                progress(c, r);
            }
            work.update(out);
        }
        result.written.push_back(work.path());
        if (hooks.openEditor)
            hooks.openEditor(work.path());
        out.clear();
        return result;
    }

    for (const Column& c : columns) {
        const std::size_t scope = plan.scopeOfA[c.a];
        for (std::size_t r = 0; r < d.rows.size(); ++r) {
            long long count = 0;
            for (const FileIndex& f : files)
                if (belongs(plan, f, c, levels))
                    count += f.counts[scope][plan.rowIds[r]];
            out.push_back(" " + std::to_string(count));
            progress(c, r);
        }
    }
    result.grid = layoutGrid(out, d);
    if (hooks.onGrid)
        hooks.onGrid(*result.grid);
    if (levels == 3)
        return result; // the grid alone
    result.written.push_back(saveWorkFile(p, out));
    if (levels == 1 && ui.ask(str::TabQuestionTitle, str::TabSaveQuestion)) {
        const ExportFiles files = exportFrequencyTable(app, loaded.fileName, *result.grid);
        result.written = {files.workFile, files.textResult, files.dataTable};
        result.exported = true;
    }
    return result;
}

} // namespace torva::tables
