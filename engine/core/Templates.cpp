/*
 * Static front that registers and builds templates through the current engine's SceneLoader,
 * looked up afresh on each call.
 */
#include "engine/core/Templates.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
SceneLoader& Loader() { return detail::EngineAccess::ScenesOf(Engine::Get()); }
}  // namespace

void Templates::Register(const std::string& path, Builder builder) {
    // Rejected here because an empty std::function would otherwise throw only when called, far
    // from the registration at fault.
    if (!builder) throw std::invalid_argument("Templates::Register: empty builder for \"" + path + "\"");
    Loader().RegisterTemplate(path, std::move(builder));
}

bool Templates::Has(const std::string& path) { return Loader().HasTemplate(path); }

SceneObject* Templates::Instantiate(const std::string& path, Transform* parent) {
    return Loader().BuildTemplate(path, parent);
}

// A null parent is passed on as a null Transform, which makes the instance a root.
SceneObject* Templates::Instantiate(const std::string& path, SceneObject* parent) {
    return Instantiate(path, parent ? &parent->GetTransform() : nullptr);
}

}  // namespace engine
