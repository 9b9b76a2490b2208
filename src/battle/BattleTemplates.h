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
    static void RegisterPlaceholders(const IBattleServices& services,
                                     const Code::Data::GameplayData::VFXSystemSettings* vfxSettings);
    static void RegisterFloatingText();
    // A unit with its visual, animator, collider, body and health bar, drawing spriteName and
    // playing the animation set of kind.
    static void RegisterUnit(const std::string& path, const std::string& spriteName,
                             Code::Data::GameplayData::UnitType kind);
    static void RegisterProjectile(const std::string& path, Code::Data::GameplayData::UnitProjectileType kind);
    // An effect object with a short particle burst.
    static void RegisterEffect(const std::string& path, bool isStatus = false);
    // A particle template (an effect's "asset").
    static void RegisterParticles(const std::string& path);
};

}  // namespace Code::Systems
