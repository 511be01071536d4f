/*
 * Turns a subtitle file into a transcript data file with its companions. prepareSubtitleText takes
 * out cues with unreadable time lines or no text, the given reader parses the rest, and
 * buildTranscript turns the cues into transcript lines, time map entries and speaker segments per
 * turn. importTranscript checks the project and the names, asks before replacing files, writes
 * transcript, both coding files, time map and data-file list in one transaction, rebuilds the
 * register and writes the report. The issue lines of each stage end up in that report in the order
 * they arose.
 */
#include "core/coding/transcript_import.h"

#include "core/app/strings_coding.h"
#include "core/app/strings_transcript.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/coding/workspace.h"
#include "core/project/data_file_list.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "core/text/transaction.h"

#include <algorithm>
#include <regex>
#include <unordered_set>

namespace torva::coding {

namespace {

// `pattern` with each "%s" replaced by the next value.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    // Surplus "%s" stay as they are and surplus values are dropped: fill("%s-%s", {"a"}) gives
    // "a-%s".
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' &&
            next != values.end()) {
            out += *next++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string num(long long n) {
    return std::to_string(n);
}

// A time as the report shows it: h:mm:ss.mmm.
std::string clock(long long ms) {
    char buf[32];
    // Hours are not wrapped: 3723004 ms gives 1:02:03.004.
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60,
                  ms / 1000 % 60, ms % 1000);
    return buf;
}

bool isBlank(std::string_view line) {
    return text::trimView(line).empty();
}

} // namespace

// ---- Reading the cues ---------------------------------------------------------------------

PreparedSubtitles prepareSubtitleText(std::string_view utf8) {
    std::vector<std::string_view> lines;
    text::forEachLine(utf8, [&](std::string_view l) { lines.push_back(l); });
    // Blank lines before the header are skipped, so a "WEBVTT" after them still selects the WebVTT
    // time pattern.
    std::size_t first = 0;
    while (first < lines.size() && isBlank(lines[first]))
        ++first;
    const bool vtt = first < lines.size() && text::startsWith(lines[first], "WEBVTT");
    // The time lines the demuxers read: SRT always with hours, WebVTT with optional hours.
    static const std::regex srtTime(
        R"(^\s*\d+:\d{1,2}:\d{1,2}[,.]\d{1,3}\s*-->\s*\d+:\d{1,2}:\d{1,2}[,.]\d{1,3}(\s.*)?$)");
    static const std::regex vttTime(
        R"(^\s*(\d+:)?\d{2}:\d{2}\.\d{3}\s+-->\s+(\d+:)?\d{2}:\d{2}\.\d{3}(\s.*)?$)");
    const std::regex& timeLine = vtt ? vttTime : srtTime;

    PreparedSubtitles out;
    std::size_t i = 0;
    while (i < lines.size()) {
        // Every input line yields exactly one "\n", so the prepared text keeps the file's line
        // numbers for the reader and for the report.
        if (isBlank(lines[i])) {
            out.text += "\n";
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < lines.size() && !isBlank(lines[end]))
            ++end;
        // The block's time line: the first of its lines that holds "-->".
        std::size_t t = i;
        // A block without "-->" leaves t at end and keep true; its lines pass unchanged and the
        // reader decides about them.
        while (t < end && lines[t].find("-->") == std::string_view::npos)
            ++t;
        bool keep = true;
        if (t < end) {
            const std::string line(lines[t]);
            // A time line is short; a long one is none (and stays out of the regex engine).
            constexpr std::size_t LongestTimeLine = 512;
            // The length test comes first, so an overlong line is reported without being matched.
            if (line.size() > LongestTimeLine || !std::regex_match(line, timeLine)) {
                // The report names the file's 1-based line of the time line; t is its 0-based
                // index.
                out.report.push_back(fill(str::TranscriptBadTime, {num(t + 1), text::trim(line)}));
                keep = false;
            } else if (t + 1 == end) {
                out.report.push_back(fill(str::TranscriptEmptyCue, {num(t + 1)}));
                keep = false;
            }
        }
        // A dropped block still writes one newline per line, so it turns into blank lines and
        // every later line keeps its number.
        for (std::size_t k = i; k < end; ++k) {
            if (keep)
                out.text.append(lines[k]);
            out.text += "\n";
        }
        i = end;
    }
    return out;
}

