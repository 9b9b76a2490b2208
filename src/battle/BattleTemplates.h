#pragma once

#include <string>

#include "src/battle/IBattleServices.h"
#include "src/data/enums/UnitType.h"

namespace Code::Data::GameplayData {
class VFXSystemSettings;
}

namespace Code::Systems {

// Placeholder view templates for the battle, drawn from the procedural sprites: units (one per
// template path of the unit rows, drawing the first row's visual and playing its kind's
// animation set), the floating number, projectiles and the effect templates of the effect
// settings. Paths that already have a template keep it.
class BattleTemplates {
public:
    // The battle world's scale: a unit's art is drawn this many times its catalogue size, so
    // that it stands some thirty pixels tall at the camera's resting size: close to the width
    // of the body that keeps units apart and of the reach of a blow, so that a fight reads as
    // units side by side rather than one heap.
    static constexpr float kUnitDrawScale = 2.7f;
    static constexpr float kUnitColliderRadius = 1.f;
    // A unit's position is its feet: its art and its body stand this high above it (a boss's
    // higher), where shots aim.
    static constexpr float kUnitBodyHeight = 2.f;
    static constexpr float kBossBodyHeight = 3.9f;
    // Height of the health bar above a unit's feet, and above a boss's, just over the art.
    static constexpr float kHealthBarHeight = 4.f;
    static constexpr float kBossHealthBarHeight = 7.6f;
    // A health bar's size: narrower than the space between two fighters, so that neighbours'
    // bars never join into one.
    static constexpr float kHealthBarWidth = 2.4f;
    static constexpr float kHealthBarThickness = 0.45f;
    static constexpr float kProjectileSize = 1.f;
    static constexpr float kProjectileColliderRadius = 0.5f;
    static void RegisterPlaceholders(const IBattleServices& services,
                                     const Code::Data::GameplayData::VFXSystemSettings* vfxSettings);
    static void RegisterFloatingText();
    // A unit with its visual, animator, collider, body and health bar, drawing spriteName and
    // playing the animation set of kind. The bar is green for the player's side and red for
    // the enemy's, so that the sides tell apart in a fight. A unit that carries its load shows it
    // at its throwing point: its stone, or what an ability loads in its place.
    static void RegisterUnit(const std::string& path, const std::string& spriteName,
                             Code::Data::GameplayData::UnitType kind, bool enemySide = false, bool carriesLoad = false);
    // The picture of a carried stone.
    static constexpr const char* kStoneSprite = "Fx_Ring";
    static void RegisterProjectile(const std::string& path, Code::Data::GameplayData::UnitProjectileType kind);
    // An effect object with a short particle burst.
    static void RegisterEffect(const std::string& path, bool isStatus = false);
    // A particle template (an effect's "asset").
    static void RegisterParticles(const std::string& path);
};

}  // namespace Code::Systems
