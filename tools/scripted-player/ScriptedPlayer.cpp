#include "tools/scripted-player/ScriptedPlayer.h"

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
#include "src/widgets/GameAction.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowAction.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "src/screens/views/InventoryController.h"

namespace tools {

using Code::Core::Main;
using Code::Data::GameplayData::CurrencyType;
using Code::StateManagement::WindowAction;
using Code::StateManagement::WindowStateType;

namespace {

// How often the player looks at the screen, and how long it lets a window slide in first.
constexpr int kFramesPerDecision = 10;
constexpr int kWindowSettleFrames = 40;
// The first stage of the first chapter and its last one.
constexpr int32_t kFirstStage = 101;
constexpr int32_t kLastStageOfFirstChapter = 110;

// The unit rows as the main screen's comparison reads them.
class CatalogueLookup : public Code::Data::GameplayData::IUnitLookup {
public:
    explicit CatalogueLookup(const Code::Managers::UnitManager& units) : units_(units) {}
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> GetUnitData(int32_t id) const override {
        return units_.GetUnitData(id);
    }

private:
    const Code::Managers::UnitManager& units_;
};

Code::StateManagement::GameplayController* View() { return ScriptedPlayer::MainView(); }

WindowStateType OpenWindow() {
    Main* main = Main::Instance.Get();
    auto* window = main && main->WindowStateManager ? main->WindowStateManager->CurrentState : nullptr;
    return window ? window->Type : WindowStateType::None;
}

}  // namespace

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
    if (options_.render) {
        engine::Graphics::Get().Open(engine::RendererOptions{.headless = true});
        drawing_ = true;
    }
    Code::App::GameSetup::RegisterTemplates();
    Code::App::GameSetup::RegisterScenes();
    engine::Scenes::Load(Code::App::GameSetup::FirstScene());
}

ScriptedPlayer::~ScriptedPlayer() {
    if (engine_) engine_->NotifyQuit();
    engine_.reset();
    Code::Systems::BattleFlow::SetServices(nullptr);
    engine::Prefs::SetCurrent(nullptr);
    engine::Clock::Reset();
    if (!options_.keepStore) std::filesystem::remove_all(options_.storeFolder);
}

double ScriptedPlayer::Minutes() const { return static_cast<double>(frame_) / 3600.0; }

void ScriptedPlayer::Step() {
    if (frame_ % kFramesPerDecision == 0) Decide();
    if (frame_ % 3600 == 3599) SampleWallet();
    Frame();
}

void ScriptedPlayer::Frame() {
    engine_->RunFrame();
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(1.0 / 60.0));
    ++frame_;
}

void ScriptedPlayer::OnEvent(Code::Core::IEvent& event) {
    if (auto* stage = event.As<Code::Events::OnStageFinished>()) {
        if (!stage->isWin || !stage->stage) return;
        ++stagesWon_;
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

void ScriptedPlayer::Decide() {
    Main* main = Main::Instance.Get();
    if (!main || !main->IsInitialised() || !View()) return;
    if (!registered_ && main->EventBus) {
        main->EventBus->Register<Code::Events::OnStageFinished>(this, 0);
        main->EventBus->Register<Code::Events::OnWaveFinished>(this, 0);
        main->EventBus->Register<Code::Events::OnItemEquipped>(this, 0);
        registered_ = true;
    }
    if (OpenWindow() != WindowStateType::None) {
        windowFrames_ += kFramesPerDecision;
        if (windowFrames_ < kWindowSettleFrames) return;
        if (!AnswerItemWindow()) CloseOtherWindow();
        return;
    }
    windowFrames_ = 0;
    // Without summoning the player still plays the opening tutorial's one summon, which holds
    // the battle until it is made.
    const auto* tutorial = main->TutorialManager();
    if (!options_.summon && tutorial && tutorial->IsSummonCompleted()) return;
    if (TrySummon()) return;
    if (!options_.summon) return;
    TryAltarUpgrade();
}

bool ScriptedPlayer::AnswerItemWindow() {
    Main& main = *Main::Instance.Get();
    auto& windows = *main.WindowStateManager;
    const WindowStateType open = OpenWindow();
    if (open != WindowStateType::ItemInfo && open != WindowStateType::ItemInfoCompare) return false;
    auto* host = Code::Systems::MainGameplaySystem::Instance.Get();
    std::shared_ptr<Code::Data::GameplayData::ItemInstance> card = main.ItemManager()->GetCachedItem();
    if (!host || !host->InventorySystem || !card) return true;

    // Keep the card when its slot is empty or it beats the card there; sell it otherwise.
    const auto* equipped = host->InventorySystem->GetInventory().Find(card->type);
    const bool keep = !equipped || card->IsBetter(*equipped, CatalogueLookup(*main.UnitManager()));
    const WindowAction action = keep ? WindowAction::Equip : WindowAction::Sell;

    Code::StateManagement::WindowActionButton* button = nullptr;
    if (open == WindowStateType::ItemInfo) {
        auto* window = static_cast<Code::StateManagement::ItemInfoWindowState*>(windows.CurrentState);
        // The single-card window only equips.
        if (window->WindowController) button = window->WindowController->equipButton.Get();
    } else {
        auto* window = static_cast<Code::StateManagement::ItemInfoCompareWindowState*>(windows.CurrentState);
        if (window->WindowController)
            button = keep ? window->WindowController->equipButton.Get() : window->WindowController->sellButton.Get();
    }
    const auto cardOf = [&main] {
        auto cached = main.ItemManager()->GetCachedItem();
        return cached ? std::make_pair(cached->id, cached->level) : std::make_pair(-1, -1);
    };
    const auto cardBefore = cardOf();
    const int32_t equipsBefore = equips_;
    if (button) Press(*button);
    // A press the window did not take is answered with the window's own action, as the button
    // would have sent it.
    const bool taken = equips_ != equipsBefore || cardOf() != cardBefore || OpenWindow() == WindowStateType::None;
    if (!taken && OpenWindow() == open) {
        windows.HandleAction(action);
        ++windowActions_;
    }
    if (!keep) ++sales_;
    windowFrames_ = 0;
    return true;
}

void ScriptedPlayer::CloseOtherWindow() {
    // Windows that ask nothing of the player (feature unlocks and the like) are closed.
    Main::Instance->WindowStateManager->ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr));
    windowFrames_ = 0;
}

