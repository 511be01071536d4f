#include "core/exchange/qdpx_import.h"

#include "core/app/config.h"
#include "core/app/strings_exchange.h"
#include "core/app/strings_project.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/coding/memo.h"
#include "core/exchange/qde_reader.h"
#include "core/exchange/zip_archive.h"
#include "core/project/project.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "core/text/transaction.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_set>

namespace torva::exchange {
namespace {

namespace fs = std::filesystem;

// project.qde is held in memory whole and parsed; a text source is read whole once to find
// its lines. No real project comes near these.
constexpr std::uint64_t MaxProjectXmlMb = 256;
// An archive whose project.qde is packed into many megabytes holds that much real data: the
// limits grow with it (real documents pack to a fifth of their size, hostile ones to a
// thousandth).
constexpr std::uint64_t RealDataRatio = 8;
constexpr std::uint64_t RealMemoryRatio = 24;
constexpr std::uint64_t MaxTextSourceMb = 64;
// Deflate cannot expand data more than about 1032 times; other methods get the same bound.
constexpr std::uint64_t MaxRatio = 1100;

// The files of a project that carry its name.
constexpr const char* ProjectExtensions[] = {".prj", ".nam", ".amc", ".ame"};

// ---- Checks of the archive ------------------------------------------------------------------

bool unsafeEntryName(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.empty() || name.front() == '/' || (name.size() > 1 && name[1] == ':'))
        return true;
    for (const auto& part : text::split(name, '/'))
        if (part == "..")
            return true;
    return false;
}

bool implausibleSize(const ZipEntry& e) {
    if (e.method == 0) // stored: both sizes are the same
        return e.size != e.compressedSize;
    constexpr std::uint64_t slack = 1u << 20;
    return e.size > slack && (e.size - slack) / MaxRatio > e.compressedSize;
}

// ---- Names ----------------------------------------------------------------------------------

// The extension of a name with its dot (at most 5 characters after it), or nothing.
std::string extensionOf(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name.size() - dot > 6)
        return {};
    return std::string(name.substr(dot));
}

// A name from the archive as a file name: no path separators, no characters Windows refuses,
// no control characters, no "..", no leading dots.
std::string safeName(std::string_view raw) {
    std::string out;
    for (char c : raw) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            out.push_back('_');
        else
            out.push_back(c);
    }
    for (auto at = out.find(".."); at != std::string::npos; at = out.find(".."))
        out.replace(at, 2, "_");
    out = text::trim(out);
    while (!out.empty() && out.front() == '.')
        out.erase(out.begin());
    // File systems allow 255 bytes: 50 characters leave room for "_2" and the extension.
    if (text::cpLength(out) > 50) {
        const std::string ext = extensionOf(out);
        out = text::trim(text::cpLeft(out, 50 - text::cpLength(ext))) + ext;
    }
    return out;
}

// One line of text: codes and memo keys hold no line breaks.
std::string oneLine(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    return out;
}

// The first 60 characters of a description for the report, on one line.
std::string excerpt(std::string_view s) {
    return text::cpLeft(text::trim(oneLine(s)), 60);
}

// A refusal found while the import is planned: the message says why.
struct Refusal {
    std::string message;
};

std::string tooLarge(std::uint64_t mb, const std::string& entry) {
    std::string m(str::ImportEntryTooLarge);
    m.replace(m.find("%s"), 2, std::to_string(mb));
    return m + entry;
}

// The data file name of a source: a transcript ends in ".txt", a recording keeps the
// extension of its file in the archive.
std::string dataFileName(const QdeSource& s, std::size_t index) {
    const std::string pathName = s.path.substr(s.path.find_last_of("/\\") + 1);
    std::string name = safeName(s.name.empty() ? pathName : s.name);
    if (name.empty())
        name = "Quelle" + std::to_string(index + 1);
    std::string ext = extensionOf(name);
    const std::string lowerExt = text::toLower(ext);
    if (s.kind == QdeSource::Kind::Text) {
        if (lowerExt == ".txt" || lowerExt == ".text" || lowerExt == ".asc")
            return name;
        static const std::set<std::string> documents = {".docx", ".doc",  ".rtf", ".odt",
                                                        ".pdf",  ".html", ".htm"};
        if (documents.contains(lowerExt))
            name.resize(name.size() - ext.size());
        return name + ".txt";
    }
    const std::string pathExt = safeName(extensionOf(pathName)); // without its dot
    if (!pathExt.empty() && "." + text::toLower(pathExt) != lowerExt)
        name += "." + pathExt;
    return name;
}

