#include "engine/core/Templates.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Templates::Register(const std::string& path, Builder builder) {
    if (!builder) throw std::invalid_argument("Templates::Register: empty builder for \"" + path + "\"");
    Engine::Get().State().templateBuilders[path] = std::move(builder);
}

bool Templates::Has(const std::string& path) { return Engine::Get().State().templateBuilders.count(path) > 0; }

SceneObject* Templates::Instantiate(const std::string& path, Transform* parent) {
    return Engine::Get().State().BuildTemplate(path, parent);
}

SceneObject* Templates::Instantiate(const std::string& path, SceneObject* parent) {
    return Instantiate(path, parent ? &parent->GetTransform() : nullptr);
}

}  // namespace engine
