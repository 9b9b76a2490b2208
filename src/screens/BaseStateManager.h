#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "src/core/IStateMachineWalk.h"
#include "src/core/Notification.h"
#include "src/widgets/Payload.h"

namespace Code::StateManagement {

template <class S = void, class E = void, class A = void>
class BaseStateManager;

// The common root of every state machine; the entry component walks each through it.
template <>
class BaseStateManager<void, void, void> : public Code::Core::IStateMachineWalk {
public:
    virtual ~BaseStateManager() = default;
};

// A single-state machine: one instance of each state it knows, built once, and at most one of
// them current. Changes run the old state's exit, then the new one's entry; actions go to the
// current state. Every change and action is announced through the static notifications of
// this kind of machine. A concrete machine builds its states by calling BuildStates at the end
// of its own constructor, where its SetupStates is reached.
template <class S, class E, class A>
class BaseStateManager : public BaseStateManager<> {
public:
    // Base of this machine's states.
    class BaseState {
    public:
        explicit BaseState(BaseStateManager& stateManager) : StateManager(&stateManager) {}
        virtual ~BaseState() = default;
        BaseState(const BaseState&) = delete;
        BaseState& operator=(const BaseState&) = delete;

        virtual std::string GetName() const { return Name; }
        virtual void SetName(std::string name) { Name = std::move(name); }
        virtual void OnEnter(S* previousState, const Payload& data) = 0;
        virtual void OnExit(S* nextState, const Payload& data) = 0;
        virtual void OnAction(A action, const Payload& data) = 0;
        virtual void OnAppResume() {}
        virtual void OnAppPause() {}
        virtual void OnUpdate() {}
        virtual void OnFixedUpdate() {}
        virtual void OnLateUpdate() {}

        std::string Name;
        E Type{};
        BaseStateManager* StateManager;
    };

    inline static Code::Core::Notification<S*> OnStateEnter;
    inline static Code::Core::Notification<S*> OnStateExit;
    inline static Code::Core::Notification<S*> OnStateChanged;
    inline static Code::Core::Notification<A, const Payload&> OnStateAction;

    S* PreviousState = nullptr;
    S* CurrentState = nullptr;
    std::map<E, std::unique_ptr<S>> States;

    BaseStateManager() = default;
    ~BaseStateManager() override = default;
    BaseStateManager(const BaseStateManager&) = delete;
    BaseStateManager& operator=(const BaseStateManager&) = delete;

    virtual void SetupStates() {}
    virtual void Init() {}
    void OnAppResume() override {
        if (CurrentState) CurrentState->OnAppResume();
    }
    void OnAppPause() override {
        if (CurrentState) CurrentState->OnAppPause();
    }
    void OnUpdate() override {
        if (CurrentState) CurrentState->OnUpdate();
    }
    void OnFixedUpdate() override {
        if (CurrentState) CurrentState->OnFixedUpdate();
    }
    void OnLateUpdate() override {
        if (CurrentState) CurrentState->OnLateUpdate();
    }

    // The change itself; nullptr closes the current state. False when nothing happened.
    virtual bool ChangeState(S* state, const Payload& data = {}) {
        if (state == CurrentState) return false;
        if (S* leaving = CurrentState) {
            PreviousState = leaving;
            leaving->OnExit(state, data);
            AnnounceExit(PreviousState);
            OnStateExit.Publish(PreviousState);
        }
        if (state) {
            CurrentState = state;
            StartChangingState(state, data);
        } else {
            CurrentState = nullptr;
            AnnounceChange(nullptr);
            OnStateChanged.Publish(nullptr);
        }
        return true;
    }

    // A change by type; false for a type without a state.
    bool ChangeState(E stateType, const Payload& data = {}) {
        auto it = States.find(stateType);
        if (it == States.end()) return false;
        return ChangeState(it->second.get(), data);
    }

    void HandleAction(A action, const Payload& data = {}) {
        auto name = engine::FindEnumName(action);
        engine::Log::Info("Fired action {}", name ? std::string(*name) : std::to_string(static_cast<int>(action)));
        if (!CurrentState) return;
        CurrentState->OnAction(action, data);
        OnStateAction.Publish(action, data);
    }

    // The state registered for a type, or nullptr.
    S* GetState(E stateType) const {
        auto it = States.find(stateType);
        return it == States.end() ? nullptr : it->second.get();
    }

protected:
    virtual void StartChangingState(S* state, const Payload& data) { StartChangingState(data); }
    virtual void StartChangingState(const Payload& data) { OnStateHasChanged(data); }
    virtual void OnStateHasChanged(const Payload& data) {
        CurrentState->OnEnter(PreviousState, data);
        // Read again: the entry may itself have changed the state.
        OnStateEnter.Publish(CurrentState);
        AnnounceChange(CurrentState);
        OnStateChanged.Publish(CurrentState);
    }
    // Called just before this kind of machine announces that a state was left, and that the
    // current state changed; a concrete machine passes the news on to the layers below it.
    virtual void AnnounceExit(S*) {}
    virtual void AnnounceChange(S*) {}

    // Builds the registry around the concrete machine's SetupStates.
    void BuildStates() {
        engine::Log::Info("Setting up states...");
        SetupStates();
        engine::Log::Info("Finished setting up states.");
    }

    // Registers a state under its type.
    template <class T>
    T& AddState(std::unique_ptr<T> state) {
        T& ref = *state;
        E type = ref.Type;
        States[type] = std::move(state);
        return ref;
    }
};

}  // namespace Code::StateManagement
