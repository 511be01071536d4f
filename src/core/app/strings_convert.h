#pragma once
// Texts of the conversion of version-7 projects (the dialog f_convert and convert-v7).

#include "core/app/strings.h"

namespace torva::str {

inline constexpr Text ConvertProjectMask = "*.prj";
inline constexpr Text ConvertChooseProject = "Projekt auswählen:";
inline constexpr Text ConvertTextFiles = "Textdateien in diesem Projekt: ";

// The overview of a chosen project.
inline constexpr Text ConvertIndent = "   ";
// "Code: " + "-" + "Datei " + ":"
inline constexpr Text ConvertCodingFiles = "Code: -Datei :";
// " NEIN ": a file of the project that is not there.
inline constexpr Text ConvertMissing = " NEIN ";
inline constexpr Text ConvertRegister = "Coderegister";
// "Memo" + "-" + "Datei "
inline constexpr Text ConvertMemoFile = "Memo-Datei ";
inline constexpr Text ConvertMemos = "Memos";
inline constexpr Text ConvertRegisterExt = ".amc";
inline constexpr Text ConvertMemoExt = ".ame";
// Converted memos name the recording: the data file's last 3 characters become "mp3".
inline constexpr Text ConvertMemoDataExt = "mp3";

// The original bytes of a converted file are kept under its name + ".v7".
inline constexpr Text ConvertBackupExt = ".v7";

inline constexpr Text ConvertHelp =
    " ACHTUNG: \r Kopieren Sie zuerst alle Dateien des Projekts,\r das konvertiert werden soll "
    "\r aus dem Ordner \\cod von TORVA 7 \r in den Ordner \\cod von TORVA 8. \r Die Namen "
    "dieser Dateien beginnen alle mit dem Namen\r des Projekts (z.B.: poet*.*) \r\r Die "
    "Konvertierungsfunktion benötigt die Projektdatei *.prj,\r in der die Dateien des Projekts "
    "verzeichnet sind.\r Wählen Sie die passende Projektdatei aus (*.prj) \r und klicken Sie "
    "dann auf \"OK\".";

// A project file whose name lines are no file names of the code directory.
inline constexpr Text ConvertBadProjectFile =
    "Die Projektdatei nennt kein Projekt und keine Liste der Datenfiles: ";
// The batch command: a project file that the code directory does not hold.
inline constexpr Text ConvertNoSuchProjectFile = "Keine solche Projektdatei: ";

// Files left alone because they are not in the version-7 layout; each file follows on a
// line of its own: "   " + name + " (Zeile n: " + reason + ")".
inline constexpr Text ConvertSkipped =
    "Nicht umgewandelt, weil nicht im Format von Version 7\r(schon umgewandelt oder "
    "beschädigt?):";
inline constexpr Text ConvertSkipLine = "Zeile ";
inline constexpr Text ConvertNoPositions = "keine Zahlen in den Spalten 1-10 und 11-20";
inline constexpr Text ConvertPositionTooLarge = "Position größer als 99999";
inline constexpr Text ConvertRegisterBar = "enthält \"|\"";
inline constexpr Text ConvertMemoTooShort = "kürzer als 135 Zeichen";
inline constexpr Text ConvertMemoBar = "\"|\" in Dateiname oder Position";
inline constexpr Text ConvertAlreadyConverted =
    "schon umgewandelt: die alte Fassung ist die Kopie \".v7\"";
inline constexpr Text ConvertCopyDiffers =
    "die Kopie \".v7\" hält eine andere Fassung: beide bleiben, wie sie sind";

// Coding files still in the version-7 layout, which every run over the project leaves out
// instead of reading them as version-8 files; each file follows on a line of its own.
inline constexpr Text ConvertOldLayoutLeftOut =
    "Diese Codierdateien haben noch das Format von Version 7 und werden übergangen:";
inline constexpr Text ConvertOldLayoutHint = "Umwandeln mit \"Werkzeuge\" > \"Dateien umwandeln\".";

} // namespace torva::str
