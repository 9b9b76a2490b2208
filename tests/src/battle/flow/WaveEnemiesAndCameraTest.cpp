// The wave's enemies as the enemy system makes them (reward shares and difficulty), the battle
// camera's zoom while the armies fight, and the timing of the darkening, opening and shaking of
// the screen between waves and stages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/motion/Ease.h"
#include "src/battle/battlefield/BattleCameraController.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/systems/SceneTransitionSystem.h"
#include "src/battle/units/UnitInitData.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/data/instances/Reward.h"
#include "src/data/instances/RewardPack.h"
#include "tests/src/battle/flow/BattleFlowFixture.h"

namespace battletest {
namespace {

using Code::Data::GameplayData::DungeonInstance;
using Code::Data::GameplayData::Reward;
using Code::Data::GameplayData::RewardPack;
using Code::Data::GameplayData::RewardType;
using Code::Data::GameplayData::UnitCategory;
using Code::Data::GameplayData::UnitType;
using Code::Systems::SceneTransitionSystem;

class WaveEnemiesTest : public BattleFlowTest {
protected:
    static constexpr int32_t kGrunt = 1001;

    void AddRows() override {
        BattleTest::AddRows();
        services_->units[kGrunt] = Row(kGrunt, UnitType::EnemyMelee, UnitCategory::Melee, 40.f, "Enemy_Skeleton");
    }

    // The reward table: each roll of the wave's reward is 30 coins more than the last.
    void RollingRewards() {
        flow_->rewards = [this](int32_t id, float modifier) {
            asked.push_back({id, modifier});
            auto pack = std::make_shared<RewardPack>();
            pack->AddReward(RewardType::Coins, std::make_shared<Reward>(30.f * static_cast<float>(asked.size()), "Coins"));
            return pack;
        };
    }

    float Coins(const Code::Events::OnEnemyCreate& record) const {
        const auto& pack = record.unitInitData->enemyRewardPack;
        const Reward* coins = pack ? pack->Find(RewardType::Coins) : nullptr;
        return coins ? coins->count : -1.f;
    }

