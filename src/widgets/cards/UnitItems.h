#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/data/enums/UnitType.h"
#include "src/widgets/Payload.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class Image;
class Label;
class SceneObject;
class Slider;
}  // namespace engine

namespace Code::StateManagement {
class GameActionButton;
class WindowActionButton;
}  // namespace Code::StateManagement

namespace Code::UI {

class DeckUnitCardItemUI;

struct TakenSkillItemData {
    std::string skillIcon;
    std::string skillDescription;
};

// A skill already taken: its icon and what it does.
class TakenSkillItemUI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> descriptionText;

    // Takes the record untyped; anything other than a TakenSkillItemData is refused (false) and
    // leaves the row as it was.
    bool SetData(const Code::StateManagement::Payload& data);
};

// A unit card won as a reward: the unit and how many, or its lock.
class UnitCardRewardItemUI : public engine::Component {
public:
    static constexpr engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1.f};

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> countText;
    engine::Ref<engine::Label> lockedText;
    engine::Ref<engine::SceneObject> lockedObject;

    void SetData(const std::string& unitIcon, int32_t count, bool isLocked, const std::string& lockedText);
};

struct UnitSelectionItemData {
    std::string unitName;
    std::string unitIcon;
    Code::Data::GameplayData::UnitType unitType = Code::Data::GameplayData::UnitType::None;
    bool isSelected = false;
    bool isUnlocked = false;
};

// One unit of a selection list: selected, selectable by its button, or locked.
class UnitSelectionItemUI : public engine::Component {
public:
    engine::Ref<engine::Image> unitIcon;
    engine::Ref<engine::Label> unitName;
    engine::Ref<engine::Label> statusText;
    engine::Ref<Code::StateManagement::WindowActionButton> selectionButton;

    void SetData(const UnitSelectionItemData& data);
};

struct DeckCardItemData {
    Code::Data::GameplayData::UnitType specialUnitType = Code::Data::GameplayData::UnitType::None;
    std::string unitIcon;
    bool isLocked = true;
    std::string lockedText;
    int32_t upgradePrice = 0;
    int32_t unitCurrencyAmount = 0;
    int32_t count = 0;
    std::string levelText;
    engine::Ref<DeckUnitCardItemUI> cardItemUI;
};

// A special unit's card in the deck: locked, or its cards owned toward the next upgrade and its
// level; a card not yet in the deck is picked by its button, one in the deck shows its count.
class DeckUnitCardItemUI : public engine::Component {
public:
    engine::Ref<engine::Image> unitIcon;
    engine::Ref<engine::Image> lockedUnitIcon;
    engine::Ref<engine::SceneObject> activeObject;
    engine::Ref<engine::SceneObject> lockedObject;
    engine::Ref<engine::Label> lockedText;
    engine::Ref<engine::Label> currencyText;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> countText;
    engine::Ref<Code::StateManagement::GameActionButton> selectionButton;
    engine::Ref<engine::Slider> processSlider;
    engine::Ref<engine::Canvas> deckCanvas;
    engine::Ref<engine::GraphicRaycaster> deckRaycaster;

    void OnCreated() override;
    void SetData(const DeckCardItemData& data);
    // The button's state badge.
    void SetNotification();
    void RemoveNotification();
    Code::Data::GameplayData::UnitType GetUnitType() const { return unitType_; }
    bool IsLocked() const { return isLocked_; }

private:
    void ShowLocked(bool locked);

    Code::Data::GameplayData::UnitType unitType_ = Code::Data::GameplayData::UnitType::None;
    bool isLocked_ = true;
};

}  // namespace Code::UI
