/*
 * Keeps the records in a vector for ordered reading, with a map from unit address to vector
 * position for lookup; both must change together.
 */
#include "src/abilities/UnitCooldownTable.h"

#include "src/battle/units/UnitController.h"

namespace Code::Systems {

const UnitCooldownData* UnitCooldownTable::Find(const UnitController& unit) const {
    auto it = index_.find(&unit);
    return it == index_.end() ? nullptr : &entries_[it->second].data;
}

// The reference is good only until the next add or removal, since either may move the records.
UnitCooldownData& UnitCooldownTable::GetOrAdd(UnitController& unit) {
    auto [it, added] = index_.try_emplace(&unit, entries_.size());
    if (added) entries_.push_back(Entry{unit.GetUnitRef(), {}});
    return entries_[it->second].data;
}

void UnitCooldownTable::Remove(const UnitController& unit) {
    auto it = index_.find(&unit);
    if (it == index_.end()) return;
    const size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Closes the gap in the positions: with A, B, C at 0, 1, 2, removing A leaves B at 0 and C at
    // 1.
    for (auto& [key, position] : index_)
        if (position > at) --position;
}

void UnitCooldownTable::Clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace Code::Systems
