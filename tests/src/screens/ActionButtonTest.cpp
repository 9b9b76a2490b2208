/*
 * Presses game and window action buttons directly and checks what comes out: the click sound, the
 * action sent to the page or window machine, the button's own notification and the colour of its
 * image. The fixture puts a routine runner and a cut-down Main owning both machines on one object,
 * then subscribes to three static events and writes them as short texts into a single log, so a
 * test compares order as well as content. The subscriptions capture the fixture and therefore have
 * to end before it does.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Main.h"
#include "src/core/RoutineRunner.h"
#include "src/progression/SoundManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/windows/SettingsWindowStateController.h"
#include "src/widgets/UIHelper.h"
#include "tests/support/TestEnvironment.h"

namespace Code::StateManagement {
namespace {

using Code::Data::GameplayData::ButtonType;
using Code::Data::GameplayData::SoundClipType;

// An entry component that only carries the two machines, without start-up or managers.
class MachinesOnlyMain : public Code::Core::Main {
public:
    // Left empty so the start-up work of the base class does not run on the first frame.
    void OnFirstFrame() override {}
    void MakeMachines(Code::Core::IRoutineRunner& runner) {
        windows_ = std::make_unique<Code::StateManagement::WindowStateManager>();
        pages_ = std::make_unique<Code::StateManagement::GameStateManager>(runner);
        // Main's pointers only borrow the machines; the unique pointers own them. Called again
        // after DropMachines, this puts new machines behind the same pointers while the buttons
        // stay as they are.
        WindowStateManager = windows_.get();
        GameStateManager = pages_.get();
    }
    // Destroys both machines, pages first, as the game's end does.
    void DropMachines() {
        // Cleared before the machines are destroyed, so anything that looks them up through Main
        // meanwhile finds null and not a machine being torn down.
        GameStateManager = nullptr;
        WindowStateManager = nullptr;
        pages_.reset();
        windows_.reset();
    }

private:
    // Members are destroyed in reverse order, so declaring the windows first keeps the pages-first
    // order even when DropMachines was not called.
    std::unique_ptr<Code::StateManagement::WindowStateManager> windows_;
    std::unique_ptr<Code::StateManagement::GameStateManager> pages_;
};

// The two state machines reached through Main, the interface root with the shipped colour
// table, and a log of what presses send: page actions, window actions and click sounds.
class ActionButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "action_buttons"});

        engine::SceneObject* object = engine::CreateObject("Main");
        // The runner has to exist before MakeMachines, because the page machine takes a reference
        // to it.
        runner_ = object->AddComponent<Code::Core::RoutineRunner>();
        main_ = object->AddComponent<MachinesOnlyMain>();
        main_->MakeMachines(*runner_);

        ids_.push_back(GameStateManager::GameAction.Subscribe(
            [this](Code::StateManagement::GameAction action, const Payload& data) {
                // The number is the enum value, followed by the payload if it is an int:
                // SummoningSequence carrying 7 is logged as "game 36 7".
                log_.push_back("game " + std::to_string(static_cast<int>(action)) + PayloadText(data));
            }));
        windowIds_.push_back(WindowStateMachine::OnStateAction.Subscribe([this](WindowAction action, const Payload& data) {
            log_.push_back("window " + std::to_string(static_cast<int>(action)) + PayloadText(data));
        }));
        soundId_ = Code::Managers::SoundManager::OnPlaySound.Subscribe(
            [this](SoundClipType type, std::optional<float>) { log_.push_back("sound " + std::to_string(static_cast<int>(type))); });
    }
    void TearDown() override {
        // The events are static and outlive the fixture; a handler left behind would write into a
        // log that no longer exists.
        for (uint64_t id : ids_) GameStateManager::GameAction.Unsubscribe(id);
        for (uint64_t id : windowIds_) WindowStateMachine::OnStateAction.Unsubscribe(id);
        Code::Managers::SoundManager::OnPlaySound.Unsubscribe(soundId_);
        // The engine goes first, while the environment still stands. Left to the member order, the
        // environment would be destroyed before it.
        engine_.reset();
        env_.reset();
    }

    static std::string PayloadText(const Payload& data) {
        // The pointer form of any_cast gives null for an empty payload or another type instead of
        // throwing. Empty adds nothing to the entry, while an unexpected type shows up as " ?" and
        // fails the comparison.
        if (const int* n = std::any_cast<int>(&data)) return " " + std::to_string(*n);
        return data.has_value() ? " ?" : "";
    }

    // A button on an image of the given colour; with a preset, made while the interface root
    // exists, so the preset colours it as it is created.
    template <class B>
    B* MakeButton(engine::Color color = {0.2f, 0.4f, 0.6f, 1.f}, ButtonType preset = ButtonType::None) {
        engine::SceneObject* object = engine::CreateObject("Button");
        engine::RectOf(*object);
        object->AddComponent<engine::Image>()->color = color;
        // Inactive while it is put together, so the preset is already in place when the button
        // becomes active.
        object->SetActive(false);
        B* button = object->AddComponent<B>();
        button->_buttonType = preset;
        object->SetActive(true);
        return button;
    }
    Code::Core::UIHelper& InterfaceRoot() {
        auto* ui = engine::CreateObject("UIHelper")->AddComponent<Code::Core::UIHelper>();
        ui->ColorCollection = Code::Data::GameplayData::ProjectColorCollection::Load();
        return *ui;
    }
    static engine::Color ImageColor(engine::Component& button) {
        return button.GetObject().GetComponent<engine::Image>()->color;
    }
    // Calls the click handler directly, without a pointer hitting the image first, so a press that
    // does nothing was turned down by the button itself.
    void Press(engine::Button& button) {
        engine::PointerEventData event;
        button.OnPointerClick(event);
    }

    // Built with the fixture, before SetUp runs, because creating scene objects there needs a
    // living engine.
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
    std::optional<testsupport::TestEnvironment> env_;
    MachinesOnlyMain* main_ = nullptr;
    Code::Core::RoutineRunner* runner_ = nullptr;
    std::vector<std::string> log_;
    std::vector<uint64_t> ids_, windowIds_;
    uint64_t soundId_ = 0;
};

TEST_F(ActionButtonTest, PressesSendTheLastRegistrationWithItsSoundToTheirMachine) {
    auto* game = MakeButton<GameActionButton>();
    auto* window = MakeButton<WindowActionButton>();
    int notified = 0;
    game->OnClickToActionButton.Subscribe([&notified] { ++notified; });

    // Never registered: the notification only.
    Press(*game);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(notified, 1);

    game->RegisterClick(GameAction::FloatingInfoLine, Payload(1), SoundClipType::Btn_Click);
    // Replaces the registration above: the log later shows 36 with payload 7 and sound 101, and no
    // trace of FloatingInfoLine or its payload 1.
    game->RegisterClick(GameAction::SummoningSequence, Payload(7), SoundClipType::Btn_Back);
    window->RegisterClick(WindowAction::Exit, {}, SoundClipType::Btn_Back);
    Press(*game);
    // The settings window is built from this template, so it is registered before the state
    // change. The window has to be open for Exit to have something to close.
    engine::Templates::Register("UI/Windows/win_Settings",
                                [](engine::SceneObject& root) { root.AddComponent<SettingsWindowStateController>(); });
    ASSERT_TRUE(main_->WindowStateManager->ChangeState(WindowStateType::Settings));
    Press(*window);
    // The sound comes before the action in each pair. Exit was registered with an empty payload,
    // so its entry ends after the number.
    EXPECT_EQ(log_, (std::vector<std::string>{"sound 101", "game 36 7", "sound 101", "window 2"}));
    EXPECT_EQ(main_->WindowStateManager->CurrentState, nullptr) << "Exit closes the window";
    // Counts both presses of the game button, the unregistered and the registered one; the window
    // button's press does not reach this subscriber.
    EXPECT_EQ(notified, 2);
}

// A machine that is gone takes no more presses; a newer one takes them from then on.
TEST_F(ActionButtonTest, PressesGoToTheMachinesThatAreStillThere) {
    auto* game = MakeButton<GameActionButton>();
    auto* window = MakeButton<WindowActionButton>();
    game->RegisterClick(GameAction::Summon, {}, SoundClipType::Btn_Click);
    window->RegisterClick(WindowAction::Exit, {}, SoundClipType::Btn_Click);

    // Both buttons were registered while the machines existed. The registrations stay with the
    // buttons, so a press still plays its sound (100 twice) but no action follows.
    main_->DropMachines();
    Press(*game);
    Press(*window);
    EXPECT_EQ(log_, (std::vector<std::string>{"sound 100", "sound 100"}));

    log_.clear();
    // Nothing is registered again: the old buttons reach the new machines, so the machine is
    // looked up at the press and not remembered from the registration.
    main_->MakeMachines(*runner_);
    engine::Templates::Register("UI/Windows/win_Settings",
                                [](engine::SceneObject& root) { root.AddComponent<SettingsWindowStateController>(); });
    ASSERT_TRUE(main_->WindowStateManager->ChangeState(WindowStateType::Settings));
    Press(*game);
    Press(*window);
    EXPECT_EQ(log_, (std::vector<std::string>{"sound 100", "game 29", "sound 100", "window 2"}));
}

TEST_F(ActionButtonTest, AButtonThatCannotActSendsNothing) {
    struct Case {
        const char* name;
        bool interactable;
        bool clickHandlerDisables;
        int notified;
    };
    // The notification count tells the cases apart. A button that is already off ignores the press
    // entirely, giving 0. One switched off by its own click handler has taken the click and still
    // notifies, giving 1, but sends neither sound nor action.
    for (const Case& c : {Case{"not interactable", false, false, 0}, Case{"disabled by its own click", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        log_.clear();
        auto* button = MakeButton<GameActionButton>();
        button->RegisterClick(GameAction::Summon, {}, SoundClipType::Btn_Click);
        button->SetInteractable(c.interactable);
        // Runs in the middle of the press, so whether the button may act has to be judged after
        // the click listeners have run.
        if (c.clickHandlerDisables) button->onClick.AddListener([button] { button->SetInteractable(false); });
        int notified = 0;
        button->OnClickToActionButton.Subscribe([&notified] { ++notified; });
        Press(*button);
        EXPECT_TRUE(log_.empty());
        EXPECT_EQ(notified, c.notified);
    }
}

TEST_F(ActionButtonTest, TheDisabledLookAndThePresetsComeBackToTheRightColour) {
    const engine::Color own{0.2f, 0.4f, 0.6f, 1.f};
    // Without a preset the button keeps its template's colour.
    auto* plain = MakeButton<GameActionButton>(own);
    plain->SetInteractable(false);
    plain->SetInteractable(true);
    EXPECT_EQ(ImageColor(*plain), own);

    // Created only now, so the plain button above was made with no colour table in reach, while
    // the next one finds it on activation.
    Code::Core::UIHelper& ui = InterfaceRoot();
    const engine::Color green = ui.ColorCollection.GetButtonColor(ButtonType::GreenButton);
    const engine::Color red = ui.ColorCollection.GetButtonColor(ButtonType::RedButton);
    // With equal colours the check for red further down could not tell a new preset from the old
    // one.
    ASSERT_NE(green, red);

    auto* preset = MakeButton<WindowActionButton>(own, ButtonType::GreenButton);
    EXPECT_EQ(ImageColor(*preset), green);
    preset->SetInteractable(false);
    // The inactive colour is put on the image itself, and the button's disabled tint is white.
    EXPECT_EQ(ImageColor(*preset), ui.ColorCollection.inactiveButtonColor);
    EXPECT_EQ(preset->colors.disabledColor, engine::Color::White());
    // The preset changes while the button is off. After another off and on the image must be red:
    // neither the earlier green nor the inactive colour may have been kept as the one to restore.
    preset->SetButtonType(ButtonType::RedButton, false);
    preset->SetInteractable(false);
    preset->SetInteractable(true);
    EXPECT_EQ(ImageColor(*preset), red);

    // None is stored and changes no colour.
    preset->SetButtonType(ButtonType::None, false);
    EXPECT_EQ(preset->_buttonType, ButtonType::None);
    EXPECT_EQ(ImageColor(*preset), red);
    // Switching on after None keeps the last preset's red and does not fall back to the template's
    // own colour.
    preset->SetInteractable(true);
    EXPECT_EQ(ImageColor(*preset), red);
}

}  // namespace
}  // namespace Code::StateManagement
