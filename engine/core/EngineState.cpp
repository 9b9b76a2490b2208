/*
 * Runs a world of scene objects frame by frame: RunFrame advances the clock, then drives input,
 * scene loads, component callbacks, routines, delayed calls and destroys in a fixed order. Objects
 * sit in one owning vector, and code that calls out to components mostly holds Ref handles, so a
 * callback may destroy what is being processed. Construction is bracketed, so components get their
 * first callbacks after the outermost template or scene is built. Teardown works the other way
 * round: callbacks over the whole tree first, memory last.
 */
#include "engine/core/EngineState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Delays arrive as floats; a wait ends when the clock is this close to its end.
constexpr double kTimeEpsilon = 1e-6;
// Rounds of deferred destroys one frame runs (destroys requested by OnDestroyed included).
constexpr int kDestroyRounds = 16;

// Visits a parent before its children. The child list is read after f has run on the node, so
// children that f adds there are visited too. f must not free objects of the tree, because the
// copy holds raw pointers.
template <class F>
void ForEachInTree(SceneObject& root, F&& f) {
    f(root);
    // Copy: f may reparent or add children.
    std::vector<Transform*> children = root.GetTransform().GetChildren();
    for (Transform* child : children) ForEachInTree(child->GetObject(), f);
}

}  // namespace

// Starts with one unnamed scene as the active one, so a root object made before any load has a
// scene to belong to.
EngineState::EngineState(EngineMode m) : mode(m), lastRealFrame(std::chrono::steady_clock::now()) {
    scenes.push_back({nextSceneId, ""});
    activeScene = nextSceneId++;
}

EngineState::~EngineState() = default;

// ---------------------------------------------------------------- input

void EngineState::LatchInput() {
    // Down and up flags last for one latch; the held flags and the pointer position carry over
    // from frame to frame.
    pointerDown = pointerUp = false;
    keysDown.reset();
    keysUp.reset();
    std::vector<InputEvent> events;
    events.swap(pendingInput);
    // Events are applied in order, so a press and a release queued for the same frame set both
    // pointerDown and pointerUp and leave pointerHeld false.
    for (const InputEvent& e : events) {
        const size_t k = static_cast<size_t>(e.key);
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                pointerDown = true;
                pointerHeld = true;
                pointerPosition = e.point;
                break;
            case InputEvent::Kind::PointerUp:
                pointerUp = true;
                pointerHeld = false;
                pointerPosition = e.point;
                break;
            case InputEvent::Kind::PointerMove:
                pointerPosition = e.point;
                break;
            case InputEvent::Kind::KeyDown:
                // A KeyDown for a key that is already held sets no new bit, so a repeating key
                // reads as one press.
                if (!keysHeld[k]) keysDown[k] = true;
                keysHeld[k] = true;
                break;
            case InputEvent::Kind::KeyUp:
                if (keysHeld[k]) keysUp[k] = true;
                keysHeld[k] = false;
                break;
        }
    }
}

// ---------------------------------------------------------------- objects

SceneObject* EngineState::NewObject(std::string name, Transform* parent) {
    auto made = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* raw = made.get();
    if (parent) {
        SceneObject& p = parent->GetObject();
        raw->sceneId_ = p.sceneId_;
        // A child added under a tree that is being destroyed starts out marked as well, and
        // AfterAttach then leaves its components uncreated.
        raw->destroying_ = p.destroying_;
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
    } else {
        raw->sceneId_ = buildingScene ? buildingScene : activeScene;
    }
    objects.push_back(std::move(made));
    return raw;
}

// TearDownObject empties slots instead of erasing them, so positions in the vector hold still
// during a destroy. RunFrame closes the gaps here as its last step.
void EngineState::Compact() {
    if (!compactNeeded) return;
    objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
    compactNeeded = false;
}

// ---------------------------------------------------------------- lifecycle

