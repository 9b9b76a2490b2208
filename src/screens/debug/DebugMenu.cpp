/*
 * Decides once, on the first frame, whether the menu is offered, and only then makes the tabs and
 * pages, so until then and without the offer the page map stays empty. A tab press goes to
 * OpenTab, which hides the buttons of the old page and shows those of the new one. ToggleDebugMenu
 * opens and closes the panel around that, pausing and resuming the game, and shares currentTab
 * with OpenTab. OnFrame refreshes the texts whether the panel is open or not.
 */
#include "src/screens/debug/DebugMenu.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/App.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/AppTiming.h"
#include "src/core/Main.h"
#include "src/data/enums/SoundClipType.h"
#include "src/progression/AltarManager.h"
#include "src/widgets/GameAction.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/debug/DebugButton.h"
#include "src/screens/debug/DebugPageCurrencies.h"
#include "src/screens/debug/DebugPageGameplay.h"
#include "src/screens/debug/DebugPageMain.h"
#include "src/screens/debug/DebugPageRewards.h"
#include "src/screens/debug/DebugPageUnlock.h"
#include "src/widgets/GUIFPSCounter.h"

namespace Code::DebugTools {

using Code::Core::AppTiming;

void DebugMenu::OnFirstFrame() {
    // False is the fallback passed along with the key. The result is kept in offered_, which
    // ToggleDebugMenu tests later, so a change of the setting after this frame has no effect on
    // this menu.
    offered_ = engine::AnalyticsService::GetRemoteBool(EnableDebugKey, false);
    SetPersistentShown(offered_);
    if (auto* button = debugButton.Get()) button->GetObject().SetActive(offered_);
    if (!offered_) return;

    BuildTabs();
    BuildPages();
    if (auto* button = debugButton.Get())
        button->RegisterClick(Code::StateManagement::GameAction::DebugMenu, {},
                              Code::Data::GameplayData::SoundClipType::Btn_Click);
    // These listeners, like those of the tabs, hold a plain pointer to the menu, so the menu has
    // to outlive the buttons it sets up.
    if (auto* b = speedIncreaseButton.Get()) b->SetupButton([this] { IncreaseGameSpeed(); }, "+");
    if (auto* b = speedDecreaseButton.Get()) b->SetupButton([this] { DecreaseGameSpeed(); }, "-");
    if (auto* b = tiersButton.Get()) b->SetupButton([this] { ToggleTierMenu(); }, "Tiers\nOn/Off");
    if (GUIFPSCounter* counter = FpsCounter.Get()) counter->GetObject().SetActive(true);
    if (engine::Label* version = AppVersion.Get()) {
        version->GetObject().SetActive(true);
        version->SetText(engine::App::Version());
    }
    SetPersistentShown(true);
}

void DebugMenu::BuildTabs() {
    // The order here is the order in which the tabs are made under their parent; createdButtons is
    // a map and sorts by label instead.
    tabsData = {{"Main", DebugMenuPageType::Main},
                {"Currencies", DebugMenuPageType::Currencies},
                {"Rewards", DebugMenuPageType::Rewards},
                {"Unlock", DebugMenuPageType::Unlock},
                {"Gameplay", DebugMenuPageType::Gameplay}};
    engine::RectTransform* parent = tabsParent.Get();
    for (const auto& [label, type] : tabsData) {
        engine::SceneObject* object =
            engine::Templates::Instantiate(buttonTabTemplate, parent ? &parent->GetTransform() : nullptr);
        object->SetName(label);
        object->SetActive(true);
        auto* button = object->GetComponent<DebugButton>();
        // The page type is copied into the listener, so a later press doesn't depend on the loop's
        // variables or on tabsData staying as it is.
        if (button) button->SetupButton([this, page = type] { OpenTab(page); }, label);
        createdButtons[label] = engine::Ref<DebugButton>(button);
    }
}

void DebugMenu::BuildPages() {
    pages[DebugMenuPageType::Main] = std::make_unique<DebugPageMain>();
    pages[DebugMenuPageType::Currencies] = std::make_unique<DebugPageCurrencies>();
    pages[DebugMenuPageType::Rewards] = std::make_unique<DebugPageRewards>();
    pages[DebugMenuPageType::Unlock] = std::make_unique<DebugPageUnlock>();
    pages[DebugMenuPageType::Gameplay] = std::make_unique<DebugPageGameplay>();
    // Every page made above must be in this list too: a page left out would have no buttons, and
    // its tab would show nothing.
    for (DebugMenuPageType type : {DebugMenuPageType::Main, DebugMenuPageType::Currencies, DebugMenuPageType::Rewards,
                                   DebugMenuPageType::Unlock, DebugMenuPageType::Gameplay})
        pages[type]->InitButtonsData(buttonTemplate, pageParent.Get());
}

void DebugMenu::SetPersistentShown(bool shown) {
    for (const auto& element : persistentDebugElements)
        if (engine::SceneObject* object = element.Get()) object->SetActive(shown);
}

void DebugMenu::OnFrame() {
    if (engine::Label* clock = gameTimeText.Get()) {
        // Cuts the fraction off instead of rounding: 59.9 seconds show as 59.
        const auto whole = [](double seconds) { return static_cast<int64_t>(std::trunc(seconds)); };
        clock->SetText(fmt::format("TimeScale {}\nSessionTime {}\nLifetime {}", engine::FrameTime::TimeScale(),
                                   whole(AppTiming::SessionTime().count()), whole(AppTiming::Lifetime().count())));
    }
    // The text is written even while ToggleTierMenu has the label hidden, so it is current when
    // shown again. Without the altar manager the last text stays.
    if (engine::Label* tiers = tierChancesText.Get()) {
        Code::Core::Main* main = Code::Core::Main::Instance.Get();
        auto* altar = main ? main->AltarManager() : nullptr;
        if (altar) tiers->SetText(altar->GetAltarStats());
    }
}

// The panel's own active flag is the only record of being open; a missing panel counts as closed.
bool DebugMenu::IsOpen() const {
    engine::SceneObject* panel = debugPanel.Get();
    return panel && panel->IsActiveSelf();
}

// None never has an entry, so asking for it gives nullptr. OpenTab and ToggleDebugMenu rely on
// this when no tab is open.
DebugMenuPage* DebugMenu::Page(DebugMenuPageType type) const {
    auto it = pages.find(type);
    return it == pages.end() ? nullptr : it->second.get();
}

void DebugMenu::ToggleDebugMenu() {
    engine::SceneObject* panel = debugPanel.Get();
    // Without the offer there are no pages to show, so the panel stays shut and the game is not
    // paused.
    if (!offered_ || !panel) return;
    if (panel->IsActiveSelf()) {
        panel->SetActive(false);
        RaiseOverlay(false);
        if (DebugMenuPage* page = Page(currentTab)) page->Show(false);
        // OpenTab ignores the tab that is already current. If Main stayed current here, the next
        // opening would call OpenTab(Main), return at once and leave the panel without buttons, as
        // Main's were just hidden.
        currentTab = DebugMenuPageType::None;
        AppTiming::ResumeGameSpeed(0.f);
    } else {
        panel->SetActive(true);
        RaiseOverlay(true);
        AppTiming::PauseGameSpeed(0.f);
        // Comes after the reset to None made on closing, so Main counts as a new tab and its
        // buttons are shown.
        OpenTab(DebugMenuPageType::Main);
    }
}

void DebugMenu::RaiseOverlay(bool raised) {
    engine::Canvas* canvas = overlayCanvas.Get();
    if (!canvas) return;
    // Lowering only clears this flag; the layer and order written by an earlier raise stay on the
    // canvas and are written again at the next one.
    canvas->overrideSorting = raised;
    if (!raised) return;
    canvas->sortingLayerName = OpenSortingLayer;
    canvas->sortingOrder = OpenSortingOrder;
}

void DebugMenu::OpenTab(DebugMenuPageType type) {
    // Pressing the current tab again changes nothing. For another tab the old page is hidden
    // first, so the buttons of two pages are not left showing together.
    if (type == currentTab) return;
    if (DebugMenuPage* page = Page(currentTab)) page->Show(false);
    if (DebugMenuPage* page = Page(type)) page->Show(true);
    currentTab = type;
}

// The step starts from the time scale in force now, not from a stored speed: 1 becomes 1.5, and 0,
// as while the open panel pauses the game, becomes 0.5.
void DebugMenu::IncreaseGameSpeed() { AppTiming::SetGameSpeed(engine::FrameTime::TimeScale() + 0.5f, 0.f); }

// From 1 the speed goes to 0.5; from 0.25 the difference is -0.25, so 0 is asked for.
void DebugMenu::DecreaseGameSpeed() {
    // The engine's time scale cannot go below 0; neither does the speed asked for.
    AppTiming::SetGameSpeed(std::max(0.f, engine::FrameTime::TimeScale() - 0.5f), 0.f);
}

void DebugMenu::ToggleTierMenu() {
    if (engine::Label* tiers = tierChancesText.Get()) tiers->GetObject().SetActive(!tiers->GetObject().IsActiveSelf());
}

}  // namespace Code::DebugTools
