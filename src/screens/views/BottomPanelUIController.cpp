/*
 * Keeps the tab bar in step with the current page, the unlocks and the wallet. Init fills the
 * page-to-tab map, selects the battle tab and subscribes to the wallet and the event bus. A wallet
 * change recomputes the red dots, an unlock event recomputes the locks, and SwitchTab does both
 * and plays the arrow animation. SwitchTab needs the map that Init fills, and it records the
 * current page and tab that the dots and the arrow placement depend on.
 */
#include "src/screens/views/BottomPanelUIController.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Main.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/TalentManager.h"
#include "src/progression/UnlockManager.h"
#include "src/widgets/GameAction.h"
#include "src/screens/views/TabItem.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/TutorialLayer.h"
#include "src/widgets/UiPlacement.h"

namespace Code::UI {

using Code::Managers::MetaFeatureType;
using Code::StateManagement::GameAction;

namespace {

Code::Core::Main* Game() { return Code::Core::Main::Instance.Get(); }

// Puts a tab on the tutorial layer, drawn above the darkening and taking presses there.
void LiftToTutorialLayer(TabItem* tab) {
    if (!tab) return;
    Code::UI::TutorialLayer::Lift(&tab->GetObject(), true);
}

void DropFromTutorialLayer(TabItem* tab) {
    if (!tab) return;
    Code::UI::TutorialLayer::Drop(&tab->GetObject());
}

}  // namespace

// With no active tab, the next SwitchTab has no previous tab to set back to "Normal", and
// PlaceArrows finds no anchor and leaves the arrow positions alone.
void BottomPanelUIController::OnDisabled() { CurrentActiveButton.Reset(); }

void BottomPanelUIController::OnDestroyed() {
    arrowSequence.Kill();
    Code::Core::Main* main = Game();
    // Zero stands for no subscription. Resetting the id below keeps a repeated call from
    // unsubscribing again.
    if (currencySubscription_ && main && main->CurrencyManager())
        main->CurrencyManager()->CurrencyCountChanged.Unsubscribe(currencySubscription_);
    currencySubscription_ = 0;
}

void BottomPanelUIController::Init() {
    TabStates = {{GameStateType::MainGameplay, battleTab},
                 {GameStateType::DungeonsSelection, dungeonTab},
                 {GameStateType::Hero, heroTab},
                 {GameStateType::Talents, talentsTab}};
    // SwitchTab runs both refreshes itself, but it returns early when the battle tab is not set;
    // these separate calls then still bring the other tabs up to date.
    RefreshLockStates();
    SwitchTab(GameStateType::MainGameplay);
    RefreshNotifications();
    // A repeated Init rebuilds the map and goes back to the battle tab, but stops here so that the
    // wallet and bus callbacks are not registered twice.
    if (initialised_) return;
    initialised_ = true;
    Code::Core::Main* main = Game();
    if (!main) return;
    // The bar may go before the wallet (a tool's teardown), so the callback checks it is still there.
    engine::Ref<BottomPanelUIController> self(this);
    if (main->CurrencyManager())
        currencySubscription_ = main->CurrencyManager()->CurrencyCountChanged.Subscribe(
            [self](Code::Data::GameplayData::CurrencyType type, std::pair<int32_t, int32_t> counts) {
                if (BottomPanelUIController* bar = self.Get()) bar->RefreshNotifications(type, counts);
            });
    if (main->EventBus) main->EventBus->Register<Code::Events::OnMetaFeatureUnlocked>(this, 0);
}

// Sets up every mapped tab anew. The battle tab is open regardless of unlocks; the other three are
// locked when their content is, or when there is no unlock manager. A locked tab keeps a press
// action, but it raises the toast instead of changing page.
void BottomPanelUIController::RefreshLockStates() {
    Code::Core::Main* main = Game();
    const Code::Managers::UnlockManager* unlocks = main ? main->UnlockManager() : nullptr;
    if (TabItem* battle = battleTab.Get()) {
        battle->SetData({true, ""});
        battle->Init(GameAction::MainGameplay, {});
    }
    struct Row {
        TabItem* tab;
        const char* content;
        GameStateType page;
        GameAction action;
    };
    const Row rows[] = {{dungeonTab.Get(), "Dungeons", GameStateType::DungeonsSelection, GameAction::DungeonsSelection},
                        {heroTab.Get(), "Heroes", GameStateType::Hero, GameAction::Hero},
                        {talentsTab.Get(), "Talents", GameStateType::Talents, GameAction::Talents}};
    for (const Row& row : rows) {
        if (!row.tab) continue;
        if (unlocks && unlocks->IsContentUnlocked(row.content)) {
            row.tab->SetData({true, ""});
            row.tab->Init(row.action, {});
            continue;
        }
        const std::string text = unlocks ? unlocks->GetUnlockConditionText(row.page) : std::string();
        row.tab->SetData({false, text});
        // A press tells the condition on the one-line toast; a tab locked by no stage still answers
        // rather than staying mute.
        std::string line = text.empty() ? std::string("Locked") : text;
        // The tab keeps its line breaks while the toast gets spaces: a condition "Stage\n5" would
        // read "Stage 5" there.
        std::replace(line.begin(), line.end(), '\n', ' ');
        // The payload must be a std::string, because the talents page reads it with an any_cast to
        // exactly that type and ignores anything else.
        row.tab->Init(GameAction::FloatingInfoLine, line);
    }
}

// The changed currency and its counts are not used; all the dots are worked out again from the
// managers.
void BottomPanelUIController::RefreshNotifications(Code::Data::GameplayData::CurrencyType, std::pair<int32_t, int32_t>) {
    RefreshNotifications();
}

// A dot needs three things: the feature is unlocked, its manager reports something to do, and its
// page is not the one shown. Without an unlock manager the dots stay as they were.
void BottomPanelUIController::RefreshNotifications() {
    Code::Core::Main* main = Game();
    const Code::Managers::UnlockManager* unlocks = main ? main->UnlockManager() : nullptr;
    if (!unlocks) return;
    if (TabItem* tab = dungeonTab.Get())
        tab->SetNotification(unlocks->IsMetaFeatureUnlocked(MetaFeatureType::Dungeons) && main->DungeonManager() &&
                             main->DungeonManager()->AreDungeonsPlayable() &&
                             currentGameStateType != GameStateType::DungeonsSelection);
    if (TabItem* tab = heroTab.Get())
        tab->SetNotification(unlocks->IsMetaFeatureUnlocked(MetaFeatureType::Heroes) && main->HeroManager() &&
                             main->HeroManager()->AnyUnitUpgradeAffordable() && currentGameStateType != GameStateType::Hero);
    if (TabItem* tab = talentsTab.Get())
        tab->SetNotification(unlocks->IsMetaFeatureUnlocked(MetaFeatureType::Talents) && main->TalentManager() &&
                             main->TalentManager()->IsTalentsUpgradeable() && currentGameStateType != GameStateType::Talents);
}

void BottomPanelUIController::SwitchTab(GameStateType page) {
    auto found = TabStates.find(page);
    // A page without a tab leaves the bar as it is, including the recorded page and the
    // highlighted tab.
    if (found == TabStates.end() || !found->second) return;
    // Stopping the running sequence first keeps two animations from driving the arrows at once
    // when pages change quickly.
    arrowSequence.Kill();
    arrowSequence = engine::Tweens::NewSequence();
    arrowSequence.SetTarget(GetObject());
    // Scales both arrows as one step: the first one present is appended and the other joins it. If
    // the right arrow is missing, the left one is appended in its place, so the step still comes
    // after the previous one.
    auto arrowsTo = [this](float scale, float duration, bool join) {
        bool first = true;
        for (engine::Image* arrow : {rightArrow.Get(), leftArrow.Get()}) {
            if (!arrow) continue;
            engine::Tween tween = engine::Tweens::Scale(arrow->GetTransform(), scale, duration);
            if (first && !join) arrowSequence.Append(tween);
            else arrowSequence.Join(tween);
            first = false;
        }
    };
    // With the default durations the arrows swell for 0.025, shrink for 0.025 and wait 0.12 - 0.1
    // = 0.02; after the move they grow back in two steps of 0.05, which makes 0.17 in all. The
    // wait is left out when the transition is no longer than the fade.
    arrowsTo(1.2f, arrowFadeDuration * 0.25f, false);
    arrowsTo(0.f, arrowFadeDuration * 0.25f, false);
    if (tabTransitionDuration > arrowFadeDuration) arrowSequence.AppendInterval(tabTransitionDuration - arrowFadeDuration);

    // The old tab is released before the new one is pressed, so switching to the tab that is
    // already active still sends "Pressed" last.
    if (TabItem* previous = CurrentActiveButton.Get()) previous->SetTrigger("Normal");
    TabItem* tab = found->second.Get();
    tab->SetTrigger("Pressed");
    CurrentActiveButton = found->second;
    // The page must be recorded before RefreshNotifications runs, since the dots are compared with
    // it; otherwise the tab just opened could light up again.
    currentGameStateType = page;
    // Cleared directly because RefreshNotifications does not cover the battle tab and does nothing
    // without an unlock manager.
    tab->SetNotification(false);
    RefreshLockStates();
    RefreshNotifications();

    engine::Ref<BottomPanelUIController> self(this);
    // The arrows move while scaled to zero, so the jump to the new tab is not seen. Setting the
    // scale to zero again makes the growth start from nothing. The callback holds a reference it
    // checks, as the bar may be gone by then.
    arrowSequence.AppendCallback([self] {
        BottomPanelUIController* bar = self.Get();
        if (!bar) return;
        bar->PlaceArrows();
        for (engine::Image* arrow : {bar->rightArrow.Get(), bar->leftArrow.Get()})
            if (arrow) arrow->GetTransform().SetLocalScale({0.f, 0.f, 0.f});
    });
    arrowsTo(1.2f, arrowFadeDuration * 0.5f, false);
    arrowsTo(1.f, arrowFadeDuration * 0.5f, false);
}

// Each arrow hides on the page at its end of the bar: no right arrow on talents, no left arrow on
// dungeons. A missing tab or anchor changes only the visibility and leaves the position alone.
void BottomPanelUIController::PlaceArrows() {
    TabItem* tab = CurrentActiveButton.Get();
    if (engine::Image* arrow = rightArrow.Get()) {
        arrow->GetObject().SetActive(currentGameStateType != GameStateType::Talents);
        if (engine::RectTransform* anchor = tab ? tab->GetRightArrowRectTransform() : nullptr)
            UiPlacement::SetWorldPosition(arrow->GetRectTransform(), anchor->GetWorldCenter());
    }
    if (engine::Image* arrow = leftArrow.Get()) {
        arrow->GetObject().SetActive(currentGameStateType != GameStateType::DungeonsSelection);
        if (engine::RectTransform* anchor = tab ? tab->GetLeftArrowRectTransform() : nullptr)
            UiPlacement::SetWorldPosition(arrow->GetRectTransform(), anchor->GetWorldCenter());
    }
}

// Showing and hiding work by scale, so the object stays active, OnDisabled does not run and the
// current tab is kept.
void BottomPanelUIController::Show() { GetTransform().SetLocalScale({1.f, 1.f, 1.f}); }

void BottomPanelUIController::Hide() { GetTransform().SetLocalScale({0.f, 0.f, 0.f}); }

void BottomPanelUIController::HighlightHeroesTab() {
    TabItem* tab = heroTab.Get();
    if (!tab) return;
    LiftToTutorialLayer(tab);
    // The hand stands on the tab it points at: five world units up would be half the screen up
    // on this interface's scale, over whatever the page shows there.
    if (auto* hand = TutorialHandController::Instance.Get()) hand->ClickHand(engine::RectOf(tab->GetObject()).GetWorldCenter());
}

void BottomPanelUIController::DeHighlightHeroesTab() { DropFromTutorialLayer(heroTab.Get()); }

void BottomPanelUIController::OnEvent(Code::Core::IEvent& event) {
    // The event serves only as a signal; the locks are read again from the unlock manager.
    if (event.As<Code::Events::OnMetaFeatureUnlocked>()) RefreshLockStates();
}

void BottomPanelUIController::SetInteractableTabs(bool interactable) {
    for (const engine::Ref<TabItem>& tab : {skillTab, heroTab, battleTab, talentsTab, dungeonTab})
        if (TabItem* t = tab.Get()) t->SetInteractable(interactable);
}

// Changes the battle tab alone: it takes presses when the given page is main gameplay and refuses
// them for any other page.
void BottomPanelUIController::LockOtherTabs(GameStateType page) {
    if (TabItem* tab = battleTab.Get()) tab->SetInteractable(page == GameStateType::MainGameplay);
}

// Pair this with DisableMetaUpgradeTutorial, which takes the dungeon tab off the tutorial layer
// again.
void BottomPanelUIController::EnableMetaUpgradeTutorial() { LiftToTutorialLayer(dungeonTab.Get()); }

void BottomPanelUIController::DisableMetaUpgradeTutorial() { DropFromTutorialLayer(dungeonTab.Get()); }

}  // namespace Code::UI
