// The main road of the game, headless on the virtual clock: from a fresh store the real first
// scene starts the game on the shipped data, the main page fields the army and the battle
// fights; summons, equips and a restart follow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/SpriteCatalog.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/battlefield/BattlefieldController.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "src/abilities/InventorySaveData.h"
#include "src/abilities/InventorySystem.h"
#include "src/app/GameSetup.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/Main.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/CurrencyState.h"
#include "engine/json/Json.h"
#include "src/progression/ItemManager.h"
#include "src/progression/SoundManager.h"
#include "src/progression/StageManager.h"
#include "src/screens/BaseGameState.h"
#include "src/screens/BaseWindowState.h"
#include "src/widgets/GameAction.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowAction.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/WindowStateType.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/views/InventoryController.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "src/screens/windows/ItemInfoWindowStateController.h"
#include "src/screens/windows/SettingsWindowState.h"
#include "src/screens/windows/SettingsWindowStateController.h"
#include "tests/scenario/PlayerInput.h"
#include "tests/scenario/TutorialHand.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Code::Core::Main;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::ItemInstance;
using Code::Data::GameplayData::ItemType;
using Code::Data::GameplayData::SoundClipType;
using Code::Managers::SoundManager;
using Code::StateManagement::GameAction;
using Code::StateManagement::GameStateType;
using Code::StateManagement::WindowStateType;

constexpr int kFramesPerMinute = 60 * 60;

// Counts the waves the bus announces as finished, won or lost.
class WaveWatch : public Code::Core::IBaseEventReceiver {
public:
    int won = 0;
    int lost = 0;
    void OnEvent(Code::Core::IEvent& event) override {
        if (auto* finished = event.As<Code::Events::OnWaveFinished>()) (finished->isWin ? won : lost)++;
    }
};

