/*
 * Reacts to stage, dungeon and wave events by driving the battlefield controller, the captions and
 * the main camera. A won wave lays the next chunk and starts the view's travel, whose callback
 * raises the formation event; that event comes back to this system and starts the camera tracking.
 * A lost wave, a dungeon or a later stage goes through a darkening that shows a caption, then
 * opens the view again and clears it. Tracking runs each update while isBattling is set, from the
 * formation event until the wave finishes.
 */
#include "src/battle/systems/SceneTransitionSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/json/EnumNames.h"
#include "engine/render/Camera.h"
#include "src/battle/BattleBus.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/battlefield/Battlefield.h"
#include "src/battle/battlefield/BattlefieldController.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/data/enums/DungeonType.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/data/instances/StageInstance.h"

namespace Code::Systems {

using namespace Code::Events;
using Code::Gameplay::Battlefield;
using Code::Gameplay::BattlefieldController;
using Code::Gameplay::Units::IDamageable;
using Code::Gameplay::Units::UnitController;

namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kCaptionSeconds = 2.5f;

// A critically damped approach of current to target, keeping its velocity between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when a smooth time of zero is passed.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has passed the target: going from 0 to 10 with an output of 10.2 snaps to
    // 10 and leaves a velocity of 0, so the value does not swing back.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.f ? (output - target) / deltaTime : 0.f;
    }
    return output;
}

// Visits the allies then the enemies, each in their list's order.
template <class F>
void ForEachUnit(F&& visit) {
    // Without a host or combat system nothing is visited, which UpdateCameraZoom sees as a count
    // of zero.
    MainGameplaySystem* host = MainGameplaySystem::Instance.Get();
    if (!host || !host->CombatSystem) return;
    for (auto* side : {&host->CombatSystem->GetAllyUnits(), &host->CombatSystem->GetEnemyUnits()})
        for (const auto& ref : *side)
            if (IDamageable* unit = ref.Get()) visit(*unit->Unit());
}

// Allies then enemies, each in their list's order.
std::vector<UnitController*> AllUnits() {
    std::vector<UnitController*> units;
    MainGameplaySystem* host = MainGameplaySystem::Instance.Get();
    // Outside a running battle the list is empty, and SpawnBattlefield then places the new chunk
    // by the current chunk alone.
    if (!host || !host->IsBattleRunning()) return units;
    for (const auto& ref : host->GetAllUnits())
        if (UnitController* unit = ref.Get()) units.push_back(unit);
    return units;
}

void Caption(std::optional<std::string> text) {
    if (auto* flow = BattleFlow::Find()) flow->SetBattleText(std::move(text));
}

}  // namespace

// The references, the template name and battlefieldParent have to be set before SpawnBattlefield,
// which returns without laying anything if the parent, controller or template is missing. No chunk
// is current on a first call, so the first one keeps the position it was instantiated with.
void SceneTransitionSystem::Init(SceneTransitionInitializationData initializer) {
    battleParent = initializer.battleParent;
    allyArmyParent = initializer.allyArmyParent;
    enemyArmyParent = initializer.enemyArmyParent;
    battlefieldController = initializer.battlefieldController;
    battlefieldTemplate = initializer.battlefieldTemplate;
    if (BattlefieldController* controller = battlefieldController.Get())
        battlefieldParent = engine::Ref<engine::Transform>(&controller->GetTransform());
    SpawnBattlefield();
    if (BattlefieldController* controller = battlefieldController.Get())
        controller->Open(kOpenSeconds, 1.f, engine::Ease::InOutSine, true);
}

void SceneTransitionSystem::SubscribeEvents() {
    auto& bus = BattleBus::Get();
    bus.Register<OnGameplayStateLoaded>(this, 0);
    bus.Register<OnStageStarted>(this, 0);
    bus.Register<OnWaveStarted>(this, 0);
    bus.Register<OnWaveFinished>(this, 0);
    bus.Register<OnAllyUnitsReachedFormation>(this, 10);
    bus.Register<OnDungeonStarted>(this, 0);
}

void SceneTransitionSystem::UnsubscribeEvents() {
    auto* bus = BattleBus::Find();
    if (!bus) return;
    bus->Unregister<OnGameplayStateLoaded>(this);
    bus->Unregister<OnStageStarted>(this);
    bus->Unregister<OnWaveStarted>(this);
    bus->Unregister<OnWaveFinished>(this);
    bus->Unregister<OnAllyUnitsReachedFormation>(this);
    bus->Unregister<OnDungeonStarted>(this);
}