// Data file names not taken in the base directory, with coding files not taken in the code
// directory (nor by another source of this import).
class NameChooser {
public:
    explicit NameChooser(const ProjectState& p) {
        // Every entry counts, directories too: a source called "cod" must not meet the code
        // directory.
        auto taken = [](const std::string& dir, std::unordered_set<std::string>& names) {
            std::error_code ec;
            for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
                names.insert(fold(it->path().filename().string()));
        };
        taken(p.BaseDir, dataNames_);
        taken(p.CodDir, codNames_);
    }

    std::string choose(std::string wanted) {
        if (!text::isSafeFileName(wanted))
            wanted = "Quelle" + extensionOf(wanted);
        const std::string ext = extensionOf(wanted);
        const std::string stem = wanted.substr(0, wanted.size() - ext.size());
        for (int n = 1;; ++n) {
            const std::string name = n == 1 ? wanted : stem + "_" + std::to_string(n) + ext;
            const std::string cod = fold(coding::codingFileName(name));
            if (dataNames_.contains(fold(name)) || codNames_.contains(cod))
                continue;
            dataNames_.insert(fold(name));
            codNames_.insert(cod);
            return name;
        }
    }

private:
    static std::string fold(const std::string& s) { return text::toLower(s); }
    std::unordered_set<std::string> dataNames_;
    std::unordered_set<std::string> codNames_;
};

// ---- Text positions -------------------------------------------------------------------------

// Where the lines of a plain text begin and how long they are (code points, without their
// line breaks); CR LF, LF and CR end a line, the empty rest after the last line end is none.
struct TextLines {
    std::vector<long long> starts;
    std::vector<long long> lengths;
    long long size = 0;
};

TextLines textLines(std::string_view s) {
    TextLines t;
    if (s.substr(0, 3) == "\xEF\xBB\xBF")
        s.remove_prefix(3);
    long long offset = 0;
    long long lineStart = 0;
    bool inLine = false;
    for (std::size_t i = 0; i < s.size();) {
        const auto u = static_cast<unsigned char>(s[i]);
        // Lines beyond the last position a coding line can hold are counted in the size only.
        const bool kept = t.starts.size() <= static_cast<std::size_t>(coding::MaxPosition);
        if (!inLine) {
            if (kept)
                t.starts.push_back(offset);
            lineStart = offset;
            inLine = true;
        }
        if (u == '\r' || u == '\n') {
            if (t.lengths.size() < t.starts.size())
                t.lengths.push_back(offset - lineStart);
            const bool crlf = u == '\r' && i + 1 < s.size() && s[i + 1] == '\n';
            offset += crlf ? 2 : 1;
            i += crlf ? 2 : 1;
            inLine = false;
            continue;
        }
        // One code point: a lead byte and its continuation bytes.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
        ++offset;
    }
    if (inLine && t.lengths.size() < t.starts.size())
        t.lengths.push_back(offset - lineStart);
    t.size = offset;
    return t;
}

// ---- The plan of the new project ------------------------------------------------------------

struct PlannedSource {
    std::string dataFile;
    const ZipEntry* entry = nullptr; // the file to extract, or
    std::string bytes;               // the text to write (from project.qde)
    bool hasFile = false;
    text::Lines codingLines;
};

struct MemoRef {
    std::string file;
    long long position = 0;
    std::string code;
};

class Planner {
public:
    Planner(const ProjectState& p, const ZipReader& zip, const QdeProject& project)
        : names_(p), zip_(zip), project_(project) {}

