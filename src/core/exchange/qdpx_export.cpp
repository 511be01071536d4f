/*
 * Builds a QDPX archive, a zip that holds project.qde and one entry per data file, from a
 * project's coding files, memo file and data files. planExport reads the memos first and collects
 * the transcripts that have a time map. It then takes the coding files in order: for each one it
 * builds a Source, groups its codings into selections, attaches memos to matching codings, writes
 * the source's element into a temporary file and keeps only what the head still needs. headXml
 * then builds the code book, variables and cases around a marker, and project.qde is spliced
 * together as the head up to the marker line, the Sources and Notes, then the rest of the head.
 * exportProject checks the target, runs the plan and writes the zip under a temporary name before
 * renaming it.
 */
#include "core/exchange/qdpx_export.h"

#include "core/app/strings_coding.h"
#include "core/app/strings_exchange.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/coding/convert_v7.h"
#include "core/coding/memo.h"
#include "core/coding/transcript_import.h"
#include "core/coding/workspace.h"
#include "core/exchange/guid.h"
#include "core/exchange/zip_archive.h"
#include "core/project/data_file_list.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "core/text/transaction.h"

#include <pugixml.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <set>

namespace torva::exchange {
namespace {

namespace fs = std::filesystem;

// Only these three kinds are ever written; a data file is either a transcript or a recording.
enum class SourceKind { Text, Audio, Video };

// A transcript counts as text whatever its extension. Any other file is video when its lowercased
// extension is in the list, so "a.MP4" gives ".mp4" and Video, and audio otherwise, so ".wav" or
// no extension at all gives Audio.
SourceKind sourceKind(const fs::path& dataPath) {
    if (coding::dataFileKind(dataPath) == coding::DataFileKind::Transcript)
        return SourceKind::Text;
    static constexpr std::array<std::string_view, 12> videoExts = {
        ".mp4",  ".m4v", ".mkv",  ".avi", ".mov", ".wmv",
        ".webm", ".mpg", ".mpeg", ".ogv", ".3gp", ".flv"};
    const std::string ext = text::toLower(dataPath.extension().string());
    for (auto v : videoExts)
        if (ext == v)
            return SourceKind::Video;
    return SourceKind::Audio;
}

// XML 1.0 has no room for most control characters; a code or memo that holds one gets a
// blank there instead of making the whole document unreadable.
std::string xmlSafe(std::string_view s) {
    std::string out(s);
    // Bytes 0x20 and above pass untouched, so UTF-8 sequences survive and the length never
    // changes; "a\x01b" becomes "a b".
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            c = ' ';
    }
    return out;
}

// Gives `otherwise` when the file's time cannot be read, and otherwise converts the file clock to
// a system time_t.
std::time_t fileTime(const fs::path& path, std::time_t otherwise) {
    std::error_code ec;
    const auto t = fs::last_write_time(path, ec);
    if (ec)
        return otherwise;
    const auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys));
}

std::time_t projectTime(const ProjectState& p) {
    // The .prj file is tried before the .nam file and the first readable time wins; when neither
    // can be read, the export time is 0.
    for (const std::string& name : {p.ProjectName + ".prj", p.ProjectName + ".nam"})
        if (const auto t = fileTime(text::resolveInDir(p.CodDir, name), -1); t != -1)
            return t;
    return 0;
}

