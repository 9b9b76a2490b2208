/*
 * Connects a component to its object and to the engine's services. Enabling goes to the object
 * registry, routines to the scheduler and delayed calls to DelayedCalls, while the named
 * operations stay in the component itself. Starting work needs a running engine and throws without
 * one; stopping, cancelling and asking do nothing or answer false, so they also work during
 * shutdown.
 */
#include "engine/core/Component.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace detail {
SceneObject* CurrentConstructingOwner();
}

Component::Component() : object_(detail::CurrentConstructingOwner()) {
    // The owner is set before a derived constructor's body runs, and after this check object_ is
    // not null, so the other methods use it untested.
    if (!object_) throw std::logic_error("components are made only through SceneObject::AddComponent");
}

Component::~Component() {
    // Teardown has taken it out of the walks already; this only guards against a missed path.
    if (walks_)
        if (Engine* e = Engine::Current()) detail::EngineAccess::ObjectsOf(*e).LeaveWalks(*this);
}

Ref<SceneObject> Component::GetObjectRef() const { return Ref<SceneObject>(object_); }

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the flag is recorded; there is no activity to change yet.
    if (created_) detail::EngineAccess::ObjectsOf(Engine::Get()).ApplyActivity(*this);
}

bool Component::IsActiveAndEnabled() const {
    // Goes by enableCalled_ rather than enabled_, because the flag alone says nothing about
    // whether the object is active.
    return enableCalled_ && !IsDestroying();
}

bool Component::IsDestroying() const { return destroying_ || object_->IsDestroying(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return detail::EngineAccess::RoutinesOf(Engine::Get()).Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!handle.IsValid()) return;
    if (Engine* e = Engine::Current()) detail::EngineAccess::RoutinesOf(*e).Stop(handle.id);
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::Current()) detail::EngineAccess::RoutinesOf(*e).StopAllOf(*this);
}

void Component::RegisterOperation(const std::string& name, std::function<void()> operation) {
    if (!operation) throw std::invalid_argument(fmt::format("RegisterOperation: empty operation for \"{}\"", name));
    // Registering a name again replaces its operation. Pending calls store only the name, so they
    // run the new one.
    operations_[name] = std::move(operation);
}

void Component::Invoke(const std::string& name, float delaySeconds) {
    if (!operations_.count(name))
        throw std::invalid_argument(
            fmt::format("Invoke: no operation named \"{}\" on object \"{}\"", name, object_->GetName()));
    // An infinite delay would leave a call that never comes due. Both argument checks precede the
    // destroying test, so a wrong call throws even on a dying component, where a valid one is
    // silently dropped.
    if (!std::isfinite(delaySeconds))
        throw std::invalid_argument(fmt::format("Invoke: delay of \"{}\" is not a finite number", name));
    if (IsDestroying()) return;
    detail::EngineAccess::CallsOf(Engine::Get()).Add(*this, name, delaySeconds);
}

void Component::CancelInvoke(const std::string& name) {
    // A name limits the cancel to calls of that name; the overload below passes nullptr to cancel
    // them all.
    if (Engine* e = Engine::Current()) detail::EngineAccess::CallsOf(*e).Cancel(*this, &name);
}

void Component::CancelInvoke() {
    if (Engine* e = Engine::Current()) detail::EngineAccess::CallsOf(*e).Cancel(*this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    Engine* e = Engine::Current();
    return e && detail::EngineAccess::CallsOf(*e).IsPending(*this, &name);
}

bool Component::IsInvoking() const {
    Engine* e = Engine::Current();
    return e && detail::EngineAccess::CallsOf(*e).IsPending(*this, nullptr);
}

}  // namespace engine
