#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace Code::DebugTools {

// A label with the frame rate averaged over a short and a long window, "short | long". Frames
// are counted on the real clock, so a paused game still shows the rate it draws at.
class GUIFPSCounter : public engine::Component {
public:
    // One averaging window.
    class FpsData {
    public:
        explicit FpsData(float updateInterval = 1.f) : _updateInterval(updateInterval), _timeleft(updateInterval) {}
        // One frame of unscaled seconds; a frame of no time adds nothing.
        void Update(float unscaledDeltaTime);
        int32_t Fps = 0;

    private:
        float _updateInterval;
        double _accumulatedTime = 0.0;
        int32_t _frameCount = 0;
        float _timeleft;
    };

    engine::Ref<engine::Label> textMesh;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    FpsData _fps1{0.2f};
    FpsData _fps2{5.f};
    int32_t _lastFps = 0;
};

}  // namespace Code::DebugTools