class MainRoadScenario : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "scenario", .appVersion = "1.0.0"});
    }
    void TearDown() override {
        Quit();
        Code::Systems::BattleFlow::SetServices(nullptr);
        env_.reset();
    }

    // Starts the game in the real first scene and runs until the main page was entered.
    Main& Boot(uint32_t seed = 5) {
        engine::Random::InitState(seed);
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        Code::App::GameSetup::RegisterTemplates();
        Code::App::GameSetup::RegisterScenes();
        engine::Scenes::Load(Code::App::GameSetup::FirstScene());
        soundHook_ = engine_->AddHook(engine::EnginePhase::EndOfFrame, [this] { CheckSoundLimits(); });
        for (int i = 0; i < 30 && !MainPageEntered(); ++i) engine_->RunFrame();
        EXPECT_TRUE(MainPageEntered());
        Main* main = Main::Instance.Get();
        if (main && main->EventBus) main->EventBus->Register<Code::Events::OnWaveFinished>(&waves_, 0);
        return *main;
    }
    // The quit path of the host: every component hears the quit, then the engine goes.
    void Quit() {
        if (!engine_) return;
        engine_->NotifyQuit();
        soundHook_ = {};
        engine_.reset();
    }

    bool MainPageEntered() const {
        Main* main = Main::Instance.Get();
        if (!main || !main->IsInitialised() || !main->GameStateManager) return false;
        auto* page = main->GameStateManager->CurrentState;
        return page && page->Type == GameStateType::MainGameplay && page->IsEntered();
    }
    // The opening tutorial of a fresh game holds the battle until the first summon is pressed
    // and its card equipped; this presses where its hand points (a swapped-out card is sold).
    void PlayOpeningTutorial() {
        ASSERT_TRUE(scenario::PlayOpeningTutorial(*engine_));
    }
    static Code::StateManagement::GameplayController* View() {
        auto* page = dynamic_cast<Code::StateManagement::GameplayState*>(Main::Instance->GameStateManager->CurrentState);
        return page ? page->Controller.Get() : nullptr;
    }
    // A press on the altar's summon button, where it is drawn.
    void PressSummon() {
        ASSERT_NE(View(), nullptr);
        scenario::Press(*engine_, *View()->inventoryController->summonButton.Get());
    }
    // The first close button of the open item or settings window, pressed where it is drawn.
    template <class Window>
    bool PressCloseOf() {
        auto* window = dynamic_cast<Window*>(TheMain().WindowStateManager->CurrentState);
        auto* view = window ? window->WindowController.Get() : nullptr;
        if (!view || view->CloseButtons.empty()) return false;
        scenario::Press(*engine_, *view->CloseButtons.front().Get());
        return true;
    }
    void PressEquipOfTheOpenWindow() {
        using namespace Code::StateManagement;
        auto* windows = TheMain().WindowStateManager;
        if (auto* single = dynamic_cast<ItemInfoWindowState*>(windows->CurrentState))
            scenario::Press(*engine_, *single->WindowController->equipButton.Get());
        else if (auto* compare = dynamic_cast<ItemInfoCompareWindowState*>(windows->CurrentState))
            scenario::Press(*engine_, *compare->WindowController->equipButton.Get());
        else
            FAIL() << "no item window is open";
    }
    // Answers the card in the open item window, so that it no longer waits on the altar: a
    // card for an empty slot is equipped, one beside the card of its slot is sold.
    void AnswerTheCard() {
        using namespace Code::StateManagement;
        auto* windows = TheMain().WindowStateManager;
        if (auto* single = dynamic_cast<ItemInfoWindowState*>(windows->CurrentState))
            scenario::Press(*engine_, *single->WindowController->equipButton.Get());
        else if (auto* compare = dynamic_cast<ItemInfoCompareWindowState*>(windows->CurrentState))
            scenario::Press(*engine_, *compare->WindowController->sellButton.Get());
        else
            FAIL() << "no item window is open";
    }
    void PressClose() {
        using namespace Code::StateManagement;
        ASSERT_TRUE(PressCloseOf<ItemInfoWindowState>() || PressCloseOf<ItemInfoCompareWindowState>() ||
                    PressCloseOf<SettingsWindowState>())
            << "no close button on window " << static_cast<int>(OpenWindow());
    }
    Main& TheMain() const { return *Main::Instance.Get(); }
    Code::Systems::MainGameplaySystem& Host() const { return *Code::Systems::MainGameplaySystem::Instance.Get(); }
    Code::Systems::InventorySystem& Inventory() const { return *Code::Systems::InventorySystem::Of(Host()); }
    // The unit rows of the allies on the field.
    std::multiset<int32_t> AllyUnitIds() const {
        std::multiset<int32_t> ids;
        for (const auto& unit : Host().SpawnSystem->unitsInTheScene)
            if (unit && !unit->IsEnemy() && unit->UnitData) ids.insert(unit->UnitData->id);
        return ids;
    }
    std::string Stored(const char* key) const { return engine::Prefs::Current().GetString(key, ""); }

    // Runs frames until the predicate holds or the simulated minutes are over.
    bool RunUntil(const std::function<bool()>& pred, double minutes) {
        const int limit = static_cast<int>(minutes * kFramesPerMinute);
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            engine_->RunFrame();
        }
        return pred();
    }

    WindowStateType OpenWindow() const {
        auto* window = TheMain().WindowStateManager->CurrentState;
        return window ? window->Type : WindowStateType::None;
    }

    // Every sound kind keeps to its limit and the pool keeps its sources.
    void CheckSoundLimits() {
        SoundManager* player = SoundManager::Instance.Get();
        if (!player) return;
        for (const auto& [type, playback] : player->UsedSounds())
            if (static_cast<int32_t>(playback.sources.size()) > player->limitPerType) ++soundLimitBreaches_;
        if (player->availableSFXPool.size() + player->usedSFXPool.size() !=
            static_cast<size_t>(Code::App::GameSetup::kEffectSources))
            ++soundLimitBreaches_;
    }

    std::optional<testsupport::TestEnvironment> env_;
    std::unique_ptr<engine::Engine> engine_;
    engine::HookToken soundHook_;
    WaveWatch waves_;
    int soundLimitBreaches_ = 0;
};