std::string isoTime(std::time_t t) {
    std::tm tm{};
    // The time is taken in UTC, which the trailing "Z" of the format states.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// A profile code "/Name: value" as a variable and its value.
struct ProfileValue {
    std::string variable;
    std::string value;
};

// Needs a profile code with ": " after a name that is not blank once trimmed. "/Age: 34" gives
// variable "Age" and value "34", while "/: x" gives nothing because the name between the first
// character and the colon is empty. The name itself is kept untrimmed.
std::optional<ProfileValue> profileValue(std::string_view code) {
    if (!coding::isProfileCode(code))
        return std::nullopt;
    const auto colon = code.find(": ");
    if (colon == std::string_view::npos || text::trim(code.substr(1, colon - 1)).empty())
        return std::nullopt;
    return ProfileValue{std::string(code.substr(1, colon - 1)),
                        std::string(code.substr(colon + 2))};
}

// One code put on a selection: the code as written in the coding file, its own GUID, and the notes
// added by memoTarget.
struct Coding {
    std::string code;
    std::string guid;
    std::vector<std::string> notes; // GUIDs of the memos attached here
};

struct Selection {
    // For a transcript these are 1-based line numbers; for a recording they are tenths of a
    // second.
    long long from = 0;
    long long to = 0;
    std::string guid;
    std::vector<Coding> codings;
};

// Text sources fill lineStart and lineEnd through plainText. Recordings keep them empty and refer
// to their file through dataPath.
struct Source {
    std::string dataFile;
    std::string guid;
    SourceKind kind = SourceKind::Audio;
    fs::path dataPath;
    std::string entry;                // sources/GUID.ext
    std::vector<long long> lineStart; // transcripts: code point offset of each line
    std::vector<long long> lineEnd;   // and of its end (before the line break)
    std::vector<Selection> selections;
    std::vector<std::string> profileCodes; // "/Name: value", in line order, once each
};

struct Note {
    std::string guid;
    std::string name;
    std::string text;
    coding::Memo memo;
    // Set once a coding takes the note, so that no later source takes it as well.
    bool attached = false;
};

std::string codeGuid(std::string_view code) {
    // The Code element in writeCodeBook and the CodeRef in writeCodings both hash the full path
    // text with this prefix, which is how a coding finds its code.
    return nameGuid("code\n" + std::string(code));
}

// project.qde is written as it is built, source by source, into a temporary file: a project
// of hundreds of data files and a million codings never stands in memory as one document.
struct FileWriter : pugi::xml_writer {
    std::FILE* file;
    explicit FileWriter(std::FILE* f) : file(f) {}
    // A short write throws FileError, so a full disk stops the export instead of leaving a
    // truncated project.qde.
    void write(const void* data, std::size_t size) override {
        if (std::fwrite(data, 1, size, file) != size)
            throw text::FileError(std::string(str::ZipCannotWrite));
    }
};

void put(std::FILE* f, std::string_view text) {
    FileWriter(f).write(text.data(), text.size());
}

// One element below the project, indented as the whole document would indent it.
void putElement(std::FILE* f, const pugi::xml_node& n) {
    FileWriter writer(f);
    // Starting depth 2 indents the element by four spaces, which puts it under the "  <Sources>"
    // or "  <Notes>" line that planExport writes.
    n.print(writer, "  ", pugi::format_indent, pugi::encoding_utf8, 2);
}

// An unnamed file beside the project's results (the system's temporary directory where that
// cannot be): no kill ever leaves it behind.
TempFile newTempFile(const std::string& dir) {
    // O_TMPFILE opens a file with no name in `dir`. If that fails, std::tmpfile is used. If fdopen
    // fails, the descriptor is closed before the throw.
    const int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR, 0600);
    TempFile f(fd >= 0 ? ::fdopen(fd, "w+b") : std::tmpfile());
    if (!f && fd >= 0)
        ::close(fd);
    if (!f)
        throw text::FileError(std::string(str::ZipCannotWrite));
    return f;
}

void copyFile(std::FILE* from, std::FILE* to) {
    // The source file was just written, so it has to be rewound first. Chunks go through put, so a
    // failed write throws.
    std::rewind(from);
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, from)) > 0;)
        put(to, std::string_view(buffer, n));
}

std::string positions(long long from, long long to) {
    // Gives "3-7" for 3 and 7, the form that selection GUIDs and messages use.
    return std::to_string(from) + "-" + std::to_string(to);
}

// Reads a transcript as plain text (UTF-8, CR LF after each line) and notes where each line
// begins and ends, counted in code points.
std::string plainText(const fs::path& path, Source& s) {
    const text::Lines lines = text::readLinesOrEmpty(path);
    std::string out;
    long long offset = 0;
    for (const auto& l : lines) {
        const auto length = static_cast<long long>(text::cpLength(l));
        s.lineStart.push_back(offset);
        s.lineEnd.push_back(offset + length);
        offset += length + 2;
        out += l;
        out += "\r\n";
    }
    return out;
}

