// The table of batch commands: each command with what it does and what it takes. Each command
// lives in its own file beside this one and is declared in commands_list.h.
#include "cli/cli.h"
#include "cli/commands_list.h"

#include <vector>

namespace torva::cli {

namespace {

// Groups of options that exclude each other.
enum Group : int { ModeGroup = 1, SourceGroup };

// Every command that confirms a question uses the same spelling --yes; only the help text differs
// from command to command.
Parameter yes(std::string_view meaning) {
    return flag("--yes", meaning);
}

// DATAFILE is also the key handlers pass to args.value, as memoKeyFile and runMemoList do, so the
// name here and those lookups must stay spelled alike.
Parameter dataFile(std::string_view meaning) {
    return argument("DATAFILE", meaning);
}

} // namespace

// Each entry gives the command name, which may be two words such as "memo add", its help text, its
// handler and its parameters. Parameter names are the keys handlers look up: runRetrieve reads
// "--distance", and runMemoList reads "WORD", "CODE" or "DATAFILE", the second field of the chosen
// oneOf entry, while "all" names none. runMemoList maps any value other than all, text and code to
// the file selection, relying on oneOf for the rest. The ROW count declared here is 1 to
// Unlimited, and runQcaTable still checks it against qca::kMinCases and kMaxCases itself.
std::span<const CommandSpec> commands() {
    static const std::vector<CommandSpec> table = {
        // projects and coding
        {"new-project",
         "legt ein Projekt über den Datendateien an (in aufsteigender Reihenfolge ohne "
         "Unterschied von Groß- und Kleinschreibung gelistet)",
         runNewProject,
         {argument("NAME", "der Name des Projekts (seine Dateien heißen NAME.prj, NAME.nam, "
                           "NAME.amc und NAME.ame)"),
          argument("DATAFILE",
                   "die Datendateien des Basisverzeichnisses, mit denen das Projekt "
                   "arbeitet",
                   1, Unlimited)}},
        {"open-project",
         "macht das Projekt NAME zum aktuellen Projekt",
         runOpenProject,
         {argument("NAME", "ein Projekt des Codeverzeichnisses (\".prj\" kann fehlen)")}},
        {"code",
         "speichert ein Segment mit bis zu drei Codes (\"\" für einen leeren Eintrag) und baut "
         "das Coderegister neu auf",
         runCode,
         {dataFile("eine Datendatei aus der Dateiliste des aktuellen Projekts"),
          argument("FROM", "der Anfang des Segments (Zehntelsekunden oder Zeilennummer)"),
          argument("TO", "das Ende des Segments (Zehntelsekunden oder Zeilennummer)"),
          argument("CODE", "ein bis drei Codes des Segments", 1, 3)}},
        {"uncode",
         "löscht die erste Codierzeile mit diesen Feldern und zählt den Code im Coderegister "
         "herunter",
         runUncode,
         {dataFile("eine Datendatei aus der Dateiliste des aktuellen Projekts"),
          argument("FROM", "der Anfang des Segments, wie gespeichert"),
          argument("TO", "das Ende des Segments, wie gespeichert"),
          argument("CODE", "der zu löschende Code")}},
        {"rebuild-register", "baut das Coderegister aus allen Codierdateien neu auf",
         runRebuildRegister},
        // memos
        {"memo add",
         "speichert ein Memo (jede LINE eine Zeile seines Textes)",
         runMemoAdd,
         {dataFile("die Datendatei, zu der das Memo gehört"),
          argument("POSITION", "der Anfang des Segments"),
          argument("CODE", "der Code des Segments"),
          argument("LINE", "der Text des Memos, ein Argument je Zeile", 0, Unlimited)}},
        {"memo delete",
         "löscht die Memos zu diesem Schlüssel",
         runMemoDelete,
         {dataFile("die Datendatei der Memos"), argument("POSITION", "der Anfang des Segments"),
          argument("CODE", "der Code des Segments"),
          yes("beantwortet die Frage, ob gelöscht werden soll, mit \" JA \" (ohne --yes wird "
              "nichts gelöscht)")}},
        {"memo list",
         "schreibt die Liste der Memos als Arbeitsdatei",
         runMemoList,
         {oneOf("SELECTION", {{"all", "", "alle Memos des Projekts"},
                              {"text", "WORD", "die Memos, deren Text WORD enthält"},
                              {"code", "CODE", "die Memos eines Codes"},
                              {"file", "DATAFILE", "die Memos einer Datendatei"}})}},
        // catalogues and retrieval
        {"catalogue",
         "speichert einen Codekatalog",
         runCatalogue,
         {argument("NAME", "der Name des Katalogs (\".cco\" kann fehlen)"),
          argument("CODE",
                   "die Codes des Katalogs, Codes des Coderegisters (gespeichert in dessen "
                   "Reihenfolge)",
                   1, Unlimited),
          yes("überschreibt einen vorhandenen Katalog (beantwortet die Frage mit \" JA \")")}},
        {"retrieve",
         "führt die Suche 10, 20, 21, 22, 23, 24, 30 oder 40 mit dem Codekatalog aus",
         runRetrieve,
         {argument("MODE", "die Suche: 10, 20, 21, 22, 23, 24, 30 oder 40"),
          argument("CATALOGUE", "ein Codekatalog des Codeverzeichnisses (\".cco\" kann fehlen)"),
          flag("--by-speaker", "getrennt nach Sprechercodes"),
          option("--distance", "D",
                 "der kritische Abstand der Suche 24, 0 bis 100 (ohne Angabe 3, wie im Dialog "
                 "vorgewählt)"),
          flag("--omit-zero", "Suche 40: fehlende Daten nicht berücksichtigen"),
          yes("Suche 40: ersetzt eine vorhandene Häufigkeitstabelle (beantwortet die Frage mit "
              "\" JA \")")}},
        // code maintenance
        {"delete-code",
         "löscht einen Code in allen Dateien",
         runDeleteCode,
         {argument("CODE", "ein Code des Coderegisters")}},
        {"replace-code",
         "ersetzt einen Code in allen Dateien",
         runReplaceCode,
         {argument("OLD", "der zu ersetzende Code des Coderegisters"),
          argument("NEW", "der neue Code"),
          yes("beantwortet die Frage, ob ersetzt werden soll, mit \" JA \" (ohne --yes wird "
              "nichts ersetzt)")}},
        {"metacode define",
         "speichert eine Metacode-Definition",
         runMetacodeDefine,
         {argument("NAME", "der Name der Definition (\".mcd\" kann fehlen)"),
          argument("METACODE", "der Metacode"),
          argument("CODE", "die Codes des Coderegisters, die der Metacode zusammenfasst", 1,
                   Unlimited),
          yes("überschreibt eine vorhandene Definition (beantwortet die Frage mit \" JA \")")}},
        {"metacode apply",
         "wendet eine Metacode-Definition an (Modus 170 / 171)",
         runMetacodeApply,
         {argument("DEFINITION",
                   "eine Metacode-Definition des Codeverzeichnisses (\".mcd\" kann fehlen)"),
          flag("--replace", "ersetzt die Codes durch den Metacode (170)")
              .inGroup(ModeGroup)
              .required(),
          flag("--add", "fügt den Codes den Metacode hinzu (171)").inGroup(ModeGroup).required()}},
        {"metacode undo",
         "stellt die Sicherung SET wieder her (zum Beispiel $mco03)",
         runMetacodeUndo,
         {argument("SET", "der Name einer Sicherung im Metacode-Verzeichnis")}},
        {"multiple-codes",
         "fügt jedem Segment von BASE Begleitcodes hinzu",
         runMultipleCodes,
         {argument("BASE", "der Code des Coderegisters, dessen Segmente die Codes erhalten"),
          argument("ADD", "ein bis drei hinzuzufügende Codes", 1, 3)}},
        {"register delete",
         "löscht das Coderegister",
         runRegisterDelete,
         {yes("beantwortet die Frage, ob gelöscht werden soll, mit \" JA \" (ohne --yes wird "
              "nichts gelöscht)")}},
        {"register reconstruct",
         "rekonstruiert das Coderegister aus den Codierdateien einer Dateiliste",
         runRegisterReconstruct,
         {argument("LIST", "eine Dateiliste des Codeverzeichnisses (\".nam\" kann fehlen)")}},
        // code tables
        {"table define",
         "speichert eine Tabellendefinition",
         runTableDefine,
         {argument("NAME", "der Name der Tabelle (höchstens 60 Zeichen, \".ata\" kann fehlen)"),
          list("--level1", "CODE", "die Spaltencodes der Ebene 1 (Profil- oder Sprechercodes)")
              .required(),
          list("--level2", "CODE", "die Spaltencodes der Ebene 2"),
          list("--level3", "CODE", "die Spaltencodes der Ebene 3").onlyWith("--level2"),
          list("--rows", "CODE", "die Zeilencodes, in dieser Reihenfolge").required(),
          yes("überschreibt eine vorhandene Tabellendefinition (beantwortet die Frage mit "
              "\" JA \")")}},
        {"table analyse",
         "Tabellenanalyse der Codes (112) oder der Häufigkeiten (113)",
         runTableAnalyse,
         {argument("DEFINITION", "eine Tabellendefinition des Codeverzeichnisses (\".ata\" kann "
                                 "fehlen)"),
          flag("--codes", "Analyse: Codes (112)").inGroup(ModeGroup).required(),
          flag("--frequencies", "Analyse: Häufigkeiten (113)").inGroup(ModeGroup).required(),
          flag("--export", "beantwortet die Frage, ob die Tabelle gespeichert werden soll, mit "
                           "\" JA \", ohne --export mit \" NEIN \"")
              .onlyWith("--frequencies")}},
        // linkage analysis
        {"linkage",
         "vorgefertigte Verknüpfungsstruktur 1 bis 12; Felder und Abstände in der Reihenfolge "
         "ihrer Struktur",
         runLinkage,
         {argument("STRUCTURE", "die Nummer der Struktur, 1 bis 12"),
          list("--slots", "CODE",
               "die Codes der Felder in der Reihenfolge der Struktur (\"\" lässt ein Feld leer)")
              .required(),
          list("--distances", "D",
               "die Abstände in der Reihenfolge der Struktur (fehlende bleiben 30)"),
          option("--sequence", "CODE",
                 "der Sequenzcode, der bei den gefundenen Verknüpfungen in die Codierdateien "
                 "eingefügt wird"),
          yes("beantwortet die Frage, ob die Sequenzcodes eingefügt werden sollen, mit \" JA \" "
              "(ohne --yes wird mit --sequence nichts geschrieben)")}},
        {"speakers",
         "Vergleich von 2 Sprechern mit der Struktur 1 bis 13; Codes in der Reihenfolge der "
         "Felder Edit3 .. Edit8 der Struktur",
         runSpeakers,
         {argument("STRUCTURE", "die Nummer der Struktur, 1 bis 13"),
          argument("SPEAKER1", "der erste Sprechercode (/$...)"),
          argument("SPEAKER2", "der zweite Sprechercode (/$...)"),
          list("--codes", "CODE",
               "die konzeptuellen Codes in der Reihenfolge der Felder Edit3 .. Edit8 der "
               "Struktur")
              .required()}},
        {"construct",
         "selbst konstruierte Verknüpfung; OPERATOR ist UND, ODER oder NICHT",
         runConstruct,
         {option("--file", "NAME",
                 "eine gespeicherte Verknüpfungskonstruktion des Codeverzeichnisses (\".ali\" "
                 "kann fehlen)")
              .inGroup(SourceGroup)
              .required(),
          option("--row", "OPERATOR CODE",
                 "eine Zeile der Konstruktion: UND, ODER oder NICHT und ein Code des "
                 "Coderegisters (bis zu fünf Zeilen)")
              .repeatable(5)
              .inGroup(SourceGroup)
              .required(),
          option("--distance", "D",
                 "der Abstand (nur Ziffern, höchstens 10; ohne Angabe 30, wie im Dialog "
                 "voreingestellt)"),
          option("--sequence", "CODE",
                 "der Sequenzcode, der bei den gefundenen Verknüpfungen in die Codierdateien "
                 "eingefügt wird"),
          option("--save", "NAME", "speichert die Konstruktion als NAME im Codeverzeichnis"),
          yes("beantwortet die Fragen beim Speichern (--save) und ob die Sequenzcodes eingefügt "
              "werden sollen mit \" JA \"")}},
        // QCA
        {"qca table",
         "schreibt eine Daten- oder Wahrheitstabelle; jede ROW sind die Werte eines Falls, durch "
         "\";\" verbunden",
         runQcaTable,
         {argument("NAME", "der Name der Tabelle (\"_DT.csv\" oder \"_TT.csv\" wird angehängt)"),
          flag("--data", "eine Datentabelle (ganze Zahlen)").inGroup(ModeGroup).required(),
          flag("--truth", "eine Wahrheitstabelle (Buchstaben a bis l und A bis L)")
              .inGroup(ModeGroup)
              .required(),
          argument("ROW", "die Werte eines Falls, durch \";\" verbunden (2 bis 1000 Fälle)", 1,
                   Unlimited),
          yes("überschreibt eine vorhandene Tabelle (beantwortet die Frage mit \" JA \")")}},
        {"qca convert",
         "wandelt eine Datentabelle mit dem kritischen Prozentsatz in eine Wahrheitstabelle um",
         runQcaConvert,
         {argument("DATATABLE", "eine Datentabelle des Ergebnisverzeichnisses"),
          argument("PERCENT", "der kritische Prozentsatz, 5 bis 95 in Schritten von 5"),
          argument("NAME", "der Name der Wahrheitstabelle, die geschrieben wird"),
          yes("überschreibt eine vorhandene Tabelle (beantwortet die Frage mit \" JA \")")}},
        {"qca minimise",
         "Boolesche Minimierung für das Kriterium (Spaltennummer oder -buchstabe), WAHR oder "
         "mit --false FALSCH",
         runQcaMinimise,
         {argument("TRUTHTABLE", "eine Wahrheitstabelle des Ergebnisverzeichnisses"),
          argument("CRITERION", "die Spalte des Kriteriums als Nummer oder Buchstabe"),
          flag("--false", "minimiert für das Kriterium FALSCH statt WAHR")}},
        // version-7 conversion
        {"convert-v7",
         "wandelt die Dateien eines Projekts der Version 7 um",
         runConvertV7,
         {argument("PROJECT",
                   "die Projektdatei des Projekts der Version 7 (\".prj\" kann fehlen)")}},
        // REFI-QDA exchange
        {"export-qdpx",
         "exportiert das aktuelle Projekt als REFI-QDA-Projektarchiv",
         runExportQdpx,
         {argument("FILE", "das Archiv: ein Pfad, oder ein Name im Ergebnisverzeichnis "
                           "(\".qdpx\" kann fehlen); der Ordner muss vorhanden sein"),
          yes("ersetzt ein vorhandenes Archiv (beantwortet die Frage mit \" JA \")")}},
        {"import-qdpx",
         "importiert ein REFI-QDA-Projektarchiv als neues Projekt NAME",
         runImportQdpx,
         {argument("FILE", "das Archiv: ein Pfad, oder ein Name im Ergebnisverzeichnis "
                           "(\".qdpx\" kann fehlen)"),
          argument("NAME", "der Name des neuen Projekts")}},
        // transcripts with time codes
        {"import-transcript",
         "importiert ein SRT- oder WebVTT-Transkript der Aufnahme RECORDING als Transkript mit "
         "Sprechercodes und Zeitmarken",
         runImportTranscript,
         {argument("FILE", "die Untertiteldatei: ein Pfad oder ein Name im Ergebnisverzeichnis"),
          argument("RECORDING", "eine Aufnahme aus der Dateiliste des aktuellen Projekts"),
          option("--name", "NAME",
                 "der Name des Transkripts NAME.txt (ohne Angabe der Name der Aufnahme)"),
          yes("ersetzt vorhandene Dateien des Transkripts (beantwortet die Frage mit \" JA \")")}},
        // intercoder agreement
        {"agreement",
         "Intercoder-Übereinstimmung der Codierdateien dieses Projekts mit denen gleichen "
         "Namens in einem anderen Codeverzeichnis",
         runAgreement,
         {argument("OTHER_CODE_DIR", "das Codeverzeichnis des anderen Codierers (ein Pfad)"),
          option("--overlap", "PERCENT",
                 "der Anteil der Überlappung, ab dem zwei Segmente übereinstimmen, 1 bis 100 "
                 "(ohne Angabe 90)"),
          option("--catalogue", "NAME",
                 "vergleicht nur die Codes dieses Codekatalogs (\".cco\" kann fehlen)")}},
        // charts
        {"chart",
         "zeichnet das Diagramm einer Ergebnistabelle als PNG- oder SVG-Datei, ohne Bildschirm",
         runChart,
         {argument("TABLE", "die Ergebnistabelle: \"_DT.csv\" von \"Codes zählen\" oder der "
                            "Tabellenanalyse, agreement.csv oder agreement_segments.csv (ein Name "
                            "im Ergebnisverzeichnis, \".csv\" kann fehlen, oder ein Pfad)"),
          argument("OUTPUT", "die Bilddatei, FILE.png (1600 Pixel breit) oder FILE.svg (ein "
                             "Pfad, oder ein Name im Ergebnisverzeichnis)"),
          flag("--stacked", "stapelt die Balken jeder Kategorie statt sie nebeneinander zu "
                            "stellen"),
          flag("--percent", "zeigt Anteile in Prozent (je Datendatei oder je Spalte der Tabelle) "
                            "statt Häufigkeiten")}},
    };
    // The table is a function-local static, built once on the first call, so the returned span
    // stays valid for the rest of the program. Its onlyWith links match the handlers: --export
    // goes only with --frequencies, and runTableAnalyse's ExportAnswer answers no whenever
    // --export is absent.
    return table;
}

} // namespace torva::cli
