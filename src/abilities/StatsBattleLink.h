#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "src/data/stats/IUnitStatsWorld.h"

namespace Code::Systems {

// The stats system's answer to what units' numbers reach of the battle: the health bar, the
// upgrade, heal and haste effects, the attack animation speed and the living allies.
class StatsBattleLink : public Code::Data::GameplayData::IUnitStatsWorld {
public:
    // The units of one side: the enemy's when asked with true.
    using AllyList = std::function<std::vector<UnitControllerRef>(bool enemySide)>;

    explicit StatsBattleLink(AllyList allies) : allies_(std::move(allies)) {}

    void RefreshHealthBar(const UnitControllerRef& unit) override;
    void ShowUpgradeEffect(const UnitControllerRef& unit) override;
    void ShowHealEffect(const UnitControllerRef& unit) override;
    void SetAttackAnimationSpeedMultiplier(const UnitControllerRef& unit, float multiplier) override;
    EffectReturn ShowHasteEffect(const UnitControllerRef& unit) override;
    std::vector<std::shared_ptr<Code::Data::GameplayData::UnitStatsState>> AllyUnitStats(const UnitControllerRef& giver) override;

private:
    AllyList allies_;
};

}  // namespace Code::Systems