bool ScriptedPlayer::TrySummon() {
    Code::StateManagement::GameplayController* view = View();
    auto* panel = view ? view->inventoryController.Get() : nullptr;
    Main& main = *Main::Instance.Get();
    if (!panel || !panel->summonButton) return false;
    // A card left waiting on the altar is taken up again through the altar's card.
    if (panel->IsItemWaiting() && !panel->IsItemShowPending() && panel->openPanelButton) {
        Press(*panel->openPanelButton.Get());
        return true;
    }
    if (!panel->IsSummonButtonOn() || panel->IsSummoning() || panel->IsItemWaiting() || panel->IsItemShowPending())
        return false;
    if (!main.CurrencyManager()->HasCurrency(main.AltarManager()->CurrentSummonCost(), CurrencyType::Souls)) return false;
    Press(*panel->summonButton.Get());
    ++summons_;
    // A press that something on top of the button took is answered with the button's own action.
    if (!panel->IsSummoning() && !panel->IsItemShowPending() && OpenWindow() == WindowStateType::None) {
        main.GameStateManager->HandleGameAction(Code::StateManagement::GameAction::SummoningSequence);
        ++summonActions_;
    }
    return true;
}

void ScriptedPlayer::TryAltarUpgrade() {
    // The altar's upgrade window has no upgrade button yet: the player pays the price and starts
    // the upgrade as that window's button will.
    Code::Managers::AltarManager& altar = *Main::Instance->AltarManager();
    if (!altar.CanStartUpgrade() || !altar.IsUpgradeable()) return;
    const Code::Data::GameplayData::AltarStatsInstance* next = altar.GetNextData();
    if (!next || !Main::Instance->CurrencyManager()->SpendCurrency(next->upgradePrice, CurrencyType::Coins)) return;
    altar.UpgradePlatform();
    ++altarUpgrades_;
}

Code::StateManagement::GameplayController* ScriptedPlayer::MainView() {
    Main* main = Main::Instance.Get();
    if (!main || !main->GameStateManager || !main->GameStateManager->CurrentState) return nullptr;
    auto* page = main->GameStateManager->CurrentState;
    if (!page->IsEntered()) return nullptr;
    auto* state = dynamic_cast<Code::StateManagement::GameplayState*>(page);
    return state ? state->Controller.Get() : nullptr;
}

void ScriptedPlayer::Press(engine::Component& button, const std::function<void()>& frame) {
    engine::RectTransform& rect = engine::RectOf(button.GetObject());
    engine::Canvas* canvas = engine::Canvas::Owning(button.GetObject());
    const engine::Vector2 at =
        engine::CanvasPoints::WorldToScreenPoint(canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr, rect.GetWorldCenter());
    engine::Input::FeedPointerDown(at);
    frame();
    engine::Input::FeedPointerUp(at);
    frame();
}

bool ScriptedPlayer::WindowOpen() const { return OpenWindow() != WindowStateType::None; }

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
    if (engine::Camera* camera = engine::Camera::Main())
        text += ", camera size " + std::to_string(camera->orthographicSize) + " at x " +
                std::to_string(camera->GetTransform().GetPosition().x);
    text += ", souls " + std::to_string(main->CurrencyManager()->GetCurrencyCount(CurrencyType::Souls)) + ", summons " +
            std::to_string(summons_) + ", equips " + std::to_string(equips_) + ", by action " +
 std::to_string(windowActions_) + ", summons by action " + std::to_string(summonActions_) + ", waves lost " + std::to_string(wavesLost_);
    return text;
}

void ScriptedPlayer::SampleWallet() {
    Main* main = Main::Instance.Get();
    if (!main || !main->IsInitialised()) return;
    const auto* stage = main->StageManager() ? main->StageManager()->CurrentStage.get() : nullptr;
    wallet_.push_back({Minutes(), main->CurrencyManager()->GetCurrencyCount(CurrencyType::Coins),
                       main->CurrencyManager()->GetCurrencyCount(CurrencyType::Souls), main->AltarManager()->CurrentLevel(),
                       stage ? stage->id : 0});
}

}  // namespace tools