// Codings with the same from and to share one Selection, found through byPositions by its index.
// "3 5 A" and "3 5 B" give one selection with two codings, whose GUIDs include 0 and 1, so the
// same code twice on one span still gets two GUIDs.
void addCodingsOf(Source& s, const fs::path& codingFile, std::set<std::string>& codes,
                  ExportPlan& plan) {
    std::map<std::pair<long long, long long>, std::size_t> byPositions;
    for (const auto& line : coding::loadCodingFile(codingFile)) {
        const auto c = coding::CodingLine::parse(line);
        const std::string trimmed = text::trim(c.code());
        // The code is trimmed only for this test; the untrimmed text is what gets stored, hashed
        // and counted.
        if (trimmed.empty() || trimmed == coding::NoCode) {
            plan.notExported.push_back(std::string(str::ExportEmptyCode) + s.dataFile + ": " +
                                       line);
            continue;
        }
        // Only transcripts can be checked against their length, and their lines must lie in 1..n
        // for writeSource to index lineStart and lineEnd. A recording's times are not checked.
        if (s.kind == SourceKind::Text) {
            const auto n = static_cast<long long>(s.lineStart.size());
            if (c.from() < 1 || c.from() > n || c.to() < 1 || c.to() > n) {
                plan.notExported.push_back(std::string(str::ExportLineOutsideText) + s.dataFile +
                                           ": " + positions(c.from(), c.to()) + " " + c.code());
                continue;
            }
        }
        const auto key = std::make_pair(c.from(), c.to());
        auto [it, fresh] = byPositions.emplace(key, s.selections.size());
        if (fresh) {
            Selection sel;
            sel.from = c.from();
            sel.to = c.to();
            sel.guid = nameGuid("selection\n" + s.guid + "\n" + positions(c.from(), c.to()));
            s.selections.push_back(std::move(sel));
        }
        Selection& sel = s.selections[it->second];
        sel.codings.push_back({c.code(),
                               nameGuid("coding\n" + sel.guid + "\n" +
                                        std::to_string(sel.codings.size()) + "\n" + c.code()),
                               {}});
        codes.insert(c.code());
        ++plan.counts.codings;
        // A profile code is recorded once per source, in the order first seen, and only if
        // profileValue accepts it. headXml relies on that when it dereferences profileValue.
        if (profileValue(c.code()) && std::find(s.profileCodes.begin(), s.profileCodes.end(),
                                                c.code()) == s.profileCodes.end())
            s.profileCodes.push_back(c.code());
    }
}

// The Coding a memo belongs to: in its data file, the first selection starting at the memo's
// position with a coding of the memo's code (both compared trimmed, as the workspace does).
Coding* memoTarget(Source& s, const coding::Memo& m) {
    // A memo whose position is no integer, or whose file names another data file (compared
    // ignoring case), never matches. For a recording the position is compared with times in tenths
    // of a second.
    const auto start = text::parseInt(text::trim(m.position));
    if (!start || !text::sameNameIgnoringCase(text::trim(m.file), s.dataFile))
        return nullptr;
    const std::string code = text::trim(m.code);
    // The returned pointer points into s.selections and stays usable only until planExport clears
    // them after writing the source.
    for (auto& sel : s.selections) {
        if (sel.from != *start)
            continue;
        for (auto& c : sel.codings)
            if (text::trim(c.code) == code)
                return &c;
    }
    return nullptr;
}

