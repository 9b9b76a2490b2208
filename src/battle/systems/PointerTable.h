#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Code::Systems {

// A table keyed by object address, for the per-unit records read many times a frame: values
// live in the table itself (open addressing, linear probing, at most half full), so a lookup is
// a multiply and usually one cache line, with no division and no node to chase. A value's
// address holds only until the next insertion or removal; keys are never null.
template <class Value>
class PointerTable {
public:
    Value* Find(const void* key) {
        if (size_ == 0) return nullptr;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.key == key) return &slot.value;
            if (!slot.key) return nullptr;
        }
    }
    const Value* Find(const void* key) const { return const_cast<PointerTable*>(this)->Find(key); }
    bool Contains(const void* key) const { return Find(key) != nullptr; }

    // The value for the key, made (value-initialised) when missing.
    Value& operator[](const void* key) { return Emplace(key).first; }
    // The value for the key and whether it was made now.
    std::pair<Value&, bool> Emplace(const void* key) {
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.key == key) return {slot.value, false};
            if (!slot.key) {
                slot.key = key;
                ++size_;
                return {slot.value, true};
            }
        }
    }

    // Removes the key's entry; true when there was one.
    bool Erase(const void* key) {
        if (size_ == 0) return false;
        size_t hole = Home(key);
        while (slots_[hole].key != key) {
            if (!slots_[hole].key) return false;
            hole = (hole + 1) & mask_;
        }
        // Pull later entries of the run back into the hole where their probe allows it, so no
        // lookup ever has to step over a gap.
        for (size_t i = (hole + 1) & mask_; slots_[i].key; i = (i + 1) & mask_) {
            const size_t home = Home(slots_[i].key);
            // The entry may move to the hole when the hole lies on its probe path (from home to i).
            const bool reachable = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
            if (!reachable) continue;
            slots_[hole].key = slots_[i].key;
            slots_[hole].value = std::move(slots_[i].value);
            hole = i;
        }
        slots_[hole].key = nullptr;
        slots_[hole].value = Value{};
        --size_;
        return true;
    }

    void Clear() {
        for (Slot& slot : slots_) {
            slot.key = nullptr;
            slot.value = Value{};
        }
        size_ = 0;
    }
    size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

private:
    struct Slot {
        const void* key = nullptr;
        Value value{};
    };

    size_t Home(const void* key) const {
        // Addresses share their low bits; a multiply spreads the rest over the top bits.
        const uint64_t x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(x >> shift_) & mask_;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        const size_t capacity = old.empty() ? 64 : old.size() * 2;
        slots_.clear();
        slots_.resize(capacity);
        mask_ = capacity - 1;
        shift_ = 64;
        for (size_t c = capacity; c > 1; c >>= 1) --shift_;
        size_ = 0;
        for (Slot& slot : old)
            if (slot.key) {
                auto placed = Emplace(slot.key);
                placed.first = std::move(slot.value);
            }
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
    size_t mask_ = 0;
    int shift_ = 64;
};

}  // namespace Code::Systems
