/*
 * Lends units, projectiles and floating texts out of pools and takes them back. Init builds the
 * pools and must run before a spawn can succeed; after that, OnEvent passes bus requests to the
 * matching spawn method. Each spawn takes an object from its pool, adds it to a tracking list and
 * gives it a callback that leads to ReturnToPool, which releases it and drops it from the list.
 * OnDestroy uses those lists to call everything back before it empties the pools.
 */
#include "src/battle/effects/SpawnSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/platform/Random.h"
#include "src/battle/BattleBus.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitInitData.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Systems {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::UnitProjectileType;
using Code::Data::GameplayData::UnitType;
using Code::Gameplay::FloatingTextPopUp;
using Code::Gameplay::Units::UnitController;
using Code::Gameplay::Units::UnitInitData;
using Code::Gameplay::Units::UnitProjectile;

namespace {

constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kHunterTrail{0.9607843f, 0.9411765f, 0.7058824f, 1.f};

// Takes the sign off each axis, so a mirrored scale of (-1, 2, 1) becomes (1, 2, 1).
engine::Vector3 NonNegative(engine::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Erases the entry that points at this very object, compared by address. An item that is not in
// the list leaves it unchanged, so a second call does no harm.
template <class T>
void Forget(std::vector<engine::Ref<T>>& list, const T& item) {
    auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.Get() == &item; });
    if (it != list.end()) list.erase(it);
}

template <class T>
void Show(T& item) {
    item.GetObject().SetActive(true);
}

template <class T>
void Hide(T& item) {
    item.GetObject().SetActive(false);
}

template <class T>
void DestroyObject(T& item) {
    engine::Destroy(&item.GetObject());
}

}  // namespace

SpawnSystem::SpawnSystem() = default;

SpawnSystem::~SpawnSystem() = default;

// Creates one object for a pool. An unknown path or a template without the wanted component gives
// an empty reference, which is why every spawn method checks what its pool handed out.
template <class T>
engine::Ref<T> SpawnSystem::Make(const std::string& path, engine::Transform* parent) {
    if (path.empty() || !engine::Templates::Has(path)) return {};
    engine::SceneObject* made = engine::Templates::Instantiate(path, parent);
    T* component = made->GetComponent<T>();
    if (!component) {
        engine::Log::Error("SpawnSystem: template {} has no component to pool", path);
        // The instance already exists in the scene here, so it has to be destroyed or it would be
        // left behind without an owner.
        engine::Destroy(made);
        return {};
    }
    // Records the whole scene object, whatever its component type, so that OnDestroy can find
    // objects that their pool no longer holds.
    made_.push_back(made->GetRef());
    return engine::Ref<T>(component);
}

