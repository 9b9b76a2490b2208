/*
 * Checks how item data turns into what the item card, the info panel and the inventory slot show,
 * and which colours a rarity gets. The tests fill a data record, hand it to the view through
 * SetData, and read back object states, texts and colours at once, with no frames run. The combat
 * power line and the rarity colours are static functions of their input, so their tests use no
 * scene and no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/data/collections/ProjectColorCollection.h"
#include "src/data/enums/ActionType.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/InventoryItemUI.h"
#include "src/widgets/InventorySlotItemUI.h"
#include "src/widgets/ItemInfoUI.h"
#include "src/widgets/RarityColors.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

using Code::Data::GameplayData::ActionType;
using Code::Data::GameplayData::ItemInstance;
using Code::Data::GameplayData::RarityType;
using Code::UI::ItemInfoUI;
using Code::UI::Items::ItemInfoData;
using Code::UI::Items::SlotType;

class ItemViewsTest : public widgettest::WidgetTest {
protected:
    // Gives the card the parts these tests read. With a parent, the card becomes part of a larger
    // view, as the info panel and the slot need; without one it stands alone.
    Code::UI::InventoryItemUI& Card(engine::SceneObject* parent = nullptr) {
        engine::SceneObject* root = Element("Card", parent);
        auto* card = root->AddComponent<Code::UI::InventoryItemUI>();
        card->itemIcon = Add<engine::Image>("Icon", root);
        card->bgColor = Add<engine::Image>("Bg", root);
        card->frameColor = Add<engine::Image>("Frame", root);
        card->levelText = Add<engine::Label>("Level", root);
        return *card;
    }
};

TEST(ItemInfoLines, CombatPowerLineFollowsUnitGemAndComparison) {
    struct Case {
        const char* what;
        bool unit;
        ActionType action;
        float statModifier;
        // The equal flag decides between the first two rows, while different is false in every
        // row; the arrow test below covers that flag.
        bool equal, different;
        std::string line;
    };
    // With these numbers the combat power is 110: 100 health and 10 damage at attack speed 1, with
    // a modifier of 1. The unit is shared by the rows that ask for it and is not changed.
    auto unit = std::make_shared<Code::Data::GameplayData::UnitInstance>();
    unit->cpModifier = 1.f;
    unit->health = 100.f;
    unit->damage = 10.f;
    unit->attackSpeed = 1.f;
    // The texts are compared to the last space: a compared unit ends in one, a unit with equal
    // stats does not. A gem shows its modifier as a percentage with one decimal and then a whole
    // number of units, so 1.2 gives +120.0% and 2 units, and 0.4 gives +40.0% and 1 unit in the
    // singular. At 0 the second line is left out.
    const std::vector<Case> cases = {
        {"unit, compared", true, ActionType::Spawn, 1.f, false, false, "<sprite name=\"CP\"> 110 "},
        {"unit, equal stats", true, ActionType::Spawn, 1.f, true, false, "<sprite name=\"CP\"> 110"},
        {"gem 1.2", false, ActionType::Gem, 1.2f, false, false, " +120.0% Extra Units  \n +2 Units"},
        {"gem 0.4", false, ActionType::Gem, 0.4f, false, false, " +40.0% Extra Units  \n +1 Unit"},
        {"gem 0", false, ActionType::Gem, 0.f, false, false, " +0.0% Extra Units "},
    };
    for (const Case& c : cases) {
        ItemInfoData data;
        data.itemInstance = std::make_shared<ItemInstance>();
        data.itemInstance->actionType = c.action;
        data.itemInstance->statModifier = c.statModifier;
        // The gem rows expect this name split into two words, "Extra Units"; the unit rows do not
        // show it.
        data.itemInstance->description = "ExtraUnits";
        if (c.unit) data.unitInstance = unit;
        data.isCardsEqualStats = c.equal;
        data.differentUtilityCards = c.different;
        EXPECT_EQ(ItemInfoUI::CombatPowerLine(data), c.line) << c.what;
    }
}

TEST_F(ItemViewsTest, ItemCardArrowsMarksAndRarityText) {
    engine::SceneObject* root = Element("Info");
    auto* info = root->AddComponent<ItemInfoUI>();
    info->inventoryItemUI = &Card(root);
    info->itemRarityText = Add<engine::Label>("Rarity", root);
    info->itemCPText = Add<engine::Label>("Cp", root);
    info->upperArrowObject = Element("Up", root);
    info->lowerArrowObject = Element("Down", root);
    info->newObject = Element("New", root);
    info->equippedObject = Element("Equipped", root);
    ItemInfoData data;
    data.itemInstance = std::make_shared<ItemInstance>();
    data.itemInstance->tier = 3;
    // The rarity text takes the frame colour, so a distinct green shows that the label was really
    // coloured from the data.
    data.inventoryItemData.rarityColorData.frameColor = engine::Color{0.f, 1.f, 0.f, 1.f};
    data.isNew = true;
    // No unitInstance is set, so there is no combat power to compare. The two flags alone must
    // pick the lower arrow.
    data.differentUtilityCards = true;
    data.isBetterItem = false;
    info->SetData(data);
    EXPECT_EQ(info->itemRarityText->GetText(), "Rare");
    EXPECT_EQ(info->itemRarityText->color, data.inventoryItemData.rarityColorData.frameColor);
    EXPECT_TRUE(info->newObject->IsActiveSelf());
    EXPECT_FALSE(info->equippedObject->IsActiveSelf());
    EXPECT_TRUE(info->lowerArrowObject->IsActiveSelf()) << "without a unit, different cards still get an arrow";
    EXPECT_FALSE(info->upperArrowObject->IsActiveSelf());
}

TEST_F(ItemViewsTest, SlotsShowLockUnlockTextOrTheEquippedCard) {
    engine::SceneObject* root = Element("Slot");
    root->SetActive(false);
    auto* slot = root->AddComponent<Code::UI::InventorySlotItemUI>();
    slot->lockedObject = Element("Locked", root);
    slot->inventoryObject = Element("Inventory", root);
    slot->unlockTextObject = Element("UnlockText", root);
    slot->lockedText = Add<engine::Label>("LockedText", root);
    slot->bgImage = Add<engine::Image>("Bg", root);
    slot->inventoryItemUI = &Card(root);
    slot->inventoryItemInfoButton = Add<Code::StateManagement::GameActionButton>("Info", root);
    root->SetActive(true);
    const auto colors = Code::Data::GameplayData::ProjectColorCollection::Load();

    // One record and one slot serve all three steps, so each SetData also has to undo what the
    // step before switched on or off.
    Code::UI::Items::InventorySlotItemData record;
    record.slotType = SlotType::Locked;
    slot->SetData(record);
    // For the type Locked both the lock object and the unlock text are off, and the background
    // colour marks the slot. NextUnlocked turns both on.
    EXPECT_FALSE(slot->lockedObject->IsActiveSelf());
    EXPECT_FALSE(slot->unlockTextObject->IsActiveSelf());
    EXPECT_EQ(slot->bgImage->color, colors.lockedSlotColor);

    record.slotType = SlotType::NextUnlocked;
    record.unlockText = "Beat Stage 3";
    slot->SetData(record);
    EXPECT_TRUE(slot->lockedObject->IsActiveSelf());
    EXPECT_TRUE(slot->unlockTextObject->IsActiveSelf());
    EXPECT_EQ(slot->lockedText->GetText(), "Beat Stage 3");

    record.slotType = SlotType::Inventory;
    // The card data is optional and has to be created before its fields are written. The unlock
    // text from the step before is still in the record.
    record.inventoryItemData.emplace();
    record.inventoryItemData->level = 7;
    record.inventoryItemData->itemInstance = std::make_shared<ItemInstance>();
    slot->SetData(record);
    EXPECT_TRUE(slot->inventoryObject->IsActiveSelf());
    EXPECT_EQ(slot->inventoryItemUI->levelText->GetText(), "lv.7");
    EXPECT_EQ(slot->bgImage->color, colors.unlockedSlotColor);
    EXPECT_EQ(slot->inventoryItemInfoButton->ClickAction(), Code::StateManagement::GameAction::InventoryItemInfo);
}

TEST_F(ItemViewsTest, ASummonedCardShowsOnlyItsIconUntilPutBack) {
    Code::UI::InventoryItemUI& card = Card();
    // The summoned state is set before the data arrives, so SetData must respect it and not bring
    // the frame and the level back. The default state then shows the level again without a second
    // SetData.
    card.SetInventoryItemSummonedState();
    Code::UI::Items::InventoryItemData data;
    data.level = 4;
    card.SetData(data);
    EXPECT_TRUE(card.itemIcon->GetObject().IsActiveSelf());
    EXPECT_FALSE(card.frameColor->GetObject().IsActiveSelf());
    EXPECT_FALSE(card.levelText->GetObject().IsActiveSelf());
    card.SetInventoryItemDefaultState();
    EXPECT_TRUE(card.levelText->GetObject().IsActiveSelf());
}

TEST(RarityColorsFallback, AMissingRaritySetGivesTheNeutralSet) {
    Code::Data::GameplayData::ProjectColorCollection table;
    Code::Data::GameplayData::ItemColorData epic;
    epic.frameColor = engine::Color{1.f, 0.f, 1.f, 1.f};
    // Epic is the only entry, so Godly misses by type and "Mythic" misses by text. Both lookups
    // must fall back to the neutral set, and Epic shows that a hit is not replaced by it.
    table.itemColors[RarityType::Epic] = epic;
    EXPECT_EQ(Code::UI::RarityColors::ItemColors(table, RarityType::Epic).frameColor, epic.frameColor);
    EXPECT_EQ(Code::UI::RarityColors::ItemColors(table, RarityType::Godly).frameColor,
              Code::UI::RarityColors::Neutral().frameColor);
    EXPECT_EQ(Code::UI::RarityColors::ByText(table, "Mythic").backgroundColor,
              Code::UI::RarityColors::Neutral().backgroundColor);
}

}  // namespace
