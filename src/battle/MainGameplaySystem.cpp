/*
 * Hosts one battle at a time: bus events start, pause, resume and end it, and the frame calls are
 * passed on to its systems in list order. A start creates all systems before it initialises them,
 * because some Init calls take pointers to other systems, and subscribes them last. An end
 * unsubscribes them, calls OnDestroy, nulls the typed pointers and parks the objects until the end
 * of the frame. Questions about targets, stats and inventory are forwarded to the system that
 * holds the answer, mostly through Running, which throws when no battle runs. Static callers find
 * the live host through Instance.
 */
#include "src/battle/MainGameplaySystem.h"

#include <stdexcept>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "src/battle/BattleBus.h"
#include "src/battle/EnemyArmy.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/systems/CollisionSystem.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/systems/EnemySystem.h"
#include "src/battle/systems/IInventorySystem.h"
#include "src/battle/systems/IPassiveAbilitySystem.h"
#include "src/battle/systems/IStatsSystem.h"
#include "src/battle/systems/ProjectileSystem.h"
#include "src/battle/systems/SceneTransitionSystem.h"
#include "src/battle/systems/StatusSystem.h"
#include "src/battle/systems/UnitStateSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitStatsHost.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

engine::Ref<MainGameplaySystem> MainGameplaySystem::Instance;

namespace {
// GameStateType's dungeon battle.
constexpr int32_t kDungeonsState = 50;
// The test unit the Space key asks for.
constexpr int32_t kSpaceUnitID = 2000;
}  // namespace

// The members carry the names of the types they make, so each type is written with its namespace.
// Replacing one entry afterwards changes only that system, and an entry left empty makes Add
// construct the declared type itself.
BattleSystemFactory BattleSystemFactory::Default() {
    BattleSystemFactory f;
    f.UnitStateSystem = [] { return std::make_unique<Code::Systems::UnitStateSystem>(); };
    f.EnemySystem = [] { return std::make_unique<Code::Systems::EnemySystem>(); };
    f.CollisionSystem = [] { return std::make_unique<Code::Systems::CollisionSystem>(); };
    f.SpawnSystem = [] { return std::make_unique<Code::Systems::SpawnSystem>(); };
    f.VFXSystem = [] { return std::make_unique<Code::Systems::VFXSystem>(); };
    f.StatusSystem = [] { return std::make_unique<Code::Systems::StatusSystem>(); };
    f.ProjectileSystem = [] { return std::make_unique<Code::Systems::ProjectileSystem>(); };
    f.CombatSystem = [] { return std::make_unique<Code::Systems::CombatSystem>(); };
    f.StatsSystem = [] { return std::make_unique<Code::Systems::IStatsSystem>(); };
    f.PassiveAbilitySystem = [] { return std::make_unique<Code::Systems::IPassiveAbilitySystem>(); };
    f.InventorySystem = [] { return std::make_unique<Code::Systems::IInventorySystem>(); };
    f.SceneTransitionSystem = [] { return std::make_unique<Code::Systems::SceneTransitionSystem>(); };
    return f;
}

MainGameplaySystem::MainGameplaySystem() : IBaseEventReceiver(GetLife()) {}

// Defined here because statsHost_ points to a type the header only forward-declares, and
// unique_ptr needs the complete type to delete it.
MainGameplaySystem::~MainGameplaySystem() = default;

void MainGameplaySystem::SetServices(std::shared_ptr<IBattleServices> services) { services_ = std::move(services); }

// Both a missing host and a host without services throw, so a returned reference has an object
// behind it. The host owns that object and SetServices can replace it, so fetch the reference anew
// instead of storing it.
IBattleServices& MainGameplaySystem::CurrentServices() {
    MainGameplaySystem* host = Instance.Get();
    if (!host || !host->services_) throw std::logic_error("MainGameplaySystem: no battle services have been set");
    return *host->services_;
}

// Unlike CurrentServices, this drops the clip quietly when there is no host or no services, so a
// missing sound player cannot stop the calling code.
void MainGameplaySystem::PlaySound(Code::Data::GameplayData::SoundClipType type) {
    MainGameplaySystem* host = Instance.Get();
    if (host && host->services_) host->services_->PlaySound(type);
}

namespace {

// Shots aim at a unit's upper body: higher on a boss, not at all at a target that is gone.
float AimOffsetOf(const Code::Events::DamageableRef& target) {
    // The target may be gone, or may be a damageable that is no unit; either way unit ends up null
    // and the offset is 0.
    Code::Gameplay::Units::IDamageable* damageable = target.Get();
    Code::Gameplay::Units::UnitController* unit = damageable ? damageable->Unit() : nullptr;
    if (!unit) return 0.f;
    // A unit without UnitData counts as an ordinary one and gets 2; only an EnemyBoss gets 4.
    const bool boss = unit->UnitData && unit->UnitData->type == Code::Data::GameplayData::UnitType::EnemyBoss;
    return boss ? 4.f : 2.f;
}

}  // namespace