// Only a missing floating text template stops the start with an exception. Unit and projectile
// templates are looked up when a pool first makes an object, so a bad path there shows up as a
// spawn that yields nothing.
void SpawnSystem::Init(SpawnSystemInitData initializer) {
    const BattleParents& parents = initializer.parents;
    engine::Ref<engine::Transform> textParent = parents.RefAt("FloatingText");
    if (!engine::Templates::Has(FloatingTextPopUp::TemplatePath))
        throw std::runtime_error(std::string("SpawnSystem: no view template at ") + FloatingTextPopUp::TemplatePath);
    // The factory holds the parent as a Ref and resolves it on each creation, not once here, since
    // creations happen long after Init has returned.
    FloatingTextPopUpPool = std::make_unique<PopUpPool>(
        [this, textParent] { return Make<FloatingTextPopUp>(FloatingTextPopUp::TemplatePath, textParent.Get()); },
        Show<FloatingTextPopUp>, Hide<FloatingTextPopUp>, DestroyObject<FloatingTextPopUp>, kDefaultCapacity, kMaxSize);
    // Numbers come with every hit: a flood of them recycles the oldest instead of growing without end.
    FloatingTextPopUpPool->SetLendLimit(kMaxFloatingTexts, {}, [](FloatingTextPopUp& popup) { popup.ReturnPool(); });

    engine::Ref<engine::Transform> unitParent = parents.RefAt("Battle");
    IBattleServices& services = MainGameplaySystem::CurrentServices();
    for (const auto& [id, row] : services.Units()) {
        // Rows that are null get no pool, and an id that already has one keeps it, so objects
        // already lent still find their way home.
        if (!row || UnitPools.contains(id)) continue;
        const std::string path = row->unitControllerTemplate;
        UnitPools.emplace(id, std::make_unique<UnitPool>(
                                  [this, path, unitParent] { return Make<UnitController>(path, unitParent.Get()); },
                                  [](UnitController& unit) {
                                      // The reset comes before activation, so a reused unit does
                                      // not become active with the state of its last use.
                                      unit.ResetForReuse();
                                      Show(unit);
                                  },
                                  Hide<UnitController>, DestroyObject<UnitController>, kDefaultCapacity, kMaxSize));
    }

    engine::Ref<engine::Transform> projectileParent = parents.RefAt("Projectile");
    for (const auto& [kind, path] : services.GetProjectileDictionary()) {
        if (projectilePools.contains(kind)) continue;
        projectilePools.emplace(kind, std::make_unique<ProjectilePool>(
                                          [this, path, projectileParent] {
                                              return Make<UnitProjectile>(path, projectileParent.Get());
                                          },
                                          Show<UnitProjectile>, Hide<UnitProjectile>, DestroyObject<UnitProjectile>,
                                          kDefaultCapacity, kMaxSize));
    }

    // Kept for the spawn methods, which read the start position of each side from these transforms
    // at the time of a request.
    allyUnitParent = parents.RefAt("AllySpawn");
    enemyUnitParent = parents.RefAt("EnemySpawn");
    battleParent = unitParent;
}

void SpawnSystem::SubscribeEvents() {
    Code::Core::EventBus& bus = BattleBus::Get();
    bus.Register<Code::Events::OnSpawnNewUnit>(this, 0);
    bus.Register<Code::Events::OnEnemyCreate>(this, 0);
    bus.Register<Code::Events::OnSpawnFloatingText>(this, 0);
    bus.Register<Code::Events::OnSpawnProjectile>(this, 0);
    bus.Register<Code::Events::OnGameplayStateLoaded>(this, 10);
}

// Mirrors SubscribeEvents entry by entry: an event left out here would leave the bus holding this
// object. Find may give no bus, and then there is nothing to unregister from.
void SpawnSystem::UnsubscribeEvents() {
    Code::Core::EventBus* bus = BattleBus::Find();
    if (!bus) return;
    bus->Unregister<Code::Events::OnSpawnNewUnit>(this);
    bus->Unregister<Code::Events::OnEnemyCreate>(this);
    bus->Unregister<Code::Events::OnSpawnFloatingText>(this);
    bus->Unregister<Code::Events::OnSpawnProjectile>(this);
    bus->Unregister<Code::Events::OnGameplayStateLoaded>(this);
}

// Tries the event types in turn and acts on the first match. A null or unknown unit id is handled
// further down, in the spawn methods.
void SpawnSystem::OnEvent(Code::Core::IEvent& event) {
    if (auto* unit = event.As<Code::Events::OnSpawnNewUnit>()) SpawnGridUnit(*unit);
    else if (auto* enemy = event.As<Code::Events::OnEnemyCreate>()) SpawnEnemyUnit(*enemy);
    else if (auto* text = event.As<Code::Events::OnSpawnFloatingText>())
        SpawnFloatingText(text->position, text->floatingText, text->popUpType);
    else if (auto* projectile = event.As<Code::Events::OnSpawnProjectile>()) SpawnProjectileRequest(*projectile);
    // OnGameplayStateLoaded arrives after the main screen fielded its army: the units stay
    // tracked, so that the battle's end still takes every one of them back.
}

