/*
 * Covers two parts of the interface: the helper that hangs notification badges on elements, and
 * the interface root with its tutorial texts, floating line and canvases. A badge is made from a
 * template, becomes a child of its element and carries a type that decides which event takes it
 * back to the pool: a window closing, a page being left, or an explicit return. The page events
 * are published directly, so no page machine is needed. Both fixtures hold a headless engine as a
 * member, which therefore exists before SetUp creates objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "src/core/NotificationBadgeUIHelper.h"
#include "src/core/PageNotifications.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/windows/SettingsWindowState.h"
#include "src/widgets/UIHelper.h"
#include "tests/support/TestEnvironment.h"

namespace Code::Core {
namespace {


class Badges : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.openStore = false});
        // An empty builder is enough: the tests look only at a badge's identity, parent and active
        // state.
        engine::Templates::Register("UI/RedDot", [](engine::SceneObject&) {});
        root = engine::CreateObject("Root");
        // The transform given here is where returned badges are parked, as the first test checks
        // through the parent.
        badges.Init(std::string("UI/RedDot"), &root->GetTransform());
    }
    void TearDown() override { env_.reset(); }
    std::optional<testsupport::TestEnvironment> env_;
    engine::Transform& Element(const char* name) { return engine::CreateObject(name)->GetTransform(); }
    // Stands in for a page change: the helper reacts to this event by itself, without a call from
    // the test.
    void LeavePage() { PageNotifications::OnPageExit.Publish(); }

    engine::Engine engine{engine::EngineMode::Headless};
    engine::SceneObject* root = nullptr;
    // Declared after the engine, so it is destroyed first, while the engine still exists.
    NotificationBadgeUIHelper badges;
};

TEST_F(Badges, OneBadgePerElementReTaggedInPlace) {
    engine::Transform& button = Element("Button");
    badges.SetNotification(button, NotificationType::WindowNotification);
    engine::SceneObject* badge = badges.BadgeOf(button);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetTransform().GetParent(), &button);
    // Setting the same type again neither swaps the badge nor adds a second child.
    badges.SetNotification(button, NotificationType::WindowNotification);
    EXPECT_EQ(badges.BadgeOf(button), badge);
    EXPECT_EQ(button.GetChildCount(), 1u);

    // Re-tagged as a page badge: closing a window leaves it, leaving the page takes it.
    badges.SetNotification(button, NotificationType::StateNotification);
    badges.ClearNotificationOnWindowChange();
    EXPECT_EQ(badges.BadgeOf(button), badge);
    // A return that names another type than the badge now carries is ignored, so a late window
    // clean-up cannot take a page badge.
    badges.ReturnToPool(button, NotificationType::WindowNotification);
    EXPECT_TRUE(badge->IsActiveSelf());
    LeavePage();
    EXPECT_EQ(badges.BadgeOf(button), nullptr);
    // Returned means hidden and moved back under the root, not destroyed; the object waits there
    // for its next element.
    EXPECT_FALSE(badge->IsActiveSelf());
    EXPECT_EQ(badge->GetTransform().GetParent(), &root->GetTransform());
}

TEST_F(Badges, LeavingAPageReturnsPageBadgesAndTheLastReturnedIsReusedFirst) {
    engine::Transform& a = Element("A");
    engine::Transform& b = Element("B");
    engine::Transform& kept = Element("Kept");
    badges.SetNotification(a, NotificationType::StateNotification);
    badges.SetNotification(b, NotificationType::StateNotification);
    // Type None belongs to neither a page nor a window, so the two page exits below leave this
    // badge alone and only the explicit return at the end removes it.
    badges.SetNotification(kept, NotificationType::None);
    engine::SceneObject* second = badges.BadgeOf(b);
    LeavePage();
    // The badges of A and B are back; the one on Kept is still in use and does not count.
    EXPECT_EQ(badges.PoolSize(), 2u);
    EXPECT_NE(badges.BadgeOf(kept), nullptr);
    LeavePage();
    EXPECT_NE(badges.BadgeOf(kept), nullptr);
    badges.SetNotification(a, NotificationType::StateNotification);
    // A now wears the badge that B had, because the pool gives out the most recently returned one
    // first.
    EXPECT_EQ(badges.BadgeOf(a), second);
    badges.ReturnToPool(kept, NotificationType::None);
    EXPECT_EQ(badges.BadgeOf(kept), nullptr);
}

TEST_F(Badges, ClosingAWindowReturnsItsBadges) {
    engine::Templates::Register("UI/Windows/win_Settings", [](engine::SceneObject& r) {
        r.AddComponent<Code::StateManagement::SettingsWindowStateController>();
    });
    Code::StateManagement::WindowStateManager windows;
    windows.ChangeState(Code::StateManagement::WindowStateType::Settings);
    engine::Transform& close = Element("Close");
    badges.SetNotification(close, NotificationType::WindowNotification);
    // The cast names the overload that takes a state, and null means that no window follows. The
    // closing alone brings the badge back; the test never calls the helper for it.
    windows.ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr));
    EXPECT_EQ(badges.BadgeOf(close), nullptr);
    EXPECT_EQ(badges.PoolSize(), 1u);
}

TEST_F(Badges, ABadgeGoneWithItsElementIsNeverShownAgain) {
    engine::Transform& doomed = Element("Doomed");
    badges.SetNotification(doomed, NotificationType::StateNotification);
    // A Ref turns false once its object is gone, where a plain pointer would dangle and could not
    // be tested.
    engine::Ref<engine::SceneObject> badge(badges.BadgeOf(doomed));
    engine::Destroy(&doomed.GetObject());
    // The destruction is carried through by a frame. The badge is a child of the element and goes
    // with it.
    engine.RunFrame();
    EXPECT_FALSE(badge);
    // The page's exit skips it; a new element gets a new badge of its own.
    LeavePage();
    // Both counts are zero: the dead badge is neither pooled for reuse nor still listed as in use.
    EXPECT_EQ(badges.PoolSize(), 0u);
    EXPECT_EQ(badges.InUse(), 0u);
    engine::Transform& next = Element("Next");
    EXPECT_EQ(badges.BadgeOf(next), nullptr);
    badges.SetNotification(next, NotificationType::StateNotification);
    ASSERT_NE(badges.BadgeOf(next), nullptr);
    EXPECT_EQ(badges.BadgeOf(next)->GetTransform().GetParent(), &next);
}

TEST_F(Badges, ATemplateOtherThanAPathIsRefused) {
    NotificationBadgeUIHelper other;
    // The template arrives as an untyped value and is cast to its expected type, so an int ends in
    // bad_any_cast.
    EXPECT_THROW(other.Init(42, nullptr), std::bad_any_cast);
}

class InterfaceRoot : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.openStore = false});
        engine::SceneObject* object = engine::CreateObject("UI");
        ui = object->AddComponent<UIHelper>();
        // Each text gets an object of its own, so showing one slot does not affect the other two.
        for (auto* slot : {&ui->TutorialText, &ui->UpperTutorialText, &ui->LowerTutorialText}) {
            engine::SceneObject* o = engine::CreateObject("Text", object);
            *slot = engine::Ref<engine::Label>(o->AddComponent<engine::Label>());
        }
    }
    void TearDown() override { env_.reset(); }
    std::optional<testsupport::TestEnvironment> env_;
    // Reads the object's own active flag, whatever the state of its parents.
    bool Shown(const engine::Ref<engine::Label>& l) { return l->GetObject().IsActiveSelf(); }

    engine::Engine engine{engine::EngineMode::Headless};
    UIHelper* ui = nullptr;
};

TEST_F(InterfaceRoot, TutorialTextGoesToOneSlot) {
    struct Case {
        TutorialTextType type;
        bool normal, upper, lower;
    };
    const Case cases[] = {{TutorialTextType::Normal, true, false, false},
                          {TutorialTextType::Upper, false, true, false},
                          {TutorialTextType::Lower, false, false, true},
                          {TutorialTextType::None, false, false, false}};
    for (const Case& c : cases) {
        ui->SetTutorialText("Tap here", c.type);
        EXPECT_EQ(Shown(ui->TutorialText), c.normal);
        EXPECT_EQ(Shown(ui->UpperTutorialText), c.upper);
        EXPECT_EQ(Shown(ui->LowerTutorialText), c.lower);
    }
    // The last case hid every slot, yet the upper one keeps its text: hiding does not clear it.
    EXPECT_EQ(ui->UpperTutorialText->GetText(), "Tap here");
    // Shows one slot again before the bad value is tried. The final check then proves that the
    // error is raised before any slot is hidden.
    ui->SetTutorialText("Tap here", TutorialTextType::Normal);
    try {
        ui->SetTutorialText("x", static_cast<TutorialTextType>(7));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("textType"), std::string::npos);
    }
    EXPECT_TRUE(Shown(ui->TutorialText));
}

TEST_F(InterfaceRoot, TheFloatingLineHidesOneRealSecondAfterTheLatestMessage) {
    engine::SceneObject* line = engine::CreateObject("Line", &ui->GetObject());
    ui->floatingInfoText = engine::Ref<engine::Label>(line->AddComponent<engine::Label>());
    ui->floatingTextOpacityGroup = engine::Ref<engine::CanvasGroup>(line->AddComponent<engine::CanvasGroup>());
    // Game time stands still, so the line can only disappear if its delay counts real time.
    engine::FrameTime::SetTimeScale(0.f);
    auto run = [this](int tenths) {
        for (int i = 0; i < tenths; ++i) engine.RunFrame(0.1);
    };
    ui->SetFloatingText("first");
    run(5);
    ui->SetFloatingText("second");
    // Now 1.3 s after "first" but only 0.8 s after "second". A delay left over from the first
    // message would have hidden the line at 1.0 s.
    run(8);
    EXPECT_EQ(ui->floatingTextOpacityGroup->alpha, 1.f);
    EXPECT_EQ(ui->floatingInfoText->GetText(), "second");
    // Brings it to 1.1 s after "second", just past its own delay.
    run(3);
    EXPECT_EQ(ui->floatingTextOpacityGroup->alpha, 0.f);
}

TEST_F(InterfaceRoot, ASecondRootRemovesItselfAndTheCanvasesFollowTheTaggedCamera) {
    engine::SceneObject* second = engine::CreateObject("UI2");
    second->AddComponent<UIHelper>();
    // The root made in SetUp keeps its place; the newcomer only marks its own object for
    // destruction.
    EXPECT_EQ(UIHelper::Instance.Get(), ui);
    EXPECT_TRUE(second->IsDestroying());

    engine::SceneObject* windows = engine::CreateObject("Windows");
    ui->WindowCanvas = engine::Ref<engine::Canvas>(windows->AddComponent<engine::Canvas>());
    // No object carries the camera tag yet, so the canvas is left without an event camera and no
    // error is raised.
    ui->InitCamera();
    EXPECT_EQ(ui->WindowCanvas->EventCamera(), nullptr);
    engine::SceneObject* cam = engine::CreateObject("Cam");
    cam->SetTag("UICamera");
    engine::Camera* camera = cam->AddComponent<engine::Camera>();
    // A page change makes the root look for the tagged camera again, so one that appears after
    // InitCamera is still picked up.
    PageNotifications::OnPageChanged.Publish(std::nullopt);
    EXPECT_EQ(ui->WindowCanvas->EventCamera(), camera);
}

}  // namespace
}  // namespace Code::Core
