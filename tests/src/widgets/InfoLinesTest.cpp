/*
 * Drives the toast, the combat power line, the tutorial hand, the altar button and the altar art,
 * and checks what they leave in labels, alphas, scales and sprites. Widgets that act on being
 * enabled are built under an inactive root, wired, and only then activated. Run() moves time
 * forward, and the checks fall between the moments of change. Two tests set the time scale to zero
 * to tell game time from real time.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/data/records/AltarVisualData.h"
#include "src/widgets/AltarLevelButtonVisualController.h"
#include "src/widgets/AltarVisualsController.h"
#include "src/widgets/CombatPowerFloatingInfoLine.h"
#include "src/widgets/InfoTextPopup.h"
#include "src/widgets/TutorialHandController.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

using Code::UI::AltarLevelButtonVisualController;
using Code::UI::CombatPowerFloatingInfoLine;
using Code::UI::InfoTextPopup;
using Code::UI::TutorialHandController;

class InfoLinesTest : public widgettest::WidgetTest {
protected:
    // The root stays inactive until canvasGroup and infoText are set, so the toast finds both when
    // activation starts it. The run afterwards lets that start settle before a test sends its
    // first message.
    InfoTextPopup& Toast() {
        engine::SceneObject* root = Element("Toast");
        root->SetActive(false);
        group = root->AddComponent<engine::CanvasGroup>();
        label = Add<engine::Label>("Text", root);
        auto* toast = root->AddComponent<InfoTextPopup>();
        toast->canvasGroup = group;
        toast->infoText = label;
        root->SetActive(true);
        Run(0.4f);
        return *toast;
    }
    engine::CanvasGroup* group = nullptr;
    engine::Label* label = nullptr;
};

TEST_F(InfoLinesTest, ToastStartsHiddenShowsTwoSecondsAndASecondMessageRestartsTheTime) {
    InfoTextPopup& toast = Toast();
    EXPECT_EQ(&toast, InfoTextPopup::Instance.Get());
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    toast.ActivateInfoTextPopup("You don't have enough Souls.");
    Run(0.4f);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    Run(0.6f);
    // The first message goes out at 0 s and this one at 1.0 s. At 2.5 s the first one's two
    // seconds are over while the second has had 1.5 s, so full alpha there proves the restart. At
    // 3.4 s the second is 2.4 s old and has faded.
    toast.ActivateInfoTextPopup("Second");
    Run(1.5f);
    EXPECT_EQ(label->GetText(), "Second");
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    Run(0.9f);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_FALSE(toast.IsActive());
}

TEST_F(InfoLinesTest, ToastArrivingDuringTheFadeOutIsShownAndKept) {
    InfoTextPopup& toast = Toast();
    toast.ActivateInfoTextPopup("First");
    Run(2.1f);
    // Both bounds are asserted because the rest means something only in mid-fade: at 2.1 s the two
    // seconds are over but the fade has not ended.
    ASSERT_LT(group->alpha, 1.f);
    ASSERT_GT(group->alpha, 0.f);
    toast.ActivateInfoTextPopup("Late");
    // A fade left running from the first message would end within this half second and take the
    // late text with it.
    Run(0.5f);
    EXPECT_EQ(label->GetText(), "Late");
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_TRUE(toast.IsActive());
    Run(2.0f);
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(InfoLinesTest, ToastStaysWhileTheGameStandsStill) {
    InfoTextPopup& toast = Toast();
    engine::FrameTime::SetTimeScale(0.f);
    toast.ActivateInfoTextPopup("Paused");
    // Three seconds exceed the toast's two, yet it stays, so its showing time counts game time.
    // Alpha still gets to 1 at scale zero, so the fade-in does not wait for that clock.
    Run(3.f);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    engine::FrameTime::SetTimeScale(1.f);
    Run(2.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
}

TEST_F(InfoLinesTest, CombatPowerLineCountsWithItsArrowsAndFadesOut) {
    engine::SceneObject* root = Element("CpLine");
    root->SetActive(false);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* text = Add<engine::Label>("Text", root);
    engine::SceneObject* up = Element("Up", root);
    engine::SceneObject* down = Element("Down", root);
    auto* line = root->AddComponent<CombatPowerFloatingInfoLine>();
    line->text = text;
    line->canvasGroup = group;
    line->upArrows = up;
    line->downArrows = down;
    root->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    ASSERT_EQ(CombatPowerFloatingInfoLine::Instance.Get(), line);

    // The label starts at the first number and runs to the second: 120 at once, 95 by 0.5 s, and
    // the line is gone by 1.2 s. This drop, passed with false, shows the down arrows.
    CombatPowerFloatingInfoLine::Instance->OnCombatPowerUpgraded(120, 95, false);
    EXPECT_FALSE(up->IsActiveSelf());
    EXPECT_TRUE(down->IsActiveSelf());
    EXPECT_EQ(text->GetText(), "120");
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    Run(0.5f);
    EXPECT_EQ(text->GetText(), "95");
    Run(0.7f);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
}

TEST_F(InfoLinesTest, TutorialHandPulsesOnUnscaledTimeAndRestartsFromFullSize) {
    engine::SceneObject* root = Element("HandRoot");
    auto* hand = root->AddComponent<TutorialHandController>();
    engine::SceneObject* handObject = Element("Hand");
    hand->Hand = &engine::RectOf(*handObject);
    hand->HandObject = handObject;
    hand->DisableHand();
    EXPECT_FALSE(handObject->IsActiveSelf());

    engine::FrameTime::SetTimeScale(0.f);
    hand->ClickHand({10.f, 20.f, 0.f});
    Run(0.2f);
    EXPECT_TRUE(handObject->IsActiveSelf());
    EXPECT_LT(handObject->GetTransform().GetLocalScale().x, 0.99f);
    hand->ClickHand({40.f, -30.f, 0.f});
    // Read before another frame runs: ClickHand itself puts the scale back to 1, so a second click
    // does not pulse on from the shrunken size.
    EXPECT_FLOAT_EQ(handObject->GetTransform().GetLocalScale().x, 1.f);
    engine_->RunFrame();
    EXPECT_NEAR(handObject->GetTransform().GetPosition().x, 40.f, 0.01f);
    EXPECT_NEAR(handObject->GetTransform().GetPosition().y, -30.f, 0.01f);
    hand->DisableHand();
    EXPECT_FALSE(handObject->IsActiveSelf());
    EXPECT_FALSE(hand->IsPulsing());
}

TEST_F(InfoLinesTest, AltarButtonLookKeepsOneBounceAndRestartsItFromItsPlace) {
    engine::SceneObject* root = Element("AltarButton");
    root->SetActive(false);
    auto* arrow = Add<engine::Image>("Arrow", root);
    arrow->GetRectTransform().SetAnchoredPosition({5.f, 7.f});
    engine::SceneObject* slider = Element("Slider", root);
    auto* upgradeText = Add<engine::Label>("Upgrade", root);
    auto* look = root->AddComponent<AltarLevelButtonVisualController>();
    look->arrowImg = arrow;
    look->slider = slider;
    look->upgradeText = upgradeText;
    // The alpha of 0.2 is there to be overridden: the look uses 1 when toggled on and 120/255,
    // about 0.47, when toggled off.
    look->upgradeTextColor = engine::Color{1.f, 0.8f, 0.f, 0.2f};
    root->SetActive(true);
    EXPECT_FALSE(arrow->GetObject().IsActiveSelf());

    look->ToggleUpgradeUIStatus(true);
    Run(0.3f);
    const float risen = arrow->GetRectTransform().GetAnchoredPosition().y;
    EXPECT_GT(risen, 7.f);
    // A repeated true must leave the running bounce alone. Starting anew would drop the arrow back
    // towards 7, below risen, by the next frame.
    look->ToggleUpgradeUIStatus(true);
    engine_->RunFrame();
    EXPECT_GE(arrow->GetRectTransform().GetAnchoredPosition().y, risen);
    EXPECT_FLOAT_EQ(upgradeText->color.a, 1.f);
    EXPECT_FALSE(slider->IsActiveSelf());

    look->ToggleUpgradeUIStatus(false);
    EXPECT_FALSE(arrow->GetObject().IsActiveSelf());
    EXPECT_TRUE(slider->IsActiveSelf());
    EXPECT_NEAR(upgradeText->color.a, 120.f / 255.f, 1e-6f);
    // The arrow stands at 7 again with no frame run in between, so the height reached by the
    // stopped bounce does not carry over into the new one.
    look->ToggleUpgradeUIStatus(true);
    EXPECT_FLOAT_EQ(arrow->GetRectTransform().GetAnchoredPosition().y, 7.f);
    EXPECT_TRUE(look->IsArrowBouncing());
}

TEST_F(InfoLinesTest, AltarArtHidesAnInactiveBaseAndClearsItsSprite) {
    auto* visuals = Element("Altar")->AddComponent<AltarVisualsController>();
    auto* base = Add<engine::Image>("Base");
    auto* altar = Add<engine::Image>("AltarImg");
    visuals->altarBaseImg = base;
    visuals->altarImg = altar;
    Code::Data::GameplayData::AltarVisualData row;
    row.altarBaseActive = true;
    row.altarBaseSprite = "altar_base_1";
    row.altarSprite = "altar_1";
    visuals->SetVisuals(&row);
    EXPECT_EQ(base->sprite, "altar_base_1");
    EXPECT_EQ(altar->sprite, "altar_1");
    // The row still names altar_base_1, so the empty sprite below comes from the inactive flag and
    // not from the data.
    row.altarBaseActive = false;
    row.altarSprite = "altar_2";
    visuals->SetVisuals(&row);
    EXPECT_FALSE(base->GetObject().IsActiveSelf());
    EXPECT_EQ(base->sprite, "");
    EXPECT_EQ(altar->sprite, "altar_2");
    // A null row leaves the altar showing altar_2 from the call before.
    visuals->SetVisuals(nullptr);
    EXPECT_EQ(altar->sprite, "altar_2");
}

}  // namespace
