#pragma once
// Test support: a short recording made on the spot, a mono 16-bit PCM WAV file with a 440 Hz
// tone, for the tests that play with the real libVLC player.

#include "temp_tree.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

namespace torva::test {

inline void writeTone(const std::filesystem::path& p, int seconds) {
    const std::uint32_t rate = 22050, samples = rate * static_cast<std::uint32_t>(seconds);
    std::string data;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](std::uint16_t v) {
        data += static_cast<char>(v & 0xFF);
        data += static_cast<char>(v >> 8);
    };
    data += "RIFF";
    put32(36 + samples * 2);
    data += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    data += "data";
    put32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / rate))));
    writeFile(p, data);
}

} // namespace torva::test