    std::vector<std::pair<int32_t, float>> asked;
    Seen<Code::Events::OnEnemyCreate> created_;
};

// Each enemy carries its own roll of the wave's reward divided by the number of enemies, and the
// wave's difficulty times the stage's; the spawned enemy holds that very pack.
TEST_F(WaveEnemiesTest, EachEnemyCarriesItsShareOfItsOwnRollAndTheCombinedDifficulty) {
    MakeStage({{kEnemy, kGrunt, kEnemy}});
    flow_->stage->damageModifier = 2.f;
    flow_->stage->healthModifier = 2.f;
    flow_->wave->damageModifier = 1.5f;
    flow_->wave->healthModifier = 1.25f;
    flow_->wave->rewardId = 111;
    flow_->wave->rewardModifier = 1.3f;
    RollingRewards();
    StartBattle();
    Bus().Register<Code::Events::OnEnemyCreate>(&created_, 100);
    army_.army = {kAlly};
    army_.Field(false);
    stage_.StartWave(flow_->wave);

    ASSERT_EQ(created_.records.size(), 3u);
    const int32_t order[] = {kEnemy, kGrunt, kEnemy};
    std::set<const RewardPack*> packs;
    for (size_t i = 0; i < 3; ++i) {
        const auto& r = created_.records[i];
        EXPECT_EQ(r.enemyID, order[i]);
        EXPECT_NEAR(Coins(r), 10.f * static_cast<float>(i + 1), 1e-4f) << "one third of roll " << i + 1;
        EXPECT_FLOAT_EQ(r.unitInitData->damageModifier, 3.f);
        EXPECT_FLOAT_EQ(r.unitInitData->healthModifier, 2.5f);
        EXPECT_TRUE(r.unitInitData->isEnemy);
        EXPECT_FALSE(r.unitInitData->isSummon);
        packs.insert(r.unitInitData->enemyRewardPack.get());
    }
    EXPECT_EQ(packs.size(), 3u) << "every enemy has a pack of its own";
    ASSERT_EQ(asked.size(), 3u);
    for (const auto& [id, modifier] : asked) {
        EXPECT_EQ(id, 111);
        EXPECT_FLOAT_EQ(modifier, 1.3f);
    }
    // The spawned enemies carry the packs, in list order.
    const auto& enemies = host_->CombatSystem->enemyUnits;
    ASSERT_EQ(enemies.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(enemies[i]->Unit()->enemyRewardPack, created_.records[i].unitInitData->enemyRewardPack);
    FinishBattle();
}

// A reward id the table lacks still makes every enemy, each with an empty pack; a wave without
// enemies makes none; a dungeon's enemies carry no reward and the dungeon's own difficulty.
TEST_F(WaveEnemiesTest, MissingRewardsEmptyWavesAndDungeonEnemies) {
    MakeStage({{kEnemy, kGrunt}, {}});
    StartBattle();
    Bus().Register<Code::Events::OnEnemyCreate>(&created_, 100);
    army_.army = {kAlly};
    army_.Field(false);
    stage_.StartWave(flow_->stage->waves[0]);
    ASSERT_EQ(created_.records.size(), 2u);
    for (const auto& r : created_.records) {
        ASSERT_NE(r.unitInitData->enemyRewardPack, nullptr);
        EXPECT_FALSE(r.unitInitData->enemyRewardPack->IsThereReward());
    }

    created_.records.clear();
    stage_.StartWave(flow_->stage->waves[1]);
    EXPECT_TRUE(created_.records.empty());

    auto dungeon = std::make_shared<DungeonInstance>();
    dungeon->dungeonDisplayName = "Vault 1";
    dungeon->damageModifier = 1.3f;
    dungeon->healthModifier = 1.4f;
    dungeon->shuffledEnemyList = {kGrunt, kEnemy, kGrunt};
    Bus().Raise(Code::Events::OnDungeonStarted(dungeon));
    ASSERT_EQ(created_.records.size(), 3u);
    const int32_t order[] = {kGrunt, kEnemy, kGrunt};
    for (size_t i = 0; i < 3; ++i) {
        const auto& r = created_.records[i];
        EXPECT_EQ(r.enemyID, order[i]);
        EXPECT_EQ(r.unitInitData->enemyRewardPack, nullptr);
        EXPECT_FLOAT_EQ(r.unitInitData->damageModifier, 1.3f);
        EXPECT_FLOAT_EQ(r.unitInitData->healthModifier, 1.4f);
    }
    FinishBattle();
}

struct ZoomCase {
    float spread;
    float size;
};

void PrintTo(const ZoomCase& c, std::ostream* os) { *os << "spread " << c.spread; }

class ZoomRule : public ::testing::TestWithParam<ZoomCase> {};

// 50 up to a spread of 20, then half a unit per started unit of spread, at most 80.
TEST_P(ZoomRule, TheTargetSizeForASpread) {
    EXPECT_FLOAT_EQ(SceneTransitionSystem::TargetCameraSize(GetParam().spread), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Spreads, ZoomRule,
                         ::testing::Values(ZoomCase{0.f, 50.f}, ZoomCase{20.f, 50.f}, ZoomCase{20.2f, 50.5f},
                                           ZoomCase{30.f, 55.f}, ZoomCase{30.5f, 55.5f}, ZoomCase{79.f, 79.5f},
                                           ZoomCase{79.5f, 80.f}, ZoomCase{200.f, 80.f}));

using CameraTest = WaveEnemiesTest;

// The camera waits where the army forms up; from the formation on it eases towards the units'
// mean x and zooms out to fit their spread.
TEST_F(CameraTest, TheCameraFollowsAndZoomsOnlyOnceTheArmyHasFormedUp) {
    MakeStage({{kEnemy, kEnemy}});
    StartBattle();
    army_.army = {kAlly};
    army_.Field(false);
    stage_.StartWave(flow_->wave);
    // The two sides well apart, so that the spread calls for a wider view.
    for (const auto& ref : host_->CombatSystem->allyUnits) {
        engine::Transform& t = ref->Unit()->UnitTransform();
        t.SetPosition({-15.f, t.GetPosition().y, t.GetPosition().z});
    }
    for (const auto& ref : host_->CombatSystem->enemyUnits) {
        engine::Transform& t = ref->Unit()->UnitTransform();
        t.SetPosition({15.f, t.GetPosition().y, t.GetPosition().z});
    }
    engine::Transform& cam = camera_->GetTransform();
    const float startX = cam.GetPosition().x;
    Frames(60);
    EXPECT_FLOAT_EQ(cam.GetPosition().x, startX);
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 50.f);

    // Spread and mean of the field now, which the camera should head for.
    auto field = [&] {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, sum = 0.f;
        int n = 0;
        for (const auto& list : {host_->CombatSystem->allyUnits, host_->CombatSystem->enemyUnits})
            for (const auto& ref : list) {
                const engine::Vector3 p = ref->Unit()->UnitTransform().GetPosition();
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                sum += p.x;
                ++n;
            }
        return std::pair{sum / static_cast<float>(n), std::hypot(maxX - minX, maxY - minY)};
    };
    const auto [mean, spread] = field();
    ASSERT_GT(spread, 22.f) << "the armies start apart";
    Bus().Raise(Code::Events::OnAllyUnitsReachedFormation(true));
    Frames(10);
    const float target = SceneTransitionSystem::TargetCameraSize(field().second);
    EXPECT_GT(camera_->orthographicSize, 50.f);
    EXPECT_LT(camera_->orthographicSize, target) << "eased, not jumped";
    EXPECT_LT(std::abs(cam.GetPosition().x - mean), std::abs(startX - mean));
    FinishBattle();
}

class ScreenTimingTest : public WaveEnemiesTest {
protected:
    void TearDown() override {
        engine::FrameTime::SetTimeScale(1.f);
        WaveEnemiesTest::TearDown();
    }
    double Until(const std::function<bool()>& pred, int limit = 600) {
        for (int i = 0; i <= limit; ++i) {
            if (pred()) return i / 60.0;
            Frames(1);
        }
        return -1.0;
    }
    engine::SpriteRenderer& Dark() { return *battlefield_->darkenSprite.Get(); }
    static constexpr double kFrame = 1.0 / 60.0 + 1e-6;
};

// Darken waits its delay, turns the screen black and calls its start, then calls its end after
// its duration, all on the real clock while the game is stopped; an Open kills a running Darken.
TEST_F(ScreenTimingTest, DarkenAndOpenRunOnTheirOwnClock) {
    ASSERT_NE(battlefield_->darkenSprite.Get(), nullptr);
    engine::FrameTime::SetTimeScale(0.f);
    int started = 0, ended = 0;
    battlefield_->Darken([&] { ++started; }, [&] { ++ended; }, 2.5f, 0.5f, true);
    EXPECT_NEAR(Until([&] { return started > 0; }), 0.5, kFrame);
    EXPECT_FLOAT_EQ(Dark().color.a, 1.f);
    EXPECT_TRUE(Dark().IsEnabled());
    EXPECT_EQ(ended, 0);
    EXPECT_NEAR(Until([&] { return ended > 0; }), 2.5, kFrame);

    battlefield_->Darken(nullptr, [&] { ++ended; }, 2.5f, 0.f, true);
    Frames(30);
    battlefield_->Open(0.5f, 1.f, engine::Ease::InOutSine, true);
    EXPECT_FLOAT_EQ(Dark().color.a, 1.f);
    EXPECT_NEAR(Until([&] { return Dark().color.a <= 0.f; }), 0.5, kFrame);
    Frames(60 * 3);
    EXPECT_EQ(ended, 1) << "the killed darken never ends";
    EXPECT_TRUE(Dark().IsEnabled()) << "the sprite stays on at alpha 0";
}

// A stage reached by a win shows its caption after half a second, keeps it for two and a half
// and then opens the screen; a lost wave's caption shows at once and opens after two and a half.
TEST_F(ScreenTimingTest, StageAndReturnCaptionsKeepTheirTiming) {
    MakeStage({{kEnemy}});
    StartBattle();
    army_.army = {kAlly};
    army_.Field(false);
    stage_.StartWave(flow_->wave);
    Bus().Raise(Code::Events::OnAllyUnitsReachedFormation(true));
    Frames(2);
    flow_->captions.clear();
    flow_->actions.clear();

    Bus().Raise(Code::Events::OnStageStarted(flow_->stage, 1, false));
    EXPECT_NEAR(Until([&] { return !flow_->captions.empty(); }), 0.5, kFrame);
    EXPECT_EQ(flow_->captions.back(), "Stage Meadow");
    EXPECT_FLOAT_EQ(Dark().color.a, 1.f);
    EXPECT_NEAR(Until([&] { return flow_->CountOf(BattleAction::SetUI) > 0; }), 2.5, kFrame);
    EXPECT_NEAR(Until([&] { return Dark().color.a <= 0.f; }), 0.5, kFrame);

    // A beginning stage darkens nothing.
    flow_->captions.clear();
    Bus().Raise(Code::Events::OnStageStarted(flow_->stage, 1, true));
    Frames(60 * 4);
    EXPECT_TRUE(flow_->captions.empty());
    EXPECT_LE(Dark().color.a, 0.f);

    flow_->actions.clear();
    Bus().Raise(Code::Events::OnWaveFinished(flow_->stage, flow_->wave, false));
    EXPECT_NEAR(Until([&] { return !flow_->captions.empty(); }), 0.0, kFrame) << "no delay";
    ASSERT_FALSE(flow_->captions.empty());
    EXPECT_EQ(flow_->captions.back(), "Returning at Meadow");
    const double opened = Until([&] {
        for (BattleAction a : flow_->actions)
            if (a == BattleAction::SetUI) return true;
        return false;
    });
    EXPECT_NEAR(opened, 2.5, kFrame);
    FinishBattle();
}

// A shake jolts the camera node within its magnitude every frame and puts it back exactly
// where it stood once its time is up.
TEST_F(ScreenTimingTest, AShakeEndsWhereTheCameraStood) {
    auto* shaker = camera_->GetObject().AddComponent<Code::Gameplay::BattleCameraController>();
    engine::Transform& t = camera_->GetTransform();
    const engine::Vector3 rest = t.GetLocalPosition();
    shaker->Shake(0.3f, 0.35f);
    bool moved = false;
    int frames = 0;
    while (shaker->IsShaking() && frames < 120) {
        Frames(1);
        ++frames;
        const engine::Vector3 p = t.GetLocalPosition();
        EXPECT_LE(std::abs(p.x - rest.x), 0.35f + 1e-5f);
        EXPECT_LE(std::abs(p.y - rest.y), 0.35f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, rest.z);
        moved = moved || p.x != rest.x || p.y != rest.y;
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(frames / 60.0, 0.3, 2 * kFrame);
    EXPECT_EQ(t.GetLocalPosition(), rest);

    shaker->Shake(0.f, 0.35f);
    Frames(1);
    EXPECT_EQ(t.GetLocalPosition(), rest) << "a shake of no time only restores";
}

}  // namespace
}  // namespace battletest
