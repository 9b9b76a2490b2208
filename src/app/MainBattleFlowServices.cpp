/*
 * Answers the battle flow's questions by looking up Main and its managers afresh on every call and
 * passing the question on. Nothing is cached, so an answer follows whatever Main holds at that
 * moment. Where Main or the manager is absent, queries return a fixed fallback and commands do
 * nothing.
 */
#include "src/app/MainBattleFlowServices.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "src/core/Main.h"
#include "src/data/instances/RewardPack.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "src/progression/RewardManager.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/StageManager.h"
#include "src/widgets/GameAction.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/UIHelper.h"

namespace Code::App {

using namespace Code::Data::GameplayData;

namespace {

Code::Core::Main* TheMain() { return Code::Core::Main::Instance.Get(); }

// Null covers both a missing Main and a Main without this manager, so callers need a single test.
Code::Managers::StageManager* Stages() {
    Code::Core::Main* main = TheMain();
    return main ? main->StageManager() : nullptr;
}

const Code::Managers::SettingsManager* Settings() {
    Code::Core::Main* main = TheMain();
    return main ? main->SettingsManager() : nullptr;
}

}  // namespace

// The caller shares ownership, so a stage it holds stays alive even if the manager moves on to
// another.
std::shared_ptr<StageInstance> MainBattleFlowServices::CurrentStage() const {
    auto* stages = Stages();
    return stages ? stages->CurrentStage : nullptr;
}

std::shared_ptr<WaveInstance> MainBattleFlowServices::CurrentWave() const {
    auto* stages = Stages();
    return stages ? stages->CurrentWave : nullptr;
}

int32_t MainBattleFlowServices::GetStageTrails(const StageInstance* stage) const {
    auto* stages = Stages();
    return stages ? stages->GetStageTrails(stage) : 0;
}

std::shared_ptr<RewardPack> MainBattleFlowServices::GetRewardByID(int32_t rewardID, float rewardModifier) {
    Code::Core::Main* main = TheMain();
    return main && main->RewardManager() ? main->RewardManager()->GetRewardByID(rewardID, rewardModifier) : nullptr;
}

// Falls back to 1 and not 0, so a speed is still there without settings, while the transition
// below falls back to no duration.
int32_t MainBattleFlowServices::BaseUnitSpeed() const {
    auto* settings = Settings();
    return settings ? settings->BaseUnitSpeed() : 1;
}

int32_t MainBattleFlowServices::BattleTransitionDuration() const {
    auto* settings = Settings();
    return settings ? settings->BattleTransitionDuration() : 0;
}

void MainBattleFlowServices::HandleGameAction(Code::Systems::BattleAction action, std::any data) {
    Code::Core::Main* main = TheMain();
    // An action that arrives without a page machine is dropped, not kept for later.
    if (!main || !main->GameStateManager) return;
    // The battle's actions carry the page machine's own numbers.
    main->GameStateManager->HandleGameAction(static_cast<Code::StateManagement::GameAction>(action), data);
}

// No value hides the caption, while an empty string counts as a value and leaves the label active
// with no text.
void MainBattleFlowServices::SetBattleText(std::optional<std::string> text) {
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    engine::Label* label = ui ? ui->BattleText.Get() : nullptr;
    if (!label) return;
    // The text is set before the label is activated, so an old caption does not show first. Hiding
    // leaves the old text in place.
    if (text) label->SetText(*text);
    label->GetObject().SetActive(text.has_value());
}

}  // namespace Code::App