// The decoded memo lines are joined by "\n" with no trailing line break, so ["a", "b"] gives
// "a\nb".
std::string noteText(const coding::Memo& m) {
    std::string out;
    const auto lines = coding::decodeMemoText(m.text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\n" : "") + lines[i];
    return out;
}

void setAttr(pugi::xml_node n, const char* name, const std::string& value) {
    // Every attribute value passes through xmlSafe, so no caller has to clean its text.
    n.append_attribute(name).set_value(xmlSafe(value).c_str());
}

// Each Coding carries one CodeRef to its code and one NoteRef for each memo memoTarget gave it.
void writeCodings(pugi::xml_node selection, const Selection& sel, const std::string& user) {
    for (const auto& c : sel.codings) {
        auto coding = selection.append_child("Coding");
        setAttr(coding, "guid", c.guid);
        setAttr(coding, "creatingUser", user);
        setAttr(coding.append_child("CodeRef"), "targetGUID", codeGuid(c.code));
        for (const auto& note : c.notes)
            setAttr(coding.append_child("NoteRef"), "targetGUID", note);
    }
}

// Codes "A > B > C" as nested Code elements; a parent that is no code of its own is not
// codable.
void writeCodeBook(pugi::xml_node project, const std::vector<std::string>& codes) {
    // Without codes the CodeBook element is left out altogether.
    if (codes.empty())
        return;
    auto codesNode = project.append_child("CodeBook").append_child("Codes");
    // Elements appear in the order their paths first come up in `codes`. With "A > B" and "A > C"
    // but no code "A", A is written once with isCodable "false" and holds B and C, which are
    // "true".
    const std::set<std::string> codable(codes.begin(), codes.end());
    std::map<std::string, pugi::xml_node> nodes; // path -> its element
    for (const auto& code : codes) {
        pugi::xml_node parent = codesNode;
        std::string path;
        for (std::size_t at = 0;;) {
            const auto sep = code.find(CodePathSeparator, at);
            const std::string name =
                code.substr(at, sep == std::string::npos ? std::string::npos : sep - at);
            path = at == 0 ? name : path + std::string(CodePathSeparator) + name;
            auto it = nodes.find(path);
            if (it == nodes.end()) {
                auto c = parent.append_child("Code");
                setAttr(c, "guid", codeGuid(path));
                setAttr(c, "name", name);
                setAttr(c, "isCodable", codable.contains(path) ? "true" : "false");
                it = nodes.emplace(path, c).first;
            }
            parent = it->second;
            if (sep == std::string::npos)
                break;
            at = sep + CodePathSeparator.size();
        }
    }
}

// Everything of project.qde before the sources: the project, its user, the code book, the
// variables and cases. The sources and notes go where the marker stands.
constexpr std::string_view SourcesMarker = "<!--torva8-sources-->";

// The head stays small next to the sources, so it is built in memory as one pugixml document and
// saved to a string.
std::string headXml(const ProjectState& p, const std::string& userName, const std::string& user,
                    std::time_t time, const std::vector<Source>& sources,
                    const std::vector<std::string>& codes) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto project = doc.append_child("Project");
    setAttr(project, "xmlns", std::string(QdaNamespace));
    setAttr(project, "name", p.ProjectName);
    setAttr(project, "origin", std::string(str::VersionText) + " " + TORVA8_VERSION);
    setAttr(project, "creatingUserGUID", user);
    setAttr(project, "creationDateTime", isoTime(time));

    auto userNode = project.append_child("Users").append_child("User");
    setAttr(userNode, "guid", user);
    setAttr(userNode, "name", userName);

    writeCodeBook(project, codes);

    // Variables from the profile codes "/Name: value", sorted like the register.
    std::vector<std::string> variables;
    // One variable per distinct name across all sources. std::unique removes only neighbours that
    // are equal byte for byte after the case-blind sort.
    for (const auto& s : sources)
        for (const auto& code : s.profileCodes)
            variables.push_back(profileValue(code)->variable);
    text::sortCaseBlind(variables);
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    if (!variables.empty()) {
        auto vars = project.append_child("Variables");
        for (const auto& v : variables) {
            auto node = vars.append_child("Variable");
            setAttr(node, "guid", nameGuid("variable\n" + v));
            setAttr(node, "name", v);
            setAttr(node, "typeOfVariable", "Text");
        }
        // Cases exist only when some variable does; then every source gets a Case, even one with
        // no profile codes.
        auto cases = project.append_child("Cases");
        for (const auto& s : sources) {
            auto node = cases.append_child("Case");
            setAttr(node, "guid", nameGuid("case\n" + s.guid));
            setAttr(node, "name", s.dataFile);
            // A source holding "/Age: 34" and "/Age: 35" gives two values for the same variable,
            // because profileCodes is unique by the whole code.
            for (const auto& code : s.profileCodes) {
                const auto pv = *profileValue(code);
                auto value = node.append_child("VariableValue");
                // The VariableRef hashes the same "variable\n" text as the Variable element above,
                // so the reference resolves.
                setAttr(value.append_child("VariableRef"), "targetGUID",
                        nameGuid("variable\n" + pv.variable));
                value.append_child("TextValue").text().set(xmlSafe(pv.value).c_str());
            }
            setAttr(node.append_child("SourceRef"), "targetGUID", s.guid);
        }
    }
    // The comment holds the marker without "<!--" and "-->" (4 and 3 bytes), and saving writes it
    // back as SourcesMarker. planExport later replaces that whole line.
    project.append_child(pugi::node_comment)
        .set_value(std::string(SourcesMarker.substr(4, SourcesMarker.size() - 7)).c_str());

    struct StringWriter : pugi::xml_writer {
        std::string text;
        void write(const void* data, std::size_t size) override {
            text.append(static_cast<const char*>(data), size);
        }
    } out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::move(out.text);
}

// A transcript with a time map travels also as a Transcript of its recording: the plain text
// of its TextSource (where its codings are), with a SyncPoint at the start and at the end of
// each timed line (milliseconds, code points into the text).
struct TimedTranscript {
    Source source; // its guid, entry and line offsets as its TextSource has them
    coding::TimeMap map;
};

