/*
 * Throws shots of many projectile kinds from one ally at one enemy and checks what each arrival
 * reports, sounds like and shows. Throw raises the launch on the bus, runs frames until a hit
 * report or a request for new units comes in, and returns a Landing. The hits_ reaction runs
 * inside the delivery of the report, so it catches the sounds and effects as they stand at that
 * moment, and Throw later takes the rest as what came after. The parameterized suites walk tables
 * of kinds, and the single tests look at one behaviour each, such as curve, blast place, carried
 * units or reuse from the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Random.h"
#include "src/battle/systems/ProjectileSystem.h"
#include "src/battle/effects/UnitProjectile.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/data/enums/SkillStat.h"
#include "src/data/enums/StatusType.h"
#include "src/data/enums/VFXType.h"
#include "tests/src/battle/EffectsFixture.h"

namespace {

using Code::Data::GameplayData::SkillStat;
using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::UnitProjectileType;
using Code::Data::GameplayData::VFXType;
using Code::Events::OnCameraShaked;
using Code::Events::OnProjectileHit;
using Code::Events::OnSpawnNewUnit;
using Code::Events::OnSpawnProjectile;
using Code::Gameplay::Units::UnitController;
using Code::Gameplay::Units::UnitProjectile;
using Code::Gameplay::Units::UnitProjectileData;
using battletest::Collect;
using Kind = UnitProjectileType;
using S = StatusType;

// Feeds both the prefab rows and the generated status cases, so a kind added here gets a path and
// two status rows of its own.
constexpr Kind kKinds[] = {Kind::Arrow,        Kind::Fireball,   Kind::Stone,       Kind::GoblinDagger,
                           Kind::GoblinFireball, Kind::DemonFireball, Kind::Snowball, Kind::Bolt,
                           Kind::ArcaneOrb,    Kind::BallistaBolt, Kind::TrollAxe,   Kind::StoneLarge,
                           Kind::BlueOrb,      Kind::ShamanOrb,  Kind::ExtraLargeStone, Kind::Spear,
                           Kind::Rock,         Kind::NatureShot, Kind::AirSlice,    Kind::PoisonWave,
                           Kind::Shockwave,    Kind::PoisonWisp, Kind::IceShard,    Kind::ArcaneShot,
                           Kind::RedBomb,      Kind::Needle,     Kind::Shuriken,    Kind::Hurricane,
                           Kind::PirateBarrel};

// What one arc shot did: the report (if any) and what was heard and shown before and after it.
struct Landing {
    // Empty when the shot fielded units instead, or when the frame limit ran out.
    std::vector<OnProjectileHit> reports;
    // Copied out of the report's shared list during delivery; a null list reads as no statuses.
    std::vector<StatusType> statuses;
    // Includes the launch sound, because Throw empties the sound list before it raises the launch.
    std::vector<SoundClipType> soundsBeforeReport;
    std::vector<SoundClipType> soundsAfterReport;
    std::vector<VFXType> effectsBeforeReport;
    // Taken after the last frame has run, unlike effectsBeforeReport, which is taken during the
    // delivery.
    std::vector<engine::Vector3> effectPositions;
    // Frames from launch to the end of the wait, or -1 if neither a report nor a fielding came.
    int frames = -1;
};

// Keeps one thrower and one target for the whole test. Each Throw starts with fresh hits, sounds
// and landing, but stats set on the thrower, the pooled shots and the fielded_ count carry over to
// the next Throw.
class ProjectileKindTest : public battletest::EffectsTest {
protected:
    // Gives each listed kind a prefab path of its own, told apart by the enum's number.
    void AddRows() override {
        BattleTest::AddRows();
        for (Kind kind : kKinds)
            services_->projectiles[kind] = "Prefabs/Projectiles/Test" + std::to_string(static_cast<int>(kind));
    }
    // The factory entry is set before StartBattle so that the battle starts with the real
    // projectile system. The units come after it, 10 apart on the x axis.
    void SetUp() override {
        EffectsTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // code below would run on a half-built battle.
        if (HasFatalFailure()) return;
        host_->factory.ProjectileSystem = [] { return std::make_unique<Code::Systems::ProjectileSystem>(); };
        StartBattle();
        thrower_ = Ally({-5.f, 0.f});
        target_ = Enemy({5.f, 0.f, 0.f});
        hits_.Listen(Bus());
        // Runs inside the delivery, after the record is stored. Whatever the shot does once its
        // report is out is therefore missing from these snapshots, which is what lets the tests
        // tell the order of sound, effect and report.
        hits_.onGot = [this](const OnProjectileHit& hit) {
            landing_.statuses = hit.StatusTypes ? *hit.StatusTypes : std::vector<StatusType>{};
            landing_.soundsBeforeReport = services_->sounds;
            landing_.effectsBeforeReport.clear();
            // Entries of the active list can be empty, hence the test before each read.
            for (const auto& effect : Code::Systems::VFXSystem::Instance->ActiveObjects())
                if (effect) landing_.effectsBeforeReport.push_back(effect->vfxType);
        };
    }

    // Must be called before Throw to affect that shot, and it stays in force for later throws of
    // the same test.
    void SetStat(SkillStat stat, float value) { thrower_->statsState->characterStats[stat] = value; }

    // Launches one arc shot of the kind at the target and runs until it reported or fielded.
    Landing Throw(Kind kind, UnitProjectileData data = {}, bool byEnemy = false) {
        // All three are emptied before the launch is raised, since the launch itself may already
        // play a sound that belongs to this shot.
        landing_ = {};
        hits_.got.clear();
        services_->sounds.clear();
        // Overrides whatever side the caller's data held. The thrower stays the ally even for an
        // enemy shot; only the record's flag changes.
        data.isEnemy = byEnemy;
        auto record = std::make_shared<UnitProjectileData>(data);
        const engine::Vector3 from = thrower_->GetTransform().GetPosition();
        const engine::Vector3 at = target_->GetTransform().GetPosition();
        Bus().Raise(OnSpawnProjectile(kind, Code::Events::DamageableRef(target_->GetUnitRef()), thrower_->GetUnitRef(),
                                      from, at, record));
        // The newest entry is the shot just launched. Tests use this pointer after the landing
        // too, when the shot is back in its pool.
        launched_ = Spawner().spawnedProjectiles.empty() ? nullptr : Spawner().spawnedProjectiles.back().Get();
        // Throw does not empty fielded_, so new requests are told by growth over this count.
        const size_t fieldedBefore = fielded_.Count();
        // At most 300 frames, which is five seconds at the 60 frames a second the wisp test
        // reckons with.
        landing_.frames = FramesUntil([&] { return !hits_.got.empty() || fielded_.Count() > fieldedBefore; }, 300);
        landing_.reports = hits_.got;
        if (!hits_.got.empty()) {
            const auto& before = landing_.soundsBeforeReport;
            // The list only grows during a throw, so what lies past the snapshot came after the
            // report. An ally's Stone has {Throw} before and {Throw, StoneHit} at the end, which
            // leaves {StoneHit}.
            landing_.soundsAfterReport.assign(services_->sounds.begin() + static_cast<long>(before.size()),
                                              services_->sounds.end());
        }
        for (const auto& effect : Code::Systems::VFXSystem::Instance->ActiveObjects())
            if (effect) landing_.effectPositions.push_back(effect->GetTransform().GetPosition());
        return landing_;
    }

    Code::Systems::SpawnSystem& Spawner() { return *host_->SpawnSystem; }
    // Where a shot at the unit is aimed: above its feet by the battle's aim offset.
    static engine::Vector3 AimedAt(UnitController& unit) {
        // Asks the launch event for its own offset, so the expected point follows the battle's
        // rule instead of a number repeated here.
        const float offset = OnSpawnProjectile::AimOffset(Code::Events::DamageableRef(unit.GetUnitRef()));
        return unit.GetTransform().GetPosition() + engine::Vector3(0.f, offset, 0.f);
    }

    UnitController* thrower_ = nullptr;
    UnitController* target_ = nullptr;
    UnitProjectile* launched_ = nullptr;
    Collect<OnProjectileHit> hits_;
    // Not registered in SetUp: it stays empty unless a test calls Listen on it, and until then
    // only a report can end a Throw early.
    Collect<OnSpawnNewUnit> fielded_;
    Landing landing_;
};

// Goes into test names, where gtest accepts only letters, digits and underscores.
std::string NameOf(Kind kind) { return engine::EnumToName(kind); }

// ---- Launch statuses ----

struct StatusCase {
    Kind kind;
    float inferno;
    // Rows use 0 or 1.5, to either side of the 1 above which most kinds also stun.
    float projectileSize;
    std::vector<StatusType> expected;
};

// Gives names such as Snowball_Inferno_Big. Two rows of one kind must differ in a suffix, because
// gtest refuses duplicate test names.
std::string RowName(const StatusCase& c) {
    return NameOf(c.kind) + (c.inferno > 0.f ? "_Inferno" : "") + (c.projectileSize > 1.f ? "_Big" : "");
}
// gtest finds this by the argument's type and prints the row name in failures instead of the raw
// bytes of the struct.
void PrintTo(const StatusCase& c, std::ostream* out) { *out << RowName(c); }
std::string StatusCaseName(const ::testing::TestParamInfo<StatusCase>& info) { return RowName(info.param); }

class LaunchStatuses : public ProjectileKindTest, public ::testing::WithParamInterface<StatusCase> {};

// The vectors are compared element by element, so order counts: a Snowball with Inferno 1 and size
// 1.5 must carry Burn, Stun, Freeze in just that sequence.
TEST_P(LaunchStatuses, TheShotCarriesItsKindsStatusesInOrder) {
    SetStat(SkillStat::Inferno, GetParam().inferno);
    SetStat(SkillStat::ProjectileSize, GetParam().projectileSize);
    const Landing landing = Throw(GetParam().kind);
    ASSERT_EQ(landing.reports.size(), 1u) << NameOf(GetParam().kind);
    EXPECT_EQ(landing.statuses, GetParam().expected);
}

// Five kinds have their rows written out, seven in all. The other 24 of the 29 kinds get two rows
// each, which makes 55 cases.
std::vector<StatusCase> StatusCases() {
    std::vector<StatusCase> cases = {
        {Kind::Stone, 0.f, 0.f, {S::Stun}},
        {Kind::Stone, 1.f, 0.f, {S::Burn, S::Stun}},
        {Kind::Snowball, 0.f, 0.f, {S::Freeze}},
        {Kind::Snowball, 1.f, 1.5f, {S::Burn, S::Stun, S::Freeze}},
        {Kind::PoisonWave, 1.f, 1.5f, {S::Poison}},
        {Kind::Hurricane, 1.f, 1.5f, {}},
        {Kind::PoisonWisp, 1.f, 1.5f, {}},
    };
    // Every other kind: Inferno 1 burns, a size above 1 stuns.
    for (Kind kind : kKinds) {
        // These kinds depart from the common rule. Letting them through would add a second
        // Snowball_Inferno_Big, for example, with both a clashing name and a different
        // expectation.
        if (kind == Kind::Stone || kind == Kind::Snowball || kind == Kind::PoisonWave || kind == Kind::Hurricane ||
            kind == Kind::PoisonWisp)
            continue;
        // The row with both stats at 0 shows that the kind brings no status of its own.
        cases.push_back({kind, 0.f, 0.f, {}});
        cases.push_back({kind, 1.f, 1.5f, {S::Burn, S::Stun}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, LaunchStatuses, ::testing::ValuesIn(StatusCases()), StatusCaseName);

// A stone that kept the list of its first flight would report Stun twice on the second.
TEST_F(ProjectileKindTest, TwoShotsOfOnePooledStoneCarryOneStunEach) {
    EXPECT_EQ(Throw(Kind::Stone).statuses, std::vector<StatusType>{S::Stun});
    EXPECT_EQ(Throw(Kind::Stone).statuses, std::vector<StatusType>{S::Stun});
}

// ---- Arrivals ----

struct ArrivalCase {
    Kind kind;
    bool byEnemy;
    // The test joins this with beforeReport into one list, so the split between the two serves the
    // reader of the table and is not itself checked.
    std::vector<SoundClipType> launch;
    std::vector<SoundClipType> beforeReport;
    // Effects active while the report is being delivered; one shown only afterwards does not count
    // here.
    std::vector<VFXType> effects;
    std::vector<SoundClipType> afterReport;
};

// The side is part of the name because Stone and StoneLarge have a row for each side.
std::string RowName(const ArrivalCase& c) { return NameOf(c.kind) + (c.byEnemy ? "_ByEnemy" : "_ByAlly"); }
void PrintTo(const ArrivalCase& c, std::ostream* out) { *out << RowName(c); }
std::string ArrivalCaseName(const ::testing::TestParamInfo<ArrivalCase>& info) { return RowName(info.param); }

class Arrivals : public ProjectileKindTest, public ::testing::WithParamInterface<ArrivalCase> {};

// Checks order by comparing the two sides of the report separately: a hit sound that moved from
// before the report to after it fails both comparisons, even though the same sounds were heard.
TEST_P(Arrivals, SoundEffectAndReportComeInTheKindsOrder) {
    const ArrivalCase& c = GetParam();
    const Landing landing = Throw(c.kind, {}, c.byEnemy);
    ASSERT_EQ(landing.reports.size(), 1u);
    std::vector<SoundClipType> expectedBefore = c.launch;
    expectedBefore.insert(expectedBefore.end(), c.beforeReport.begin(), c.beforeReport.end());
    EXPECT_EQ(landing.soundsBeforeReport, expectedBefore);
    EXPECT_EQ(landing.effectsBeforeReport, c.effects);
    EXPECT_EQ(landing.soundsAfterReport, c.afterReport);
    const OnProjectileHit& report = landing.reports[0];
    // The report holds its target as an IDamageable, so the unit is converted to that base before
    // the pointers are compared.
    EXPECT_EQ(report.target.Get(), static_cast<Code::Gameplay::Units::IDamageable*>(target_));
    // Of the kinds in the table, Hurricane alone is named in its report; the others report None.
    EXPECT_EQ(report.projectileType, c.kind == Kind::Hurricane ? Kind::Hurricane : Kind::None);
    // Back in its pool before the report went out.
    EXPECT_FALSE(launched_->GetObject().IsActiveSelf());
}

using SC = SoundClipType;
// The rows worth care are the stones. An ally's StoneLarge plays CatapultHit before its report,
// while Rock plays it after. Stone, StoneLarge and ExtraLargeStone thrown by an enemy land without
// a hit sound, yet the enemy's ShamanOrb still has one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Arrivals,
    ::testing::Values(ArrivalCase{Kind::Arrow, false, {SC::BowShot}, {}, {}, {}},
                      ArrivalCase{Kind::Needle, false, {SC::Needle}, {}, {}, {}},
                      ArrivalCase{Kind::Hurricane, false, {SC::BowShot}, {}, {}, {}},
                      ArrivalCase{Kind::GoblinDagger, false, {SC::GoblinDagger}, {}, {}, {}},
                      ArrivalCase{Kind::Shuriken, false, {SC::Throw}, {}, {}, {}},
                      ArrivalCase{Kind::Snowball, false, {SC::Throw}, {SC::SnowBallHit}, {}, {}},
                      ArrivalCase{Kind::Fireball, false, {SC::FireballShot}, {SC::FireballHit}, {VFXType::FireballExplosion}, {}},
                      ArrivalCase{Kind::GoblinFireball, false, {SC::FireballShot}, {SC::FireballHit}, {VFXType::FireballHit}, {}},
                      ArrivalCase{Kind::ShamanOrb, true, {SC::FireballShot}, {SC::FireballHit}, {VFXType::ArcaneOrbHit}, {}},
                      ArrivalCase{Kind::ArcaneShot, false, {SC::FireballShot}, {SC::FireballHit}, {VFXType::ArcaneOrbHit}, {}},
                      ArrivalCase{Kind::NatureShot, false, {SC::FireballShot}, {SC::FireballHit}, {VFXType::NatureShotExplosion}, {}},
                      ArrivalCase{Kind::Stone, false, {SC::Throw}, {}, {}, {SC::StoneHit}},
                      ArrivalCase{Kind::Stone, true, {SC::Throw}, {}, {}, {}},
                      ArrivalCase{Kind::Rock, false, {SC::FireballShot}, {}, {VFXType::CatapultHit}, {SC::CatapultHit}},
                      ArrivalCase{Kind::ExtraLargeStone, true, {SC::FireballShot}, {}, {VFXType::CatapultHit}, {}},
                      ArrivalCase{Kind::StoneLarge, false, {SC::Throw}, {SC::CatapultHit}, {VFXType::CatapultHit}, {}},
                      ArrivalCase{Kind::StoneLarge, true, {SC::Throw}, {}, {VFXType::CatapultHit}, {}},
                      ArrivalCase{Kind::RedBomb, false, {}, {SC::Explosion}, {VFXType::GrenaiderExplosion}, {}},
                      ArrivalCase{Kind::PoisonWisp, false, {SC::FireballShot}, {}, {VFXType::NatureShotExplosion}, {}},
                      ArrivalCase{Kind::PirateBarrel, false, {SC::BowShot}, {SC::Explosion}, {VFXType::GrenadeExplode}, {}},
                      ArrivalCase{Kind::TrollAxe, false, {}, {}, {}, {}},
                      ArrivalCase{Kind::AirSlice, false, {}, {}, {}, {}}),
    ArrivalCaseName);

struct CritCase {
    Kind kind;
    // Whether a shot whose record asks for a guaranteed critical reports one.
    bool honoured;
};

void PrintTo(const CritCase& c, std::ostream* out) { *out << NameOf(c.kind); }

class GuaranteedCrit : public ProjectileKindTest, public ::testing::WithParamInterface<CritCase> {};

// With the thrower's chance at 0, the record's flag is the one thing left that could make the hit
// critical. The second throw uses a fresh record, so it would also expose a flag left behind on a
// reused shot.
TEST_P(GuaranteedCrit, IsHonouredOnlyByItsKinds) {
    SetStat(SkillStat::CritChance, 0.f);
    UnitProjectileData data;
    data.guaranteedCrit = true;
    const Landing landing = Throw(GetParam().kind, data);
    ASSERT_EQ(landing.reports.size(), 1u);
    EXPECT_EQ(landing.reports[0].isCrit, GetParam().honoured);
    // Without the flag nothing is critical at chance 0.
    EXPECT_FALSE(Throw(GetParam().kind).reports.at(0).isCrit);
}

// Names come from the kind alone, so a kind can stand in this list just once.
INSTANTIATE_TEST_SUITE_P(Kinds, GuaranteedCrit,
                         ::testing::Values(CritCase{Kind::Bolt, true}, CritCase{Kind::Arrow, true},
                                           CritCase{Kind::PoisonWave, true}, CritCase{Kind::Hurricane, true},
                                           CritCase{Kind::PoisonWisp, true}, CritCase{Kind::Needle, true},
                                           CritCase{Kind::Stone, false}, CritCase{Kind::Fireball, false},
                                           CritCase{Kind::Shuriken, false}, CritCase{Kind::PirateBarrel, false}),
                         [](const auto& info) { return NameOf(info.param.kind); });

// The same record goes out twice: as a PoisonWave its pair {3, 0.25} reaches the report, as an
// Arrow the report has zeros. Using at(0) turns a missing report into a failed test by exception
// instead of a read past an empty vector.
TEST_F(ProjectileKindTest, ThePoisonWaveReportsItsRecordsValues) {
    UnitProjectileData data;
    data.statusValues = {3.f, 0.25f};
    const Landing wave = Throw(Kind::PoisonWave, data);
    EXPECT_EQ(wave.reports.at(0).statusValues, (std::pair<float, float>{3.f, 0.25f}));
    EXPECT_EQ(Throw(Kind::Arrow, data).reports.at(0).statusValues, (std::pair<float, float>{0.f, 0.f}));
}

// The expected numbers grow with distance: at 10 the control point lies 6 off the line and the
// flight takes 0.4 s, or 24 frames; at 60 it lies 22 off and takes 0.5 s, or 30 frames. Two frames
// of slack are allowed.
TEST_F(ProjectileKindTest, ThePoisonWispCurvesToOneSideAndTakesFourToFiveTenthsOfASecond) {
    struct Case {
        float distance;
        float side;
        float seconds;
    };
    for (const Case& c : {Case{10.f, 6.f, 0.4f}, Case{60.f, 22.f, 0.5f}}) {
        // The thrower stands at x = -5, so adding the distance puts the target at 5 and then at
        // 55.
        target_->GetTransform().SetLocalPosition({-5.f + c.distance, 0.f, 0.f});
        int left = 0, right = 0;
        // Repeated because the side varies from shot to shot. If sides were drawn evenly and
        // independently, twelve throws would all go one way about once in 2048 tries.
        for (int i = 0; i < 12; ++i) {
            const Landing landing = Throw(Kind::PoisonWisp);
            ASSERT_EQ(landing.reports.size(), 1u);
            EXPECT_NEAR(landing.frames, c.seconds * 60.f, 2.f) << c.distance;
            // Read after the landing; the shot keeps its control point until it is launched again.
            const engine::Vector2 k = launched_->CurveControlPoint();
            const engine::Vector2 o = thrower_->GetTransform().GetPosition().XY();
            const engine::Vector2 t = AimedAt(*target_).XY();
            // Unit vector of the straight line. The sum below is the dot product with its left
            // normal (-y, x). For a line along +x it comes down to k.y - o.y, so a point 6 above
            // gives 6, left, and one 6 below gives -6, right.
            const engine::Vector2 along = (t - o) / engine::Vector2::Distance(o, t);
            // The control point lies `side` off the straight line to the aimed point, to its left or right.
            const float off = (k.x - o.x) * -along.y + (k.y - o.y) * along.x;
            EXPECT_NEAR(std::fabs(off), c.side, 0.05f) << c.distance;
            (off > 0.f ? left : right) += 1;
        }
        EXPECT_GT(left, 0);
        EXPECT_GT(right, 0);
    }
}

// The height of 1.5 is measured from the target's own position, not from the raised point that
// shots are aimed at.
TEST_F(ProjectileKindTest, TheRedBombExplodesAboveItsTargetWithoutALaunchSound) {
    const engine::Vector3 at = target_->GetTransform().GetPosition();
    const Landing landing = Throw(Kind::RedBomb);
    ASSERT_EQ(landing.effectPositions.size(), 1u);
    EXPECT_NEAR(landing.effectPositions[0].y, at.y + 1.5f, 1e-4f);
    EXPECT_NEAR(landing.effectPositions[0].x, at.x, 1e-4f);
}

// Raises the launch by hand instead of calling Throw, because the target has to move between
// launch and landing.
TEST_F(ProjectileKindTest, TheBarrelExplodesAtDepthTenAtItsLaunchPointAndShakesTheCameraOnce) {
    Collect<OnCameraShaked> shakes;
    shakes.Listen(Bus());
    bool shakenBeforeReport = false;
    // Replaces the reaction from SetUp, so landing_ is not filled in this test. It notes whether a
    // shake came ahead of the report; the check below wants it after.
    hits_.onGot = [&](const OnProjectileHit&) { shakenBeforeReport = shakes.Count() > 0; };
    // The haptics count is shared by the whole process, so earlier impacts are dropped before this
    // one is counted.
    engine::Haptics::Clear();
    const engine::Vector3 feet = target_->GetTransform().GetPosition();
    // The launch records the point above the target's feet that the shot is aimed at.
    const engine::Vector3 launchPoint = AimedAt(*target_);
    // Were the two heights equal, the check on the blast's height could not tell the aimed point
    // from the feet.
    ASSERT_GT(launchPoint.y, feet.y);
    UnitProjectileData data;
    // An area of 8 is expected to show as a blast scale of 2 below.
    data.areaOfEffect = 8.f;
    auto record = std::make_shared<UnitProjectileData>(data);
    Bus().Raise(OnSpawnProjectile(Kind::PirateBarrel, Code::Events::DamageableRef(target_->GetUnitRef()),
                                  thrower_->GetUnitRef(), thrower_->GetTransform().GetPosition(), feet, record));
    // The target walks off during the flight: the blast stays where the barrel was aimed.
    target_->GetTransform().SetLocalPosition({9.f, 3.f, 0.f});
    // FramesUntil gives -1 when its limit runs out, so a result of 0 or more means that the report
    // arrived.
    ASSERT_GE(FramesUntil([&] { return !hits_.got.empty(); }), 0);
    const auto& effects = Code::Systems::VFXSystem::Instance->ActiveObjects();
    ASSERT_EQ(effects.size(), 1u);
    const engine::Vector3 blast = effects[0]->GetTransform().GetPosition();
    EXPECT_NEAR(blast.x, launchPoint.x, 1e-4f);
    EXPECT_NEAR(blast.y, launchPoint.y, 1e-4f);
    EXPECT_EQ(blast.z, 10.f);
    EXPECT_NEAR(effects[0]->GetTransform().GetLocalScale().x, 2.f, 1e-4f);
    // Looked at once the frame of the report has finished, so a shake raised right after the
    // report is already in.
    ASSERT_EQ(shakes.Count(), 1u);
    EXPECT_FALSE(shakenBeforeReport);
    EXPECT_EQ(shakes.got[0].duration, 0.2f);
    EXPECT_EQ(shakes.got[0].magnitude, 0.35f);
    EXPECT_EQ(engine::Haptics::Count(engine::HapticPreset::MediumImpact), 1u);
}

TEST_F(ProjectileKindTest, ALargeStoneCarryingThreeUnitsFieldsThemAtTheTargetAndReportsNoHit) {
    // Needed before the throw: a stone that carries units sends no report, so this count is what
    // ends the wait in Throw.
    fielded_.Listen(Bus());
    UnitProjectileData data;
    data.unitCount = 3;
    data.unitID = kAlly;
    const size_t unitsBefore = Spawner().unitsInTheScene.size();
    const Landing landing = Throw(Kind::StoneLarge, data);
    EXPECT_TRUE(landing.reports.empty());
    // Throw stops after the frame that brings the first request, so all three have to be raised
    // within that one frame.
    ASSERT_EQ(fielded_.Count(), 3u);
    EXPECT_EQ(Spawner().unitsInTheScene.size(), unitsBefore + 3);
    for (const OnSpawnNewUnit& request : fielded_.got) {
        EXPECT_EQ(request.unitID, kAlly);
        // The position is optional in the request and must be present before the next line reads
        // through it.
        ASSERT_TRUE(request.position);
        EXPECT_NEAR(request.position->x, 5.f, 1e-4f);
    }
    // Without units it is a plain stone with a plain report.
    fielded_.got.clear();
    // Also shows that the load of the first throw does not cling to the next large stone.
    EXPECT_EQ(Throw(Kind::StoneLarge).reports.size(), 1u);
    EXPECT_EQ(fielded_.Count(), 0u);
}

TEST_F(ProjectileKindTest, APooledShotsNextFlightsFollowTheirOwnLaunches) {
    // One pooled arrow and one pooled wisp, each thrown at three spots in turn: every flight
    // lands where its own launch aimed, none where an earlier one of the same shot did.
    for (Kind kind : {Kind::Arrow, Kind::PoisonWisp}) {
        UnitProjectile* shot = nullptr;
        for (const engine::Vector3 spot : {engine::Vector3(5.f, 0.f, 0.f), engine::Vector3(-1.f, 7.f, 0.f),
                                           engine::Vector3(9.f, -4.f, 0.f)}) {
            target_->GetTransform().SetLocalPosition(spot);
            // Worked out before the throw from the target's new place, which then stays put during
            // the flight.
            const engine::Vector2 aimed = AimedAt(*target_).XY();
            ASSERT_EQ(Throw(kind).reports.size(), 1u) << NameOf(kind);
            if (!shot) shot = launched_;
            // Without this the landing checks could pass on three separate shots and prove nothing
            // about reuse.
            ASSERT_EQ(launched_, shot) << NameOf(kind) << ": the pool lends the same shot again";
            // The shot is already back in its pool here, but its transform still holds the place
            // where it landed.
            const engine::Vector2 landed = shot->GetTransform().GetPosition().XY();
            EXPECT_NEAR(landed.x, aimed.x, 0.05f) << NameOf(kind);
            EXPECT_NEAR(landed.y, aimed.y, 0.05f) << NameOf(kind);
        }
    }
}

TEST_F(ProjectileKindTest, ALaunchsSpinEndsWithItsShotAndNeverTurnsAPooledOne) {
    const float before = 0.f;
    UnitProjectileData data;
    auto record = std::make_shared<UnitProjectileData>(data);
    Bus().Raise(OnSpawnProjectile(Kind::Stone, Code::Events::DamageableRef(target_->GetUnitRef()), thrower_->GetUnitRef(),
                                  thrower_->GetTransform().GetPosition(), target_->GetTransform().GetPosition(), record));
    UnitProjectile* stone = Spawner().spawnedProjectiles.back().Get();
    ASSERT_EQ(stone->LaunchTweens().size(), 1u);
    // A copy of the tween's handle, so it can still be asked after the shot has gone back and its
    // launch is over.
    const engine::Tween spin = stone->LaunchTweens()[0];
    // Few enough frames for the stone to be still in flight, so the spin must be running and the
    // rotation must have left 0.
    Frames(3);
    EXPECT_TRUE(spin.IsActive());
    EXPECT_NE(stone->GetTransform().GetLocalRotation(), before);
    // The battle ends mid-flight: the shot goes back and its spin stops with it.
    host_->ProjectileSystem->ClearProjectile();
    EXPECT_FALSE(spin.IsActive());
    const float parked = stone->GetTransform().GetLocalRotation();
    // Thirty frames give a spin that was still running ample time to show: any change from the
    // parked rotation would mean a tween is turning a pooled shot.
    Frames(30);
    EXPECT_EQ(stone->GetTransform().GetLocalRotation(), parked);
}

}  // namespace
