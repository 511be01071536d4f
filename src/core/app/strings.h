#pragma once
// The UI string table: every German text of the program, named, UTF-8.
//
// Texts keep their line breaks as "\r" or "\r\n" and their leading and trailing blanks
// exactly; the presentation layer turns "\r" into a line break when it shows a text.
// Each subsystem keeps its texts in its own section below (or in a strings_*.h beside this
// file that is included at the end), so that the table is one place to look things up.

#include <string_view>

namespace torva::str {

using Text = std::string_view;

// ---- Application shell --------------------------------------------------------------------
inline constexpr Text AppTitle = "TORVA8";
inline constexpr Text MainTitle = "Analyse Qualitativer Daten";
inline constexpr Text VersionText = "TORVA 8";
inline constexpr Text DefaultEditorPath = "C:\\Program Files\\Notepad++\\notepad++.exe";
inline constexpr Text ConfigFileName = "torva8.ini";
inline constexpr Text WorkFileName = "work.}}}";
inline constexpr Text NoValue = "&";

inline constexpr Text NoProject = "Kein Projekt vorhanden!";
inline constexpr Text ChooseNewProject = "  \"Neues Projekt\" im Menu \"Projekt\" auswählen!";
// "Kein Projekt vorhanden!" + "\r" + "\r" + "  \"Neues Projekt\" im Menu \"Projekt\" auswählen!"
inline constexpr Text NoProjectChooseNew =
    "Kein Projekt vorhanden!\r\r  \"Neues Projekt\" im Menu \"Projekt\" auswählen!";

// Message boxes
inline constexpr Text QuestionTitle = "Achtung";
inline constexpr Text Yes = " JA ";
inline constexpr Text No = " NEIN ";
inline constexpr Text Cancel = "Abbruch";
inline constexpr Text Close = "Schließen";
inline constexpr Text Save = "Speichern";
inline constexpr Text Help = "Hilfe";
inline constexpr Text Ok = "OK";
inline constexpr Text Next = "Weiter";
inline constexpr Text WarningTitle = "Warnung";
inline constexpr Text InformationTitle = "Information";
inline constexpr Text ErrorTitle = "Fehler";
// Our own: failures the C++ library reports in English, worded for the user.
inline constexpr Text OutOfMemory =
    "Nicht genug Arbeitsspeicher: der Vorgang wurde abgebrochen.\rBitte andere Programme "
    "schließen oder den Vorgang mit weniger oder kleineren Dateien wiederholen.";
inline constexpr Text TooLargeForMemory =
    "Eine Datei oder Eingabe ist zu groß für diesen Vorgang: er wurde abgebrochen.";

// The platform's process error when the editor cannot be started (%s path, %d code).
inline constexpr Text FailedToExecute = "Failed to execute %s : %d";

// The installation tree made in the user's home at the first start without a program
// directory: the first text, the tree's path, then the second text.
inline constexpr Text HomeInstallationMade = "Neue Installation angelegt in\r";
inline constexpr Text HomeInstallationHint =
    "\r\rDie Datendateien gehören in diesen Ordner, Projekte und Ergebnisse legt das Programm "
    "in seinen Unterordnern cod, mco und res an.";

// ---- Main menu ----------------------------------------------------------------------------
inline constexpr Text MProject = "Projekt";
inline constexpr Text MNew = "Neues Projekt";
inline constexpr Text Mopen = "Projekt öffnen";
inline constexpr Text MEnd = "ENDE";
inline constexpr Text MAnalysis = "Methoden der Analyse";
inline constexpr Text MQual = "Q U A L I tative Inhaltsanalyse";
inline constexpr Text MRetrieve = "Suche";
inline constexpr Text MCodeCatalog = "Codekatalog";
inline constexpr Text McreateC = "Codekatalog erstellen";
inline constexpr Text MedC = "Codekatalog editieren";
inline constexpr Text MPartC = "Bestimmte/r Code/s";
inline constexpr Text MCodeStructures = "Codestrukturen";
inline constexpr Text NestedC = "Eingebettete Codes";
inline constexpr Text SubC = "Untergeordnete Codes";
inline constexpr Text SuperC = "Übergeordnete Codes";
inline constexpr Text MOverlappC = "Überlappende Codes";
inline constexpr Text MMultipleC = "Multiple Codes";
inline constexpr Text MCodeseq = "Codesequenzen";
inline constexpr Text MUnusedC = "NICHT verwendete";
inline constexpr Text MCountC = "Codes zählen";
inline constexpr Text MWonC = "Codes bearbeiten";
inline constexpr Text MMetaC = "Meta-Codes";
inline constexpr Text MDefMC = "Definition erstellen/ändern";
inline constexpr Text MAddMC = "Metacode hinzufügen";
inline constexpr Text MRepMC = "Codes durch einen Metacode ersetzen";
inline constexpr Text MUndoMC = "Zurück: Alte Codes wieder herstellen";
inline constexpr Text MinsertMC = "Multiple Codes einsetzen";
inline constexpr Text MDel = "Code in allen Dateien löschen";
inline constexpr Text MRep = "Code in allen Dateien ersetzen";
inline constexpr Text MDelMaC = "Coderegister löschen";
inline constexpr Text MreconMaC = "Coderegister rekonstruieren";
inline constexpr Text MTab = "Tabellen";
inline constexpr Text MCreateT = "Tabelle erstellen";
inline constexpr Text MenuItem18 = "Tabelle editieren";
inline constexpr Text MAnFT = "Analyse: Häufigkeiten";
inline constexpr Text MAnCT = "Analyse: Codes";
inline constexpr Text MLink = "Verknüpfungen";
inline constexpr Text MApplyL = "Verknüpfungsstrukturen anwenden";
inline constexpr Text MGenL = "Generelle Analyse";
inline constexpr Text MSpeakL = "Vergleich von 2 Sprechern";
inline constexpr Text MConsL = "Verknüpfungen konstruieren";
inline constexpr Text MQCA = "QCA/Implikanten";
inline constexpr Text MWriteDT = "Datentabelle schreiben";
inline constexpr Text MEditDT = "Datentabelle editieren";
inline constexpr Text MWriteTT = "Wahrheits(wert)tabelle schreiben";
inline constexpr Text MenuItem17 = "Wahrheitstabelle editieren";
inline constexpr Text MTTfromDT = "Datentabelle in Wahrheitstabelle umwandeln";
inline constexpr Text MenuItem14 = "QCA durchführen";
inline constexpr Text TorvaStyle = " TORVA-Style";
inline constexpr Text MenuItem19 = "Kriterium: WAHR";
inline constexpr Text MenuItem20 = "Kriterium: FALSCH";
inline constexpr Text MMemos = "Memos";
inline constexpr Text MTools = "Werkzeuge";
inline constexpr Text MConvert = "Dateien umwandeln: Version 7 -> Version 8";
inline constexpr Text MHelp = "Hilfe";
inline constexpr Text MContent = "Inhalt";
inline constexpr Text MenuItem6 = "Über TORVA 8";

// Titles the menu commands preset on their dialogs
inline constexpr Text TitlePartC = "Bestimmte Codes suchen";
inline constexpr Text TitleSubC = "Hierarchische Codierung: Untergeordnete Codes suchen";
inline constexpr Text TitleSuperC = "Suche nach eingebetteten Codes: Übergeordnete Codes";
inline constexpr Text TitleOverlappC = "Überlappende Codes suchen";
inline constexpr Text TitleMultipleC = "Suche nach Mehrfachcodierungen";
inline constexpr Text TitleCodeseq = "Codesequenzen suchen";
inline constexpr Text TitleUnusedC = "Nicht verwendete Codes suchen";
inline constexpr Text TitleCountC = "Häufigkeit von Codes";
inline constexpr Text TitleRep = "Code in  a l l e n  Dateien ersetzen";
inline constexpr Text TitleEditTable = "Wahrheitstabelle editieren";
inline constexpr Text TitleTTfromDT = "Datentabelle in Wahrheitstabelle umwandeln";
inline constexpr Text TitleMinimise = "Logische Minimierung: ";
inline constexpr Text ConvertWarning =
    "ACHTUNG:\rZuerst alle zu konvertierenden Dateien des Projekts\rvom Verzeichnis ..\\cod von "
    "TORVA 7\rins Verzeichnis ..\\cod von TORVA 8 kopieren.\rAlso die Datenfiles (z.B. "
    "poet*.*) des Projekts\rund alle Dateien, die mit dem Namen des Projekts\rbeginnen.";
inline constexpr Text ProjectSuffixOpen = " (Projekt: ";

// ---- Help viewer and about box ------------------------------------------------------------
inline constexpr Text HelpFileName = "help.txt";
inline constexpr Text AboutFileName = "about.txt";
inline constexpr Text HelpTitleSep = " -- ";
inline constexpr Text HelpTitle = "Hilfe";
inline constexpr Text HelpIndexLabel = "Konvertierung von Codes und Memos";
inline constexpr Text HelpSearchLabel = "Suche";
inline constexpr Text NothingFound = " Nichts gefunden!";
inline constexpr Text AboutTitle = "Über TORVA 8";
inline constexpr Text AboutNothingFound = " -- NICHTS GEFUNDEN -- ";

// ---- Critical distance --------------------------------------------------------------------
inline constexpr Text DistanceTitle = "Maximale Distanz ";
inline constexpr Text DistanceMemo1 =
    "Semantische Verknüpfungen zwischen codierten Segmenten müssen \r\nnäherungsweise durch die "
    "maximale Distanz zwischen den Segmenten \reingegrenzt werden.\r\nBeispiel:\r\nWir prüfen "
    "die Hypothese, dass eine Person im Interview  \rhäufig über sich nachdenkt, wenn sie ein "
    "Dilemma in ihrem \rAlltag angesprochen hat. In der Terminologie von TORVA:  \r\nAuf ein mit "
    "\"Dilemma\" codiertes Textsegment folgt häufig \rein mit \"Reflektion\" codiertes Segment. "
    "\rAber: \r\nWenn \"Reflektion\" irgendow im Text auftritt \r(5 Minuten oder 3 "
    "Transkriptseiten) nachdem ein Dilemma \rerwähnt wurde, besteht wahrscheinlich kein "
    "direkter \rZusammenhang.\r\nDeshalb muss als Hilfsmittel eine maximale Distanz zwischen "
    "\rkritischen Textsegmenten festgelegt werden.";
inline constexpr Text DistanceLabel1 = "Kritische Distanz für Suche/Verknüpfungen";
inline constexpr Text DistanceMemo2 =
    " Legen Sie die maximale Distanz \r zwischen kritischen Textsegmenten fest.\r\n Funde "
    "jenseits dieser Distanz \r werden nicht registriert.\r\r\n Die Distanzeinheit (d=1) ist "
    "definiert als \r eine Textzeile. \r\n Als Defaultwert ist 3 eingetragen. \r Ändern durch "
    "Klicken in der Spalte rechts!";
inline constexpr Text DistanceOk = "&OK";
inline constexpr Text DistanceClose = "&Close";

// ---- Editor fallback (our own viewer when no editor can be started) -----------------------
inline constexpr Text ViewerTitle = "Ergebnis";
inline constexpr Text ViewerClose = "Schließen";
inline constexpr Text ViewerFind = "Suchen";
inline constexpr Text ViewerNotFound = "Nicht gefunden: ";
// " 12345 Zeilen", while the file is still read: " 12345 Zeilen ..."
inline constexpr Text ViewerLines = " Zeilen";
inline constexpr Text ViewerReading = " ...";

} // namespace torva::str
