#pragma once

// Records between the game-wide managers, the screens and windows, the widgets and the card
// inventory: the wallet, idle income, the altar upgrade, unlocked features and the item windows.

#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "src/core/IEvent.h"
#include "src/core/events/EventFieldTypes.h"

namespace Code::Events {

// A count in the wallet has changed; the details travel in the wallet's own notification.
struct OnCurrencyChanged : Core::Event<OnCurrencyChanged> {};

// The pending idle income has just been paid into the wallet.
struct OnIdleRewardClaim : Core::Event<OnIdleRewardClaim> {};

// A timed altar upgrade has begun.
struct OnSummonTableUpgradeStarted : Core::Event<OnSummonTableUpgradeStarted> {};

// The altar has reached its next level.
struct OnSummonTableUpgradeCompleted : Core::Event<OnSummonTableUpgradeCompleted> {};

// The player has taken up a newly unlocked feature, just before the game opens it.
struct OnMetaFeatureUnlocked : Core::Event<OnMetaFeatureUnlocked> {};

// Carries an item card from an item window to the card inventory.
struct OnItemEquipped : Core::Event<OnItemEquipped> {
    ItemType itemType;
    std::shared_ptr<Data::GameplayData::ItemInstance> itemInstance;

    OnItemEquipped(ItemType itemType, std::shared_ptr<Data::GameplayData::ItemInstance> itemInstance)
        : itemType(itemType), itemInstance(std::move(itemInstance)) {}
};

// One of the two item windows has opened and set up its card; exactly one controller is set.
struct OnItemInfoWindowOpened : Core::Event<OnItemInfoWindowOpened> {
    engine::Ref<UI::ItemInfoUI> itemInfoUI;
    engine::Ref<UI::ItemInfoCompareWindowStateController> itemInfoCompareWindowStateController;
    engine::Ref<UI::ItemInfoWindowStateController> itemInfoWindowStateController;
    bool delayEnabled;

    OnItemInfoWindowOpened(
        engine::Ref<UI::ItemInfoUI> itemInfoUI,
        engine::Ref<UI::ItemInfoCompareWindowStateController> itemInfoCompareWindowStateController,
        engine::Ref<UI::ItemInfoWindowStateController> itemInfoWindowStateController, bool delayEnabled)
        : itemInfoUI(std::move(itemInfoUI)),
          itemInfoCompareWindowStateController(std::move(itemInfoCompareWindowStateController)),
          itemInfoWindowStateController(std::move(itemInfoWindowStateController)),
          delayEnabled(delayEnabled) {}
};

// One of the two item windows has closed, and whether its card was dealt with.
struct OnItemInfoWindowClosed : Core::Event<OnItemInfoWindowClosed> {
    bool itemHandled;

    explicit OnItemInfoWindowClosed(bool itemHandled) : itemHandled(itemHandled) {}
};

// Would ask for reward icons to fly out of an interface point for idle income; nothing raises it.
struct OnSpawnRewardFromIdleIncome : Core::Event<OnSpawnRewardFromIdleIncome> {
    engine::Ref<engine::RectTransform> spawnPoint;
    RewardType rewardType;

    OnSpawnRewardFromIdleIncome(engine::Ref<engine::RectTransform> spawnPoint, RewardType rewardType)
        : spawnPoint(std::move(spawnPoint)), rewardType(rewardType) {}
};

// Progression records with no bus traffic.
struct OnExperienceGained : Core::Event<OnExperienceGained> {
    float GainedExperience;

    explicit OnExperienceGained(float experienceAmount) : GainedExperience(experienceAmount) {}
};

struct OnGatheredResource : Core::Event<OnGatheredResource> {
    float Value;
    engine::Vector3 FloatingTextPosition;

    OnGatheredResource(float value, engine::Vector3 floatingTextPosition)
        : Value(value), FloatingTextPosition(floatingTextPosition) {}
};

struct OnMetaStateLoaded : Core::Event<OnMetaStateLoaded> {};

}  // namespace Code::Events
