#pragma once

// A headless battle with its flow: stage and wave stand-ins that answer wave ends the way the
// stage manager (priority 10) and the army (priority 20) do, a battlefield with its chunk
// template and a main camera.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/battlefield/Battlefield.h"
#include "src/battle/battlefield/BattlefieldController.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/RewardPack.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "tests/src/battle/BattleFixture.h"

namespace battletest {

using Code::Data::GameplayData::StageInstance;
using Code::Data::GameplayData::WaveInstance;
using Code::Systems::BattleAction;

// The stage manager, reward table and screens as the battle's flow sees them.
class FakeFlow : public Code::Systems::IBattleFlowServices {
public:
    std::shared_ptr<StageInstance> stage;
    std::shared_ptr<WaveInstance> wave;
    int32_t trails = 1;
    std::vector<BattleAction> actions;
    std::vector<std::string> captions;

    std::shared_ptr<StageInstance> CurrentStage() const override { return stage; }
    std::shared_ptr<WaveInstance> CurrentWave() const override { return wave; }
    int32_t GetStageTrails(const StageInstance*) const override { return trails; }
    // The reward table: a fresh pack per call, or none when the test gives no rule.
    std::function<std::shared_ptr<Code::Data::GameplayData::RewardPack>(int32_t, float)> rewards;
    std::shared_ptr<Code::Data::GameplayData::RewardPack> GetRewardByID(int32_t id, float modifier) override {
        return rewards ? rewards(id, modifier) : nullptr;
    }
    int32_t BaseUnitSpeed() const override { return 1; }
    int32_t BattleTransitionDuration() const override { return 2; }
    void HandleGameAction(BattleAction action, std::any) override { actions.push_back(action); }
    void SetBattleText(std::optional<std::string> text) override {
        if (text) captions.push_back(*text);
    }
    int CountOf(BattleAction action) const {
        int n = 0;
        for (BattleAction a : actions) n += a == action;
        return n;
    }
};

// Counts the records of one type delivered on the bus, with each one kept.
template <class T>
class Seen : public Code::Core::IBaseEventReceiver {
public:
    std::vector<T> records;
    void OnEvent(Code::Core::IEvent& e) override {
        if (auto* r = e.As<T>()) records.push_back(*r);
    }
};

// Answers a wave's end as the stage manager does at priority 10: the next wave starts inside
// the delivery, or the stage ends without one; a loss starts the first wave again.
class StageStandIn : public Code::Core::IBaseEventReceiver {
public:
    FakeFlow* flow = nullptr;
    Code::Core::EventBus* bus = nullptr;
    int wavesStarted = 0;

    void StartWave(std::shared_ptr<WaveInstance> wave) {
        flow->wave = std::move(wave);
        ++wavesStarted;
        bus->Raise(Code::Events::OnWaveStarted(flow->stage, flow->wave));
    }
    void OnEvent(Code::Core::IEvent& e) override {
        auto* finished = e.As<Code::Events::OnWaveFinished>();
        if (!finished) return;
        const auto& waves = flow->stage->waves;
        if (!finished->isWin) {
            StartWave(waves.front());
            return;
        }
        auto it = std::find(waves.begin(), waves.end(), flow->wave);
        if (it == waves.end() || it + 1 == waves.end()) {
            flow->wave = nullptr;
            return;
        }
        StartWave(*(it + 1));
    }
};

// Fields the army again after a lost wave at priority 20, then reports the formation reached,
// as the card inventory and the main screen do.
class ArmyStandIn : public Code::Core::IBaseEventReceiver {
public:
    Code::Core::EventBus* bus = nullptr;
    std::vector<int32_t> army;
    int fieldings = 0;

    void Field(bool idleMoving) {
        ++fieldings;
        for (int32_t id : army)
            bus->Raise(Code::Events::OnSpawnNewUnit(id, {}, std::nullopt, 0.f, idleMoving, false, {}));
    }
    void OnEvent(Code::Core::IEvent& e) override {
        auto* finished = e.As<Code::Events::OnWaveFinished>();
        if (!finished || finished->isWin) return;
        Field(true);
        bus->Raise(Code::Events::OnAllyUnitsReachedFormation(true));
    }
};

class BattleFlowTest : public BattleTest {
protected:
    static constexpr const char* kChunk = "Prefabs/BattlefieldChunk";
    static constexpr float kChunkLength = 30.f;