namespace {

// Replaces the character references a cue may hold.
std::string decodeEntities(std::string_view s) {
    // Only these references are replaced and any other "&" is copied; one pass left to right, so
    // "&amp;lt;" becomes "&lt;", not "<".
    static constexpr std::pair<std::string_view, std::string_view> refs[] = {
        {"&amp;", "&"},   {"&lt;", "<"},   {"&gt;", ">"}, {"&nbsp;", " "},
        {"&quot;", "\""}, {"&apos;", "'"}, {"&lrm;", ""}, {"&rlm;", ""},
    };
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool done = false;
        if (s[i] == '&')
            for (const auto& [ref, ch] : refs)
                if (s.substr(i, ref.size()) == ref) {
                    out += ch;
                    i += ref.size();
                    done = true;
                    break;
                }
        if (!done)
            out += s[i++];
    }
    return out;
}

// The text without tags (<i>, <c.x>, <00:01.000>, <font ...>) and "{\...}" overrides, the
// lines joined by one blank, runs of blanks made one.
std::string plainText(std::string_view raw) {
    std::string stripped;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // A "<" or "{\" without its closing mark stays as text; otherwise everything up to and
        // including the closing mark is skipped.
        if (c == '<' || (c == '{' && i + 1 < raw.size() && raw[i + 1] == '\\')) {
            const auto close = raw.find(c == '<' ? '>' : '}', i);
            if (close != std::string_view::npos) {
                i = close;
                continue;
            }
        }
        // Line breaks and tabs become blanks before decoding, and an "&nbsp;" decodes to a blank,
        // so all of them collapse together below.
        stripped += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    const std::string decoded = decodeEntities(stripped);
    std::string out;
    for (const char c : decoded) {
        // Leading blanks are dropped and runs shrink to one; a trailing blank is left to the final
        // trim.
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += c;
    }
    return text::trim(out);
}

// A leading "Name:" that names a speaker: one to four words, no sentence marks, no digit first.
std::optional<std::size_t> speakerPrefix(std::string_view s) {
    // Only the first colon counts, and a blank must follow it: "Anna: hi" gives 4, while "Anna:"
    // or "Anna:x" gives nothing.
    const auto colon = s.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= s.size() ||
        s[colon + 1] != ' ')
        return std::nullopt;
    const std::string_view name = s.substr(0, colon);
    // A name longer than 40 as cpLength measures it, or one whose first character is a digit, such
    // as "2 Punkte", is no speaker.
    if (text::cpLength(name) > 40 || std::isdigit(static_cast<unsigned char>(name[0])))
        return std::nullopt;
    if (name.find_first_of(".,;!?\"()[]") != std::string_view::npos)
        return std::nullopt;
    // Three blanks at most, which allows four words at most.
    if (std::count(name.begin(), name.end(), ' ') > 3)
        return std::nullopt;
    return colon;
}

} // namespace

// The voice tag must open the cue after leading white space, and "<v" must be followed by a blank
// or a dot, so "<video>" is no voice tag.
CueText readCueText(std::string_view raw) {
    CueText out;
    const auto begin = raw.find_first_not_of(" \t\r\n");
    // A voice tag: <v Anna> or <v.loud Anna Meier>.
    if (begin != std::string_view::npos && raw.substr(begin, 2) == "<v" && begin + 2 < raw.size() &&
        (raw[begin + 2] == ' ' || raw[begin + 2] == '.')) {
        const auto close = raw.find('>', begin);
        if (close != std::string_view::npos) {
            std::string_view tag = raw.substr(begin + 2, close - begin - 2);
            const auto space = tag.find(' ');
            // The speaker is what follows the tag's first blank, markup removed; a tag like
            // "<v.loud>" without a blank names nobody.
            if (space != std::string_view::npos)
                out.speaker = plainText(tag.substr(space + 1));
        }
    }
    // The whole raw text goes through plainText, which drops the voice tag like any other tag.
    out.text = plainText(raw);
    // A "Name: " prefix is looked for only when no voice tag named a speaker, so behind a voice
    // tag a colon stays part of the text.
    if (out.speaker.empty()) {
        if (const auto colon = speakerPrefix(out.text)) {
            out.speaker = text::trim(out.text.substr(0, *colon));
            out.text = text::trim(out.text.substr(*colon + 1));
        }
    }
    return out;
}

// ---- The transcript -----------------------------------------------------------------------

long long tenthsOf(long long ms) {
    // Half a tenth rounds up: 1249 ms gives 12, 1250 ms gives 13; negative times give 0.
    return ms < 0 ? 0 : (ms + 50) / 100;
}

