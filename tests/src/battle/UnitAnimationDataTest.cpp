/*
 * Checks that a unit built from a battle template gets the animation set named after its kind and
 * raises its attack event at the time that set gives. A template is registered under a chosen data
 * root, a unit is instantiated from it, and a headless engine is stepped frame by frame until the
 * attack callback runs. The expected time is read from the shipped JSON itself, so those numbers
 * may change without touching the tests. A second scenario uses a temporary data folder to reach
 * the placeholder clips. The animation sets are held statically, so the fixture unloads them
 * before and after a test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "src/battle/BattleTemplates.h"
#include "src/battle/units/UnitAnimationSets.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/data/collections/UnitCollection.h"
#include "src/data/enums/EnumText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Code::Data::GameplayData::UnitType;
using Code::Gameplay::Units::UnitAnimationSets;
using Code::Gameplay::Units::UnitAnimationType;
using Code::Gameplay::Units::UnitController;

// A headless engine on the shipped data, building units from the battle's unit templates.
class UnitAnimationDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        UnitAnimationSets::Unload();
        env_.emplace(testsupport::TestEnvironment::Options{.label = "unit_animation", .openStore = false});
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
    }
    void TearDown() override {
        // Runs in the reverse order of SetUp, so the engine is gone before the environment it was
        // created in.
        engine_.reset();
        UnitAnimationSets::Unload();
        env_.reset();
    }

    // A unit from the template at path, registered for kind while root is the data folder.
    UnitController* Spawn(const std::string& path, UnitType kind, const std::string& sprite,
                          const std::filesystem::path& root = SOULMARCH_ASSETS_DIR) {
        engine::DataAssets::SetRoot(root);
        Code::Systems::BattleTemplates::RegisterUnit(path, sprite, kind);
        // The root is put back before Instantiate, so a temporary folder can influence what
        // RegisterUnit reads and nothing later.
        engine::DataAssets::SetRoot(SOULMARCH_ASSETS_DIR);
        engine::SceneObject* object = engine::Templates::Instantiate(path);
        engine_->RunFrame();
        return object->GetComponent<UnitController>();
    }

    // Seconds from the attack request to the attack event.
    double SecondsToAttack(UnitController& unit) {
        // Counts whole frames at 60 per second, so the result is a multiple of 1/60 and callers
        // allow one frame of tolerance. The cap of 600 frames, 10 s, ends the loop when the event
        // never comes; the check below then fails and 10.0 is returned.
        int attacks = 0;
        unit.SetAnimation(UnitAnimationType::Attack, [&] { ++attacks; });
        int frames = 0;
        while (attacks == 0 && frames < 600) {
            engine_->RunFrame();
            ++frames;
        }
        EXPECT_EQ(attacks, 1);
        return frames / 60.0;
    }

    int LinesContaining(const std::string& part) const { return env_->CountLoggedContaining(part); }

    // Declared before engine_, so it is also destroyed after it.
    std::optional<testsupport::TestEnvironment> env_;
    std::unique_ptr<engine::Engine> engine_;
};

// The attack event's time in a kind's set, read straight from the shipped document.
double ShippedAttackTime(const std::string& kind) {
    // Takes the first OnAttack event of a state triggered by AttackTrigger in the set whose name
    // equals kind. The time is measured within the clip at speed 1. If nothing matches, the
    // failure is recorded but the test carries on with 0.0.
    const auto& doc = engine::DataAssets::Load(UnitAnimationSets::AssetPath);
    for (const auto& set : doc.at("controllers")) {
        if (set.at("name") != kind) continue;
        for (const auto& state : set.at("states")) {
            if (state.at("trigger") != "AttackTrigger") continue;
            for (const auto& event : state.at("clip").at("events"))
                if (event.at("function") == "OnAttack") return event.at("time").get<double>();
        }
    }
    ADD_FAILURE() << "no attack event for " << kind;
    return 0.0;
}

struct SpeedCase {
    UnitType kind;
    float animatorSpeed;
    float attackSpeed;
};

// The row as its test name reads in the runner's list.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "kind " << static_cast<int>(c.kind) << " at animator speed " << c.animatorSpeed << ", attack speed " << c.attackSpeed; }

class AttackTiming : public UnitAnimationDataTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AttackTiming, AShippedUnitAttacksWhenItsSetSaysScaledBySpeed) {
    const SpeedCase& c = GetParam();
    const std::string kind = Code::Data::GameplayData::EnumToString(c.kind);
    // Static, so the collection is loaded once and shared by the parameterised runs in this
    // process.
    static const auto rows = Code::Data::GameplayData::UnitCollection::Load();
    const Code::Data::GameplayData::UnitData* row = nullptr;
    // The first row of the kind wins; later rows of the same kind are passed over.
    for (const auto& r : rows.unitSourceData)
        if (r.type == c.kind && !row) row = &r;
    ASSERT_NE(row, nullptr) << kind;

    UnitController* unit = Spawn(row->unitControllerTemplate, row->type, row->visual);
    ASSERT_NE(unit, nullptr);
    auto* visual = unit->UnitVisualController.Get();
    EXPECT_EQ(visual->unitAnimator->GetController()->name, kind);
    visual->SetAnimatorSpeed(c.animatorSpeed);
    visual->SetAttackAnimationSpeedMultiplier(c.attackSpeed);
    // Both speeds multiply the playback rate. At 0.5 and 1 the event comes after twice the clip
    // time; at 0.5 and 2 the product is 1 and the clip time stands.
    const double expected = ShippedAttackTime(kind) / (c.animatorSpeed * c.attackSpeed);
    EXPECT_NEAR(SecondsToAttack(*unit), expected, 1.0 / 60.0 + 1e-6);
    // With no log line about placeholders, the measured time belongs to the shipped set.
    EXPECT_EQ(LinesContaining("placeholder"), 0);
}

// Archers strike later in their clip than footmen; the placeholder clips give both 0.3 s.
INSTANTIATE_TEST_SUITE_P(Kinds, AttackTiming,
                         ::testing::Values(SpeedCase{UnitType::Footman, 1.f, 1.f}, SpeedCase{UnitType::Archer, 1.f, 1.f},
                                           SpeedCase{UnitType::Archer, 1.f, 2.f}, SpeedCase{UnitType::Footman, 0.5f, 1.f},
                                           SpeedCase{UnitType::Archer, 0.5f, 2.f}));

TEST_F(UnitAnimationDataTest, AKindWithoutASetPlaysThePlaceholderClipsAfterOneWarning) {
    // A data folder whose document has a set for footmen only.
    const testsupport::TempFolder data("unit_animation_sets");
    const std::filesystem::path root = data.path();
    std::filesystem::create_directories(root / "Anim");
    {
        // The inner scope closes the stream, which flushes the document to disk before Spawn reads
        // it.
        std::ofstream out(root / "Anim" / "UnitAnimations.json");
        out << R"({"controllers": [{"name": "Footman", "parameters": [{"name": "AttackTrigger", "type": 3}],
                   "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
                              {"name": "Attack", "clip": {"length": 1, "events": [{"time": 0.5, "function": "OnAttack"}]},
                               "trigger": "AttackTrigger", "next": "Idle"}], "defaultState": "Idle"}]})";
    }
    UnitController* footman = Spawn("Test/Footman", UnitType::Footman, "Unit_Swordsman", root);
    UnitController* archer = Spawn("Test/Archer", UnitType::Archer, "Unit_Swordsman", root);
    // A second template of the same kind shows that the warning comes once per kind and not once
    // per registration.
    UnitController* secondArcher = Spawn("Test/Archer2", UnitType::Archer, "Unit_Swordsman", root);

    EXPECT_EQ(footman->UnitVisualController->unitAnimator->GetController()->name, "Footman");
    // Compares pointers: both archers use the one shared placeholder controller, not copies of it.
    EXPECT_EQ(archer->UnitVisualController->unitAnimator->GetController(), UnitAnimationSets::Placeholder().get());
    EXPECT_EQ(secondArcher->UnitVisualController->unitAnimator->GetController(), UnitAnimationSets::Placeholder().get());
    EXPECT_EQ(LinesContaining("no animation set for Archer"), 1);
    EXPECT_EQ(LinesContaining("no animation set for Footman"), 0);
    // The footman's 0.5 s differs from the placeholder's 0.3 s, so the time also tells which clip
    // was played.
    EXPECT_NEAR(SecondsToAttack(*footman), 0.5, 1.0 / 60.0 + 1e-6);
    EXPECT_NEAR(SecondsToAttack(*archer), 0.3, 1.0 / 60.0 + 1e-6);
}

}  // namespace
