#pragma once

#include <cstdint>
#include <memory>

namespace Code::Data::GameplayData {

class UnitInstance;

// Finds a unit row by id; the unit catalogue answers it.
class IUnitLookup {
public:
    virtual ~IUnitLookup() = default;
    // The unit row with that id, or nullptr when the catalogue lacks it.
    virtual std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const = 0;
};

}  // namespace Code::Data::GameplayData
