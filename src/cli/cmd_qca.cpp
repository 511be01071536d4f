// qca table, qca convert and qca minimise: the dialogs f_impldw, f_impltr, f_implgo and
// f_implgn without windows.
#include "cli/commands_list.h"
#include "cli/strings_cli.h"
#include "core/app/strings_qca.h"
#include "core/qca/conversion.h"
#include "core/qca/report.h"
#include "core/qca/table_file.h"
#include "core/qca/truth_table.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

namespace torva::cli {

namespace {

// A table argument in the result directory: "x", "x_DT" and "x_DT.csv" all name x_DT.csv; a
// name that already ends in ".csv" is taken as it is. The file must exist.
std::filesystem::path tableArgument(const CliContext& ctx, const std::string& name,
                                    qca::TableKind kind) {
    // The returned value is discarded; the call is made only for its checks, and name itself is
    // used below.
    fileArgument(name, "");
    const std::string suffix(kind == qca::TableKind::Data ? str::DataTableSuffix
                                                          : str::TruthTableSuffix);
    // The name is lowered and compared with the lowered suffix, so "x_dt" counts as ending in the
    // suffix, yet the original spelling is kept in file; a name that fails both tests gets suffix
    // and extension appended.
    const std::string lower = text::toLower(name);
    std::string file = name;
    if (text::endsWith(lower, text::toLower(suffix)))
        file += std::string(str::TableExtension);
    else if (!text::endsWith(lower, str::TableExtension))
        file += suffix + std::string(str::TableExtension);
    // The table is looked up only in the result directory of the current project; a missing file
    // throws UsageError naming that directory and the file.
    if (!text::existsInDir(ctx.app.Project.ResDir, file))
        throw UsageError(str::CliNoTable, {ctx.app.Project.ResDir, file});
    return text::resolveInDir(ctx.app.Project.ResDir, file);
}

// A name for a new table: refused when it holds a path separator or "..", or when nothing is
// left of it before its first ".".
void checkNewTableName(const std::string& name, qca::TableKind kind) {
    if (!text::isSafeFileName(name))
        throw UsageError(str::CliInvalidTableName, {name});
    // A name can pass isSafeFileName and still yield an empty table file name, so this second
    // check gets its own message.
    if (qca::tableFileName(name, kind).empty())
        throw UsageError(str::CliTableNameEmpty, {name});
}

// Only SaveOutcome::Saved maps to exit code 0; every other outcome gives 1.
int saved(const qca::SaveResult& result) {
    return result.outcome == qca::SaveOutcome::Saved ? 0 : 1;
}

} // namespace

int runQcaTable(CliContext& ctx, const Arguments& args) {
    const std::string& name = args.value("NAME");
    // Any call without --data makes a truth table, so this relies on the option group letting only
    // one of --data and --truth through.
    const auto kind = args.given("--data") ? qca::TableKind::Data : qca::TableKind::Truth;
    const std::vector<std::string> rows = args.values("ROW");
    checkNewTableName(name, kind);
    // The row count is checked before any row is split, so too few or too many cases throw before
    // cell parsing.
    if (rows.size() < static_cast<std::size_t>(qca::kMinCases) ||
        rows.size() > static_cast<std::size_t>(qca::kMaxCases))
        throw UsageError(str::CliTableCases);
    qca::Table table;
    for (const auto& row : rows)
        table.cells.push_back(text::split(row, ';'));
    // The first row fixes the number of conditions; rows "1;0;1" and "1;0" together throw
    // CliUnevenRows at the second row.
    table.conditions = static_cast<int>(table.cells.front().size());
    for (const auto& cells : table.cells)
        if (static_cast<int>(cells.size()) != table.conditions)
            throw UsageError(str::CliUnevenRows);
    // The column range is checked only after every row has been found even, so one count stands
    // for the whole table.
    if (table.conditions < qca::kMinConditions || table.conditions > qca::kMaxConditions)
        throw UsageError(str::CliTableConditions);
    // The cell contents are checked against the kind last, after the shape of the table is known
    // to be valid.
    if (!qca::cellsAcceptable(table, kind))
        throw UsageError(kind == qca::TableKind::Data ? str::CliDataCells : str::CliTruthCells);
    auto result = qca::saveEditedTable(ctx.app.Project, ctx.ui, table, kind, name);
    // Only a saved table reports its two files and the saved message; any other outcome leaves
    // reporting to saveEditedTable's own messages and returns 1.
    if (result.outcome == qca::SaveOutcome::Saved) {
        ctx.reportWritten(result.table);
        ctx.reportWritten(result.copy);
        ctx.ui.inform(MessageKind::Message, qca::editedTableSavedMessage(result));
    }
    return saved(result);
}

int runQcaConvert(CliContext& ctx, const Arguments& args) {
    const std::string& typedPercent = args.value("PERCENT");
    const std::string& name = args.value("NAME");
    const auto path = tableArgument(ctx, args.value("DATATABLE"), qca::TableKind::Data);
    // The table is resolved before PERCENT is parsed, so a missing table is reported first.
    const long long percent = intArgument(typedPercent, "PERCENT");
    // The range test runs before the cast to int, so a huge value is refused instead of being
    // truncated, and criticalZ must then accept the percent as well.
    if (percent < qca::kMinPercent || percent > qca::kMaxPercent ||
        !qca::criticalZ(static_cast<int>(percent)))
        throw UsageError(str::CliPercent, {typedPercent});
    // The new name is checked before the data table is loaded, so a bad NAME costs no file
    // reading.
    checkNewTableName(name, qca::TableKind::Truth);
    // Load, conversion and save run in this order, and an empty result at either of the first two
    // stops with exit code 1.
    const auto data = qca::loadTable(path, ctx.ui);
    if (!data)
        return 1;
    const auto truth = qca::convertToTruthTable(*data, static_cast<int>(percent), ctx.ui);
    if (!truth)
        return 1;
    auto result = qca::saveConvertedTable(ctx.app.Project, ctx.ui, *truth, name);
    if (result.outcome == qca::SaveOutcome::Saved) {
        ctx.reportWritten(result.table);
        ctx.ui.inform(MessageKind::Message, qca::convertedTableSavedMessage(result));
    }
    return saved(result);
}

int runQcaMinimise(CliContext& ctx, const Arguments& args) {
    const std::string& typedCriterion = args.value("CRITERION");
    const auto path = tableArgument(ctx, args.value("TRUTHTABLE"), qca::TableKind::Truth);
    const auto table = qca::loadTruthTable(path, ctx.ui);
    if (!table)
        return 1;
    // The criterion: a column number, or the column's letter in either case.
    long long criterion = 0;
    // Upper-casing lets either case match; the letter at index 0 of str::ConditionLetters stands
    // for column 1.
    const std::string upper = text::toUpper(typedCriterion);
    const auto letter = str::ConditionLetters.find(upper);
    // The size test is needed because find would also match a longer substring, and an empty
    // string is found at index 0; both fall through to intArgument.
    if (upper.size() == 1 && letter != std::string_view::npos)
        criterion = static_cast<long long>(letter) + 1;
    else
        criterion = intArgument(typedCriterion, "CRITERION");
    // The range can only be checked after loading, because the number of conditions comes from the
    // table itself.
    if (criterion < 1 || criterion > table->conditions)
        throw UsageError(str::CliCriterion, {std::to_string(table->conditions), typedCriterion});
    const auto run = qca::runMinimisation(ctx.app, ctx.ui, *table, static_cast<int>(criterion),
                                          !args.given("--false"));
    if (!run.done)
        return 1;
    // The work file and the report file are both reported only when the run is done.
    ctx.reportWritten(run.workFile);
    ctx.reportWritten(run.reportFile);
    return 0;
}

} // namespace torva::cli
