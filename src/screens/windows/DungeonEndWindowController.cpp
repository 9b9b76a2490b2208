/*
 * Fills the dungeon end window from one record. The reward cells are cleared first, then either
 * the win panel gets its background, title and a cell per reward, or the loss panel its
 * background. The buttons are bound last and for both results, each carrying the dungeon fought as
 * its payload to the window state.
 */
#include "src/screens/windows/DungeonEndWindowController.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/widgets/WindowActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/screens/windows/RewardCells.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::DungeonType;
using Code::Data::GameplayData::RewardType;
using Code::Data::GameplayData::SoundClipType;

namespace {

// The picture behind the window; a line without one keeps the template's.
void SetBackground(engine::Image* image, DungeonType type, bool isWin) {
    // The helper's table throws out_of_range for a missing picture; it is caught here so that the
    // rest of the window still gets filled.
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    if (!image || !ui) return;
    try {
        image->sprite = ui->GetDungeonEndBg(type, isWin);
    } catch (const std::out_of_range&) {
    }
}

// Picks the reward types drawn without the hero card look. Everything outside these four counts as
// a hero cell, a hero pack included.
bool IsPlainCell(RewardType type) {
    return type == RewardType::TalentToken || type == RewardType::Coins || type == RewardType::Souls || type == RewardType::Hero;
}

}  // namespace

void DungeonEndWindowController::SetData(const DungeonEndStateData& data) {
    // Without a dungeon the type is None, and the window is still filled and its buttons bound.
    const DungeonType type = data.dungeonData ? data.dungeonData->dungeonType : DungeonType::None;
    auto show = [](const engine::Ref<engine::SceneObject>& object, bool active) {
        if (engine::SceneObject* o = object.Get()) o->SetActive(active);
    };
    engine::SceneObject* parent = rewardItemParent.Get();
    // Cleared before the branch, so a loss also removes the cells of an earlier win.
    RewardCells::Clear(parent);
    if (data.isWin) {
        show(PanelWin, true);
        show(PanelLose, false);
        SetBackground(WinBg.Get(), type, true);
        if (engine::Label* label = dungeonText.Get())
            label->SetText("<size=90><b>" + std::string(engine::EnumToName(type)) + "</b></size>\n completed");
        if (engine::Label* label = TxtUpgrade.Get()) label->SetText("Upgrade your units to win");
        Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
        if (data.dungeonReward) {
            for (const auto& [rewardType, reward] : data.dungeonReward->rewards) {
                Code::UI::Items::RewardData cell;
                cell.isHero = !IsPlainCell(rewardType);
                if (cell.isHero) cell.heroCardColor = engine::Color{0.f, 0.f, 1.f, 1.f};
                cell.rewardIcon = reward->Icon;
                // The cast drops any fraction: a count of 12.7 shows 12.
                cell.rewardCount = static_cast<int32_t>(reward->count);
                // The colour table has no colour per hero; a hero's cards take the colour of the hero
                // pack they came from, so their count stays readable on the cell.
                const RewardType colorOf = ui && cell.isHero && !ui->ColorCollection.rewardBgColors.contains(rewardType)
                                               ? RewardType::HeroPack
                                               : rewardType;
                // Without the UI helper there is no colour table, so the cell turns white. With
                // it, a hero type that has its own entry in the table keeps that colour, and one
                // without it is looked up as HeroPack.
                cell.backgroundColor = ui ? ui->ColorCollection.GetRewardBgColor(colorOf) : engine::Color::White();
                RewardCells::Add(rewardItemTemplate, parent, cell);
            }
        }
    } else {
        SetBackground(LoseBg.Get(), type, false);
        show(PanelWin, false);
        show(PanelLose, true);
    }
    const SoundClipType click = SoundClipType::Btn_Click;
    for (const auto& button : ContinueButtons)
        if (WindowActionButton* b = button.Get()) b->RegisterClick(WindowAction::Exit, data.dungeonData, click);
    if (WindowActionButton* b = BtnTryAgain.Get()) b->RegisterClick(WindowAction::Restart, data.dungeonData, click);
    if (WindowActionButton* b = BtnUpgrade.Get()) b->RegisterClick(WindowAction::Upgrade, data.dungeonData, click);
}

}  // namespace Code::StateManagement