void EngineState::ApplyActivity(Component& c) {
    // Brings the callbacks in line with the component's current state: OnCreated once, on first
    // activity, then OnEnabled or OnDisabled when the state has changed. Calling it again without
    // a change does nothing.
    if (c.pendingCreate_) return;
    SceneObject& obj = *c.object_;
    if (c.IsDestroying()) return;
    const bool active = obj.IsActiveInHierarchy();
    // OnCreated and OnDisabled may destroy the component, so ref is tested before c is read again.
    Ref<Component> ref(&c);
    if (active && !c.created_) {
        c.created_ = true;
        c.OnCreated();
        if (!ref || c.IsDestroying()) return;
    }
    if (!c.created_) return;
    // Worked out afresh instead of reusing active, because OnCreated may have switched the object
    // or the component off.
    const bool shouldRun = obj.IsActiveInHierarchy() && c.enabled_;
    if (shouldRun && !c.enableCalled_) {
        // Set before the callback, so a nested ApplyActivity from inside OnEnabled finds the new
        // state and does not call it twice.
        c.enableCalled_ = true;
        walks.Sync(c);
        c.OnEnabled();
    } else if (!shouldRun && c.enableCalled_) {
        c.enableCalled_ = false;
        walks.Sync(c);
        c.OnDisabled();
        // Switching off just the component leaves its routines running; they stop here when the
        // object itself is inactive in the hierarchy.
        if (ref && !obj.IsActiveInHierarchy()) StopRoutinesOf(c);
    }
}

// Takes the root's activity from before a change and does nothing if it came out the same. The
// affected components are gathered first and called afterwards, since the callbacks may alter the
// tree or destroy its members.
void EngineState::ApplyActivityToTree(SceneObject& root, bool wasActive) {
    if (wasActive == root.IsActiveInHierarchy()) return;
    std::vector<Ref<Component>> affected;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) affected.emplace_back(c.get());
        const auto& children = o->transform_.GetChildren();
        // Pushed in reverse so that children pop in list order, each parent ahead of its children.
        // A child with activeSelf_ off was inactive before and stays so, which lets its whole
        // subtree be skipped.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->GetObject().activeSelf_) stack.push_back(&(*it)->GetObject());
    }
    for (auto& ref : affected)
        if (Component* c = ref.Get()) ApplyActivity(*c);
}

// Decides when a new component gets its first callbacks: inside a construction it waits in
// pendingCreate until the outermost EndConstruction, otherwise ApplyActivity runs before this
// returns.
void EngineState::AfterAttach(Component& c) {
    if (c.object_->destroying_) return;
    if (constructionDepth > 0) {
        c.pendingCreate_ = true;
        pendingCreate.emplace_back(&c);
        return;
    }
    ApplyActivity(c);
}

// A nested construction only lowers the depth; the outermost one releases the batch. The flags are
// cleared over the whole batch before the first ApplyActivity, so an OnCreated that switches on
// another component of the batch reaches it instead of being turned away by pendingCreate_.
void EngineState::EndConstruction() {
    if (--constructionDepth > 0) return;
    std::vector<Ref<Component>> batch;
    batch.swap(pendingCreate);
    for (auto& ref : batch)
        if (Component* c = ref.Get()) c->pendingCreate_ = false;
    for (auto& ref : batch)
        if (Component* c = ref.Get()) ApplyActivity(*c);
}

SceneObject* EngineState::BuildTemplate(const std::string& path, Transform* parent) {
    auto it = templateBuilders.find(path);
    if (it == templateBuilders.end())
        throw std::invalid_argument(fmt::format("no template registered at \"{}\"", path));
    // The root is named after the last part of the path: "ui/Button" gives "Button", and a path
    // without a slash is used whole.
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Copied, so the function being run stays alive even if the builder changes templateBuilders.
    Templates::Builder builder = it->second;
    BeginConstruction();
    SceneObject* root = nullptr;
    try {
        root = NewObject(std::move(name), parent);
        builder(*root);
    } catch (...) {
        // Torn down before the construction ends, so the handles waiting in pendingCreate are
        // empty by then and a half-built tree gets no OnCreated.
        if (root) TearDownObject(*root);
        EndConstruction();
        throw;
    }
    // EndConstruction may run callbacks that destroy the root; the handle then yields null where a
    // raw pointer would dangle.
    Ref<SceneObject> ref(root);
    EndConstruction();
    return ref.Get();
}

// ---------------------------------------------------------------- scenes

const EngineState::SceneRecord* EngineState::FindScene(uint64_t id) const {
    for (const auto& s : scenes)
        if (s.id == id) return &s;
    return nullptr;
}

