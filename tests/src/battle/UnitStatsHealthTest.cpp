/*
 * Drives the health rules of UnitStatsState and checks both the health that is left and what the
 * player would see and hear. A recording host is registered through the static SetHost before a
 * test builds its stats. Calls such as TakeDamage and Heal then report texts, sounds, effects and
 * bar refreshes to that host, and the test reads them back from its lists. The fixture sets the
 * host in SetUp and clears it in TearDown, so the registered pointer does not outlive the host.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/core/TextPrettifier.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/IUnitStatsHost.h"
#include "src/data/stats/UnitStatsState.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace Code::Data::GameplayData;

// Notes what the health rules show, play and refresh.
class RecordingHost : public IUnitStatsHost {
public:
    struct Text {
        engine::Vector3 position;
        std::string text;
        PopUpType type;
    };
    struct Effect {
        VFXType type;
        std::string key;
        engine::Vector3 position;
    };
    // Differs from hitAt_, so a recorded position tells whether a text was placed at the unit or
    // at the point of the hit.
    static constexpr engine::Vector3 kUnitPosition{5.f, 6.f, 0.f};

    // Base factor of a critical hit; the unit's own multiplier comes on top. In the "critical" row
    // 10 * 1.5 * 1.2 gives 18.
    float BaseCritDamage() const override { return 1.5f; }
    engine::Vector3 PositionOf(const UnitControllerRef&) const override { return kUnitPosition; }
    void RefreshHealthBar(const UnitControllerRef&) override { ++barRefreshes; }
    void ShowFloatingText(engine::Vector3 position, std::string text, PopUpType type) override {
        texts.push_back({position, std::move(text), type});
    }
    void PlaySound(SoundClipType type) override { sounds.push_back(type); }
    void ShowEffect(VFXType type, std::string_view key, engine::Vector3 position) override {
        // The key arrives as a view that does not own its characters, so the record keeps a string
        // of its own.
        effects.push_back({type, std::string(key), position});
    }

    std::vector<Text> texts;
    std::vector<SoundClipType> sounds;
    std::vector<Effect> effects;
    int barRefreshes = 0;
};

class UnitStatsHealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "unit_stats_health", .seed = 3, .openStore = false});
        UnitStatsState::SetHost(&host_);
    }
    void TearDown() override {
        // The host is a member of the fixture, and gtest makes a new fixture object for each test,
        // so the static pointer has to be cleared before this one is destroyed.
        UnitStatsState::SetHost(nullptr);
        env_.reset();
    }

    std::optional<testsupport::TestEnvironment> env_;

    // The given health is also the full health that shares are taken from: Heal(0.25f) on a unit
    // made with 100 adds 25.
    std::unique_ptr<UnitStatsState> Stats(float health) {
        UnitInstance row;
        row.id = 1;
        row.health = health;
        row.damage = 10.f;
        return std::make_unique<UnitStatsState>(row, UnitStatsState::UnitControllerRef(),
                                                std::span<const std::shared_ptr<UnitInstance>>(), 1.f, 1.f,
                                                UnitStatsSources{});
    }

    RecordingHost host_;
    const engine::Vector3 hitAt_{1.f, 2.f, 0.f};
};

struct DamageCase {
    const char* name;
    float health;
    // The rows use just 0 and 1, so no outcome hangs on a random draw.
    float block;
    // Share of the damage taken away: 0.25 turns 40 into 30. A value above 1 would turn the damage
    // negative, and the table expects such a hit to leave health as it was.
    float reduction;
    float critMultiplier;
    float damage;
    bool crit;
    StatusType status;
    float healthAfter;
    // Built from the damage after reduction and critical but before health stops at zero: 50
    // damage to 20 health shows "50".
    std::string text;
    PopUpType kind;
    // HitBlock also goes with a hit that reduction brings below zero, while a hit of zero damage
    // without reduction still plays Hit.
    SoundClipType sound;
    bool atUnit;  // shown at the unit's own position rather than the hit position
};

// The number shown is rounded to a whole one, halves to the even neighbour, and is at least 1 for
// a hit that lands. Health loses the unrounded amount, so 0.4 damage shows "1" but leaves 99.6.
TEST_F(UnitStatsHealthTest, DamageRuleTable) {
    // Taken from the prettifier itself, so the row checks that large numbers pass through it
    // without fixing their format here.
    const std::string prettified1234 = Code::Core::TextPrettifier::Prettify(1234.f, false);
    const DamageCase cases[] = {
        {"reduction before the number", 100, 0, 0.25f, 1, 40, false, StatusType::None, 70, "30",
         PopUpType::StandardDamage, SoundClipType::Hit, false},
        {"always blocked", 100, 1, 0, 1, 40, false, StatusType::None, 100, "Blocked!", PopUpType::Dodge,
         SoundClipType::HitBlock, true},
        {"blocked before a negative reduction", 100, 1, 2, 1, 40, false, StatusType::None, 100, "Blocked!",
         PopUpType::Dodge, SoundClipType::HitBlock, true},
        {"reduction above 1 shows 0", 100, 0, 1.5f, 1, 40, false, StatusType::None, 100, "0",
         PopUpType::StandardDamage, SoundClipType::HitBlock, true},
        {"small hit shows at least 1", 100, 0, 0, 1, 0.4f, false, StatusType::None, 99.6f, "1",
         PopUpType::StandardDamage, SoundClipType::Hit, false},
        {"zero damage still hits", 100, 0, 0, 1, 0, false, StatusType::None, 100, "1", PopUpType::StandardDamage,
         SoundClipType::Hit, false},
        {"half rounds to even down", 100, 0, 0, 1, 2.5f, false, StatusType::None, 97.5f, "2",
         PopUpType::StandardDamage, SoundClipType::Hit, false},
        {"half rounds to even up", 100, 0, 0, 1, 3.5f, false, StatusType::None, 96.5f, "4",
         PopUpType::StandardDamage, SoundClipType::Hit, false},
        {"large numbers are prettified", 5000, 0, 0, 1, 1234, false, StatusType::None, 3766, prettified1234,
         PopUpType::StandardDamage, SoundClipType::Hit, false},
        {"number before the cap", 20, 0, 0, 1, 50, false, StatusType::None, 0, "50", PopUpType::StandardDamage,
         SoundClipType::Hit, false},
        {"critical", 100, 0, 0, 1.2f, 10, true, StatusType::None, 82, "18", PopUpType::CriticalDamage,
         SoundClipType::Hit, false},
        {"burn shows as burn even when critical", 100, 0, 0, 1, 10, true, StatusType::Burn, 85, "15",
         PopUpType::BurnDamage, SoundClipType::Hit, false},
        {"poison", 100, 0, 0, 1, 10, false, StatusType::Poison, 90, "10", PopUpType::PoisonDamage,
         SoundClipType::Hit, false},
        {"other statuses show as standard", 100, 0, 0, 1, 10, true, StatusType::Stun, 85, "15",
         PopUpType::StandardDamage, SoundClipType::Hit, false},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning in place drops the previous row's records but keeps the object's address, so
        // the pointer given to SetHost stays valid.
        host_ = RecordingHost();
        auto stats = Stats(c.health);
        stats->characterStats[SkillStat::BlockChance] = c.block;
        stats->characterStats[SkillStat::DamageReduction] = c.reduction;
        stats->critDamageMultiplier = c.critMultiplier;
        stats->TakeDamage(hitAt_, c.damage, c.crit, c.status);
        EXPECT_NEAR(stats->Health(), c.healthAfter, 1e-3f);
        // Ends the test unless exactly one text was shown, since the lines below read element 0.
        ASSERT_EQ(host_.texts.size(), 1u);
        EXPECT_EQ(host_.texts[0].text, c.text);
        EXPECT_EQ(host_.texts[0].type, c.kind);
        EXPECT_EQ(host_.texts[0].position, c.atUnit ? RecordingHost::kUnitPosition : hitAt_);
        EXPECT_EQ(host_.sounds, std::vector<SoundClipType>{c.sound});
    }
}

TEST_F(UnitStatsHealthTest, HealsClampAndShowTheirEffects) {
    auto stats = Stats(100);
    stats->TakeSelfDamage(50);
    // Takes a share of full health, not of what is left: 50 + 0.25 * 100 = 75.
    stats->Heal(0.25f);
    EXPECT_FLOAT_EQ(stats->Health(), 75.f);
    ASSERT_EQ(host_.effects.size(), 1u);
    EXPECT_EQ(host_.effects[0].type, VFXType::Heal);
    EXPECT_EQ(host_.effects[0].key, "EnemyPosition");
    EXPECT_EQ(host_.effects[0].position, RecordingHost::kUnitPosition);

    // Takes an amount instead of a share; 75 + 40 = 115 is held at the full 100.
    stats->HealUnit(40);
    EXPECT_FLOAT_EQ(stats->Health(), 100.f);
    EXPECT_EQ(host_.effects.back().type, VFXType::Heal);

    host_.texts.clear();
    // Nothing can be added at full health, yet the text still shows the 25 asked for.
    stats->HealAbsolute(25);
    EXPECT_FLOAT_EQ(stats->Health(), 100.f);
    ASSERT_EQ(host_.texts.size(), 1u);
    EXPECT_EQ(host_.texts[0].text, "25");
    EXPECT_EQ(host_.texts[0].type, PopUpType::Healing);
    EXPECT_EQ(host_.texts[0].position, RecordingHost::kUnitPosition + engine::Vector3(0.f, 2.f, 0.f));
    EXPECT_EQ(host_.effects.back().type, VFXType::PriestHeal);
    EXPECT_EQ(host_.effects.back().key, "UnitPosition");
    EXPECT_EQ(host_.sounds.back(), SoundClipType::Heal);
    // The texts were cleared on the way but this counter was not, so it covers the whole test.
    EXPECT_EQ(host_.barRefreshes, 3);
}

TEST_F(UnitStatsHealthTest, SettingAndRestoringHealth) {
    auto stats = Stats(200);
    stats->SetHealth(0.4f);
    EXPECT_FLOAT_EQ(stats->Health(), 80.f);
    // Self damage is not held at zero as TakeDamage is: 80 - 100 leaves -20, which counts as died.
    stats->TakeSelfDamage(100);
    EXPECT_FLOAT_EQ(stats->Health(), -20.f);
    EXPECT_TRUE(stats->IsDied());
    stats->RestoreHP();
    EXPECT_FLOAT_EQ(stats->Health(), 200.f);
    EXPECT_FALSE(stats->IsDied());
    EXPECT_TRUE(host_.texts.empty());
    EXPECT_EQ(host_.barRefreshes, 2);
}

TEST_F(UnitStatsHealthTest, WithoutAHostOnlyTheNumbersChange) {
    UnitStatsState::SetHost(nullptr);
    auto stats = Stats(100);
    // The base critical factor comes from the host, so without one the critical flag adds nothing:
    // 100 - 30 = 70, where a factor of 1.5 would leave 55.
    stats->TakeDamage(hitAt_, 30, true, StatusType::None);
    EXPECT_FLOAT_EQ(stats->Health(), 70.f);
}

}  // namespace
