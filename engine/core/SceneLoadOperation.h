#pragma once

#include <string>

namespace engine {

// The progress of one scene load. Progress climbs to 0.9 over a few frames and stays there
// while activation is held; once allowed, the next frame swaps the scenes and the load is done.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& GetSceneName() const { return sceneName_; }
    float GetProgress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool GetAllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class Engine;
    friend class SceneLoader;
    std::string sceneName_;
    float progress_ = 0.f;
    bool done_ = false;
    bool allowActivation_ = true;
    int framesLoading_ = 0;
    // Frames the load takes to reach 0.9.
    int loadFrames_ = 2;
};

}  // namespace engine
