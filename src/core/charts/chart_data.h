#pragma once
// What a chart of a result table shows: categories along one axis, one or more series of
// values across them. Built from the frequency table of "Codes zählen", from the frequency
// grid of the table analysis (or its exported data table) and from the intercoder agreement
// tables; the GUI draws it, the batch command `chart` too.

#include "core/app/project_state.h"
#include "core/retrieval/frequency_table.h"
#include "core/tables/frequency_grid.h"
#include "core/tables/table_definition.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::charts {

// The width of a chart image unless the user chooses another.
inline constexpr int DefaultImageWidth = 1600;

enum class ChartKind {
    CodeFrequencies,  // codes by data files
    TableFrequencies, // row codes by the table's columns
    Agreement,        // percent agreement and kappa per code (agreement.csv)
    SegmentAgreement, // agreement by segment per code (agreement_segments.csv)
};

struct ChartSeries {
    std::string name;
    std::vector<std::optional<double>> values; // one per category; nothing for an empty cell
    std::size_t group = 0;                     // index into ChartData::groups
    bool secondAxis = false;                   // drawn against the second value axis (kappa)
    bool operator==(const ChartSeries&) const = default;
};

struct ChartData {
    ChartKind kind = ChartKind::CodeFrequencies;
    std::string title;
    std::string categoryTitle;
    std::string valueTitle;
    std::string secondValueTitle; // empty: one value axis
    std::vector<std::string> categories;
    std::vector<ChartSeries> series;
    // The outer column codes of a table with two or three levels; its series are grouped by
    // them (ChartSeries::group). Empty otherwise.
    std::vector<std::string> groups;
    // The category "Gesamt" of the agreement tables, shown apart from the codes.
    std::optional<std::size_t> total;
    bool percent = false; // values are shares of their series
    bool operator==(const ChartData&) const = default;
};

// A chart of counts (Codes zählen, the table analysis), which can be stacked and shown as
// shares; the agreement charts are of figures.
inline bool isCountChart(const ChartData& chart) {
    return chart.kind == ChartKind::CodeFrequencies || chart.kind == ChartKind::TableFrequencies;
}

// Codes zählen: one category per code column in the table's order, one series per data file
// named by its row label; a row without one (a recording) takes the name of its data file
// when the run's data-file list is given (the n-th block of the listing is its n-th file),
// otherwise "Datei n".
ChartData codeFrequencyChart(const retrieval::FrequencyTable& table,
                             const text::Lines& dataFiles = {});

// The table analysis: one category per row code, one series per column of the table named
// by its codes (joined by " · "), grouped by the level-1 code for two and three levels.
ChartData tableFrequencyChart(const tables::FrequencyGrid& grid);

// Adds the table's name to the chart's title ("Häufigkeitstabelle – Geschlecht").
void nameChart(ChartData& chart, std::string_view name);

// Each series as shares of its own sum, in percent (a series summing to 0 stays 0).
ChartData percentOfSeries(ChartData chart);

enum class ReadOutcome { Read, NotAResultTable, NoValues };

struct ReadResult {
    ReadOutcome outcome = ReadOutcome::NotAResultTable;
    std::vector<ChartData> charts; // one chart; the agreement dialog adds the segment chart
};

// Reads the lines of a result table file: a frequency table of Codes zählen ("_DT.CSV"), the
// data table of a one-level table analysis ("_DT.csv", its columns named by `definition`
// when it has as many level-1 codes as the table has columns), agreement.csv or
// agreement_segments.csv. Anything else is not a result table.
// The rows of a frequency table of Codes zählen are named as codeFrequencyChart names them,
// by `dataFiles` where given.
ReadResult readResultTable(const text::Lines& lines,
                           const std::optional<tables::TableDefinition>& definition = {},
                           const text::Lines& dataFiles = {});

// The name of a result table for a chart's title: its file name without ".csv" and "_DT".
std::string tableNameOf(const std::filesystem::path& file);

// A result table file of the project read into chart data: a one-level table analysis with the
// definition it was exported from (NAME_DT.csv from NAME.ata, when the code directory still
// holds it), the recordings' rows of Codes zählen named by the data files its run read (the
// project's list without missing and version-7 coding files). Counts are named by the table.
// Not read, `message` says why.
struct ResultFileChart {
    ReadResult read;
    std::string message;
};
ResultFileChart readResultFile(const ProjectState& p, const std::filesystem::path& file);

// Category labels of at most `maxChars` characters: a longer text is cut and ends in "…",
// an empty one reads "(ohne Namen)", and labels that come out equal get " (2)", " (3)", …
// so that every category keeps its own label.
std::vector<std::string> shortLabels(const std::vector<std::string>& texts, std::size_t maxChars);

} // namespace torva::charts
