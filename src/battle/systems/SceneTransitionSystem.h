#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "src/battle/BaseSystem.h"
#include "src/battle/systems/BattleInitData.h"
#include "src/core/IBaseEventReceiver.h"

namespace Code::Gameplay {
class Battlefield;
}

namespace Code::Systems {

// Moves the battle along its row of battlefield chunks: lays a new chunk ahead of the army
// after a won wave and lets the view travel there, returns the view after a lost wave,
// captions new stages and dungeons, and keeps the camera on the units while they fight.
class SceneTransitionSystem : public BaseSystem,
                              public BaseSystemInitializer<SceneTransitionInitializationData>,
                              public Code::Core::IBaseEventReceiver {
public:
    using BaseSystem::Init;
    void Init(SceneTransitionInitializationData initializer) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnEvent(Code::Core::IEvent& e) override;

    void SpawnBattlefield();
    void UpdateCameraZoom();
    // The zoom the camera eases to for a spread of units.
    static float TargetCameraSize(float spread);

    engine::Ref<engine::Transform> battlefieldParent;
    engine::Ref<Code::Gameplay::BattlefieldController> battlefieldController;
    std::string battlefieldTemplate;
    engine::Ref<Code::Gameplay::Battlefield> currentBattlefield;
    engine::Ref<engine::Transform> battleParent;
    engine::Ref<engine::Transform> allyArmyParent;
    engine::Ref<engine::Transform> enemyArmyParent;
    bool _zoomInitialized = false;
    float _moveVelX = 0.f;
    float _zoomVel = 0.f;
    bool isBattling = false;
};
}  // namespace Code::Systems
