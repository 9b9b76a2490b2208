#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"

namespace engine {
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace Code::App {

// The first screen until the game's own scenes take over: the game's name over a field of
// sample placeholder sprites, shapes and labels. A click or the Space key flashes the sprites.
class SplashScreen : public engine::Component, public engine::Drawable {
public:
    static constexpr const char* kSceneName = "Splash";

    // Fills the splash scene: camera, background, sample sprites and this component.
    static void BuildScene(engine::Scene scene);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void CollectDrawItems(engine::DrawList& list, const engine::CameraView* camera) override;

private:
    struct Sample {
        engine::Ref<engine::SpriteRenderer> sprite;
        engine::Vector3 home;
    };
    std::vector<Sample> samples_;
    double flashStart_ = -10.0;
};

}  // namespace Code::App