// Shared by both sides despite its name: SpawnGridUnit and SpawnEnemyUnit each start here. It
// gives back null when the id has no pool or the pool could not make a unit, and in that case
// nothing is tracked.
UnitController* SpawnSystem::SpawnEnemy(int32_t enemyID, engine::Vector3 localPosition) {
    auto it = UnitPools.find(enemyID);
    if (it == UnitPools.end()) return nullptr;
    engine::Ref<UnitController> taken = it->second->Get();
    UnitController* unit = taken.Get();
    if (!unit) return nullptr;
    // The callback carries a bare this, so it checks the weak token first and does nothing once
    // the token has expired.
    std::weak_ptr<int> alive = alive_;
    unit->OnReturnPool = [this, alive](UnitController& u) {
        if (!alive.expired()) ReturnToPool(u);
    };
    engine::Transform& t = unit->GetTransform();
    t.SetLocalPosition(localPosition);
    engine::Vector3 world = t.GetPosition();
    // Depth follows height in world space: a unit placed at (3, 2, 0) ends at (3, 2, 2). The
    // callers may overwrite this afterwards.
    world.z = world.y;
    t.SetPosition(world);
    // Clears any scale or mirroring left from an earlier use before SetData is called on the unit.
    t.SetLocalScale(engine::Vector3::One());
    unitsInTheScene.push_back(taken);
    return unit;
}

// Looks up the row and the spawn point before taking a unit, so a request that cannot be met
// leaves the pool untouched.
void SpawnSystem::SpawnGridUnit(const Code::Events::OnSpawnNewUnit& request) {
    engine::Log::Info("SpawnSystem: SpawnGridUnit {}", request.unitID);
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> row = MainGameplaySystem::CurrentServices().GetUnitData(request.unitID);
    engine::Transform* spawn = allyUnitParent.Get();
    if (!row || !spawn) return;
    UnitController* unit = SpawnEnemy(request.unitID, spawn->GetLocalPosition());
    if (!unit) return;
    engine::Transform& t = unit->GetTransform();
    t.SetParent(battleParent.Get(), true);
    if (request.position) t.SetLocalPosition(engine::Vector3(request.position->x, request.position->y, 0.f));
    // The same random offset goes to y and to z, so units sent to one spot do not share a depth. A
    // local y of 4 with an offset of 0.1 gives y 4.1 and z 0.1. It is applied after the requested
    // position, which would otherwise overwrite it.
    const float n = engine::Random::Range(-unitYSpawnPosNoise, unitYSpawnPosNoise);
    const engine::Vector3 local = t.GetLocalPosition();
    t.SetLocalPosition(engine::Vector3(local.x, local.y + n, n));

    auto init = std::make_shared<UnitInitData>();
    init->data = row;
    init->isEnemy = false;
    init->healthModifier = 1.f;
    init->damageModifier = 1.f;
    unit->SetData(init);
    // Runs after SetData so that a negative scale set there is turned positive as well.
    t.SetLocalScale(NonNegative(t.GetLocalScale()));

    // Raised once the unit has its data, place and scale, since listeners receive a reference to
    // it.
    BattleBus::Raise(Code::Events::OnUnitSpawned(unit->GetUnitRef(), row, false, init, false, request.summonerUnit,
                                                 request.remainingHPPercentage, request.idleMoving, request.isSummoned));
    MainGameplaySystem::PlaySound(SoundClipType::UnitSpawn);
}

