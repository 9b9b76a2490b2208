#pragma once

#include <memory>

#include "engine/anim/AnimatorControllerData.h"
#include "src/data/enums/UnitType.h"

namespace Code::Gameplay::Units {

// The animation set of each unit kind, read once from "Anim/UnitAnimations" (sets are named
// after the kind: "Footman", "EnemyBoss"). A kind without a set, or a data folder without the
// document, plays the placeholder clips, with one warning. A broken document raises
// engine::AnimationDataError naming the set and the field.
class UnitAnimationSets {
public:
    static constexpr const char* AssetPath = "Anim/UnitAnimations";

    static std::shared_ptr<const engine::AnimatorControllerData> For(Code::Data::GameplayData::UnitType kind);
    // The clips every unit kind falls back to: the eight triggers, aim and attack speed, and
    // the attack, special-attack and death events.
    static std::shared_ptr<const engine::AnimatorControllerData> Placeholder();
    // Forgets the sets read, so the next look-up reads the document again.
    static void Unload();
};

}  // namespace Code::Gameplay::Units