    std::vector<PlannedSource> sources;
    text::Lines memoLines;
    std::vector<std::string> lost;
    std::set<std::string> usedCodes;
    std::size_t codings = 0;

    // False when the hooks stopped it.
    bool run(const RunHooks& hooks) {
        for (const auto& d : project_.duplicateCodes)
            lost.push_back(std::string(str::DuplicateCodeGuid) + d.guid + ": " + oneLine(d.first) +
                           " -> " + oneLine(d.second));
        nameCodes();
        for (const auto& d : project_.dropped)
            lost.push_back(std::string(str::LostUnknownReference) + oneLine(d.element) + ": " +
                           oneLine(d.guid));
        // With one user nothing is lost but a name; with more, who coded what.
        if (project_.users.size() > 1) {
            std::string names;
            for (const auto& u : project_.users)
                names += (names.empty() ? "" : ", ") + oneLine(u);
            lost.push_back(std::string(str::LostUsers) + names);
        }
        for (const auto& [guid, v] : project_.variables)
            if (!v.type.empty() && v.type != "Text") {
                std::string line(str::LostVariableType);
                line.replace(line.find("%s"), 2, oneLine(v.type));
                lost.push_back(line + oneLine(v.name));
            }
        std::map<std::string, std::vector<const QdeValue*>> caseValues; // source GUID -> values
        for (const auto& c : project_.cases) {
            // A case named after its source (as this program writes them) loses nothing: its
            // values become profile codes of that source.
            const bool namedAfterSource =
                std::any_of(c.sources.begin(), c.sources.end(), [&](const std::string& g) {
                    return std::any_of(
                        project_.sources.begin(), project_.sources.end(),
                        [&](const QdeSource& s) { return s.guid == g && s.name == c.name; });
                });
            if (c.sources.empty() && !c.values.empty())
                lost.push_back(std::string(str::LostCaseWithoutSource) + oneLine(c.name));
            else if (!namedAfterSource)
                lost.push_back(std::string(str::LostCase) + oneLine(c.name));
            if (c.description)
                lost.push_back(std::string(str::LostCaseDescription) + oneLine(c.name) + ": " +
                               excerpt(*c.description));
            for (const auto& s : c.sources)
                for (const auto& v : c.values)
                    caseValues[s].push_back(&v);
        }
        for (std::size_t i = 0; i < project_.sources.size(); ++i) {
            const auto& s = project_.sources[i];
            if (hooks.stopped())
                return false;
            hooks.progress(percentDone(i, project_.sources.size()) * 40 / 100, s.name);
            planSource(s, i, caseValues[s.guid]);
        }
        planMemos();
        for (const auto& c : project_.codes) {
            if (c.description)
                lost.push_back(std::string(str::LostCodeDescription) + oneLine(c.path) + ": " +
                               excerpt(*c.description));
            if (codeNames_.contains(c.guid) && !usedCodes.contains(codeNames_[c.guid]) &&
                !hasUsedChild(c.path))
                lost.push_back(std::string(str::LostUnusedCode) + codeNames_[c.guid]);
        }
        if (project_.links)
            lost.push_back(std::string(str::LostLinks) + std::to_string(project_.links));
        if (project_.sets)
            lost.push_back(std::string(str::LostSets) + std::to_string(project_.sets));
        if (project_.graphs)
            lost.push_back(std::string(str::LostGraphs) + std::to_string(project_.graphs));
        if (project_.description)
            lost.push_back(std::string(str::LostProjectDescription) + ": " +
                           excerpt(*project_.description));
        return true;
    }

private:
    NameChooser names_;
    const ZipReader& zip_;
    const QdeProject& project_;
    std::map<std::string, std::string> codeNames_;         // GUID -> code (named ones only)
    std::map<std::string, std::vector<MemoRef>> noteRefs_; // note GUID -> where it belongs

