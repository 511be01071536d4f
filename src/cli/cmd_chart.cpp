// chart: the chart of an existing result table as an image, without a window. Reading the
// table is core's; the drawing comes from the GUI layer through the context's services.
#include "cli/commands_list.h"
#include "core/app/strings_charts.h"
#include "core/charts/chart_data.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

namespace torva::cli {

namespace {

constexpr std::string_view CsvExtension = ".csv";

} // namespace

int runChart(CliContext& ctx, const Arguments& args) {
    const ProjectState& p = ctx.app.Project;
    const std::string output = args.value("OUTPUT");
    const std::string lowerOutput = text::toLower(output);
    if (!text::endsWith(lowerOutput, ".png") && !text::endsWith(lowerOutput, ".svg"))
        throw UsageError(str::ChartBadExtension);

    // The table as named, or with ".csv" added.
    const std::string table = args.value("TABLE");
    auto source = text::pathOrNameIn(p.ResDir, table);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec) &&
        !text::endsWith(text::toLower(table), CsvExtension))
        source = text::pathOrNameIn(p.ResDir, table + std::string(CsvExtension));
    if (!std::filesystem::is_regular_file(source, ec)) {
        ctx.ui.inform(MessageKind::Error, std::string(str::ChartTableMissing) + source.string());
        return 1;
    }
    auto read = charts::readResultFile(p, source);
    if (read.read.outcome != charts::ReadOutcome::Read) {
        ctx.ui.inform(MessageKind::Error, read.message);
        return 1;
    }
    auto chart = std::move(read.read.charts.front());
    const bool counts = charts::isCountChart(chart);
    if (counts && args.given("--percent"))
        chart = charts::percentOfSeries(std::move(chart));

    if (!ctx.services.writeChart) {
        ctx.ui.inform(MessageKind::Error, str::ChartNoDrawing);
        return 1;
    }
    const auto image = text::pathOrNameIn(p.ResDir, output);
    if (const auto error = ctx.services.writeChart(chart, args.given("--stacked"), image,
                                                   charts::DefaultImageWidth)) {
        ctx.ui.inform(MessageKind::Error, std::string(str::ChartCannotDraw) + *error);
        return 1;
    }
    ctx.reportWritten(image);
    return 0;
}

} // namespace torva::cli
