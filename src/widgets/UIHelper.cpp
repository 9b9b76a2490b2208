/*
 * Holds the interface root that other code reaches through Instance. OnCreated claims that slot
 * and subscribes to page changes; Init must follow before the badge pool and the text, colour and
 * background tables can be used. Each page change then links the canvases to the current cameras
 * and moves the tab bar to the new page. The scene references may be empty, and the methods here
 * check them before use.
 */
#include "src/widgets/UIHelper.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameStateType.h"
#include "src/core/PageNotifications.h"
#include "src/widgets/ICurrencyPanel.h"

namespace Code::Core {

using Code::StateManagement::GameStateType;

engine::Ref<UIHelper> UIHelper::Instance;

UIHelper::UIHelper() = default;

UIHelper::~UIHelper() = default;

void UIHelper::OnCreated() {
    // A second root, as when the first scene loads again, destroys itself before it subscribes.
    // Its subscription id stays 0 and Instance is not its own, so its OnDestroyed leaves the
    // surviving root alone.
    if (Instance) {
        engine::Destroy(&GetObject());
        return;
    }
    Instance = engine::Ref<UIHelper>(this);
    GetObject().SetKeepAlive();
    allowedGamesStates = {GameStateType::MainGameplay, GameStateType::DungeonsSelection, GameStateType::Hero};
    statesToEnableBaseHpBar = {GameStateType::Battle};
    statesToEnableProgressBar = {GameStateType::Battle};
    // The handler captures this, so the subscription must end in OnDestroyed or a later page
    // change would call into a destroyed object.
    stateChangedSubscription_ = PageNotifications::OnPageChanged.Subscribe(
        [this](std::optional<GameStateType> page) { HandleGameStateChanged(page); });
}

void UIHelper::OnDestroyed() {
    if (stateChangedSubscription_)
        PageNotifications::OnPageChanged.Unsubscribe(stateChangedSubscription_);
    stateChangedSubscription_ = 0;
    if (Instance.Get() == this) Instance.Reset();
}

void UIHelper::Init() {
    // Cameras, badge pool and tables come before the bar and the panel, whose own Init may then
    // rely on them.
    InitCamera();
    NotificationBadge = std::make_unique<NotificationBadgeUIHelper>();
    NotificationBadge->Init(redDot.empty() ? std::any() : std::any(redDot), &GetTransform());
    TextCollection = Code::Data::GameplayData::ProjectTextCollection::Load();
    ColorCollection = Code::Data::GameplayData::ProjectColorCollection::Load();
    DungeonEndBackgroundCollection = Code::Data::GameplayData::DungeonEndBackgroundCollection::Load();
    // The tab bar, then the currency panel: a wallet change reaches the bar's red dots first.
    if (IBottomPanel* bar = BottomPanel()) bar->Init();
    if (auto* panel = dynamic_cast<Code::UI::ICurrencyPanel*>(CurrencyPanelComponent.Get())) panel->Init();
}

// Reads only the darkening object's own active flag, not whether its parents are active.
bool UIHelper::IsTutorialStepShown() const {
    const engine::SceneObject* darken = TutorialDarken.Get();
    return darken && darken->IsActiveSelf();
}

// Gives nullptr both for an empty reference and for a component that does not implement
// IBottomPanel, so callers check the result.
IBottomPanel* UIHelper::BottomPanel() const { return dynamic_cast<IBottomPanel*>(BottomPanelComponent.Get()); }

void UIHelper::InitCamera() {
    engine::SceneObject* tagged = engine::SceneObject::FindWithTag(kUICameraTag);
    // The tagged camera is looked up on every call, since a page can bring its own. When none is
    // found the three canvases keep the camera they had.
    if (engine::Camera* camera = tagged ? tagged->GetComponent<engine::Camera>() : nullptr) {
        for (engine::Canvas* canvas : {WindowCanvas.Get(), PersistantCanvas.Get(), TutorialCanvas.Get()})
            if (canvas) canvas->SetScreenSpaceCamera(camera);
    }
    if (engine::Canvas* floating = FloatingTextCanvas.Get()) {
        floating->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
        floating->SetScreenSpaceCamera(engine::Camera::Main());
    }
}

void UIHelper::HandleGameStateChanged(std::optional<GameStateType> page) {
    InitCamera();
    // With no current page the cameras are still refreshed above, but the bar keeps its tab.
    if (IBottomPanel* bar = BottomPanel(); bar && page) bar->SwitchTab(*page);
}

void UIHelper::SetTutorialText(const std::string& text, TutorialTextType textType) {
    int value = static_cast<int>(textType);
    // None passes this check and matches no label below, so it hides all three. Upper, with value
    // 2, shows the label at index 1 and hides the other two.
    if (value < 0 || value > 3)
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'textType')"
                                " Actual value was " + std::to_string(value) + ".");
    engine::Label* labels[3] = {TutorialText.Get(), UpperTutorialText.Get(), LowerTutorialText.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!labels[i]) continue;
        bool shown = value == i + 1;
        labels[i]->GetObject().SetActive(shown);
        if (shown) labels[i]->SetText(text);
    }
}

void UIHelper::SetFloatingText(const std::string& message) {
    // The running timer must stop first, or an earlier message would hide a later one. With a
    // duration of 1 s and messages at 0 s and 0.6 s, the line goes at 1.6 s, not at 1 s.
    if (floatingTextLineRoutine.IsRunning()) StopRoutine(floatingTextLineRoutine);
    if (engine::Label* label = floatingInfoText.Get()) label->SetText(message);
    if (engine::CanvasGroup* group = floatingTextOpacityGroup.Get()) group->alpha = 1.f;
    floatingTextLineRoutine = StartRoutine(HideFloatingLine());
}

engine::Routine UIHelper::HideFloatingLine() {
    co_await engine::WaitSecondsUnscaled{floatingLineDisableDuration};
    // The reference is read again after the wait because the group may have been destroyed
    // meanwhile.
    if (engine::CanvasGroup* group = floatingTextOpacityGroup.Get()) group->alpha = 0.f;
}

void UIHelper::EnableProgressBar(bool enable) {
    if (engine::SceneObject* bar = progressBarObject.Get()) bar->SetActive(enable);
}

void UIHelper::SetTargetRects(engine::RectTransform* soulRect, engine::RectTransform* coinRect) {
    soulTargetRect = engine::Ref<engine::RectTransform>(soulRect);
    coinTargetRect = engine::Ref<engine::RectTransform>(coinRect);
}

engine::RectTransform* UIHelper::GetSoulTargetRect() const { return soulTargetRect.Get(); }
engine::RectTransform* UIHelper::GetCoinTargetRect() const { return coinTargetRect.Get(); }

// The result refers into the table held by this object; copy it if it must outlive the root or
// another Init, which loads the tables anew.
const std::string& UIHelper::GetDungeonEndBg(Code::Data::GameplayData::DungeonType dungeonType, bool isWin) const {
    const auto& table = isWin ? DungeonEndBackgroundCollection.winBackgrounds : DungeonEndBackgroundCollection.loseBackgrounds;
    return table.at(dungeonType);
}

}  // namespace Code::Core
