#pragma once
// The texts of code maintenance: deleting and replacing a code in all files (f_delcod,
// f_repco), metacode definitions (f_mcdef), applying and undoing metacodes (f_metaco, f_appm),
// multiple codes (f_multco) and the code register's repair (f_master, f_MCrek).

#include "core/app/strings.h"
#include "core/app/strings_retrieval.h"

namespace torva::str {

// ---- Shared -------------------------------------------------------------------------------
// " Kein" + " " + " Coderegister" + " " + " vorhanden!"
inline constexpr Text MaintNoRegister = " Kein  Coderegister  vorhanden!";
inline constexpr Text MaintQuestionTitle = CatOverwriteTitle; // "Achtung:"
// " Kein Coderegister gefunden - rekonstruieren Sie es ..."
inline constexpr Text MaintReconstructRegister =
    " Kein Coderegister gefunden -\r rekonstruieren Sie es mit\r \"Coderegister "
    "rekonstruieren\" im\r Untermenü \"Codes bearbeiten\".";
inline constexpr Text MaintSameDirs = "Originalcodes und Metacodes müssen in\runterschiedlichen "
                                      "Verzeichnissen gespeichert werden!";
// Our own: a code with a line break or a "|" would break a coding line or a register line.
inline constexpr Text MaintBadCode =
    "Ein Code darf keinen Zeilenumbruch und kein \"|\" enthalten:\r";
// Our own: a run stopped between two files ("Abgebrochen nach 3 von 12 Dateien. ...").
inline constexpr Text MaintStoppedAfter = "Abgebrochen nach ";
inline constexpr Text MaintStoppedOf = " von ";
inline constexpr Text MaintStoppedRest =
    " Dateien.\rDie übrigen Dateien sind unverändert, das Coderegister ist auf dem Stand der "
    "Dateien.";
// Our own: what a run did, as its last message ("12 Codierungen in 5 Dateien gelöscht.").
inline constexpr Text MaintCodingsOne = " Codierung in ";
inline constexpr Text MaintCodingsMany = " Codierungen in ";
inline constexpr Text MaintFilesOne = " Datei";
inline constexpr Text MaintFilesMany = " Dateien";
inline constexpr Text MaintDeleted = " gelöscht.";
inline constexpr Text MaintReplaced = " ersetzt.";
inline constexpr Text MaintAdded = " hinzugefügt.";
// "Satz " + set + " wiederhergestellt: " + "5 Dateien" + "."
inline constexpr Text MaintRestoredSet = "Satz ";
inline constexpr Text MaintRestoredFiles = " wiederhergestellt: ";
// Our own: an OK that has nothing to work on says so.
inline constexpr Text MaintNothingChosen = "Kein Code ausgewählt.";

// ---- Delete a code in all files (f_delcod) ------------------------------------------------
inline constexpr Text DelCaption = "Code in  a l l e n  Dateien löschen";
inline constexpr Text DelLabel1 = "Code auswählen:";
inline constexpr Text DelLabel2 = "Dieser Code wird gelöscht:";
inline constexpr Text DelListNotFound = RetNotFound; // path + " nicht gefunden!"

// ---- Replace a code in all files (f_repco) ------------------------------------------------
inline constexpr Text RepLabel4 = "Suchen:";
inline constexpr Text RepFindHint = "Alter Code (Feld leeren durch Doppelklick)";
inline constexpr Text RepLabel5 = "Ersetzen durch:";
inline constexpr Text RepReplaceHint = "Neuer Code:";
inline constexpr Text RepQuestion = "Wollen Sie wirklich diesen Code\rin allen Dateien ersetzen?";

// ---- Metacode definitions (f_mcdef) -------------------------------------------------------
inline constexpr Text McdCaption = "Definition eines Metacodes aufstellen/ändern";
inline constexpr Text McdQuestion = "Wollen Sie eine verfügbare Definition anwenden?";
inline constexpr Text McdLabel1 = "Definition auswählen:";
inline constexpr Text McdLabel2 = "Meta-code eingeben:";
inline constexpr Text McdLabel3 = "Codes auswählen:";
inline constexpr Text McdSavePrompt =
    "Name eingeben (ohne Extension!) zur \rSpeicherung der Definition eines Metacodes:";
inline constexpr Text McdHelp =
    " Schreiben sie den Namen des neuen Metacodes in  \r das kleine Eingabefenster \"Metacode "
    "eingeben\", d.h., \r schreiben Sie einen Codenamen, der später eine Reihe von \r bereits "
    "existierenden Codes ersetzen soll. \r Die Codes, die durch den Metacode ersetzt werden "
    "sollen, \r werden anschliessend in das Codefenster daneben transferiert. \r Die Definition "
    "Ihres neuen Metacodes, d.h., der Metacode-Name \r und die Liste der zugeordneten Codes "
    "werden für den späteren \r Gebrauch gespeichert. \r Deshalb werden Sie nach der Definition "
    "aufgefordert,  \r einen Dateinamen zu schreiben (ohne Extension),  \r unter dem die "
    "Definition des Metacodes gespeichert wird.";
inline constexpr Text McdMetacodeWidth = "Ein Metacode hat höchstens 60 Zeichen.";
// Our own: a definition file edited by hand or cut short is not applied.
inline constexpr Text McdIncomplete =
    "Die Metacode-Definition ist leer oder unvollständig (kein Metacode oder kein Code) und "
    "wird nicht angewendet: ";
inline constexpr Text McdTooLong =
    "Die Metacode-Definition hat zu lange Zeilen (ein Metacode hat höchstens 60 Zeichen, ein "
    "Code höchstens 1000) und wird nicht angewendet: ";
inline constexpr Text McdNoDefinition = "Keine Metacode-Definition gefunden";
inline constexpr Text McdNoCodes = CatNoRegister; // "  Kein Projekt geöffnet und/ ..."
inline constexpr Text McdIsRegisterCode =
    "Schon vorhandene Codes können nicht\rals Metacodes verwendet werden!\rHier: ";
inline constexpr Text McdNoSaveName = "Kein Name zum Speichern eingegeben!\rWiederholen?";
// "Definitionsdatei " + "schon vorhanden - überschreiben?"
inline constexpr Text McdExists = "Definitionsdatei schon vorhanden - überschreiben?";
inline constexpr Text McdSaved = "Metacode-Definition gespeichert!";
inline constexpr Text McdMask = "*.mcd";
inline constexpr Text McdExtension = ".mcd";
// Our own: a name that would leave the code directory.
inline constexpr Text McdUnsafeName = CatUnsafeName;

// ---- Applying metacodes (f_metaco) --------------------------------------------------------
inline constexpr Text MetacoCaption170 = MRepMC; // "Codes durch einen Metacode ersetzen"
inline constexpr Text MetacoCaption171 = MAddMC; // "Metacode hinzufügen"
inline constexpr Text MetacoHelp170 =
    " Wenn Sie bemerken, dass einige Codes ähnliche Phänomene erfassen, \r könnten Sie diese "
    "als Sub-Codes auffassen und \r alle unter einem neuen, übergeordneten Code "
    "zusammenfassen. \r Dieser übergeordnete Code wird in TORVA als Metacode bezeichnet. \r\r "
    "Wenn Sie hier auf \"OK\" klicken, wird der neue Metacode anstelle der \r der alten, "
    "bedeutungsgleichen Codes in die Datei eingetragen.  \r Gleichzeitig werden Ihre "
    "ursprüenglichen Codedateien für  \r spätere Wiederherstellung gespeichert.";
inline constexpr Text MetacoHelp171 =
    " Ein effizienter Ansatz zur Neuorganisation einer Überfülle an \r Codes besteht in einer "
    "Generalisierungsstrategie:  \r Man vergleicht die Datensegmente jedes Codes und prüft, \r "
    "ob die Segmente auch mit anderen, ähnlichen Codes verknüpft wurden. \r\r In diesem Fall "
    "könnte man alle ähnlichen Codes unter einer \r allgemeineren, breiteren Kategorie "
    "zusammenfassen -- einem Metacode. ";
inline constexpr Text MetacoNoRegister = "Noch kein Coderegister verfügbar!";
inline constexpr Text MetacoNoDefinitionFile = "Es gibt keine Definitionsdatei ";
inline constexpr Text MetacoRegDirCreated = " Diese Texte sind ausgewählt: ";
// "Codes" followed by "??"
inline constexpr Text MetacoCodesMissing = "Codes??";
inline constexpr Text MetacoReplaced = "Metacodedateien erzeugt!";
inline constexpr Text MetacoAdded = "Metacodes wurden den\roriginalen Codes hinzugefügt.";
// Our own: a definition whose first line holds no metacode.
inline constexpr Text MetacoBlankMetacode = "Die Definition enthält keinen Metacode!";
// The information file of a backup set: "Status der Codierung vor" + " >" + metacode + "<",
// "Datum" + "    : " + date, "Zeit" + "    : " + time, definition file, set name.
inline constexpr Text InfoStatus = "Status der Codierung vor >";
inline constexpr Text InfoStatusEnd = "<";
inline constexpr Text InfoDate = "Datum    : ";
inline constexpr Text InfoTime = "Zeit    : ";
inline constexpr Text SetPrefix = "$mco";
inline constexpr Text InfoMask = "$$mco*.mco";
inline constexpr Text BackupExtension = ".mco";
inline constexpr Text SetDirectory = "reg";

// ---- Undoing metacodes (f_appm) -----------------------------------------------------------
inline constexpr Text AppmCaption = MUndoMC; // "Zurück: Alte Codes wieder herstellen"
inline constexpr Text AppmLabel2 = "Metacode auswählen: ";
inline constexpr Text AppmLabel1 = "Status vor Einsetzen der Metacodes";
inline constexpr Text AppmLabel3 = "Datum";
inline constexpr Text AppmLabel4 = "Zeit";
inline constexpr Text AppmNothingFound = AboutNothingFound; // " -- NICHTS GEFUNDEN -- "
inline constexpr Text AppmHelp =
    " Jedes Ersetzen von Codes durch einen Metacode speichert vorher \r alle Codedateien des "
    "Projekts als Sicherung. \r\r Wählen Sie links den Metacode aus, dessen Einsetzen Sie \r "
    "rückgängig machen wollen: Datum und Zeit zeigen, wann er eingesetzt \r wurde, das Fenster "
    "rechts den Anfang der gesicherten Codes. \r\r Mit \"OK\" werden die Codedateien in den "
    "Stand vor diesem \r Einsetzen zurückversetzt und das Coderegister neu aufgebaut. \r Alle "
    "späteren Änderungen dieser Dateien gehen dabei verloren. ";

// ---- Multiple codes (f_multco) ------------------------------------------------------------
inline constexpr Text MultCaption = "Multiple Codes hinzufügen";
inline constexpr Text MultLabel1 = "Zum Code hinzufügen:";
inline constexpr Text MultExample = "Beispiel +/-";
inline constexpr Text MultExampleBase = "/$Interviewer";
inline constexpr Text MultExampleAdded = "$nicht zählen";
// ProjectName + CR + "Dateiverzeichnis nicht gefunden.\rBitte, Projekt neu definieren!"
inline constexpr Text MultNoList = "\rDateiverzeichnis nicht gefunden.\rBitte, Projekt neu "
                                   "definieren!";

// ---- Delete the code register (f_master) --------------------------------------------------
inline constexpr Text MasterCaption = "Coderegister löschen!";
inline constexpr Text MasterLabel1 = "Achtung";
inline constexpr Text MasterMemo =
    " Löschen Sie das Coderegister, falls\r\n Sie irreguläre Einträge finden, z.B.\r\n nach "
    "Operationen mit Metacodes. \r\n Danach rekonstruieren Sie das\r\n Coderegister wieder mit "
    "\r\n >Coderegister rekonstruieren< in\r\n >Codes bearbeiten<";
inline constexpr Text MasterQuestion = "Sind Sie  S I C H E R  ?";
inline constexpr Text MasterShow = "Codes zeigen";
// The red notice in the list when there is no register: " Kein", " Coderegister", " vorhanden!"
inline constexpr Text MasterNotice1 = " Kein";
inline constexpr Text MasterNotice2 = " Coderegister";
inline constexpr Text MasterNotice3 = " vorhanden!";
inline constexpr Text MasterDeleted =
    " Rekonstruktion des Coderegisters in:  \r -> \"Codes bearbeieten\" \r     --> "
    "\"Coderegister wiederherstellen\"! ";

// ---- Reconstruct the code register (f_MCrek) ----------------------------------------------
inline constexpr Text RekCaption = MreconMaC; // "Coderegister rekonstruieren"
inline constexpr Text RekLabel2 = "Dateiliste auswählen:";
inline constexpr Text RekMask = "*.nam";
inline constexpr Text RekExtension = ".nam";
inline constexpr Text RekHelp =
    " Im Fenster ganz links werden die Namen aller Dateiverzeichnisse gezeigt, \r die im "
    "ausgewählten Pfad zu finden sind.\r Wählen Sie durch Doppelklicken das Verzeichnis aus, "
    "mit dem Sie arbeiten \r wollen. Sein Inhalt, d.h. eine Liste der Dateinamen im "
    "Verzeichnis, wird \r sofort rechts angezeigt. ";
inline constexpr Text RekNoList = "Kein Dateiverzeichnis ausgewählt!";
inline constexpr Text RekMemFile = "tva8{mem.fil";
inline constexpr Text RekDone = "Fertig";

// ---- Changes interrupted by a crash, found at the next start -------------------------------
inline constexpr Text RecoveryCompleted =
    "Eine unterbrochene Änderung der Projektdateien wurde jetzt abgeschlossen.\r"
    "Die Dateien stehen so, als wäre der Lauf zu Ende gegangen.";
inline constexpr Text RecoveryRolledBack =
    "Eine unterbrochene Änderung der Projektdateien war nicht lesbar und wurde verworfen.\r"
    "Die Dateien stehen so wie vor dem Lauf.";

} // namespace torva::str
