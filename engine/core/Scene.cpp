/*
 * Resolves a scene handle, which holds just an id, against the current engine's loader on each
 * call, so a handle kept past a scene swap finds no record and reads as invalid.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneObject.h"

namespace engine {

bool Scene::IsValid() const {
    Engine* e = Engine::Current();
    return id_ != 0 && e && detail::EngineAccess::ScenesOf(*e).FindScene(id_);
}

std::string Scene::GetName() const {
    Engine* e = Engine::Current();
    if (!e || id_ == 0) return {};
    const auto* rec = detail::EngineAccess::ScenesOf(*e).FindScene(id_);
    return rec ? rec->name : std::string();
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    Engine* e = Engine::Current();
    if (!e || id_ == 0) return out;
    // Kept-alive objects carry scene id 0, so they are never listed here, even as roots.
    for (auto& o : detail::EngineAccess::ObjectsOf(*e).Objects())
        if (o && !o->GetTransform().GetParent() && o->GetScene().id_ == id_ && !o->IsDestroying()) out.push_back(o.get());
    return out;
}

}  // namespace engine
