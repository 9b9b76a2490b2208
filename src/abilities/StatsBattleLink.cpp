#include "src/abilities/StatsBattleLink.h"

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/data/enums/VFXType.h"

namespace Code::Systems {

namespace {

// Asks for an effect whose set-up holds one position.
void ShowAt(Code::Data::GameplayData::VFXType type, const char* key, engine::Vector3 position) {
    if (VFXSystem::Instance) VFXSystem::Instance->SpawnVFX(type, VFXSetupData{{std::string(key), std::any(position)}});
}

}  // namespace

void StatsBattleLink::RefreshHealthBar(const UnitControllerRef& unit) {
    if (auto* controller = unit.Get()) controller->SetHealthBar();
}

void StatsBattleLink::ShowUpgradeEffect(const UnitControllerRef& unit) {
    if (auto* controller = unit.Get())
        ShowAt(Code::Data::GameplayData::VFXType::UnitUpgrade, "UnitPosition",
               controller->UnitTransform().GetPosition() - engine::Vector3(0.f, 1.f, 0.f));
}

void StatsBattleLink::ShowHealEffect(const UnitControllerRef& unit) {
    if (auto* controller = unit.Get())
        ShowAt(Code::Data::GameplayData::VFXType::Heal, "EnemyPosition", controller->UnitTransform().GetPosition());
}

void StatsBattleLink::SetAttackAnimationSpeedMultiplier(const UnitControllerRef& unit, float multiplier) {
    if (auto* controller = unit.Get())
        if (auto* visuals = controller->UnitVisualController.Get()) visuals->SetAttackAnimationSpeedMultiplier(multiplier);
}

namespace {

// Slots kept before those nobody holds are dropped.
constexpr size_t kAuraSlotsKept = 4096;

// Every slot ever made, and those free to be taken again. Never destroyed: a give-back may come
// after its link is gone (or never, from a buff whose unit went without ending it), and the
// memory it reaches stays valid and reachable from here.
template <class Slot>
struct SlotStore {
    std::vector<std::unique_ptr<Slot>> made;
    std::vector<Slot*> free;

    static SlotStore& Get() {
        static SlotStore* store = new SlotStore();
        return *store;
    }
    Slot* Take() {
        if (free.empty()) {
            made.push_back(std::make_unique<Slot>());
            return made.back().get();
        }
        Slot* slot = free.back();
        free.pop_back();
        *slot = Slot{};
        return slot;
    }
    void Put(Slot* slot) { free.push_back(slot); }
};

}  // namespace

StatsBattleLink::~StatsBattleLink() {
    for (auto& [id, slot] : auras_) {
        slot->inTable = false;
        if (slot->holders <= 0) SlotStore<SharedAura>::Get().Put(slot);
    }
}

StatsBattleLink::EffectReturn StatsBattleLink::ShowHasteEffect(const UnitControllerRef& unit) {
    auto* controller = unit.Get();
    if (!controller || !VFXSystem::Instance) return {};
    engine::Transform& transform = controller->UnitTransform();
    if (auras_.size() >= kAuraSlotsKept) PruneAuras();
    SharedAura*& slot = auras_[controller->GetInstanceID()];
    if (!slot) slot = SlotStore<SharedAura>::Get().Take();
    if (!StillHeld(*slot)) {
        slot->effect.Reset();
        VFXObject* effect = VFXSystem::Instance->SpawnVFX(
            Code::Data::GameplayData::VFXType::Haste,
            VFXPlacement::At(transform.GetPosition()).Following(engine::Ref<engine::Transform>(&transform)));
        if (!effect) return {};
        // Kept for as long as a buff holds it: the effect system never lets it expire meanwhile,
        // so its pool cannot lend it to anyone else.
        effect->Keep();
        slot->effect = engine::Ref<VFXObject>(effect);
        slot->lending = effect->LendCount();
    }
    ++slot->holders;
    SharedAura* held = slot;
    return [held] { LetGo(held); };
}

// An aura given back with its battle, or by anyone but its holders, is no longer the slot's:
// it went back once, and may be out again for someone else.
bool StatsBattleLink::StillHeld(const SharedAura& slot) {
    const VFXObject* effect = slot.effect.Get();
    return effect && effect->IsKept() && effect->LendCount() == slot.lending;
}

void StatsBattleLink::LetGo(SharedAura* slot) {
    if (slot->holders <= 0 || --slot->holders > 0) return;
    VFXObject* object = StillHeld(*slot) ? slot->effect.Get() : nullptr;
    slot->effect.Reset();
    if (object) object->ReturnToPool();
    if (!slot->inTable) SlotStore<SharedAura>::Get().Put(slot);
}

size_t StatsBattleLink::HastedUnits() const {
    size_t held = 0;
    for (const auto& [id, slot] : auras_)
        if (slot->holders > 0) ++held;
    return held;
}

void StatsBattleLink::PruneAuras() {
    std::erase_if(auras_, [](const auto& entry) {
        if (entry.second->holders > 0) return false;
        SlotStore<SharedAura>::Get().Put(entry.second);
        return true;
    });
}

std::vector<std::shared_ptr<Code::Data::GameplayData::UnitStatsState>> StatsBattleLink::AllyUnitStats(
    const UnitControllerRef& giver) {
    std::vector<std::shared_ptr<Code::Data::GameplayData::UnitStatsState>> stats;
    if (!allies_) return stats;
    const auto* unit = giver.Get();
    for (const UnitControllerRef& ally : allies_(unit && unit->IsEnemy()))
        if (auto* controller = ally.Get())
            if (controller->statsState) stats.push_back(controller->statsState);
    return stats;
}

}  // namespace Code::Systems
