#pragma once

// Requests for things to appear in battle (a projectile, a floating combat text, a camera shake)
// and the bookkeeping of projectiles in flight.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "src/core/IEvent.h"
#include "src/core/events/EventFieldTypes.h"

namespace Code::Events {

// Asks the spawner to launch one projectile from a thrower at a target.
struct OnSpawnProjectile : Core::Event<OnSpawnProjectile> {
    // How far above a target's position a shot aims: 4 for a boss unit, 2 for any other unit,
    // 0 when the target has no unit or its unit is gone. The battle installs it, since it reads
    // the target's unit kind.
    using AimOffsetRule = float (*)(const DamageableRef& target);

    UnitProjectileType projectileType;
    DamageableRef target;
    UnitControllerRef thrower;
    engine::Vector3 spawnPosition;
    engine::Vector3 targetPosition;  // the given point raised along world up by the aim offset
    std::shared_ptr<Gameplay::Units::UnitProjectileData> unitProjectileData;

    OnSpawnProjectile(UnitProjectileType projectileType, DamageableRef target,
                      UnitControllerRef thrower, engine::Vector3 spawnPosition,
                      engine::Vector3 targetPosition,
                      std::shared_ptr<Gameplay::Units::UnitProjectileData> unitProjectileData);

    // Until a rule is installed every target gets offset 0; nullptr takes it out again.
    static void SetAimOffsetRule(AimOffsetRule rule);
    static float AimOffset(const DamageableRef& target);
};

// A projectile has started a timed flight.
struct OnProjectileSpawned : Core::Event<OnProjectileSpawned> {
    engine::Ref<Gameplay::Units::UnitProjectile> projectile;
    engine::Tween projectileTween;  // an empty handle for a kind without a timed flight

    OnProjectileSpawned(engine::Ref<Gameplay::Units::UnitProjectile> projectile,
                        engine::Tween projectileTween)
        : projectile(std::move(projectile)), projectileTween(std::move(projectileTween)) {}
};

// A projectile has gone back to its pool.
struct OnProjectileRemoved : Core::Event<OnProjectileRemoved> {
    engine::Ref<Gameplay::Units::UnitProjectile> projectile;

    explicit OnProjectileRemoved(engine::Ref<Gameplay::Units::UnitProjectile> projectile)
        : projectile(std::move(projectile)) {}
};

// Asks the spawner to show one floating combat text.
struct OnSpawnFloatingText : Core::Event<OnSpawnFloatingText> {
    engine::Vector3 position;
    std::string floatingText;
    PopUpType popUpType;

    OnSpawnFloatingText(engine::Vector3 position, std::string floatingText, PopUpType popUpType)
        : position(position), floatingText(std::move(floatingText)), popUpType(popUpType) {}
};

// Asks for a shake of the battle camera.
struct OnCameraShaked : Core::Event<OnCameraShaked> {
    float duration;   // seconds of game time
    float magnitude;  // largest offset in world units, in x and in y

    OnCameraShaked(float duration, float magnitude) : duration(duration), magnitude(magnitude) {}
};

}  // namespace Code::Events
