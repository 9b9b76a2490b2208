#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"
#include "src/battle/effects/ProjectileKind.h"
#include "src/data/enums/StatusType.h"
#include "src/data/enums/UnitProjectileType.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace Code::Data::GameplayData {
class UnitStatsState;
}

namespace Code::Events {
struct OnSpawnProjectile;
}

namespace Code::Gameplay::Units {

class IDamageable;
class UnitController;

// A pooled flying shot. The spawner places it and hands it its launch; it then flies by itself,
// along a timed arc (pierce count 0) or straight through the opposing units it touches, and
// reports every hit with OnProjectileHit, back in its pool before the report goes out.
class UnitProjectile : public engine::Component {
public:
    using StatusTypeList = std::vector<Code::Data::GameplayData::StatusType>;

    // Template values.
    Code::Data::GameplayData::UnitProjectileType unitProjectileType{};
    engine::Ref<engine::SpriteRenderer> projectileSprite;
    engine::Ref<engine::LineRenderer> trail;
    // World units per second, in both flights.
    float speed = 10.f;
    float arcHeight = 2.f;
    std::string stoneSprite;

    // Set by the spawner once per pooled projectile; called when a lent projectile ends its
    // flight (once per lending, see lentByPool).
    std::function<void(UnitProjectile&)> OnReturnToPool;
    // Set by the spawner each time it lends the projectile; cleared when it is handed back.
    bool lentByPool = false;

    // The shot's values, taken at launch.
    float damage = 0.f;
    float areaOfEffect = 0.f;
    int32_t basePierceAmount = 0;
    int32_t currentPierce = 0;
    engine::Ref<IDamageable> target;
    engine::Ref<UnitController> thrower;
    bool isEnemy = false;
    bool isPassiveAbility = false;
    std::shared_ptr<Code::Data::GameplayData::UnitStatsState> unitStatsState;
    float projectileSizeMultiplier = 0.f;
    // The statuses this shot carries, reported with every hit; made once and emptied at launch.
    std::shared_ptr<StatusTypeList> statusList = std::make_shared<StatusTypeList>();
    engine::Vector2 targetPosition;
    bool guaranteedCrit = false;
    float _archHeight = 0.f;
    engine::Vector3 moveDirection;
    bool usePhysicsMovement = false;
    std::pair<float, float> statusValues{0.f, 0.f};
    int32_t unitID = 0;
    int32_t unitCount = 0;
    std::string unitSprite;

    void OnCreated() override;
    // Takes the launch and starts the flight.
    void SetData(const Code::Events::OnSpawnProjectile& launch);
    // Hands the projectile back once per shot and stops its flight.
    void ReturnToPool();
    void SetColor(engine::Color color);
    void ChangeProjectileColor(engine::Color color) { SetColor(color); }
    void ClearTrail();
    engine::LineRenderer* Trail() const;
    // Points the shot's art (drawn along +x) along the direction.
    void FaceDirection(engine::Vector3 direction);
    // Reports one straight-flight hit.
    void OnProjectileHit(IDamageable& hitUnit);
    // The running arc flight, or an empty handle.
    const engine::Tween& Flight() const { return flight_; }

    void OnFrame() override;
    void OnTriggerEnter(engine::Collider2D& other) override;

    // The spin and growth tweens this shot's launch started; they end with the shot.
    const std::vector<engine::Tween>& LaunchTweens() const { return launchTweens_; }
    // The poison wisp's curve control point of its last launch.
    engine::Vector2 CurveControlPoint() const { return curveControlPoint_; }

private:
    // Turns the shot for its kind, adds its launch statuses and starts its flight; an empty
    // handle for a kind with no flight.
    engine::Tween StartFlight(engine::Vector3 end, float duration);
    engine::Tween StartCurve(engine::Vector3 end);
    // One step of the running flight at progress u (arc) or t (curve), from the launch's path.
    void StepArc(float u);
    void StepCurve(float t);
    void AddLaunchStatuses();
    void Arrive();
    // The arrival's report, with the poison wave's values and the hurricane's kind.
    void Report(bool honoursGuaranteedCrit);
    void FieldUnits();
    void StopLaunchTweens();
    bool RollCrit(bool honourGuaranteed) const;
    // Where the target stands now, or the landing point when it is gone.
    engine::Vector3 TargetPositionNow() const;

    engine::Tween flight_;
    std::vector<engine::Tween> launchTweens_;
    // The path of the last launch, kept here for its flight's steps (a pooled shot reuses it).
    struct ArcFlight {
        engine::Vector3 start;
        engine::Vector3 end;
        float height = 0.f;
        bool keepDepth = false;
        ProjectileKind::Turn turn{};
    };
    ArcFlight arc_;
    // The poison wisp's control point of its last launch, with the curve's ends and depth.
    engine::Vector2 curveControlPoint_;
    engine::Vector2 curveStart_;
    engine::Vector2 curveEnd_;
    float curveZ_ = 0.f;
    std::unordered_set<const void*> piercedTargets_;
    engine::Vector3 templateScale_ = engine::Vector3::One();
    float templateRotation_ = 0.f;
    bool inFlight_ = false;
};

}  // namespace Code::Gameplay::Units
