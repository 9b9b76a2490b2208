#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Code::Gameplay::Units {

// The launch record of one shot; its pierce count chooses the flight.
class UnitProjectileData {
public:
    float damage = 0.f;
    float areaOfEffect = 0.f;
    bool isEnemy = false;
    bool isPassiveAbility = false;
    // 0: arc flight; -1: straight flight without limit; N > 0: straight flight ending with hit N + 1.
    int32_t peircingCount = 0;
    int32_t unitID = 0;
    int32_t unitCount = 0;
    // -1 stands for the template's own arc height.
    float arcHeight = -1.f;
    // Sprite name a unit-carrying stone shows in flight; empty for none.
    std::string unitSprite;
    float sizeMultiplier = 1.f;
    bool guaranteedCrit = false;
    float passiveAbilityDamageMultiplier = 1.f;
    std::pair<float, float> statusValues{0.f, 0.f};
};

}  // namespace Code::Gameplay::Units