    // A code holds no "|" (the separator of the register and the memo file) and no line
    // break: they are replaced, and the code is named in the report.
    void nameCodes() {
        for (const auto& c : project_.codes) {
            std::string name = oneLine(c.path);
            std::replace(name.begin(), name.end(), '|', '_');
            const std::string trimmed = text::trim(name);
            if (trimmed.empty() || trimmed == coding::NoCode) {
                lost.push_back(std::string(str::LostCodeUnnamed) + c.guid);
                continue;
            }
            if (c.path.find_first_of("|\r\n") != std::string::npos)
                lost.push_back(std::string(str::CodeNameReplaced) + name);
            codeNames_[c.guid] = name;
        }
    }

    bool hasUsedChild(const std::string& path) const {
        std::string prefix = oneLine(path) + " > ";
        std::replace(prefix.begin(), prefix.end(), '|', '_');
        return std::any_of(usedCodes.begin(), usedCodes.end(),
                           [&](const std::string& c) { return text::startsWith(c, prefix); });
    }

    const ZipEntry* internalEntry(const std::string& path) const {
        if (!text::startsWith(path, InternalPrefix))
            return nullptr;
        return zip_.find(std::string(SourcesFolder) + path.substr(InternalPrefix.size()));
    }

    void addLine(PlannedSource& ps, long long from, long long to, const std::string& code) {
        ps.codingLines.push_back(
            coding::formatSegmentLine(std::to_string(from), std::to_string(to), code));
        usedCodes.insert(code);
        ++codings;
    }

