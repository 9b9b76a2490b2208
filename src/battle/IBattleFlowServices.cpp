/*
 * Holds the one shared pointer to the battle's flow services and answers lookups of it.
 * SetServices replaces the pointer kept in Installed. Find hands it out raw and may return null,
 * while Get falls back to a do-nothing object, so its callers need no null check.
 */
#include "src/battle/IBattleFlowServices.h"

#include "src/data/instances/RewardPack.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/WaveInstance.h"

namespace Code::Systems {

namespace {

// What the battle sees when nothing is installed.
class NoFlowServices : public IBattleFlowServices {
public:
    std::shared_ptr<Code::Data::GameplayData::StageInstance> CurrentStage() const override { return nullptr; }
    std::shared_ptr<Code::Data::GameplayData::WaveInstance> CurrentWave() const override { return nullptr; }
    int32_t GetStageTrails(const Code::Data::GameplayData::StageInstance*) const override { return 0; }
    std::shared_ptr<Code::Data::GameplayData::RewardPack> GetRewardByID(int32_t, float) override { return nullptr; }
    // One, not zero, so a product or quotient taken with it stays unchanged.
    int32_t BaseUnitSpeed() const override { return 1; }
    int32_t BattleTransitionDuration() const override { return 1; }
    void HandleGameAction(BattleAction, std::any) override {}
    void SetBattleText(std::optional<std::string>) override {}
};

// The local static is built on first use, so no call can reach it before it exists.
std::shared_ptr<IBattleFlowServices>& Installed() {
    static std::shared_ptr<IBattleFlowServices> services;
    return services;
}
}  // namespace

void BattleFlow::SetServices(std::shared_ptr<IBattleFlowServices> services) { Installed() = std::move(services); }

IBattleFlowServices& BattleFlow::Get() {
    if (auto* services = Find()) return *services;
    static NoFlowServices none;
    return none;
}

IBattleFlowServices* BattleFlow::Find() { return Installed().get(); }

}  // namespace Code::Systems
