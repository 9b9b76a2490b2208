/*
 * Ties the audio system to the running engine: its unscaled clock, its mode and its frame phase.
 */
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem()
    : AudioSystem([] { return FrameTime::UnscaledSinceStart(); },
                  Engine::Get().Mode() == EngineMode::Headless ? AudioMode::Silent : AudioMode::Auto) {
    if (IsSilent()) Log::Info("Audio: silent ({})", SilenceReason());
    // Comes last, when the delegated constructor has already built the music source and output
    // that Update relies on.
    frameHook_ = std::make_shared<HookToken>(Engine::Get().AddHook(EnginePhase::Frame, [this] { Update(); }));
}

AudioSystem& AudioSystem::Get() { return Engine::Get().Extension<AudioSystem>(); }

}  // namespace engine
