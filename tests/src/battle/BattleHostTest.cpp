/*
 * Pins down the order in which the battle host calls its systems from start to finish. Each system
 * is wrapped so that it appends its name and the call to one shared journal before passing the
 * call on, and the tests compare slices of that journal with expected lists. The spawner and the
 * effects wrap the real systems, the rest wrap inert ones. The journal pointer is set after the
 * base SetUp and cleared before the base TearDown, so only the test's own battles are recorded.
 * Two smaller checks follow, on a missing scene parent and on the space key.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "src/battle/EnemyArmy.h"
#include "src/battle/systems/CollisionSystem.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/systems/EnemySystem.h"
#include "src/battle/systems/IInventorySystem.h"
#include "src/battle/systems/IPassiveAbilitySystem.h"
#include "src/battle/systems/ProjectileSystem.h"
#include "src/battle/systems/SceneTransitionSystem.h"
#include "src/battle/systems/IStatsSystem.h"
#include "src/battle/systems/StatusSystem.h"
#include "src/battle/systems/UnitStateSystem.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/battle/effects/VFXSystem.h"
#include "tests/src/battle/BattleFixture.h"

namespace {

using namespace Code::Systems;

// File-wide, because the capture-free factory lambdas and the army component have no fixture to
// reach. It is null outside a BattleHostTest, and Note then does nothing.
std::vector<std::string>* journal = nullptr;
using Stage = std::shared_ptr<Code::Data::GameplayData::StageInstance>;

void Note(const std::string& name, const char* what) {
    if (journal) journal->push_back(name + "." + what);
}

// A system that notes each call of the host, then does what the real one does.
template <class Base, class Record = void>
class Journaled;

// The note is written before the base runs, so the journal shows the order in which calls begin,
// and an entry is there even if the base throws.
template <class Base>
class Journaled<Base, void> : public Base {
public:
    explicit Journaled(std::string name) : name_(std::move(name)) {}
    void Init(std::any record) override {
        Note(name_, "Init");
        Base::Init(std::move(record));
    }
    void OnUpdate() override {
        Note(name_, "OnUpdate");
        Base::OnUpdate();
    }
    void OnFixedUpdate() override {
        Note(name_, "OnFixedUpdate");
        Base::OnFixedUpdate();
    }
    void OnLateUpdate() override {
        Note(name_, "OnLateUpdate");
        Base::OnLateUpdate();
    }
    void OnDestroy() override {
        Note(name_, "OnDestroy");
        Base::OnDestroy();
    }
    void SubscribeEvents() override {
        Note(name_, "Subscribe");
        Base::SubscribeEvents();
    }
    void UnsubscribeEvents() override {
        Note(name_, "Unsubscribe");
        Base::UnsubscribeEvents();
    }

protected:
    std::string name_;
};

// Adds the typed Init on top of the std::any one. The using lines bring in the naming constructor
// and keep the other overload visible.
template <class Base, class Record>
class Journaled : public Journaled<Base, void> {
public:
    using Journaled<Base, void>::Journaled;
    using Journaled<Base, void>::Init;
    void Init(Record record) override {
        // The base depends on a template parameter, so name_ is found only through this->.
        Note(this->name_, "Init");
        // Calls Base directly, past the std::any layer, so this call adds no second entry of its
        // own.
        Base::Init(std::move(record));
    }
};

class JournaledInventory : public Journaled<battletest::Inert<IInventorySystem, InventorySystemData>, InventorySystemData> {
public:
    using Journaled::Journaled;
    // Inert has no override for this call, so it is noted here and does nothing more.
    void ExecuteCards() override { Note(name_, "ExecuteCards"); }
};

// Calls no base version, so the formation never really subscribes. Its entries use the fixed name
// "EnemyArmy", not that of the scene object.
class JournaledArmy : public Code::Gameplay::EnemyArmy {
public:
    void SubscribeEvents() override { Note("EnemyArmy", "Subscribe"); }
    void UnsubscribeEvents() override { Note("EnemyArmy", "Unsubscribe"); }
};

class BattleHostTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        journal = &journal_;
        // A reference into the host, so the assignments below change the factory the next battle
        // uses. All twelve entries are replaced.
        BattleSystemFactory& f = host_->factory;
        // The record type appears twice: Inert needs it to silence the typed Init, Journaled to
        // note it.
        f.UnitStateSystem = [] { return std::make_unique<Journaled<battletest::Inert<UnitStateSystem, UnitStateInitData>, UnitStateInitData>>("UnitState"); };
        f.EnemySystem = [] {
            return std::make_unique<Journaled<battletest::Inert<EnemySystem, Stage>, Stage>>("Enemy");
        };
        f.CollisionSystem = [] { return std::make_unique<Journaled<battletest::Inert<CollisionSystem>>>("Collision"); };
        // Wraps the real spawner, and the next line the real effects, so both do their work as
        // well as being noted.
        f.SpawnSystem = [] { return std::make_unique<Journaled<SpawnSystem, SpawnSystemInitData>>("Spawn"); };
        f.VFXSystem = [] { return std::make_unique<Journaled<VFXSystem, BattleParents>>("VFX"); };
        f.StatusSystem = [] { return std::make_unique<Journaled<battletest::Inert<StatusSystem>>>("Status"); };
        f.ProjectileSystem = [] { return std::make_unique<Journaled<battletest::Inert<ProjectileSystem>>>("Projectile"); };
        f.CombatSystem = [] { return std::make_unique<Journaled<battletest::Inert<CombatSystem, CombatSystemInitData>, CombatSystemInitData>>("Combat"); };
        f.StatsSystem = [] { return std::make_unique<Journaled<battletest::Inert<IStatsSystem, StatsSystemData>, StatsSystemData>>("Stats"); };
        f.PassiveAbilitySystem = [] { return std::make_unique<Journaled<battletest::Inert<IPassiveAbilitySystem>>>("Passive"); };
        f.InventorySystem = [] { return std::make_unique<JournaledInventory>("Inventory"); };
        f.SceneTransitionSystem = [] {
            return std::make_unique<Journaled<battletest::Inert<SceneTransitionSystem, SceneTransitionInitializationData>,
                                                       SceneTransitionInitializationData>>("Transition");
        };
        engine::SceneObject* army = engine::CreateObject("JournaledArmy");
        host_->enemyArmy = engine::Ref<Code::Gameplay::EnemyArmy>(army->AddComponent<JournaledArmy>());
    }
    void TearDown() override {
        // Cleared first, so that a system destroyed along with the game adds nothing to the
        // journal.
        journal = nullptr;
        BattleTest::TearDown();
    }

    // The journal entries that end with ".<what>", without it, in order.
    std::vector<std::string> Calls(const std::string& what) const {
        std::vector<std::string> out;
        // The dot makes the whole call name match, not just its tail. For "Init", the entry
        // "Passive.Init" has 12 characters and the suffix 5, so the first 7, "Passive", are kept.
        const std::string suffix = "." + what;
        for (const auto& entry : journal_)
            if (entry.size() > suffix.size() && entry.ends_with(suffix))
                out.push_back(entry.substr(0, entry.size() - suffix.size()));
        return out;
    }

    // The order of the host's list, shared by subscribing, updating, unsubscribing and destroying.
    // Init follows an order of its own.
    const std::vector<std::string> tickOrder_ = {"UnitState", "Enemy",  "Collision", "Spawn",   "VFX",       "Status",
                                                 "Projectile", "Combat", "Stats",     "Passive", "Inventory", "Transition"};
    std::vector<std::string> journal_;
};

TEST_F(BattleHostTest, StartInitialisesSubscribesAndFieldsInTheirOrders) {
    StartBattle();
    // Unlike the list order, Passive comes first and Inventory last.
    EXPECT_EQ(Calls("Init"), (std::vector<std::string>{"Passive", "UnitState", "Enemy", "Collision", "Spawn", "VFX",
                                                       "Status", "Projectile", "Combat", "Stats", "Transition",
                                                       "Inventory"}));
    // The army subscribes ahead of the systems, though it is not one of them.
    std::vector<std::string> subscribed = {"EnemyArmy"};
    subscribed.insert(subscribed.end(), tickOrder_.begin(), tickOrder_.end());
    EXPECT_EQ(Calls("Subscribe"), subscribed);
    // Every system is initialised before the first subscribes, and the army is fielded last.
    auto firstSubscribe = std::find(journal_.begin(), journal_.end(), "EnemyArmy.Subscribe");
    // The Init list checked above ends with Inventory, so its entry marks the end of all
    // initialising.
    auto lastInit = std::find(journal_.begin(), journal_.end(), "Inventory.Init");
    EXPECT_LT(lastInit, firstSubscribe);
    EXPECT_EQ(journal_.back(), "Inventory.ExecuteCards");
    EXPECT_EQ(host_->Systems.size(), 12u);
    // Set because the journaled effects system still runs the real code.
    EXPECT_NE(VFXSystem::Instance, nullptr);
}

TEST_F(BattleHostTest, WalksFollowTheListOrderAndStopWhilePaused) {
    StartBattle();
    // Drops the entries of the start, so that one frame must yield exactly one walk.
    journal_.clear();
    Frames(1);
    EXPECT_EQ(Calls("OnUpdate"), tickOrder_);
    EXPECT_EQ(Calls("OnLateUpdate"), tickOrder_);

    Bus().Raise(Code::Events::OnBattlePaused());
    // Cleared after the pause is raised, so whatever is found next was called while paused.
    journal_.clear();
    Frames(3);
    EXPECT_TRUE(Calls("OnUpdate").empty());
    EXPECT_TRUE(Calls("OnFixedUpdate").empty());
    Bus().Raise(Code::Events::OnBattleResumed());
    Frames(1);
    // One walk for one frame: the three paused frames are not made up for.
    EXPECT_EQ(Calls("OnUpdate"), tickOrder_);
    // Held in one variable because both searches and the comparison of their results need
    // iterators into the same vector.
    auto lines = LogLines();
    auto paused = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("MainBattleSystem: Game Paused") != std::string::npos; });
    auto resumed = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("MainBattleSystem: Game Resumed") != std::string::npos; });
    ASSERT_NE(paused, lines.end());
    ASSERT_NE(resumed, lines.end());
    EXPECT_LT(paused, resumed);
}

TEST_F(BattleHostTest, FinishUnsubscribesThenDestroysEverySystem) {
    StartBattle();
    journal_.clear();
    FinishBattle();
    std::vector<std::string> unsubscribed = {"EnemyArmy"};
    unsubscribed.insert(unsubscribed.end(), tickOrder_.begin(), tickOrder_.end());
    EXPECT_EQ(Calls("Unsubscribe"), unsubscribed);
    EXPECT_EQ(Calls("OnDestroy"), tickOrder_);
    // Transition is the last to unsubscribe and UnitState the first to be destroyed, so this one
    // comparison shows that no system is destroyed while another is still subscribed.
    EXPECT_LT(std::find(journal_.begin(), journal_.end(), "Transition.Unsubscribe"),
              std::find(journal_.begin(), journal_.end(), "UnitState.OnDestroy"));
    // After a finish, neither the list nor the pointers may still lead to a destroyed system.
    EXPECT_TRUE(host_->Systems.empty());
    EXPECT_EQ(host_->SpawnSystem, nullptr);
    EXPECT_EQ(VFXSystem::Instance, nullptr);
    journal_.clear();
    Frames(2);
    EXPECT_TRUE(journal_.empty());
    // A finish with no battle running finds nothing to do.
    FinishBattle();
    EXPECT_TRUE(journal_.empty());
}

TEST_F(BattleHostTest, CombatPowerOutlivesTheBattle) {
    StartBattle();
    // The value is kept by the host itself, so destroying the systems does not lose it.
    host_->SetLatestCombatPower(1234.f);
    FinishBattle();
    EXPECT_FLOAT_EQ(host_->GetLatestCombatPower(), 1234.f);
}

// Needs no battle: an empty set of parents is enough.
TEST(BattleHostParents, AMissingParentFailsTheStartNamingIt) {
    Code::Systems::BattleParents parents;
    EXPECT_THROW(
        {
            try {
                parents.At("VFX");
            } catch (const std::out_of_range& e) {
                EXPECT_NE(std::string(e.what()).find("\"VFX\""), std::string::npos);
                // The inner catch checks the message, then rethrows so that EXPECT_THROW can check
                // the type.
                throw;
            }
        },
        std::out_of_range);
}

}  // namespace

namespace {

// Uses the plain fixture, whose spawner is already the real one.
class SpaceKeyTest : public battletest::BattleTest {};

TEST_F(SpaceKeyTest, SpaceAsksForUnit2000OnlyTheBattleAnswers) {
    // Outside a battle nothing receives the request.
    engine::Input::FeedKeyDown(engine::Key::Space);
    EXPECT_NO_THROW(Frames(1));
    // The key is released and a frame passes, so that the later key-down counts as a new press.
    engine::Input::FeedKeyUp(engine::Key::Space);
    Frames(1);
    // Added after SetUp, so the placeholders are registered again below, before the battle starts.
    services_->units[2000] = battletest::Row(2000, Code::Data::GameplayData::UnitType::Footman,
                                             Code::Data::GameplayData::UnitCategory::Melee);
    Code::Systems::BattleTemplates::RegisterPlaceholders(*services_, nullptr);
    StartBattle();
    engine::Input::FeedKeyDown(engine::Key::Space);
    Frames(1);
    EXPECT_TRUE(Logged("SpawnSystem: SpawnGridUnit 2000"));
    // Exactly one unit also shows that the press made before the battle was not kept for it. The
    // check is fatal because the next line reads the first entry.
    ASSERT_EQ(host_->SpawnSystem->unitsInTheScene.size(), 1u);
    EXPECT_EQ(host_->SpawnSystem->unitsInTheScene[0]->UnitID, 2000);
}

}  // namespace
