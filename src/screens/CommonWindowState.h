#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "src/screens/BaseWindowState.h"
#include "src/widgets/UIHelper.h"

namespace Code::StateManagement {

// A window with a view of class T, made from the template "UI/Windows/" + its name under the
// interface root's window parent on entry and destroyed on exit.
template <class T>
class CommonWindowState : public BaseWindowState {
public:
    inline static const std::string WindowResourcePath = "UI/Windows/";

    using BaseWindowState::BaseWindowState;

    engine::Ref<T> WindowController;

    void OnEnter(BaseWindowState* previousState, const Payload& data) override { LoadAndSetController(); }
    void OnExit(BaseWindowState* nextState, const Payload& data) override {
        if (T* view = WindowController.Get()) engine::Destroy(&view->GetObject());
    }
    void SetDependencies() override {}
    BaseWindowStateController* View() const override { return WindowController.Get(); }

    void LoadAndSetController() {
        engine::Transform* parent = nullptr;
        if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) parent = ui->windowParent.Get();
        engine::SceneObject* view = engine::Templates::Instantiate(WindowResourcePath + GetName(), parent);
        view->SetName(GetName());
        WindowController = engine::Ref<T>(view->GetComponent<T>());
    }
};

}  // namespace Code::StateManagement
