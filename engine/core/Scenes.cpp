#include "engine/core/Scenes.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"

namespace engine {

void Scenes::Register(const std::string& name, Builder builder) {
    if (!builder) throw std::invalid_argument("Scenes::Register: empty builder for \"" + name + "\"");
    Engine::Get().State().sceneBuilders[name] = std::move(builder);
}

bool Scenes::IsRegistered(const std::string& name) { return Engine::Get().State().sceneBuilders.count(name) > 0; }

std::shared_ptr<SceneLoadOperation> Scenes::LoadAsync(const std::string& name) {
    return Engine::Get().State().StartLoad(name, 2, true);
}

std::shared_ptr<SceneLoadOperation> Scenes::Load(const std::string& name) {
    return Engine::Get().State().StartLoad(name, 1, true);
}

Scene Scenes::GetActiveScene() {
    EngineState& s = Engine::Get().State();
    return s.FindScene(s.activeScene) ? Scene(s.activeScene) : Scene();
}

bool Scenes::SetActiveScene(Scene scene) {
    EngineState& s = Engine::Get().State();
    if (!s.FindScene(scene.GetId())) return false;
    s.activeScene = scene.GetId();
    return true;
}

Scene Scenes::GetSceneByName(const std::string& name) {
    for (const auto& rec : Engine::Get().State().scenes)
        if (rec.name == name) return Scene(rec.id);
    return Scene();
}

}  // namespace engine