std::shared_ptr<SceneLoadOperation> EngineState::StartLoad(const std::string& name, int loadFrames,
                                                          bool allowActivation) {
    if (!sceneBuilders.count(name)) throw std::invalid_argument(fmt::format("no scene registered as \"{}\"", name));
    auto op = std::make_shared<SceneLoadOperation>(name);
    op->loadFrames_ = loadFrames;
    op->allowActivation_ = allowActivation;
    loads.push_back(op);
    return op;
}

// Moves just the front load, one step per frame; the loads behind it wait. With loadFrames at 2,
// progress goes to 0.45 and then 0.9, and the swap follows in that second call if activation is
// allowed. If not, progress holds at 0.9 until it is.
void EngineState::AdvanceLoads() {
    if (loads.empty()) return;
    std::shared_ptr<SceneLoadOperation> op = loads.front();
    if (op->progress_ < 0.9f) {
        ++op->framesLoading_;
        op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->framesLoading_) / static_cast<float>(op->loadFrames_));
    }
    if (op->progress_ >= 0.9f && op->allowActivation_) {
        // Removed from the queue before the swap, so a scene builder that throws is not run again
        // on the next frame.
        loads.pop_front();
        SwapScene(op->sceneName_);
        op->progress_ = 1.f;
        op->done_ = true;
    }
}

void EngineState::SwapScene(const std::string& name) {
    // The old scenes' objects go before any object of the new scene is made.
    std::vector<Ref<SceneObject>> roots;
    // Roots with scene id 0 are passed over and outlive the swap. Handles are gathered first
    // because tearing down one root may destroy another, or add to the objects vector, through its
    // callbacks.
    for (auto& o : objects)
        if (o && o->sceneId_ != 0 && !o->transform_.parent_ && !o->torn_) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (SceneObject* o = r.Get()) TearDownObject(*o);
    scenes.clear();
    const uint64_t id = nextSceneId++;
    scenes.push_back({id, name});
    activeScene = id;
    Scenes::Builder builder = sceneBuilders.at(name);
    BeginConstruction();
    const uint64_t previousBuilding = buildingScene;
    buildingScene = id;
    try {
        builder(Scene(id));
    } catch (...) {
        buildingScene = previousBuilding;
        EndConstruction();
        throw;
    }
    buildingScene = previousBuilding;
    EndConstruction();
}

// ---------------------------------------------------------------- destruction

void EngineState::MarkDestroying(SceneObject& root) {
    ForEachInTree(root, [](SceneObject& o) { o.destroying_ = true; });
}

// Ends a component in a fixed order: out of the walks, OnDisabled if it was enabled, OnDestroyed
// if it was created, then its routines and delayed calls, and last its handles. tearing_ turns
// away a second teardown started from one of those callbacks.
void EngineState::TearDownComponent(Component& c, bool removeFromObject) {
    if (c.tearing_) return;
    c.tearing_ = true;
    Ref<Component> ref(&c);
    c.destroying_ = true;
    walks.Leave(c);
    // A std::exception from a callback is logged and dropped, so the remaining steps and the rest
    // of the tree are still torn down.
    auto guarded = [&](auto&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error("error while destroying a component of \"{}\": {}", c.object_->name_, e.what());
        }
    };
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        guarded([&] { c.OnDisabled(); });
    }
    if (!ref) return;
    if (c.created_) guarded([&] { c.OnDestroyed(); });
    if (!ref) return;
    StopRoutinesOf(c);
    CancelInvokes(c, nullptr);
    c.MarkDead();
    // Asked for when a single component goes. When the whole object goes, its components stay in
    // the list and are freed along with it.
    if (removeFromObject) {
        auto& list = c.object_->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            // Moved out before the erase, so the component's destructor runs after the list is
            // whole again.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
        }
    }
}

