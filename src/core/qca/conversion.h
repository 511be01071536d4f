#pragma once
// Turning a data table into a truth table: every condition is standardised over all cases
// and each value becomes the condition's capital letter (true) or small letter (false) by
// the critical z-value of the chosen percentage.

#include "core/app/interaction.h"
#include "core/qca/table_file.h"

#include <optional>
#include <string>

namespace torva::qca {

inline constexpr int kMinPercent = 5;
inline constexpr int kMaxPercent = 95;
inline constexpr int kPercentStep = 5;
inline constexpr int kDefaultPercent = 50;

// The critical z-value of a percentage 5, 10, ..., 95; nothing for any other value.
std::optional<double> criticalZ(int percent);

// "Der kritische Prozentwert muss ein Vielfaches von 5 ..." for a refused percentage.
std::string percentRefusedMessage(int percent);

// The panel caption "Wahrheitswerte (kritischer Prozentwert: 50%)".
std::string cutoffCaption(int percent);

// The truth table of a data table for the critical percentage. Refuses (with its message) a
// percentage without a critical value, a value that is not a whole number (naming it), and a
// condition without variation (the zero-division message).
std::optional<Table> convertToTruthTable(const Table& data, int percent, Interaction& ui);

} // namespace torva::qca
