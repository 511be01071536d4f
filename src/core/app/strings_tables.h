#pragma once
// The texts of the code tables: the definition dialog f_table, the table analysis f_taban,
// its listing and progress lines, and the frequency table.

#include "core/app/strings.h"

namespace torva::str {

// ---- Table definitions (f_table) ----------------------------------------------------------
inline constexpr Text TabCaptionCreate = "Tabellenanalyse: Eine Tabelle definieren:";
inline constexpr Text TabCaptionEdit = "Tabellenanalyse: Eine Tabelle editieren:";
inline constexpr Text TabColumns = " Spalten ";
inline constexpr Text TabRows = " Zeilen  ";
inline constexpr Text TabLevel = "   Ebene: ";
inline constexpr Text TabLevel1 = "1.";
inline constexpr Text TabLevel2 = "2.";
inline constexpr Text TabLevel3 = "3.";
inline constexpr Text TabNotRecommended = "(nicht zu empfehlen)";
inline constexpr Text TabNameLabel = "Name zum Speichern eingeben";
inline constexpr Text TabChooseMemo = "Tabelle \rauswählen:\r";
inline constexpr Text TabMask = "*.ata";
inline constexpr Text TabExtension = ".ata";
// The positional labels of the columns of each level.
inline constexpr Text TabLabels1 = "ABCDEFGHIJKLMNOP";
inline constexpr Text TabLabels2 = "abcdefgh";
inline constexpr Text TabLabels3 = "123456";

// "Noch nichts codiert in Projekt " + ProjectLabel
inline constexpr Text TabNothingCoded = "Noch nichts codiert in Projekt ";
inline constexpr Text TabLevel1Full = "Maximum an Spalten auf Ebene 1 erreicht!";
inline constexpr Text TabLevel2Full = "Maximum an Spalten auf Ebene 2 erreicht!";
inline constexpr Text TabLevel3Full = "Maximum an Spalten auf Ebene 3 erreicht!";
inline constexpr Text TabOnlyProfileCodes = " Spalten: nur Profilcodes oder Sprechercodes! ";
inline constexpr Text TabSpeakerOnLevel1 =
    "Sprechercodes können nur\rauf Ebene 1 verwendet werden!";
// Our own: a code that is empty after removing blanks would end the listing's header early.
inline constexpr Text TabBlankCode = "Ein leerer Code kann nicht\rin eine Tabelle aufgenommen "
                                     "werden!";
inline constexpr Text TabQuestionTitle = "Achtung:";
inline constexpr Text TabSaveQuestion = "Wollen Sie diese Tabelle speichern?";
inline constexpr Text TabNothingChosen = "Nichts ausgewählt oder eingegeben!";
inline constexpr Text TabNoRows = "Noch keine Zeilen definiert!";
inline constexpr Text TabNoName = "Kein/e Dateinamen eingegeben";
inline constexpr Text TabNoExtension = "Nur Namen eingeben - keine Extension!";
// "Es gibt schon eine Tabellendefinition " + name + " -" + "\r" + "- möchten Sie ...?"
inline constexpr Text TabExists1 = "Es gibt schon eine Tabellendefinition ";
inline constexpr Text TabExists2 = " -\r- möchten Sie diese überschreiben?";
inline constexpr Text TabNothingToEdit = "Es gibt noch keine Tabelle zum Editieren!";
inline constexpr Text TabNoneChosen = "Keine Tabellendefinition ausgewählt!";
// "Tabellendefinition " + name + " nicht gefunden!"
inline constexpr Text TabDefinition = "Tabellendefinition ";
inline constexpr Text TabNotFound = " nicht gefunden!";
// Our own: code frequencies of a definition without a column to count.
inline constexpr Text TabNoColumns =
    " hat keine auswertbare Spalte (keine Codes auf Ebene 1, oder Ebene 3 ohne Ebene 2):\r"
    "es gibt keine Häufigkeiten zu zählen, keine Tabelle wurde erstellt.";
// Our own: a stored definition holding a blank code (written by hand) is not analysed.
inline constexpr Text TabHoldsBlankCode = " enthält einen leeren Code -\rbitte im Menü "
                                          "\"Tabelle editieren\" korrigieren!";
inline constexpr Text TabDefinitionHelp =
    " Eine Codetabelle vergleicht Gruppen von Dateien oder Sprechern. \r\r"
    " Spalten: Wählen Sie \" Spalten \" und die Ebene, dann klicken Sie \r"
    " Profilcodes (z.B. \"/Geschlecht: weiblich\") oder, nur auf Ebene 1, \r"
    " Sprechercodes (z.B. \"/$Befragte\") in der Codeliste an. \r"
    " Ebene 1 hat bis zu 16 Spalten (A bis P), Ebene 2 und 3 je bis zu 6 \r"
    " (a bis f, 1 bis 6). Ein Klick auf eine Spalte entfernt sie. \r\r"
    " Zeilen: Wählen Sie \" Zeilen  \" und klicken Sie die Codes an, \r"
    " die gezählt oder aufgelistet werden sollen. \r\r"
    " Mit \"OK\" bestätigen, einen Namen ohne Extension eingeben \r"
    " und mit \"Weiter\" speichern (Name.ata). ";

// ---- Table analysis (f_taban) -------------------------------------------------------------
inline constexpr Text TabAnCaption = "Tabellenanalyse:";
inline constexpr Text TabAnSuffixCodes = " Codierungen";
inline constexpr Text TabAnSuffixFrequencies = " Häufigkeiten";
inline constexpr Text TabFrequencyHelp =
    " Die Häufigkeitstabelle zeigt für jede Spalte der Tabelle, \r"
    " wie oft jeder Zeilencode in den Dateien dieser Spalte codiert ist. \r\r"
    " Die Spalten sind mit Buchstaben bezeichnet; die Legende unter \r"
    " der Tabelle nennt den Code jeder Spalte. \r\r"
    " Bei einer Ebene kann die Tabelle als Text (Name.txt) und als \r"
    " Datentabelle (Name_DT.csv) gespeichert werden. Die Datentabelle \r"
    " lässt sich im Menü \"QCA/Implikanten\" in eine Wahrheitstabelle \r"
    " umwandeln. ";

// The listing
inline constexpr Text TabHeaderTitle = " TABELLENANALYSE";
inline constexpr Text TabWith = " mit ";
inline constexpr Text TabColumnsColon = " Spalten:";
inline constexpr Text TabRowsColon = " Zeilen:";
inline constexpr Text TabColumn = "Spalte ";
inline constexpr Text TabFile = "    Datei: ";
inline constexpr Text TabSection = " Abschnitt ";

// The progress lines
inline constexpr Text TabProgressLevel = "Ebene: ";
inline constexpr Text TabProgressDone = "- fertig ";

// The export of the one-level frequency table
inline constexpr Text TabTextExtension = "txt";

} // namespace torva::str
