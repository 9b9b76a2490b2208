#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "src/abilities/UnitCooldownData.h"
#include "src/core/events/EventFieldTypes.h"

namespace Code::Systems {

// The passive abilities' live table of cooldowns, one record per unit in the order the units
// were first reported; the same table travels on the bus every frame.
class UnitCooldownTable {
public:
    using Entry = std::pair<Code::Events::UnitControllerRef, UnitCooldownData>;

    // The unit's record, made at the end of the table when missing.
    UnitCooldownData& operator[](const Code::Events::UnitControllerRef& unit) {
        for (Entry& entry : entries)
            if (entry.first == unit) return entry.second;
        return entries.emplace_back(unit, UnitCooldownData{}).second;
    }
    void Remove(const Code::Events::UnitControllerRef& unit) {
        std::erase_if(entries, [&unit](const Entry& entry) { return entry.first == unit; });
    }
    void Clear() { entries.clear(); }

    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
};

}  // namespace Code::Systems