TEST_F(MainRoadScenario, AFreshGameEntersTheMainPageFieldsTheArmyAndWinsWavesWithTheirRecordsSaved) {
    Main& main = Boot();
    EXPECT_EQ(Stored("GameVersion"), "1.0.0");
    PlayOpeningTutorial();
    EXPECT_FALSE(Stored(Code::Managers::CurrencyManager::SaveKey).empty());
    ASSERT_TRUE(Host().IsBattleRunning());
    EXPECT_FALSE(Host().SpawnSystem->unitsInTheScene.empty()) << "the army was not fielded";
    EXPECT_FALSE(Inventory().GetInventory().empty());

    auto* stages = main.StageManager();
    const int32_t firstWave = stages->CurrentWave ? stages->CurrentWave->id : 0;
    ASSERT_NE(stages->CurrentStage, nullptr);
    ASSERT_TRUE(RunUntil([&] { return waves_.won >= 2; }, 6.0)) << "won " << waves_.won << ", lost " << waves_.lost;
    EXPECT_NE(stages->CurrentWave ? stages->CurrentWave->id : 0, firstWave);
    EXPECT_GT(stages->LastFinishedWaveID(), 0);

    // The pause walk saves the campaign.
    engine_->NotifyPauseChanged(true);
    const std::string record = Stored(Code::Managers::StageManager::SaveKey);
    EXPECT_NE(record.find("\"lastCompletedWaveID\":" + std::to_string(stages->LastFinishedWaveID())), std::string::npos)
        << record;
    engine_->NotifyPauseChanged(false);
    EXPECT_EQ(soundLimitBreaches_, 0);
}

TEST_F(MainRoadScenario, ASummonSpendsSoulsAndOpensTheWindowOfItsSlotAndAnOpenWindowTakesThePressOverTheAltar) {
    Main& main = Boot();
    auto* wallet = main.CurrencyManager();
    auto* altar = main.AltarManager();
    ASSERT_FALSE(altar->IsAutoSummon());
    PlayOpeningTutorial();
    wallet->AddCurrency(100000, CurrencyType::Souls);
    // The battle behind the windows pays souls meanwhile: the souls a summon spends are the
    // drops of the wallet from one frame to the next.
    int32_t last = wallet->GetCurrencyCount(CurrencyType::Souls);
    int32_t dropped = 0;
    engine::HookToken watch = engine_->AddHook(engine::EnginePhase::EndOfFrame, [&] {
        const int32_t now = wallet->GetCurrencyCount(CurrencyType::Souls);
        if (now < last) dropped += last - now;
        last = now;
    });

    std::map<WindowStateType, int> opened;
    for (int i = 0; i < 12; ++i) {
        const int32_t cost = altar->CurrentSummonCost();
        dropped = 0;
        PressSummon();
        // The altar plays its summoning before the card's window comes.
        ASSERT_TRUE(RunUntil([this] { return OpenWindow() != WindowStateType::None; }, 0.05)) << "summon " << i;
        std::shared_ptr<ItemInstance> card = main.ItemManager()->GetCachedItem();
        ASSERT_NE(card, nullptr) << "summon " << i << " rolled nothing";
        EXPECT_EQ(dropped, cost) << "summon " << i;
        const bool slotHeld = Inventory().GetInventory().Contains(card->type);
        const WindowStateType expected = slotHeld ? WindowStateType::ItemInfoCompare : WindowStateType::ItemInfo;
        EXPECT_EQ(OpenWindow(), expected) << "summon " << i;
        ++opened[OpenWindow()];
        // The window slides in before its buttons are where they are drawn.
        for (int f = 0; f < 45; ++f) engine_->RunFrame();
        AnswerTheCard();
        ASSERT_EQ(OpenWindow(), WindowStateType::None) << "summon " << i;
        engine_->RunFrame();
    }
    EXPECT_FALSE(opened.empty());

    // An open window lies over the altar: a press there is the window's, nothing is spent and
    // no card comes.
    ASSERT_TRUE(main.WindowStateManager->ChangeState(WindowStateType::Settings));
    for (int f = 0; f < 45; ++f) engine_->RunFrame();
    dropped = 0;
    PressSummon();
    for (int f = 0; f < 60; ++f) engine_->RunFrame();
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(main.ItemManager()->GetCachedItem(), nullptr);
    EXPECT_EQ(OpenWindow(), WindowStateType::Settings);
    PressClose();
    ASSERT_EQ(OpenWindow(), WindowStateType::None);
    watch = {};

    // Too few souls: a game whose store holds none; before the battle pays any, a press on the
    // altar spends nothing and rolls nothing.
    Quit();
    {
        auto state = engine::ReadJson<Code::Managers::CurrencyState>(Stored(Code::Managers::CurrencyManager::SaveKey));
        ASSERT_TRUE(state.has_value());
        state->currencies.Set(CurrencyType::Souls, 0);
        engine::Prefs::Current().SetString(Code::Managers::CurrencyManager::SaveKey, engine::WriteJson(*state));
    }
    Main& again = Boot();
    ASSERT_EQ(again.CurrencyManager()->GetCurrencyCount(CurrencyType::Souls), 0);
    ASSERT_FALSE(View()->inventoryController->IsItemWaiting());
    ASSERT_TRUE(View()->inventoryController->summonButton->GetObject().IsActiveInHierarchy());
    PressSummon();
    for (int f = 0; f < 30; ++f) engine_->RunFrame();
    EXPECT_EQ(again.ItemManager()->GetCachedItem(), nullptr);
    EXPECT_EQ(OpenWindow(), WindowStateType::None);
}