    void planSource(const QdeSource& s, std::size_t index,
                    const std::vector<const QdeValue*>& caseValues) {
        using Kind = QdeSource::Kind;
        if (s.kind == Kind::Picture || s.kind == Kind::Pdf) {
            lost.push_back(
                std::string(s.kind == Kind::Picture ? str::LostPictureSource : str::LostPdfSource) +
                oneLine(s.name));
            return;
        }
        PlannedSource ps;
        TextLines lines;
        const bool isText = s.kind == Kind::Text;
        if (isText) {
            if (s.content) {
                ps.bytes = *s.content;
                lines = textLines(ps.bytes);
            } else if (const ZipEntry* e = internalEntry(s.path)) {
                // Read once for its lines, extracted later as it stands.
                if (e->size > MaxTextSourceMb << 20)
                    throw Refusal{tooLarge(MaxTextSourceMb, e->name)};
                ps.entry = e;
                lines = textLines(zip_.read(*e));
            } else {
                lost.push_back(std::string(str::ImportNoText) + oneLine(s.name));
                return;
            }
            ps.hasFile = true;
        } else {
            ps.entry = internalEntry(s.path);
            ps.hasFile = ps.entry != nullptr;
        }
        ps.dataFile = names_.choose(dataFileName(s, index));
        if (!ps.hasFile)
            lost.push_back(std::string(str::LostMediaNotInArchive) + ps.dataFile);
        if (s.transcripts)
            lost.push_back(std::string(str::LostTranscript) + ps.dataFile);
        if (s.description)
            lost.push_back(std::string(str::LostSourceDescription) + ps.dataFile + ": " +
                           excerpt(*s.description));

        long long wholeEnd =
            isText ? std::max<long long>(1, static_cast<long long>(lines.starts.size())) : 0;
        const long long wholeStart = isText ? 1 : 0;
        for (const auto& sel : s.selections) {
            const std::string where = ps.dataFile + " " + std::to_string(sel.start) + "-" +
                                      std::to_string(sel.end) + (isText ? "" : " ms");
            if (sel.start < 0 || sel.end < 0) {
                lost.push_back(std::string(str::LostNegative) + where);
                continue;
            }
            // An inverted selection is the same stretch named from its other end.
            long long start = std::min(sel.start, sel.end);
            long long end = std::max(sel.start, sel.end);
            if (sel.start > sel.end)
                lost.push_back(std::string(str::SelectionSwapped) + where);
            long long from = 0, to = 0;
            if (isText) {
                // Nothing of the text is selected: left out. A selection that runs on past
                // the end keeps what it selects of the text.
                if (start >= std::max<long long>(lines.size, 1) || lines.starts.empty()) {
                    lost.push_back(std::string(str::LostOutsideText) + where);
                    continue;
                }
                if (end > lines.size) {
                    end = lines.size;
                    lost.push_back(std::string(str::SelectionClamped) + where);
                }
                from = lineOfStart(lines.starts, start);
                to = lineOfEnd(lines.starts, lines.lengths, start, end);
            } else {
                // The standard counts milliseconds, coding files tenths of a second: to the
                // nearest tenth, and a selection that moves is named.
                from = (start + 50) / 100;
                to = (end + 50) / 100;
                if (from * 100 != start || to * 100 != end)
                    lost.push_back(std::string(str::SelectionRounded) + where + " -> " +
                                   std::to_string(from) + "-" + std::to_string(to));
            }
            if (from > coding::MaxPosition || to > coding::MaxPosition) {
                lost.push_back(std::string(str::LostBeyondLimit) + where);
                continue;
            }
            if (!isText)
                wholeEnd = std::max(wholeEnd, to);
            std::string firstCode;
            for (const auto& c : sel.codings) {
                auto name = codeNames_.find(c.code);
                if (name == codeNames_.end())
                    continue;
                addLine(ps, from, to, name->second);
                if (firstCode.empty())
                    firstCode = name->second;
                for (const auto& n : c.notes)
                    noteRefs_[n].push_back({ps.dataFile, from, name->second});
            }
            const bool described = sel.description && !text::trim(*sel.description).empty();
            if (firstCode.empty()) {
                lost.push_back(std::string(str::LostUncoded) + where);
                if (described)
                    lost.push_back(std::string(str::LostDescription) + where + ": " +
                                   excerpt(*sel.description));
                continue;
            }
            // A selection's description is how other programs keep a coding memo.
            if (described)
                memoLines.push_back(coding::memoLine(ps.dataFile, std::to_string(from),
                                                     text::trim(firstCode),
                                                     coding::editorLines(*sel.description)));
            for (const auto& n : sel.notes)
                noteRefs_[n].push_back({ps.dataFile, from, firstCode});
        }
        // Codings of the whole source and values of its variables cover the whole data file.
        for (const auto& c : s.codings)
            if (auto name = codeNames_.find(c.code); name != codeNames_.end())
                addLine(ps, wholeStart, wholeEnd, name->second);
        std::vector<const QdeValue*> values = caseValues;
        for (const auto& v : s.values)
            values.push_back(&v);
        for (const QdeValue* v : values) {
            const std::string value = text::trim(oneLine(v->value));
            if (value.empty())
                continue;
            std::string code =
                "/" + text::trim(oneLine(project_.variables.at(v->variable).name)) + ": " + value;
            // A value is no transcript: a coding line holds a code of a few thousand bytes.
            if (code.size() > MaxCodePathBytes) {
                lost.push_back(std::string(str::LostLongValue) +
                               oneLine(project_.variables.at(v->variable).name));
                continue;
            }
            if (code.find('|') != std::string::npos) {
                std::replace(code.begin(), code.end(), '|', '_');
                lost.push_back(std::string(str::CodeNameReplaced) + code);
            }
            const bool present =
                std::any_of(ps.codingLines.begin(), ps.codingLines.end(),
                            [&](const auto& l) { return coding::codeField(l) == code; });
            if (!present)
                addLine(ps, wholeStart, wholeEnd, code);
        }
        sources.push_back(std::move(ps));
    }

    void planMemos() {
        for (const auto& n : project_.notes) {
            const auto refs = noteRefs_.find(n.guid);
            if (refs == noteRefs_.end()) {
                lost.push_back(std::string(str::LostNote) + (n.name.empty()
                                                                 ? excerpt(n.content.value_or(""))
                                                                 : oneLine(n.name)));
                continue;
            }
            std::string content = n.content.value_or("");
            if (!n.content)
                if (const ZipEntry* e = internalEntry(n.path)) {
                    if (e->size > MaxTextSourceMb << 20)
                        throw Refusal{tooLarge(MaxTextSourceMb, e->name)};
                    content = text::toUtf8(zip_.read(*e));
                }
            const auto lines = coding::editorLines(content);
            for (const auto& r : refs->second)
                memoLines.push_back(coding::memoLine(r.file, std::to_string(r.position),
                                                     text::trim(r.code), lines));
        }
    }
};

