/*
 * Forwards the army code's questions about units, items, altar, stage, settings, talents and
 * heroes to the managers hanging off the Main singleton. Apart from the sound call, each query
 * fetches Main afresh and checks it and the manager it needs before use, so it can run before the
 * game is set up or in a setting without managers. A missing manager yields a neutral answer such
 * as null, an empty list, false or a small number instead of a crash. The object keeps no copies
 * of game data, so a replaced Main or manager is picked up on the next call.
 */
#include "src/abilities/MainArmyServices.h"

#include "src/core/Main.h"
#include "src/data/instances/HeroUpgradeInstance.h"
#include "src/data/instances/StageInstance.h"
#include "src/progression/AltarManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/SoundManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/TalentManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"

namespace Code::Systems {

using namespace Code::Data::GameplayData;

namespace {

// May be null, so callers test the result before reaching for a manager.
Code::Core::Main* TheMain() { return Code::Core::Main::Instance.Get(); }

}  // namespace

MainArmyServices& MainArmyServices::Shared() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // but must not delete it.
    static MainArmyServices services;
    return services;
}

std::shared_ptr<UnitInstance> MainArmyServices::GetUnitData(int32_t id) const {
    auto* main = TheMain();
    return main && main->UnitManager() ? main->UnitManager()->GetUnitData(id) : nullptr;
}

std::shared_ptr<UnitInstance> MainArmyServices::GetUnitData(UnitType type, int32_t tier) const {
    auto* main = TheMain();
    return main && main->UnitManager() ? main->UnitManager()->GetUnitData(type, tier) : nullptr;
}

std::vector<std::shared_ptr<UnitInstance>> MainArmyServices::GetPreviousTierUnitData(int32_t tier, UnitType type) const {
    auto* main = TheMain();
    if (!main || !main->UnitManager()) return {};
    return main->UnitManager()->GetPreviousTierUnitData(tier, type);
}

std::shared_ptr<ItemInstance> MainArmyServices::GetInitialItem() const {
    auto* main = TheMain();
    return main && main->ItemManager() ? main->ItemManager()->GetInitialItem() : nullptr;
}

// Copies type and weight pairs in the manager's order. The weights pass through unscaled, so a
// caller must not assume they add up to 1 or 100.
std::vector<ItemTypeChance> MainArmyServices::GetItemChances() const {
    std::vector<ItemTypeChance> chances;
    auto* main = TheMain();
    if (!main || !main->ItemManager()) return chances;
    for (const auto& chance : main->ItemManager()->itemChances) chances.push_back({chance.ItemType, chance.Weight});
    return chances;
}

std::vector<ItemType> MainArmyServices::GetUnlockedItemTypes(int32_t tier) const {
    auto* main = TheMain();
    return main && main->ItemManager() ? main->ItemManager()->GetUnlockedItemTypes(tier) : std::vector<ItemType>{};
}

std::shared_ptr<ItemInstance> MainArmyServices::GetItem(ItemType type, int32_t tier) {
    auto* main = TheMain();
    return main && main->ItemManager() ? main->ItemManager()->GetItem(type, tier) : nullptr;
}

// Without an ItemManager the item is dropped silently; the caller gets no sign that nothing was
// saved.
void MainArmyServices::SaveItem(const ItemInstance& item) {
    if (auto* main = TheMain(); main && main->ItemManager()) main->ItemManager()->SaveItem(item);
}

bool MainArmyServices::IsItemUnlocked(ItemType type) const {
    auto* main = TheMain();
    return main && main->UnlockManager() && main->UnlockManager()->IsItemUnlocked(type);
}

// The pointer is borrowed, not owned by the caller, and is null when there is no altar manager.
const AltarStatsInstance* MainArmyServices::GetCurrentAltarData() const {
    auto* main = TheMain();
    return main && main->AltarManager() ? main->AltarManager()->GetCurrentData() : nullptr;
}

int32_t MainArmyServices::GetRandomTier() {
    auto* main = TheMain();
    return main && main->AltarManager() ? main->AltarManager()->GetRandomTier() : 0;
}

