/*
 * German texts of the REFI-QDA export and import of ".qdpx" archives. They cover menu items and
 * dialog labels, the checks that refuse an archive before anything is written, the XML parser's
 * and libzip's reasons, the step that moves staged files into the installation, and the lines of
 * the import report. Many texts are pieces the caller completes: those ending in ": " or "\r" take
 * a name, path or number after them, those starting with ": " or ", " follow one, and those with
 * %s take a value. A change of punctuation therefore shows in every composed message.
 */
#pragma once
// Texts of the REFI-QDA exchange: export and import of ".qdpx" project archives.

#include "core/app/strings.h"

namespace torva::str {

// Menu "Projekt"
inline constexpr Text MExportQdpx = "Exportieren (REFI-QDA)…";
// Like the export item, ends in the single UTF-8 character "…", not three dots.
inline constexpr Text MImportQdpx = "Importieren (REFI-QDA)…";

// Dialogs
inline constexpr Text ExportQdpxTitle = "Projekt exportieren (REFI-QDA)";
inline constexpr Text ImportQdpxTitle = "Projekt importieren (REFI-QDA)";
inline constexpr Text QdpxFileLabel = "Archivdatei (.qdpx):";
inline constexpr Text QdpxChoose = "Auswählen…";
// The filter's pattern and QdpxExtension name the same lowercase extension; a change to one
// belongs in both.
inline constexpr Text QdpxFilter = "REFI-QDA-Projekt (*.qdpx)";
inline constexpr Text QdpxProjectLabel = "Projekt:";
inline constexpr Text QdpxNewProjectLabel = "Name des neuen Projekts:";
inline constexpr Text QdpxExportButton = "Exportieren";
inline constexpr Text QdpxImportButton = "Importieren";
inline constexpr Text QdpxNoFileChosen = "Keine Archivdatei ausgewählt!";
inline constexpr Text QdpxExtension = ".qdpx";

// Export
inline constexpr Text ExportNoProject =
    "Kein Projekt geöffnet!\r\r  \"Projekt öffnen\" im Menu \"Projekt\" auswählen!";
// Composed as ExportFileExists + path + ExportOverwrite: the message reads "Die Datei gibt es
// schon:", then the path on its own line, then a blank line and "Überschreiben?".
inline constexpr Text ExportFileExists = "Die Datei gibt es schon:\r";
inline constexpr Text ExportOverwrite = "\r\rÜberschreiben?";
inline constexpr Text ExportDone = "REFI-QDA-Export abgeschlossen.";
inline constexpr Text ExportNotExported = "Nicht exportiert:";
inline constexpr Text ExportDataFileMissing = "Datendatei fehlt (mit ihren Codierungen): ";
// The quoted menu path names MTools and the start of MConvert in strings.h; renaming either menu
// item leaves this text out of step.
inline constexpr Text ExportOldLayout =
    "Codierungen einer Datei im Format von Version 7 (umwandeln "
    "mit \"Werkzeuge\" > \"Dateien umwandeln\"): ";
inline constexpr Text ExportLineOutsideText = "Zeilen außerhalb des Textes: ";
inline constexpr Text ExportEmptyCode = "Codierzeile ohne Code: ";
inline constexpr Text ExportAsFreeNotes = "Als freie Notiz exportiert (ohne passende Codierung):";
inline constexpr Text ExportNoFolder = "Den Ordner für das Archiv gibt es nicht: ";
inline constexpr Text ExportNotWritable = "Das Archiv kann nicht geschrieben werden: ";

// Counts in the closing messages and the report
inline constexpr Text CountSources = "Quellen: ";
// The counts chain into one line, which is why each piece after the first starts with ", ":
// CountSources + 3 + CountCodes + 12 + CountCodings + 40 + CountMemos + 2 reads "Quellen: 3,
// Codes: 12, Codierungen: 40, Memos: 2".
inline constexpr Text CountCodes = ", Codes: ";
inline constexpr Text CountCodings = ", Codierungen: ";
inline constexpr Text CountMemos = ", Memos: ";
inline constexpr Text FileLabel = "Datei: ";
inline constexpr Text AndMore = "… und weitere: ";

// Import: checks before anything is written
inline constexpr Text ImportProjectExists = "Ein Projekt mit diesem Namen gibt es schon: ";
inline constexpr Text ImportNotReadable = "Die Datei ist kein lesbares REFI-QDA-Projektarchiv: ";
// The entry's name follows the colon. A name with an absolute path or ".." could land outside the
// folder it is unpacked into.
inline constexpr Text ImportUnsafeEntry =
    "Das Archiv wird nicht importiert: ein Eintrag hat einen absoluten Pfad oder \"..\": ";
inline constexpr Text ImportImplausibleSize =
    "Das Archiv wird nicht importiert: ein Eintrag gibt eine unglaubwürdige Größe an: ";
inline constexpr Text ImportEncrypted =
    "Das Archiv wird nicht importiert: ein Eintrag ist verschlüsselt oder nicht lesbar "
    "komprimiert: ";
// Two numbers follow, in the order the parentheses give: the bytes needed, then the bytes free.
inline constexpr Text ImportNoSpace =
    "Nicht genug freier Speicherplatz für den Import (Bytes benötigt / frei): ";
inline constexpr Text ImportNoProjectQde = "Das Archiv enthält keine Datei \"project.qde\".";
inline constexpr Text ImportXmlBroken = "\"project.qde\" ist fehlerhaft: ";
// ImportXmlAt takes the line number of a parse error and ImportXmlColumn the column.
inline constexpr Text ImportXmlAt = " (Zeile ";
inline constexpr Text ImportXmlColumn = ", Spalte ";
inline constexpr Text ImportElement = "Element ";
// The root name and namespace are written into the text, so it must stay in step with what the
// import demands of the root element.
inline constexpr Text ImportNotQdaProject =
    "die Wurzel ist nicht \"Project\" im Namensraum urn:QDA-XML:project:1.0";
inline constexpr Text ImportAttributeMissing = "Attribut fehlt: ";
inline constexpr Text ImportAttributeNotInteger = "Attribut ist keine ganze Zahl: ";
inline constexpr Text ImportUnknownGuid = "verweist auf eine unbekannte GUID: ";
inline constexpr Text ImportNoText = "Textquelle ohne Text: ";
// ImportCodesTooDeep, ImportTextTooLarge, ImportQdeTooLarge and ImportEntryTooLarge take their
// limit through %s, a text, so the number is formatted before it is put in. The 4000 bytes of
// ImportCodeNameTooLong and LostLongValue and the 700 MB of ImportQdeTooDense are written into the
// texts and change only by editing them.
inline constexpr Text ImportCodesTooDeep = "Codes sind tiefer als %s Ebenen verschachtelt";
inline constexpr Text ImportTextTooLarge = "der Text ist größer als %s MB";
inline constexpr Text ImportCodeNameTooLong = "ein Codename ist länger als 4000 Bytes";
inline constexpr Text ImportQdeTooLarge =
    "Das Archiv wird nicht importiert: \"project.qde\" braucht zum Lesen mehr als %s MB "
    "Arbeitsspeicher.";
// The parser's reasons
inline constexpr Text XmlOutOfMemory = "zu wenig Arbeitsspeicher zum Lesen";
// The parser's reasons start in lower case and have no colon, so they read as the reason after
// ImportXmlBroken's ": ".
inline constexpr Text XmlUnrecognizedTag = "unbekanntes Tag";
inline constexpr Text XmlBadPi = "fehlerhafte Verarbeitungsanweisung";
inline constexpr Text XmlBadComment = "fehlerhafter Kommentar";
inline constexpr Text XmlBadCdata = "fehlerhafter CDATA-Abschnitt";
inline constexpr Text XmlBadDoctype = "fehlerhafte Dokumenttyp-Deklaration";
inline constexpr Text XmlBadText = "fehlerhafter Text";
inline constexpr Text XmlBadStartTag = "fehlerhaftes Start-Tag";
inline constexpr Text XmlBadAttribute = "fehlerhaftes Attribut";
inline constexpr Text XmlBadEndTag = "fehlerhaftes End-Tag";
inline constexpr Text XmlTagMismatch = "Start- und End-Tag passen nicht zusammen";
inline constexpr Text XmlNoRoot = "kein Wurzelelement";
inline constexpr Text XmlUnreadable = "nicht lesbar";
inline constexpr Text ImportQdeTooDense = "zu groß, um es zu lesen (mehr als 700 MB Speicher)";
inline constexpr Text ImportEntryTooLarge =
    "Das Archiv wird nicht importiert: ein Eintrag ist entpackt größer als erlaubt (höchstens "
    "%s MB): ";
inline constexpr Text ImportNoSources =
    "Das Archiv enthält keine Quelle, die eine Datendatei werden kann (Text oder Aufnahme): "
    "es wird kein Projekt angelegt.";
// libzip's own reasons, worded for the user
inline constexpr Text ZipMoreData = "ein Eintrag enthält mehr Daten, als er angibt: ";
// ZipMoreData and ZipLessData take the entry's name after their colon. The other libzip reasons
// are whole phrases, and ZipOther opens a parenthesis for libzip's numeric code.
inline constexpr Text ZipLessData = "ein Eintrag enthält weniger Daten, als er angibt: ";
inline constexpr Text ZipNotAnArchive = "keine Zip-Datei";
inline constexpr Text ZipDamaged = "das Archiv ist beschädigt";
inline constexpr Text ZipChecksum = "Prüfsumme falsch";
inline constexpr Text ZipUnreadable = "die Datei kann nicht gelesen werden";
// ImportNoStaging, ImportExistsAlready and ImportNoFolder begin with ": " and so follow a name or
// path. A staging folder left by a killed import is swept at the next start by its
// ".torva8-import-" prefix.
inline constexpr Text ImportNoStaging = ": kein Arbeitsordner für den Import anzulegen";
inline constexpr Text ImportExistsAlready = ": die Datei besteht schon";
inline constexpr Text ImportNoFolder = ": der Ordner fehlt";
inline constexpr Text ZipCannotWrite = "die Datei kann nicht geschrieben werden";
inline constexpr Text ZipNoMemory = "nicht genug Arbeitsspeicher";
inline constexpr Text ZipOther = "Fehler beim Lesen oder Schreiben des Archivs (libzip-Code ";

// Import: the last step, moving the staged files into the installation; a request to stop waits
// for its end (our own).
inline constexpr Text ImportMovingIn =
    "Die Dateien werden in die Installation übernommen - dieser Schritt kann nicht "
    "abgebrochen werden, bitte warten ...";

// Import: the closing message and the report file
inline constexpr Text ImportDone = "REFI-QDA-Import abgeschlossen: Projekt ";
inline constexpr Text ImportNotTaken = "Nicht übernommen:";
inline constexpr Text ImportAllTaken = "Alles übernommen.";
inline constexpr Text ImportReportSuffix = "_REFI-Import.txt";
inline constexpr Text ImportReportTitle = "REFI-QDA-Import: ";
inline constexpr Text ImportReportProject = "Projekt: ";
inline constexpr Text ImportSeeReport = "Bericht: ";
// What cannot be represented, one report line each
inline constexpr Text LostPictureSource = "Bildquelle: ";
inline constexpr Text LostPdfSource = "PDF-Quelle: ";
inline constexpr Text LostTranscript = "Transkript einer Aufnahme: ";
// 99999 is the largest position a coding line holds, the same bound PositionOutOfRange names; the
// number is part of the text.
inline constexpr Text LostBeyondLimit = "Auswahl jenseits von Position 99999: ";
inline constexpr Text LostOutsideText = "Auswahl außerhalb des Textes: ";
inline constexpr Text LostNegative = "Auswahl mit negativer Position: ";
inline constexpr Text LostUncoded = "Auswahl ohne Code: ";
inline constexpr Text LostCodeUnnamed = "Code ohne Namen (mit seinen Codierungen): ";
inline constexpr Text LostUnusedCode = "Code ohne Codierung: ";
inline constexpr Text LostCodeDescription = "Beschreibung des Codes: ";
inline constexpr Text LostDescription = "Beschreibung einer Auswahl ohne Code: ";
inline constexpr Text LostSourceDescription = "Beschreibung der Quelle: ";
inline constexpr Text LostCase = "Fall (seine Variablen als Profilcodes seiner Quellen): ";
inline constexpr Text LostCaseDescription = "Beschreibung des Falls: ";
inline constexpr Text LostUsers = "Benutzer (wer was codiert hat): ";
inline constexpr Text LostVariableType = "Variable vom Typ %s (als Profilcode, Text): ";
inline constexpr Text LostLongValue = "Wert einer Variablen, länger als 4000 Bytes: ";
inline constexpr Text LostUnknownReference = "Verweis auf eine unbekannte GUID (weggelassen): ";
// DuplicateCodeGuid through SelectionRounded report what was changed to fit rather than dropped. A
// "|" in a code name is replaced because a code with it would be cut in the register
// (CodeWithBar).
inline constexpr Text DuplicateCodeGuid =
    "Zwei Codes mit derselben GUID (der zweite ersetzt den ersten): ";
inline constexpr Text CodeNameReplaced =
    "Code mit \"|\" oder Zeilenumbruch im Namen (ersetzt durch \"_\" und Leerzeichen): ";
inline constexpr Text SelectionSwapped = "Auswahl mit Ende vor dem Anfang (vertauscht): ";
inline constexpr Text SelectionClamped = "Auswahl über das Textende hinaus (bis zum Textende): ";
inline constexpr Text SelectionRounded = "Auswahl auf Zehntelsekunden gerundet: ";
inline constexpr Text LostNote = "Notiz ohne Codierung: ";
inline constexpr Text LostCaseWithoutSource = "Fall ohne Quelle: ";
inline constexpr Text LostMediaNotInArchive =
    "Aufnahme nicht im Archiv (Datei selbst ins Installationsverzeichnis kopieren): ";
inline constexpr Text LostLinks = "Beziehungen (Links): ";
inline constexpr Text LostSets = "Sets: ";
inline constexpr Text LostGraphs = "Graphen: ";
inline constexpr Text LostProjectDescription = "Beschreibung des Projekts";

} // namespace torva::str
