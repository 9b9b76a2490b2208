/*
 * Measures frame rates over two windows fed with the same unscaled frame time and writes both to
 * one label. Each window publishes its figure only when its interval has run out.
 */
#include "src/widgets/GUIFPSCounter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/FrameTime.h"
#include "engine/ui/Label.h"

namespace Code::DebugTools {

void GUIFPSCounter::FpsData::Update(float unscaledDeltaTime) {
    if (unscaledDeltaTime <= 0.f) return;
    _timeleft -= unscaledDeltaTime;
    ++_frameCount;
    // Averages the rates of single frames, not frames over time: frames of 0.1 s and 0.05 s give
    // 10 and 20, so 15.
    _accumulatedTime += 1.0 / unscaledDeltaTime;
    if (_timeleft > 0.f) return;
    // Halves go to the even neighbour (the default rounding mode).
    Fps = static_cast<int32_t>(std::nearbyint(_accumulatedTime / _frameCount));
    _accumulatedTime = 0.0;
    _frameCount = 0;
    _timeleft = _updateInterval;
}

void GUIFPSCounter::OnFirstFrame() {
    _fps1 = FpsData(0.2f);
    _fps2 = FpsData(5.f);
    _lastFps = 0;
}

void GUIFPSCounter::OnFrame() {
    const float dt = engine::FrameTime::UnscaledDeltaTime();
    _fps1.Update(dt);
    _fps2.Update(dt);
    // Skips rebuilding the text while the short figure is unchanged.
    if (_fps1.Fps == _lastFps) return;
    _lastFps = _fps1.Fps;
    if (engine::Label* label = textMesh.Get()) label->SetText(fmt::format("{} | {}", _fps1.Fps, _fps2.Fps));
}

}  // namespace Code::DebugTools
