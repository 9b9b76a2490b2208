#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "src/data/enums/SkillStat.h"

namespace Code::Data::GameplayData {

// A unit's stat table: a fixed set of SkillStat keys, in the order they were entered, each
// with a value. Keys are entered once at construction and never added or removed after.
class StatTable {
public:
    using Entry = std::pair<SkillStat, float>;

    StatTable() { slots_.fill(-1); }
    // Enters the keys in order, each at 0.
    explicit StatTable(std::initializer_list<SkillStat> keys) : StatTable() {
        for (SkillStat key : keys) Enter(key);
    }

    bool Has(SkillStat key) const { return SlotOf(key) >= 0; }
    // The value of a key of the table; a key outside it is a programming error and throws.
    float Get(SkillStat key) const { return entries_[Checked(key)].second; }
    float& operator[](SkillStat key) { return entries_[Checked(key)].second; }
    float operator[](SkillStat key) const { return Get(key); }

    size_t size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    static constexpr size_t kSlots = 64;

    void Enter(SkillStat key) {
        auto index = static_cast<size_t>(key);
        if (index >= kSlots || slots_[index] >= 0) throw std::logic_error("StatTable: bad or repeated key");
        slots_[index] = static_cast<int32_t>(entries_.size());
        entries_.emplace_back(key, 0.f);
    }
    int32_t SlotOf(SkillStat key) const {
        auto index = static_cast<uint32_t>(key);
        return index < kSlots ? slots_[index] : -1;
    }
    size_t Checked(SkillStat key) const {
        int32_t slot = SlotOf(key);
        if (slot < 0) throw std::out_of_range("StatTable: the unit has no such stat");
        return static_cast<size_t>(slot);
    }

    std::vector<Entry> entries_;
    std::array<int32_t, kSlots> slots_{};
};

}  // namespace Code::Data::GameplayData
