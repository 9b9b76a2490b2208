/*
 * Shows one dungeon line with its rewards and binds its two buttons to what the keys and the
 * progress allow. A button that can't do its job gets a FloatingText action with the reason, so a
 * press still answers. SetData ends by scheduling the tutorial check, which reads the line and the
 * button action that SetData has just set. The highlight it may turn on is taken back by
 * DisableTutorial, which the window state calls when a dungeon starts.
 */
#include "src/screens/windows/DungeonInfoWindowController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Main.h"
#include "src/data/collections/ProjectColorCollection.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnlockManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/TutorialStepGate.h"
#include "src/screens/windows/ItemWindowTutorial.h"
#include "src/screens/windows/RewardCells.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/TutorialLayer.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::ButtonType;
using Code::Data::GameplayData::RewardType;
using Code::Data::GameplayData::SoundClipType;

namespace {

constexpr float kTutorialCheckDelay = 0.1f;

engine::Color RewardBackground(RewardType type) {
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    if (!ui) return engine::Color::White();
    // The colour table has no colour per hero; a hero's dealt cards take the colour of the hero
    // pack they come from, as on the end window, so their count stays readable.
    if (Code::Data::GameplayData::IsHeroCardReward(type) && !ui->ColorCollection.rewardBgColors.contains(type))
        type = RewardType::HeroPack;
    return ui->ColorCollection.GetRewardBgColor(type);
}

}  // namespace

void DungeonInfoWindowController::OnInitialized() {
    // The name has to match the string passed to Invoke at the end of SetData, or the delayed
    // check would not be found.
    RegisterOperation("CheckTutorials", [this] { CheckTutorials(); });
}

void DungeonInfoWindowController::SetData(const DungeonInfoStateData& data) {
    // Stored for CheckTutorials, which runs after the delay and no longer has the record.
    shownLine = data.dungeonType;
    if (engine::Label* label = dungeonName.Get()) label->SetText(data.dungeonName + " " + data.dungeonLevel);
    if (engine::Image* image = dungeonBG.Get()) image->sprite = data.dungeonImage;
    if (engine::Label* label = dungeonRequirements.Get()) label->SetText(data.dungeonRequirement);
    if (engine::Image* image = dungeonKeyImage.Get()) image->sprite = data.dungeonKeyImage;

    FillRewards(rewardItemParent.Get(), data.dungeonRewardPack.get());
    // Both are needed: sweeping may be open while no kept reward was found, and then the caption
    // and the row stay hidden.
    const bool showSweep = data.isSweepEnabled && data.sweepRewardPack;
    if (engine::SceneObject* caption = sweepRewardCaption.Get()) caption->SetActive(showSweep);
    if (engine::SceneObject* row = sweepRewardItemParent.Get()) row->SetActive(showSweep);
    // Passing null still clears the row, so cells from a line shown earlier don't remain.
    FillRewards(sweepRewardItemParent.Get(), showSweep ? data.sweepRewardPack.get() : nullptr);

    WindowActionButton* sweep = sweepButton.Get();
    WindowActionButton* open = openButton.Get();
    const SoundClipType click = SoundClipType::Btn_Click;
    // With a key, Enter starts the next dungeon and Sweep carries the previous one, or explains
    // that a dungeon has to be entered first. Without a key both buttons only show a message.
    if (data.isAffordable) {
        if (open) open->RegisterClick(WindowAction::Start, data.dungeonData, click);
        if (sweep) {
            if (data.isSweepEnabled) {
                sweep->RegisterClick(WindowAction::Sweep, data.previousDungeonData, click);
                sweep->SetButtonType(ButtonType::BlueButton, false);
            } else {
                sweep->RegisterClick(WindowAction::FloatingText, std::string("You should enter dungeon first"), click);
                sweep->SetButtonType(ButtonType::BlackButton, false);
            }
        }
    } else {
        if (open) open->RegisterClick(WindowAction::FloatingText, std::string("You don't have key \n to enter dungeon"), click);
        if (sweep)
            sweep->RegisterClick(WindowAction::FloatingText,
                                 std::string(data.isSweepEnabled ? "You don't have key \n to sweep dungeon"
                                                                 : "You should enter dungeon first"),
                                 click);
    }
    Invoke("CheckTutorials", kTutorialCheckDelay);
}