// The Transcript's plainTextPath names the same archive entry as the transcript's TextSource,
// since both come from the same source GUID.
void writeTranscripts(pugi::xml_node media, const std::vector<const TimedTranscript*>& transcripts,
                      const std::string& user) {
    for (const TimedTranscript* timed : transcripts) {
        const Source& t = timed->source;
        auto node = media.append_child("Transcript");
        setAttr(node, "guid", nameGuid("transcript\n" + t.guid));
        setAttr(node, "name", t.dataFile);
        setAttr(node, "plainTextPath",
                std::string(InternalPrefix) + t.entry.substr(SourcesFolder.size()));
        setAttr(node, "creatingUser", user);
        for (const auto& e : timed->map.entries) {
            // Map lines are 1-based. An entry outside the transcript's lines is skipped, and
            // e.line below 1 is caught by the first test before the unsigned index is used.
            const auto line = static_cast<std::size_t>(e.line - 1);
            if (e.line < 1 || line >= t.lineStart.size())
                continue;
            // Map times are tenths of a second, so a start of 12 gives a SyncPoint at 1200 ms at
            // the line's first code point and its end at the code point before the line break.
            for (const auto& [ms, pos] : {std::pair{e.start * 100, t.lineStart[line]},
                                          std::pair{e.end * 100, t.lineEnd[line]}}) {
                auto sync = node.append_child("SyncPoint");
                setAttr(sync, "guid",
                        nameGuid("sync\n" + t.guid + "\n" + std::to_string(pos) + "\n" +
                                 std::to_string(ms)));
                setAttr(sync, "timeStamp", std::to_string(ms));
                setAttr(sync, "position", std::to_string(pos));
            }
        }
    }
}

void writeSource(std::FILE* f, const Source& s, const std::string& user,
                 const std::vector<const TimedTranscript*>& transcripts) {
    pugi::xml_document doc;
    // The entry name is "sources/GUID.ext", and the XML path uses InternalPrefix in place of the
    // folder part.
    const std::string internal = std::string(InternalPrefix) + s.entry.substr(SourcesFolder.size());
    if (s.kind == SourceKind::Text) {
        auto node = doc.append_child("TextSource");
        setAttr(node, "guid", s.guid);
        setAttr(node, "name", s.dataFile);
        setAttr(node, "plainTextPath", internal);
        setAttr(node, "creatingUser", user);
        for (const auto& sel : s.selections) {
            auto selNode = node.append_child("PlainTextSelection");
            setAttr(selNode, "guid", sel.guid);
            setAttr(selNode, "startPosition",
                    std::to_string(s.lineStart[static_cast<std::size_t>(sel.from - 1)]));
            setAttr(selNode, "endPosition",
                    std::to_string(s.lineEnd[static_cast<std::size_t>(sel.to - 1)]));
            setAttr(selNode, "creatingUser", user);
            writeCodings(selNode, sel, user);
        }
    } else {
        const bool video = s.kind == SourceKind::Video;
        auto node = doc.append_child(video ? "VideoSource" : "AudioSource");
        setAttr(node, "guid", s.guid);
        setAttr(node, "name", s.dataFile);
        setAttr(node, "path", internal);
        setAttr(node, "creatingUser", user);
        // The transcripts are appended before the selections, so they come first inside the media
        // element.
        writeTranscripts(node, transcripts, user);
        for (const auto& sel : s.selections) {
            // Positions are tenths of a second, the standard counts milliseconds.
            auto selNode = node.append_child(video ? "VideoSelection" : "AudioSelection");
            setAttr(selNode, "guid", sel.guid);
            // A selection over tenths 15 to 42 becomes begin 1500 and end 4200.
            setAttr(selNode, "begin", std::to_string(sel.from * 100));
            setAttr(selNode, "end", std::to_string(sel.to * 100));
            setAttr(selNode, "creatingUser", user);
            writeCodings(selNode, sel, user);
        }
    }
    putElement(f, doc.first_child());
}

// All notes share one creation time, the memo file's time or, failing that, the project's.
void writeNote(std::FILE* f, const Note& n, const std::string& user, std::time_t time) {
    pugi::xml_document doc;
    auto node = doc.append_child("Note");
    setAttr(node, "guid", n.guid);
    setAttr(node, "name", n.name);
    setAttr(node, "creatingUser", user);
    setAttr(node, "creationDateTime", isoTime(time));
    node.append_child("PlainTextContent").text().set(xmlSafe(n.text).c_str());
    putElement(f, node);
}

} // namespace

