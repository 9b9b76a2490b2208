/*
 * Runs the auto-summon window by keeping a view record in step with the altar. On entry the record
 * is built from the altar's current chances and keep flags and handed to the view, which makes its
 * rows from it. A Select press changes the altar's flag first; then the record is built again and
 * the view refreshed, so the switches show what the altar holds. Whether summoning runs comes from
 * the entry payload and is cleared by Stop.
 */
#include "src/screens/windows/AutoSummonWindowState.h"

#include <fmt/format.h>

#include "engine/json/EnumNames.h"
#include "engine/motion/Tweens.h"
#include "src/core/Main.h"
#include "src/progression/AltarManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/widgets/RarityColors.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::RarityType;
using Code::UI::Items::AutoSummonItemData;
using Code::UI::Items::SelectedItemData;

namespace {

constexpr float kStartDelay = 0.1f;

Code::Managers::AltarManager* Altar() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    return main ? main->AltarManager() : nullptr;
}

}  // namespace

AutoSummonWindowState::AutoSummonWindowState(WindowStateManager& stateManager)
    : CommonWindowState<AutoSummonWindowStateController>(stateManager) {
    Type = WindowStateType::AutoSummon;
}

void AutoSummonWindowState::SetDependencies() {
    projectColorCollection = Code::Data::GameplayData::ProjectColorCollection::Load();
}

void AutoSummonWindowState::OnEnter(BaseWindowState* previousState, const Payload& data) {
    CommonWindowState::OnEnter(previousState, data);
    stateData = AutoSummonStateData();
    // The pointer form of any_cast gives null for an empty payload or one of another type, so both
    // open the window as stopped.
    const bool* summoning = std::any_cast<bool>(&data);
    stateData.isSummoning = summoning && *summoning;
    SetStateData();
    if (AutoSummonWindowStateController* view = WindowController.Get()) view->SetData(stateData);
}

void AutoSummonWindowState::SetStateData() {
    stateData.items.clear();
    Code::Managers::AltarManager* altar = Altar();
    const auto* current = altar ? altar->GetCurrentData() : nullptr;
    // Without an altar or its current data the window has no rows; the list was already cleared
    // above.
    if (!current) return;
    const auto& flags = altar->GetAutoSummoningRarities();
    for (size_t i = 0; i < current->tierChances.size(); ++i) {
        const float chance = current->tierChances[i];
        // The negated test skips a NaN chance as well as zero and below.
        if (!(chance > 0.f)) continue;
        // Tiers count from 0 and rarities from 1, so tierChances[2] belongs to rarity 3. The keep
        // flags are read by the tier index, without the shift.
        const auto rarity = static_cast<RarityType>(static_cast<int32_t>(i) + 1);
        AutoSummonItemData row;
        row.isOn = i < flags.size() && flags[i];
        row.rarityName = std::string(engine::EnumToName(rarity));
        // The chance is printed as stored, not multiplied by 100: 12.5 reads "12.5%".
        row.probability = fmt::format("{}%", chance);
        row.altarIcon = altar->GetAltarIcon(rarity);
        row.rarityType = rarity;
        row.colorData = projectColorCollection ? Code::UI::RarityColors::ItemColors(*projectColorCollection, rarity)
                                               : Code::UI::RarityColors::Neutral();
        stateData.items.push_back(std::move(row));
    }
}

void AutoSummonWindowState::OnAction(WindowAction action, const Payload& data) {
    BaseWindowState::OnAction(action, data);
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    switch (action) {
        case WindowAction::Start:
            // Independent of the game speed, so it starts while the battle stands still too.
            engine::Tweens::DelayedCall(kStartDelay, [] {
                // Looked up when the delay ends. The lambda captures nothing, so it depends
                // neither on this window nor on a Main pointer from before the wait.
                Code::Core::Main* game = Code::Core::Main::Instance.Get();
                if (game && game->GameStateManager) game->GameStateManager->HandleAction(GameAction::StartAutoSummon);
            }, true);
            StateManager->ChangeState(static_cast<BaseWindowState*>(nullptr), Payload{});
            break;
        case WindowAction::Stop:
            if (main && main->GameStateManager) main->GameStateManager->HandleGameAction(GameAction::FinishAutoSummon);
            stateData.isSummoning = false;
            if (AutoSummonWindowStateController* view = WindowController.Get()) view->UpdateState(stateData);
            break;
        case WindowAction::Select: {
            const auto* selected = std::any_cast<SelectedItemData>(&data);
            Code::Managers::AltarManager* altar = Altar();
            if (!selected || !altar) break;
            if (selected->isOn) altar->AddAutoSummonRarity(selected->rarityType);
            else altar->RemoveAutoSummonRarity(selected->rarityType);
            // Which rows exist, and their order, depends on the chances and not on the flags, so
            // the rebuilt rows still match the view's by index.
            SetStateData();
            if (AutoSummonWindowStateController* view = WindowController.Get()) view->UpdateState(stateData);
            break;
        }
        default:
            break;
    }
}

}  // namespace Code::StateManagement