// Makes the host reachable and installs its two hooks, the aim rule and the stats host. Only a raw
// pointer to the stats host is handed out; ownership stays in statsHost_, so OnDestroyed has to
// withdraw it.
void MainGameplaySystem::OnCreated() {
    Instance = engine::Ref<MainGameplaySystem>(this);
    Code::Events::OnSpawnProjectile::SetAimOffsetRule(&AimOffsetOf);
    GetObject().SetKeepAlive();
    statsHost_ = std::make_unique<Code::Gameplay::Units::UnitStatsHost>();
    Code::Data::GameplayData::UnitStatsState::SetHost(statsHost_.get());
}

// The battle ends first, while Instance and the stats host are still in place for systems that
// reach for them in their own teardown.
void MainGameplaySystem::OnDestroyed() {
    OnGameplayFinished();
    UnsubscribeFromEvents();
    // Another host may have installed its own stats host since, and that one must stay. If it is
    // still ours it has to go, or the pointer would dangle once this object is freed.
    if (Code::Data::GameplayData::UnitStatsState::Host() == statsHost_.get())
        Code::Data::GameplayData::UnitStatsState::SetHost(nullptr);
    // The same test as above: a host created later has taken over Instance and keeps it.
    if (Instance.Get() == this) Instance.Reset();
}

void MainGameplaySystem::SubscribeToEvents() {
    Code::Core::EventBus& bus = BattleBus::Get();
    bus.Register<Code::Events::OnBattlePaused>(this, 0);
    bus.Register<Code::Events::OnBattleResumed>(this, 0);
    bus.Register<Code::Events::OnGameplayStarted>(this, 0);
    bus.Register<Code::Events::OnGameplayFinished>(this, 0);
    // Lets UnsubscribeFromEvents return at once when nothing was registered, so calling it twice,
    // or before any subscription, does nothing.
    subscribed_ = true;
}

void MainGameplaySystem::UnsubscribeFromEvents() {
    if (!subscribed_) return;
    // Cleared before the bus is looked up: if the bus is gone there is nothing left to unregister
    // from, and no later call needs to try again.
    subscribed_ = false;
    Code::Core::EventBus* bus = BattleBus::Find();
    if (!bus) return;
    bus->Unregister<Code::Events::OnBattlePaused>(this);
    bus->Unregister<Code::Events::OnBattleResumed>(this);
    bus->Unregister<Code::Events::OnGameplayStarted>(this);
    bus->Unregister<Code::Events::OnGameplayFinished>(this);
}

void MainGameplaySystem::OnEvent(Code::Core::IEvent& e) {
    if (auto* started = e.As<Code::Events::OnGameplayStarted>()) Init(started->state);
    else if (e.Is<Code::Events::OnGameplayFinished>()) OnGameplayFinished();
    else if (e.Is<Code::Events::OnBattlePaused>()) PauseSystems();
    else if (e.Is<Code::Events::OnBattleResumed>()) ResumeSystems();
}

// The cards run only after every system is initialised and subscribed, so whatever they set off
// finds the battle ready. Calling OnGameplayStarted directly builds the same battle but skips the
// cards.
void MainGameplaySystem::Init(Code::Events::GameStateType state) {
    OnGameplayStarted(state);
    InventorySystem->ExecuteCards();
}

template <class T>
T* MainGameplaySystem::Add(const std::function<std::unique_ptr<T>()>& make) {
    std::unique_ptr<T> made = make ? make() : std::make_unique<T>();
    // Taken before the move. The object itself stays where it is when its unique_ptr moves or
    // Systems grows, so the typed pointers remain valid until the system is freed.
    T* raw = made.get();
    Systems.push_back(std::move(made));
    return raw;
}

