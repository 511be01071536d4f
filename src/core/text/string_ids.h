#pragma once
// Short texts (codes) numbered in the order they are first met, found by an open-addressed
// table of their hashes: one hash and, as a rule, one comparison per lookup, and no node or
// string per lookup. The maintenance operations look up the code of every coding line here.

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

    // A hash of a short text: its first and last eight bytes (and those between), multiplied
    // so that every byte reaches the high bits, which choose the slot.
    static std::uint64_t hash(std::string_view s) {
        constexpr std::uint64_t K1 = 0x9e3779b97f4a7c15ull, K2 = 0xd6e8feb86659fd93ull;
        const std::size_t n = s.size();
        std::uint64_t a = 0, b = 0;
        if (n >= 8) {
            std::memcpy(&a, s.data(), 8);
            std::memcpy(&b, s.data() + n - 8, 8);
            for (std::size_t i = 8; i + 8 < n; i += 8) {
                std::uint64_t w;
                std::memcpy(&w, s.data() + i, 8);
                a = (a ^ w) * K1;
            }
        } else if (n > 0) {
            std::memcpy(&a, s.data(), n);
        }
        return ((a * K1) ^ b ^ n) * K2;
    }

    // The number of `s`, given to it now when it is new.
    std::uint32_t add(std::string_view s) {
        if ((texts_.size() + 1) * 2 > slots_.size())
            grow();
        const std::uint64_t h = hash(s);
        for (std::size_t i = slotOf(h);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot slot = slots_[i];
            if (slot.id == None) {
                const auto id = static_cast<std::uint32_t>(texts_.size());
                slots_[i] = {tagOf(h), id};
                texts_.emplace_back(s);
                return id;
            }
            if (slot.tag == tagOf(h) && same(texts_[slot.id], s))
                return slot.id;
        }
    }

    // The number of `s`, or None.
    std::uint32_t find(std::string_view s) const {
        if (slots_.empty())
            return None;
        const std::uint64_t h = hash(s);
        for (std::size_t i = slotOf(h);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot slot = slots_[i];
            if (slot.id == None)
                return None;
            if (slot.tag == tagOf(h) && same(texts_[slot.id], s))
                return slot.id;
        }
    }

    bool contains(std::string_view s) const { return find(s) != None; }
    const std::string& text(std::uint32_t id) const { return texts_[id]; }
    std::size_t size() const { return texts_.size(); }

private:
    // Equal texts, short ones compared by their first and last eight bytes.
    static bool same(std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        if (a.size() < 8 || a.size() > 16)
            return a == b;
        std::uint64_t x1, x2, y1, y2;
        std::memcpy(&x1, a.data(), 8);
        std::memcpy(&y1, b.data(), 8);
        std::memcpy(&x2, a.data() + a.size() - 8, 8);
        std::memcpy(&y2, b.data() + b.size() - 8, 8);
        return ((x1 ^ y1) | (x2 ^ y2)) == 0;
    }

    struct Slot {
        std::uint32_t tag = 0; // the low half of the hash
        std::uint32_t id = None;
    };
    static std::uint32_t tagOf(std::uint64_t h) { return static_cast<std::uint32_t>(h); }
    std::size_t slotOf(std::uint64_t h) const { return static_cast<std::size_t>(h >> shift_); }

    void grow() {
        std::vector<Slot> table(slots_.empty() ? 64 : slots_.size() * 2);
        shift_ = 64;
        for (std::size_t n = table.size(); n > 1; n /= 2)
            --shift_;
        // Rehashed from the texts: the slots keep only part of each hash.
        for (std::uint32_t id = 0; id < texts_.size(); ++id) {
            const std::uint64_t h = hash(texts_[id]);
            std::size_t i = static_cast<std::size_t>(h >> shift_);
            while (table[i].id != None)
                i = (i + 1) & (table.size() - 1);
            table[i] = {tagOf(h), id};
        }
        slots_ = std::move(table);
    }

    int shift_ = 64;
    std::vector<Slot> slots_;
    std::vector<std::string> texts_;
};

} // namespace torva::text
