#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "src/battle/states/IUnitState.h"
#include "src/battle/units/AnimationReaction.h"

namespace Code::Data::GameplayData {
class UnitStatsState;
}

namespace Code::Gameplay::Units {

class IDamageable;
class UnitAttackData;

// The opponent (or ally) a striking or healing state holds and where it stood when last taken.
struct HeldTarget {
    engine::Ref<IDamageable> unit;
    // The target's world position when last taken.
    engine::Vector3 position;
};

// The class of a member function pointer.
template <class Member>
struct MemberOwner;
template <class Self>
struct MemberOwner<void (Self::*)()> {
    using type = Self;
};

// The shared ground of every unit state: the record it was entered with, the unit, its stats,
// the attack-done callback and the attack timing record, plus the depth and facing rules.
class BaseUnitState : public IUnitState, public std::enable_shared_from_this<BaseUnitState> {
public:
    explicit BaseUnitState(UnitState type) : type_(type) {}

    UnitState UnitStateType() const override { return type_; }
    engine::Ref<UnitController> Unit() const override { return unit_; }
    void SetUnit(engine::Ref<UnitController> unit) override { unit_ = std::move(unit); }
    void OnEnter(const UnitStateData& data) override;
    void OnUpdateBehaviour(const AttackUpdateData&) override {}
    void OnExit() override {}
    bool IsStateValid() override { return true; }
    void RefreshState(const UnitStateData& data) override;

    const UnitStateData& Data() const { return unitStateData; }

protected:
    // Walking, melee and ranged states keep y in this band; healers in the wider one.
    static constexpr float kMinY = -6.f;
    static constexpr float kMaxY = 13.f;
    static constexpr float kHealMinY = -17.f;
    static constexpr float kHealMaxY = 17.f;

    // Clamps the unit's local y to the band and puts its local z on it.
    void ClampDepth(float minY, float maxY);
    // Faces the unit right when lookX lies beyond ownX, else left (also when they coincide).
    void FaceTowards(float lookX, float ownX);
    // A uniform roll in [0, 100] that succeeds when it is at most chance x 100.
    static bool Roll(float chance);
    static float Now();
    // The distance in x and y between two positions, minus the target's size.
    static float EdgeDistance(engine::Vector3 from, engine::Vector3 to, float targetSize);

    // Target queries measure world positions: a unit's local position agrees with its world one
    // only while its parent stands at the origin unscaled, and two units need not share a parent.
    // Holds target with its world position now and turns the unit towards it; without a target
    // the last position stays.
    void TakeTarget(HeldTarget& held, const engine::Ref<IDamageable>& target);
    // Takes the held target's world position again; the target, or null once it is gone.
    static IDamageable* Reaim(HeldTarget& held);
    // Whether target can be reached now: it and the unit live, and the unit's range covers the
    // distance in x and y between their world positions less the target's size.
    bool TargetInReach(const engine::Ref<IDamageable>& target) const;
    // One attack cooldown: the inverse of the unit's attack speed.
    float Cooldown() const;
    // The attack timer a state starts with: the whole cooldown while the unit's last attack is
    // no older than one cooldown, else a random delay of up to 0.1 s.
    float EntryTimer(float cooldown) const;
    bool UnitDead() const;
    // Wraps an operation of this state as an animation callback that keeps the state alive
    // until the unit replaces it; made without an allocation, as units attack many times a second.
    template <auto Operation>
    AnimationReaction Callback() {
        using Self = typename MemberOwner<decltype(Operation)>::type;
        return AnimationReaction::Of<Operation>(std::static_pointer_cast<Self>(shared_from_this()));
    }
    void ReportAttackDone();

    UnitStateData unitStateData;
    std::shared_ptr<Code::Data::GameplayData::UnitStatsState> statsState;
    AttackDoneCallback OnAttackStateDone;
    std::shared_ptr<Code::Gameplay::Units::UnitAttackData> UnitAttackData;

private:
    UnitState type_;
    engine::Ref<UnitController> unit_;
};

}  // namespace Code::Gameplay::Units