TEST_F(MainRoadScenario, EquippingASummonedCardChangesTheArmyAndARestartRestoresTheProgress) {
    Main& main = Boot();
    PlayOpeningTutorial();
    main.CurrencyManager()->AddCurrency(100000, CurrencyType::Souls);
    ASSERT_TRUE(RunUntil([&] { return waves_.won >= 1; }, 4.0));

    // Summon until a card other than the one in its slot comes up, and equip it as its window would.
    std::shared_ptr<ItemInstance> card;
    for (int i = 0; i < 40 && !card; ++i) {
        PressSummon();
        ASSERT_TRUE(RunUntil([this] { return OpenWindow() != WindowStateType::None; }, 0.05)) << "summon " << i;
        auto rolled = main.ItemManager()->GetCachedItem();
        const ItemInstance* held = rolled ? Inventory().GetInventory().Find(rolled->type) : nullptr;
        if (rolled && (!held || held->id != rolled->id || held->level != rolled->level)) card = rolled;
        for (int f = 0; f < 45; ++f) engine_->RunFrame();
        if (!card) AnswerTheCard();
    }
    ASSERT_NE(card, nullptr) << "no new card in 40 summons";
    const std::multiset<int32_t> armyBefore = AllyUnitIds();
    const float powerBefore = Inventory().GetCombatPower();
    PressEquipOfTheOpenWindow();
    // A swapped-out card stays in the window until it is sold.
    if (OpenWindow() == WindowStateType::ItemInfoCompare) {
        for (int f = 0; f < 45; ++f) engine_->RunFrame();
        auto* compare = dynamic_cast<Code::StateManagement::ItemInfoCompareWindowState*>(main.WindowStateManager->CurrentState);
        scenario::Press(*engine_, *compare->WindowController->sellButton.Get());
    }
    ASSERT_EQ(OpenWindow(), WindowStateType::None);
    for (int i = 0; i < 120; ++i) engine_->RunFrame();
    ASSERT_TRUE(Inventory().GetInventory().Contains(card->type));
    EXPECT_EQ(Inventory().GetInventory().Find(card->type)->id, card->id);
    EXPECT_TRUE(AllyUnitIds() != armyBefore || Inventory().GetCombatPower() != powerBefore)
        << "the army did not change";
    EXPECT_NE(Stored(Code::Systems::InventorySaveData::SaveKey).find("\"id\":" + std::to_string(card->id)),
              std::string::npos);

    const int32_t lastWave = main.StageManager()->LastFinishedWaveID();
    const int32_t souls = main.CurrencyManager()->GetCurrencyCount(CurrencyType::Souls);
    const int32_t currentStage = main.StageManager()->CurrentStage ? main.StageManager()->CurrentStage->id : 0;
    Quit();

    Main& again = Boot(9);
    EXPECT_EQ(again.StageManager()->LastFinishedWaveID(), lastWave);
    // The stage goes on where it was, from its first wave.
    EXPECT_EQ(again.StageManager()->CurrentStage ? again.StageManager()->CurrentStage->id : 0, currentStage);
    EXPECT_EQ(again.CurrencyManager()->GetCurrencyCount(CurrencyType::Souls), souls);
    ASSERT_TRUE(Inventory().GetInventory().Contains(card->type));
    EXPECT_EQ(Inventory().GetInventory().Find(card->type)->id, card->id);
}

