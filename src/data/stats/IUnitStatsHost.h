#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/data/enums/PopUpType.h"
#include "src/data/enums/SoundClipType.h"
#include "src/data/enums/VFXType.h"

namespace Code::Gameplay::Units {
class UnitController;
}

namespace Code::Data::GameplayData {

// What a unit's numbers reach of the running battle when its health changes: where the unit
// stands, its health bar, the critical-damage base of the settings, and the battle's floating
// numbers, sounds and effects. The battle host installs one for the life of the program.
class IUnitStatsHost {
public:
    using UnitControllerRef = engine::Ref<Code::Gameplay::Units::UnitController>;

    virtual ~IUnitStatsHost() = default;

    virtual float BaseCritDamage() const = 0;
    // The unit's current world position; the origin once the unit is gone.
    virtual engine::Vector3 PositionOf(const UnitControllerRef& unit) const = 0;
    virtual void RefreshHealthBar(const UnitControllerRef& unit) = 0;
    virtual void ShowFloatingText(engine::Vector3 position, std::string text, PopUpType type) = 0;
    virtual void PlaySound(SoundClipType type) = 0;
    // Asks for an effect whose set-up holds one position under positionKey.
    virtual void ShowEffect(VFXType type, std::string_view positionKey, engine::Vector3 position) = 0;
};

}  // namespace Code::Data::GameplayData
