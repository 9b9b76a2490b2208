#include "engine/core/Component.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace detail {
SceneObject* CurrentConstructingOwner();
}

Component::Component() : object_(detail::CurrentConstructingOwner()) {
    if (!object_) throw std::logic_error("components are made only through SceneObject::AddComponent");
}

Component::~Component() {
    // Teardown has taken it out of the walks already; this only guards against a missed path.
    if (walks_)
        if (Engine* e = Engine::Current()) e->State().walks.Leave(*this);
}

Ref<SceneObject> Component::GetObjectRef() const { return Ref<SceneObject>(object_); }

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (created_) Engine::Get().State().ApplyActivity(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enableCalled_ && !IsDestroying();
}

bool Component::IsDestroying() const { return destroying_ || object_->IsDestroying(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Get().State().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!handle.IsValid()) return;
    if (Engine* e = Engine::Current()) e->State().StopRoutine(handle.id);
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::Current()) e->State().StopRoutinesOf(*this);
}

void Component::RegisterOperation(const std::string& name, std::function<void()> operation) {
    if (!operation) throw std::invalid_argument(fmt::format("RegisterOperation: empty operation for \"{}\"", name));
    operations_[name] = std::move(operation);
}

void Component::Invoke(const std::string& name, float delaySeconds) {
    if (!operations_.count(name))
        throw std::invalid_argument(
            fmt::format("Invoke: no operation named \"{}\" on object \"{}\"", name, object_->GetName()));
    if (!std::isfinite(delaySeconds))
        throw std::invalid_argument(fmt::format("Invoke: delay of \"{}\" is not a finite number", name));
    if (IsDestroying()) return;
    Engine::Get().State().AddInvoke(*this, name, delaySeconds);
}

void Component::CancelInvoke(const std::string& name) {
    if (Engine* e = Engine::Current()) e->State().CancelInvokes(*this, &name);
}

void Component::CancelInvoke() {
    if (Engine* e = Engine::Current()) e->State().CancelInvokes(*this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    Engine* e = Engine::Current();
    return e && e->State().IsInvoking(*this, &name);
}

bool Component::IsInvoking() const {
    Engine* e = Engine::Current();
    return e && e->State().IsInvoking(*this, nullptr);
}

}  // namespace engine
