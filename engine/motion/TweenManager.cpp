/*
 * Keeps the list of running tweens and steps it from the engine's frame hook, or from the caller's
 * own Update calls when no engine runs. Update and ForEach both walk the list by index under the
 * walking_ counter, and callbacks run inside those walks may add, kill or look up tweens. Ended
 * tweens are therefore only flagged, and Sweep erases them once the outermost walk is over. Tweens
 * marked nested are passed over and swept too, since their sequence plays them.
 */
#include "engine/motion/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/motion/TweenCore.h"

namespace engine {

namespace {

// The running engine's tween manager, advanced by its frame hook.
struct TweenDriver {
    // The hook's lambda captures this, so the driver must stay at one address. The hook is
    // declared after the manager and is therefore destroyed before it.
    TweenManager manager;
    HookToken hook;

    TweenDriver() {
        if (Engine* engine = Engine::Current())
            hook = engine->AddHook(EnginePhase::Frame,
                                   [this] { manager.Update(FrameTime::DeltaTime(), FrameTime::UnscaledDeltaTime()); });
    }
};

}  // namespace

TweenManager& TweenManager::Main() {
    if (Engine* engine = Engine::Current()) return engine->Extension<TweenDriver>().manager;
    // Without an engine (plain unit tests) the caller drives Update itself.
    static TweenManager standalone;
    return standalone;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    ++walking_;
    // The count is taken up front so that tweens added by callbacks wait for the next update.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        // A copy, not a reference: a callback may add a tween and reallocate the vector.
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->killed || tween->nested) continue;
        if (tween->TargetGone()) {
            // The target is gone: drop the tween without running anything that could reach it.
            tween->killed = true;
            tween->onKill = nullptr;
            continue;
        }
        if (tween->paused) continue;
        // Completed outside the walk (Complete on its handle): only its end remains.
        if (!tween->complete) tween->Advance(tween->ignoreTimeScale ? unscaledDeltaTime : scaledDeltaTime);
        // Tested again because a callback run by Advance may already have killed the tween.
        if (tween->complete && !tween->killed) tween->Kill(false);
    }
    --walking_;
    if (walking_ == 0) Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
}

template <class Match, class Action>
int TweenManager::ForEach(Match match, Action action) {
    ++walking_;
    int reached = 0;
    // The size is read on each pass, so unlike in Update, tweens added by an action are visited
    // too.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->killed || tween->nested || !match(*tween)) continue;
        ++reached;
        action(*tween);
    }
    --walking_;
    if (walking_ == 0) Sweep();
    return reached;
}

int TweenManager::Kill(const Object& target, bool complete) {
    const void* key = &target;
    // The address alone is not enough: a new object may occupy the memory of a destroyed one.
    return ForEach([key](const TweenCore& t) { return t.targetKey == key && !t.TargetGone(); },
                   [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    // Without the empty test, an empty id would match each tween that has none.
    return ForEach([id](const TweenCore& t) { return !t.id.empty() && t.id == id; },
                   [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEach([](const TweenCore&) { return true; }, [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::PauseById(std::string_view id) {
    return ForEach([id](const TweenCore& t) { return !t.id.empty() && t.id == id; },
                   [](TweenCore& t) { t.paused = true; });
}

int TweenManager::ResumeById(std::string_view id) {
    return ForEach([id](const TweenCore& t) { return !t.id.empty() && t.id == id; },
                   [](TweenCore& t) { t.paused = false; });
}

int TweenManager::ActiveCount() const {
    // Paused tweens count; flagged ones still waiting for the sweep do not.
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return !t->killed && !t->nested;
    }));
}

}  // namespace engine
