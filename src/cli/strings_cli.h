#pragma once
// The texts of the batch interface itself: usage errors, the usage hint and the frame of the
// help. They are German like the program. What each command and each of its arguments means
// is declared with the command (commands.cpp); the program's own messages stay in core's
// string table. "%s" is filled in by UsageError, in order.

#include "core/app/strings.h"

namespace torva::str {

// ---- Usage hint and help frame ------------------------------------------------------------
inline constexpr Text CliProgram = "torva8";
inline constexpr Text CliErrorPrefix = "torva8: ";
inline constexpr Text CliUsage = "Aufruf: ";
inline constexpr Text CliUsagePrg = "torva8 [--prg DIR] ";
// The one-line hint after a usage error before the command is known.
inline constexpr Text CliTopUsage =
    "Aufruf: torva8 [--prg DIR] [COMMAND [ARG...]]; die Befehle zeigt torva8 --help";
inline constexpr Text CliHelp =
    "Aufruf: torva8 [--prg DIR]                      startet das Programm mit Fenstern\n"
    "        torva8 [--prg DIR] COMMAND [ARG...]     führt einen Befehl ohne Fenster aus\n"
    "        torva8 COMMAND --help                   Aufruf und Argumente eines Befehls\n"
    "        torva8 --help | --version\n"
    "\n"
    "--prg DIR   das Programmverzeichnis der Installation (ohne Angabe: das "
    "Arbeitsverzeichnis)\n"
    "--          beendet die Optionen: jedes weitere Wort ist ein Argument, auch wenn es mit "
    "\"--\" beginnt\n";
inline constexpr Text CliCommandsHeading = "Befehle:";
inline constexpr Text CliArgumentsHeading = "Argumente:";
inline constexpr Text CliOptionsHeading = "Optionen:";
// After the meaning of an option that needs another one.
inline constexpr Text CliOnlyWithNote = " (nur zusammen mit %s)";
inline constexpr Text CliEndOfOptions =
    "Nach -- ist jedes Wort ein Argument, auch wenn es mit \"--\" beginnt.";
// A question as the console shows it, with the answer given for the user.
inline constexpr Text CliAnswerYes = "-> JA";
inline constexpr Text CliAnswerNo = "-> NEIN";

// ---- What the one parser refuses ----------------------------------------------------------
inline constexpr Text CliUnknownCommand = "unbekannter Befehl: %s";
inline constexpr Text CliUnknownOption = "unbekannte Option: %s";
// An option without the value(s) that follow it: the option, the value's name.
inline constexpr Text CliMissingValue = "nach %s fehlt %s";
inline constexpr Text CliGivenOnce = "%s nur einmal angeben";
inline constexpr Text CliGivenAtMost = "%s höchstens %s-mal angeben";
// An argument or option that must be given (or one of a group, joined by CliOr).
inline constexpr Text CliMissing = "es fehlt %s";
inline constexpr Text CliOr = " oder ";
inline constexpr Text CliExtraArgument = "überzähliges Argument: %s";
inline constexpr Text CliExclusive = "%s und %s schließen sich aus";
inline constexpr Text CliOnlyWith = "%s nur zusammen mit %s";
// A word that is none of an argument's choices, then the choices.
inline constexpr Text CliUnknownChoice = "unbekannte Auswahl: %s (möglich: %s)";

// ---- Values the commands refuse -----------------------------------------------------------
// An argument or option name, then the whole-number message of the input texts.
inline constexpr Text CliNamedValue = "%s: %s";
// Name, least, most, the value.
inline constexpr Text CliOutOfRange = "%s muss zwischen %s und %s liegen: %s";
inline constexpr Text CliMode = "MODE muss 10, 20, 21, 22, 23, 24, 30 oder 40 sein: %s";
inline constexpr Text CliOperator = "OPERATOR muss UND, ODER oder NICHT sein: %s";
inline constexpr Text CliPercent = "PERCENT muss ein Vielfaches von 5 von 5 bis 95 sein: %s";
// The highest column, the value.
inline constexpr Text CliCriterion =
    "CRITERION muss eine Spalte der Tabelle sein (1 bis %s oder ihr Buchstabe): %s";
inline constexpr Text CliNotRegisterCode = "kein Code des Coderegisters: %s";
inline constexpr Text CliNotSpeakerCode = "kein Sprechercode: %s";
inline constexpr Text CliNotConceptualCode = "kein konzeptueller Code: %s";
// A typed field (its argument name) that would split or break the line it is stored in.
inline constexpr Text CliLineBreak = "%s darf keinen Zeilenumbruch enthalten";
inline constexpr Text CliSeparator = "%s darf \"%s\" nicht enthalten";
inline constexpr Text CliEmptyNewCode = "NEW darf nicht leer sein";
// Structure number, count: more codes or distances than the structure has fields for.
inline constexpr Text CliStructureSlots = "zu viele Felder für Struktur %s (höchstens %s)";
inline constexpr Text CliStructureDistances = "zu viele Abstände für Struktur %s (höchstens %s)";
inline constexpr Text CliStructureCodes = "zu viele Codes für Struktur %s (höchstens %s)";
inline constexpr Text CliDistanceLength = "D hat höchstens 10 Zeichen: %s";
inline constexpr Text CliTableNameLength = "NAME hat mehr als 60 Zeichen: %s";
inline constexpr Text CliInvalidProjectName = "ungültiger Projektname: %s";
inline constexpr Text CliInvalidDefinitionName = "ungültiger Name der Definition: %s";
inline constexpr Text CliInvalidTableName = "ungültiger Tabellenname: %s";
inline constexpr Text CliTableNameEmpty = "der Tabellenname ist vor seinem ersten \".\" leer: %s";
// Directory, file.
inline constexpr Text CliNoDataFile = "keine Datendatei in %s: %s";
inline constexpr Text CliNoTable = "keine Tabelle in %s: %s";
inline constexpr Text CliNoArchive = "kein Archiv in %s: %s";
inline constexpr Text CliNoBackupSet = "keine Sicherung %s im Metacode-Verzeichnis";
inline constexpr Text CliTableCases = "eine Tabelle hat 2 bis 1000 Fälle (ROW-Argumente)";
inline constexpr Text CliTableConditions = "eine Tabelle hat 2 bis 12 Bedingungen (Werte je ROW)";
inline constexpr Text CliUnevenRows = "jede ROW braucht gleich viele Werte";
inline constexpr Text CliDataCells =
    "ein Wert ist leer oder enthält ein anderes Zeichen als -0123456789 und Leerzeichen";
inline constexpr Text CliTruthCells = "ein Wert ist leer oder enthält ein anderes Zeichen als die "
                                      "Buchstaben a bis l, A bis L und Leerzeichen";

} // namespace torva::str
