// The indexed searches against the straightforward scans on random coding files: same lines,
// same order, for every mode, with and without speaker separation.

#include "core/retrieval/searches.h"
#include "retrieval_reference.h"

#include <gtest/gtest.h>

#include <random>

using namespace torva;
using namespace torva::retrieval;

namespace {

std::string field(long long v) {
    std::string s = std::to_string(v);
    return std::string(5 - s.size(), ' ') + s;
}

std::vector<coding::CodingLine> randomFile(std::mt19937& rng, int lines, int span) {
    static const std::vector<std::string> codes = {
        "A", "A", "B", "C", " A ", "a", "AB", "/$Anna", "/$Bert", " /$Bert", "/$Anna ", "/Prof",
    };
    std::uniform_int_distribution<int> pos(0, span);
    std::uniform_int_distribution<int> len(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, codes.size() - 1);
    std::uniform_int_distribution<int> odd(0, 40);
    std::vector<coding::CodingLine> out;
    for (int i = 0; i < lines; ++i) {
        const int from = pos(rng);
        int to = from + len(rng);
        std::string code = codes[pick(rng)];
        if (code.rfind("/$", 0) == 0)
            to = from + 3 * len(rng);
        std::string a = field(from), b = field(to);
        switch (odd(rng)) {
        case 0: // reversed bounds
            std::swap(a, b);
            break;
        case 1: // not a number
            a = "  x  ";
            break;
        case 2: // no padding: compared as texts this sorts differently from the number
            b = std::to_string(to) + "    ";
            b.resize(5);
            break;
        default:
            break;
        }
        out.push_back(coding::CodingLine::parse(a + b + code));
    }
    return out;
}

} // namespace

// Every mode, with and without speakers (and both settings of missing data for 40), on one
// file: the indexed searches equal the scans.
void compareWithScans(const std::vector<coding::CodingLine>& lines, long long d) {
    const std::vector<std::string> catalogue = {"A", "B ", "Z", "/$Anna", "a"};
    // Every code gathered, and only the search codes (as a run gathers them).
    const CodingIndex all(lines);
    const CodingIndex some(lines, std::vector<std::string>{"A", "B", "Z", "/$Anna", "a"});
    for (int mode : {10, 20, 21, 22, 23, 24, 30, 40}) {
        for (bool sep : {false, true}) {
            for (bool missing : {false, true}) {
                if (!missing && mode != 40)
                    continue;
                SCOPED_TRACE(testing::Message()
                             << "mode " << mode << " sep " << sep << " missing " << missing);
                SearchSettings s;
                s.mode = static_cast<SearchMode>(mode);
                s.bySpeaker = sep;
                s.countMissing = missing;
                s.distance = d;
                std::vector<std::string> out, outSome;
                searchFile(s, all, "f.txt", catalogue, out);
                searchFile(s, some, "f.txt", catalogue, outSome);
                const auto want =
                    test::reference::search(mode, lines, "f.txt", catalogue, sep, missing, d);
                ASSERT_EQ(out, want);
                ASSERT_EQ(outSome, want);
            }
        }
    }
}

TEST(RetrievalReference, IndexedSearchesEqualFullScans) {
    std::mt19937 rng(20240607);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // From empty files to files dense enough that most segments meet several others.
        const int n = round < 10 ? round : 20 + round * 2;
        compareWithScans(randomFile(rng, n, round % 2 ? 40 : 3 * n), round % 5);
    }
}

// Many identical and nested segments, mostly of one code: the searches leave out the lines of
// the searched code without looking at them, and must still list exactly what the scans list.
TEST(RetrievalReference, IdenticalAndNestedSegmentsEqualFullScans) {
    std::mt19937 rng(16000);
    const std::vector<std::string> others = {"B", " A ", "a", "/$Anna", "Z"};
    for (int round = 0; round < 18; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        std::vector<coding::CodingLine> lines;
        const int n = 8 + round * 4;
        std::uniform_int_distribution<int> pick(0, 9);
        std::uniform_int_distribution<std::size_t> other(0, others.size() - 1);
        std::uniform_int_distribution<int> shrink(0, 5);
        for (int i = 0; i < n; ++i) {
            // Rounds 0-7 one identical segment, then nested ones around it, from 12 on a few others
            // in between.
            const int k = round < 8 ? 0 : shrink(rng);
            const bool odd = round >= 12 && pick(rng) == 0;
            lines.push_back(coding::CodingLine::parse(field(100 + k) + field(200 - k) +
                                                      (odd ? others[other(rng)] : "A")));
        }
        if (round % 3 == 0)
            lines.push_back(coding::CodingLine::parse(field(50) + field(300) + "/$Anna"));
        compareWithScans(lines, round % 4 == 0 ? 0 : 3);
    }
}
