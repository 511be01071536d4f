/*
 * Defines the German captions, prompts, help texts and listing fragments of the catalogue and
 * retrieval dialogs as inline constexpr variables, one shared object per name. Pieces ending in 1
 * and 2, or a caption start together with CatCaptionEnd, are joined with a name placed between
 * them. For example, CatCreateCaption + project + CatCaptionEnd reads "Codekatalog erstellen
 * (Projekt: NAME)". Inside texts, \r breaks the line.
 */
#pragma once
// The texts of code catalogues and retrieval: the catalogue dialog fcatco, the retrieval
// dialog f_retc and the listings its searches write.

#include "core/app/strings.h"

namespace torva::str {

// ---- Code catalogues (fcatco) -------------------------------------------------------------
inline constexpr Text CatCreateCaption = "Codekatalog erstellen (Projekt: ";
inline constexpr Text CatEditCaption = "Codekatalog editieren (Projekt: ";
inline constexpr Text CatCaptionEnd = ")";
inline constexpr Text CatLabel1 = "Coderegister";
inline constexpr Text CatLabel2 = "Name zum Speichern:";
inline constexpr Text CatLabel3 = "Datei auswählen:";
// CatMask is "*" + CatExtension. Since CatHelp asks for the name without an extension, a catalogue
// typed as Interviews matches the mask as Interviews.cco.
inline constexpr Text CatMask = "*.cco";
inline constexpr Text CatExtension = ".cco";
inline constexpr Text CatHelp =
    " Zur Suche nach Codes oder codierten Textsegmente, \r muss ein Suchkriterium festgelegt "
    "werden.      \r Dazu erzeugt man einen Codekatalog, den man speichert \r und zur Suche "
    "wieder lädt. \r\r Man kann viele solche Kataloge speichern, abhängig \r von der "
    "Forschungsfrage. Durch Editieren kann man  \r einen Katalog rasch an Veränderungen "
    "anpassen.       \r\r Zum Speichern des Katalogs gibt man einen Namen \r (ohne Extension) "
    "in das Feld über den ausgewählten \r Codes ein.";
inline constexpr Text CatNoRegister = "  Kein Projekt geöffnet und/\r  oder noch keine Codes! ";
inline constexpr Text CatNothingToEdit =
    "Nichts zum Editieren - \rzuerst einen Codekatalog erstellen!";
inline constexpr Text CatNoName = "Name zum Speichern des Katalogs!";
inline constexpr Text CatEmpty = "Der Katalog ist leer - \rkein Code ausgewählt!";
inline constexpr Text CatOverwriteTitle = "Achtung:";
// "Es gibt schon einen Katalog " + CR + file name + CR + " - wollen Sie ...?"
inline constexpr Text CatOverwrite1 = "Es gibt schon einen Katalog \r";
inline constexpr Text CatOverwrite2 = "\r - wollen Sie ihn mit dem neuen Katalog überschreiben?";
// Our own: a name that would leave the code directory.
inline constexpr Text CatUnsafeName =
    "Der Name darf kein Verzeichnis enthalten -\rbitte ohne \"/\" und \"\\\" eingeben!";

// ---- Retrieval dialog (f_retc) ------------------------------------------------------------
inline constexpr Text RetCaption = "Suche: ";
inline constexpr Text RetLabel1 = "Katalog auswählen";
inline constexpr Text RetCheckBox1 = "getrennt nach Sprechercodes";
inline constexpr Text RetCheckBox2 = "Fehlende Daten berücksichtigen";
inline constexpr Text RetLabel3 = "Projektdateien analysieren ...";
inline constexpr Text RetHelp =
    " In diesem Fenster erscheinen die Namen aller bisher verfügbaren \r Codedateien. Wenn das "
    "Fenster leer bleibt, haben Sie noch \r kein Codeverzeichnis eingerichtet! \r Wählen Sie das "
    "passende Verzeichnis durch Anklicken aus.  \r Der gewählte Name wird in dem kleinen "
    "Namenfenster rechts oben  \r angezeigt. Der Inhalt, d.h. die Codes in diesem Verzeichnis "
    "werden \r im Codefenster darunter sichtbar. ";
inline constexpr Text RetNoCatalogue = "K e i n  Codekatalog vorhanden -\rzuerst \"Codekatalog "
                                       "erstellen\"\r(im Menuepunkt \"Codekatalog\")";
// "Datei " + name + " nicht gefunden!"
inline constexpr Text RetFile = "Datei ";
inline constexpr Text RetNotFound = " nicht gefunden!";
// Our own: OK without a chosen catalogue (or with an empty one), and a project whose data-file
// list names no data file.
inline constexpr Text RetNoCodes =
    "Kein Codekatalog ausgewählt -\rbitte links einen Katalog mit Codes anklicken!";
// Our own: a search with no project open (no data-file list named).
inline constexpr Text RetNoProject =
    "Kein Projekt geöffnet -\rbitte zuerst im Menu \"Projekt\" ein Projekt öffnen!";
inline constexpr Text RetEmptyFileList = "Die Dateiliste des Projekts enthält keine Datei!";

// ---- Listings -----------------------------------------------------------------------------
inline constexpr Text RetTitle10 = "Suche nach bestimmten Codierungen";
inline constexpr Text RetTitle20 = "Suche nach eingebetteten Codierungen: Untergeordnete Codes";
inline constexpr Text RetTitle21 = "Suche nach eingebetteten Codes: Übergeordnete Codes";
inline constexpr Text RetTitle22 = "Suche nach überlappenden Codierungen";
inline constexpr Text RetTitle23 = "Suche nach Mehrfachcodierungen";
inline constexpr Text RetTitle24 = "Suche nach Codierungssequenzen";
inline constexpr Text RetTitle30 = "Suche nach nicht verwendeten Codierungen";
inline constexpr Text RetTitle40 = " |||========== Häufigkeit von Codierungen";

inline constexpr Text ListIn = " in ";
inline constexpr Text ListOpen = ">>";
inline constexpr Text ListClose = "<<";
inline constexpr Text ListSegment = "/$  Segment: ";
inline constexpr Text ListSequenceSpeaker = "----- ";
inline constexpr Text ListFound = " Fund(e)";
inline constexpr Text ListMaxDistance = "Maximale Distanz ";
inline constexpr Text ListDistanceUnits = " Distanzeinheiten";
inline constexpr Text ListNothing = "     - nichts -";
inline constexpr Text ListUsed = "Verwendete Codierungen";
inline constexpr Text ListNotUsed = "NICHT verwendete";

// Covers counting per speaker (the option of RetCheckBox1) combined with a catalogue that itself
// contains speaker codes. The text tells the user that those speaker codes are left out of the
// counts.
inline constexpr Text RetSpeakerCodesCounted =
    " Einerseits wird nach Sprechern getrennt gezählt -\r andererseits enthält Ihre Codeliste "
    "Sprechercodes:\r diese Sprechercodes werden hier nicht mitgezählt!";
// RetTableSuffix carries the same "_DT" marker as the data tables of the QCA tools, and
// RetListingSuffix is its plain-text counterpart. Both follow a base name, so Result gives
// Result_DT.CSV and Result.txt.
inline constexpr Text RetTableSaved = "Die Tabelle wird gespeichert in ";
inline constexpr Text RetTableSuffix = "_DT.CSV";
inline constexpr Text RetListingSuffix = ".txt";

} // namespace torva::str
