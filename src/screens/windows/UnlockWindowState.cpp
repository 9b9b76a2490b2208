/*
 * Finds the next piece of content to announce, hands it to the view and, when the player presses
 * the button, records it and leads the player there. CanOpen fills _pendingUnlockData, OnEnter
 * passes it to the view, and the view's button sends the same data back as the payload of
 * OnAction, which ends in ShowUnlocked. CanOpen therefore has to find something before the window
 * is entered, or the view gets nothing to show. CanOpen records nothing for the entry it returns;
 * that is left to ShowUnlocked.
 */
#include "src/screens/windows/UnlockWindowState.h"

#include "engine/json/EnumNames.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/core/Main.h"
#include "src/core/TextHelper.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/data/enums/ContentType.h"
#include "src/data/enums/DungeonType.h"
#include "src/data/enums/HeroType.h"
#include "src/data/enums/ItemType.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/MetaFeatureType.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"

namespace Code::StateManagement {

using Code::Core::TextHelper;
using Code::Data::GameplayData::DungeonType;
using Code::Data::GameplayData::HeroType;
using Code::Data::GameplayData::ItemType;
using Code::Managers::MetaFeatureType;
using Code::Managers::UnlockMetaFeature;
using GateContent = Code::Data::GameplayData::ContentType;

UnlockWindowState::UnlockWindowState(WindowStateManager& stateManager) : CommonWindowState<UnlockWindowStateController>(stateManager) {
    Type = WindowStateType::Unlock;
}

// Looks through content, then dungeons, then heroes, and stops at the first entry that wants a
// window, so several unlocks at once take several calls. A false result leaves _pendingUnlockData
// as it was: go by the return value, not by whether the optional is filled.
bool UnlockWindowState::CanOpen() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    Code::Managers::UnlockManager* unlocks = main ? main->UnlockManager() : nullptr;
    if (!unlocks) return false;
    // Slots and features, matched with the item types and named features by member name.
    for (const auto& entry : engine::EnumNames<UnlockMetaFeature>::entries) {
        if (entry.value == UnlockMetaFeature::None) continue;
        const std::string key(entry.name);
        if (unlocks->IsContentUnlocked(key)) continue;
        // GateContent values go to the gate check; the ContentType values go into the announcement
        // and choose the view's branch.
        GateContent gate = GateContent::None;
        // A name may belong to both enums. If it is no item, or its item is still locked, the test
        // goes on to the features, and the gate stays None when neither is unlocked.
        if (auto item = engine::EnumFromName<ItemType>(key); item && unlocks->IsItemUnlocked(*item))
            gate = GateContent::ItemType;
        else if (auto feature = engine::EnumFromName<MetaFeatureType>(key); feature && unlocks->IsMetaFeatureUnlocked(*feature))
            gate = GateContent::FeatureUnlock;
        if (gate == GateContent::None) continue;
        if (unlocks->ShowUnlockWindow(key, gate)) {
            _pendingUnlockData = UnlockDataUI(entry.value, ContentType::Content, key, TextHelper::SplitCamelCase(key));
            return true;
        }
        // No button press will follow for this entry, so it is recorded here; otherwise each later
        // call would test it again.
        unlocks->UnlockContent(key);
    }
    if (Code::Managers::DungeonManager* dungeons = main->DungeonManager()) {
        for (const auto& entry : engine::EnumNames<DungeonType>::entries) {
            if (entry.value == DungeonType::None) continue;
            const std::string key(entry.name);
            // Two records are compared: the unlock manager says the gate is open, the dungeon
            // manager says whether the dungeon was already handed out. Only the difference is
            // news.
            if (!unlocks->IsDungeonUnlocked(key) || dungeons->IsDungeonUnlocked(entry.value)) continue;
            if (unlocks->ShowUnlockWindow(key, GateContent::DungeonUnlock)) {
                // Dungeons share one meta state, so the key is what tells them apart; ShowUnlocked
                // turns it back into a DungeonType.
                _pendingUnlockData = UnlockDataUI(UnlockMetaFeature::Dungeons, ContentType::Dungeon, key,
                                                  TextHelper::SplitCamelCase(key) + " Dungeon");
                return true;
            }
            dungeons->UnlockDungeon(entry.value);
        }
    }
    if (Code::Managers::HeroManager* heroes = main->HeroManager()) {
        for (const auto& entry : engine::EnumNames<HeroType>::entries) {
            const std::string key(entry.name);
            if (!unlocks->IsHeroUnlocked(key) || heroes->IsHeroUnlocked(entry.value)) continue;
            if (unlocks->ShowUnlockWindow(key, GateContent::UnitType)) {
                _pendingUnlockData = UnlockDataUI(UnlockMetaFeature::Heroes, ContentType::Unit, key, TextHelper::SplitCamelCase(key));
                return true;
            }
            heroes->UnlockHero(entry.value);
        }
    }
    return false;
}

