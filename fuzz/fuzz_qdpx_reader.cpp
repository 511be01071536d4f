// Feeds arbitrary bytes to the reader of project.qde (the REFI-QDA import): it either gives
// an error that names where it stopped, or a project whose every coding refers to a code it
// declares.
#include "core/exchange/qde_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

using namespace torva::exchange;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto result = readQde(bytes);
    if (const auto* error = std::get_if<QdeError>(&result)) {
        if (qdeErrorMessage(*error).empty() || error->what.empty())
            std::abort();
        return 0;
    }
    const auto& project = std::get<QdeProject>(result);
    std::set<std::string> codes;
    for (const auto& c : project.codes)
        codes.insert(c.guid);
    for (const auto& s : project.sources) {
        for (const auto& sel : s.selections)
            for (const auto& c : sel.codings)
                if (!codes.contains(c.code))
                    std::abort();
        for (const auto& c : s.codings)
            if (!codes.contains(c.code))
                std::abort();
    }
    return 0;
}
