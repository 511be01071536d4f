// qca table, qca convert and qca minimise: the dialogs f_impldw, f_impltr, f_implgo and
// f_implgn without windows.
#include "cli/commands_list.h"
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
    fileArgument(name, "");
    const std::string suffix(kind == qca::TableKind::Data ? str::DataTableSuffix
                                                          : str::TruthTableSuffix);
    const std::string lower = text::toLower(name);
    std::string file = name;
    if (text::endsWith(lower, text::toLower(suffix)))
        file += std::string(str::TableExtension);
    else if (!text::endsWith(lower, str::TableExtension))
        file += suffix + std::string(str::TableExtension);
    if (!text::existsInDir(ctx.app.Project.ResDir, file))
        throw UsageError("no such table in " + ctx.app.Project.ResDir + ": " + file);
    return text::resolveInDir(ctx.app.Project.ResDir, file);
}

// A name for a new table: refused when it holds a path separator or "..", or when nothing is
// left of it before its first ".".
void checkNewTableName(const std::string& name, qca::TableKind kind) {
    if (!text::isSafeFileName(name))
        throw UsageError("invalid table name: " + name);
    if (qca::tableFileName(name, kind).empty())
        throw UsageError("the table name is empty before its first \".\": " + name);
}

int saved(const qca::SaveResult& result) {
    return result.outcome == qca::SaveOutcome::Saved ? 0 : 1;
}

} // namespace

int runQcaTable(CliContext& ctx, const std::vector<std::string>& args) {
    std::string name;
    std::optional<qca::TableKind> kind;
    std::vector<std::string> rows;
    for (const auto& a : args) {
        if (a == "--data" || a == "--truth") {
            if (kind)
                throw UsageError("give either --data or --truth, once");
            kind = a == "--data" ? qca::TableKind::Data : qca::TableKind::Truth;
        } else if (name.empty()) {
            name = a;
        } else {
            rows.push_back(a);
        }
    }
    if (name.empty() || !kind)
        throw UsageError("a name and --data or --truth are needed");
    checkNewTableName(name, *kind);
    if (rows.size() < static_cast<std::size_t>(qca::kMinCases) ||
        rows.size() > static_cast<std::size_t>(qca::kMaxCases))
        throw UsageError("a table has 2 to 1000 cases (ROW arguments)");
    qca::Table table;
    for (const auto& row : rows)
        table.cells.push_back(text::split(row, ';'));
    table.conditions = static_cast<int>(table.cells.front().size());
    for (const auto& cells : table.cells)
        if (static_cast<int>(cells.size()) != table.conditions)
            throw UsageError("every ROW needs the same number of values");
    if (table.conditions < qca::kMinConditions || table.conditions > qca::kMaxConditions)
        throw UsageError("a table has 2 to 12 conditions (values per ROW)");
    if (!qca::cellsAcceptable(table, *kind))
        throw UsageError(*kind == qca::TableKind::Data
                             ? "a value is empty or holds a character other than -0123456789 "
                               "and blank"
                             : "a value is empty or holds a character other than the letters a "
                               "to l, A to L and blank");
    auto result = qca::saveEditedTable(ctx.app.Project, ctx.ui, table, *kind, name);
    if (result.outcome == qca::SaveOutcome::Saved) {
        ctx.reportWritten(result.table);
        ctx.reportWritten(result.copy);
        ctx.ui.inform(MessageKind::Message, qca::editedTableSavedMessage(result));
    }
    return saved(result);
}

int runQcaConvert(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 3)
        throw UsageError("a data table, a percentage and a name are needed");
    const auto path = tableArgument(ctx, args[0], qca::TableKind::Data);
    const long long percent = intArgument(args[1], "PERCENT");
    if (percent < qca::kMinPercent || percent > qca::kMaxPercent ||
        !qca::criticalZ(static_cast<int>(percent)))
        throw UsageError("PERCENT must be a multiple of 5 from 5 to 95: " + args[1]);
    checkNewTableName(args[2], qca::TableKind::Truth);
    const auto data = qca::loadTable(path, ctx.ui);
    if (!data)
        return 1;
    const auto truth = qca::convertToTruthTable(*data, static_cast<int>(percent), ctx.ui);
    if (!truth)
        return 1;
    auto result = qca::saveConvertedTable(ctx.app.Project, ctx.ui, *truth, args[2]);
    if (result.outcome == qca::SaveOutcome::Saved) {
        ctx.reportWritten(result.table);
        ctx.ui.inform(MessageKind::Message, qca::convertedTableSavedMessage(result));
    }
    return saved(result);
}

int runQcaMinimise(CliContext& ctx, const std::vector<std::string>& args) {
    bool criterionTrue = true;
    std::vector<std::string> rest;
    for (const auto& a : args) {
        if (a == "--false")
            criterionTrue = false;
        else
            rest.push_back(a);
    }
    if (rest.size() != 2)
        throw UsageError("a truth table and a criterion are needed");
    const auto path = tableArgument(ctx, rest[0], qca::TableKind::Truth);
    const auto table = qca::loadTruthTable(path, ctx.ui);
    if (!table)
        return 1;
    // The criterion: a column number, or the column's letter in either case.
    long long criterion = 0;
    const std::string upper = text::toUpper(rest[1]);
    const auto letter = str::ConditionLetters.find(upper);
    if (upper.size() == 1 && letter != std::string_view::npos)
        criterion = static_cast<long long>(letter) + 1;
    else
        criterion = intArgument(rest[1], "CRITERION");
    if (criterion < 1 || criterion > table->conditions)
        throw UsageError("CRITERION must be a column of the table (1 to " +
                         std::to_string(table->conditions) + " or its letter): " + rest[1]);
    const auto run =
        qca::runMinimisation(ctx.app, ctx.ui, *table, static_cast<int>(criterion), criterionTrue);
    if (!run.done)
        return 1;
    ctx.reportWritten(run.workFile);
    ctx.reportWritten(run.reportFile);
    return 0;
}

} // namespace torva::cli
