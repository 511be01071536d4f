#include "core/qca/minimise.h"

#include "core/app/strings_qca.h"
#include "core/qca/table_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace torva::qca {

namespace {

// A term over the reduced positions (the conditions without the criterion): `star` holds the
// eliminated positions, `value` the capital letters among the others. `key` reads the
// positions as ternary digits (0 small, 1 capital, 2 eliminated), so every term has its own
// slot in a table of 3^positions entries.
struct Term {
    std::uint16_t star = 0;
    std::uint16_t value = 0;
    std::uint32_t key = 0;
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

// The prime implicants of `pass` (the reduced configurations of T, keys unset) by passes
// over neighbouring classes; empty when the run stops with "Weitere Reduktion nicht möglich".
std::vector<Term> primeTerms(std::vector<Term> pass, int positions, bool criterionTrue,
                             bool& cannotReduce) {
    const std::uint16_t full = static_cast<std::uint16_t>((1U << positions) - 1);
    std::array<std::uint32_t, kMaxConditions> pow3{};
    std::uint32_t slots = 1;
    for (int p = 0; p < positions; ++p) {
        pow3[static_cast<std::size_t>(p)] = slots;
        slots *= 3;
    }
    for (Term& t : pass)
        for (int p = 0; p < positions; ++p)
            if ((t.value >> p) & 1U)
                t.key += pow3[static_cast<std::size_t>(p)];
    // A slot belongs to the current pass (with the term's index in the list) or marks a term
    // already appended to the next pass, told apart by the generation in its top byte. One
    // word per slot keeps the table small enough for the cache.
    std::vector<std::uint32_t> table(slots, 0);
    auto slotOf = [](std::uint32_t gen, std::size_t index) {
        return (gen << 24) | static_cast<std::uint32_t>(index);
    };
    std::uint32_t generation = 0;

    auto classOf = [&](const Term& t) {
        const unsigned live = full & ~t.star;
        return std::popcount(criterionTrue ? (t.value & live) : (~t.value & live));
    };

    std::vector<Term> primes;
    std::vector<int> cls;
    std::vector<int> order;
    std::vector<char> combined;
    for (int passNo = 1; !pass.empty(); ++passNo) {
        // All terms of a pass have the same number of eliminated positions.
        if (pass.front().star == full) {
            cannotReduce = true;
            return {};
        }
        const std::size_t n = pass.size();
        cls.resize(n);
        int maxClass = 0;
        for (std::size_t i = 0; i < n; ++i) {
            cls[i] = classOf(pass[i]);
            maxClass = std::max(maxClass, cls[i]);
        }
        if (passNo == 1 && maxClass == 0) {
            cannotReduce = true;
            return {};
        }
        // Group by class (a counting sort keeps the list order within each class).
        std::vector<int> start(static_cast<std::size_t>(maxClass) + 2, 0);
        for (int c : cls)
            ++start[static_cast<std::size_t>(c) + 1];
        for (std::size_t c = 1; c < start.size(); ++c)
            start[c] += start[c - 1];
        order.resize(n);
        {
            std::vector<int> fill(start.begin(), start.end() - 1);
            for (std::size_t i = 0; i < n; ++i)
                order[static_cast<std::size_t>(fill[static_cast<std::size_t>(cls[i])]++)] =
                    static_cast<int>(i);
        }
        const std::uint32_t current = ++generation;
        for (std::size_t i = 0; i < n; ++i)
            table[pass[i].key] = slotOf(current, i);
        combined.assign(n, 0);
        std::vector<Term> next;
        const std::uint32_t nextGen = ++generation;
        for (int c = 0; c < maxClass; ++c) {
            const auto cu = static_cast<std::size_t>(c);
            if (start[cu] == start[cu + 1] || start[cu + 1] == start[cu + 2])
                continue;
            for (int o = start[cu]; o < start[cu + 1]; ++o) {
                const int xi = order[static_cast<std::size_t>(o)];
                const Term x = pass[static_cast<std::size_t>(xi)];
                const unsigned live = full & ~x.star;
                // The partners in the next class differ in one position that moves its letter
                // to the counted kind; they are met in their list order.
                unsigned flips = criterionTrue ? (live & ~x.value) : (live & x.value);
                std::array<std::pair<std::int32_t, int>, kMaxConditions> partners;
                std::size_t found = 0;
                while (flips != 0) {
                    const int p = std::countr_zero(flips);
                    flips &= flips - 1;
                    const std::uint32_t step = pow3[static_cast<std::size_t>(p)];
                    const std::uint32_t y = table[criterionTrue ? x.key + step : x.key - step];
                    if ((y >> 24) == current) {
                        // kept in list order by insertion
                        const auto yi = static_cast<std::int32_t>(y & 0xFFFFFFU);
                        std::size_t at = found++;
                        for (; at > 0 && partners[at - 1].first > yi; --at)
                            partners[at] = partners[at - 1];
                        partners[at] = {yi, p};
                    }
                }
                for (std::size_t f = 0; f < found; ++f) {
                    const auto [yi, p] = partners[f];
                    combined[static_cast<std::size_t>(xi)] = 1;
                    combined[static_cast<std::size_t>(yi)] = 1;
                    const std::uint32_t step = pow3[static_cast<std::size_t>(p)];
                    const auto bit = static_cast<std::uint16_t>(1U << p);
                    const Term merged{static_cast<std::uint16_t>(x.star | bit),
                                      static_cast<std::uint16_t>(x.value & ~bit),
                                      criterionTrue ? x.key + 2 * step : x.key + step};
                    std::uint32_t& m = table[merged.key];
                    if ((m >> 24) != nextGen) {
                        m = slotOf(nextGen, 0);
                        next.push_back(merged);
                    }
                }
            }
        }
        for (int i : order)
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
