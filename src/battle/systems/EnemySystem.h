#pragma once

#include <memory>

#include "src/battle/BaseSystem.h"
#include "src/core/IBaseEventReceiver.h"

namespace Code::Data::GameplayData {
class DungeonInstance;
class StageInstance;
class WaveInstance;
}  // namespace Code::Data::GameplayData

namespace Code::Systems {

// Turns each started wave and dungeon run into enemy creation requests, one per listed enemy,
// all inside the start's delivery.
class EnemySystem : public BaseSystem,
                    public BaseSystemInitializer<std::shared_ptr<Code::Data::GameplayData::StageInstance>>,
                    public Code::Core::IBaseEventReceiver {
public:
    using BaseSystem::Init;
    // The stage is not used.
    void Init(std::shared_ptr<Code::Data::GameplayData::StageInstance> stage) override {}
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnDestroy() override {}
    void OnEvent(Code::Core::IEvent& e) override;

    void OnWaveStarted(const Code::Data::GameplayData::WaveInstance& wave);
    void OnDungeonStarted(const Code::Data::GameplayData::DungeonInstance& dungeon);
};
}  // namespace Code::Systems
