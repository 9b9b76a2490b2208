/*
 * Keeps a table of projectile flights keyed by projectile address, which spawn and removal events
 * on the battle bus fill and empty. When the gameplay state loads, the flights are killed and
 * their projectiles returned to the pool. Destruction only kills the tweens and drops the entries.
 */
#include "src/battle/systems/ProjectileSystem.h"

#include <vector>

#include "src/battle/BattleBus.h"
#include "src/battle/effects/UnitProjectile.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/ProjectileEvents.h"

namespace Code::Systems {

using Code::Events::OnGameplayStateLoaded;
using Code::Events::OnProjectileRemoved;
using Code::Events::OnProjectileSpawned;

void ProjectileSystem::SubscribeEvents() {
    auto& bus = BattleBus::Get();
    bus.Register<OnProjectileSpawned>(this, 0);
    bus.Register<OnProjectileRemoved>(this, 0);
    bus.Register<OnGameplayStateLoaded>(this, 0);
}

void ProjectileSystem::UnsubscribeEvents() {
    auto* bus = BattleBus::Find();
    if (!bus) return;
    bus->Unregister<OnProjectileSpawned>(this);
    bus->Unregister<OnProjectileRemoved>(this);
    bus->Unregister<OnGameplayStateLoaded>(this);
}

void ProjectileSystem::OnEvent(Code::Core::IEvent& e) {
    if (auto* spawned = e.As<OnProjectileSpawned>()) {
        if (!spawned->projectile.Get()) return;
        // An address that is already listed keeps its first flight; the tween of the later event
        // is not stored.
        projectileTween.try_emplace(spawned->projectile.Address(), Flight{spawned->projectile, spawned->projectileTween});
    } else if (auto* removed = e.As<OnProjectileRemoved>()) {
        projectileTween.erase(removed->projectile.Address());
    } else if (e.As<OnGameplayStateLoaded>()) {
        ClearProjectile();
    }
}

void ProjectileSystem::ClearProjectile() {
    // Loops over a copy, because a removal event raised during ReturnToPool would erase from
    // projectileTween and invalidate an iterator into it.
    std::vector<Flight> flights;
    flights.reserve(projectileTween.size());
    for (auto& [key, flight] : projectileTween) flights.push_back(flight);
    for (Flight& flight : flights) {
        flight.tween.Kill(false);
        if (auto* projectile = flight.projectile.Get()) projectile->ReturnToPool();
    }
    projectileTween.clear();
}

void ProjectileSystem::OnDestroy() {
    for (auto& [key, flight] : projectileTween) flight.tween.Kill(false);
    projectileTween.clear();
}

}  // namespace Code::Systems
