/*
 * Plays the game without a window, through its own interface: it looks at the page, the open
 * window and the tutorial hand, picks one action and feeds pointer or key input at the matching
 * screen point. Step() decides on every tenth frame and then runs one frame, but a press runs
 * frames of its own through Frame(), so a single Step() can advance the game by many. The tutorial
 * hand comes first, then an open window, then the page itself. Events from the game's bus feed the
 * counts of wins, losses and equipped cards, while presses that fail are collected as faults and
 * play goes on.
 */
#include "tools/scripted-player/ScriptedPlayer.h"

#include <cstdio>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"
#include "src/abilities/InventorySystem.h"
#include "src/app/GameSetup.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/data/instances/AltarStatsInstance.h"
#include "src/data/instances/IUnitLookup.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/instances/StageInstance.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnitManager.h"
#include "src/widgets/ActionButton.h"
#include "src/widgets/GameAction.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowAction.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/screens/windows/UnlockWindowState.h"
#include "src/screens/views/BottomPanelUIController.h"
#include "src/screens/views/TabItem.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/views/InventoryController.h"

namespace tools {

using Code::Core::Main;
using Code::Data::GameplayData::CurrencyType;
using Code::StateManagement::WindowAction;
using Code::StateManagement::WindowStateType;

namespace {

// How often the player looks at the screen, and how long it lets a window slide in first.
constexpr int kFramesPerDecision = 10;
// Counted in steps of kFramesPerDecision: 10, 20, 30, 40, so the player acts at the fourth
// decision that finds the window open. The tutorial hand waits by the same number.
constexpr int kWindowSettleFrames = 40;
constexpr int64_t kStageEndWaitFrames = 60;
// The first stage of the first chapter and its last one.
constexpr int32_t kFirstStage = 101;
constexpr int32_t kLastStageOfFirstChapter = 110;

// The unit rows as the main screen's comparison reads them.
class CatalogueLookup : public Code::Data::GameplayData::IUnitLookup {
public:
    // Holds only a reference, so a lookup must not outlive the manager; it is made as a temporary
    // for a single comparison.
    explicit CatalogueLookup(const Code::Managers::UnitManager& units) : units_(units) {}
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> GetUnitData(int32_t id) const override {
        return units_.GetUnitData(id);
    }

private:
    const Code::Managers::UnitManager& units_;
};

Code::StateManagement::GameplayController* View() { return ScriptedPlayer::MainView(); }

// None also covers a game that has no entry component or window manager yet, so callers can ask
// without checks of their own.
WindowStateType OpenWindow() {
    Main* main = Main::Instance.Get();
    auto* window = main && main->WindowStateManager ? main->WindowStateManager->CurrentState : nullptr;
    return window ? window->Type : WindowStateType::None;
}

// Where a world point of an interface element is on the screen, through its canvas's camera.
engine::Vector2 ScreenPointOfWorld(const engine::Transform& element, engine::Vector3 world) {
    // The camera is the root canvas's, as the owning canvas may be nested in another. An element
    // under no canvas is converted with a null camera.
    engine::Canvas* canvas = engine::Canvas::Owning(element.GetObject());
    return engine::CanvasPoints::WorldToScreenPoint(canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr, world);
}

// Less than two pixels apart counts as the same place, so a slight movement of the hand does not
// restart its wait.
bool Near(engine::Vector2 a, engine::Vector2 b) { return engine::Vector2::Distance(a, b) < 2.f; }

// The casts cut off fractions: 12.9 and 7.2 give "(12, 7)". Two ints of full length fit the buffer
// with room to spare.
std::string PointText(engine::Vector2 at) {
    char text[48];
    std::snprintf(text, sizeof text, "(%d, %d)", static_cast<int>(at.x), static_cast<int>(at.y));
    return text;
}

// The object's name with those of up to three parents, outermost first.
std::string PathOf(const engine::SceneObject& object) {
    // A button below A/B/C/D comes out as "B/C/D/button": the nearest parent is put in front first
    // and A is the fourth, beyond the limit.
    std::string path = object.GetName();
    const engine::Transform* t = object.GetTransform().GetParent();
    for (int i = 0; i < 3 && t; ++i, t = t->GetParent()) path = t->GetObject().GetName() + "/" + path;
    return path;
}

// The control a press at the point goes to, as the event system picks it: the nearest one at or
// above the top graphic there.
engine::Component* PressTakerAt(engine::Vector2 at) {
    engine::Graphic* top = engine::CanvasSystem::Get().Events().RaycastTop(at);
    if (!top) return nullptr;
    // The climb starts at the graphic's own object, so a label inside a button leads to the
    // button. A handler that is not active and enabled is passed over and the search goes on
    // upwards.
    for (engine::Transform* t = &top->GetObject().GetTransform(); t; t = t->GetParent())
        for (engine::Component* c : t->GetObject().GetComponents<engine::Component>())
            if (dynamic_cast<engine::IPointerPressHandler*>(c) && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

// Clears what an earlier player in the same process may have left, then builds the game. The order
// counts: the old folder is removed before a store is opened in it, and version, store, seed and
// fixed clock are all in place before the engine exists and the first scene loads. The parameter
// has been moved from, so the body reads options_.
ScriptedPlayer::ScriptedPlayer(Options options) : options_(std::move(options)) {
    engine::Log::SetEchoToStderr(false);
    std::filesystem::remove_all(options_.storeFolder);
    engine::DataAssets::UnloadAll();
    engine::DataAssets::SetRoot(SOULMARCH_ASSETS_DIR);
    engine::App::SetVersion("1.0.0");
    engine::Prefs::SetCurrent(engine::Prefs::Open(options_.storeFolder));
    engine::Random::InitState(options_.seed);
    // The calendar follows the virtual clock, so timed upgrades and idle income run with play.
    engine::Clock::SetFixedUtc(engine::DateTime::FromParts(2026, 1, 5, 12));
    engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
    // Without this option the graphics stay closed until the first Screenshot(), and drawing_
    // tells the two cases apart.
    if (options_.render) {
        engine::Graphics::Get().Open(engine::RendererOptions{.headless = true});
        drawing_ = true;
    }
    Code::App::GameSetup::RegisterTemplates();
    Code::App::GameSetup::RegisterScenes();
    engine::Scenes::Load(Code::App::GameSetup::FirstScene());
}

ScriptedPlayer::~ScriptedPlayer() {
    // The engine is told to quit and destroyed while services, store and clock still stand, since
    // the game's objects may use them on their way out. The folder goes last, once the store in it
    // is no longer current.
    if (engine_) engine_->NotifyQuit();
    engine_.reset();
    Code::Systems::BattleFlow::SetServices(nullptr);
    engine::Prefs::SetCurrent(nullptr);
    engine::Clock::Reset();
    if (!options_.keepStore) std::filesystem::remove_all(options_.storeFolder);
}

// Sixty frames a second make 3600 frames a minute, so frame 5400 is minute 1.5. This is the game's
// virtual time, not the time the run takes.
double ScriptedPlayer::Minutes() const { return static_cast<double>(frame_) / 3600.0; }

void ScriptedPlayer::Step() {
    if (frame_ % kFramesPerDecision == 0) Decide();
    // A remainder of 3599 is the last frame of a minute, so the first sample comes near the end of
    // the first minute and not at frame 0.
    if (frame_ % 3600 == 3599) SampleWallet();
    Frame();
}

// Every frame has to be run through here: this is where the frame count and the calendar move
// together. A direct engine call would let Minutes() and timed upgrades drift apart.
void ScriptedPlayer::Frame() {
    engine_->RunFrame();
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(1.0 / 60.0));
    ++frame_;
}

void ScriptedPlayer::OnEvent(Code::Core::IEvent& event) {
    if (auto* stage = event.As<Code::Events::OnStageFinished>()) {
        // The end of a stage brings its announcements within a few frames; a person takes in
        // the stage's end before pressing again, so no press is cut short by a window opening.
        waitUntilFrame_ = frame_ + kStageEndWaitFrames;
        // The wait set above applies to lost stages too; only the counting below is for wins.
        if (!stage->isWin || !stage->stage) return;
        ++stagesWon_;
        // A negative time means "not yet won", so winning the same stage again keeps the first
        // time.
        if (stage->stage->id == kFirstStage && firstStageWonAt_ < 0.0) firstStageWonAt_ = Minutes();
        if (stage->stage->id == kLastStageOfFirstChapter && firstChapterWonAt_ < 0.0) firstChapterWonAt_ = Minutes();
    } else if (auto* wave = event.As<Code::Events::OnWaveFinished>()) {
        if (!wave->isWin) {
            ++wavesLost_;
        } else {
            ++wavesWon_;
            lastWaveWonAt_ = Minutes();
        }
    } else if (event.Is<Code::Events::OnItemEquipped>()) {
        ++equips_;
    }
}

// Makes one choice per call. Each branch returns once it has acted, because a press runs frames
// and the pointers looked up before it may no longer be valid.
void ScriptedPlayer::Decide() {
    Main* main = Main::Instance.Get();
    if (!main || !main->IsInitialised() || !main->GameStateManager) return;
    const auto* page = main->GameStateManager->CurrentState;
    if (!page || !page->IsEntered()) return;
    // The bus may not exist at the first calls, so registering waits for it. The flag keeps it to
    // one time; a second registration could count events twice.
    if (!registered_ && main->EventBus) {
        main->EventBus->Register<Code::Events::OnStageFinished>(this, 0);
        main->EventBus->Register<Code::Events::OnWaveFinished>(this, 0);
        main->EventBus->Register<Code::Events::OnItemEquipped>(this, 0);
        registered_ = true;
    }
    // Set by OnEvent() when a stage ends: with an end at frame 1000, no decision gets past this
    // line before frame 1060.
    if (frame_ < waitUntilFrame_) return;
    // A tutorial step shows where to press, and holds back every press elsewhere.
    if (FollowTutorialHand()) return;
    if (OpenWindow() != WindowStateType::None) {
        windowFrames_ += kFramesPerDecision;
        if (windowFrames_ < kWindowSettleFrames) return;
        // Each answer returns false when the window is not of its kind or there is nothing for it
        // to press there. A window that none of them deals with is closed.
        if (!AnswerItemWindow() && !AnswerAltarWindow() && !AnswerAnnouncement()) CloseWindow();
        return;
    }
    // With no window open both marks start afresh: the next window gets its full time to settle,
    // and the altar's upgrade button may be pressed once more.
    windowFrames_ = 0;
    altarPressed_ = false;
    // An announcement or a tutorial may lead to another page; the player goes back by its tab.
    if (!View()) {
        BackToTheMainPage();
        return;
    }
    // Without summoning the player still plays the opening tutorial's one summon, which holds
    // the battle until it is made.
    const auto* tutorial = main->TutorialManager();
    if (!options_.summon && tutorial && tutorial->IsSummonCompleted()) return;
    // The altar's upgrade comes before another summon: with summons first, each card would be
    // followed by the next one at once and the upgrade would wait until the souls run out.
    if (options_.summon && TryAltarUpgrade()) return;
    TrySummon();
}

// Returns true when this decision is used up, by waiting or by pressing; false lets Decide() go
// on. A place where a press failed is remembered and ignored until the hand moves two pixels or
// more, so a hand that leads nowhere cannot hold up play for good.
bool ScriptedPlayer::FollowTutorialHand() {
    auto* hand = Code::UI::TutorialHandController::Instance.Get();
    engine::SceneObject* handObject = hand ? hand->HandObject.Get() : nullptr;
    engine::RectTransform* handRect = hand ? hand->Hand.Get() : nullptr;
    if (!hand || !hand->IsPulsing() || !handObject || !handObject->IsActiveInHierarchy() || !handRect) {
        handFrames_ = 0;
        return false;
    }
    const engine::Vector2 at = ScreenPointOfWorld(handRect->GetTransform(), handRect->GetTransform().GetPosition());
    if (ignoredHand_ && Near(at, ignoredHandAt_)) return false;
    ignoredHand_ = false;
    // A new place starts the wait again: handFrames_ goes 10, 20, 30, 40 and the press follows at
    // the fourth decision with the hand at rest.
    if (!Near(at, handAt_)) {
        handAt_ = at;
        handFrames_ = 0;
    }
    // The hand settles where it points, and the window under it slides in, before the press.
    handFrames_ += kFramesPerDecision;
    if (handFrames_ < kWindowSettleFrames) return true;
    // If the hand stays where it is after the press, the next press there needs the whole wait
    // again.
    handFrames_ = 0;
    // The cast gives null both when nothing takes the press and when a control of another type
    // does; either way a fault is recorded.
    auto* button = dynamic_cast<Code::StateManagement::ActionButton*>(PressTakerAt(at));
    if (!button) {
        Fault("the tutorial hand points at " + PointText(at) + ", where no button takes a press: " + WhatLiesAt(at));
        ignoredHand_ = true;
        ignoredHandAt_ = at;
        return true;
    }
    ++tutorialPresses_;
    // PressCounted() has recorded the fault already, so only the place needs remembering.
    if (!PressCounted(button, "the button under the tutorial hand (" + button->GetObject().GetName() + ")")) {
        ignoredHand_ = true;
        ignoredHandAt_ = at;
    }
    windowFrames_ = 0;
    return true;
}

// Returns false only when the open window shows no card. Otherwise the window counts as answered,
// even if the press failed, and the next try comes after a new settling time.
bool ScriptedPlayer::AnswerItemWindow() {
    Main& main = *Main::Instance.Get();
    auto& windows = *main.WindowStateManager;
    const WindowStateType open = OpenWindow();
    if (open != WindowStateType::ItemInfo && open != WindowStateType::ItemInfoCompare) return false;
    auto* host = Code::Systems::MainGameplaySystem::Instance.Get();
    std::shared_ptr<Code::Data::GameplayData::ItemInstance> card = main.ItemManager()->GetCachedItem();
    if (!host || !host->InventorySystem || !card) {
        Fault("an item window is open with no card to answer");
        CloseWindow();
        return true;
    }

    // Keep the card when its slot is empty or it beats the card there; sell it otherwise.
    const auto* equipped = host->InventorySystem->GetInventory().Find(card->type);
    const bool keep = !equipped || card->IsBetter(*equipped, CatalogueLookup(*main.UnitManager()));

    Code::StateManagement::ActionButton* button = nullptr;
    std::string what;
    if (open == WindowStateType::ItemInfo) {
        // The static cast rests on the type OpenWindow() has just reported; no frame runs in
        // between, so the current window is still that one. The other answers rely on the same.
        auto* window = static_cast<Code::StateManagement::ItemInfoWindowState*>(windows.CurrentState);
        // The single-card window only equips.
        if (window->WindowController) button = window->WindowController->equipButton.Get();
        what = "the card window's Equip";
    } else {
        auto* window = static_cast<Code::StateManagement::ItemInfoCompareWindowState*>(windows.CurrentState);
        if (window->WindowController)
            button = keep ? window->WindowController->equipButton.Get() : window->WindowController->sellButton.Get();
        what = keep ? "the compare window's Equip" : "the compare window's Sell";
    }
    // The button may still be null here, if the window has no controller; that is recorded as a
    // fault, not dereferenced.
    PressCounted(button, what);
    windowFrames_ = 0;
    return true;
}

// Presses the upgrade once per opening of the window. When there is nothing to buy, or the press
// has been made, it returns false and Decide() goes on to close the window.
bool ScriptedPlayer::AnswerAltarWindow() {
    Main& main = *Main::Instance.Get();
    if (OpenWindow() != WindowStateType::SummonUpgrade) return false;
    auto* window = static_cast<Code::StateManagement::SummonUpgradeWindowState*>(main.WindowStateManager->CurrentState);
    Code::Managers::AltarManager& altar = *main.AltarManager();
    // May be null, which is why it is tested before its price is read. The conditions repeat those
    // of TryAltarUpgrade(), because frames have passed since the window was asked for and the
    // coins may have changed.
    const auto* next = altar.GetNextData();
    const bool wanted = options_.summon && altar.CanStartUpgrade() && altar.IsUpgradeable() && next &&
                        main.CurrencyManager()->HasCurrency(next->upgradePrice, CurrencyType::Coins);
    if (!wanted || altarPressed_ || !window->WindowController) return false;
    // Set before the press, so that a press the button does not take is not repeated in this
    // window.
    altarPressed_ = true;
    PressCounted(window->WindowController->upgradeButton.Get(), "the altar window's upgrade button");
    windowFrames_ = 0;
    return true;
}

// While the animation plays this returns true without pressing anything, which keeps Decide() from
// closing the window too early.
bool ScriptedPlayer::AnswerAnnouncement() {
    Main& main = *Main::Instance.Get();
    if (OpenWindow() != WindowStateType::Unlock) return false;
    auto* window = static_cast<Code::StateManagement::UnlockWindowState*>(main.WindowStateManager->CurrentState);
    auto* view = window->WindowController.Get();
    if (!view) return false;
    // The announcement's button shows once its animation has played.
    if (!view->IsAnimationDone()) return true;
    PressCounted(view->openUnlockedButton.Get(), "the announcement's button");
    return true;
}

void ScriptedPlayer::BackToTheMainPage() {
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    auto* bar = ui ? dynamic_cast<Code::UI::BottomPanelUIController*>(ui->BottomPanelComponent.Get()) : nullptr;
    // Stays null when the interface root, the bar or its tab is missing; the press below then
    // becomes a fault.
    Code::StateManagement::ActionButton* tab = nullptr;
    if (bar) {
        auto found = bar->TabStates.find(Code::StateManagement::GameStateType::MainGameplay);
        if (found != bar->TabStates.end() && found->second) tab = found->second->gameActionButton.Get();
    }
    PressCounted(tab, "the main page's tab");
}

// Prefers a close button that is visible and can be pressed, as a person would, and falls back on
// the back key only when there is none.
void ScriptedPlayer::CloseWindow() {
    Main& main = *Main::Instance.Get();
    auto* window = main.WindowStateManager->CurrentState;
    if (!window) return;
    // A copy, since closing runs frames and the window's own name must not be read after that.
    const std::string name = window->GetName();
    windowFrames_ = 0;
    // The window's view hangs under the interface root's window parent, named as the window.
    Code::StateManagement::ActionButton* close = nullptr;
    Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get();
    if (engine::Transform* parent = ui ? ui->windowParent.Get() : nullptr) {
        for (engine::Transform* child : parent->GetChildren()) {
            engine::SceneObject& object = child->GetObject();
            if (object.GetName() != name || !object.IsActiveInHierarchy()) continue;
            auto* view = object.GetComponent<Code::StateManagement::BaseWindowStateController>();
            if (!view) continue;
            for (const auto& button : view->CloseButtons)
                if (button && button->GetObject().IsActiveInHierarchy() && button->IsInteractable()) {
                    close = button.Get();
                    break;
                }
        }
    }
    if (close) {
        PressCounted(close, "the X of " + name);
        return;
    }
    PressKey(engine::Key::Escape);
    // The frames of the key press have run, so the old pointer is only compared here and not
    // followed.
    if (main.WindowStateManager->CurrentState == window)
        Fault("the back key did not close " + name + ", which has no X to press");
}

// Returns true when something was pressed, either the waiting card or the summon button. False
// means that the moment is not right, which is ordinary play and no fault.
bool ScriptedPlayer::TrySummon() {
    Code::StateManagement::GameplayController* view = View();
    auto* panel = view ? view->inventoryController.Get() : nullptr;
    Main& main = *Main::Instance.Get();
    if (!panel || !panel->summonButton) return false;
    // A card left waiting on the altar is taken up again through the altar's card.
    if (panel->IsItemWaiting() && !panel->IsItemShowPending() && panel->openPanelButton) {
        PressCounted(panel->openPanelButton.Get(), "the card waiting on the altar");
        return true;
    }
    if (!panel->IsSummonButtonOn() || panel->IsSummoning() || panel->IsItemWaiting() || panel->IsItemShowPending())
        return false;
    // Running out of souls is waited out here; a press made without this check could end up among
    // the faults.
    if (!main.CurrencyManager()->HasCurrency(main.AltarManager()->CurrentSummonCost(), CurrencyType::Souls)) return false;
    PressCounted(panel->summonButton.Get(), "the summon button");
    return true;
}

// Returns true whenever an upgrade is due and affordable, even if nothing was pressed, because
// true is what stops Decide() from summoning. Nothing is paid here: AnswerAltarWindow() presses
// the paying button at a later decision, once the window has settled.
bool ScriptedPlayer::TryAltarUpgrade() {
    // The altar level button opens the upgrade window; its own button pays and starts it.
    Main& main = *Main::Instance.Get();
    Code::Managers::AltarManager& altar = *main.AltarManager();
    if (!altar.CanStartUpgrade() || !altar.IsUpgradeable()) return false;
    const Code::Data::GameplayData::AltarStatsInstance* next = altar.GetNextData();
    if (!next || !main.CurrencyManager()->HasCurrency(next->upgradePrice, CurrencyType::Coins)) return false;
    Code::StateManagement::GameplayController* view = View();
    // The card on its way up is decided first (the altar's window would leave it waiting), and
    // no other summon is made meanwhile.
    if (auto* panel = view ? view->inventoryController.Get() : nullptr;
        panel && (panel->IsSummoning() || panel->IsItemWaiting() || panel->IsItemShowPending())) {
        if (panel->IsItemWaiting() && !panel->IsItemShowPending() && panel->openPanelButton)
            PressCounted(panel->openPanelButton.Get(), "the card waiting on the altar");
        return true;
    }
    // Without a view the button is null, and the press is recorded as a fault.
    PressCounted(view ? view->summonPanelButton.Get() : nullptr, "the altar level button");
    return true;
}

// Works out what the button is, and how the altar stands, before the press: afterwards the window
// may be closed, the page changed or the upgrade under way. The counts then come from comparing
// before and after.
bool ScriptedPlayer::PressCounted(Code::StateManagement::ActionButton* button, const std::string& what) {
    Main& main = *Main::Instance.Get();
    auto* panel = View() ? View()->inventoryController.Get() : nullptr;
    const bool summon = panel && button == panel->summonButton.Get();
    Code::StateManagement::ActionButton* sell = nullptr;
    if (OpenWindow() == WindowStateType::ItemInfoCompare) {
        auto* window = static_cast<Code::StateManagement::ItemInfoCompareWindowState*>(main.WindowStateManager->CurrentState);
        if (window->WindowController) sell = window->WindowController->sellButton.Get();
    }
    const bool selling = sell && button == sell;
    Code::Managers::AltarManager& altar = *main.AltarManager();
    const bool wasUpgrading = altar.IsUpgrading();
    const int32_t level = altar.CurrentLevel();
    // A press that was not taken changes no count here; Press() has recorded it as a fault.
    if (!Press(button, what)) return false;
    if (summon) ++summons_;
    if (selling) ++sales_;
    // Either sign is enough: an upgrade that started during the press, or a level that rose, as
    // from 3 to 4 when it finished within the press's own frames. Both together still count as
    // one.
    if ((!wasUpgrading && altar.IsUpgrading()) || altar.CurrentLevel() > level) ++altarUpgrades_;
    return true;
}

// Returns true only when the button's own click event fired. Feeding the input proves nothing,
// since another control may lie on top or the button may be switched off.
bool ScriptedPlayer::Press(Code::StateManagement::ActionButton* button, const std::string& what) {
    // Counts attempts, including those that end as a fault.
    ++presses_;
    if (!button || !button->GetObject().IsActiveInHierarchy()) {
        Fault(what + " is not on the screen");
        return false;
    }
    // Frames run during the wait may destroy the button. The raw pointer would not show that, so
    // it is used again only after this reference has been asked.
    engine::Ref<Code::StateManagement::ActionButton> shown(button);
    engine::Vector2 at = ScreenPointOf(*button);
    // A player presses what stands on the screen: a control still flying in from outside it (a
    // window's show animation) is waited for until it has come to rest inside.
    const engine::Vector2 screen = engine::Graphics::Get().ScreenSize();
    // The far edges are outside: on a screen 1080 wide, x = 1079.5 counts as inside and x = 1080
    // does not.
    const auto inside = [&screen](engine::Vector2 p) { return p.x >= 0.f && p.y >= 0.f && p.x < screen.x && p.y < screen.y; };
    // A button inside from the start is pressed at once, as still is 0 and the body does not run.
    // One that comes from outside has to be seen inside at rest: still is 1 on entry, then 2 and 3
    // while it moves less than half a pixel a frame, back to 1 if it moves more and 0 if it
    // leaves. After 180 frames, three seconds of play, the wait ends and the press goes to
    // wherever the button is.
    for (int waited = 0, still = 0; !inside(at) || (still > 0 && still < 3); ++waited) {
        if (waited >= 180) break;
        Frame();
        if (!shown.Get()) break;
        const engine::Vector2 now = ScreenPointOf(*button);
        still = inside(now) && engine::Vector2::Distance(now, at) < 0.5f ? still + 1 : (inside(now) ? 1 : 0);
        at = now;
    }
    if (!shown.Get()) {
        Fault(what + " went away before it came on the screen");
        return false;
    }
    // What lies there before the press, for the fault: the press may close the window.
    const std::string lying = WhatLiesAt(at);
    // Noted before the press, because the press itself may switch the button off, which is
    // reported differently below.
    const bool switchedOff = !button->IsInteractable();
    bool taken = false;
    engine::Ref<Code::StateManagement::ActionButton> pressed(button);
    // The handler writes to the local variable taken, so it has to be withdrawn before this method
    // returns.
    const uint64_t heard = button->OnClickToActionButton.Subscribe([&taken] { taken = true; });
    PressAt(at, [this] { Frame(); });
    // The press may have destroyed the button, in which case there is nothing left to unsubscribe
    // from.
    if (auto* still = pressed.Get()) still->OnClickToActionButton.Unsubscribe(heard);
    if (!taken) {
        std::string after;
        // The first explanation that fits is given. The check for a button that is gone has to
        // come first, because the others read the button.
        if (auto* still = pressed.Get(); !still) after = "; the button is gone after the press";
        else if (!still->IsInteractable()) after = "; the button was switched off during the press";
        else if (!still->GetObject().IsActiveInHierarchy()) after = "; the button was hidden during the press";
        else if (WhatLiesAt(at) != lying) after = "; after the press " + WhatLiesAt(at);
        Fault(what + " at " + PointText(at) + " did not take the press: " + lying +
              (switchedOff ? "; the button is switched off" : "") + after);
    }
    return taken;
}

// Down and up each get a frame, so that the game sees the key held in one and released in the
// next.
void ScriptedPlayer::PressKey(engine::Key key) {
    engine::Input::FeedKeyDown(key);
    Frame();
    engine::Input::FeedKeyUp(key);
    Frame();
}

// Printed at once as well as stored, so a fault can be seen even if the run does not reach its
// end.
void ScriptedPlayer::Fault(const std::string& text) {
    const std::string line = "minute " + std::to_string(Minutes()) + ": " + text;
    std::fprintf(stderr, "scripted player fault: %s\n", line.c_str());
    faults_.push_back(line);
}

// Null when another page is current or the page has not been entered; Decide() takes that as the
// sign to go back by the tab.
Code::StateManagement::GameplayController* ScriptedPlayer::MainView() {
    Main* main = Main::Instance.Get();
    if (!main || !main->GameStateManager || !main->GameStateManager->CurrentState) return nullptr;
    auto* page = main->GameStateManager->CurrentState;
    if (!page->IsEntered()) return nullptr;
    auto* state = dynamic_cast<Code::StateManagement::GameplayState*>(page);
    return state ? state->Controller.Get() : nullptr;
}

// The caller says how a frame is run. Press() passes Frame(), so the two frames of a press count
// towards the clock and Minutes() like any others.
void ScriptedPlayer::PressAt(engine::Vector2 at, const std::function<void()>& frame) {
    engine::Input::FeedPointerDown(at);
    frame();
    engine::Input::FeedPointerUp(at);
    frame();
}

engine::Vector2 ScriptedPlayer::ScreenPointOf(const engine::Component& element) {
    // Uses the middle of the rectangle, since an element's own position may lie at its edge, where
    // a press could miss.
    engine::RectTransform& rect = engine::RectOf(element.GetObject());
    return ScreenPointOfWorld(element.GetTransform(), rect.GetWorldCenter());
}

std::string ScriptedPlayer::WhatLiesAt(engine::Vector2 at) {
    engine::Graphic* top = engine::CanvasSystem::Get().Events().RaycastTop(at);
    if (!top) return "nothing lies there";
    std::string text = "on top lies " + PathOf(top->GetObject());
    // Asked separately from the top graphic, since the control that takes the press may be a
    // parent of what is seen there, or be missing.
    engine::Component* taker = PressTakerAt(at);
    text += taker ? ", and " + PathOf(taker->GetObject()) + " takes the press" : ", and no control takes the press";
    return text;
}

bool ScriptedPlayer::WindowOpen() const { return OpenWindow() != WindowStateType::None; }

// Only asks for the picture and runs no frame, so the caller has to keep stepping until it is
// written.
void ScriptedPlayer::Screenshot(const std::filesystem::path& file) {
    // Drawing starts with the first picture, so that playing up to it runs at full speed.
    if (!drawing_) {
        engine::Graphics::Get().Open(engine::RendererOptions{.headless = true});
        drawing_ = true;
    }
    engine::Graphics::Get().RequestScreenshot(file.string());
}

std::string ScriptedPlayer::Describe() const {
    Main* main = Main::Instance.Get();
    // What follows reads the currency manager without a check of its own, so a game that has not
    // finished starting is turned away here.
    if (!main || !main->IsInitialised()) return "the game has not started";
    auto* view = View();
    auto* panel = view ? view->inventoryController.Get() : nullptr;
    std::string text = "minute " + std::to_string(Minutes()) + ", window " +
                       std::to_string(static_cast<int>(OpenWindow())) + ", time scale " +
                       std::to_string(engine::FrameTime::TimeScale());
    if (panel)
        text += std::string(", summon button ") + (panel->IsSummonButtonOn() ? "on" : "off") +
                (panel->summonButton && panel->summonButton->interactable ? "" : " (not pressable)") +
                (panel->IsSummoning() ? ", summoning" : "") + (panel->IsItemWaiting() ? ", item waiting" : "") +
                (panel->IsItemShowPending() ? ", item show pending" : "");
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get(); hand && hand->IsPulsing())
        text += ", tutorial hand at " + PointText(handAt_) + (ignoredHand_ ? " (not pressable there)" : "") + " over: " +
                WhatLiesAt(handAt_);
    if (engine::Camera* camera = engine::Camera::Main())
        text += ", camera size " + std::to_string(camera->orthographicSize) + " at x " +
                std::to_string(camera->GetTransform().GetPosition().x);
    text += ", souls " + std::to_string(main->CurrencyManager()->GetCurrencyCount(CurrencyType::Souls)) + ", summons " +
            std::to_string(summons_) + ", equips " + std::to_string(equips_) + ", waves lost " + std::to_string(wavesLost_) + ", faults " +
            std::to_string(faults_.size());
    // Each fault goes on a line of its own below the summary, in the order it happened.
    for (const std::string& fault : faults_) text += "\n  " + fault;
    return text;
}

void ScriptedPlayer::SampleWallet() {
    Main* main = Main::Instance.Get();
    // A minute that ends before the game is ready leaves no entry, so an entry's index is not its
    // minute; the time stored in it is.
    if (!main || !main->IsInitialised()) return;
    const auto* stage = main->StageManager() ? main->StageManager()->CurrentStage.get() : nullptr;
    // Without a current stage the entry carries stage 0.
    wallet_.push_back({Minutes(), main->CurrencyManager()->GetCurrencyCount(CurrencyType::Coins),
                       main->CurrencyManager()->GetCurrencyCount(CurrencyType::Souls), main->AltarManager()->CurrentLevel(),
                       stage ? stage->id : 0});
}

}  // namespace tools