void SceneTransitionSystem::OnUpdate() {
    // Between waves the controller moves the view, so the tracking stays off until the formation
    // event sets isBattling again.
    if (isBattling) UpdateCameraZoom();
}

// Clears a caption that is still showing if the battle ends in the middle of a darkening.
void SceneTransitionSystem::OnDestroy() { Caption(std::nullopt); }

void SceneTransitionSystem::SpawnBattlefield() {
    engine::Transform* parent = battlefieldParent.Get();
    BattlefieldController* controller = battlefieldController.Get();
    if (!parent || !controller || battlefieldTemplate.empty()) return;
    engine::SceneObject* made = engine::Templates::Instantiate(battlefieldTemplate, parent);
    Battlefield* chunk = made ? made->GetComponent<Battlefield>() : nullptr;
    if (!chunk) return;
    if (Battlefield* current = currentBattlefield.Get()) {
        const engine::Vector3 currentLocal = current->GetTransform().GetLocalPosition();
        engine::Vector3 local = currentLocal;
        const std::vector<UnitController*> units = AllUnits();
        if (!units.empty()) {
            float sum = 0.f;
            for (UnitController* unit : units) sum += unit->UnitTransform().GetLocalPosition().x;
            // The chunk goes one current chunk length beyond the units' mean x, and a little
            // further in z than the current one. Units at local x 10 and 14 with a length of 30
            // put it at 12 + 30 = 42. With no units, the current chunk's own x is the base and z
            // is unchanged.
            local = {sum / static_cast<float>(units.size()), currentLocal.y, currentLocal.z + 0.01f};
        }
        local.x += current->battlefieldLength;
        chunk->GetTransform().SetLocalPosition(local);
    }
    controller->SetCurrentBattleField(*chunk);
    currentBattlefield = engine::Ref<Battlefield>(chunk);
    // Only x is taken from the point; the army parent keeps its y and z. The points belong to the
    // new chunk, so this must follow its placement, or the armies would be moved to where it was
    // first instantiated.
    const auto moveTo = [](engine::Transform* armyParent, engine::Transform* point) {
        if (!armyParent || !point) return;
        engine::Vector3 p = armyParent->GetPosition();
        p.x = point->GetPosition().x;
        armyParent->SetPosition(p);
    };
    moveTo(allyArmyParent.Get(), chunk->allyParentPosition.Get());
    moveTo(enemyArmyParent.Get(), chunk->enemyParentPosition.Get());
}

float SceneTransitionSystem::TargetCameraSize(float spread) {
    if (spread <= 20.f) return 50.f;
    // The size grows by half a unit for each started unit of spread beyond 20: a spread of 30.4
    // gives 50 + 11 * 0.5 = 55.5. The upper limit of 80 is reached once the spread passes 79.
    return std::clamp(50.f + std::ceil(spread - 20.f) * 0.5f, 8.f, 80.f);
}

void SceneTransitionSystem::UpdateCameraZoom() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Read in place, once per frame: nothing here changes the side lists.
    size_t count = 0;
    float sum = 0.f;
    // The bounds start inverted, so the first unit visited sets all four of them.
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
    ForEachUnit([&](UnitController& unit) {
        const engine::Vector3 p = unit.UnitTransform().GetPosition();
        ++count;
        sum += p.x;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    });
    // With nobody to follow the camera stays as it is, and the mean below is not divided by zero.
    if (count == 0) return;
    // The diagonal of the box around all units: 30 wide and 40 high gives 50, for which
    // TargetCameraSize returns 65.
    const float spread = std::sqrt((maxX - minX) * (maxX - minX) + (maxY - minY) * (maxY - minY));
    const float dt = engine::FrameTime::DeltaTime();
    engine::Transform& t = camera->GetTransform();
    engine::Vector3 p = t.GetPosition();
    // Only x follows the units. The velocity lives in a member because SmoothDamp needs last
    // frame's value to continue the motion evenly; the zoom keeps its own.
    p.x = SmoothDamp(p.x, sum / static_cast<float>(count), _moveVelX, 1.f, dt);
    t.SetPosition(p);
    _zoomInitialized = true;
    camera->orthographicSize = SmoothDamp(camera->orthographicSize, TargetCameraSize(spread), _zoomVel, 1.5f, dt);
}

