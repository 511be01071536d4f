/*
 * Defines the German captions, messages, help texts, file-name pieces and report fragments of the
 * QCA tools as C++17 inline constexpr variables, so every translation unit that includes the
 * header shares one object per name. Constants ending in a digit are consecutive fragments of one
 * message. A runtime value such as a file name, case number or condition letter goes between each
 * pair of fragments, as the comments above them show. The file-name pieces repeat one another. The
 * condition letters, the truth-value characters and the limit named in the messages all rest on
 * the twelve letters A to L, so these constants must change together.
 */
#pragma once
// The texts of the qualitative comparative analysis: data and truth tables, their editor, the
// conversion by critical percentage and the Boolean minimisation.

#include "core/app/strings.h"

namespace torva::str {

// ---- Table files --------------------------------------------------------------------------
inline constexpr Text ConditionLetters = "ABCDEFGHIJKL";
// DataTableMask and TruthTableMask spell out "*" + suffix + TableExtension, e.g. "*" + "_DT" +
// ".csv" = "*_DT.csv". The text "_DT.csv" also appears inside PresetNameEditDT and
// TitleSuffixEditDT, so a changed suffix or extension has to be repeated in all of them.
inline constexpr Text DataTableSuffix = "_DT";
inline constexpr Text TruthTableSuffix = "_TT";
inline constexpr Text TableExtension = ".csv";
inline constexpr Text DataTableMask = "*_DT.csv";
inline constexpr Text TruthTableMask = "*_TT.csv";
// Holds only a minus sign, the ten digits and a blank, so cells written with these characters hold
// whole numbers, possibly negative; neither a decimal point nor a comma is among them.
inline constexpr Text DataTableCharacters = "-0123456789 ";
// Holds twelve lower-case letters a to l, a blank, then A to L. Per the help texts an upper-case
// condition letter means TRUE and a lower-case one FALSE, which gives one pair for each of the
// twelve letters of ConditionLetters.
inline constexpr Text TruthTableCharacters = "abcdefghijkl ABCDEFGHIJKL";

// ---- Table editor f_impldw ----------------------------------------------------------------
inline constexpr Text ImpldwCaptionData = "Datentabelle schreiben/editieren";
inline constexpr Text ImpldwCaptionTruth = "Wahrheitstabelle schreiben/editieren";
inline constexpr Text ImpldwRows = "Fälle";
inline constexpr Text ImpldwCols = "Bedingungen";
inline constexpr Text ImpldwChooseText = "Text auswählen:";
// Each preset pairs with the title suffix named like it: "*.csv" with " (*.csv)" and "*_DT.csv"
// with " (*_DT.csv)". The truth-table preset "*.att" has a title suffix that names both .att and
// .csv.
inline constexpr Text PresetNameWriteDT = "*.csv";
inline constexpr Text PresetNameEditDT = "*_DT.csv";
inline constexpr Text PresetNameTT = "*.att";
inline constexpr Text TitleSuffixWriteDT = " (*.csv)";
inline constexpr Text TitleSuffixEditDT = " (*_DT.csv)";
inline constexpr Text TitleSuffixTT = " (*.att/*.csv)";
inline constexpr Text EnterNameToSave = "Name zum Speichern eingeben";
inline constexpr Text OverwriteTitle = "Achtung:";
// "Eine Tabelle " + "\r" + file name + "\r" + " ist schon vorhanden -\rwollen Sie ..."
inline constexpr Text OverwriteTable1 = "Eine Tabelle ";
inline constexpr Text OverwriteTable2 =
    " ist schon vorhanden -\rwollen Sie diese Tabelle überschreiben?";
// "Die Tabelle wird gespeichert in " + "\r\n" + table file + "\r\n" + fixed-width copy
inline constexpr Text TableSavedIn = "Die Tabelle wird gespeichert in ";
inline constexpr Text UnsafeTableName = "Dieser Name ist als Dateiname nicht möglich:\r";

// ---- Conversion f_impltr ------------------------------------------------------------------
inline constexpr Text ImpltrCaption = "Datentabelle in Wahrheitstabelle umwandeln";
// The critical percentage sits between the two pieces: 50 gives "Wahrheitswerte (kritischer
// Prozentwert: 50%)".
inline constexpr Text CutoffCaption1 = "Wahrheitswerte (kritischer Prozentwert: ";
inline constexpr Text CutoffCaption2 = "%)";
// ConversionHelp divides by each column's standard deviation. A condition with the same value in
// every case has deviation 0, which is the case this text names, and it asks the user to drop that
// condition.
inline constexpr Text ZeroDivision = "Division durch NULL - prüfen Sie Ihre Daten\rauf "
                                     "Bedingungen ohne Variation\rund entfernen Sie diese "
                                     "Bedingungen!";
// "Tabelle " + file path + " gespeichert!"
inline constexpr Text TruthTableSaved1 = "Tabelle ";
inline constexpr Text TruthTableSaved2 = " gespeichert!";
// The entered value follows "Eingegeben: ". The set this text allows is 5, 10, ..., 95, nineteen
// values, so 50 meets the rule while 52 and 100 do not.
inline constexpr Text PercentNotAllowed =
    "Der kritische Prozentwert muss ein Vielfaches von 5\rzwischen 5 und 95 sein.\rEingegeben: ";
// "Kein ganzzahliger Wert: " + value + "\r(Fall " + n + ", Bedingung " + letter + ")"
inline constexpr Text NotWholeNumber1 =
    "Die Umwandlung wird abgebrochen:\rkein ganzzahliger Wert \"";
inline constexpr Text NotWholeNumber2 = "\"\r(Fall ";
inline constexpr Text NotWholeNumber3 = ", Bedingung ";
inline constexpr Text NotWholeNumber4 = ")";
// A worked case of the rule this text states: a column with values 2, 4 and 6 has mean 4. At 50%
// (critical value 0) the 2 gets z below 0 and so a lower-case letter. The 4 (z = 0, not below) and
// the 6 get upper-case letters.
inline constexpr Text ConversionHelp =
    "Umwandlung einer Datentabelle in eine Wahrheitstabelle\r\r"
    "Jede Bedingung (Spalte) wird über alle Fälle standardisiert:\r"
    "z = (Wert - Mittelwert) / Standardabweichung.\r\r"
    "Liegt z unter dem kritischen Wert des gewählten Prozentwerts,\r"
    "wird die Zelle FALSCH (kleiner Buchstabe), sonst WAHR (großer Buchstabe).\r"
    "Bei 50% ist der kritische Wert 0: Werte unter dem Mittelwert werden FALSCH.\r\r"
    "1. Eine Datentabelle (*_DT.csv) anklicken.\r"
    "2. Den kritischen Prozentwert (5 bis 95, in Schritten von 5) wählen.\r"
    "3. \"Weiter\" wandelt um, \"OK\" öffnet das Feld für den Namen.\r"
    "4. Die Wahrheitstabelle wird als Name + \"_TT.csv\" im Ergebnisverzeichnis gespeichert.";

// ---- Reading tables -----------------------------------------------------------------------
// "Die Tabelle " + name + " hat " + n + " Bedingungen -\r..."
inline constexpr Text TooManyConditions1 = "Die Tabelle ";
inline constexpr Text TooManyConditions2 = " hat ";
// The limit of 12 named here must equal the length of ConditionLetters and the length of each case
// half of TruthTableCharacters.
inline constexpr Text TooManyConditions3 =
    " Bedingungen -\rhöchstens 12 Bedingungen (A bis L) sind möglich!";
// "Die Tabelle " + name + " enthält keine Bedingungen!"
inline constexpr Text NoConditions1 = "Die Tabelle ";
inline constexpr Text NoConditions2 = " enthält keine Bedingungen!";
// "Die Wahrheitstabelle " + name + " ist nicht lesbar:\rdie letzte Zeile muss die Fallzahl "
// + n + " tragen (gefunden: \"" + label + "\")."
inline constexpr Text BadLastLabel1 = "Die Wahrheitstabelle ";
inline constexpr Text BadLastLabel2 = " ist nicht lesbar:\rdie letzte Zeile muss die Fallzahl ";
inline constexpr Text BadLastLabel3 = " tragen (gefunden: \"";
inline constexpr Text BadLastLabel4 = "\").";
// "Die Wahrheitstabelle " + name + " ist nicht lesbar:\rFall " + n + ", Bedingung " + X +
// ": \"" + v + "\" -\rerlaubt sind nur " + X + " (WAHR) und " + x + " (FALSCH)."
inline constexpr Text BadTruthValue1 = "Die Wahrheitstabelle ";
inline constexpr Text BadTruthValue2 = " ist nicht lesbar:\rFall ";
inline constexpr Text BadTruthValue3 = ", Bedingung ";
inline constexpr Text BadTruthValue4 = ": \"";
inline constexpr Text BadTruthValue5 = "\" -\rerlaubt sind nur ";
inline constexpr Text BadTruthValue6 = " (WAHR) und ";
inline constexpr Text BadTruthValue7 = " (FALSCH).";
// "Die Datei " + name + " ist nicht vorhanden!"
inline constexpr Text FileMissing1 = "Die Datei ";
inline constexpr Text FileMissing2 = " ist nicht vorhanden!";

// ---- Minimisation f_implgo / f_implgn -----------------------------------------------------
inline constexpr Text MinimiseCaption = "Logische Minimierung: ";
inline constexpr Text AllTrue = "Das Kriterium ist in allen Konfigurationen \"WAHR\".";
inline constexpr Text AllFalse = "Das Kriterium ist in allen Konfigurationen \"FALSCH\".";
inline constexpr Text ChooseTruthTable = "Auswahl einer\rWahrheitswert-\rtabelle";
inline constexpr Text NoTruthTableChosen = "*.att";
inline constexpr Text Selection = "Selektion";
inline constexpr Text Configurations = "Konfigurationen";
inline constexpr Text ConditionsChooseCriterion =
    "Bedingungen: Eine Bedingung auswählen als Kriterium";
inline constexpr Text PopupPrint = "&Print";
inline constexpr Text PopupSaveCsv = "Save (CSV)";
inline constexpr Text ChooseCriterion =
    "Kriterium auswählen -\rauf einen Buchstaben der Spaltenköpfe klicken!";
inline constexpr Text CannotReduce =
    "Weitere Reduktion nicht möglich -\rMinimimierung abgebrochen!";
// The M and E this text explains are the letters of MLinePrefix and ELinePrefix, and the legend
// file it describes uses LegendExtension, so those constants and this text must change together.
inline constexpr Text MinimiseHelp =
    "Logische Minimierung (Boolesche Minimierung nach Quine-McCluskey)\r\r"
    "1. Eine Wahrheitstabelle (*_TT.csv) anklicken und \"Selektion\" wählen.\r"
    "   Die Tabelle zeigt jede Konfiguration der Bedingungen einmal.\r"
    "2. Auf den Buchstaben einer Spalte im Tabellenkopf klicken:\r"
    "   diese Bedingung ist das Kriterium.\r"
    "3. \"OK\" minimiert die Konfigurationen, in denen das Kriterium WAHR\r"
    "   (bzw. FALSCH) ist, zu Primimplikanten (M) und essentiellen\r"
    "   Implikanten (E). Großbuchstabe = WAHR, Kleinbuchstabe = FALSCH.\r\r"
    "Der Bericht nennt zu jedem Implikanten die Fälle (Zeilen der Tabelle).\r"
    "Eine Datei Name + \".bed\" neben der Wahrheitstabelle kann die Bedingungen\r"
    "erläutern; ihre Zeilen werden in den Bericht übernommen.";

// Working file and report
inline constexpr Text ImpFileName = "imp$$$.imp";
inline constexpr Text MLinePrefix = "M = ";
inline constexpr Text ELinePrefix = "E = ";
inline constexpr Text ImplicantSeparator = " + ";
inline constexpr Text SecondaryMarker = "< ";
inline constexpr Text LegendExtension = ".bed";
// Gives one suffix for each truth value of the criterion, matching ReportTrue and ReportFalse: T
// goes with WAHR and F with FALSCH.
inline constexpr Text ReportSuffixTrue = "_Output_T.txt";
inline constexpr Text ReportSuffixFalse = "_Output_F.txt";
inline constexpr Text ReportFile = "Boolesche Minimierung - Datei: ";
inline constexpr Text ReportCriterion = "Kriterium: Bedingung ";
inline constexpr Text ReportTrue = " / WAHR";
inline constexpr Text ReportFalse = " / FALSCH";
inline constexpr Text ReportImplicants = "Implikant/en";
inline constexpr Text ReportCases = "FÄLLE:";
inline constexpr Text ReportEssential = "Essentielle Implikanten";
inline constexpr Text ReportArrow = "---> ";
inline constexpr Text ReportImplicantNo = ". Implikant: ";
inline constexpr Text ReportCasesOf = " - Fälle:";
inline constexpr Text ReportImplicant = "Implikant ";
inline constexpr Text ReportCaseCount = " Fälle";

} // namespace torva::str
