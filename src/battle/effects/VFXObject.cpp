/*
 * Runs one pooled effect from set-up to give-back. SetData picks the particle template and the
 * lifetime, OnUpdate counts that down and follows a target, and ReturnToPool hands the effect to
 * the pool of its kind. Nothing here ends an effect whose time has run out: VFXSystem reads
 * Lifetime and calls ReturnToPool.
 */
#include "src/battle/effects/VFXObject.h"

#include <stdexcept>
#include <string>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SortingGroup.h"
#include "src/battle/effects/VFXData.h"
#include "src/battle/effects/VFXSystem.h"

namespace Code::Systems {

namespace {
constexpr int kDefaultDrawOrder = 150;
}

void VFXObject::ResetParticles() {
    if (engine::ParticleSystem* effect = visualEffect.Get()) {
        effect->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        effect->Clear(true);
    }
}

void VFXObject::ClearFollow() {
    followTargetTransform.Reset();
    followOffset = engine::Vector3::Zero();
}

void VFXObject::OnEnabled() {
    ResetParticles();
    if (!IsStatus)
        if (engine::ParticleSystem* effect = visualEffect.Get()) effect->Play(true);
}

void VFXObject::OnDisabled() {
    ResetParticles();
    ClearFollow();
}

// An empty, unknown or already loaded template name leaves the present particle effect in place,
// so reuse with the same template instantiates nothing.
void VFXObject::SetData(const VFXData& data) {
    if (!data.vfxAsset.empty() && data.vfxAsset != assetPath_ &&
        engine::Templates::Has(std::string(data.vfxAsset))) {
        if (engine::SceneObject* old = assetObject_.Get()) engine::Destroy(old);
        const std::string path(data.vfxAsset);
        engine::SceneObject* made = engine::Templates::Instantiate(path, &GetTransform());
        assetObject_ = made->GetRef();
        assetPath_ = path;
        if (auto* effect = made->GetComponentInChildren<engine::ParticleSystem>(true))
            visualEffect = engine::Ref<engine::ParticleSystem>(effect);
    }
    if (engine::SortingGroup* group = sortingGroup.Get()) group->sortingOrder = kDefaultDrawOrder;
    if (IsStatus) {
        // A status ignores the lifetime in the data.
        Lifetime = kStatusLifetime;
    } else {
        engine::ParticleSystem* effect = visualEffect.Get();
        if (!effect)
            throw std::logic_error("VFXObject: effect '" + GetObject().GetName() + "' has no particle effect to set up");
        // A start lifetime of 2 with 0.5 added gives 2.5 seconds.
        Lifetime = effect->main.startLifetime + data.lifeTime;
    }
    // Particles are cleared here, so the caller has to call Play after SetData.
    ResetParticles();
}

void VFXObject::SetFollowTarget(engine::Ref<engine::Transform> target) {
    followTargetTransform = target;
    // The offset is taken once, so the effect must already be placed: effect at x 5 and target at
    // x 3 keep a distance of 2.
    if (engine::Transform* t = target.Get()) followOffset = GetTransform().GetPosition() - t->GetPosition();
    else followOffset = engine::Vector3::Zero();
}

void VFXObject::OnUpdate() {
    Lifetime -= engine::FrameTime::DeltaTime();
    if (engine::Transform* target = followTargetTransform.Get()) GetTransform().SetPosition(target->GetPosition() + followOffset);
}

void VFXObject::ReturnToPool() {
    ResetParticles();
    kept_ = false;
    VFXSystem* system = VFXSystem::Instance;
    // The IsActive check makes a second give-back harmless, as the pool gets each lending back
    // once.
    if (system && system->IsActive(*this))
        if (auto* pool = system->GetPool(vfxType)) pool->Release(engine::Ref<VFXObject>(this));
    GetTransform().SetRotation(0.f);
    ClearFollow();
}

}  // namespace Code::Systems
