#pragma once
// Short texts (codes) numbered in the order they are first met, found by an open-addressed
// table: as a rule one slot read per lookup, and no node or string made for it. The maintenance
// operations look up the code of every coding line here.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torva::text {

class StringIds {
public:
    static constexpr std::uint32_t None = 0xffffffffu;

    // The number of `s`, given to it now when it is new.
    std::uint32_t add(std::string_view s) {
        if ((texts_.size() + 1) * 2 > slots_.size())
            grow();
        const Key k = keyOf(s);
        for (std::size_t i = slotOf(k);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.id == None) {
                const auto id = static_cast<std::uint32_t>(texts_.size());
                slot = k;
                slot.id = id;
                texts_.emplace_back(s);
                return id;
            }
            if (matches(slot, k, s))
                return slot.id;
        }
    }

    // The number of `s`, or None.
    std::uint32_t find(std::string_view s) const {
        if (slots_.empty())
            return None;
        const Key k = keyOf(s);
        for (std::size_t i = slotOf(k);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[i];
            if (slot.id == None)
                return None;
            if (matches(slot, k, s))
                return slot.id;
        }
    }

    bool contains(std::string_view s) const { return find(s) != None; }
    const std::string& text(std::uint32_t id) const { return texts_[id]; }
    std::size_t size() const { return texts_.size(); }

private:
    // A text's first and last eight bytes (fewer, zero-filled, for a shorter one) and its
    // length: the whole text for one of up to sixteen bytes, kept in its slot, so that a
    // lookup of such a text reads one slot and nothing else.
    struct Key {
        std::uint64_t first = 0, last = 0;
        std::uint32_t size = 0;
        std::uint32_t id = None; // in a slot: the text's number (None: an empty slot)
    };
    using Slot = Key; // 24 bytes

    static Key keyOf(std::string_view s) {
        Key k;
        k.size = static_cast<std::uint32_t>(s.size());
        if (s.size() >= 8) {
            std::memcpy(&k.first, s.data(), 8);
            std::memcpy(&k.last, s.data() + s.size() - 8, 8);
        } else if (!s.empty()) {
            std::memcpy(&k.first, s.data(), s.size());
        }
        return k;
    }

    bool matches(const Slot& slot, const Key& k, std::string_view s) const {
        return slot.first == k.first && slot.last == k.last && slot.size == k.size &&
               (k.size <= 16 || std::string_view(texts_[slot.id]) == s);
    }

    // The slot a key's search begins at: the high bits of its words multiplied, which every
    // byte reaches. The bytes between the first and last eight of a longer text are left out.
    std::size_t slotOf(const Key& k) const {
        constexpr std::uint64_t K1 = 0x9e3779b97f4a7c15ull, K2 = 0xd6e8feb86659fd93ull;
        return static_cast<std::size_t>((((k.first * K1) ^ k.last ^ k.size) * K2) >> shift_);
    }

    void grow() {
        std::vector<Slot> table(slots_.empty() ? 64 : slots_.size() * 2);
        std::vector<Slot> old = std::move(slots_);
        shift_ = 64;
        for (std::size_t n = table.size(); n > 1; n /= 2)
            --shift_;
        for (const Slot& s : old) {
            if (s.id == None)
                continue;
            std::size_t i = slotOf(s);
            while (table[i].id != None)
                i = (i + 1) & (table.size() - 1);
            table[i] = s;
        }
        slots_ = std::move(table);
    }

    int shift_ = 64;
    std::vector<Slot> slots_;
    std::vector<std::string> texts_;
};

} // namespace torva::text
