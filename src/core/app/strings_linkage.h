/*
 * Holds the texts of linkage analysis as Text constants in torva::str: the dialog captions, labels
 * and help, the messages, and the pieces that listings join into headings and lines. Many
 * constants are fragments whose leading or trailing spaces only make sense once they are joined to
 * a name or a number. Inside a literal, "\r" starts a new line of the message. The numbered item
 * texts follow the numbers that the help texts use, so both have to change together.
 */
#pragma once
// The texts of linkage analysis: the dialogs f_lipre, f_lipre2 and f_licon and the listings
// their runs write.

#include "core/app/strings.h"

namespace torva::str {

// ---- Shared by the three dialogs ----------------------------------------------------------
inline constexpr Text LinkNoRegister = "Schlüsselwort oder Textsegment eingeben!";
inline constexpr Text LinkCheckEntries = "Bitte, überprüfen Sie die Eingaben";
// Has a leading space and no subject, so it is appended to whatever was not found, e.g. a code
// name followed by " nicht gefunden!".
inline constexpr Text LinkNotFound = " nicht gefunden!";
inline constexpr Text LinkQuestionTitle = "Achtung:";
// The "\r" splits the question into two lines just before "Sequenz-Codes".
inline constexpr Text LinkInsertQuestion =
    "Wollen Sie die gefundenen Verknüpfungen als \rSequenz-Codes in die Code-Dateien einfügen?";
// Labels the field for a sequence code; LiPreHelpStructure ties entering one to inserting the
// found linkages into the code files.
inline constexpr Text LinkSequenceLabel = "Sequenzcode:";
// Our own: a data-file list that is missing or names no data file.
inline constexpr Text LinkNoDataFiles = "Die Dateiliste des Projekts enthält keine Datei!";

// ---- Listings -----------------------------------------------------------------------------
inline constexpr Text LinkHeading = "Verknüpfungsanalyse - vorgefertigte Struktur:";
// The leading space and arrow set the header off, and the file name follows directly after the
// colon and space.
inline constexpr Text LinkFileHeader = " --> Datei: ";
// Follows a count, e.g. "3" + " Bestätigung/en".
inline constexpr Text LinkConfirmations = " Bestätigung/en";
inline constexpr Text LinkDistance = "Distanz ";
// The 1/2 and 2/3 labels name the two distances of the three-code chain in structure 3.
inline constexpr Text LinkDistance12 = "Distanz 1/2 ";
inline constexpr Text LinkDistance23 = "Distanz 2/3 ";
// The suffixes 4, 5 and 9 match structures LiPre4, LiPre5 and LiPre9, whose distance each label
// spells out.
inline constexpr Text LinkDistance4 = "Distanz 1 oder 2 -> 3: ";
inline constexpr Text LinkDistance5 = "Distanz 1 oder 2 oder 3 -> 4: ";
inline constexpr Text LinkDistance9 = "1/2 eingebettet, Distanz 1/3 ";
inline constexpr Text LinkCondition = "BEDINGUNG ";
inline constexpr Text LinkConditionColon = " BEDINGUNG: ";
// The numbered pair suits a structure with two conditions, as LiPreHelpSelect describes for
// structure 7.
inline constexpr Text LinkCondition1 = "1. BEDINGUNG: ";
inline constexpr Text LinkCondition2 = "2. BEDINGUNG: ";
// "/$" is the prefix of speaker codes, as the help texts write them.
inline constexpr Text LinkInSpeaker = " im Sprechersegment (/$...)";
// Padded on both sides so that code names can be joined directly, e.g. "A" + " UND " + "B".
inline constexpr Text LinkAnd = " UND ";
inline constexpr Text LinkOr = " ODER ";
inline constexpr Text LinkOmitted = "/.../";

// ---- Predefined structures (f_lipre) ------------------------------------------------------
inline constexpr Text LiPreTitle = "Verknüpfungsstrukturen anwenden";
inline constexpr Text LiPreGeneral = "Generelle Analyse";
inline constexpr Text LiPreSelect = "Select a linkage structure:";
// Items 1 to 12 carry their numbers inside the text, and LiPreHelpSelect refers to the same
// numbers. Renumbering one of them means editing the other as well.
inline constexpr Text LiPre1 = "1. (Code 1 AND Code 2) in defined distance, positive cases only";
inline constexpr Text LiPre2 =
    "2. (Code 1 AND Code 2) in defined distance, positive and negative cases";
inline constexpr Text LiPre3 =
    "3. (Code 1 AND Code 2 AND Code 3), defined distances between 1/2 and  2/3";
inline constexpr Text LiPre4 = "4. ((Code 1 OR Code 2) AND Code 3)  -> Code 3 in defined distance";
inline constexpr Text LiPre5 = "5. ((C1 OR C2 OR C3) AND C4)  -> Code 4 in defined distance";
inline constexpr Text LiPre6 =
    "6. ((C1 AND C2) -> in defined distance <- AND C3 -> in any distance";
inline constexpr Text LiPre7 =
    "7. ((C1 AND C2) -> in def. Distanz <-  AND (C3 AND C4)  -> in any distance";
inline constexpr Text LiPre8 =
    "8. ((Code 1 AND (Code 2 AND Code 3) -> C2, C3 within segment of C1)";
inline constexpr Text LiPre9 =
    "9. ((C1 AND C2) -> C2 within C1 <-  AND C3 -> in defined distancefrom C1)";
inline constexpr Text LiPre10 =
    "10. ((Speaker-Code1 AND C2 [AND C3] [AND C4] ) -> 3, 4 in def. dist.from 2))";
inline constexpr Text LiPre11 =
    "11. ((Code 1 AND Code 2) OR (Code 3 AND Code 4)) -> def. dist.betw. 1/2 | 3/4";
inline constexpr Text LiPre12 =
    "12. ((Code 1 OR Code 2) AND (Code 3 OR Code 4)) -> def. dist. betw. 1|2 / 3|4";
// Each help line begins with a space, and "\r\r" leaves a blank line between sections.
inline constexpr Text LiPreHelpSelect =
    " Verknüpfungsstrukturen:\r\r Jede Struktur ist eine kleine Hypothese darüber, wie Codes\r"
    " gemeinsam auftreten:\r\r 1./2. Code 1 und Code 2 beginnen innerhalb einer Distanz\r"
    "       (nur positive Fälle bzw. auch negative Fälle).\r"
    " 3. Eine Kette von drei Codes mit zwei Distanzen.\r"
    " 4./5. Einer von zwei (drei) Codes, dann ein weiterer Code in der Distanz.\r"
    " 6./7. Ein Codepaar unter einer (zwei) Bedingung(en), die irgendwo in der Datei gilt.\r"
    " 8. Zwei Codes im Segment eines dritten Codes.\r"
    " 9. Ein eingebetteter Code und ein Code in der Distanz.\r"
    " 10. Codes im Segment eines Sprechers (/$...).\r"
    " 11. Eines von zwei Codepaaren.\r"
    " 12. Einer von zwei Codes in der Distanz zu einem von zwei anderen Codes.";
// Covers both the picking of codes into structure fields and the distances, which are counted in
// lines or tenths of a second.
inline constexpr Text LiPreHelpStructure =
    " Wählen Sie die kritischen Codes durch Anklicken in der Codeliste aus:\r"
    " jeder Code kommt in das erste leere Feld der Struktur.\r"
    " Doppelklick auf ein Feld leert es wieder.\r\r"
    " Tragen Sie die Distanzen ein (Zeilen oder Zehntelsekunden).\r"
    " Wenn Sie einen Sequenzcode eingeben, können die gefundenen\r"
    " Verknüpfungen in die Code-Dateien eingefügt werden.\r\r"
    " Die Distanz zu Sprechercodes (/$...) wird automatisch auf 0 gesetzt.";

// ---- Speaker comparison (f_lipre2) --------------------------------------------------------
inline constexpr Text LiSpeakTitle = "Vergleich von 2 Sprechern";
inline constexpr Text LiSpeakSelect = "Select linkage structure (S1 = Speaker 1; S2 = Speaker 2):";
inline constexpr Text LiSpeaker = "Sprecher";
// Appended to LiSpeaker to give "Sprecher 1:" and "Sprecher 2:".
inline constexpr Text LiSpeaker1 = " 1:";
inline constexpr Text LiSpeaker2 = " 2:";
// LiArrow has no spaces. LiSpeakArrow and LiSpeakConnectorShort are both " -> ", and
// LiSpeakConnector adds one more space after the arrow.
inline constexpr Text LiArrow = "->";
inline constexpr Text LiSpeakArrow = " -> ";
// The numbers 1 to 13 match the groups of LiSpeakHelp (1., 2./3., 4.-6., 7.-9., 10.-13.).
inline constexpr Text LiSpeak1 = "1. S1: Code A -> S2: Code B ";
inline constexpr Text LiSpeak2 = "2. S1: Code A -> S2: (Code B UND Code C)";
inline constexpr Text LiSpeak3 = "3. S1: Code A -> S2: (Code B ODER Code C)";
inline constexpr Text LiSpeak4 = "4. S1: (Code A UND Code B) -> S2: Code C";
inline constexpr Text LiSpeak5 = "5. S1: (Code A UND Code B) -> S2: (Code C UND Code D)";
inline constexpr Text LiSpeak6 = "6. S1: (Code A UND Code B) -> S2: (Code C ODER Code D)";
inline constexpr Text LiSpeak7 = "7. S1: (Code A ODER Code B) -> S2: Code C";
inline constexpr Text LiSpeak8 = "8. S1: (Code A ODER Code B) -> S2: (Code C UND Code D)";
inline constexpr Text LiSpeak9 = "9. S1: (Code A ODER Code B) -> S2: (Code C ODER Code D)";
inline constexpr Text LiSpeak10 = "10. S1: (Code A UND (Code B ODER Code C)) -> S2: Code D";
inline constexpr Text LiSpeak11 =
    "11. S1: (Code A UND (Code B ODER Code C)) -> S2: (Code D UND Code E)";
inline constexpr Text LiSpeak12 =
    "12. S1: (Code A UND (Code B ODER Code C)) -> S2: (Code D or Code E)";
inline constexpr Text LiSpeak13 =
    "13. S1: (Code A UND (Code B ODER Code C)) -> S2: (Code D UND (Code E ODER Code F))";
inline constexpr Text LiSpeakConnector = " ->  ";
inline constexpr Text LiSpeakConnectorShort = " -> ";
// The last line sets an order of clicks: the two speaker codes first, then the codes.
inline constexpr Text LiSpeakHelp =
    " Generell gilt: Codes bei Sprecher 1 können mit Codes bei Sprecher 2\r"
    " verknüpft werden. Für jeden Redebeitrag von Sprecher 1 wird der folgende\r"
    " Redebeitrag von Sprecher 2 betrachtet.\r\r"
    " 1. Sagt Sprecher 1 A, antwortet Sprecher 2 mit B?\r"
    " 2./3. ... antwortet Sprecher 2 mit B UND C bzw. B ODER C?\r"
    " 4.-6. Sagt Sprecher 1 A UND B, antwortet Sprecher 2 mit C (UND/ODER D)?\r"
    " 7.-9. Sagt Sprecher 1 A ODER B, antwortet Sprecher 2 mit C (UND/ODER D)?\r"
    " 10.-13. Sagt Sprecher 1 A UND (B ODER C), antwortet Sprecher 2 mit D\r"
    "         (UND E, ODER E, UND (E ODER F))?\r\r"
    " Derselbe Code darf auf beiden Seiten stehen (Sprecher 2 wiederholt Sprecher 1).\r"
    " Zuerst die beiden Sprechercodes (/$...) anklicken, dann die Codes.";

// ---- User-built linkages (f_licon) --------------------------------------------------------
inline constexpr Text LiConTitle = "Verknüpfungen konstruieren";
inline constexpr Text LiConCreate = "Erstellen";
inline constexpr Text LiConLoad = "Laden";
inline constexpr Text LiConChoose = "Auswahl einer Verknüpfung";
// The same extension in three forms: a wildcard pattern, a suffix with its dot, and the bare
// suffix without the dot.
inline constexpr Text LiConMask = "*.ali";
inline constexpr Text LiConExtension = ".ali";
inline constexpr Text LiConExtensionNoDot = "ali";
inline constexpr Text LiConOperator = "Operator";
inline constexpr Text LiConCode = "Code";
// The button captions are padded on both sides. LiConAnd, LiConOr and LiConNot only have a leading
// space, so they can follow other text.
inline constexpr Text LiConAndButton = " UND ";
inline constexpr Text LiConOrButton = " ODER ";
inline constexpr Text LiConNotButton = " NICHT";
inline constexpr Text LiConNotHint = "General condition - distance is irrelevant";
// The "\r" breaks wrap this label into four short lines.
inline constexpr Text LiConDistanceMemo =
    "Maximale Distanz\rzwischen Text-\rsegmenten: Anzahl\rder Zeilen";
inline constexpr Text LiConSave = "Speichern";
inline constexpr Text LiConGo = " LOS! ";
// The "&" marks the following letter as the keyboard accelerator of the caption, the usual
// convention for Windows control captions.
inline constexpr Text LiConNameOk = "O&K";
inline constexpr Text LiConAnd = " UND";
inline constexpr Text LiConOr = " ODER";
inline constexpr Text LiConNot = " NICHT";
inline constexpr Text LiConNothingChosen =
    "Keine Verknüpfung ausgewählt und/oder nichts gespeichert";
inline constexpr Text LiConInvalid = "Keine gültige Verknüpfungskonstruktion!";
inline constexpr Text LiConOperatorMissing = "Logischer Operator fehlt für";
inline constexpr Text LiConSaveAs = "Die Verknüpfung wird gespeichert als ";
// The name of the existing construction goes between LiConExists1 and LiConExists2, and the second
// part starts a new line.
inline constexpr Text LiConExists1 = "Es gibt schon eine Verknüpfungskonstruktion ";
inline constexpr Text LiConExists2 = " -\rwollen Sie diese überschreiben?";
// Two adjacent literals are joined by the compiler into one text. The "\r" puts the demand for a
// conceptual code on its own line.
inline constexpr Text LiConOnlySlashCodes =
    "Es wurden nur Profilcodes bzw. Sprechercodes eingegeben.\rMindestens ein konzeptueller "
    "Code nötig!";
inline constexpr Text LiConProfileCodes = " Testen Sie Profilcodes mit einer Tabellenanalyse. ";
// Our own: a construction run without elements or without a distance (the dialog waits for
// them; a batch command says why it ends), and a structure that makes no sequences.
inline constexpr Text LiConNoElements =
    "Keine Verknüpfungskonstruktion: es wurde kein vollständiges Element (Operator und Code) "
    "angegeben.";
// Asks for digits only, the same rule that LiConDigitsOnly states for typed input.
inline constexpr Text LiConNoDistance =
    "Keine kritische Distanz angegeben: bitte eine Zahl (nur Ziffern) eingeben.";
// The structure's name goes between LinkNoSequences and LinkNoSequencesEnd, which also begins with
// a line break.
inline constexpr Text LinkNoSequences = "Die Struktur ";
inline constexpr Text LinkNoSequencesEnd =
    " bildet keine Sequenzen:\res werden keine Sequenz-Codes in die Code-Dateien eingefügt.";
inline constexpr Text LiConDigitsOnly = "Nur Ziffern als Eingabe erlaubt!";
// The limit of two matches the "höchstens zweimal" of LiConHelp, so the two texts must agree.
inline constexpr Text LiConTooManyNot =
    "Maximal zwei \"NICHT\"-Operatoren - \r\"NICHT\" definiert generelle Bedingung\rwie "
    "Profilcodes in der Tabellenanalyse.";
// The data location follows directly after "in ".
inline constexpr Text LiConHeading = "VERKNÜPFUNGSANALYSE  : Daten in ";
inline constexpr Text LiConConstruction = "Verknüpfungskonstruktion:";
inline constexpr Text LiConDist = " Dist. ";
// The help states the limits of a construction: up to five codes, the first row always UND, at
// most two NICHT, and one speaker code, which must come first.
inline constexpr Text LiConHelp =
    " Bis zu fünf Codes können miteinander logisch verknüpft werden.\r\r"
    " Klicken Sie einen Code in der Codeliste an: er kommt in die erste freie Zeile.\r"
    " Mit den Knöpfen UND, ODER, NICHT setzen Sie den Operator der ersten Zeile\r"
    " ohne Operator. Die erste Zeile hat immer UND.\r\r"
    " UND: der Code muss innerhalb der Distanz vorkommen.\r"
    " ODER: der Code ist eine Alternative zum Code davor.\r"
    " NICHT: der Code darf nicht vorkommen (generelle Bedingung, höchstens zweimal).\r\r"
    " Nur ein Sprechercode ist erlaubt, und zwar immer an erster Stelle.\r"
    " Zeilen lassen sich mit der Maus vertauschen; Doppelklick leert eine Zelle.";

} // namespace torva::str