TEST_F(MainRoadScenario, TheBattlesSoundRequestsReachTheSilentPlayerWithinItsLimits) {
    int requests = 0;
    const uint64_t counting =
        SoundManager::OnPlaySound.Subscribe([&requests](SoundClipType, std::optional<float>) { ++requests; });
    Boot();
    PlayOpeningTutorial();
    SoundManager* player = SoundManager::Instance.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->backgroundSource.Get());
    EXPECT_TRUE(player->backgroundSource->IsPlaying()) << "no music on the main page";
    RunUntil([&] { return waves_.won >= 1; }, 3.0);
    SoundManager::OnPlaySound.Unsubscribe(counting);
    EXPECT_GT(requests, 0);
    size_t kinds = 0;
    for (const auto& [type, playback] : player->UsedSounds()) kinds += playback.lastPlayed > 0.0;
    EXPECT_GT(kinds, 0u) << "no effect was played";
    EXPECT_EQ(soundLimitBreaches_, 0);
}

}  // namespace

// The battle seen through its camera: at the resting size and at the widest zoom the whole
// view lies on the background tiles, and a unit at rest stands tens of pixels tall.
TEST_F(MainRoadScenario, TheBattleViewLiesOnTheBackgroundAtEveryZoomAndUnitsStandTall) {
    Boot();
    PlayOpeningTutorial();
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !AllyUnitIds().empty(); }, 0.2));
    auto* field = Host().battlefieldController.Get();
    ASSERT_NE(field, nullptr);
    // The darkening between waves has a picture to draw.
    ASSERT_NE(field->darkenSprite.Get(), nullptr);
    EXPECT_TRUE(engine::SpriteCatalog::Shared().Has(field->darkenSprite->sprite));

    for (float size : {50.f, 80.f}) {
        SCOPED_TRACE(size);
        camera->orthographicSize = size;
        // One tile a side per frame: a few frames settle the row around the camera.
        for (int i = 0; i < 4; ++i) engine_->RunFrame();
        camera->orthographicSize = size;
        const engine::Rect view = camera->GetView().WorldBounds();
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const auto& tileRef : field->battlefieldVisuals) {
            const engine::SpriteRenderer* tile = tileRef.Get();
            ASSERT_NE(tile, nullptr);
            const engine::Vector3 at = tile->GetTransform().GetPosition();
            left = std::min(left, at.x - tile->size.x / 2.f);
            right = std::max(right, at.x + tile->size.x / 2.f);
            bottom = std::min(bottom, at.y - tile->size.y / 2.f);
            top = std::max(top, at.y + tile->size.y / 2.f);
        }
        EXPECT_LE(left, view.x);
        EXPECT_GE(right, view.x + view.width);
        EXPECT_LE(bottom, view.y);
        EXPECT_GE(top, view.y + view.height);
    }

    camera->orthographicSize = 50.f;
    const engine::CameraView view = camera->GetView();
    for (const auto& unitRef : Host().SpawnSystem->unitsInTheScene) {
        const Code::Gameplay::Units::UnitController* unit = unitRef.Get();
        if (!unit) continue;
        const engine::SpriteRenderer* sprite = unit->GetObject().GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        const engine::SpriteDef* art = engine::SpriteCatalog::Shared().Find(sprite->sprite);
        ASSERT_NE(art, nullptr);
        const float worldHeight = art->size.y * std::fabs(sprite->GetTransform().GetLossyScale().y);
        EXPECT_GE(worldHeight * view.PixelsPerUnit(), 30.f) << sprite->sprite;
    }
}