void UnlockWindowState::OnEnter(BaseWindowState* previousState, const Payload& data) {
    CommonWindowState::OnEnter(previousState, data);
    // Both are checked because an entry without an earlier hit in CanOpen has no data.
    if (UnlockWindowStateController* view = WindowController.Get(); view && _pendingUnlockData)
        view->SetData(*_pendingUnlockData);
}

void UnlockWindowState::OnAction(WindowAction action, const Payload& data) {
    BaseWindowState::OnAction(action, data);
    if (action != WindowAction::ShowUnlocked) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such a payload is ignored.
    if (const auto* announcement = std::any_cast<UnlockDataUI>(&data)) ShowUnlocked(*announcement);
}

// The cast selects the overload that takes a state pointer, not the one ShowUnlocked calls with a
// WindowStateType.
void UnlockWindowState::Close() { StateManager->ChangeState(static_cast<BaseWindowState*>(nullptr), Payload{}); }

// The first match wins: item, window, hero, dungeon, then the general case. The first two go by
// the name of the meta state, the next two by contentType and contentValue; a value that names no
// hero or dungeon falls through to the end.
void UnlockWindowState::ShowUnlocked(const UnlockDataUI& data) {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main || !main->UnlockManager()) return;
    const std::string name = engine::EnumToName(data.unlockedMetaState);
    // Comes before the branches because they return early. For plain content this name is the key
    // CanOpen tested, so the entry is skipped from now on.
    main->UnlockManager()->UnlockContent(name);
    if (engine::EnumFromName<ItemType>(name)) {
        if (auto* host = Code::Systems::MainGameplaySystem::Instance.Get()) host->OnItemUnlocked(name);
        Close();
        return;
    }
    if (auto window = engine::EnumFromName<WindowStateType>(name)) {
        if (main->EventBus) main->EventBus->Raise(Code::Events::OnMetaFeatureUnlocked());
        // The new window takes this one's place. A Close after it would change the state once
        // more, to null.
        StateManager->ChangeState(*window, Payload{});
        return;
    }
    if (data.contentType == ContentType::Unit) {
        if (auto hero = engine::EnumFromName<HeroType>(data.contentValue)) {
            // This is the record CanOpen compares with; without it the same hero would come up
            // again.
            if (main->HeroManager()) main->HeroManager()->UnlockHero(*hero);
            Close();
            return;
        }
    }
    if (data.contentType == ContentType::Dungeon) {
        if (auto line = engine::EnumFromName<DungeonType>(data.contentValue)) {
            if (main->DungeonManager()) main->DungeonManager()->UnlockDungeon(*line);
            if (main->GameStateManager) main->GameStateManager->ChangeState(GameStateType::DungeonsSelection, Payload{});
            Close();
            return;
        }
    }
    if (main->EventBus) main->EventBus->Raise(Code::Events::OnMetaFeatureUnlocked());
    if (main->GameStateManager) main->GameStateManager->TryChangeState(data.unlockedMetaState);
    Close();
}

}  // namespace Code::StateManagement