// The first non-empty of USER, LOGNAME and USERNAME wins; with none set, the program's version
// text stands as the user.
std::string exportingUser() {
    for (const char* var : {"USER", "LOGNAME", "USERNAME"}) {
        const char* v = std::getenv(var);
        if (v && *v)
            return text::toUtf8(v);
    }
    return std::string(str::VersionText);
}

// Names the archive being written until it is complete, so that removeKilledExports can find what
// a killed export left behind.
constexpr std::string_view ExportPrefix = ".torva8-export-";

void removeKilledExports(const std::filesystem::path& dir) {
    text::removeLeftByEndedProcesses(dir, ExportPrefix);
}

// The first half of the progress bar covers this work. The plan is dropped, with nullopt, only
// when the run is stopped between two coding files.
std::optional<ExportPlan> planExport(const ProjectState& p, const text::Lines& dataFiles,
                                     std::string_view userName, const RunHooks& hooks) {
    ExportPlan plan;
    plan.time = projectTime(p);
    const std::string user = nameGuid("user\n" + std::string(userName));

    // The memos first: each is attached to its coding while that coding's source is built.
    std::vector<Note> notes;
    const fs::path memoFile = coding::memoFilePath(p);
    const std::time_t memoTime = fileTime(memoFile, plan.time);
    const text::Lines memoLines = text::readLinesOrEmpty(memoFile);
    for (std::size_t i = 0; i < memoLines.size(); ++i) {
        const auto m = coding::parseMemo(memoLines[i]);
        if (!m)
            continue;
        Note n;
        // The line's index is part of the GUID, so two identical memo lines still become two
        // notes.
        n.guid = nameGuid("note\n" + std::to_string(i) + "\n" + memoLines[i]);
        n.name = "Memo: " + m->file + ", " + text::trim(m->position) + ", " + m->code;
        n.text = noteText(*m);
        n.memo = *m;
        notes.push_back(std::move(n));
    }

    std::vector<Source> sources; // without their selections once written
    std::set<std::string> codeSet;
    const auto codingFiles = project::codingFilesOnce(p.CodDir, dataFiles);
    const text::DirectoryIndex base(p.BaseDir);
    std::vector<ExportPlan::Member> dataMembers;
    TempFile sourcesXml = newTempFile(p.ResDir);
    // Both loops below build GUIDs with this, so a timed transcript and its TextSource get the
    // same GUID and entry.
    const auto sourceGuid = [&](std::size_t i) {
        return nameGuid("source\n" + std::to_string(i) + "\n" + codingFiles[i].dataFile);
    };
    // The transcripts with a time map, known before their recordings are written.
    std::vector<TimedTranscript> timed;
    // Only transcripts that exist under a safe name and have a readable time map are collected
    // here; each one's plain text is read again in the main loop.
    for (std::size_t i = 0; i < codingFiles.size(); ++i) {
        const auto& df = codingFiles[i].dataFile;
        if (!text::isSafeFileName(df) || !base.exists(df) ||
            sourceKind(base.resolve(df)) != SourceKind::Text)
            continue;
        auto map = coding::readTimeMap(coding::timeMapPath(p.CodDir, df));
        if (!map)
            continue;
        TimedTranscript t{{}, std::move(*map)};
        t.source.dataFile = df;
        t.source.guid = sourceGuid(i);
        t.source.entry = std::string(SourcesFolder) + t.source.guid + ".txt";
        plainText(base.resolve(df), t.source);
        timed.push_back(std::move(t));
    }
    for (std::size_t i = 0; i < codingFiles.size(); ++i) {
        const auto& cf = codingFiles[i];
        if (hooks.stopped())
            return std::nullopt;
        hooks.progress(percentDone(i, codingFiles.size()) / 2, cf.dataFile);
        // A missing or unsafe data file gives no Source and no archive member, only a line in
        // notExported.
        if (!text::isSafeFileName(cf.dataFile) || !base.exists(cf.dataFile)) {
            plan.notExported.push_back(std::string(str::ExportDataFileMissing) + cf.dataFile);
            continue;
        }
        Source s;
        s.dataFile = cf.dataFile;
        s.dataPath = base.resolve(cf.dataFile);
        s.guid = sourceGuid(i);
        s.kind = sourceKind(s.dataPath);
        ExportPlan::Member member;
        if (s.kind == SourceKind::Text) {
            s.entry = std::string(SourcesFolder) + s.guid + ".txt";
            member.bytes = plainText(s.dataPath, s);
        } else {
            s.entry = std::string(SourcesFolder) + s.guid + s.dataPath.extension().string();
            member.file = s.dataPath;
            // A recording is added from its file by path; a transcript's converted CR LF text goes
            // in as bytes.
            member.deflate = false; // recordings are compressed already
        }
        member.entry = s.entry;
        dataMembers.push_back(std::move(member));
        // A coding file still in the version-7 layout would give codes such as "150Begrüßung".
        if (cf.exists && coding::hasV7CodingLayout(cf.codingFile))
            plan.notExported.push_back(std::string(str::ExportOldLayout) +
                                       cf.codingFile.filename().string());
        else if (cf.exists)
            addCodingsOf(s, cf.codingFile, codeSet, plan);
        // A memo is offered only to this source's codings and goes to the first source that
        // matches, since attached memos are skipped afterwards.
        for (auto& n : notes)
            if (!n.attached)
                if (Coding* target = memoTarget(s, n.memo)) {
                    target->notes.push_back(n.guid);
                    n.attached = true;
                }
        // Recordings take each timed transcript whose map names them, compared ignoring case. The
        // pointers stay valid because `timed` is not changed after the first loop.
        std::vector<const TimedTranscript*> transcripts;
        if (s.kind != SourceKind::Text)
            for (const auto& t : timed)
                if (text::sameNameIgnoringCase(t.map.recording, s.dataFile))
                    transcripts.push_back(&t);
        writeSource(sourcesXml.get(), s, user, transcripts);
        // With the element written, the selections and line offsets are no longer needed;
        // profileCodes stay for headXml.
        s.selections = {};
        s.lineStart = {};
        s.lineEnd = {};
        sources.push_back(std::move(s));
    }
    // A memo no coding took is still written as a Note, only with no NoteRef to it, and is named
    // in the message.
    for (const auto& n : notes)
        if (!n.attached)
            plan.freeNotes.push_back(n.memo.file + ", " + text::trim(n.memo.position) + ", " +
                                     n.memo.code);

    // The set removes exact duplicates and the sort gives the code book the register's order.
    std::vector<std::string> codes(codeSet.begin(), codeSet.end());
    text::sortCaseBlind(codes);

    const std::string head = headXml(p, std::string(userName), user, plan.time, sources, codes);
    const auto marker = head.find(SourcesMarker);
    // The cut runs from just after the newline before the marker to just after the newline that
    // ends its line, so the marker line never reaches the output.
    const auto lineStart = head.rfind('\n', marker) + 1;
    const auto lineEnd = head.find('\n', marker) + 1;
    plan.projectXml = newTempFile(p.ResDir);
    std::FILE* qde = plan.projectXml.get();
    put(qde, std::string_view(head).substr(0, lineStart));
    if (!sources.empty()) {
        put(qde, "  <Sources>\n");
        copyFile(sourcesXml.get(), qde);
        put(qde, "  </Sources>\n");
    }
    if (!notes.empty()) {
        put(qde, "  <Notes>\n");
        for (const auto& n : notes)
            writeNote(qde, n, user, memoTime);
        put(qde, "  </Notes>\n");
    }
    put(qde, std::string_view(head).substr(lineEnd));
    // Errors the buffering hid show up only on flush. The rewind lets the zip and projectXmlText
    // read from the start.
    if (std::fflush(qde) != 0 || std::ferror(qde))
        throw text::FileError(std::string(str::ZipCannotWrite));
    std::rewind(qde);

    plan.members = std::move(dataMembers);
    plan.counts.sources = sources.size();
    plan.counts.codes = codes.size();
    // Every memo is counted, including those left as free notes.
    plan.counts.memos = notes.size();
    return plan;
}

