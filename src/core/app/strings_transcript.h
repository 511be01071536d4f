/*
 * Defines the German menu entry, dialog labels, refusals and report lines for importing subtitle
 * files as transcripts. Each %s is a slot filled in order with a value such as a file name, line
 * number or time. A text's slots and the values supplied for it must therefore stay equal in
 * number. Inside texts, \r breaks the line.
 */
#pragma once
// Texts of the import of transcripts with time codes (SRT, WebVTT).

#include "core/app/strings.h"

namespace torva::str {

// Menu "Werkzeuge" and the dialog
inline constexpr Text MImportTranscript = "Transkript mit Zeitmarken importieren…";
inline constexpr Text TranscriptTitle = "Transkript mit Zeitmarken importieren";
inline constexpr Text TranscriptFileLabel = "Untertiteldatei (SRT, WebVTT):";
inline constexpr Text TranscriptChoose = "Auswählen…";
// Holds two filters separated by ";;", each a label followed by its patterns in parentheses:
// subtitles (*.srt, *.vtt) and all files (*).
inline constexpr Text TranscriptFilter = "Untertitel (*.srt *.vtt);;Alle Dateien (*)";
inline constexpr Text TranscriptRecordingLabel = "Aufnahme des Projekts:";
inline constexpr Text TranscriptNameLabel = "Name des Transkripts:";
inline constexpr Text TranscriptImportButton = "Importieren";
inline constexpr Text TranscriptNoFileChosen = "Keine Untertiteldatei ausgewählt!";
inline constexpr Text TranscriptNoRecordings = "Das Projekt hat keine Aufnahme!";

// Refusals
inline constexpr Text TranscriptNotInProject =
    "Die Aufnahme %s gehört nicht zum aktuellen Projekt.";
inline constexpr Text TranscriptNotRecording = "%s ist eine Textdatei, keine Aufnahme.";
inline constexpr Text TranscriptBadName =
    "Der Name des Transkripts darf keine Pfadangabe enthalten: %s";
inline constexpr Text TranscriptSameCodingFile =
    "Das Transkript %s hätte dieselbe Codierdatei wie %s. Bitte einen anderen Namen wählen.";
inline constexpr Text TranscriptNoFile = "Die Datei gibt es nicht: %s";
inline constexpr Text TranscriptNoSubtitles = "%s ist keine Untertiteldatei (SRT oder WebVTT).";
inline constexpr Text TranscriptNoCues = "%s enthält keinen Untertitel mit Text.";
inline constexpr Text TranscriptReplace = "Diese Dateien gibt es schon:\r%s\r\rErsetzen?";

// The report (message at the end and NAME_Import.txt)
inline constexpr Text TranscriptReportHead = "Import von %s als %s (Aufnahme %s, %s)";
inline constexpr Text TranscriptReportCounts =
    "%s Transkriptzeilen, %s Sprecherwechsel, %s Zeilen ohne Sprecher";
inline constexpr Text TranscriptReportNone = "Keine Auffälligkeiten.";
inline constexpr Text TranscriptReportIssues = "Auffälligkeiten:";
inline constexpr Text TranscriptEmptyCue = "Dateizeile %s: Untertitel ohne Text – ausgelassen";
inline constexpr Text TranscriptBadTime =
    "Dateizeile %s: Zeitangabe nicht lesbar (%s) – Untertitel ausgelassen";
inline constexpr Text TranscriptEmptyAfterMarkup =
    "Untertitel ab %s: nur Formatierung, kein Text – ausgelassen";
inline constexpr Text TranscriptUnordered =
    "Transkriptzeile %s (ab %s): stand in der Datei vor einem früheren Untertitel – nach "
    "der Anfangszeit eingeordnet";
inline constexpr Text TranscriptOverlap =
    "Transkriptzeile %s (ab %s): überlappt den vorigen Untertitel (bis %s) – behalten";
// The limit of 99999 tenths of a second named here and in TranscriptBeyondEnd is 9999.9 seconds,
// just under 2 h 46 min 40 s. Per the texts, a later start keeps the line without a time mark, and
// a later end is cut to 99999.
inline constexpr Text TranscriptBeyondStart =
    "Transkriptzeile %s (ab %s): Zeit über 99999 Zehntelsekunden – Zeile behalten, ohne "
    "Zeitmarke und ohne Sprechersegment der Aufnahme";
inline constexpr Text TranscriptBeyondEnd =
    "Transkriptzeile %s (bis %s): Ende über 99999 Zehntelsekunden – auf 99999 gekürzt";
inline constexpr Text TranscriptSpeakerBar =
    "Transkriptzeile %s: \"|\" im Sprechernamen %s – durch \"/\" ersetzt";
inline constexpr Text TranscriptReportFile = "Bericht: %s";

} // namespace torva::str