// ---- Moving the staged files in ---------------------------------------------------------------

class StagingDir {
public:
    explicit StagingDir(const fs::path& parent) {
        // The process id in the name lets the next start remove the folder of a killed import.
        std::string tmpl =
            (parent / (".torva8-import-" + std::to_string(::getpid()) + "-XXXXXX")).string();
        if (!::mkdtemp(tmpl.data()))
            throw text::FileError(parent.string() + std::string(str::ImportNoStaging));
        path_ = tmpl;
    }
    ~StagingDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct Move {
    fs::path from;
    fs::path to;
    bool replace = false; // the report of an earlier import of the same name is replaced
};

// Moves every staged file to its place in one change (a killed import leaves the installation
// as it was or with the whole project, and the next start completes it); the staging folder
// goes with the change.
void moveAll(const std::vector<Move>& moves, const fs::path& codDir, const fs::path& staging) {
    for (const auto& m : moves) {
        if (!m.replace && fs::exists(m.to))
            throw text::FileError(m.to.string() + std::string(str::ImportExistsAlready));
        if (!fs::is_directory(m.to.parent_path()))
            throw text::FileError(m.to.parent_path().string() + std::string(str::ImportNoFolder));
    }
    text::Transaction change(codDir);
    for (const auto& m : moves)
        change.place(m.from, m.to);
    change.removeAfterwards(staging);
    change.commit();
}

std::string countsText(const ExchangeCounts& c) {
    return std::string(str::CountSources) + std::to_string(c.sources) +
           std::string(str::CountCodes) + std::to_string(c.codes) + std::string(str::CountCodings) +
           std::to_string(c.codings) + std::string(str::CountMemos) + std::to_string(c.memos);
}

ImportResult refuse(ImportResult r, Interaction& ui, MessageKind kind, const std::string& text) {
    ui.inform(kind, text);
    r.outcome = ImportOutcome::Refused;
    return r;
}

} // namespace

long long lineOfStart(const std::vector<long long>& lineStarts, long long offset) {
    const auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    return std::max<long long>(1, it - lineStarts.begin());
}

long long lineOfEnd(const std::vector<long long>& lineStarts,
                    const std::vector<long long>& lineLengths, long long start, long long end) {
    long long line = lineOfStart(lineStarts, end);
    const auto i = static_cast<std::size_t>(line - 1);
    if (end > start && line > 1 && i < lineStarts.size() && lineStarts[i] == end &&
        lineLengths[i] > 0)
        --line;
    return line;
}

