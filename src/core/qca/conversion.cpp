/*
 * Converts a data table into a truth table one condition column at a time. Each column is parsed
 * into whole numbers, its mean and population standard deviation are computed, and each cell
 * becomes that condition's letter by comparing its z-score with the critical value of the
 * percentage. The first refusal (bad percentage, non-integer cell, no variation) shows its message
 * and yields nothing.
 */
#include "core/qca/conversion.h"

#include "core/app/strings_qca.h"
#include "core/text/strings_util.h"

#include <array>
#include <cmath>

namespace torva::qca {

namespace {
// Lower quantiles of the standard normal distribution for 5 %, 10 %, ..., 95 %.
constexpr std::array<double, 19> kCriticalZ = {
    -1.645, -1.283, -1.036, -0.842, -0.675, -0.525, -0.385, -0.255, -0.124, 0.0,
    0.124,  0.255,  0.385,  0.525,  0.675,  0.842,  1.036,  1.283,  1.645};
} // namespace

std::optional<double> criticalZ(int percent) {
    if (percent < kMinPercent || percent > kMaxPercent || percent % kPercentStep != 0)
        return std::nullopt;
    // Maps the percentage to its table slot: 5 gives slot 0 (-1.645), 50 gives slot 9 (0.0), 95
    // gives slot 18 (1.645).
    return kCriticalZ[static_cast<std::size_t>(percent / kPercentStep - 1)];
}

std::string percentRefusedMessage(int percent) {
    return std::string(str::PercentNotAllowed) + std::to_string(percent);
}

std::string cutoffCaption(int percent) {
    return std::string(str::CutoffCaption1) + std::to_string(percent) +
           std::string(str::CutoffCaption2);
}

std::optional<Table> convertToTruthTable(const Table& data, int percent, Interaction& ui) {
    const auto zp = criticalZ(percent);
    if (!zp) {
        ui.inform(MessageKind::Error, percentRefusedMessage(percent));
        return std::nullopt;
    }
    const int n = data.cases();
    Table truth = Table::sized(n, data.conditions);
    // Reused for every column, so a column is fully parsed before any of its cells is written.
    std::vector<long long> values(static_cast<std::size_t>(n));
    for (int c = 0; c < data.conditions; ++c) {
        const auto col = static_cast<std::size_t>(c);
        for (int r = 0; r < n; ++r) {
            const std::string& cell = data.cells[static_cast<std::size_t>(r)][col];
            auto v = text::parseInt(text::trim(cell));
            if (!v) {
                ui.inform(MessageKind::Error,
                          std::string(str::NotWholeNumber1) + cell +
                              std::string(str::NotWholeNumber2) + std::to_string(r + 1) +
                              std::string(str::NotWholeNumber3) + conditionLetter(c) +
                              std::string(str::NotWholeNumber4));
                return std::nullopt;
            }
            values[static_cast<std::size_t>(r)] = *v;
        }
        double sum = 0;
        for (long long v : values)
            sum += static_cast<double>(v);
        const double mean = n > 0 ? sum / n : 0.0;
        double squares = 0;
        for (long long v : values)
            squares += (static_cast<double>(v) - mean) * (static_cast<double>(v) - mean);
        // Divides by n, not n - 1. With no cases the variance is 0, so the zero-division message
        // is shown.
        const double variance = n > 0 ? squares / n : 0.0;
        if (variance == 0.0) {
            ui.inform(MessageKind::Message, str::ZeroDivision);
            return std::nullopt;
        }
        const double sd = std::sqrt(variance);
        for (int r = 0; r < n; ++r) {
            const double z = (static_cast<double>(values[static_cast<std::size_t>(r)]) - mean) / sd;
            // A capital letter when z is at least the critical value: at 50 % (zp 0.0), a value
            // exactly at the mean becomes capital.
            truth.cells[static_cast<std::size_t>(r)][col] = conditionLetter(c, !(z < *zp));
        }
    }
    return truth;
}

} // namespace torva::qca
