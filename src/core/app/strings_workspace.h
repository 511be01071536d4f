/*
 * Defines the German captions, button labels, grid headers, help texts, tooltips and error
 * messages of the coding workspace, its player controls, the memo dialog and the timeline. Several
 * constants are separators and markers rather than sentences. They are placed between grid columns
 * when rows are exported or echoed, and must keep their exact spacing for the joined text to come
 * out as shown. Messages ending in ": " or "(" are followed by a reason, file name or path, and
 * WaveformUnreadableEnd closes the one that opens a parenthesis.
 */
#pragma once
// Texts of the coding workspace faudioan, its player panel, the memo dialog f_memos and the
// timeline f_timeline.

#include "core/app/strings.h"

namespace torva::str {

// ---- faudioan -------------------------------------------------------------------------------
inline constexpr Text WorkspaceTitle = "Q U A L I tative Inhaltsanalyse";
inline constexpr Text TitleFileSep = " - ";

// SG1: the file list and the catalogue choice of the timeline
inline constexpr Text FileListCode = "Code";
inline constexpr Text FileListFile = "Textdatei";
// CodedMarker is the "X" that HelpFileList tells the user marks a text that already has codes; the
// blanks around it keep the marker apart from the neighbouring text.
inline constexpr Text CodedMarker = "  X  ";
inline constexpr Text CatalogueHeader = "Codekatalog";
inline constexpr Text CatalogueMarker = " ZL ";
// " -- NICHTS GEFUNDEN -- " + "Codekatalog erstellen"
inline constexpr Text NoCatalogueForTimeline = " -- NICHTS GEFUNDEN -- Codekatalog erstellen";

// CG: the coded segments
inline constexpr Text GridMemo = "M";
// GridFrom and GridTo have the same text as LabelFrom and LabelTo. The words "von" and "bis" they
// show are also how LoopStartMissing, LoopEndMissing, PlaybackUnavailable and the tooltips name
// the segment's start and end.
inline constexpr Text GridFrom = "  von";
inline constexpr Text GridTo = "  bis";
inline constexpr Text GridCode = "Code: ";
inline constexpr Text MemoMarker = "X";
inline constexpr Text NoMemoMarker = " ";
// The grid export: column 1 + " - " + column 2 + "  " + column 3.
inline constexpr Text ExportFromToSep = " - ";
inline constexpr Text ColumnSep = "  ";

// Coding entry
inline constexpr Text CodingEntry = "Codieren";
inline constexpr Text LabelFrom = "  von";
inline constexpr Text LabelTo = "  bis";
inline constexpr Text ClearEntries = "Leeren";
inline constexpr Text RegisterCodes = "Coderegister";

// Search and substitute
inline constexpr Text Search = "Suchen";
inline constexpr Text Replace = "Ersetzen";
inline constexpr Text NextMatch = " Nächstes ";
inline constexpr Text AllMatches = " Alle ";
inline constexpr Text NothingChosen = " Nichts ausgewählt!";
inline constexpr Text ReplacementMissing = "Ersatz fehlt – Code auswählen/schreiben!";
inline constexpr Text SearchListingProject = "Projekt";
inline constexpr Text SearchListingProjectSep = "  -  ";
// The opening and closing markers mirror each other, with three arrows and three blanks facing
// inward, so a found item reads ">>>   item   <<<".
inline constexpr Text SearchListingOpen = ">>>   ";
inline constexpr Text SearchListingClose = "   <<<";
// RepEdit: column 1 + column 2 + "   " + column 3 of the row the search stopped at.
inline constexpr Text RepEditSep = "   ";

// Question panel MessYNC
inline constexpr Text DeleteQuestion = " Soll dieser Code wirklich gelöscht werden? ";
inline constexpr Text ReplaceQuestion = " Soll dieser Code wirklich ersetzt werden? ";

// Right-hand bar
inline constexpr Text LabelCode = "Code";
inline constexpr Text TimelineButton = "Zeitlinie";

// Help texts of HBtn1: file list shown, coding entry shown, otherwise.
inline constexpr Text HelpFileList =
    " Eine Datei auswählen zum \r Codieren. \r Das Fenster zeigt die verfügbaren Texte \r in "
    "Ihrem Projekt.  \r Klicken Sie auf einen der Namen \r und bestätigen Sie mit \"OK\",\r dann "
    "wird die Datei geöffnet. \r \"X\" vor einem Namen zeigt an, dass \r bereits Codes für "
    "diesen Text \r erzeugt wurden.";
inline constexpr Text HelpCodingEntry =
    " Zuordnen eines Codes zu einem Textsegment, \r    - durch Auswahl der Zeilennummer/n\r      "
    "auf der linken Seite. \r Rechts erscheint ein Fenster, das \r    - das Coderegister zeigt "
    "und darunter\r    - drei leere Felder zur Code-Eingabe.\r Zu Beginn exisitieren noch keine "
    "Codes,\r deshalb müssen Sie Codes schreiben. Später \r    - kann man Codes im Register "
    "anklicken\r      und sie so ins Eingabefeld übertragen.\r Wenn Sie den Eintrag ändern "
    "möchten, leeren \r    - Sie das Eingabefeld durch Doppelklick. \r Das heißt, Sie "
    "schreiben Codes nur beim\r erstmaligen Gebrauch in Ihrem Projekt.";
inline constexpr Text HelpSegments =
    " Die Spalte \"M\" aktiviert beim Anklicken\r den Zugang zu den Memos.\r Die Spalte \"von\" "
    "zeigt den Anfang,  \r die Spalte \"bis\" zeigt das Ende \r eines codierten Textsegments.   "
    "\r In der Spalte \"Codes\" stehen die Namen\r der Kategorien, die bei der Analyse\r "
    "verwendet wurden.   \r Zum Löschen eines Codes auf eine der Zeilennummern klicken.";

// ---- Player panel ---------------------------------------------------------------------------
inline constexpr Text Play = "Play";
inline constexpr Text Stop = "Stop";
inline constexpr Text Pause = "Pause";
inline constexpr Text Resume = "Weiter";
inline constexpr Text Pos1 = "Pos. 1";
inline constexpr Text Pos2 = "Pos. 2";
inline constexpr Text CodeButton = "Code";
inline constexpr Text Loop = "Loop";
// Both texts name the two ways to fill a segment bound: the Pos. 1 or Pos. 2 button, or typing the
// value into von or bis.
inline constexpr Text LoopStartMissing =
    "Der Anfang des Segments (\"von\") fehlt:\rzuerst \"Pos. 1\" drücken oder \"von\" eintragen.";
inline constexpr Text LoopEndMissing =
    "Das Ende des Segments (\"bis\") fehlt:\rzuerst \"Pos. 2\" drücken oder \"bis\" eintragen.";
// Shown once when libVLC cannot be used; the reason follows on its own line.
inline constexpr Text PlaybackUnavailable =
    "Die Aufnahme kann nicht abgespielt werden: libVLC ist nicht verfügbar.\rSie können "
    "trotzdem codieren: tragen Sie die Positionen (Zehntelsekunden)\rin \"von\" und \"bis\" "
    "von Hand ein.\r\rGrund: ";
// A shorter form of PlaybackUnavailable that gives the same advice to type positions into von and
// bis, but has no reason appended.
inline constexpr Text PlaybackUnavailableShort =
    "Wiedergabe nicht verfügbar (libVLC fehlt).\rPositionen in \"von\" und \"bis\" von Hand "
    "eintragen.";
// The transcript view: what its line numbers mean.
inline constexpr Text TranscriptHint =
    "Zeilen markieren, dann \"Pos. 1\" / \"Pos. 2\" (erste / letzte markierte Zeile) oder "
    "\"Code\" (beide).";
inline constexpr Text TranscriptUnreadable = "Die Textdatei kann nicht gelesen werden: ";
inline constexpr Text RecordingMissing = "Die Aufnahme wurde nicht gefunden: ";
// A data-file list entry that would name a file outside the installation's directories.
inline constexpr Text UnsafeDataFileName =
    "Ungültiger Dateiname in der Dateiliste des Projekts (mit Pfadangabe): ";
// The waveform: a recording FFmpeg cannot read shows none, and says why; a band's tooltip
// names its codes, then "von " + start + " bis " + end (tenths) and the clock times.
inline constexpr Text WaveformUnreadable = "Keine Wellenform: die Aufnahme ist nicht lesbar (";
inline constexpr Text WaveformUnreadableEnd = ")";
// Why FFmpeg could not read a recording, in the user's words.
inline constexpr Text WaveformNoFile = "die Datei fehlt oder ist nicht zugänglich";
inline constexpr Text WaveformNoSound = "keine lesbare Tonspur";
inline constexpr Text WaveformBadData = "kein bekanntes Format oder beschädigte Daten";
inline constexpr Text WaveformNoMemory = "nicht genug Arbeitsspeicher";
inline constexpr Text WaveformOtherError = "Fehler beim Lesen";
// With a start of 120 and an end of 245, the tooltip part reads "von 120 bis 245".
inline constexpr Text WaveformFrom = "von ";
inline constexpr Text WaveformTo = " bis ";
inline constexpr Text WaveformTip =
    "Klicken: dorthin springen; ziehen: Segment markieren (von/bis); Strg+Mausrad: Zoom";
// Keyboard shortcuts named in the button tooltips.
inline constexpr Text TipPlayPause = "Abspielen / Anhalten / Weiter";
inline constexpr Text TipPos1 = "Aktuelle Stelle als Anfang (von) übernehmen";
inline constexpr Text TipPos2 = "Aktuelle Stelle als Ende (bis) übernehmen";
inline constexpr Text TipCode = "Codiereingabe öffnen (nur bei Pause)";
inline constexpr Text TipSave = "Segment mit den Codes speichern";
inline constexpr Text TipLoop = "Segment von \"von\" bis \"bis\" abspielen";
inline constexpr Text TipStop = "Wiedergabe beenden";

// ---- f_memos --------------------------------------------------------------------------------
inline constexpr Text MemoTitle = "Memos";
inline constexpr Text MemoFileLabel = "Datei ";
inline constexpr Text MemoCodeLabel = "Code";
inline constexpr Text MemoPositionLabel = "Position";
inline constexpr Text MemoSearchLabel = "Text eingeben und in den Memos suchen";
inline constexpr Text MemoTextLabel = "Memos";
inline constexpr Text MemoSelection = "Selektion";
// The four items of RG1, stored as one text separated by "@".
inline constexpr Text MemoSelectionItems = "Alle Memos des Projekts@Memos enthalten "
                                           "Sucheingabe@Memos für bestimmte/n Code/Hypo@Memos für "
                                           "bestimmte Datei";
inline constexpr Text MemoNew = "Neues Memo";
inline constexpr Text MemoSave = "Speichern";
inline constexpr Text MemoDelete = "Löschen";
inline constexpr Text MemoBrowse = "Blättern";

inline constexpr Text MemoNoFileName = " Kein Dateiname angegeben!";
inline constexpr Text MemoNoText = "Kein Memo eingegeben!";
inline constexpr Text MemoNoCode = "Keine Codes ausgewählt!";
// "Zeile" + " nicht gefunden!"
inline constexpr Text MemoNoPosition = "Zeile nicht gefunden!";
// Our own: the memo file separates the lines of a memo by "@".
inline constexpr Text MemoTextWithAt =
    "Das Zeichen \"@\" ist im Memotext nicht erlaubt -\rdie Memodatei trennt damit die "
    "Zeilen.\rDas Memo wird nicht gespeichert.";
// "Achtung" + ":"
inline constexpr Text MemoDeleteTitle = "Achtung:";
// Asked before deleting. Per MemoHelp, "Löschen" removes every memo of the entered segment, not
// just the one shown.
inline constexpr Text MemoDeleteQuestion = "Wollen Sie dieses Memo wirklich löschen?";
inline constexpr Text NoMemos = "Keine Memos gespeichert -\rschreiben Sie zuerst Memos;\rklicken "
                                "Sie dazu in der Spalte \"M\"\rdie passende Zeile an.";

// Listing pieces
inline constexpr Text MemoListFile = "Datei: ";
inline constexpr Text MemoListCode = "Code: ";
inline constexpr Text MemoListColon = ": ";
inline constexpr Text MemoListLine = "Zeile: ";
inline constexpr Text MemoListMemo = "Memo";
// The search word goes between MemoListSearch and MemoListSearchEnd, giving e.g. "Suchen nach
// Memos mit >>Budget<<".
inline constexpr Text MemoListAll = "Memos im Projekt ";
inline constexpr Text MemoListSearch = "Suchen nach Memos mit >>";
inline constexpr Text MemoListSearchEnd = "<<";
inline constexpr Text MemoFullText = "Volltextsuche: ";

// Describes the four listing choices of MemoSelectionItems in the same order: all memos, a search
// word, a code and a file. The two texts have to be kept in step.
inline constexpr Text MemoHelp =
    " Im Memofenster können Sie Ihre Notizen mit der Datei (Dateiname), \r der Position "
    "(Anfang des Segments) und dem Code verbinden.\r\r Neues Memo: Datei, Code und Position "
    "wählen bzw. eintragen,\r \"Neues Memo\" drücken, den Text schreiben und \"Speichern\".\r "
    "Ein zweites Memo zum selben Segment wird zusätzlich gespeichert.\r\r Aus dem "
    "Codierfenster öffnen Sie das Memo eines Segments\r mit einem Klick in die Spalte \"M\"; "
    "Datei, Code und Position\r sind dann schon eingetragen.\r\r \"Blättern\" listet Memos im "
    "Editor: alle Memos des Projekts,\r Memos mit einem Suchwort, Memos zu einem Code oder zu "
    "einer Datei.\r \"Löschen\" entfernt alle Memos des eingetragenen Segments.\r Die rechte "
    "Maustaste im Memotext gibt den Text an den Editor.\r Ein Doppelklick leert ein Feld.";

// ---- f_timeline -----------------------------------------------------------------------------
inline constexpr Text TimelineTitle = "Zeitlinie";
inline constexpr Text TimelinePosition = "Position ";
// Names the same Ctrl + wheel zoom gesture as WaveformTip, written with different spacing.
inline constexpr Text TimelineHint =
    "Strg + Mausrad: Zoom    Mauszeiger auf einer Zelle: Code und Position";

} // namespace torva::str