// The file is rewound before and after reading, so it stays at its start for addStream even though
// this method is const.
std::string ExportPlan::projectXmlText() const {
    std::string out;
    std::rewind(projectXml.get());
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, projectXml.get())) > 0;)
        out.append(buffer, n);
    std::rewind(projectXml.get());
    return out;
}

// Items are joined by "\r  ". With 5 items and a limit of 3, three lines follow, then AndMore and
// "2".
std::string listForMessage(const std::vector<std::string>& items, std::size_t limit) {
    std::string out;
    for (std::size_t i = 0; i < items.size() && i < limit; ++i)
        out += "\r  " + items[i];
    if (items.size() > limit)
        out += "\r  " + std::string(str::AndMore) + std::to_string(items.size() - limit);
    return out;
}

ExportResult exportProject(const ProjectState& p, const fs::path& archive, Interaction& ui,
                           const RunHooks& hooks) {
    ExportResult result;
    result.archive = archive;
    const std::string name = text::trim(p.ProjectName);
    // The checks run from cheapest to dearest: project name, data file list, target folder,
    // overwrite question, and only then the plan.
    if (name.empty() || name == str::NoValue) {
        ui.inform(MessageKind::Message, str::ExportNoProject);
        result.outcome = ExportOutcome::NoProject;
        return result;
    }
    const auto dataFiles = project::readDataFileList(project::dataFileListPath(p));
    if (!dataFiles) {
        ui.inform(MessageKind::Message, str::NoDataFileList);
        result.outcome = ExportOutcome::NoDataFileList;
        return result;
    }
    std::error_code ec;
    // libzip would find out only at the very end, with its own English words.
    const fs::path folder = archive.has_parent_path() ? archive.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) {
        ui.inform(MessageKind::Error, std::string(str::ExportNoFolder) + folder.string());
        result.outcome = ExportOutcome::Failed;
        return result;
    }
    if (fs::exists(archive, ec) &&
        !ui.ask(str::QuestionTitle, std::string(str::ExportFileExists) + archive.string() +
                                        std::string(str::ExportOverwrite))) {
        result.outcome = ExportOutcome::Declined;
        return result;
    }

    auto planned = planExport(p, *dataFiles, exportingUser(), hooks);
    if (!planned) {
        result.outcome = ExportOutcome::Stopped;
        return result;
    }
    ExportPlan& plan = *planned;
    // Written under a name of its own and renamed when complete: a killed export leaves no
    // half archive under the user's name, and the next start or export removes what it left.
    removeKilledExports(folder);
    // The temporary name sits in the target folder, so the final rename stays within one
    // directory.
    const fs::path writing = folder / (std::string(ExportPrefix) + std::to_string(::getpid()) +
                                       "-" + archive.filename().string());
    try {
        ZipWriter zip(writing);
        // release hands the FILE to the zip writer, and projectXml gives up ownership.
        zip.addStream(std::string(ProjectEntry), plan.projectXml.release(), true, plan.time);
        for (auto& m : plan.members) {
            if (m.file.empty())
                zip.addBytes(m.entry, std::move(m.bytes), m.deflate, plan.time);
            else
                zip.addFile(m.entry, m.file, m.deflate, plan.time);
        }
        if (!zip.close(
                [&](double done) {
                    // Writing the archive fills the second half of the progress bar, from 50 to
                    // 100.
                    hooks.progress(50 + static_cast<int>(50 * done), archive.string());
                },
                [&] { return hooks.stopped(); })) {
            result.outcome = ExportOutcome::Stopped;
            return result;
        }
        fs::rename(writing, archive, ec);
        // When the rename fails, the finished temporary archive is removed and the failure is
        // reported through the same ZipError path as any write error.
        if (ec) {
            fs::remove(writing, ec);
            throw ZipError(std::string(str::ZipCannotWrite) + ": " + archive.string());
        }
    } catch (const ZipError& e) {
        ui.inform(MessageKind::Error,
                  std::string(str::ExportNotWritable) + archive.string() + "\r" + e.what());
        result.outcome = ExportOutcome::Failed;
        return result;
    }
    hooks.progress(100, archive.string());

    result.counts = plan.counts;
    result.notExported = plan.notExported;
    std::string message = std::string(str::ExportDone) + "\r" + std::string(str::CountSources) +
                          std::to_string(plan.counts.sources) + std::string(str::CountCodes) +
                          std::to_string(plan.counts.codes) + std::string(str::CountCodings) +
                          std::to_string(plan.counts.codings) + std::string(str::CountMemos) +
                          std::to_string(plan.counts.memos) + "\r" + std::string(str::FileLabel) +
                          archive.string();
    if (!plan.notExported.empty())
        message += "\r\r" + std::string(str::ExportNotExported) + listForMessage(plan.notExported);
    if (!plan.freeNotes.empty())
        message += "\r\r" + std::string(str::ExportAsFreeNotes) + listForMessage(plan.freeNotes);
    result.freeNotes = plan.freeNotes;
    // The message is a warning as soon as anything was left out or a memo found no coding.
    ui.inform(plan.notExported.empty() && plan.freeNotes.empty() ? MessageKind::Information
                                                                 : MessageKind::Warning,
              message);
    return result;
}

} // namespace torva::exchange