void EngineState::TearDownObject(SceneObject& root) {
    if (root.torn_) return;
    // The whole tree is marked before the first callback, so a component can tell that objects
    // further down are going too.
    MarkDestroying(root);
    // Calls first, over the whole tree; OnDestroyed may add objects under it, so repeat.
    for (bool more = true; more;) {
        // Each pass gathers the objects not yet torn. If OnDestroyed of a parent adds a child,
        // that child is missing from the current list but found by the next pass; the loop ends
        // with the pass that finds nothing new.
        more = false;
        std::vector<Ref<SceneObject>> tree;
        ForEachInTree(root, [&](SceneObject& o) {
            if (!o.torn_) tree.emplace_back(&o);
        });
        for (auto& ref : tree) {
            SceneObject* o = ref.Get();
            if (!o || o->torn_) continue;
            // Set before the component calls, so a callback that destroys this same object again
            // returns at once.
            o->torn_ = true;
            o->destroying_ = true;
            more = true;
            std::vector<Ref<Component>> comps;
            for (auto& c : o->components_) comps.emplace_back(c.get());
            for (auto& cref : comps)
                if (Component* c = cref.Get()) TearDownComponent(*c, false);
        }
    }
    // Then the tree leaves its parent and every handle goes empty before memory is freed.
    if (Transform* parent = root.transform_.parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root.transform_), siblings.end());
        root.transform_.parent_ = nullptr;
    }
    std::vector<SceneObject*> tree;
    ForEachInTree(root, [&](SceneObject& o) { tree.push_back(&o); });
    // Handles are emptied over the whole tree before the first slot is freed, so a destructor that
    // follows a Ref to another object of the tree finds it empty, not half destroyed.
    for (SceneObject* o : tree) {
        for (auto& c : o->components_) c->MarkDead();
        o->transform_.Kill();
        o->MarkDead();
    }
    for (auto& slot : objects) {
        // Both conditions matter when teardowns nest: an outer tree whose callbacks are still
        // running is torn but still live, so an inner teardown leaves its memory alone.
        if (slot && slot->torn_ && !slot->IsLive()) {
            slot.reset();
            compactNeeded = true;
        }
    }
}

