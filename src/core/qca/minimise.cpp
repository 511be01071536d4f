#include "qca/minimise.h"

#include "app/strings_qca.h"
#include "qca/table_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

namespace torva::qca {

namespace {

// A term over the reduced positions (the conditions without the criterion): `star` holds the
// eliminated positions, `value` the capital letters among the others.
struct Term {
    std::uint16_t star = 0;
    std::uint16_t value = 0;
};

// Moves between the full conditions and the reduced positions (criterion bit removed).
struct Reduction {
    int criterionBit = 0;
    std::uint16_t reduce(Configuration config) const {
        const unsigned low = (1U << criterionBit) - 1;
        return static_cast<std::uint16_t>((config & low) |
                                          ((config >> (criterionBit + 1)) << criterionBit));
    }
    Configuration expand(std::uint16_t bits) const {
        const unsigned low = (1U << criterionBit) - 1;
        return static_cast<Configuration>((bits & low) |
                                          ((bits >> criterionBit) << (criterionBit + 1)));
    }
};

// Compressed lists: for item i, entries [offsets[i], offsets[i + 1]).
struct Lists {
    std::vector<int> offsets;
    std::vector<int> entries;
    auto of(int i) const {
        return std::span<const int>(entries.data() + offsets[static_cast<std::size_t>(i)],
                                    entries.data() + offsets[static_cast<std::size_t>(i) + 1]);
    }
};

// The prime implicants of `first` (the reduced configurations of T) by passes over
// neighbouring classes; empty when the run stops with "Weitere Reduktion nicht möglich".
std::vector<Term> primeTerms(std::vector<Term> pass, int positions, bool criterionTrue,
                             bool& cannotReduce) {
    const std::uint16_t full = static_cast<std::uint16_t>((1U << positions) - 1);
    // Every term has a slot in a table indexed by its ternary digits (small, capital, star);
    // a stamp tells whether the slot belongs to the current pass or to the next one.
    std::vector<std::uint32_t> ternary(std::size_t{1} << positions, 0);
    std::uint32_t slots = 1;
    for (int p = 0; p < positions; ++p)
        slots *= 3;
    for (std::size_t bits = 1; bits < ternary.size(); ++bits) {
        const int low = std::countr_zero(bits);
        std::uint32_t pow = 1;
        for (int i = 0; i < low; ++i)
            pow *= 3;
        ternary[bits] = ternary[bits & (bits - 1)] + pow;
    }
    auto key = [&](const Term& t) { return ternary[t.value] + 2 * ternary[t.star]; };
    std::vector<std::uint32_t> stamp(slots, 0);
    std::vector<int> slot(slots, -1);
    std::uint32_t generation = 0;

    auto classOf = [&](const Term& t) {
        const unsigned live = full & ~t.star;
        return std::popcount(criterionTrue ? (t.value & live) : (~t.value & live));
    };

    std::vector<Term> primes;
    for (int passNo = 1; !pass.empty(); ++passNo) {
        // All terms of a pass have the same number of eliminated positions.
        if (pass.front().star == full) {
            cannotReduce = true;
            return {};
        }
        std::vector<int> cls(pass.size());
        int maxClass = 0;
        for (std::size_t i = 0; i < pass.size(); ++i) {
            cls[i] = classOf(pass[i]);
            maxClass = std::max(maxClass, cls[i]);
        }
        if (passNo == 1 && maxClass == 0) {
            cannotReduce = true;
            return {};
        }
        // Group by class, keeping the list order within each class.
        std::vector<std::vector<int>> byClass(static_cast<std::size_t>(maxClass) + 1);
        const std::uint32_t current = ++generation;
        for (std::size_t i = 0; i < pass.size(); ++i) {
            byClass[static_cast<std::size_t>(cls[i])].push_back(static_cast<int>(i));
            const auto k = key(pass[i]);
            stamp[k] = current;
            slot[k] = static_cast<int>(i);
        }
        std::vector<char> combined(pass.size(), 0);
        std::vector<Term> next;
        const std::uint32_t nextGen = ++generation;
        std::vector<std::pair<int, std::uint16_t>> partners;
        for (std::size_t c = 0; c + 1 < byClass.size(); ++c) {
            if (byClass[c].empty() || byClass[c + 1].empty())
                continue;
            for (int xi : byClass[c]) {
                const Term x = pass[static_cast<std::size_t>(xi)];
                const unsigned live = full & ~x.star;
                // The partners in the next class differ in one position that moves the letter
                // towards the counted kind; they are met in their list order.
                unsigned flips = criterionTrue ? (live & ~x.value) : (live & x.value);
                partners.clear();
                while (flips != 0) {
                    const auto bit = static_cast<std::uint16_t>(flips & (~flips + 1));
                    flips &= flips - 1;
                    const Term y{x.star, static_cast<std::uint16_t>(x.value ^ bit)};
                    const auto k = key(y);
                    if (stamp[k] == current)
                        partners.emplace_back(slot[k], bit);
                }
                std::sort(partners.begin(), partners.end());
                for (auto [yi, bit] : partners) {
                    combined[static_cast<std::size_t>(xi)] = 1;
                    combined[static_cast<std::size_t>(yi)] = 1;
                    const Term merged{static_cast<std::uint16_t>(x.star | bit),
                                      static_cast<std::uint16_t>(x.value & ~bit)};
                    const auto k = key(merged);
                    if (stamp[k] != nextGen) {
                        stamp[k] = nextGen;
                        next.push_back(merged);
                    }
                }
            }
        }
        for (const auto& members : byClass)
            for (int i : members)
                if (!combined[static_cast<std::size_t>(i)])
                    primes.push_back(pass[static_cast<std::size_t>(i)]);
        pass = std::move(next);
    }
    return primes;
}

std::string joinImplicants(std::string line, const std::vector<Implicant>& primes,
                           const std::vector<int>& which) {
    for (int i : which)
        line += primes[static_cast<std::size_t>(i)].text + std::string(str::ImplicantSeparator);
    return line;
}

} // namespace

std::string Minimisation::mLine() const {
    std::vector<int> all(primes.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    return joinImplicants(std::string(str::MLinePrefix), primes, all);
}

std::string Minimisation::eLine() const {
    std::string line = joinImplicants(std::string(str::ELinePrefix), primes, essential);
    if (secondaryChoice)
        line = joinImplicants(line + std::string(str::SecondaryMarker), primes, secondary);
    return line;
}

Minimisation minimise(const TruthTable& table, int criterion, bool criterionTrue) {
    Minimisation result;
    result.criterion = criterion;
    result.criterionTrue = criterionTrue;
    const int k = table.conditions;
    const int positions = k - 1;
    const Reduction red{criterion - 1};
    auto qualifies = [&](Configuration c) {
        return (((c >> (criterion - 1)) & 1U) != 0) == criterionTrue;
    };

    // T: the reduced configurations in which the criterion has the chosen value.
    std::vector<std::uint16_t> t;
    std::vector<int> tIndex(std::size_t{1} << positions, -1);
    for (Configuration c : table.configurations)
        if (qualifies(c)) {
            const auto r = red.reduce(c);
            tIndex[r] = static_cast<int>(t.size());
            t.push_back(r);
        }
    if (t.empty()) {
        result.status = MinimiseStatus::NoConfiguration;
        return result;
    }

    std::vector<Term> first;
    first.reserve(t.size());
    for (auto r : t)
        first.push_back(Term{0, r});
    bool cannotReduce = false;
    const std::vector<Term> terms =
        primeTerms(std::move(first), positions, criterionTrue, cannotReduce);
    if (cannotReduce) {
        result.status = MinimiseStatus::CannotReduce;
        return result;
    }

    const std::uint16_t full = static_cast<std::uint16_t>((1U << positions) - 1);
    result.primes.reserve(terms.size());
    for (const Term& term : terms) {
        Implicant imp;
        imp.care = red.expand(static_cast<std::uint16_t>(full & ~term.star));
        imp.value = red.expand(term.value);
        for (int c = 0; c < k; ++c)
            if ((imp.care >> c) & 1U)
                imp.text += conditionLetter(c, ((imp.value >> c) & 1U) != 0);
        result.primes.push_back(std::move(imp));
    }

    // The chart: which configurations of T each prime covers, and the other way round.
    const int primeCount = static_cast<int>(terms.size());
    const int tCount = static_cast<int>(t.size());
    Lists byPrime;
    byPrime.offsets.reserve(static_cast<std::size_t>(primeCount) + 1);
    byPrime.offsets.push_back(0);
    std::vector<int> coverCount(static_cast<std::size_t>(tCount), 0);
    std::vector<int> soleCover(static_cast<std::size_t>(tCount), -1);
    for (int p = 0; p < primeCount; ++p) {
        const Term& term = terms[static_cast<std::size_t>(p)];
        for (unsigned sub = term.star;; sub = (sub - 1) & term.star) {
            const int ti = tIndex[term.value | sub];
            if (ti >= 0) {
                byPrime.entries.push_back(ti);
                ++coverCount[static_cast<std::size_t>(ti)];
                soleCover[static_cast<std::size_t>(ti)] = p;
            }
            if (sub == 0)
                break;
        }
        byPrime.offsets.push_back(static_cast<int>(byPrime.entries.size()));
    }
    Lists byConfig;
    byConfig.offsets.assign(static_cast<std::size_t>(tCount) + 1, 0);
    for (int ti = 0; ti < tCount; ++ti)
        byConfig.offsets[static_cast<std::size_t>(ti) + 1] =
            byConfig.offsets[static_cast<std::size_t>(ti)] +
            coverCount[static_cast<std::size_t>(ti)];
    byConfig.entries.resize(byPrime.entries.size());
    {
        std::vector<int> fill(byConfig.offsets.begin(), byConfig.offsets.end() - 1);
        for (int p = 0; p < primeCount; ++p)
            for (int ti : byPrime.of(p))
                byConfig.entries[static_cast<std::size_t>(fill[static_cast<std::size_t>(ti)]++)] =
                    p;
    }

    // Essential: the only prime covering some configuration of T.
    std::vector<char> essential(static_cast<std::size_t>(primeCount), 0);
    for (int ti = 0; ti < tCount; ++ti)
        if (coverCount[static_cast<std::size_t>(ti)] == 1)
            essential[static_cast<std::size_t>(soleCover[static_cast<std::size_t>(ti)])] = 1;
    for (int p = primeCount - 1; p >= 0; --p)
        if (essential[static_cast<std::size_t>(p)])
            result.essential.push_back(p);

    std::vector<char> unexplained(static_cast<std::size_t>(tCount), 1);
    bool anyUnexplained = false;
    for (int ti = 0; ti < tCount; ++ti) {
        for (int p : byConfig.of(ti))
            if (essential[static_cast<std::size_t>(p)])
                unexplained[static_cast<std::size_t>(ti)] = 0;
        anyUnexplained = anyUnexplained || unexplained[static_cast<std::size_t>(ti)];
    }

    if (anyUnexplained) {
        // One secondary choice among the primes that are not essential (every prime covering
        // an unexplained configuration is one of them).
        result.secondaryChoice = true;
        std::vector<int> count(static_cast<std::size_t>(primeCount), 0);
        for (int p = 0; p < primeCount; ++p)
            if (!essential[static_cast<std::size_t>(p)])
                for (int ti : byPrime.of(p))
                    count[static_cast<std::size_t>(p)] += unexplained[static_cast<std::size_t>(ti)];
        std::vector<char> chosen(static_cast<std::size_t>(primeCount), 0);
        for (int ti = 0; ti < tCount; ++ti) {
            if (!unexplained[static_cast<std::size_t>(ti)])
                continue;
            int best = -1;
            for (int p : byConfig.of(ti))
                best = std::max(best, count[static_cast<std::size_t>(p)]);
            for (int p : byConfig.of(ti))
                if (count[static_cast<std::size_t>(p)] == best)
                    chosen[static_cast<std::size_t>(p)] = 1;
        }
        std::vector<char> secondary(static_cast<std::size_t>(primeCount), 0);
        for (int ti = 0; ti < tCount; ++ti) {
            if (!unexplained[static_cast<std::size_t>(ti)])
                continue;
            int members = 0;
            int only = -1;
            for (int p : byConfig.of(ti))
                if (chosen[static_cast<std::size_t>(p)]) {
                    ++members;
                    only = p;
                }
            if (members == 1)
                secondary[static_cast<std::size_t>(only)] = 1;
        }
        for (int p = primeCount - 1; p >= 0; --p)
            if (secondary[static_cast<std::size_t>(p)])
                result.secondary.push_back(p);
    }

    // The case lists: every row of the table in which the criterion has the chosen value, under
    // each prime that covers its configuration.
    result.cases.resize(static_cast<std::size_t>(primeCount));
    for (std::size_t row = 0; row < table.cases.size(); ++row) {
        const Configuration c = table.cases[row];
        if (!qualifies(c))
            continue;
        const int ti = tIndex[red.reduce(c)];
        for (int p : byConfig.of(ti))
            result.cases[static_cast<std::size_t>(p)].push_back(static_cast<int>(row) + 1);
    }
    return result;
}

} // namespace torva::qca