Transcript buildTranscript(const SubtitleCues& cues, text::Lines issues) {
    Transcript t;
    t.issues = std::move(issues);
    // One Line per kept cue, with what the turn pass needs; lines[k] belongs to the transcript
    // line t.lines[k].
    struct Line {
        std::string speaker;
        long long startMs, endMs;
        bool timed;
    };
    std::vector<Line> lines;
    long long lastPos = -1, lastEndMs = -1;
    for (const auto& cue : cues.cues) {
        CueText ct = readCueText(cue.text);
        // A cue left empty by markup removal gets no transcript line, so it does not count in
        // later line numbers.
        if (ct.text.empty()) {
            t.issues.push_back(fill(str::TranscriptEmptyAfterMarkup, {clock(cue.startMs)}));
            continue;
        }
        // The 1-based number this cue's line will get in the transcript.
        const long long lineNo = static_cast<long long>(t.lines.size()) + 1;
        // The replacement runs before the Line below copies the speaker, so transcript line and
        // speaker code both get "/".
        if (ct.speaker.find('|') != std::string::npos) {
            t.issues.push_back(fill(str::TranscriptSpeakerBar, {num(lineNo), ct.speaker}));
            std::replace(ct.speaker.begin(), ct.speaker.end(), '|', '/');
        }
        // The demuxers hand the cues over by start time; the byte position tells the file's order.
        if (cue.filePos >= 0 && cue.filePos < lastPos)
            t.issues.push_back(fill(str::TranscriptUnordered, {num(lineNo), clock(cue.startMs)}));
        else if (lastEndMs > cue.startMs)
            t.issues.push_back(
                fill(str::TranscriptOverlap, {num(lineNo), clock(cue.startMs), clock(lastEndMs)}));
        // Both keep the maximum so far, so each cue is checked against all before it; a cue
        // without a file position (-1) is never reported as unordered, and at most one of the two
        // issues is reported per cue.
        lastPos = std::max(lastPos, cue.filePos);
        lastEndMs = std::max(lastEndMs, cue.endMs);

        // A cue starting beyond MaxPosition tenths stays in the transcript but gets no time map
        // entry and no share of its turn's recording segment; one that only ends beyond it is cut
        // to MaxPosition.
        Line l{ct.speaker, cue.startMs, cue.endMs, tenthsOf(cue.startMs) <= MaxPosition};
        if (!l.timed)
            t.issues.push_back(fill(str::TranscriptBeyondStart, {num(lineNo), clock(cue.startMs)}));
        else if (tenthsOf(cue.endMs) > MaxPosition)
            t.issues.push_back(fill(str::TranscriptBeyondEnd, {num(lineNo), clock(cue.endMs)}));
        if (l.timed)
            t.times.push_back(
                {lineNo, tenthsOf(l.startMs), std::min(tenthsOf(l.endMs), MaxPosition)});
        t.lines.push_back(ct.speaker.empty() ? ct.text : ct.speaker + ": " + ct.text);
        if (ct.speaker.empty())
            ++t.withoutSpeaker;
        lines.push_back(std::move(l));
    }
    // One segment per turn: consecutive lines of one speaker.
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t j = i + 1;
        // A turn ends where the speaker changes; lines without speaker form turns as well but get
        // no segment and are not counted as turns.
        while (j < lines.size() && lines[j].speaker == lines[i].speaker)
            ++j;
        if (!lines[i].speaker.empty()) {
            ++t.turns;
            const std::string code = "/$" + lines[i].speaker;
            // Transcript segments use 1-based line numbers i + 1 to j: three lines of one speaker
            // at indexes 0 to 2 give 1 to 3.
            t.transcriptSegments.push_back(formatSegmentLine(num(i + 1), num(j), code));
            // The recording segment runs from the earliest start to the latest end of the turn's
            // timed lines; with no timed line from stays -1 and no segment is made.
            long long from = -1, to = -1;
            for (std::size_t k = i; k < j; ++k) {
                if (!lines[k].timed)
                    continue;
                const long long s = tenthsOf(lines[k].startMs);
                const long long e = std::min(tenthsOf(lines[k].endMs), MaxPosition);
                from = from < 0 ? s : std::min(from, s);
                to = std::max(to, e);
            }
            if (from >= 0)
                t.recordingSegments.push_back(formatSegmentLine(num(from), num(to), code));
        }
        i = j;
    }
    return t;
}

std::optional<Transcript> transcriptFromText(std::string_view utf8, const SubtitleReader& read) {
    PreparedSubtitles prepared = prepareSubtitleText(utf8);
    // The reader gets the prepared text, so cues taken out by preparation never reach it.
    const auto cues = read(prepared.text);
    if (!cues)
        return std::nullopt;
    Transcript t = buildTranscript(*cues, std::move(prepared.report));
    t.format = cues->format;
    return t;
}

