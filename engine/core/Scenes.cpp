/*
 * Static front for the current engine's SceneLoader: each call looks the loader up afresh, so
 * builders, loads and the active scene belong to whichever engine is current.
 */
#include "engine/core/Scenes.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/SceneLoader.h"

namespace engine {

namespace {
SceneLoader& Loader() { return detail::EngineAccess::ScenesOf(Engine::Get()); }
}  // namespace

void Scenes::Register(const std::string& name, Builder builder) {
    if (!builder) throw std::invalid_argument("Scenes::Register: empty builder for \"" + name + "\"");
    Loader().RegisterScene(name, std::move(builder));
}

bool Scenes::IsRegistered(const std::string& name) { return Loader().HasScene(name); }

// Needs two advances to reach 0.9 where Load needs one; either waits its turn behind loads queued
// earlier.
std::shared_ptr<SceneLoadOperation> Scenes::LoadAsync(const std::string& name) {
    return Loader().StartLoad(name, 2, true);
}

std::shared_ptr<SceneLoadOperation> Scenes::Load(const std::string& name) {
    return Loader().StartLoad(name, 1, true);
}

Scene Scenes::GetActiveScene() {
    const SceneLoader& s = Loader();
    return s.FindScene(s.ActiveScene()) ? Scene(s.ActiveScene()) : Scene();
}

// A default-made scene has id 0, which no record uses, so it is refused like an unloaded one and
// the active scene stays as it was.
bool Scenes::SetActiveScene(Scene scene) {
    SceneLoader& s = Loader();
    if (!s.FindScene(scene.GetId())) return false;
    s.SetActiveScene(scene.GetId());
    return true;
}

Scene Scenes::GetSceneByName(const std::string& name) {
    for (const auto& rec : Loader().LoadedScenes())
        if (rec.name == name) return Scene(rec.id);
    return Scene();
}

}  // namespace engine
