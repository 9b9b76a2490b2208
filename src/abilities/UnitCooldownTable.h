#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "src/abilities/UnitCooldownData.h"

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Systems {

// The passive ability system's live cooldown table, one record per unit with timed abilities, in
// the order the units got theirs. Records are made once per unit and updated in place, so a
// frame with the same units allocates nothing. Readers read it during OnAbilitiesUpdated only.
class UnitCooldownTable {
public:
    using UnitController = Code::Gameplay::Units::UnitController;
    struct Entry {
        engine::Ref<UnitController> unit;
        UnitCooldownData data;
    };

    const std::vector<Entry>& Entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // The unit's record, or nullptr.
    const UnitCooldownData* Find(const UnitController& unit) const;
    // The unit's record, made when missing.
    UnitCooldownData& GetOrAdd(UnitController& unit);
    void Remove(const UnitController& unit);
    void Clear();

private:
    std::vector<Entry> entries_;
    std::unordered_map<const void*, size_t> index_;
};

}  // namespace Code::Systems