void DungeonInfoWindowController::FillRewards(engine::SceneObject* parent,
                                             const Code::Data::GameplayData::RewardPack* pack) {
    // Clearing comes before the null check, so a null pack means an empty row and not an unchanged
    // one.
    RewardCells::Clear(parent);
    if (!pack) return;
    for (const auto& [type, reward] : pack->rewards) {
        engine::Log::Info("DungeonInfoWindowController: Adding reward: {}", engine::EnumToName(type));
        Code::UI::Items::RewardData cell;
        cell.rewardIcon = reward->Icon;
        cell.backgroundColor = RewardBackground(type);
        // A pack entry is split into one cell per pack, each with an equal share: a count of 30 in
        // 3 packs gives three cells of 10. The share is cut to a whole number, so 25 in 2 packs
        // gives two cells of 12. The test above zero also keeps the division from a zero divisor;
        // such an entry falls to the single cell below.
        if (type == RewardType::HeroPack && reward->packCount > 0) {
            cell.rewardCount = static_cast<int32_t>(reward->count / static_cast<float>(reward->packCount));
            for (int32_t i = 0; i < reward->packCount; ++i) RewardCells::Add(rewardItemTemplate, parent, cell);
        } else {
            // A dealt hero pack holds one entry per hero, with that hero's card icon.
            cell.rewardCount = static_cast<int32_t>(reward->count);
            RewardCells::Add(rewardItemTemplate, parent, cell);
        }
    }
}

void DungeonInfoWindowController::CheckTutorials() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    auto* tutorial = main ? main->TutorialManager() : nullptr;
    auto* unlocks = main ? main->UnlockManager() : nullptr;
    if (!tutorial) return;
    // The step points at Enter only where Enter starts the dungeon it asks for: with no key
    // left the button only says so, and the heroes step is ended by a heroes dungeon alone
    // (entering another line under it would carry the darkening into that dungeon).
    if (!TutorialStepGate::Answers(openButton.Get(), WindowAction::Start)) return;
    // The general dungeon step comes first and accepts any line. The heroes step is looked at only
    // once that one is done, and needs the Heroes line unlocked and on show.
    if (!tutorial->IsDungeonCompleted()) EnableEnterButtonTutorial();
    else if (unlocks && unlocks->IsDungeonUnlocked("Heroes") && !tutorial->IsDungeonHeroCompletedFirstStep() &&
             shownLine == Code::Data::GameplayData::DungeonType::Heroes)
        EnableEnterButtonTutorial();
}

void DungeonInfoWindowController::EnableEnterButtonTutorial() {
    engine::RectTransform* rect = enterButtonRect.Get();
    // Stays null without a button rect; the screen is then still darkened, but no hand is shown.
    engine::SceneObject* target = rect ? &rect->GetObject() : nullptr;
    Code::UI::TutorialLayer::Lift(target, true);
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText("", Code::Core::TutorialTextType::None);
    }
    // The hand is placed at the button's position at this moment and is not moved along with it
    // here.
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get(); hand && target)
        hand->ClickHand(target->GetTransform().GetPosition());
}

void DungeonInfoWindowController::DisableTutorial() {
    engine::RectTransform* rect = enterButtonRect.Get();
    // Undoes the lift of the Enter button before the shared tutorial display is ended.
    Code::UI::TutorialLayer::Drop(rect ? &rect->GetObject() : nullptr);
    Code::UI::ItemWindowTutorial::End(false);
}

}  // namespace Code::StateManagement
