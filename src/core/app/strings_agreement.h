/*
 * German texts of the intercoder agreement between coder A, this project's coding files, and coder
 * B, the same-named coding files in another code directory. They cover the dialog's labels and
 * refusals, the two CSV result files with their headers, and the pieces of the listing shown in
 * the editor. Texts ending in ": " or "\r" are completed by what is appended after them.
 */
#pragma once
// Texts of the intercoder agreement: the dialog, its messages, the listing and the tables.

#include "core/app/strings.h"

namespace torva::str {

// The menu caption and the dialog title have the same text but separate names, so changing one
// leaves the other as it is.
inline constexpr Text MAgree = "Intercoder-Übereinstimmung";
inline constexpr Text AgrTitle = "Intercoder-Übereinstimmung";
inline constexpr Text AgrOtherDirLabel = "Codeverzeichnis des zweiten Kodierers (B):";
inline constexpr Text AgrBrowse = "Wählen…";
// The percent entered here must lie from 1 to 100 (AgrOverlapRange). Per AgrHelp, it is the share
// of the union of two segments that their overlap must reach: an overlap of 5 units in a union of
// 15 is 33 %, enough at 30 but not at 50.
inline constexpr Text AgrOverlapLabel = "Mindestüberlappung je Segment (%):";
inline constexpr Text AgrCatalogueLabel = "Nur die Codes des Codekatalogs (optional):";
inline constexpr Text AgrAllCodes = "(alle Codes)";
// Ends in a blank that is kept, so that what follows stands apart from it.
inline constexpr Text AgrRunning = "vergleichen … ";
inline constexpr Text AgrHelp =
    "Zwei Kodierer haben dieselben Datendateien unabhängig voneinander kodiert, jeder in "
    "einer eigenen Kopie der Installation.\r\rKodierer A sind die Kodierdateien dieses "
    "Projekts, Kodierer B die gleichnamigen Kodierdateien im gewählten Codeverzeichnis. "
    "Eine Datei, deren Kodierdatei auf einer Seite fehlt, wird genannt und nicht "
    "mitgezählt.\r\rNach Positionen: jede Position 0 bis zur größten Endposition der Datei "
    "ist eine Einheit; gezählt wird je Code, ob beide, nur A, nur B oder keiner sie kodiert "
    "hat, mit prozentualer Übereinstimmung, Cohens Kappa und Krippendorffs Alpha.\r\rNach "
    "Segmenten: ein Segment gilt als übereinstimmend, wenn der andere Kodierer ein Segment "
    "mit demselben Code hat, dessen Überlappung mindestens den gewählten Anteil der "
    "Vereinigung beider Segmente ausmacht.\r\rErgebnisse: die Auflistung im Editor sowie "
    "agreement.csv und agreement_segments.csv im Ergebnisverzeichnis.";

inline constexpr Text AgrNoProject = "Kein Projekt geöffnet!";
inline constexpr Text AgrNoOtherDir = "Kein Codeverzeichnis des zweiten Kodierers angegeben!";
inline constexpr Text AgrOtherDirMissing = "Codeverzeichnis nicht gefunden: ";
inline constexpr Text AgrOverlapRange = "Die Mindestüberlappung muss zwischen 1 und 100 % liegen!";
inline constexpr Text AgrNothingCompared =
    "Keine Datei des Projekts hat bei beiden Kodierern eine Kodierdatei:\res wurde nichts "
    "verglichen.";
// Ends in "\r", so whatever is appended starts on a line of its own, as with AgrSaved.
inline constexpr Text AgrSameDirectory =
    "Das Codeverzeichnis des zweiten Kodierers ist das Codeverzeichnis dieses Projekts: das "
    "Projekt würde mit sich selbst verglichen. Bitte das Codeverzeichnis der Kopie des "
    "zweiten Kodierers wählen.\r";
inline constexpr Text AgrSaved = "Übereinstimmung gespeichert:\r";

inline constexpr Text AgrPositionFile = "agreement.csv";
inline constexpr Text AgrSegmentFile = "agreement_segments.csv";
// Fields are separated by semicolons: eight columns for positions, six for segments.
inline constexpr Text AgrPositionHeader =
    "Code;Beide;Nur A;Nur B;Keiner;Übereinstimmung %;Kappa;Alpha";
inline constexpr Text AgrSegmentHeader =
    "Code;A übereinstimmend;A abweichend;B übereinstimmend;B abweichend;Übereinstimmung %";
inline constexpr Text AgrTotal = "Gesamt";

// The listing
inline constexpr Text AgrListTitle = "Intercoder-Übereinstimmung (Projekt: ";
inline constexpr Text AgrListCoderA = "Kodierer A: ";
inline constexpr Text AgrListCoderB = "Kodierer B: ";
inline constexpr Text AgrListOverlap = "Mindestüberlappung je Segment: ";
inline constexpr Text AgrListCatalogue = "Codekatalog: ";
inline constexpr Text AgrListCompared = "Verglichene Dateien: ";
inline constexpr Text AgrListNotCompared = "Nicht verglichen:";
// These begin with ": " so that they follow a file name on the same line.
inline constexpr Text AgrListMissingA = ": Kodierdatei fehlt bei A";
inline constexpr Text AgrListMissingB = ": Kodierdatei fehlt bei B";
inline constexpr Text AgrListMissingBoth = ": Kodierdatei fehlt bei A und B";
inline constexpr Text AgrListPathEntry = ": Name mit Pfad";
// The quoted menu path names MTools and the start of MConvert in strings.h; renaming either menu
// item leaves this text and its twin for B out of step.
inline constexpr Text AgrListOldLayoutA =
    ": Kodierdatei bei A im Format von Version 7 (umwandeln mit \"Werkzeuge\" > \"Dateien "
    "umwandeln\")";
inline constexpr Text AgrListOldLayoutB =
    ": Kodierdatei bei B im Format von Version 7 (umwandeln mit \"Werkzeuge\" > \"Dateien "
    "umwandeln\")";
inline constexpr Text AgrListByPosition = "Übereinstimmung nach Positionen";
inline constexpr Text AgrListBySegment = "Übereinstimmung nach Segmenten";
inline constexpr Text AgrListDisagreements = "Abweichende Segmente in >>";
inline constexpr Text AgrListNone = "keine";
inline constexpr Text AgrListOnlyA = "nur A";
inline constexpr Text AgrListOnlyB = "nur B";

} // namespace torva::str
