#include "core/text/collation.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace torva::text {
namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// One collator per thread: ICU collators are not safe for concurrent use, and creating one
// costs far more than a comparison. It is configured once and never changed.
UCollator* collator() {
    thread_local std::unique_ptr<UCollator, CollatorCloser> c = [] {
        UErrorCode err = U_ZERO_ERROR;
        UCollator* col = ucol_open("", &err);
        if (U_FAILURE(err))
            throw std::runtime_error(std::string("ICU collator: ") + u_errorName(err));
        ucol_setStrength(col, UCOL_SECONDARY);
        return std::unique_ptr<UCollator, CollatorCloser>(col);
    }();
    return c.get();
}

} // namespace

int compareCaseBlind(std::string_view a, std::string_view b) {
    // Texts that first differ within a run of blanks and digits from their start (the position
    // columns of coding lines) compare as their bytes: blanks and digits have primary weights in
    // the order of their bytes and take part in no contraction, so the collator decides there
    // as well, without being asked.
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && a[i] == b[i] && (a[i] == ' ' || (a[i] >= '0' && a[i] <= '9')))
        ++i;
    if (i < n && a[i] != b[i]) {
        const auto plain = [](char c) { return c == ' ' || (c >= '0' && c <= '9'); };
        if (plain(a[i]) && plain(b[i]))
            return a[i] < b[i] ? -1 : 1;
    }
    UErrorCode err = U_ZERO_ERROR;
    UCollationResult r = ucol_strcollUTF8(collator(), a.data(), static_cast<int32_t>(a.size()),
                                          b.data(), static_cast<int32_t>(b.size()), &err);
    if (U_FAILURE(err))
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

void sortCaseBlind(std::vector<std::string>& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return lessCaseBlind(a, b);
    });
}

void addToSelection(std::vector<std::string>& selection, const std::vector<std::string>& codes) {
    for (const auto& c : codes) {
        if (std::find(selection.begin(), selection.end(), c) != selection.end())
            continue;
        // After the last entry that does not sort behind it: equal texts keep their order.
        auto at = std::upper_bound(selection.begin(), selection.end(), c, lessCaseBlind);
        selection.insert(at, c);
    }
}

} // namespace torva::text