ImportResult importProject(AppContext& app, const fs::path& archive, std::string_view nameText,
                           Interaction& ui, const RunHooks& hooks) {
    ProjectState& p = app.Project;
    ImportResult result;
    const std::string name = text::trim(nameText);
    result.projectName = name;
    if (name.empty() || name == str::ProjectNamePlaceholder) {
        ui.inform(MessageKind::Message, str::ProjectNameMissing);
        result.outcome = ImportOutcome::NameMissing;
        return result;
    }
    if (!text::isSafeFileName(name)) {
        ui.inform(MessageKind::Error, std::string(str::InvalidProjectName) + name);
        result.outcome = ImportOutcome::InvalidName;
        return result;
    }
    // Any file of the project's own names counts: nothing of another project is replaced.
    if (std::any_of(std::begin(ProjectExtensions), std::end(ProjectExtensions),
                    [&](const char* ext) { return text::existsInDir(p.CodDir, name + ext); })) {
        ui.inform(MessageKind::Error, std::string(str::ImportProjectExists) + name);
        result.outcome = ImportOutcome::ProjectExists;
        return result;
    }

    // Read and check everything before anything is written.
    std::optional<ZipReader> zip;
    try {
        zip.emplace(archive);
    } catch (const ZipError& e) {
        return refuse(result, ui, MessageKind::Error,
                      std::string(str::ImportNotReadable) + archive.string() + "\r" + e.what());
    }
    std::uint64_t total = 0;
    const ZipEntry* qde = nullptr;
    for (const auto& e : zip->entries()) {
        if (unsafeEntryName(e.name))
            return refuse(result, ui, MessageKind::Error,
                          std::string(str::ImportUnsafeEntry) + e.name);
        if (e.directory)
            continue;
        if (!e.readable)
            return refuse(result, ui, MessageKind::Error,
                          std::string(str::ImportEncrypted) + e.name);
        if (implausibleSize(e))
            return refuse(result, ui, MessageKind::Error,
                          std::string(str::ImportImplausibleSize) + e.name);
        // Saturating: declared sizes near 2^64 must not wrap the sum around.
        total = e.size > UINT64_MAX - total ? UINT64_MAX : total + e.size;
        if (e.name == ProjectEntry)
            qde = &e;
    }
    if (!qde)
        return refuse(result, ui, MessageKind::Error, std::string(str::ImportNoProjectQde));
    // The packed size counts only as far as the archive really holds it.
    std::error_code sizeError;
    const std::uint64_t packed =
        std::min<std::uint64_t>(qde->compressedSize, fs::file_size(archive, sizeError));
    const std::uint64_t qdeLimitMb = std::max(MaxProjectXmlMb, (RealDataRatio * packed) >> 20);
    const std::uint64_t memoryLimit =
        std::max<std::uint64_t>(MaxQdeMemory, RealMemoryRatio * packed);
    if (qde->size > qdeLimitMb << 20)
        return refuse(result, ui, MessageKind::Error, tooLarge(qdeLimitMb, qde->name));
    std::error_code ec;
    const auto space = fs::space(p.BaseDir, ec);
    if (!ec && total > space.available)
        return refuse(result, ui, MessageKind::Error,
                      std::string(str::ImportNoSpace) + std::to_string(total) + " / " +
                          std::to_string(space.available));

    QdeProject project;
    Planner planner(p, *zip, project);
    try {
        {
            // The text goes before the planning starts.
            std::string xml = zip->read(*qde);
            if (qdeMemoryEstimate(xml) > memoryLimit) {
                std::string m(str::ImportQdeTooLarge);
                m.replace(m.find("%s"), 2, std::to_string(memoryLimit >> 20));
                return refuse(result, ui, MessageKind::Error, m);
            }
            auto parsed = readQdeInPlace(xml, memoryLimit);
            if (auto* error = std::get_if<QdeError>(&parsed)) {
                // A syntax error is found in the text as it was before the parser changed it.
                std::string().swap(xml);
                if (error->element.empty())
                    locateQdeError(*error, zip->read(*qde));
                return refuse(result, ui, MessageKind::Error, qdeErrorMessage(*error));
            }
            project = std::move(std::get<QdeProject>(parsed));
        }
        if (!planner.run(hooks)) {
            result.outcome = ImportOutcome::Stopped;
            return result;
        }
    } catch (const ZipError& e) {
        return refuse(result, ui, MessageKind::Error,
                      std::string(str::ImportNotReadable) + archive.string() + "\r" + e.what());
    } catch (const Refusal& r) {
        return refuse(result, ui, MessageKind::Error, r.message);
    }
    // A project without data files is no project any command could work on.
    if (planner.sources.empty())
        return refuse(result, ui, MessageKind::Error,
                      std::string(str::ImportNoSources) +
                          (planner.lost.empty() ? std::string()
                                                : "\r\r" + std::string(str::ImportNotTaken) +
                                                      listForMessage(planner.lost)));
    result.notTaken = planner.lost;
    result.counts.sources = planner.sources.size();
    result.counts.codes = planner.usedCodes.size();
    result.counts.codings = planner.codings;
    result.counts.memos = planner.memoLines.size();

    // Build the project in a staging directory beside the data files.
    StagingDir stage(p.BaseDir);
    const fs::path stageData = stage.path() / "data";
    const fs::path stageCod = stage.path() / "cod";
    fs::create_directories(stageData);
    fs::create_directories(stageCod);
    std::vector<Move> moves;
    text::Lines dataFiles;
    bool coded = false;
    try {
        for (std::size_t i = 0; i < planner.sources.size(); ++i) {
            auto& s = planner.sources[i];
            if (hooks.stopped()) {
                result.outcome = ImportOutcome::Stopped;
                return result; // the staging directory goes with everything in it
            }
            hooks.progress(40 + percentDone(i, planner.sources.size()) / 2, s.dataFile);
            dataFiles.push_back(s.dataFile);
            if (s.hasFile) {
                const fs::path staged = stageData / s.dataFile;
                if (s.entry)
                    zip->extract(*s.entry, staged);
                else
                    text::writeBytes(staged, s.bytes);
                moves.push_back({staged, fs::path(p.BaseDir) / s.dataFile});
            }
            if (!s.codingLines.empty()) {
                const std::string cod = coding::codingFileName(s.dataFile);
                coding::saveCodingFile(stageCod / cod, std::move(s.codingLines));
                moves.push_back({stageCod / cod, fs::path(p.CodDir) / cod});
                coded = true;
            }
        }
    } catch (const ZipError& e) {
        return refuse(result, ui, MessageKind::Error,
                      std::string(str::ImportNotReadable) + archive.string() + "\r" + e.what());
    }
    text::sortCaseBlind(dataFiles);
    text::writeLines(stageCod / (name + ".nam"), dataFiles);
    moves.push_back({stageCod / (name + ".nam"), fs::path(p.CodDir) / (name + ".nam")});
    if (!planner.memoLines.empty()) {
        text::writeLines(stageCod / (name + ".ame"), planner.memoLines);
        moves.push_back({stageCod / (name + ".ame"), fs::path(p.CodDir) / (name + ".ame")});
    }
    if (coded) {
        ProjectState staged = p;
        staged.CodDir = stageCod.string();
        staged.ProjectName = name;
        staged.NamFileName = name + ".nam";
        RecordingInteraction quiet;
        coding::rebuildRegister(staged, quiet);
        moves.push_back({stageCod / (name + ".amc"), fs::path(p.CodDir) / (name + ".amc")});
    }

    // The report of what was taken and what was not.
    result.report = fs::path(p.ResDir) / (name + std::string(str::ImportReportSuffix));
    text::Lines report = {std::string(str::ImportReportTitle) + archive.string(),
                          std::string(str::ImportReportProject) + name, countsText(result.counts),
                          ""};
    report.push_back(
        std::string(result.notTaken.empty() ? str::ImportAllTaken : str::ImportNotTaken));
    for (const auto& l : result.notTaken)
        report.push_back("  " + l);
    text::writeLines(stage.path() / "report", report);
    const fs::path reportTarget = text::resolveInDir(p.ResDir, result.report.filename().string());
    result.report = reportTarget;
    moves.push_back({stage.path() / "report", reportTarget, true});

    // From here on the installation changes: the hooks are not asked again.
    hooks.progress(95, str::ImportMovingIn);
    moveAll(moves, p.CodDir, stage.path());
    try {
        ConfigFile config = ConfigFile::load(p.ProgDir);
        if (!config.exists())
            config = ConfigFile::fresh(p.ProgDir);
        const fs::path nam = fs::path(p.CodDir) / (name + ".nam");
        result.written.push_back(nam);
        for (auto& path : project::makeProjectCurrent(p, config, name))
            result.written.push_back(std::move(path));
        result.written.push_back(reportTarget);
    } catch (...) {
        for (const auto& m : moves)
            fs::remove(m.to, ec);
        throw;
    }
    hooks.progress(100, name);

    std::string message = std::string(str::ImportDone) + name + "\r" + countsText(result.counts);
    if (result.notTaken.empty())
        message += "\r\r" + std::string(str::ImportAllTaken);
    else
        message += "\r\r" + std::string(str::ImportNotTaken) + listForMessage(result.notTaken) +
                   "\r\r" + std::string(str::ImportSeeReport) + reportTarget.string();
    ui.inform(result.notTaken.empty() ? MessageKind::Information : MessageKind::Warning, message);
    return result;
}

} // namespace torva::exchange
