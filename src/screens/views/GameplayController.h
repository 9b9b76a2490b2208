#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/AnimationCurve.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/RewardType.h"
#include "src/progression/CurrencyType.h"
#include "src/screens/GameStateController.h"
#include "src/widgets/Payload.h"
#include "src/screens/states/GameplayStateData.h"
#include "src/screens/states/GameplayStateInitData.h"
#include "src/widgets/items/InventoryItemData.h"
#include "src/widgets/panels/HeroSlotData.h"
#include "src/screens/views/InventoryController.h"
#include "src/widgets/panels/InventoryData.h"

namespace engine {
class Canvas;
class Image;
class Label;
class RectTransform;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

namespace Code::Data::GameplayData {
class RewardPack;
}
namespace Code::Gameplay {
class BattleCameraController;
}
namespace Code::UI {
class AltarLevelButtonVisualController;
}
namespace Code::UI::Panels {
class HeroSlotController;
}
class AltarVisualsController;
class WaveProgressBarUI;

namespace Code::StateManagement {

class GameActionButton;

// The view of the main battle screen: stage title, counters, wave bar, summoning panel, hero
// slots, altar art and the altar, auto-summon, idle-reward and extra-summon buttons. It shows
// what the main page hands it; on its own it shakes the camera, flies a coin from each dead
// enemy and pays the enemy's reward, flies souls when a stage is won, and keeps the altar
// upgrade countdown running.
class GameplayController : public GameStateController<GameplayController>, public Code::Core::IBaseEventReceiver {
public:
    using InventoryData = Code::UI::Panels::InventoryData;
    using InventoryItemData = Code::UI::Items::InventoryItemData;

    GameplayController() : IBaseEventReceiver(GetLife()) {}

    engine::Ref<engine::SceneObject> heroSlotsParent;
    engine::Ref<engine::Label> stageName;
    engine::Ref<engine::Label> coinCurrencyText;
    engine::Ref<engine::Label> soulCurrencyText;
    engine::Ref<WaveProgressBarUI> waveProgressBar;
    engine::Ref<Code::UI::Panels::InventoryController> inventoryController;
    engine::Ref<Code::UI::Panels::HeroSlotController> heroSlotController;
    engine::Ref<AltarVisualsController> altarVisualsController;
    engine::Ref<GameActionButton> summonPanelButton;
    engine::Ref<GameActionButton> autoSummonPanelButton;
    engine::Ref<GameActionButton> idleRewardPanelButton;
    engine::Ref<engine::Label> summonButtonText;
    engine::Ref<engine::Slider> summonButtonSlider;
    engine::Ref<Code::Gameplay::BattleCameraController> battleCameraController;
    engine::Ref<Code::UI::AltarLevelButtonVisualController> altarLevelButtonVisualController;
    engine::Ref<engine::SceneObject> autoButtonLockObject;
    engine::Ref<engine::Label> autoButtonLockText;
    engine::Ref<engine::SceneObject> idleRewardLockObject;
    engine::Ref<engine::Label> idleRewardLockText;
    engine::Ref<engine::Canvas> summonCanvas;
    engine::Ref<engine::SceneObject> upgradeAltarObject;
    engine::AnimationCurve rewardAnimationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    // The world coin that flies from a dead enemy, and the icon the interface bursts are made of.
    std::string coinTemplate;
    std::string coinIconTemplate;
    std::string soulIconTemplate;
    engine::Ref<engine::RectTransform> soulTemplateRect;
    engine::Ref<engine::RectTransform> coinTemplateRect;
    engine::Ref<engine::RectTransform> stageEndRewardRect;
    engine::Ref<engine::RectTransform> coinUIIcon;
    engine::Ref<engine::RectTransform> soulUIIcon;
    engine::Ref<engine::SceneObject> ExtraSummonPanel;
    engine::Ref<engine::Image> ImgBtnHandle;
    engine::Ref<engine::Slider> ExtraSummonSlider;
    engine::Ref<GameActionButton> BtnExtraSummon;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnEvent(Code::Core::IEvent& event) override;