    void SetUp() override {
        BattleTest::SetUp();
        if (HasFatalFailure()) return;
        // The real battle systems and enemy formation, but the army is fielded by the test and
        // its numbers come from the fixture's stand-in.
        Code::Systems::BattleSystemFactory& f = host_->factory;
        f = Code::Systems::BattleSystemFactory::Default();
        f.InventorySystem = [] { return std::make_unique<InertInventory>(); };
        f.StatsSystem = [] {
            return std::make_unique<Inert<Code::Systems::IStatsSystem, Code::Systems::StatsSystemData>>();
        };
        host_->enemyArmy = sceneArmy_;
        flow_ = std::make_shared<FakeFlow>();
        Code::Systems::BattleFlow::SetServices(flow_);
        stage_.flow = flow_.get();
        stage_.bus = &Bus();
        army_.bus = &Bus();

        engine::SceneObject* cameraObject = engine::CreateObject("MainCamera");
        cameraObject->SetTag(engine::Camera::kMainTag);
        camera_ = cameraObject->AddComponent<engine::Camera>();
        camera_->orthographicSize = 50.f;
        cameraObject->GetTransform().SetPosition({0.f, 0.f, -10.f});
        engine::SceneObject* darken = engine::CreateObject("Darken", cameraObject);
        darken->AddComponent<engine::SpriteRenderer>();

        if (!engine::Templates::Has(kChunk))
            engine::Templates::Register(kChunk, [](engine::SceneObject& root) {
                auto* chunk = root.AddComponent<Code::Gameplay::Battlefield>();
                chunk->battlefieldLength = kChunkLength;
                auto point = [&](const char* name, float x) {
                    engine::SceneObject* p = engine::CreateObject(name, &root);
                    p->GetTransform().SetLocalPosition({x, 0.f, 0.f});
                    return engine::Ref<engine::Transform>(&p->GetTransform());
                };
                chunk->allyParentPosition = point("Ally", -4.f);
                chunk->enemyParentPosition = point("Enemy", 4.f);
                chunk->playerInitCameraPosition = point("Camera", 0.f);
            });
        engine::SceneObject* field = engine::CreateObject("Battlefield");
        battlefield_ = field->AddComponent<Code::Gameplay::BattlefieldController>();
        battlefield_->SetCamera();
        host_->battlefieldController = engine::Ref<Code::Gameplay::BattlefieldController>(battlefield_);
        host_->battlefieldTemplate = kChunk;
    }

    void TearDown() override {
        Code::Systems::BattleFlow::SetServices(nullptr);
        BattleTest::TearDown();
    }

    // A stage of waves with the given enemy ids.
    void MakeStage(const std::vector<std::vector<int32_t>>& waves) {
        auto stage = std::make_shared<StageInstance>();
        stage->name = "Meadow";
        stage->progress = 3;
        stage->damageModifier = stage->healthModifier = 1.f;
        int32_t progress = 1;
        for (const auto& ids : waves) {
            auto wave = std::make_shared<WaveInstance>();
            wave->progress = progress++;
            wave->damageModifier = wave->healthModifier = 1.f;
            wave->shuffledEnemyList = ids;
            stage->waves.push_back(wave);
        }
        flow_->stage = stage;
        flow_->wave = stage->waves.front();
    }

    // The main screen's entry: the battle, the army, the stand-ins, the first wave, the formation.
    void EnterBattle() {
        StartBattle();
        Bus().Register<Code::Events::OnWaveFinished>(&stage_, 10);
        Bus().Register<Code::Events::OnWaveFinished>(&army_, 20);
        army_.Field(false);
        stage_.StartWave(flow_->wave);
        Bus().Raise(Code::Events::OnAllyUnitsReachedFormation(true));
    }

    // Runs frames until the predicate holds or the limit is reached; true when it held.
    template <class Pred>
    bool RunUntil(Pred pred, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }

    std::shared_ptr<FakeFlow> flow_;
    StageStandIn stage_;
    ArmyStandIn army_;
    engine::Camera* camera_ = nullptr;
    Code::Gameplay::BattlefieldController* battlefield_ = nullptr;
};

}  // namespace battletest
