#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/data/instances/UnitInstance.h"
#include "src/progression/UnitManager.h"
#include "src/screens/windows/HeroInfoWindowState.h"

namespace {

using Code::Data::GameplayData::UnitInstance;
using Code::Data::GameplayData::UnitType;

// The hero window's cooldown is the one the battle folds for the hero: its own tier's and every
// lower tier's, so a tier that adds time of its own shows it.
TEST(HeroInfoCooldown, SumsTheOwnAndLowerTiersOfTheHeroOnly) {
    Code::Managers::UnitManager units;
    auto add = [&](UnitType type, int tier, int milliseconds) {
        auto unit = std::make_shared<UnitInstance>();
        unit->type = type;
        unit->tier = tier;
        unit->cooldownValue = milliseconds;
        units.units.push_back(unit);
    };
    add(UnitType::Hunter, 1, 9000);
    add(UnitType::Hunter, 2, 1500);
    add(UnitType::Hunter, 3, 0);
    add(UnitType::Knight, 1, 8000);
    struct Case {
        int tier;
        float seconds;
    };
    for (const Case c : {Case{1, 9.f}, Case{2, 10.5f}, Case{3, 10.5f}}) {
        SCOPED_TRACE(c.tier);
        EXPECT_FLOAT_EQ(Code::StateManagement::HeroInfoWindowState::CooldownSeconds(units, UnitType::Hunter, c.tier), c.seconds);
    }
    EXPECT_FLOAT_EQ(Code::StateManagement::HeroInfoWindowState::CooldownSeconds(units, UnitType::Knight, 2), 8.f)
        << "a tier without a row adds nothing";
}

}  // namespace
