#pragma once

// A headless battle with the real spawner, effects and status system (the other systems inert):
// units are placed by request, records of chosen types are collected as they are raised, and
// frames run on the virtual clock.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "src/battle/systems/StatusSystem.h"
#include "src/battle/units/UnitInitData.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/core/events/StatusEvents.h"
#include "src/core/events/UnitEvents.h"
#include "tests/src/battle/BattleFixture.h"

namespace battletest {

// Keeps a copy of every record of type T raised while it is registered, and runs the
// optional reaction inside the delivery.
template <class T>
class Collect : public Code::Core::IBaseEventReceiver {
public:
    std::vector<T> got;
    std::function<void(const T&)> onGot;

    void Listen(Code::Core::EventBus& bus, int32_t priority = 0) { bus.Register<T>(this, priority); }
    void OnEvent(Code::Core::IEvent& e) override {
        if (auto* record = e.As<T>()) {
            got.push_back(*record);
            if (onGot) onGot(*record);
        }
    }
    size_t Count() const { return got.size(); }
};

class EffectsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        if (HasFatalFailure()) return;
        host_->factory.StatusSystem = [] { return std::make_unique<Code::Systems::StatusSystem>(); };
        spawned_.Listen(Bus(), 5);
    }

    Code::Systems::StatusSystem& Statuses() { return *host_->StatusSystem; }

    // An ally at the battle-local point.
    Code::Gameplay::Units::UnitController* Ally(engine::Vector2 at, int32_t id = kAlly) {
        Bus().Raise(Code::Events::OnSpawnNewUnit(id, {}, at));
        return spawned_.got.back().unit.Get();
    }
    // An enemy at the battle-local point.
    Code::Gameplay::Units::UnitController* Enemy(engine::Vector3 at, int32_t id = kEnemy) {
        auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
        init->data = services_->GetUnitData(id);
        init->isEnemy = true;
        Bus().Raise(Code::Events::OnEnemyCreate(id, init));
        Code::Gameplay::Units::UnitController* unit = spawned_.got.back().unit.Get();
        unit->GetTransform().SetLocalPosition(at);
        return unit;
    }
    static Code::Events::DamageableListPtr ListOf(Code::Gameplay::Units::UnitController* unit) {
        return std::make_shared<const Code::Events::DamageableList>(
            Code::Events::DamageableList{Code::Events::DamageableRef(unit->GetUnitRef())});
    }
    // Frames until the predicate holds, at most `limit`; the frames run, or -1.
    template <class Pred>
    int FramesUntil(Pred pred, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return i;
            Frames(1);
        }
        return pred() ? limit : -1;
    }

    Collect<Code::Events::OnUnitSpawned> spawned_;
};

}  // namespace battletest