void SceneTransitionSystem::OnEvent(Code::Core::IEvent& e) {
    BattlefieldController* controller = battlefieldController.Get();
    if (auto* stage = e.As<OnStageStarted>()) {
        if (!controller || !stage->stage) return;
        // The beginning stage skips the darkening and its caption and only passes the SetUI action
        // with true; later stages pass it with false once the darkening is over.
        if (stage->beginningStage) {
            if (auto* flow = BattleFlow::Find()) flow->HandleGameAction(BattleAction::SetUI, true);
        } else {
            // The callback holds a reference and looks the controller up again when it runs, so
            // one destroyed in the meantime is skipped.
            engine::Ref<BattlefieldController> ref = battlefieldController;
            controller->Darken(
                [] {
                    auto* flow = BattleFlow::Find();
                    // The stage is read when the caption is shown, not when the event arrives, so
                    // the name is that of the stage current at that moment.
                    auto current = flow ? flow->CurrentStage() : nullptr;
                    Caption("Stage " + (current ? current->name : std::string()));
                },
                [ref] {
                    if (auto* c = ref.Get()) c->Open(kOpenSeconds, 1.f, engine::Ease::InOutSine, true);
                    if (auto* flow = BattleFlow::Find()) flow->HandleGameAction(BattleAction::SetUI, false);
                    Caption(std::nullopt);
                },
                kCaptionSeconds, 0.5f, true);
        }
        controller->ChangeBattlefieldVisual(stage->stage->stageBG, stage->stage->stageBottomBG);
    } else if (auto* dungeon = e.As<OnDungeonStarted>()) {
        if (!controller || !dungeon->dungeon) return;
        controller->SetCamera();
        // Built now and captured by value, so the callback does not depend on the event or its
        // dungeon still being there.
        const std::string caption =
            engine::EnumToName(dungeon->dungeon->dungeonType) + " " + dungeon->dungeon->dungeonDisplayName;
        engine::Ref<BattlefieldController> ref = battlefieldController;
        controller->Darken([caption] { Caption(caption); },
                           [ref] {
                               if (auto* c = ref.Get()) c->Open(kOpenSeconds, 1.f, engine::Ease::InOutSine, true);
                               Caption(std::nullopt);
                           },
                           kCaptionSeconds, 0.f, true);
        // A dungeon is shown with the current stage's backgrounds; if there is no flow or stage,
        // the visuals stay as they were.
        auto* flow = BattleFlow::Find();
        if (auto stage = flow ? flow->CurrentStage() : nullptr)
            controller->ChangeBattlefieldVisual(stage->stageBG, stage->stageBottomBG);
    } else if (e.As<OnGameplayStateLoaded>()) {
        if (controller) controller->SetCamera();
    } else if (auto* finished = e.As<OnWaveFinished>()) {
        // Cleared before the controller check, so camera tracking stops even when there is no
        // controller.
        isBattling = false;
        if (!controller) return;
        if (finished->isWin) {
            // The new chunk must be laid before the travel starts, since it also moves the army
            // parents. The travel's callback then raises the formation event, which this handler
            // receives below to resume tracking.
            SpawnBattlefield();
            controller->TranslateToPlayerInit([] { BattleBus::Raise(OnAllyUnitsReachedFormation(false)); });
            return;
        }
        // After a loss no chunk is laid: the view goes back to the player's start and the
        // darkening names the stage being returned to.
        controller->SetCameraToPlayerInit();
        engine::Ref<BattlefieldController> ref = battlefieldController;
        controller->Darken(
            [] {
                auto* flow = BattleFlow::Find();
                auto current = flow ? flow->CurrentStage() : nullptr;
                Caption("Returning at " + (current ? current->name : std::string()));
            },
            [ref] {
                if (auto* c = ref.Get()) c->Open(kOpenSeconds, 1.f, engine::Ease::InOutSine, true);
                if (auto* flow = BattleFlow::Find()) flow->HandleGameAction(BattleAction::SetUI, false);
                Caption(std::nullopt);
            },
            kCaptionSeconds, 0.f, true);
    } else if (e.As<OnAllyUnitsReachedFormation>()) {
        if (controller) controller->TranslateToBattle(nullptr);
        // Set even without a controller, because the zoom works on the main camera and the unit
        // lists alone.
        isBattling = true;
    }
}

}  // namespace Code::Systems
