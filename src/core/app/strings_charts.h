#pragma once
// Texts of the charts of the frequency tables and of the intercoder agreement: titles, axes,
// the chart window and the batch command's messages.

#include "core/app/strings.h"

namespace torva::str {

inline constexpr Text ChartButton = "Diagramm";
inline constexpr Text ChartWindowTitle = "Diagramm";
inline constexpr Text ChartSaveAs = "Speichern als…";
inline constexpr Text ChartStacked = "gestapelt";
inline constexpr Text ChartPercentOfColumn = "Prozent der Spalte";
inline constexpr Text ChartPercentOfFile = "Prozent der Datendatei";
inline constexpr Text ChartSaveFilter = "PNG-Bild (*.png);;SVG-Grafik (*.svg)";
inline constexpr Text ChartWidthTitle = "Breite des Bildes";
inline constexpr Text ChartWidthLabel = "Breite in Pixeln:";
inline constexpr Text ChartBadExtension =
    "Das Diagramm wird als PNG oder SVG gespeichert: der Dateiname muss auf \".png\" oder "
    "\".svg\" enden.";
inline constexpr Text ChartCannotDraw = "Das Diagramm kann nicht gezeichnet werden: ";
inline constexpr Text ChartNoDrawing = "Diagramme werden nur vom Programm torva8 gezeichnet.";
inline constexpr Text ChartTableMissing = "Tabelle nicht gefunden: ";
inline constexpr Text ChartTooLarge =
    "das Bild wäre zu groß für den Arbeitsspeicher; eine kleinere Breite wählen.";
inline constexpr Text ChartNotAResultTable =
    " ist keine Ergebnistabelle (Häufigkeiten von \"Codes zählen\", Häufigkeitstabelle der "
    "Tabellenanalyse oder agreement.csv).";
inline constexpr Text ChartNoValues = " enthält keine Häufigkeiten.";

// Titles and axes
inline constexpr Text ChartCodeFrequencies = "Häufigkeit von Codierungen";
inline constexpr Text ChartTableFrequencies = "Häufigkeitstabelle";
inline constexpr Text ChartAgreement = "Intercoder-Übereinstimmung nach Position";
inline constexpr Text ChartSegmentAgreement = "Intercoder-Übereinstimmung nach Segment";
inline constexpr Text ChartTabPosition = "nach Position";
inline constexpr Text ChartTabSegment = "nach Segment";
inline constexpr Text ChartAxisCode = "Code";
inline constexpr Text ChartAxisRowCode = "Zeilencode";
inline constexpr Text ChartAxisCount = "Häufigkeit";
inline constexpr Text ChartAxisPercentOfColumn = "Anteil an der Spalte (%)";
inline constexpr Text ChartAxisPercentOfFile = "Anteil an der Datendatei (%)";
inline constexpr Text ChartAxisAgreement = "Übereinstimmung (%)";
inline constexpr Text ChartAxisKappa = "Kappa";
inline constexpr Text ChartSeriesAgreement = "Übereinstimmung";
inline constexpr Text ChartSeriesKappa = "Kappa";
inline constexpr Text ChartDataFile = "Datei ";     // + number, for a data file without label
inline constexpr Text ChartNoName = "(ohne Namen)"; // an empty code or label
inline constexpr Text ChartNoValue = "leer";        // a figure that is missing (kappa)
inline constexpr Text ChartTotalNote = "Gesamt: ";
inline constexpr Text ChartSeparator = " · "; // between the codes of one column

} // namespace torva::str
