#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class TweenCore;

// Owns and advances every running top-level tween once per frame. Tweens created while the
// list is walked start on the next frame; tweens killed during the walk are dropped after it.
class TweenManager {
public:
    // The manager the engine advances from its frame hook.
    static TweenManager& Main();

    void Add(std::shared_ptr<TweenCore> tween);
    // Advances each tween by the scaled or unscaled frame time, as the tween asks.
    void Update(float scaledDeltaTime, float unscaledDeltaTime);

    // These return how many tweens they reached.
    int Kill(const Object& target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    int PauseById(std::string_view id);
    int ResumeById(std::string_view id);

    // Running (not yet ended) top-level tweens.
    int ActiveCount() const;

    // The generator behind shakes; seeded so that runs repeat.
    std::mt19937& Random() { return random_; }
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

private:
    template <class Match, class Action>
    int ForEach(Match match, Action action);
    void Sweep();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    int walking_ = 0;
    std::mt19937 random_{12345u};
};

}  // namespace engine
