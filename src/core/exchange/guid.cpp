/*
 * Computes SHA-1 through nettle and uses it to make name-based UUIDs and to check their printed
 * form. nameGuid hashes the fixed namespace bytes followed by the name, sets the version and
 * variant bits, and prints the first 16 digest bytes with dashes. isGuid accepts that printed form
 * with or without braces.
 */
#include "core/exchange/guid.h"

#include <cctype>

#include <nettle/sha1.h>

namespace torva::exchange {
namespace {

// TORVA 8's namespace for its name-based GUIDs (a fixed random UUID).
constexpr std::array<std::uint8_t, 16> kNamespace = {
    0x5b, 0x1e, 0x7c, 0x2a, 0x93, 0x4d, 0x4f, 0x61, 0xa8, 0x0e, 0x3c, 0x75, 0xd2, 0x19, 0x6b, 0x40};

} // namespace

// A nettle context is fed all the bytes in one update; the digest fills all 20 bytes.
std::array<std::uint8_t, 20> sha1(std::string_view bytes) {
    sha1_ctx ctx;
    sha1_init(&ctx);
    sha1_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, 20> out{};
    sha1_digest(&ctx, out.size(), out.data());
    return out;
}

std::string nameGuid(std::string_view name) {
    std::string input(reinterpret_cast<const char*>(kNamespace.data()), kNamespace.size());
    input.append(name);
    auto digest = sha1(input);
    // Only the high nibble of byte 6 and the top two bits of byte 8 are overwritten; the last four
    // digest bytes are not used.
    digest[6] = static_cast<std::uint8_t>((digest[6] & 0x0f) | 0x50); // version 5
    digest[8] = static_cast<std::uint8_t>((digest[8] & 0x3f) | 0x80); // RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 digits,
        // 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out.push_back('-');
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0x0f]);
    }
    return out;
}

bool isGuid(std::string_view text) {
    // Braces are removed only when both are present around exactly 36 characters. Digits of either
    // case pass, and the version and variant bits are not checked.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, 36);
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

} // namespace torva::exchange
