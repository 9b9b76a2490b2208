#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/core/IBottomPanel.h"
#include "src/core/NotificationBadgeUIHelper.h"
#include "src/data/collections/DungeonEndBackgroundCollection.h"
#include "src/data/collections/ProjectColorCollection.h"
#include "src/data/collections/ProjectTextCollection.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Label;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace Code::UI {
class CurrencyPanelController;
}  // namespace Code::UI
namespace Code::DebugTools {
class DebugMenu;
}  // namespace Code::DebugTools

namespace Code::StateManagement {
enum class GameStateType : int32_t;
}  // namespace Code::StateManagement

namespace Code::Core {

// Which tutorial label a tutorial text goes to.
enum class TutorialTextType : int32_t { None = 0, Normal = 1, Upper = 2, Lower = 3 };

// The interface root of the first scene, kept across scene loads: the canvases, the parent of
// window views, the tutorial overlay, the badge pool, the floating info line, the landing points
// of flying soul and coin icons, and the interface text, colour and dungeon-end tables. After
// every page change it draws its canvases through the new page's interface camera.
class UIHelper : public engine::Component {
public:
    static engine::Ref<UIHelper> Instance;
    static constexpr const char* kUICameraTag = "UICamera";

    // Scene references, set by the first scene.
    engine::Ref<engine::Canvas> WindowCanvas;
    engine::Ref<engine::Canvas> PersistantCanvas;
    engine::Ref<engine::Canvas> FloatingTextCanvas;
    engine::Ref<engine::Canvas> TutorialCanvas;
    // The bottom tab bar: its object, and the component on it that answers as the bar.
    engine::Ref<engine::SceneObject> BottomPanelObject;
    engine::Ref<engine::Component> BottomPanelComponent;
    // The top coin and soul counters, and the component on them that answers as the panel the
    // root initialises at start.
    engine::Ref<Code::UI::CurrencyPanelController> currencyPanel;
    engine::Ref<engine::Component> CurrencyPanelComponent;
    // The developer overlay; set by the first scene.
    engine::Ref<Code::DebugTools::DebugMenu> debugMenu;
    // The view template path of a red-dot badge.
    std::string redDot;
    engine::Ref<engine::SceneObject> progressBarObject;
    engine::Ref<engine::Label> BattleText;

    Code::Data::GameplayData::ProjectTextCollection TextCollection;
    Code::Data::GameplayData::ProjectColorCollection ColorCollection;
    Code::Data::GameplayData::DungeonEndBackgroundCollection DungeonEndBackgroundCollection;

    engine::Ref<engine::Transform> windowParent;
    engine::Ref<engine::Transform> floatingTextParent;
    engine::Ref<engine::Label> floatingInfoText;
    engine::Ref<engine::CanvasGroup> floatingTextOpacityGroup;
    std::vector<Code::StateManagement::GameStateType> allowedGamesStates;
    std::vector<Code::StateManagement::GameStateType> statesToEnableProgressBar;
    std::vector<Code::StateManagement::GameStateType> statesToEnableBaseHpBar;
    engine::RoutineHandle floatingTextLineRoutine;
    // Seconds of real time the floating info line stays after its latest message.
    float floatingLineDisableDuration = 1.f;
    std::unique_ptr<NotificationBadgeUIHelper> NotificationBadge;
    engine::Ref<engine::SceneObject> TutorialDarken;
    engine::Ref<engine::Label> TutorialText;
    engine::Ref<engine::Label> UpperTutorialText;
    engine::Ref<engine::Label> LowerTutorialText;
    engine::Ref<engine::Transform> TutorialHand;
    engine::Ref<engine::RectTransform> soulTargetRect;
    engine::Ref<engine::RectTransform> coinTargetRect;

    UIHelper();
    ~UIHelper() override;

    // Called once by Main after the managers are initialised.
    void Init();
    // The bottom tab bar, or nullptr when the first scene has none (tools and tests).
    IBottomPanel* BottomPanel() const;
    // Shows the text in one tutorial label and hides the others; throws std::out_of_range
    // naming "textType" for a value outside the four.
    void SetTutorialText(const std::string& text, TutorialTextType textType);
    // A tutorial step darkens the screen: it holds every press back but its own control's.
    bool IsTutorialStepShown() const;
    // Shows a message on the floating info line, hidden one second of real time after the latest.
    void SetFloatingText(const std::string& message);
    void EnableProgressBar(bool enable);
    void SetTargetRects(engine::RectTransform* soulRect, engine::RectTransform* coinRect);
    engine::RectTransform* GetSoulTargetRect() const;
    engine::RectTransform* GetCoinTargetRect() const;
    // The sprite name behind the dungeon end window; throws std::out_of_range for a missing line.
    const std::string& GetDungeonEndBg(Code::Data::GameplayData::DungeonType dungeonType, bool isWin) const;
    // Draws the window, persistent and tutorial canvases through the camera tagged "UICamera"
    // (when there is one) and the floating-text canvas through the main camera.
    void InitCamera();
    // After a page change: the new page's type, or nothing when no page is current.
    void HandleGameStateChanged(std::optional<Code::StateManagement::GameStateType> page);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Routine HideFloatingLine();
    uint64_t stateChangedSubscription_ = 0;
};

}  // namespace Code::Core
