#pragma once

#include "src/battle/IBattleFlowServices.h"

namespace Code::App {

// The battle flow's view of the stage, reward and settings managers of Main.Instance, with its
// game actions going to the page machine and its caption to the interface root's battle label.
class MainBattleFlowServices : public Code::Systems::IBattleFlowServices {
public:
    std::shared_ptr<Code::Data::GameplayData::StageInstance> CurrentStage() const override;
    std::shared_ptr<Code::Data::GameplayData::WaveInstance> CurrentWave() const override;
    int32_t GetStageTrails(const Code::Data::GameplayData::StageInstance* stage) const override;
    std::shared_ptr<Code::Data::GameplayData::RewardPack> GetRewardByID(int32_t rewardID, float rewardModifier) override;
    int32_t BaseUnitSpeed() const override;
    int32_t BattleTransitionDuration() const override;
    void HandleGameAction(Code::Systems::BattleAction action, std::any data) override;
    void SetBattleText(std::optional<std::string> text) override;
};

}  // namespace Code::App
