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

std::string progressText(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\n" : "") + lines[i];
    return text;
}

std::string analysisCaption(const ProjectState& p, AnalysisKind kind) {
    return std::string(str::TabAnCaption) + " " + projectSuffix(p.ProjectName) +
           std::string(kind == AnalysisKind::Codes ? str::TabAnSuffixCodes
                                                   : str::TabAnSuffixFrequencies);
}

namespace {

// What a code means to the analysis: the column code it is (for membership), the row code it
// is (for the listing and counts), the speaker whose segments it marks.
struct CodeRole {
    std::optional<std::size_t> column;
    std::optional<std::size_t> row;
    std::optional<std::size_t> scope; // the number (from 0) of a level-1 speaker code
};

// What the analysis needs of a definition, worked out once: every code it names with its
// roles, so that a coding file is indexed with one look-up per line.
struct Plan {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, CodeRole, Hash, std::equal_to<>> roles;
    std::size_t columnCodes = 0, rowCodes = 0, speakers = 0;
    std::array<std::vector<std::size_t>, 3> levelIds; // per level, the id of each column code
    std::vector<std::size_t> rowIds;                  // per row, the id of its code
    // Scopes: 0 is the whole file, 1.. the segments of each level-1 speaker code.
    std::vector<std::size_t> scopeOfA;  // per level-1 column
    std::vector<std::size_t> scopeCode; // per speaker scope, the column id of its code
    bool listing = false;