    void InitState(const GameplayStateInitData& data);
    void SetData(const GameplayStateData& data);
    void SetStageName(const std::string& name);
    void SetInventory(const InventoryData& data);
    void SetHereSlotRuntimeData(const Code::UI::Panels::HeroSlotData& data);
    void SetHeroSlotsData(const Code::UI::Panels::HeroSlotData& data);
    void SetAltarVisuals();
    void SetSliderActive(bool isActive);
    void UpdateSummonButtonText(const std::string& text);
    void UpdateSummonButtonSlider(float value);
    void SetAutoSummonButton(bool enabled);
    void EnableAutoSummon();
    void DisableAutoSummon();
    void ShowItem(bool rarityMatched, const InventoryItemData& item, bool anyWindowActive, const Payload& data);
    void ToggleExtraSummon(bool animate);
    void ChangeCurrency(Code::Data::GameplayData::CurrencyType type, int32_t from, int32_t to);
    // Shows the altar step; false when it may not start yet (see TutorialStepGate).
    bool ExecuteAltarTutorial();
    void DisableAltarTutorial();
    void CheckHeroUpgradeTutorial();
    void DisableTutorial();

    // Flies one coin from the enemy when the pack holds coins, then pays the whole pack.
    void SpawnRewards(engine::Transform* spawnPoint, const std::shared_ptr<Code::Data::GameplayData::RewardPack>& rewardPack);
    // One world coin from an enemy to an interface rectangle.
    void SpawnRewardObject(engine::Transform& enemyTransform, const std::string& rewardObject,
                           engine::RectTransform& rewardTarget, engine::Vector3 dropDirection, bool IsCoins);
    // A burst of five icons from one interface rectangle to another.
    void SpawnRewardObjectFromUIRect(engine::RectTransform* enemyRect, const std::string& rewardObjectTemplate,
                                     engine::RectTransform* rewardTarget, engine::Vector3 dropDirection,
                                     Code::Data::GameplayData::RewardType type);
    // The coins of a card sold at once: a burst from the altar base to the coin counter.
    void SpawnRewardObjectFromUIRect(Code::Data::GameplayData::RewardType rewardType);
    static void ForceRectValid(engine::RectTransform* rect);

    engine::RectTransform* SoulTemplateRect() const { return soulTemplateRect.Get(); }
    engine::RectTransform* CoinTemplateRect() const { return coinTemplateRect.Get(); }
    engine::RectTransform* CoinUIIcon() const { return coinUIIcon.Get(); }
    Code::UI::Panels::InventoryController* GetInventoryController() const { return inventoryController.Get(); }
    AltarVisualsController* GetAltarVisualsController() const { return altarVisualsController.Get(); }
    Code::UI::AltarLevelButtonVisualController* GetAltarLevelButtonVisualController() const {
        return altarLevelButtonVisualController.Get();
    }
    GameActionButton* GetOfflineRewardPanelButton() const { return idleRewardPanelButton.Get(); }
    GameActionButton* GetSummonButton() const { return summonPanelButton.Get(); }

    // What the view was last handed.
    const std::optional<GameplayStateInitData>& InitData() const { return initData; }
    const std::optional<GameplayStateData>& Data() const { return data; }
    const std::optional<InventoryData>& Inventory() const { return inventory; }
    const std::string& StageName() const { return stageNameText; }
    const std::string& SummonText() const { return summonText; }
    int RewardFlights() const { return rewardFlights; }
    bool AltarTutorialShown() const { return altarTutorialShown; }
    bool IsExtraSummonShown() const { return isExtraSummon; }
    std::string TWEEN_EXTRASUMMON_SLIDER() const;

private:
    void RegisterEvents();
    void UnregisterEvents();
    void BindAutoSummonButton(bool enabled);

    bool isExtraSummon = false;
    std::optional<GameplayStateInitData> initData;
    std::optional<GameplayStateData> data;
    std::optional<InventoryData> inventory;
    std::string stageNameText;
    std::string summonText;
    int rewardFlights = 0;
    bool altarTutorialShown = false;
};

}  // namespace Code::StateManagement