// A request without a spawn record is a caller's error and throws, while a missing spawn point or
// pool just ends the call.
void SpawnSystem::SpawnEnemyUnit(const Code::Events::OnEnemyCreate& request) {
    const std::shared_ptr<UnitInitData>& init = request.unitInitData;
    if (!init) throw std::invalid_argument("SpawnSystem: an enemy request without a spawn record");
    if (init->isSummon) engine::Log::Info("Spawn: UnitID spawn {}", request.enemyID);
    engine::Transform* spawn = enemyUnitParent.Get();
    if (!spawn) return;
    UnitController* unit = SpawnEnemy(request.enemyID, spawn->GetLocalPosition());
    if (!unit) return;
    engine::Transform& t = unit->GetTransform();
    const float n = engine::Random::Range(-unitYSpawnPosNoise, unitYSpawnPosNoise);
    if (init->isSummon) {
        MainGameplaySystem::PlaySound(SoundClipType::Summon);
        if (init->isRandomlyPostion) {
            const float r1 = engine::Random::Range(-1.f, 1.f);
            const float r2 = engine::Random::Range(-1.f, 1.f);
            // The record's position is in world space. One random value moves both y and z, so
            // depth keeps step with height: (5, 2, 2) with 0.5 and -0.3 becomes (5.5, 1.7, 1.7).
            t.SetPosition(engine::Vector3(init->position.x + r1, init->position.y + r2, init->position.z + r2));
        } else {
            t.SetPosition(init->position);
        }
    } else {
        const engine::Vector3 local = t.GetLocalPosition();
        t.SetLocalPosition(engine::Vector3(local.x, local.y + n, n));
    }
    unit->SetData(init);
    t.SetLocalScale(NonNegative(t.GetLocalScale()));
    // A boss is announced before the general spawn event, so listeners to both hear of the boss
    // first. The data may be null here, hence the first test.
    if (init->data && init->data->type == UnitType::EnemyBoss)
        BattleBus::Raise(Code::Events::OnBossSpawned(init->data->id, unit->GetUnitRef()));
    BattleBus::Raise(Code::Events::OnUnitSpawned(unit->GetUnitRef(), init->data, true, init, false, init->summonerUnit,
                                                 0.f, false, false));
}

// Gives back null when the kind has no pool or the pool yields nothing; otherwise the projectile
// is active, placed and tracked, but has no flight data until SetData.
UnitProjectile* SpawnSystem::SpawnProjectile(UnitProjectileType projectileKey, engine::Vector3 spawnPosition) {
    auto it = projectilePools.find(projectileKey);
    if (it == projectilePools.end()) return nullptr;
    engine::Ref<UnitProjectile> taken = it->second->Get();
    UnitProjectile* projectile = taken.Get();
    if (!projectile) return nullptr;
    spawnedProjectiles.push_back(taken);
    // Made once per pooled projectile: every projectile of the pools hands itself back here.
    if (!projectile->OnReturnToPool) {
        std::weak_ptr<int> alive = alive_;
        projectile->OnReturnToPool = [this, alive](UnitProjectile& p) {
            if (!alive.expired()) ReturnToPool(p);
        };
    }
    projectile->lentByPool = true;
    projectile->GetTransform().SetPosition(spawnPosition);
    projectile->GetObject().SetActive(true);
    // Must follow the move to the spawn position, or the trail could keep points from where the
    // projectile was last used.
    projectile->ClearTrail();
    return projectile;
}

void SpawnSystem::SpawnProjectileRequest(const Code::Events::OnSpawnProjectile& request) {
    UnitProjectile* projectile = SpawnProjectile(request.projectileType, request.spawnPosition);
    if (!projectile) return;
    // Comes before the thrower is looked at, so a shot whose thrower is already gone still gets
    // its data and only misses the colouring.
    projectile->SetData(request);
    UnitController* thrower = request.thrower.Get();
    if (!thrower || !thrower->UnitData) return;
    engine::LineRenderer* trail = projectile->trail.Get();
    switch (thrower->UnitData->type) {
        case UnitType::Archer:
            projectile->SetColor(kWhite);
            if (trail) trail->startColor = trail->endColor = kWhite;
            break;
        case UnitType::Hunter:
            if (trail) trail->startColor = trail->endColor = kHunterTrail;
            // A missing data record counts as an ordinary shot. Both branches set the trail's
            // enabled state, because a pooled projectile may still have it switched off from an
            // earlier passive shot.
            if (request.unitProjectileData && request.unitProjectileData->isPassiveAbility) {
                if (trail) trail->SetEnabled(false);
            } else {
                projectile->SetColor(kWhite);
                if (trail) trail->SetEnabled(true);
            }
            break;
        default: break;
    }
}

