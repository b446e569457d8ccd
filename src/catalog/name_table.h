#pragma once
// A table from names to numbers for the whole-catalogue passes (Purge, Export): the names are
// views into the bytes being read, never copied, hashed eight bytes at a time. Open-addressed and
// at most half full, so that the categories of a large catalogue fit in the processor's cache and
// a lookup per record costs a hash and one comparison.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace pv {

// Two 64-bit words multiplied into 128 bits, folded back into 64.
inline std::uint64_t foldedProduct(std::uint64_t a, std::uint64_t b) {
    __extension__ using Wide = unsigned __int128;
    const Wide p = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(p) ^ static_cast<std::uint64_t>(p >> 64);
}

// Sixteen bytes a step in two lanes that do not wait on each other; the last bytes as the eight
// that end the name (overlapping the words before), so that no copy of a varying length is made.
// A whole 30-byte field (every record's category and item) goes as four words in two products
// that do not wait on each other.
inline std::uint64_t nameHash(std::string_view s) {
    auto word = [&](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + at, 8);
        return w;
    };
    const std::size_t n = s.size();
    if (n == 30) {
        const std::uint64_t h =
            foldedProduct(word(0) ^ 0xA0761D6478BD642Full, word(8) ^ 0xE7037ED1A0B428DBull) ^
            foldedProduct(word(16) ^ 0x8EBC6AF09C88C6E3ull, word(22) ^ 0x589965CC75374CC3ull);
        return foldedProduct(h ^ 0x1D8E4E27C47D124Full, 0x9E3779B97F4A7C15ull);
    }
    std::uint64_t a = 0x9E3779B97F4A7C15ull ^ n, b = 0xC2B2AE3D27D4EB4Full;
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        a = (a ^ word(i)) * 0xFF51AFD7ED558CCDull;
        b = (b ^ word(i + 8)) * 0xC4CEB9FE1A85EC53ull;
        a ^= a >> 29;
        b ^= b >> 31;
    }
    if (i + 8 <= n) {
        a = (a ^ word(i)) * 0xFF51AFD7ED558CCDull;
        a ^= a >> 29;
        i += 8;
    }
    if (i < n) {
        std::uint64_t w = 0;
        if (n >= 8) {
            w = word(n - 8);
        } else {
            for (std::size_t k = 0; k < n; ++k)
                w |= std::uint64_t{static_cast<unsigned char>(s[k])} << (8 * k);
        }
        b = (b ^ w) * 0xC4CEB9FE1A85EC53ull;
        b ^= b >> 31;
    }
    std::uint64_t h = a ^ (b << 31 | b >> 33);
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

class NameTable {
  public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    explicit NameTable(std::size_t expected) {
        std::size_t n = 16;
        while (n < 2 * expected) n *= 2;
        slots_.assign(n, Slot{});
        mask_ = n - 1;
    }

    // The number stored for `name`, or kNone.
    std::uint32_t find(std::string_view name) const { return slots_[slotOf(name)].value; }

    // The number stored for `name`; `value` is stored for it when there was none.
    std::uint32_t insert(std::string_view name, std::uint32_t value) {
        Slot& s = slots_[slotOf(name)];
        if (s.value == kNone) {
            s = {name.data(), static_cast<std::uint32_t>(name.size()), value};
            if (2 * ++size_ > slots_.size())
                grow();
        }
        return s.value;
    }

    std::size_t size() const { return size_; }

  private:
    struct Slot {
        const char* name = nullptr;
        std::uint32_t length = 0;
        std::uint32_t value = kNone;
    };

    // A 30-byte field is compared as four words, with no call.
    static bool same(const char* at, std::string_view name) {
        if (name.size() != 30)
            return std::memcmp(at, name.data(), name.size()) == 0;
        std::uint64_t a[4], b[4];
        for (std::size_t k = 0; k < 4; ++k) {
            std::memcpy(&a[k], at + (k < 3 ? 8 * k : 22), 8);
            std::memcpy(&b[k], name.data() + (k < 3 ? 8 * k : 22), 8);
        }
        return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2]) | (a[3] ^ b[3])) == 0;
    }

    std::size_t slotOf(std::string_view name) const {
        for (std::size_t i = nameHash(name) & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.value == kNone || (s.length == name.size() && same(s.name, name)))
                return i;
        }
    }

    // Twice the slots, each name placed again; only when more names come than expected.
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Slot& s : old)
            if (s.value != kNone)
                slots_[slotOf({s.name, s.length})] = s;
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace pv