void MainGameplaySystem::OnGameplayStarted(Code::Events::GameStateType state) {
    // A start while a battle runs first ends the old one, so nothing is left over.
    if (IsBattleRunning()) OnGameplayFinished();
    // The flag is handed to UnitStateSystem and CombatSystem below; the other systems are not told
    // of the state.
    const bool isDungeon = static_cast<int32_t>(state) == kDungeonsState;

    // All twelve are made before the first Init, since UnitStateSystem, made first, is given the
    // pointer to CombatSystem, made eighth. Moving a line here also changes the order in which the
    // systems tick and are torn down.
    UnitStateSystem = Add(factory.UnitStateSystem);
    EnemySystem = Add(factory.EnemySystem);
    CollisionSystem = Add(factory.CollisionSystem);
    SpawnSystem = Add(factory.SpawnSystem);
    VFXSystem = Add(factory.VFXSystem);
    StatusSystem = Add(factory.StatusSystem);
    ProjectileSystem = Add(factory.ProjectileSystem);
    CombatSystem = Add(factory.CombatSystem);
    StatsSystem = Add(factory.StatsSystem);
    PassiveAbilitySystem = Add(factory.PassiveAbilitySystem);
    InventorySystem = Add(factory.InventorySystem);
    SceneTransitionSystem = Add(factory.SceneTransitionSystem);

    // Init order differs from list order: the ability system is tenth in the list but is
    // initialised first, ahead of UnitStateSystem, which receives it.
    PassiveAbilitySystem->Init(std::any());
    UnitStateSystem->Init(UnitStateInitData{CombatSystem, PassiveAbilitySystem, parents.RefAt("Battle"),
                                            parents.RefAt("AllySpawn"), isDungeon});
    // Without services the enemy system is given a null stage, where CurrentServices would throw.
    EnemySystem->Init(services_ ? services_->CurrentStage() : nullptr);
    // The any holds exactly a CombatSystem pointer, and any_cast matches exact types only, so the
    // receiver must ask for that type. The combat system behind it is not initialised until
    // further down.
    CollisionSystem->Init(std::any(CombatSystem));
    SpawnSystem->Init(SpawnSystemInitData{parents, {}});
    VFXSystem->Init(parents);
    StatusSystem->Init(std::any());
    ProjectileSystem->Init(std::any());
    // The other half of the pair: collision was given combat above, and combat is given collision
    // here, by now initialised.
    CombatSystem->Init(CombatSystemInitData{CollisionSystem, {}, {}, isDungeon});
    StatsSystem->Init(StatsSystemData{});
    SceneTransitionInitializationData transition;
    transition.battlefieldController = battlefieldController;
    transition.battlefieldTemplate = battlefieldTemplate;
    transition.battleParent = parents.RefAt("Battle");
    transition.allyArmyParent = parents.RefAt("AllySpawn");
    transition.enemyArmyParent = parents.RefAt("EnemySpawn");
    SceneTransitionSystem->Init(transition);
    // Last, so the stats system it receives has already been initialised.
    InventorySystem->Init(InventorySystemData{StatsSystem});

    // Waits for the last Init, so that no event arrives through these subscriptions at a system
    // still without its data.
    SubscribeSystemsToEvents();
}

void MainGameplaySystem::SubscribeSystemsToEvents() {
    if (Code::Gameplay::EnemyArmy* army = enemyArmy.Get()) army->SubscribeEvents();
    for (size_t i = 0; i < Systems.size(); ++i) Systems[i]->SubscribeEvents();
}

void MainGameplaySystem::UnsubscribeSystemsFromEvents() {
    if (Code::Gameplay::EnemyArmy* army = enemyArmy.Get()) army->UnsubscribeEvents();
    for (size_t i = 0; i < Systems.size(); ++i) Systems[i]->UnsubscribeEvents();
}

void MainGameplaySystem::OnGameplayFinished() {
    // The finish event, a restart and OnDestroyed all lead here, so a call with no battle running
    // must do nothing.
    if (Systems.empty()) return;
    // At the application's end the bus may be gone before the host: nothing is left to leave.
    if (BattleBus::Find()) UnsubscribeSystemsFromEvents();
    // The typed pointers still stand during this walk, so a system can reach the others from its
    // OnDestroy. They are cleared only afterwards.
    for (size_t i = 0; i < Systems.size(); ++i) Systems[i]->OnDestroy();
    std::vector<std::unique_ptr<BaseSystem>> ending;
    // Empties Systems in one step, so IsBattleRunning is false from here on and a frame walk in
    // progress finds nothing more to call.
    ending.swap(Systems);
    CombatSystem = nullptr;
    UnitStateSystem = nullptr;
    EnemySystem = nullptr;
    CollisionSystem = nullptr;
    SpawnSystem = nullptr;
    VFXSystem = nullptr;
    StatusSystem = nullptr;
    ProjectileSystem = nullptr;
    SceneTransitionSystem = nullptr;
    StatsSystem = nullptr;
    PassiveAbilitySystem = nullptr;
    InventorySystem = nullptr;
    // Appended, not assigned: if two battles end within one frame, 24 systems wait here and the
    // first twelve are not freed early.
    for (auto& system : ending) retired_.push_back(std::move(system));
}