    Plan(const TableDefinition& d, bool listingWanted) : listing(listingWanted) {
        auto id = [](std::optional<std::size_t>& slot, std::size_t& next) {
            if (!slot)
                slot = next++;
            return *slot;
        };
        for (int level = 1; level <= 3; ++level)
            for (const auto& c : d.level(level))
                levelIds[std::size_t(level - 1)].push_back(id(roles[c].column, columnCodes));
        for (const auto& r : d.rows)
            rowIds.push_back(id(roles[r].row, rowCodes));
        scopeCode.push_back(0);
        for (const auto& a : d.level(1)) {
            if (!coding::isSpeakerCode(a)) {
                scopeOfA.push_back(0);
                continue;
            }
            CodeRole& role = roles[a];
            if (!role.scope)
                scopeCode.push_back(*role.column);
            scopeOfA.push_back(id(role.scope, speakers) + 1);
        }
    }
    std::size_t scopes() const { return speakers + 1; }
    const CodeRole* find(std::string_view code) const {
        const auto it = roles.find(code);
        return it == roles.end() ? nullptr : &it->second;
    }
};

// One coding file, read once and reduced to what the columns and rows ask of it.
struct FileIndex {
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

bool digitsAndBlanks(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

// Sorts a speaker's segment lines by their texts, as the program sorts. They share their code,
// and position fields of the same width made of blanks and digits order as their bytes do, so
// the collation is needed only for fields of another form.
// Returns whether the fields were all of that plain form.
bool sortSegments(std::vector<std::size_t>& segments, const text::Lines& lines,
                  const std::vector<LineFields>& fields) {
    const bool plain = std::all_of(segments.begin(), segments.end(), [&](std::size_t i) {
        return fields[i].start.size() == coding::PositionWidth &&
               fields[i].end.size() == coding::PositionWidth && digitsAndBlanks(fields[i].start) &&
               digitsAndBlanks(fields[i].end);
    });
    if (plain) {
        std::stable_sort(segments.begin(), segments.end(), [&](std::size_t x, std::size_t y) {
            return std::tie(fields[x].start, fields[x].end) <
                   std::tie(fields[y].start, fields[y].end);
        });
        return true;
    }
    std::stable_sort(segments.begin(), segments.end(), [&](std::size_t x, std::size_t y) {
        return text::lessCaseBlind(lines[x], lines[y]);
    });
    return false;
}

// The (segment, line) pairs of the codings of one row code inside the segments of a speaker,
// in segment order and, within a segment, in file order: each coding once for every segment
// that holds it.
class SegmentIndex {
public:
    SegmentIndex(const std::vector<std::size_t>& segments, const std::vector<LineFields>& fields,
                 bool ordered)
        : segments_(segments), fields_(fields), ordered_(ordered) {
        // Segments sorted by start: those that can hold a coding are the ones that start at or
        // before it, and among them only as far back as some segment still ends late enough.
        std::string_view end;
        for (std::size_t s : segments) {
            end = std::max(end, fields[s].end);
            maxEnd_.push_back(end);
        }
    }

    std::vector<std::pair<std::size_t, std::size_t>>
    pairs(const std::vector<std::size_t>& rowLines) const {
        std::vector<std::pair<std::size_t, std::size_t>> out;
        if (!ordered_) {
            for (std::size_t s = 0; s < segments_.size(); ++s)
                for (std::size_t line : rowLines)
                    if (within(fields_[line], fields_[segments_[s]]))
                        out.emplace_back(s, line);
            return out;
        }
        for (std::size_t line : rowLines) {
            const LineFields& l = fields_[line];
            std::size_t i = static_cast<std::size_t>(
                std::upper_bound(segments_.begin(), segments_.end(), l.start,
                                 [&](std::string_view start, std::size_t seg) {
                                     return start < fields_[seg].start;
                                 }) -
                segments_.begin());
            while (i > 0 && maxEnd_[i - 1] >= l.end) {
                --i;
                if (fields_[segments_[i]].end >= l.end)
                    out.emplace_back(i, line);
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    const std::vector<std::size_t>& segments_;
    const std::vector<LineFields>& fields_;
    bool ordered_;
    std::vector<std::string_view> maxEnd_;
};

FileIndex indexFile(const Plan& plan, const text::Lines& lines) {
    FileIndex f;
    f.present.assign(plan.columnCodes, 0);
    std::vector<LineFields> fields;
    fields.reserve(lines.size());
    std::vector<std::vector<std::size_t>> rowLines(plan.rowCodes);
    std::vector<std::vector<std::size_t>> segments(plan.scopes());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        fields.push_back(fieldsOf(lines[i]));
        const CodeRole* role = plan.find(fields.back().code);
        if (!role)
            continue;
        if (role->column)
            f.present[*role->column] = 1;
        if (role->row)
            rowLines[*role->row].push_back(i);
        if (role->scope)
            segments[*role->scope + 1].push_back(i);
    }

    const std::size_t rows = plan.rowCodes;
    if (plan.listing)
        f.items.resize(plan.scopes());
    else
        f.counts.resize(plan.scopes());
    for (std::size_t scope = 0; scope < plan.scopes(); ++scope) {
        // Only the scopes of level-1 codes the file holds are ever asked for.
        if (scope > 0 && !f.present[plan.scopeCode[scope]])
            continue;
        const bool ordered = scope > 0 && sortSegments(segments[scope], lines, fields);
        const SegmentIndex inSegments(segments[scope], fields, ordered);
        if (plan.listing)
            f.items[scope].resize(rows);
        else
            f.counts[scope].assign(rows, 0);
        for (std::size_t r = 0; r < rows; ++r) {
            auto take = [&](std::size_t line) {
                if (plan.listing) {
                    const LineFields& l = fields[line];
                    std::string& item = f.items[scope][r].emplace_back();
                    item.reserve(l.start.size() + l.end.size() + 1);
                    item.append(l.start).append("-").append(l.end);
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
            for (const auto& [segment, line] : inSegments.pairs(rowLines[r]))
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
                                Interaction& ui, const RunHooks& hooks, const ShowGrid& showGrid) {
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
            hooks.openWork(result.written.front());
            app.OutputLines.clear();
        } else {
            ui.inform(MessageKind::Message, std::string(str::TabDefinition) + loaded.fileName +
                                                std::string(str::TabNoColumns));
        }
        return result;
    }

    // Every coding file is read once, in list order, before any column is worked on.
    const Plan plan(d, listing);
    std::vector<FileIndex> files;
    std::vector<std::string> names;
    for (const auto& f : project::codingFilesToRead(p.CodDir, *dataFiles, ui)) {
        if (hooks.stopped()) {
            app.OutputLines.clear();
            return stop(AnalysisOutcome::Stopped);
        }
        if (!f.exists) {
            ui.inform(MessageKind::Message, notFound(f.codingFile.filename().string()));
            return stop(AnalysisOutcome::MissingCodingFile);
        }
        files.push_back(indexFile(plan, coding::loadCodingFile(f.codingFile)));
        names.push_back(f.dataFile);
    }

    // The files of a column, in list order.
    const std::vector<Column> columns = columnsOf(d);
    const std::size_t steps = columns.size() * d.rows.size();
    std::size_t done = 0;
    hooks.progress(0, progressText(progressLines(d)));
    auto progress = [&](const Column& c, std::size_t row) {
        hooks.progress(percentDone(++done, steps), progressText(progressLines(d, c, row)));
    };
    auto members = [&](const Column& c) {
        std::vector<std::size_t> in;
        for (std::size_t f = 0; f < files.size(); ++f)
            if (belongs(plan, files[f], c, levels))
                in.push_back(f);
        return in;
    };

    text::Lines& out = app.OutputLines;
    if (listing) {
        // The lines that repeat are made once: the "Datei" line of each file in each scope
        // and the marker line of each row.
        std::vector<std::vector<std::string>> fileLines(plan.scopes());
        for (std::size_t scope = 0; scope < plan.scopes(); ++scope) {
            std::string section;
            if (scope > 0) {
                const auto a = std::find(plan.scopeOfA.begin(), plan.scopeOfA.end(), scope);
                section = std::string(str::TabSection) +
                          d.level(1)[static_cast<std::size_t>(a - plan.scopeOfA.begin())];
            }
            for (const auto& name : names)
                fileLines[scope].push_back(" " + std::string(str::TabFile) + name + section);
        }
        const std::string dashes(34, '-');
        std::vector<std::string> markers;
        for (const auto& code : d.rows)
            markers.push_back(retrieval::markerLine(retrieval::MarkerDel, code + dashes));
        const std::string equals = " " + std::string(68, '=');
        const std::string indent(11, ' ');

        // The listing's size is known before it is written: one allocation for all its lines.
        std::vector<std::vector<std::size_t>> in;
        std::size_t size = out.size();
        for (const Column& c : columns) {
            in.push_back(members(c));
            const std::size_t scope = plan.scopeOfA[c.a];
            size += 2;
            for (std::size_t r = 0; r < d.rows.size(); ++r) {
                size += 1 + in.back().size();
                for (std::size_t f : in.back())
                    size += files[f].items[scope][plan.rowIds[r]].size();
            }
        }
        out.reserve(size);

        retrieval::WorkFileWriter work(p);
        for (std::size_t t = 0; t < columns.size(); ++t) {
            if (hooks.stopped()) {
                // The work file holds the columns listed so far.
                if (work.written())
                    result.written.push_back(work.path());
                out.clear();
                return stop(AnalysisOutcome::Stopped);
            }
            const Column& c = columns[t];
            const std::size_t scope = plan.scopeOfA[c.a];
            out.push_back(columnLine(d, c, levels));
            out.push_back(equals);
            for (std::size_t r = 0; r < d.rows.size(); ++r) {
                const std::string& code = d.rows[r];
                out.push_back(markers[r]);
                for (std::size_t f : in[t]) {
                    out.push_back(fileLines[scope][f]);
                    for (const auto& item : files[f].items[scope][plan.rowIds[r]]) {
                        std::string& line = out.emplace_back();
                        line.reserve(indent.size() + item.size() + 2 + code.size());
                        line.append(indent).append(item).append(": ").append(code);
                    }
                }
                progress(c, r);
            }
            // The work file grows column by column.
            work.update(out);
        }
        result.written.push_back(work.path());
        hooks.openWork(work.path());
        out.clear();
        return result;
    }

    for (const Column& c : columns) {
        if (hooks.stopped()) {
            out.clear();
            return stop(AnalysisOutcome::Stopped);
        }
        const std::size_t scope = plan.scopeOfA[c.a];
        const std::vector<std::size_t> in = members(c);
        for (std::size_t r = 0; r < d.rows.size(); ++r) {
            long long count = 0;
            for (std::size_t f : in)
                count += files[f].counts[scope][plan.rowIds[r]];
            out.push_back(" " + std::to_string(count));
            progress(c, r);
        }
    }
    result.grid = layoutGrid(out, d);
    if (showGrid)
        showGrid(*result.grid);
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
