#pragma once
// Transcripts with time codes: a subtitle file (SRT or WebVTT) of a recording of the project
// becomes a transcript data file, one line per cue ("Sprecher: Text" where the speaker is
// known), with speaker codes on the recording and on the transcript and a time map that ties
// the transcript's lines to the recording.
//
// The time map NAME.tmap in the code directory: the first line names the recording (as the
// data-file list spells it), every further line is line number;start;end of one transcript
// line, the times in tenths of a second, like the positions of the recording's coding file.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/coding/subtitle_cues.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::coding {

// ---- Reading the cues -----------------------------------------------------------------------

// The text of a subtitle file made ready for the demuxer: cues whose time line cannot be read
// and cues without text are taken out (the demuxers would otherwise join a broken cue to the
// one before or stop at it, and drop an empty one without a word); each is a report line.
struct PreparedSubtitles {
    std::string text;
    text::Lines report;
};
PreparedSubtitles prepareSubtitleText(std::string_view utf8);

// A cue's text without markup, its lines joined by blanks, and the speaker: a WebVTT voice
// tag (<v Anna>) or, failing that, a leading "Name: " of at most four words.
struct CueText {
    std::string speaker;
    std::string text;
};
CueText readCueText(std::string_view raw);

// ---- The transcript ----------------------------------------------------------------------

struct TimeMapEntry {
    long long line = 0; // 1-based
    long long start = 0;
    long long end = 0; // tenths of a second
    bool operator==(const TimeMapEntry&) const = default;
};

struct TimeMap {
    std::string recording;
    std::vector<TimeMapEntry> entries;
};

// The time map's path for the transcript data file (NAME.txt gives CodDir/NAME.tmap).
std::filesystem::path timeMapPath(const std::string& codDir, std::string_view transcript);
// The time map of a transcript; nothing when it has none (or it is no time map).
std::optional<TimeMap> readTimeMap(const std::filesystem::path& path);
text::Lines timeMapLines(const TimeMap& map);

struct Transcript {
    std::string format;              // "SRT" or "WebVTT"
    text::Lines lines;               // the transcript data file
    text::Lines recordingSegments;   // speaker coding lines on the recording (tenths)
    text::Lines transcriptSegments;  // speaker coding lines on the transcript (line numbers)
    std::vector<TimeMapEntry> times; // lines with a time within 99999 tenths
    text::Lines issues;              // what was left out, moved, kept or cut
    long long turns = 0;
    long long withoutSpeaker = 0;
};

// Milliseconds to tenths, rounded to the nearest.
long long tenthsOf(long long ms);

// Builds the transcript from the cues as the reader gave them (preparation's report lines
// come first in `issues`).
Transcript buildTranscript(const SubtitleCues& cues, text::Lines issues = {});

// The transcript of a subtitle file's text (decoded as every text file is): prepared, read by
// `read` and built; nothing when the reader takes it for no subtitle file.
std::optional<Transcript> transcriptFromText(std::string_view utf8, const SubtitleReader& read);

// ---- The import -----------------------------------------------------------------------------

struct TranscriptImportRequest {
    std::filesystem::path subtitleFile;
    std::string recording; // a data file of the current project
    std::string name;      // the transcript's name without ".txt"; empty: the recording's name
};

enum class TranscriptImportOutcome {
    Imported,
    NoDataFileList,
    NotInProject,
    NotRecording,
    InvalidName,
    SameCodingFile,
    NoFile,
    NoSubtitles,
    NoCues,
    Declined,
};

struct TranscriptImportResult {
    TranscriptImportOutcome outcome = TranscriptImportOutcome::Imported;
    std::vector<std::filesystem::path> written; // the report first
    text::Lines report;
};

// The transcript's data file name: NAME + ".txt" (a typed ".txt" is cut away first), with the
// recording's name for an empty NAME.
std::string transcriptFileName(std::string_view name, std::string_view recording);

// Imports the subtitle file: writes the transcript into BaseDir, its coding file, the time map
// and the report (ResDir/NAME_Import.txt), adds the speaker segments to the recording's coding
// file (a line it already holds is not added twice), lists the transcript after the recording
// and rebuilds the register. Existing transcript files are replaced only after the question.
// The report is shown as one message at the end.
TranscriptImportResult importTranscript(const ProjectState& p, const TranscriptImportRequest& req,
                                        const SubtitleReader& read, Interaction& ui);

} // namespace torva::coding