std::filesystem::path timeMapPath(const std::string& codDir, std::string_view transcript) {
    std::string name(transcript);
    // The last four characters are taken for the ".txt": "Talk.txt" gives "Talk.tmap"; a name of
    // four characters or fewer is kept whole.
    if (text::cpLength(name) > 4)
        name = text::cpDropRight(name, 4);
    return text::resolveInDir(codDir, name + ".tmap");
}

std::optional<TimeMap> readTimeMap(const std::filesystem::path& path) {
    std::optional<text::Lines> lines;
    try {
        // A file that cannot be read gives nothing, just as a missing one does.
        lines = text::readLines(path);
    } catch (const text::FileError&) {
        return std::nullopt;
    }
    // The first line must name a recording, or the file counts as no time map.
    if (!lines || lines->empty() || text::trim(lines->front()).empty())
        return std::nullopt;
    TimeMap map;
    map.recording = text::trim(lines->front());
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const auto fields = text::split((*lines)[i], ';');
        // Lines without exactly three fields, with a field that is no number, or with a line
        // number below 1 are skipped without a word.
        if (fields.size() != 3)
            continue;
        const auto line = text::parseInt(fields[0]), start = text::parseInt(fields[1]),
                   end = text::parseInt(fields[2]);
        if (line && start && end && *line > 0)
            map.entries.push_back({*line, *start, *end});
    }
    return map;
}

text::Lines timeMapLines(const TimeMap& map) {
    // The layout readTimeMap reads: recording first, then one "line;start;end" per entry.
    text::Lines out{map.recording};
    for (const auto& e : map.entries)
        out.push_back(num(e.line) + ";" + num(e.start) + ";" + num(e.end));
    return out;
}

// ---- The import ---------------------------------------------------------------------------

std::string transcriptFileName(std::string_view name, std::string_view recording) {
    std::string n = text::trim(name);
    if (n.empty())
        n = std::string(recording);
    // ".txt" is cut ignoring case and added back in lower case: "Talk.TXT" gives "Talk.txt"; an
    // empty name with recording "a.mp3" gives "a.mp3.txt".
    if (text::endsWith(text::toLower(n), ".txt"))
        n = text::cpDropRight(n, 4);
    return n + ".txt";
}

namespace {

bool isTextFile(std::string_view dataFile) {
    return dataFileKind(std::filesystem::path(std::string(dataFile))) == DataFileKind::Transcript;
}

} // namespace

