#pragma once

#include "src/core/IWeightedRandom.h"
#include "src/data/enums/ItemType.h"

namespace Code::Managers {

// One item type of the summon's type roll with its weight.
class ItemChances : public Code::Core::IWeightedRandom {
public:
    ItemChances(Code::Data::GameplayData::ItemType itemType, float weight) : ItemType(itemType), Weight(weight) {}

    float GetWeight() const override { return Weight; }
    void SetWeight(float value) override { Weight = value; }

    Code::Data::GameplayData::ItemType ItemType{};
    float Weight = 0.f;
};

}  // namespace Code::Managers