void EngineState::RunDeferredDestroys() {
    // Each round swaps both lists out, so destroys requested by its callbacks land in the next
    // round. Whatever is left after the last round stays queued for the next frame.
    for (int round = 0; round < kDestroyRounds && (!destroyObjects.empty() || !destroyComponents.empty()); ++round) {
        std::vector<Ref<Component>> comps;
        comps.swap(destroyComponents);
        std::vector<Ref<SceneObject>> objs;
        objs.swap(destroyObjects);
        for (auto& ref : comps)
            if (Component* c = ref.Get()) TearDownComponent(*c, true);
        for (auto& ref : objs)
            if (SceneObject* o = ref.Get()) TearDownObject(*o);
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle EngineState::StartRoutine(Component& owner, Routine routine) {
    // Runs the routine up to its first wait before returning, so an exception from that part
    // reaches the caller. A routine that finishes in that stretch yields a handle that already
    // counts as not running.
    if (!routine.IsValid()) return {};
    if (tearingDown || !owner.created_ || owner.IsDestroying() || !owner.object_->IsActiveInHierarchy()) {
        Log::Error("StartRoutine refused: object \"{}\" is inactive or being destroyed", owner.object_->name_);
        return {};
    }
    auto entry = std::make_shared<RoutineEntry>();
    entry->id = nextRoutineId++;
    entry->owner = Ref<Component>(&owner);
    entry->ownerAddress = &owner;
    entry->stack.push_back(routine.Release());
    routines.push_back(entry);
    routinesById[entry->id] = entry;
    ++owner.routineCount_;
    const RoutineHandle handle{entry->id};
    StepRoutine(entry);
    return handle;
}

void EngineState::FinishEntry(RoutineEntry& entry) {
    // A coroutine must not be destroyed while it is executing. A stop from inside the routine just
    // leaves its mark, and StepRoutine calls this again once control is back.
    if (entry.running) return;
    // The innermost child is on top of the stack, so frames are destroyed from the child outwards
    // to the routine that awaits it.
    while (!entry.stack.empty()) {
        Routine::Handle h = entry.stack.back();
        entry.stack.pop_back();
        h.destroy();
    }
    if (routinesById.erase(entry.id)) {
        if (Component* owner = entry.owner.Get()) --owner->routineCount_;
    }
}

void EngineState::StopRoutine(uint64_t id) {
    auto it = routinesById.find(id);
    if (it == routinesById.end()) return;
    std::shared_ptr<RoutineEntry> entry = it->second;
    entry->stopped = true;
    FinishEntry(*entry);
}

void EngineState::StopRoutinesOf(Component& owner) {
    if (owner.routineCount_ <= 0) return;
    // Gathered into a separate list because destroying a frame runs the destructors of its locals,
    // and those may start or stop other routines.
    std::vector<std::shared_ptr<RoutineEntry>> mine;
    for (auto& e : routines)
        if (e->ownerAddress == &owner && !e->stopped && !e->finished) mine.push_back(e);
    for (auto& e : mine) {
        e->stopped = true;
        FinishEntry(*e);
    }
    owner.routineCount_ = 0;
}

bool EngineState::IsRoutineRunning(uint64_t id) const {
    auto it = routinesById.find(id);
    return it != routinesById.end() && !it->second->stopped && !it->second->finished;
}

bool EngineState::IsReady(const detail::RoutineWait& wait) const {
    using K = detail::RoutineWait::Kind;
    if (wait.kind == K::None) return true;
    // Apart from None, no wait ends in the frame it began, so a wait of zero seconds resumes on
    // the next frame at the earliest.
    if (frame <= wait.suspendedAtFrame) return false;
    switch (wait.kind) {
        case K::Frame: return true;
        // The tolerance absorbs rounding: a wait until 2.0 is over at 1.9999995, since adding 1e-6
        // passes the mark.
        case K::ScaledTime: return scaledNow + kTimeEpsilon >= wait.until;
        case K::UnscaledTime: return unscaledNow + kTimeEpsilon >= wait.until;
        case K::Condition: return !wait.condition || wait.condition();
        // A routine that finished, was stopped or was never known counts as not running, so
        // waiting on it ends.
        case K::Other: return !IsRoutineRunning(wait.other.id);
        case K::None: return true;
    }
    return true;
}

// Resumes the innermost coroutine and keeps going while work can be done at once. A new child is
// pushed and resumed in the same step, and a finished child hands control straight back to its
// parent. The loop leaves when a coroutine suspends on a wait, the routine is stopped or the
// outermost one is done.
void EngineState::StepRoutine(const std::shared_ptr<RoutineEntry>& entry) {
    if (entry->stopped || entry->finished || entry->running) return;
    std::exception_ptr failure;
    entry->running = true;
    while (!entry->stack.empty()) {
        Routine::Handle h = entry->stack.back();
        h.resume();
        if (entry->stopped) break;
        auto& promise = h.promise();
        if (promise.pendingChild) {
            entry->stack.push_back(std::exchange(promise.pendingChild, {}));
            continue;
        }
        if (!h.done()) break;
        // Copied out first, because the promise lives inside the frame that destroy frees.
        std::exception_ptr error = promise.error;
        entry->stack.pop_back();
        h.destroy();
        if (entry->stack.empty()) {
            entry->finished = true;
            failure = error;
            break;
        }
        // The child's error goes to its parent, which the next turn of the loop resumes. Only an
        // error of the outermost coroutine becomes failure.
        entry->stack.back().promise().childError = error;
    }
    entry->running = false;
    if (entry->stopped || entry->finished) FinishEntry(*entry);
    // Rethrown last, when the frames are destroyed and the entry has left routinesById.
    if (failure) std::rethrow_exception(failure);
}

void EngineState::TickRoutines() {
    std::vector<std::shared_ptr<RoutineEntry>>& snapshot = routineBuffer;
    // Works on a copy, since a resumed routine may start others and grow the list. Those have
    // already run their first part and get their first readiness check next frame.
    snapshot.assign(routines.begin(), routines.end());
    struct Release {
        std::vector<std::shared_ptr<RoutineEntry>>& list;
        ~Release() { list.clear(); }
    } release{snapshot};
    std::exception_ptr failure;
    for (auto& e : snapshot) {
        if (e->stopped || e->finished) continue;
        Component* owner = e->owner.Get();
        // An owner that is gone or whose object is inactive ends the routine here; the component's
        // own enabled_ flag plays no part.
        if (!owner || owner->IsDestroying() || !owner->object_->IsActiveInHierarchy()) {
            e->stopped = true;
            FinishEntry(*e);
            continue;
        }
        if (e->stack.empty() || !IsReady(e->stack.back().promise().wait)) continue;
        try {
            StepRoutine(e);
        } catch (...) {
            // One failing routine does not hold up the others. The first exception is kept and
            // rethrown after the list is pruned; later ones from the same tick are dropped.
            if (!failure) failure = std::current_exception();
        }
    }
    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [](const auto& e) { return (e->stopped || e->finished) && !e->running; }),
                   routines.end());
    if (failure) std::rethrow_exception(failure);
}

// ---------------------------------------------------------------- delayed calls

