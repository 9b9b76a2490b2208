#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/data/enums/SoundClipType.h"
#include "src/data/enums/VFXType.h"

namespace Code::Gameplay::Units {

class IDamageable;
class UnitController;

// What the unit states ask of the running battle: settings, sounds, effects and the battle
// host's queries. One place, so the states name no manager or system of their own.
class StateServices {
public:
    static int32_t BaseUnitSpeed();
    static int32_t BattleTransitionDuration();
    static void PlaySound(Code::Data::GameplayData::SoundClipType type);
    // Asks for an effect set up with one point (and, when given, an area) under their keys.
    static void SpawnEffect(Code::Data::GameplayData::VFXType type, std::string_view positionKey,
                            engine::Vector3 position, float areaOfEffect = -1.f);
    static std::vector<engine::Ref<IDamageable>> GetMultipleTargets(UnitController& attacker, int32_t count);
    static std::vector<engine::Ref<IDamageable>> GetEnemiesInCircle(bool isEnemy, float radius, engine::Vector3 centre);
    static void HealNeededAllyUnit(int32_t healingAmount, UnitController& healer);
};

}  // namespace Code::Gameplay::Units
