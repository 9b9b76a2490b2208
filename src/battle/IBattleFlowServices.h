#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Code::Data::GameplayData {
class RewardPack;
class StageInstance;
class WaveInstance;
}  // namespace Code::Data::GameplayData

namespace Code::Systems {

// The game actions the battle sends to the current game state, numbered as the game-state
// machine numbers them.
enum class BattleAction : int32_t {
    Win = 5,
    Lose = 6,
    SetUI = 28,
};

// What the battle's flow reads of the stage, reward and settings managers, and how it talks to
// the screens: the game actions and the battle caption. The program installs one; tests
// install doubles.
class IBattleFlowServices {
public:
    virtual ~IBattleFlowServices() = default;

    virtual std::shared_ptr<Code::Data::GameplayData::StageInstance> CurrentStage() const = 0;
    // None after the stage's last wave was won.
    virtual std::shared_ptr<Code::Data::GameplayData::WaveInstance> CurrentWave() const = 0;
    virtual int32_t GetStageTrails(const Code::Data::GameplayData::StageInstance* stage) const = 0;
    // A new pack rolled for the reward row, or none when the table lacks it.
    virtual std::shared_ptr<Code::Data::GameplayData::RewardPack> GetRewardByID(int32_t rewardID,
                                                                                float rewardModifier) = 0;
    virtual int32_t BaseUnitSpeed() const = 0;
    virtual int32_t BattleTransitionDuration() const = 0;
    virtual void HandleGameAction(BattleAction action, std::any data) = 0;
    // Shows the battle caption with the text, or hides it when there is none.
    virtual void SetBattleText(std::optional<std::string> text) = 0;
};

// Where the battle finds its flow services.
class BattleFlow {
public:
    static void SetServices(std::shared_ptr<IBattleFlowServices> services);
    // The installed services, or, when none is installed, stand-ins with no stage, no wave, no
    // rewards, speed factors of 1 and no screen to talk to.
    static IBattleFlowServices& Get();
    static IBattleFlowServices* Find();
};

}  // namespace Code::Systems