void EngineState::AddInvoke(Component& owner, const std::string& name, float delay) {
    auto e = std::make_shared<InvokeEntry>();
    e->owner = Ref<Component>(&owner);
    e->ownerAddress = &owner;
    e->name = name;
    // A negative delay counts as 0. The due time is on the scaled clock, so a time scale of 0
    // holds the call back.
    e->due = scaledNow + std::max(0.f, delay);
    // TickInvokes asks for a later frame than this one, so even a call with no delay waits for the
    // next frame.
    e->frame = frame;
    invokes.push_back(std::move(e));
    ++owner.invokeCount_;
}

// A null name cancels every pending call of the owner. The count kept on the owner saves scanning
// the list when there are none.
void EngineState::CancelInvokes(Component& owner, const std::string* name) {
    if (owner.invokeCount_ <= 0) return;
    for (auto& e : invokes) {
        if (e->cancelled || e->ownerAddress != &owner) continue;
        if (name && e->name != *name) continue;
        e->cancelled = true;
        --owner.invokeCount_;
    }
    invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const auto& e) { return e->cancelled; }),
                  invokes.end());
}

bool EngineState::IsInvoking(const Component& owner, const std::string* name) const {
    if (owner.invokeCount_ <= 0) return false;
    for (const auto& e : invokes)
        if (!e->cancelled && e->ownerAddress == &owner && (!name || e->name == *name)) return true;
    return false;
}

void EngineState::TickInvokes() {
    // Due calls are copied out because a called function may add or cancel delayed calls, which
    // changes invokes. One cancelled by an earlier call of the same tick is skipped through its
    // flag.
    std::vector<std::shared_ptr<InvokeEntry>> due;
    for (auto& e : invokes)
        if (!e->cancelled && frame > e->frame && scaledNow + kTimeEpsilon >= e->due) due.push_back(e);
    if (due.empty()) return;
    // Earliest first; equal times in the order they were asked for.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (auto& e : due) {
        if (e->cancelled) continue;
        // Marked before the call, so IsInvoking no longer counts it while it runs and a call that
        // throws is not repeated.
        e->cancelled = true;
        Component* owner = e->owner.Get();
        if (!owner) continue;
        --owner->invokeCount_;
        if (owner->IsDestroying()) continue;
        // The name is looked up when the call falls due, not when it was requested: an operation
        // replaced meanwhile runs in its new form, and an unknown name is dropped.
        auto op = owner->operations_.find(e->name);
        if (op == owner->operations_.end()) continue;
        // Copied, because the call may destroy the owner or change its operations while the
        // function is still running.
        std::function<void()> fn = op->second;
        fn();
    }
    invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const auto& e) { return e->cancelled; }),
                  invokes.end());
}

// ---------------------------------------------------------------- hooks

void EngineState::HookList::Remove(uint64_t id) {
    for (auto it = hooks.begin(); it != hooks.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            hooks.erase(it);
            return;
        }
    }
}

void EngineState::RunHooks(EnginePhase phase) {
    // The phases run one after another, never inside each other, so they share a buffer.
    std::vector<std::shared_ptr<Hook>>& snapshot = hookBuffer;
    // The snapshot keeps hooks alive while the phase runs. Remove erases from the list but also
    // sets removed, and that flag is what stops a hook already copied here.
    snapshot.clear();
    for (auto& h : hooks->hooks)
        if (h->phase == phase) snapshot.push_back(h);
    struct Release {
        std::vector<std::shared_ptr<Hook>>& list;
        ~Release() { list.clear(); }
    } release{snapshot};
    for (auto& h : snapshot)
        if (!h->removed) h->fn();
}

// ---------------------------------------------------------------- frame

std::vector<Ref<Component>> EngineState::SnapshotLiveComponents() const {
    std::vector<Ref<Component>> out;
    for (const auto& o : objects) {
        if (!o || o->destroying_) continue;
        for (const auto& c : o->components_)
            if (c->created_ && !c->destroying_) out.emplace_back(c.get());
    }
    return out;
}