template <class T>
T& MainGameplaySystem::Running(T* system, const char* query) const {
    // The query only fills in the message: GetCombatPower between battles gives
    // "MainGameplaySystem: GetCombatPower asked with no battle running".
    if (!system) throw std::logic_error(std::string("MainGameplaySystem: ") + query + " asked with no battle running");
    return *system;
}

namespace {
// Entries whose object is gone, or that are no unit, are left out, so the result can be shorter
// than the side list. It adds to units without clearing it, which lets GetAllUnits collect both
// sides in one vector.
void AppendUnits(const CombatSystem::DamageableList& side, std::vector<MainGameplaySystem::UnitRef>& units) {
    for (const auto& entry : side)
        if (auto* damageable = entry.Get())
            if (auto* unit = damageable->Unit()) units.emplace_back(unit);
}

// Entries that are gone do not weigh on the mean: of three with one gone, only two are passed on.
// The mean is flat, so z is 0.
engine::Vector3 AveragePosition(const CombatSystem::DamageableList& side) {
    std::vector<MainGameplaySystem::UnitRef> units;
    AppendUnits(side, units);
    const engine::Vector2 mean = IInventorySystem::GetAveragePosition(units);
    return {mean.x, mean.y, 0.f};
}
}  // namespace

MainGameplaySystem::DamageableRef MainGameplaySystem::GetSingleTarget(UnitController& attacker, float range) const {
    return Running(CombatSystem, "GetSingleTarget").GetSingleTarget(attacker, range);
}

MainGameplaySystem::DamageableList MainGameplaySystem::GetMultipleTargets(UnitController& attacker,
                                                                          int numberOfTargets) const {
    return Running(CombatSystem, "GetMultipleTargets").GetMultipleTargets(attacker, numberOfTargets);
}

MainGameplaySystem::DamageableList MainGameplaySystem::GetRandomTargets(UnitController& attacker, int maxLimit) const {
    return Running(CombatSystem, "GetRandomTargets").GetTargets(attacker, maxLimit);
}

MainGameplaySystem::DamageableRef MainGameplaySystem::GetRandomTarget(UnitController& attacker, float range) const {
    return Running(CombatSystem, "GetRandomTarget").GetRandomTarget(attacker, range);
}

MainGameplaySystem::DamageableRef MainGameplaySystem::GetFurthestTarget(UnitController& attacker) const {
    return Running(CombatSystem, "GetFurthestTarget").GetFurthestTarget(attacker);
}

MainGameplaySystem::DamageableList MainGameplaySystem::GetAllTargets() const {
    return Running(CombatSystem, "GetAllTargets").GetEnemyUnits();
}

MainGameplaySystem::DamageableList MainGameplaySystem::GetAllTargets(const UnitController& attacker) const {
    return GetOpponentsOf(attacker.IsEnemy());
}

// isEnemy is the asker's own side, so the lists cross over: true gives the allies, false the
// enemies. The error names GetAllTargets because the overload taking a unit comes through here.
MainGameplaySystem::DamageableList MainGameplaySystem::GetOpponentsOf(bool isEnemy) const {
    auto& combat = Running(CombatSystem, "GetAllTargets");
    return isEnemy ? combat.GetAllyUnits() : combat.GetEnemyUnits();
}

engine::Vector3 MainGameplaySystem::GetAverageEnemyPosition() const {
    return AveragePosition(Running(CombatSystem, "GetAverageEnemyPosition").GetEnemyUnits());
}

engine::Vector3 MainGameplaySystem::GetAverageEnemyPosition(const UnitController& attacker) const {
    auto& combat = Running(CombatSystem, "GetAverageEnemyPosition");
    return AveragePosition(attacker.IsEnemy() ? combat.GetAllyUnits() : combat.GetEnemyUnits());
}

std::vector<MainGameplaySystem::UnitRef> MainGameplaySystem::GetAllUnits() const {
    auto& combat = Running(CombatSystem, "GetAllUnits");
    std::vector<UnitRef> units;
    AppendUnits(combat.GetAllyUnits(), units);
    AppendUnits(combat.GetEnemyUnits(), units);
    return units;
}

// Tests the pointer itself, since Running would throw between battles where an empty list is
// promised.
std::vector<MainGameplaySystem::UnitRef> MainGameplaySystem::GetAllyUnits() const {
    std::vector<UnitRef> units;
    if (CombatSystem) AppendUnits(CombatSystem->GetAllyUnits(), units);
    return units;
}

