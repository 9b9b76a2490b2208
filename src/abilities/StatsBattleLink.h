#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "src/data/stats/IUnitStatsWorld.h"

namespace Code::Systems {

class VFXObject;

// The stats system's answer to what units' numbers reach of the battle: the health bar, the
// upgrade, heal and haste effects, the attack animation speed and the living allies.
class StatsBattleLink : public Code::Data::GameplayData::IUnitStatsWorld {
public:
    // The units of one side: the enemy's when asked with true.
    using AllyList = std::function<std::vector<UnitControllerRef>(bool enemySide)>;

    explicit StatsBattleLink(AllyList allies) : allies_(std::move(allies)) {}
    ~StatsBattleLink() override;
    StatsBattleLink(const StatsBattleLink&) = delete;
    StatsBattleLink& operator=(const StatsBattleLink&) = delete;

    void RefreshHealthBar(const UnitControllerRef& unit) override;
    void ShowUpgradeEffect(const UnitControllerRef& unit) override;
    void ShowHealEffect(const UnitControllerRef& unit) override;
    void SetAttackAnimationSpeedMultiplier(const UnitControllerRef& unit, float multiplier) override;
    // One aura a unit, however many buffs hold it: each call holds the unit's aura (showing it
    // when nobody held it) and its give-back, called once, lets go; the last to let go returns
    // the aura to its pool.
    EffectReturn ShowHasteEffect(const UnitControllerRef& unit) override;
    std::vector<std::shared_ptr<Code::Data::GameplayData::UnitStatsState>> AllyUnitStats(const UnitControllerRef& giver) override;

    // Units whose haste aura is held now.
    size_t HastedUnits() const;

private:
    // A unit's aura and how many buffs hold it. A slot serves while the link keeps it in its
    // table or a buff holds it, whichever ends last, and is then free to serve again: the
    // give-back reaches it by address alone, so that the callback needs no memory of its own.
    struct SharedAura {
        engine::Ref<VFXObject> effect;
        // The lending the slot holds the effect on.
        uint64_t lending = 0;
        int holders = 0;
        bool inTable = true;
    };
    // Lets go of one hold: the last returns the aura, and frees a slot the table no longer keeps.
    static void LetGo(SharedAura* slot);
    // Whether the slot's aura is still out on the lending the slot took it on, and kept.
    static bool StillHeld(const SharedAura& slot);
    // Keeps the table to the units that may still be hasted: slots nobody holds go once it grows.
    void PruneAuras();

    AllyList allies_;
    // By the unit's instance id; a slot outlives its holders, so that the next buff on the unit
    // takes no new memory.
    std::unordered_map<uint64_t, SharedAura*> auras_;
};

}  // namespace Code::Systems
