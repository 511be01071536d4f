#pragma once
// Boolean minimisation of a truth table for a criterion (Quine-McCluskey): the prime
// implicants of the configurations in which the criterion has the chosen value, the
// essential ones, and one secondary choice where the essential ones do not explain all.
//
// Terms are bit masks over the conditions other than the criterion, so every step is a few
// bit operations; passes hold each term once (a term found twice behaves exactly like its
// first copy, so dropping the copies changes neither the primes nor their order).

#include "core/qca/truth_table.h"

#include <string>
#include <vector>

namespace torva::qca {

// A product of conditions: those in `care`, true where `value` has the bit.
struct Implicant {
    Configuration care = 0;
    Configuration value = 0;
    std::string text; // the letters in column order, capital for true: "AbC"

    bool covers(Configuration config) const {
        return static_cast<Configuration>(config & care) == value;
    }
};

enum class MinimiseStatus {
    Done,
    NoConfiguration, // the criterion never has the chosen value
    CannotReduce,    // "Weitere Reduktion nicht möglich": nothing sensible to reduce
};

struct Minimisation {
    MinimiseStatus status = MinimiseStatus::Done;
    int criterion = 0;                   // column number, 1 for A
    bool criterionTrue = true;           // minimised configurations: criterion capital (or small)
    std::vector<Implicant> primes;       // in the order of the prime list
    std::vector<int> essential;          // indices into primes, in the E line's order
    bool secondaryChoice = false;        // the essential ones left configurations unexplained
    std::vector<int> secondary;          // indices into primes, in the E line's order
    std::vector<std::vector<int>> cases; // per prime: the rows (from 1) it covers

    // "M = abc + AB + BC + "
    std::string mLine() const;
    // "E = BC + AB + abc + ", with "< " and the secondary implicants after a secondary choice.
    std::string eLine() const;
};

// Minimises the configurations of `table` whose criterion (column 1 to conditions) is true
// (criterionTrue) or false.
Minimisation minimise(const TruthTable& table, int criterion, bool criterionTrue);

} // namespace torva::qca