MainGameplaySystem::DamageableList MainGameplaySystem::GetEnemiesInCircle(bool isEnemy, float radius,
                                                                          engine::Vector3 centre) const {
    return Running(CollisionSystem, "GetEnemiesInCircle").GetEnemyInCircle(isEnemy, radius, centre.XY());
}

MainGameplaySystem::DamageableList MainGameplaySystem::GetEnemiesInRectangle(bool isEnemy, engine::Vector2 startPosition,
                                                                             engine::Vector2 direction, float width,
                                                                             float height) const {
    return Running(CollisionSystem, "GetEnemiesInRectangle")
        .GetEnemyInRectangle(isEnemy, startPosition, direction, width, height);
}

void MainGameplaySystem::HealNeededAllyUnit(int32_t healingAmount, UnitController& healerUnit) const {
    if (StatsSystem) StatsSystem->HealNeedUnit(healingAmount, healerUnit.GetUnitRef());
}

void MainGameplaySystem::ReviveUnit(int reviveCount, float remainingHpPercentage) const {
    Running(InventorySystem, "ReviveUnit").Revive(reviveCount, remainingHpPercentage);
}

bool MainGameplaySystem::HasUnitsToRevive() const { return Running(InventorySystem, "HasUnitsToRevive").HasUnitsToRevive(); }

std::shared_ptr<Code::Data::GameplayData::UnitInstance> MainGameplaySystem::GetCurrentlyEquippedMeleeUnit() const {
    return Running(InventorySystem, "GetCurrentlyEquippedMeleeUnit").GetCurrentlyEquippedMeleeUnit();
}

// The reference points into the inventory system, which is freed at the end of the frame in which
// its battle ends, so it must not be kept beyond that.
const MainGameplaySystem::Inventory& MainGameplaySystem::GetInventory() const {
    return Running(InventorySystem, "GetInventory").GetInventory();
}

std::shared_ptr<Code::Data::GameplayData::ItemInstance> MainGameplaySystem::GetRandomItem() const {
    return Running(InventorySystem, "GetRandomItem").GetRandomItemInstance();
}

float MainGameplaySystem::GetCombatPower() const { return Running(InventorySystem, "GetCombatPower").GetCombatPower(); }

void MainGameplaySystem::OnItemUnlocked(const std::string& unlockedItem) const {
    if (InventorySystem) InventorySystem->OnOtemUnlocked(unlockedItem);
}

// OnDestroy has already been called on these systems in OnGameplayFinished; only their destructors
// are left to run.
void MainGameplaySystem::OnEndOfFrame() { retired_.clear(); }

// The flag is set before the walk, so a system that checks it from OnGamePaused already sees the
// pause. Between battles the walk is empty and only the flag and the log line remain.
void MainGameplaySystem::PauseSystems() {
    isPaused = true;
    for (size_t i = 0; i < Systems.size(); ++i) Systems[i]->OnGamePaused();
    engine::Log::Info("MainBattleSystem: Game Paused");
}

void MainGameplaySystem::ResumeSystems() {
    isPaused = false;
    for (size_t i = 0; i < Systems.size(); ++i) Systems[i]->OnGameResumed();
    engine::Log::Info("MainBattleSystem: Game Resumed");
}

void MainGameplaySystem::OnUpdate() {
    // A pause holds back the ticks only; the systems stay subscribed and still receive bus events.
    if (isPaused) return;
    // Walks by index and reads the size anew each time, because a system can end the battle from
    // its own OnUpdate. If the one at index 3 does, Systems is empty on its return and the loop
    // stops at 4, while the object itself lives on in retired_. Iterators would be left dangling
    // here.
    for (size_t i = 0; i < Systems.size(); ++i) Systems[i]->OnUpdate();
}

void MainGameplaySystem::OnFixedUpdate() {
    if (isPaused) return;
    for (size_t i = 0; i < Systems.size(); ++i) Systems[i]->OnFixedUpdate();
}

void MainGameplaySystem::OnLateUpdate() {
    // The flag is read on entry only: a pause raised inside OnUpdate does not cut that walk short,
    // but it does hold back the next one of any kind.
    if (isPaused) return;
    for (size_t i = 0; i < Systems.size(); ++i) Systems[i]->OnLateUpdate();
}

void MainGameplaySystem::OnFrame() {
    if (!engine::Input::GetKeyDown(engine::Key::Space)) return;
    // Find is used so that a key press with no bus does nothing. isPaused is not consulted, so the
    // request also goes out during a pause.
    if (Code::Core::EventBus* bus = BattleBus::Find()) bus->Raise(Code::Events::OnSpawnNewUnit(kSpaceUnitID));
}

}  // namespace Code::Systems