void SpawnSystem::SpawnFloatingText(engine::Vector3 position, const std::string& popUpText,
                                    Code::Data::GameplayData::PopUpType popUpType) {
    if (!FloatingTextPopUpPool) return;
    engine::Ref<FloatingTextPopUp> taken = FloatingTextPopUpPool->Get();
    FloatingTextPopUp* popup = taken.Get();
    if (!popup) return;
    spawnedTexts.push_back(taken);
    // Made once per pooled popup: every popup of the pool hands itself back here.
    if (!popup->OnReturnToPool) {
        std::weak_ptr<int> alive = alive_;
        popup->OnReturnToPool = [this, alive](FloatingTextPopUp& p) {
            if (!alive.expired()) ReturnToPool(p);
        };
    }
    // Spreads texts by up to 1 unit on x and y, so several numbers raised at one position do not
    // lie exactly on top of each other.
    const float r1 = engine::Random::Range(-1.f, 1.f);
    const float r2 = engine::Random::Range(-1.f, 1.f);
    popup->GetTransform().SetPosition(engine::Vector3(position.x + r1, position.y + r2, position.z));
    popup->Setup(popUpText, popUpType);
}

// Without a pool the popup is only hidden; either way it leaves the tracking list.
void SpawnSystem::ReturnToPool(FloatingTextPopUp& popup) {
    if (FloatingTextPopUpPool) FloatingTextPopUpPool->Release(engine::Ref<FloatingTextPopUp>(&popup));
    else popup.SetActive(false);
    Forget(spawnedTexts, popup);
}

void SpawnSystem::ReturnToPool(UnitController& unit) {
    Forget(unitsInTheScene, unit);
    // The pool is found by the unit's own UnitID, so that must still be the id it was spawned
    // under, or the unit would go to another pool or merely be hidden.
    auto it = UnitPools.find(unit.UnitID);
    if (it != UnitPools.end()) it->second->Release(engine::Ref<UnitController>(&unit));
    else unit.SetActive(false);
}

void SpawnSystem::ReturnToPool(UnitProjectile& projectile) {
    auto it = projectilePools.find(projectile.unitProjectileType);
    if (it != projectilePools.end()) it->second->Release(engine::Ref<UnitProjectile>(&projectile));
    else projectile.GetObject().SetActive(false);
    Forget(spawnedProjectiles, projectile);
    // Raised whether the projectile went back to a pool or was only hidden, and after it has left
    // the tracking list.
    BattleBus::Raise(Code::Events::OnProjectileRemoved(engine::Ref<UnitProjectile>(&projectile)));
}

// The order matters: lent objects return first, while their pools still exist, then the pools are
// emptied and dropped, and leftover scene objects go last.
void SpawnSystem::OnDestroy() {
    const auto units = unitsInTheScene;
    for (const auto& ref : units) {
        UnitController* unit = ref.Get();
        if (!unit) continue;
        // Cleared because the unit is released directly below; a later return by the unit itself
        // must not release it a second time.
        unit->OnReturnPool = nullptr;
        auto it = UnitPools.find(unit->UnitID);
        if (it != UnitPools.end()) it->second->Release(ref);
    }
    unitsInTheScene.clear();

    // Loops over a copy because each return erases its entry from spawnedTexts, which would
    // invalidate the iterators of a loop over the list itself. The projectiles below need the
    // same.
    const auto texts = spawnedTexts;
    for (const auto& ref : texts)
        if (FloatingTextPopUp* popup = ref.Get()) popup->ReturnPool();
    spawnedTexts.clear();

    const auto projectiles = spawnedProjectiles;
    for (const auto& ref : projectiles)
        if (UnitProjectile* projectile = ref.Get()) projectile->ReturnToPool();
    spawnedProjectiles.clear();

    for (auto& [id, pool] : UnitPools) pool->Clear();
    for (auto& [kind, pool] : projectilePools) pool->Clear();
    if (FloatingTextPopUpPool) FloatingTextPopUpPool->Clear();
    UnitPools.clear();
    projectilePools.clear();
    FloatingTextPopUpPool.reset();

    // Whatever a pool lent out and never got back goes too.
    for (const auto& ref : made_)
        if (engine::SceneObject* object = ref.Get())
            if (!object->IsDestroying()) engine::Destroy(object);
    made_.clear();
}

}  // namespace Code::Systems
