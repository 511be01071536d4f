#pragma once
// The main menu tree: item names and captions in menu order. Depth 0 is the menu bar;
// a separator has the name "-".

#include <span>
#include <string_view>

namespace torva {

struct MenuEntry {
    std::string_view name;
    std::string_view caption;
    int depth;
};

std::span<const MenuEntry> menuTree();

} // namespace torva
