#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"
#include "engine/motion/Tween.h"
#include "src/battle/BaseSystem.h"
#include "src/core/IBaseEventReceiver.h"

namespace Code::Gameplay::Units {
class UnitProjectile;
}

namespace Code::Systems {

// Keeps the flights of the projectiles in the air, so that they can all be stopped together:
// when the gameplay scene state loads and when the battle ends.
class ProjectileSystem : public BaseSystem, public Code::Core::IBaseEventReceiver {
public:
    using ProjectileRef = engine::Ref<Code::Gameplay::Units::UnitProjectile>;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnEvent(Code::Core::IEvent& e) override;
    // No flight outlives its battle.
    void OnDestroy() override;

    // Kills every registered flight without its arrival and sends its projectile back.
    void ClearProjectile();
    size_t FlightCount() const { return projectileTween.size(); }

    struct Flight {
        ProjectileRef projectile;
        engine::Tween tween;
    };
    // Its nodes are reused small blocks: a flight is added and removed with every shot.
    std::unordered_map<const void*, Flight, std::hash<const void*>, std::equal_to<const void*>,
                       engine::detail::SmallBlockAllocator<std::pair<const void* const, Flight>>>
        projectileTween;
};
}  // namespace Code::Systems
