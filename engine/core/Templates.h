#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;
class Transform;

// View templates by path ("UI/Windows/win_Settings", "Prefabs/FloatingText") on the current
// engine: each is a builder that fills a fresh root object named after the path's last part.
class Templates {
public:
    using Builder = std::function<void(SceneObject& root)>;

    static void Register(const std::string& path, Builder builder);
    static bool Has(const std::string& path);
    // Builds an instance under parent (or as a root of the active scene). The components'
    // OnCreated/OnEnabled run after the whole template is built. Throws std::invalid_argument
    // naming the path when none is registered; a builder that fails leaves nothing behind.
    static SceneObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    static SceneObject* Instantiate(const std::string& path, SceneObject* parent);
};

}  // namespace engine