// The level data depends on the current stage as well as the rarity, so the same rarity can give
// another result after a stage change.
int32_t MainArmyServices::GetItemLevelsData(RarityType rarity) {
    auto* main = TheMain();
    if (!main || !main->AltarManager()) return 0;
    // With no stage manager or no current stage the lookup still goes ahead, with stage id 0.
    const int32_t stageId =
        main->StageManager() && main->StageManager()->CurrentStage ? main->StageManager()->CurrentStage->id : 0;
    return main->AltarManager()->GetItemLevelsData(stageId, rarity);
}

// An empty string stands for no current stage, so a stage whose own name is empty looks the same
// to the caller.
std::string MainArmyServices::CurrentStageName() const {
    auto* main = TheMain();
    if (!main || !main->StageManager() || !main->StageManager()->CurrentStage) return {};
    return main->StageManager()->CurrentStage->name;
}

int32_t MainArmyServices::GetLevelOffset(ItemType type) const {
    auto* main = TheMain();
    const Code::Managers::SettingsManager* s = main ? main->SettingsManager() : nullptr;
    if (!s) return 0;
    // Each card type has its own setting, and the Buff types read the settings named Utility:
    // MeleeBuff returns MeleeUtilityMax(). A type not listed gives 0, so a new item type needs its
    // own case here to get an offset.
    switch (type) {
        case ItemType::MeleeGem: return s->MeleeGemMax();
        case ItemType::MeleeUnit: return s->MeleeUnitMax();
        case ItemType::MeleeBuff: return s->MeleeUtilityMax();
        case ItemType::RangedGem: return s->RangedGemMax();
        case ItemType::RangedUnit: return s->RangedUnitMax();
        case ItemType::RangedBuff: return s->RangedUtilityMax();
        case ItemType::SupportGem: return s->SupportGemMax();
        case ItemType::SupportUnit: return s->SupportUnitMax();
        case ItemType::SupportBuff: return s->SupportUtilityMax();
        case ItemType::MagicGem: return s->MagicGemMax();
        case ItemType::MagicUnit: return s->MagicUnitMax();
        case ItemType::MagicBuff: return s->MagicUtilityMax();
        case ItemType::Blessing: return s->BlessingMax();
        default: return 0;
    }
}

int32_t MainArmyServices::MaxItemLvl() const {
    auto* main = TheMain();
    // Falls back to 1, unlike the 0 of the neighbouring settings, so the level cap without
    // settings is still one level.
    return main && main->SettingsManager() ? main->SettingsManager()->MaxItemLvl() : 1;
}

int32_t MainArmyServices::AbilityResetCD() const {
    auto* main = TheMain();
    return main && main->SettingsManager() ? main->SettingsManager()->AbilityResetCD() : 0;
}

const ITalentValueSource* MainArmyServices::Talents() const {
    auto* main = TheMain();
    return main ? main->TalentManager() : nullptr;
}

std::vector<DeckHero> MainArmyServices::GetDeckUnits() const {
    std::vector<DeckHero> deck;
    auto* main = TheMain();
    if (!main || !main->HeroManager()) return deck;
    // Null entries are skipped, so the result can be shorter than the manager's deck and its
    // indices need not match the deck's slots. Three deck entries with the middle one null give
    // two heroes.
    for (const HeroUpgradeInstance* hero : main->HeroManager()->GetDeckUnits())
        if (hero) deck.push_back({hero->Parent, hero->Tier, hero->statModifier});
    return deck;
}

// Publishes on a static event and so needs no Main, unlike the other calls here.
void MainArmyServices::PlaySound(SoundClipType type) { Code::Managers::SoundManager::OnPlaySound.Publish(type, std::nullopt); }

std::shared_ptr<HeroUpgradeInstance> MainArmyServices::GetCurrentUpgradeData(UnitType hero) const {
    auto* main = TheMain();
    if (!main || !main->HeroManager()) return nullptr;
    const HeroUpgradeInstance* row = main->HeroManager()->GetCurrentUpgradeData(hero);
    // Hands out a copy the caller owns: it stays valid if the manager's row goes away, but later
    // changes to that row do not show in it, nor do edits to the copy reach the manager.
    return row ? std::make_shared<HeroUpgradeInstance>(*row) : nullptr;
}

std::optional<std::string> MainArmyServices::GetProjectileIcon(const std::string& visual) const {
    auto* main = TheMain();
    return main && main->UnitManager() ? main->UnitManager()->GetProjectileIcon(visual) : std::nullopt;
}

}  // namespace Code::Systems
