#pragma once
// Name-based GUIDs for the REFI-QDA export: a UUID of version 5 (SHA-1 of a namespace and a
// name, RFC 4122), written in the 8-4-4-4-12 form. The same name always gives the same GUID,
// so exporting an unchanged project twice gives the same project.qde.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace torva::exchange {

// SHA-1 digest of the bytes.
std::array<std::uint8_t, 20> sha1(std::string_view bytes);

// The version-5 UUID of `name` in TORVA 8's own namespace, lower-case hexadecimal.
std::string nameGuid(std::string_view name);

// True for the two forms the standard accepts: 8-4-4-4-12 hexadecimal digits, optionally in
// braces.
bool isGuid(std::string_view text);

} // namespace torva::exchange
