#pragma once

#include <bitset>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentWalks.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"

namespace engine {

class Component;
class SceneObject;
class Transform;

// Everything one engine instance holds; internal to the engine core.
class EngineState {
public:
    explicit EngineState(EngineMode mode);
    ~EngineState();

    // Clock.
    EngineMode mode;
    int64_t frame = 0;
    double unscaledNow = 0.0;
    double scaledNow = 0.0;
    float unscaledDelta = 0.f;
    float delta = 0.f;
    float timeScale = 1.f;
    float fixedDelta = 0.02f;
    float maxDelta = 1.f / 3.f;
    int maxFixedSteps = 8;
    int targetFrameRate = 60;
    double fixedAccumulator = 0.0;
    std::chrono::steady_clock::time_point lastRealFrame;

    // Input.
    struct InputEvent {
        enum class Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp } kind;
        Vector2 point;
        Key key = Key::Space;
    };
    std::vector<InputEvent> pendingInput;
    bool pointerHeld = false, pointerDown = false, pointerUp = false;
    Vector2 pointerPosition;
    std::bitset<static_cast<size_t>(Key::Count)> keysHeld, keysDown, keysUp;
    void LatchInput();

    // The components each frame walk visits; declared before the objects, so it outlives them.
    ComponentWalks walks;
    uint64_t lastAttachOrder = 0;

    // Objects, in creation order; freed slots are null until compacted.
    std::vector<std::unique_ptr<SceneObject>> objects;
    bool compactNeeded = false;
    void Compact();
    SceneObject* NewObject(std::string name, Transform* parent);

    // Scenes.
    struct SceneRecord {
        uint64_t id;
        std::string name;
    };
    std::vector<SceneRecord> scenes;
    uint64_t activeScene = 0;
    uint64_t nextSceneId = 1;
    uint64_t buildingScene = 0;
    std::map<std::string, Scenes::Builder> sceneBuilders;
    std::map<std::string, Templates::Builder> templateBuilders;
    std::deque<std::shared_ptr<SceneLoadOperation>> loads;
    const SceneRecord* FindScene(uint64_t id) const;
    std::shared_ptr<SceneLoadOperation> StartLoad(const std::string& name, int loadFrames, bool allowActivation);
    void AdvanceLoads();
    void SwapScene(const std::string& name);

    // Building: OnCreated waits until the outermost build ends.
    int constructionDepth = 0;
    std::vector<Ref<Component>> pendingCreate;
    void BeginConstruction() { ++constructionDepth; }
    void EndConstruction();
    SceneObject* BuildTemplate(const std::string& path, Transform* parent);

    // Lifecycle.
    void ApplyActivity(Component& component);
    void ApplyActivityToTree(SceneObject& root, bool wasActive);
    void AfterAttach(Component& component);

    // Destruction.
    std::vector<Ref<SceneObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    void MarkDestroying(SceneObject& root);
    void TearDownObject(SceneObject& root);
    void TearDownComponent(Component& component, bool removeFromObject);
    void RunDeferredDestroys();
    bool tearingDown = false;

    // Routines.
    struct RoutineEntry {
        uint64_t id = 0;
        Ref<Component> owner;
        Component* ownerAddress = nullptr;
        std::vector<Routine::Handle> stack;
        bool running = false;
        bool stopped = false;
        bool finished = false;
    };
    std::vector<std::shared_ptr<RoutineEntry>> routines;
    std::vector<std::shared_ptr<RoutineEntry>> routineBuffer;
    std::unordered_map<uint64_t, std::shared_ptr<RoutineEntry>> routinesById;
    uint64_t nextRoutineId = 1;
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(Component& owner);
    bool IsRoutineRunning(uint64_t id) const;
    void StepRoutine(const std::shared_ptr<RoutineEntry>& entry);
    bool IsReady(const detail::RoutineWait& wait) const;
    void FinishEntry(RoutineEntry& entry);
    void TickRoutines();

    // Delayed named calls.
    struct InvokeEntry {
        Ref<Component> owner;
        Component* ownerAddress = nullptr;
        std::string name;
        double due = 0.0;
        int64_t frame = 0;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<InvokeEntry>> invokes;
    void AddInvoke(Component& owner, const std::string& name, float delay);
    void CancelInvokes(Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string* name) const;
    void TickInvokes();

    // Hooks.
    struct Hook {
        uint64_t id;
        EnginePhase phase;
        int order;
        std::function<void()> fn;
        bool removed = false;
    };
    struct HookList {
        std::vector<std::shared_ptr<Hook>> hooks;
        uint64_t nextId = 1;
        void Remove(uint64_t id);
    };
    std::shared_ptr<HookList> hooks = std::make_shared<HookList>();
    void RunHooks(EnginePhase phase);
    std::vector<std::shared_ptr<Hook>> hookBuffer;

    // Frame walks over the walk lists.
    enum class Walk { FirstFrame, FixedStep, Frame, EndOfFrame };
    void WalkComponents(Walk walk);
    std::vector<Ref<Component>> SnapshotLiveComponents() const;
    void RunFrame(double unscaledDeltaSeconds);

    bool quitDelivered = false;
    bool inFrame = false;

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> extensions;
};

}  // namespace engine
