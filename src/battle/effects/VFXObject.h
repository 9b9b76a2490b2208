#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/data/enums/VFXType.h"

namespace engine {
class ParticleSystem;
class SortingGroup;
class Transform;
}  // namespace engine

namespace Code::Systems {

class VFXData;

// One pooled visual effect: a particle effect with an optional sorting group, its remaining
// lifetime, the transform it follows and its kind, by which it finds its way back to its pool.
class VFXObject : public engine::Component {
public:
    // The status lifetime, long enough for any status to give its effect back itself.
    static constexpr float kStatusLifetime = 99.f;

    float Lifetime = 0.f;
    engine::Ref<engine::ParticleSystem> visualEffect;
    Code::Data::GameplayData::VFXType vfxType{};
    engine::Ref<engine::SortingGroup> sortingGroup;
    bool IsStatus = false;
    engine::Ref<engine::Transform> followTargetTransform;
    engine::Vector3 followOffset;

    // Takes the particle template (when given and known), the draw order 150 and the lifetime.
    // Throws std::logic_error for an effect with no particle effect that is not a status.
    void SetData(const VFXData& data);
    void SetFollowTarget(engine::Ref<engine::Transform> target);
    // The frame's countdown and follow step, called by the effect system.
    void OnUpdate();
    // Gives the effect back to its kind's pool; an effect that is not out of its pool (given
    // back already, or from a battle that is over) is only cleared.
    void ReturnToPool();

    // Marks the effect as kept by its requester, which gives it back itself: the system then
    // never lets it expire under the requester. Cleared on give-back.
    void Keep() { kept_ = true; }
    bool IsKept() const { return kept_; }
    // Counts the times the effect was lent: a holder tells its own lending from a later one.
    uint64_t LendCount() const { return lendCount_; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ResetParticles();
    void ClearFollow();

    friend class VFXSystem;

    bool kept_ = false;
    // Its place among the effect system's active objects; -1 when not out.
    int activeIndex_ = -1;
    uint64_t lendCount_ = 0;
    // The particle template taken from set-up data, instantiated under this object.
    std::string assetPath_;
    engine::Ref<engine::SceneObject> assetObject_;
};

}  // namespace Code::Systems