TranscriptImportResult importTranscript(const ProjectState& p, const TranscriptImportRequest& req,
                                        const SubtitleReader& read, Interaction& ui) {
    using O = TranscriptImportOutcome;
    TranscriptImportResult result;
    // Every early return carries the outcome with written and report still empty.
    auto stop = [&](O outcome, const std::string& message) {
        ui.inform(MessageKind::Error, message);
        result.outcome = outcome;
        return result;
    };
    const auto listPath = project::dataFileListPath(p);
    auto list = project::readDataFileList(listPath);
    // A missing list is told as a plain message, not as an error like the later stops.
    if (!list) {
        ui.inform(MessageKind::Message, str::NoDataFileList);
        result.outcome = O::NoDataFileList;
        return result;
    }
    // checkDataFileList gives its own message, so none is added here.
    if (!project::checkDataFileList(*list, ui)) {
        result.outcome = O::NoDataFileList;
        return result;
    }
    // The recording is matched ignoring case and the request's surrounding blanks; from here on
    // the list's spelling is used, so the time map names it as the list does.
    const auto rec = std::find_if(list->begin(), list->end(), [&](const std::string& f) {
        return text::sameNameIgnoringCase(f, text::trim(req.recording));
    });
    if (rec == list->end())
        return stop(O::NotInProject,
                    fill(str::TranscriptNotInProject, {text::quotedName(req.recording)}));
    const std::string recording = *rec;
    // Only a data file that dataFileKind takes for a recording can get a transcript.
    if (isTextFile(recording))
        return stop(O::NotRecording,
                    fill(str::TranscriptNotRecording, {text::quotedName(recording)}));
    const std::string transcript = transcriptFileName(req.name, recording);
    if (!text::isSafeFileName(transcript))
        return stop(O::InvalidName, fill(str::TranscriptBadName, {req.name}));
    const std::string transcriptCoding = codingFileName(transcript);
    // Another listed file whose coding file name equals the transcript's would share its coding
    // file; a listed file of the transcript's own name is allowed, so importing again replaces it.
    for (const auto& f : *list)
        if (!text::sameNameIgnoringCase(f, transcript) &&
            text::sameNameIgnoringCase(codingFileName(f), transcriptCoding))
            return stop(O::SameCodingFile,
                        fill(str::TranscriptSameCodingFile,
                             {text::quotedName(transcript), text::quotedName(f)}));

    const auto bytes = text::readText(req.subtitleFile);
    if (!bytes)
        return stop(O::NoFile, fill(str::TranscriptNoFile, {req.subtitleFile.string()}));
    const std::string fileName = req.subtitleFile.filename().string();
    auto built = transcriptFromText(*bytes, read);
    if (!built)
        return stop(O::NoSubtitles, fill(str::TranscriptNoSubtitles, {text::quotedName(fileName)}));
    Transcript& t = *built;
    // A file the reader accepts but whose cues all lose their text stops here.
    if (t.lines.empty())
        return stop(O::NoCues, fill(str::TranscriptNoCues, {text::quotedName(fileName)}));

    // The files the import makes; existing ones are replaced only when the user says so.
    const auto transcriptPath = text::resolveInDir(p.BaseDir, transcript);
    const auto transcriptCodingPath = codingFilePath(p.CodDir, transcript);
    const auto mapPath = timeMapPath(p.CodDir, transcript);
    // The ".txt" that transcriptFileName always appends is removed for the report's name.
    const std::string stem = text::cpDropRight(transcript, 4);
    const auto reportPath = text::resolveInDir(p.ResDir, stem + "_Import.txt");
    std::string existing;
    // The report is not among these, so an old report is overwritten without asking.
    for (const auto& path : {transcriptPath, transcriptCodingPath, mapPath})
        if (std::filesystem::exists(path))
            existing += "\r" + path.string();
    // The paths are joined with "\r" in front of each, and substr(1) drops the first one.
    if (!existing.empty() &&
        !ui.ask(str::QuestionTitle, fill(str::TranscriptReplace, {existing.substr(1)}))) {
        result.outcome = O::Declined;
        return result;
    }

    // The transcript, its coding file and time map, the recording's speaker segments and the
    // list change together: a kill leaves the project as before or after the import.
    text::Transaction change(p.CodDir);
    change.writeLines(transcriptPath, t.lines);
    text::Lines transcriptLines = t.transcriptSegments;
    sortCodingLines(transcriptLines);
    change.writeLines(transcriptCodingPath, transcriptLines);
    change.writeLines(mapPath, timeMapLines({recording, t.times}));
    // The recording keeps its own coding; a speaker line it already holds is not added again.
    const auto recordingCodingPath = codingFilePath(p.CodDir, recording);
    text::Lines recordingLines = loadCodingFile(recordingCodingPath);
    // Only equal text counts as held; inserting each new line into held also keeps duplicates
    // among the new segments out.
    std::unordered_set<std::string> held(recordingLines.begin(), recordingLines.end());
    for (const auto& l : t.recordingSegments)
        if (held.insert(l).second)
            recordingLines.push_back(l);
    sortCodingLines(recordingLines);
    change.writeLines(recordingCodingPath, recordingLines);
    // An already listed transcript leaves the list as it is.
    if (std::none_of(list->begin(), list->end(), [&](const std::string& f) {
            return text::sameNameIgnoringCase(f, transcript);
        })) {
        // The new transcript goes right after its recording; the index is taken from rec before
        // the insert changes the list.
        list->insert(list->begin() + (rec - list->begin()) + 1, transcript);
        change.writeLines(listPath, *list);
    }
    change.commit();
    // The register follows from the files as they now stand (it is rebuilt from them whenever
    // it is out of date).
    rebuildRegister(p, ui);

    result.report.push_back(
        fill(str::TranscriptReportHead, {fileName, transcript, recording, t.format}));
    result.report.push_back(
        fill(str::TranscriptReportCounts,
             {num(static_cast<long long>(t.lines.size())), num(t.turns), num(t.withoutSpeaker)}));
    if (t.issues.empty()) {
        result.report.push_back(std::string(str::TranscriptReportNone));
    } else {
        result.report.push_back(std::string(str::TranscriptReportIssues));
        result.report.insert(result.report.end(), t.issues.begin(), t.issues.end());
    }
    // The report file is written outside the transaction, after the commit.
    text::writeLines(reportPath, result.report);
    // written names the list file even when the list was not rewritten.
    result.written = {reportPath, transcriptPath,      transcriptCodingPath,
                      mapPath,    recordingCodingPath, listPath};
    std::string message;
    // The message holds the report lines joined by "\r" and ends with the report file's path.
    for (const auto& l : result.report)
        message += l + "\r";
    message += fill(str::TranscriptReportFile, {reportPath.string()});
    // Any issue turns the final message into a warning.
    ui.inform(t.issues.empty() ? MessageKind::Information : MessageKind::Warning, message);
    return result;
}

} // namespace torva::coding
