#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

enum class ParticleStopBehavior : int32_t { StopEmitting, StopEmittingAndClear };

// Where live particles are kept: moving with their object, or left where they were emitted.
enum class ParticleSimulationSpace : int32_t { Local, World };

// A number of particles emitted at once at a time of each cycle.
struct ParticleBurst {
    float time = 0.f;
    int count = 1;
};

// One live particle. Positions are in the system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    Color color = Color::White();
};

// A particle effect simulated on the CPU and drawn as soft dots: a cycle of `duration`
// seconds emits at a rate and in bursts, each particle flying out from the emitter for its
// lifetime and fading as it ages. Advanced every frame while its object is active.
class ParticleSystem : public Component, public Drawable {
public:
    struct MainModule {
        float duration = 5.f;
        bool looping = true;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor = Color::White();
        // Multiplies a downward pull of 9.81 units per second squared.
        float gravityModifier = 0.f;
        int maxParticles = 1000;
        bool playOnAwake = false;
        bool useUnscaledTime = false;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        std::vector<ParticleBurst> bursts;
    };
    // Particles start within `radius` of the emitter, heading within an arc of `arc` degrees
    // centred on `direction` degrees (0 is +x, 90 is up).
    struct ShapeModule {
        float radius = 0.f;
        float arc = 360.f;
        float direction = 90.f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    bool fadeOverLifetime = true;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The particle systems below this one (itself included) are reached with withChildren.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Playing from Play until stopped, or until a cycle that does not loop has ended and its
    // last particle has died.
    bool IsPlaying() const { return state_ != State::Stopped; }
    bool IsEmitting() const { return state_ == State::Emitting; }
    bool IsStopped() const { return state_ == State::Stopped; }
    // Emitting or still holding live particles.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current cycle.
    float Time() const { return time_; }

    // Advances the simulation; the engine calls it each frame with the frame time.
    void Simulate(float deltaTime);
    // Seeds the generator every particle system draws from.
    static void SeedRandom(uint32_t seed);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void CollectDrawItems(DrawList& list, const CameraView* camera) override;

private:
    enum class State { Stopped, Emitting, Finishing };
    void Emit(int count);
    // This system and, withChildren, every one below it (inactive ones included), this one first
    // unless it is found below.
    const std::vector<ParticleSystem*>& Family(bool withChildren) const;

    std::vector<Particle> particles_;
    mutable std::vector<ParticleSystem*> family_;
    State state_ = State::Stopped;
    float time_ = 0.f;
    float emitDebt_ = 0.f;
    // Where this cycle's bursts were fired up to; below 0 at a cycle's start.
    float burstsTo_ = -1.f;
};

}  // namespace engine