void EngineState::WalkComponents(Walk walk) {
    ComponentWalks::Walk list = ComponentWalks::FirstFrame;
    // Stays 0 for the first-frame walk, which turns off the idle check at the end of the loop.
    uint8_t idle = 0;
    switch (walk) {
        case Walk::FirstFrame: break;
        case Walk::FixedStep:
            list = ComponentWalks::FixedStep;
            idle = Component::kIdleFixedStep;
            break;
        case Walk::Frame:
            list = ComponentWalks::Frame;
            idle = Component::kIdleFrame;
            break;
        case Walk::EndOfFrame:
            list = ComponentWalks::EndOfFrame;
            idle = Component::kIdleEndOfFrame;
            break;
    }
    // The list stays put during the walk: who leaves turns its entry empty before it can go,
    // who joins waits for the next walk. So reading an entry again after a call is safe.
    const std::vector<ComponentWalks::Entry>& entries = walks.Begin(list);
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = entries[i].component;
        if (!c || !c->enableCalled_ || c->IsDestroying()) continue;
        switch (walk) {
            case Walk::FirstFrame:
                if (c->started_) break;
                // Set before the callback, so OnFirstFrame is not called a second time even if it
                // throws.
                c->started_ = true;
                walks.Sync(*c);
                c->OnFirstFrame();
                break;
            case Walk::FixedStep:
                // A component enabled after this frame's first-frame walk has not started yet, so
                // it gets no step, frame or end-of-frame call until OnFirstFrame has run in a
                // later frame.
                if (c->started_) c->OnFixedStep();
                break;
            case Walk::Frame:
                if (c->started_) c->OnFrame();
                break;
            case Walk::EndOfFrame:
                if (c->started_) c->OnEndOfFrame();
                break;
        }
        // A class without work at this call learns it on the first call and leaves the walk.
        if (idle && entries[i].component == c && (c->idleWalks_ & idle)) walks.Sync(*c);
    }
}

void EngineState::RunFrame(double unscaledDeltaSeconds) {
    // Frames cannot nest: the routine and hook buffers, the walks and the clock are shared by the
    // whole frame. The scope object clears the flag even when a callback throws, so the next frame
    // can run.
    if (inFrame) throw std::logic_error("RunFrame called from inside a frame");
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(inFrame);
    ++frame;
    // NaN, infinite and negative lengths count as 0, and long ones are cut to maxDelta. With a
    // time scale of 0.5, a 0.1 s frame adds 0.1 to unscaledNow and 0.05 to scaledNow.
    double d = std::isfinite(unscaledDeltaSeconds) ? std::max(0.0, unscaledDeltaSeconds) : 0.0;
    d = std::min(d, static_cast<double>(maxDelta));
    unscaledDelta = static_cast<float>(d);
    delta = unscaledDelta * timeScale;
    unscaledNow += d;
    scaledNow += d * timeScale;

    // Runs ahead of LatchInput so that events queued by these hooks count in this same frame.
    RunHooks(EnginePhase::BeginFrame);
    LatchInput();
    // A scene swapped in here is complete before the first-frame walk, so its active components
    // start in the same frame.
    AdvanceLoads();
    WalkComponents(Walk::FirstFrame);

    if (fixedDelta <= 0.f || timeScale <= 0.f) {
        fixedAccumulator = 0.0;
    } else {
        // Time short of a full step is carried over: with a fixed delta of 0.02, a 0.05 s frame
        // runs two steps and leaves 0.01 for the next frame.
        fixedAccumulator += delta;
        int steps = 0;
        // fixedDelta is read again on every turn because a step's callbacks may change it.
        while (fixedDelta > 0.f && fixedAccumulator + kTimeEpsilon >= fixedDelta) {
            // A frame that reaches the limit drops its remaining time, so one slow frame does not
            // load the following ones with extra steps.
            if (steps == maxFixedSteps) {
                fixedAccumulator = 0.0;
                break;
            }
            WalkComponents(Walk::FixedStep);
            RunHooks(EnginePhase::FixedStep);
            fixedAccumulator -= fixedDelta;
            ++steps;
        }
    }

    WalkComponents(Walk::Frame);
    TickRoutines();
    TickInvokes();
    RunHooks(EnginePhase::Frame);
    WalkComponents(Walk::EndOfFrame);
    RunHooks(EnginePhase::EndOfFrame);
    // Destroys queued earlier in the frame take effect here, so their targets are still present
    // for the EndOfFrame hooks and gone before the Render hooks.
    RunDeferredDestroys();
    RunHooks(EnginePhase::Render);
    Compact();
}

}  // namespace engine
