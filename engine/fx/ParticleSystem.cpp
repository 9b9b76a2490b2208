/*
 * Runs particle effects in two steps: Simulate ages and moves live particles and then emits new
 * ones, and CollectDrawItems turns the survivors into circles. Play, Stop and Clear only change
 * state, counters and the particle list, for a whole family of systems at once; the emitting
 * itself happens in Simulate. A system goes from Emitting to Finishing when a cycle that does not
 * loop ends, and to Stopped once its last particle is gone.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/SortingGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {

// One generator for all systems, with a fixed starting seed, so the same order of draws repeats
// the same effects from run to run.
std::mt19937& Generator() {
    static std::mt19937 generator(2024u);
    return generator;
}

float Uniform() { return std::uniform_real_distribution<float>(0.f, 1.f)(Generator()); }

// Circles need one scale for both axes, so this averages their sizes and ignores mirroring: (2,
// -4) gives 3.
float ScaleFactor(const Transform& t) {
    Vector3 s = t.GetLossyScale();
    return (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
}

}  // namespace

void ParticleSystem::SeedRandom(uint32_t seed) { Generator().seed(seed); }

namespace {

void CollectFamily(const SceneObject& object, std::vector<ParticleSystem*>& out) {
    object.AppendComponents<ParticleSystem>(out);
    for (const Transform* child : object.GetTransform().GetChildren()) CollectFamily(child->GetObject(), out);
}

}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::Family(bool withChildren) const {
    // Reused from call to call: effects stop, clear and play their families every time they are
    // lent and given back. Nothing called on the family reaches another one while it is walked.
    family_.clear();
    if (withChildren) CollectFamily(GetObject(), family_);
    // Without children the list is still empty here, so this system becomes its only member. The
    // returned list is overwritten by the next call on the same system.
    if (std::find(family_.begin(), family_.end(), this) == family_.end())
        family_.insert(family_.begin(), const_cast<ParticleSystem*>(this));
    return family_;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        // A system already emitting keeps its place in the cycle; one that is finishing starts a
        // new cycle and keeps its live particles.
        if (p->state_ == State::Emitting) continue;
        p->state_ = State::Emitting;
        p->time_ = 0.f;
        p->emitDebt_ = 0.f;
        p->burstsTo_ = -1.f;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        // Only emission ends here: unless cleared, live particles go on ageing and moving in
        // Simulate, which does so in every state.
        p->state_ = State::Stopped;
        p->time_ = 0.f;
        p->emitDebt_ = 0.f;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) p->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->particles_.clear();
        // Finishing only waits for the last particle, so with none left it is over. An emitting
        // system goes on emitting.
        if (p->state_ == State::Finishing) p->state_ = State::Stopped;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* p : Family(withChildren))
        if (p->state_ == State::Emitting || !p->particles_.empty()) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    // Limited to the room left under maxParticles; the room is negative if the limit was lowered
    // below the live count, and then nothing is emitted.
    count = std::min(count, main.maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    const Transform& t = GetTransform();
    bool world = main.simulationSpace == ParticleSimulationSpace::World;
    // World particles take the emitter's scale now, in speed and size, and keep it. Local ones
    // stay unscaled and get it when drawn.
    float scale = world ? ScaleFactor(t) : 1.f;
    for (int i = 0; i < count; ++i) {
        float heading = (shape.direction + (Uniform() - 0.5f) * shape.arc) * Mathf::Deg2Rad;
        float spot = Uniform() * 2.f * Mathf::PI;
        // The square root spreads particles evenly over the disc's area; without it they would
        // crowd at the centre.
        float reach = shape.radius * std::sqrt(Uniform());
        Vector3 offset(std::cos(spot) * reach, std::sin(spot) * reach, 0.f);
        Particle p;
        p.position = world ? t.TransformPoint(offset) : offset;
        p.velocity = Vector3(std::cos(heading), std::sin(heading), 0.f) * (main.startSpeed * scale);
        p.lifetime = std::max(main.startLifetime, 0.f);
        p.size = main.startSize * scale;
        p.color = main.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.f) return;
    // Ageing comes before emission, so particles born in this call start at age 0 and are first
    // moved by the next one.
    for (Particle& p : particles_) p.age += deltaTime;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    for (Particle& p : particles_) {
        p.velocity.y -= 9.81f * main.gravityModifier * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    if (state_ == State::Emitting) {
        auto fireBursts = [this] {
            // Fires bursts in the window after burstsTo_ up to and including time_, so none fires
            // twice in a cycle. Starting from -1 lets a burst at time 0 fire.
            for (const ParticleBurst& b : emission.bursts)
                if (emission.enabled && b.time > burstsTo_ && b.time <= time_) Emit(b.count);
            // Moves on even while emission is disabled, so bursts passed over then are not made up
            // later in the cycle.
            burstsTo_ = time_;
        };
        // With no cycle length time_ does not advance and the rate emits nothing; only the bursts
        // due at the current time fire, once per Play.
        if (main.duration <= 0.f) {
            fireBursts();
            if (!main.looping) state_ = State::Finishing;
        } else {
            float remaining = deltaTime;
            // One pass per cycle the frame reaches into.
            for (int guard = 0; remaining > 0.f && guard < 1000; ++guard) {
                // The step stops at the cycle's end: at 4.75 of 5 seconds, a frame of 0.5 takes
                // 0.25 here, wraps, and takes 0.25 in the next pass.
                float step = std::min(remaining, main.duration - time_);
                time_ += step;
                remaining -= step;
                if (emission.enabled) {
                    emitDebt_ += emission.rateOverTime * step;
                    int due = static_cast<int>(std::floor(emitDebt_));
                    // The fraction is carried over, so the rate holds at any frame length: at 10
                    // per second, steps of 0.25 owe 2.5 and emit 2, then owe 3 and emit 3.
                    // Particles refused by the limit are not owed again.
                    emitDebt_ -= static_cast<float>(due);
                    Emit(due);
                }
                fireBursts();
                if (time_ < main.duration) break;
                if (!main.looping) {
                    state_ = State::Finishing;
                    break;
                }
                time_ = 0.f;
                burstsTo_ = -1.f;
            }
        }
    }
    if (state_ == State::Finishing && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::OnEnabled() {
    StartDrawing(Graphics::Get());
    // Starts this system alone; each child system follows its own playOnAwake.
    if (main.playOnAwake) Play(false);
}

// State and particles are left as they are.
void ParticleSystem::OnDisabled() { StopDrawing(); }

void ParticleSystem::OnFrame() { Simulate(main.useUnscaledTime ? FrameTime::UnscaledDeltaTime() : FrameTime::DeltaTime()); }

void ParticleSystem::CollectDrawItems(DrawList& list, const CameraView*) {
    if (particles_.empty() || !IsActiveAndEnabled()) return;
    const Transform& t = GetTransform();
    const SortingGroup* group = GetObject().GetComponentInParent<SortingGroup>();
    int layer = SortingLayers::IndexOf(group ? group->sortingLayerName : sortingLayerName);
    int order = group ? group->sortingOrder : sortingOrder;
    bool world = main.simulationSpace == ParticleSimulationSpace::World;
    float scale = world ? 1.f : ScaleFactor(t);
    float depth = t.GetSortingDepth();
    for (const Particle& p : particles_) {
        DrawItem item;
        item.kind = DrawKind::FillCircle;
        item.space = DrawSpace::World;
        item.layer = layer;
        item.order = order;
        item.depth = depth;
        item.position = (world ? p.position : t.TransformPoint(p.position)).XY();
        // Particle size is a full width, halved here for each axis: size 1 at scale 2 gives 1.
        item.size = {p.size * scale * 0.5f, p.size * scale * 0.5f};
        item.color = p.color;
        // At age 1 of lifetime 4 the alpha is multiplied by 0.75. The lifetime check avoids
        // dividing by zero.
        if (fadeOverLifetime && p.lifetime > 0.f) item.color.a *= 1.f - p.age / p.lifetime;
        list.Add(std::move(item));
    }
}

}  // namespace engine
