#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"

namespace engine {

// Scenes by name on the current engine: each is a registered builder that fills a fresh scene.
// Loads are single mode: every loaded scene goes, except objects kept alive.
class Scenes {
public:
    using Builder = std::function<void(Scene scene)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Starts loading; the scenes swap at the start of a later frame. Throws std::invalid_argument
    // for a name nobody registered.
    static std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name);
    // The same with activation allowed and no loading frames: swaps at the start of the next frame.
    static std::shared_ptr<SceneLoadOperation> Load(const std::string& name);

    static Scene GetActiveScene();
    // Makes a loaded scene the one new objects go to; false for an invalid scene.
    static bool SetActiveScene(Scene scene);
    // The loaded scene of that name, or an invalid scene.
    static Scene GetSceneByName(const std::string& name);
};

}  // namespace engine
