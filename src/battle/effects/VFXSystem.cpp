/*
 * Lends, sets up, counts down and takes back the battle's visual effects. Init makes one pool per
 * effect kind; SpawnVFX checks the kind, gathers the values its table row needs and passes them to
 * Spawn, which borrows an effect and dresses it. The pools' lend and return callbacks keep
 * activeObjects in step, and each effect stores its own index there, so membership tests and
 * removal need no search. OnUpdate returns expired effects through VFXObject::ReturnToPool, the
 * same path that requesters and OnDestroy use. Init has to run before the first spawn, because the
 * settings and the pools come from it.
 */
#include "src/battle/effects/VFXSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SortingGroup.h"
#include "engine/json/EnumNames.h"
#include "src/battle/effects/VFXData.h"

namespace Code::Systems {

using Code::Data::GameplayData::VFXType;

VFXSystem* VFXSystem::Instance = nullptr;

namespace {

// How a row sets an effect up.
struct VFXRow {
    // Seconds added to the particle effect's own start lifetime: none, one, the requester's
    // "Lifetime", or that value plus a half.
    enum class Life { Zero, One, FromBag, FromBagPlusHalf };
    // Where the scale comes from: the row's own vector, a quarter of the area of effect, or the
    // unit's size.
    enum class Size { Fixed, AreaQuarter, UnitSize };
    const char* positionKey;
    Life life;
    int drawOrder;
    Size size;
    engine::Vector3 scale;  // for Fixed
    // Also writes the requested lifetime into the particle system's duration, so a row with this
    // flag needs "Lifetime" in its bag.
    bool particleDuration = false;
    // Lets the effect take a follow target; for other rows a given target is ignored.
    bool follows = false;
};

constexpr engine::Vector3 U(float s) { return {s, s, s}; }

// The table is built on the first call and kept. A kind missing from it yields nullptr, which
// SpawnVFX passes on as "no effect", so a new kind needs a row here before it can show.
const VFXRow* RowOf(VFXType type) {
    using L = VFXRow::Life;
    using S = VFXRow::Size;
    static const std::map<VFXType, VFXRow> rows = {
        {VFXType::GrenadeExplode, {"EnemyPosition", L::Zero, 150, S::AreaQuarter, U(1)}},
        {VFXType::Poison, {"UnitPosition", L::FromBag, 1, S::UnitSize, U(1), false, true}},
        {VFXType::ThunderStormCloud, {"UnitPosition", L::Zero, 150, S::Fixed, {6, 4, 4}}},
        {VFXType::ThunderStormStrike, {"UnitPosition", L::One, 150, S::Fixed, U(1)}},
        {VFXType::Slam, {"UnitPosition", L::Zero, 1, S::Fixed, U(2.5f)}},
        {VFXType::HeadshotMark, {"UnitPosition", L::Zero, 1, S::Fixed, U(1), false, true}},
        {VFXType::StarFall, {"UnitPosition", L::Zero, 1, S::Fixed, U(1)}},
        {VFXType::StarFallHit, {"UnitPosition", L::Zero, 1, S::Fixed, U(4)}},
        {VFXType::Pindown, {"UnitPosition", L::Zero, 150, S::Fixed, U(3)}},
        {VFXType::NatureShotExplosion, {"ExplosionPosition", L::Zero, 150, S::Fixed, U(1.5f)}},
        {VFXType::GrenaiderExplosion, {"ExplosionPosition", L::Zero, 150, S::Fixed, U(1)}},
        {VFXType::Blizzard, {"UnitPosition", L::Zero, 150, S::Fixed, U(4)}},
        {VFXType::ArcaneOrbHit, {"ExplosionPosition", L::Zero, 150, S::Fixed, U(1.5f)}},
        {VFXType::Heal, {"EnemyPosition", L::Zero, 150, S::Fixed, U(2)}},
        {VFXType::CatapultHit, {"ExplosionPosition", L::Zero, 150, S::Fixed, U(1)}},
        {VFXType::FireballHit, {"ExplosionPosition", L::Zero, 150, S::Fixed, U(1.5f)}},
        {VFXType::UnitUpgrade, {"UnitPosition", L::Zero, 150, S::Fixed, U(4)}},
        {VFXType::BomberExplosion, {"EnemyPosition", L::Zero, 150, S::AreaQuarter, U(1)}},
        {VFXType::ArrowRain, {"UnitPosition", L::FromBag, 150, S::Fixed, U(1), true}},
        {VFXType::ArrowRainLanding, {"UnitPosition", L::FromBagPlusHalf, 150, S::Fixed, U(1), true}},
        {VFXType::Haste, {"UnitPosition", L::Zero, 150, S::Fixed, U(4), false, true}},
        {VFXType::FireballExplosion, {"ExplosionPosition", L::Zero, 150, S::Fixed, U(1)}},
        {VFXType::Freeze, {"UnitPosition", L::FromBag, 1, S::UnitSize, U(1), false, true}},
        {VFXType::PriestHeal, {"UnitPosition", L::Zero, 150, S::Fixed, U(1.5f)}},
        {VFXType::Revive, {"UnitPosition", L::Zero, 150, S::Fixed, U(4)}},
        {VFXType::Meteor, {"UnitPosition", L::Zero, 150, S::Fixed, U(1.5f)}},
    };
    auto it = rows.find(type);
    return it == rows.end() ? nullptr : &it->second;
}

bool IsLargePool(VFXType type) { return type == VFXType::Haste || type == VFXType::Freeze; }

}  // namespace

VFXSystem::~VFXSystem() {
    // Another system may have taken over Instance by now, so it is cleared only while it still
    // points here.
    if (Instance == this) Instance = nullptr;
}

void VFXSystem::Init(BattleParents parents) {
    vfxParent = parents.RefAt("VFX");
    Instance = this;
    // Loaded before any pool exists, because Create looks up each kind's template in these
    // settings.
    Settings = Code::Data::GameplayData::VFXSystemSettings::Load();
    Settings->PrepareTemplates();
    for (const auto& entry : engine::EnumNames<VFXType>::entries) {
        const VFXType type = entry.value;
        // A kind that already has a pool keeps it, so effects lent from that pool stay valid if
        // Init runs again.
        if (vfxPools.contains(type)) continue;
        const bool large = IsLargePool(type);
        vfxPools.emplace(type, std::make_unique<Pool>(
                                   [this, type] { return Create(type); },
                                   [this](VFXObject& effect) {
                                       // The position is set before activation, so the effect does
                                       // not wake up where its last use ended. Spawn must
                                       // therefore write vfxSpawnPosition before it calls Get.
                                       effect.GetTransform().SetPosition(vfxSpawnPosition);
                                       effect.GetObject().SetActive(true);
                                       AddActive(effect);
                                   },
                                   [this](VFXObject& effect) {
                                       effect.GetObject().SetActive(false);
                                       // Brings the effect back under the common parent, wherever
                                       // its last user attached it.
                                       if (engine::Transform* parent = vfxParent.Get()) effect.GetTransform().SetParent(parent, true);
                                       effect.GetTransform().SetLocalScale(engine::Vector3::One());
                                       // From here on IsActive is false for the effect, which
                                       // stops a repeated ReturnToPool from releasing it twice.
                                       RemoveActive(effect);
                                   },
                                   [](VFXObject& effect) { engine::Destroy(&effect.GetObject()); }, large ? 40 : 10,
                                   large ? kLargeLendLimit : kLendLimit));
        // Recycling goes through ReturnToPool, so an effect taken back early loses its particles
        // and follow target just like an expired one. Effects marked with Keep are exempt, since
        // their requester still holds them.
        vfxPools[type]->SetLendLimit(
            large ? kLargeLendLimit : kLendLimit, [](VFXObject& effect) { return !effect.IsKept(); },
            [](VFXObject& effect) { effect.ReturnToPool(); });
    }
}

// Pools are made for every listed kind, including those without an asset in the settings; for
// these the result is an empty reference.
engine::Ref<VFXObject> VFXSystem::Create(VFXType type) {
    const Code::Data::GameplayData::VFXPair* pair = Settings ? Settings->GetEffectAsset(type) : nullptr;
    if (!pair) return {};
    engine::SceneObject* made = engine::Templates::Instantiate(pair->vfxObject, vfxParent.Get());
    VFXObject* effect = made->GetComponent<VFXObject>();
    if (!effect) {
        // The instance is destroyed before the throw, or it would stay in the scene with no owner.
        engine::Destroy(made);
        throw std::runtime_error("VFXSystem: effect template \"" + pair->vfxObject + "\" has no VFXObject");
    }
    return engine::Ref<VFXObject>(effect);
}

namespace {
// The row of an effect kind that can be spawned, or none for a kind without one; a kind with a
// row but no asset in the settings is a broken data set.
const VFXRow* SpawnableRow(VFXType type, const std::optional<Code::Data::GameplayData::VFXSystemSettings>& settings) {
    // The row is checked first: a kind without one returns nullptr even when no settings are
    // loaded, and the exception is left for kinds that do have a row.
    const VFXRow* row = RowOf(type);
    if (row && (!settings || !settings->GetEffectAsset(type)))
        throw std::runtime_error("VFXSystem: the effect settings have no row for effect kind " +
                                 std::to_string(static_cast<int32_t>(type)));
    return row;
}
}  // namespace

// Turns the bag into a VFXPlacement, asking just for the keys the row uses. GrenadeExplode, for
// example, reads "EnemyPosition" and "AreaOfEffect" but neither "Lifetime" nor "UnitSize".
VFXObject* VFXSystem::SpawnVFX(VFXType type, const VFXSetupData& data) {
    const VFXRow* row = SpawnableRow(type, Settings);
    if (!row) return nullptr;
    VFXPlacement placement;
    // The stored type must match exactly: a double or int entered where a float is read throws
    // std::bad_any_cast.
    placement.position = data.GetData<engine::Vector3>(row->positionKey);
    if (row->size == VFXRow::Size::AreaQuarter) placement.areaOfEffect = data.GetData<float>("AreaOfEffect");
    if (row->life == VFXRow::Life::FromBag || row->life == VFXRow::Life::FromBagPlusHalf ||
        row->particleDuration)
        placement.lifetime = data.GetData<float>("Lifetime");
    if (row->size == VFXRow::Size::UnitSize) placement.unitSize = data.GetData<float>("UnitSize");
    // The target is optional, unlike the values above. The pointer form of any_cast gives null for
    // another type instead of throwing, so a missing or mistyped target leaves the effect standing
    // where it was placed.
    if (row->follows && data.Has("FollowTarget")) {
        const std::any& value = data.data->at("FollowTarget");
        if (const auto* target = std::any_cast<engine::Ref<engine::Transform>>(&value))
            placement.followTarget = *target;
    }
    return Spawn(type, placement);
}

// No value is checked for presence here: whatever the caller leaves unset keeps its VFXPlacement
// default, such as a lifetime of 0.
VFXObject* VFXSystem::SpawnVFX(VFXType type, const VFXPlacement& placement) {
    return SpawnableRow(type, Settings) ? Spawn(type, placement) : nullptr;
}

// Expects a kind that has passed SpawnableRow, since the row, the settings and the asset pair are
// used without a null check.
VFXObject* VFXSystem::Spawn(VFXType type, const VFXPlacement& placement) {
    const VFXRow* row = RowOf(type);
    const Code::Data::GameplayData::VFXPair* pair = Settings->GetEffectAsset(type);
    // The pool's lend callback reads this during Get below, so it has to be written first.
    vfxSpawnPosition = placement.position;
    engine::Vector3 scale = row->scale;
    // An area of 6 gives a scale of 1.5 on each axis.
    if (row->size == VFXRow::Size::AreaQuarter) scale = U(placement.areaOfEffect * 0.25f);

    Pool* pool = GetPool(type);
    engine::Ref<VFXObject> taken = pool ? pool->Get() : engine::Ref<VFXObject>();
    VFXObject* effect = taken.Get();
    // Nothing has been changed on an effect yet, so there is nothing to undo when the pool is
    // missing or gives none.
    if (!effect) return nullptr;

    float life = 0.f;
    // For ArrowRainLanding with a lifetime of 2 this gives 2.5; with a particle start lifetime of
    // 1, SetData makes it 3.5 in total. A status effect drops the value and takes its fixed
    // lifetime.
    switch (row->life) {
        case VFXRow::Life::Zero: life = 0.f; break;
        case VFXRow::Life::One: life = 1.f; break;
        case VFXRow::Life::FromBag:
            life = placement.lifetime;
            break;
        case VFXRow::Life::FromBagPlusHalf:
            life = placement.lifetime + 0.5f;
            break;
    }
    // Comes before the steps below because it may swap the particle effect, resets the draw order
    // to its default and clears the particles. Done later, it would undo the row's draw order and
    // the Play call.
    effect->SetData(VFXData(pair->asset, life));
    // ReturnToPool finds the pool by this kind, so it must match the pool the effect was taken
    // from.
    effect->vfxType = type;
    if (engine::SortingGroup* group = effect->sortingGroup.Get()) group->sortingOrder = row->drawOrder;
    if (row->particleDuration)
        if (engine::ParticleSystem* particles = effect->visualEffect.Get())
            particles->main.duration = placement.lifetime;
    if (row->size == VFXRow::Size::UnitSize) scale = U(placement.unitSize);
    effect->GetTransform().SetLocalScale(scale);
    // Rows turned about x lie flat in the 3D original; in this side view they keep no turn.
    effect->GetTransform().SetRotation(0.f);
    if (engine::ParticleSystem* particles = effect->visualEffect.Get()) particles->Play(true);
    // The effect already stands at its spawn position, so the offset to the target is measured
    // from there.
    if (row->follows && placement.followTarget) effect->SetFollowTarget(placement.followTarget);
    return effect;
}

VFXSystem::Pool* VFXSystem::GetPool(VFXType type) {
    // Uses find rather than operator[], which would add a null pool for an unknown kind.
    auto it = vfxPools.find(type);
    return it == vfxPools.end() ? nullptr : it->second.get();
}

// The index alone proves nothing, as it can outlast the list it was given for. The slot must also
// hold this very effect, so a stale index answers false.
bool VFXSystem::IsActive(const VFXObject& effect) const {
    const int at = effect.activeIndex_;
    return at >= 0 && static_cast<size_t>(at) < activeObjects.size() &&
           activeObjects[static_cast<size_t>(at)].Get() == &effect;
}

void VFXSystem::AddActive(VFXObject& effect) {
    // Raised on each lending, so a requester that noted the count can tell that the effect has
    // since gone to someone else.
    ++effect.lendCount_;
    effect.activeIndex_ = static_cast<int>(activeObjects.size());
    activeObjects.emplace_back(&effect);
}

// The last effect takes the place of the one leaving: the order of the list means nothing.
void VFXSystem::RemoveActive(const VFXObject& effect) {
    if (!IsActive(effect)) return;
    const size_t at = static_cast<size_t>(effect.activeIndex_);
    const_cast<VFXObject&>(effect).activeIndex_ = -1;
    // With A, B, C, D in the list, removing B moves D to index 1 and leaves A, D, C. The moved
    // effect must learn its new index, or IsActive would deny it. When the last one leaves, no
    // move is needed.
    if (at + 1 != activeObjects.size()) {
        activeObjects[at] = std::move(activeObjects.back());
        if (VFXObject* moved = activeObjects[at].Get()) moved->activeIndex_ = static_cast<int>(at);
    }
    activeObjects.pop_back();
}

// Compacting shifts later effects forward, and with their old indices IsActive would no longer
// recognise them.
void VFXSystem::RenumberActive() {
    for (size_t i = 0; i < activeObjects.size(); ++i)
        if (VFXObject* effect = activeObjects[i].Get()) effect->activeIndex_ = static_cast<int>(i);
}

void VFXSystem::OnUpdate() {
    // Walked on a copy kept from frame to frame: a give-back during the walk changes the list.
    walk_.assign(activeObjects.begin(), activeObjects.end());
    for (const engine::Ref<VFXObject>& ref : walk_) {
        VFXObject* effect = ref.Get();
        if (!effect) continue;
        effect->OnUpdate();
        // Kept effects go on counting down, even below zero, without being collected. Expired ones
        // are gathered here and returned after the walk.
        if (effect->Lifetime <= 0.f && !effect->IsKept()) removedVFX.push_back(ref);
    }
    for (const engine::Ref<VFXObject>& ref : removedVFX)
        if (VFXObject* effect = ref.Get()) effect->ReturnToPool();
    // Emptied each frame, so that no effect is given back again on the next one, when it may have
    // a new user.
    removedVFX.clear();
    // Effects destroyed from outside leave the list.
    if (std::erase_if(activeObjects, [](const engine::Ref<VFXObject>& ref) { return !ref; }) > 0)
        RenumberActive();
}

void VFXSystem::OnDestroy() {
    // Effects still out go back first, so that nothing outlives the battle.
    const std::vector<engine::Ref<VFXObject>> out = activeObjects;
    // Walks the copy, as each give-back shrinks activeObjects. Instance and the pools must still
    // be in place here, because ReturnToPool reaches the pool through them.
    for (const engine::Ref<VFXObject>& ref : out)
        if (VFXObject* effect = ref.Get()) effect->ReturnToPool();
    activeObjects.clear();
    walk_.clear();
    // Runs after the give-backs, so the returned effects are in their pools when these are
    // cleared.
    for (auto& [type, pool] : vfxPools) pool->Clear();
    vfxPools.clear();
    engine::DataAssets::Unload(Code::Data::GameplayData::VFXSystemSettings::Path);
    Settings.reset();
    vfxParent.Reset();
    // Cleared at the end, since the give-backs above look the system up through it.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Code::Systems
