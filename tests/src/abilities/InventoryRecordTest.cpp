/*
 * Runs the inventory's saved record through the preferences store: Init reads the text under the
 * save key or falls back to the catalogue's starting card, and SaveData or an equip writes it.
 * Each test plants or reads that text directly, so the stored form is checked as well as the
 * inventory in memory. SetUp makes a new environment per test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "src/abilities/InventorySaveData.h"
#include "src/abilities/InventorySystem.h"
#include "tests/src/abilities/FakeArmyServices.h"
#include "tests/support/TestEnvironment.h"

using namespace abilitiestest;
using Code::Systems::InventorySaveData;
using Code::Systems::InventorySystem;

namespace {

// A headless engine, a fresh store in a temporary folder, the log captured and a catalogue
// whose starting card is id 10.
class InventoryRecord : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "inventory"});
        // Action value 1000 is the unit id whose row the combat power test adds; the other tests
        // leave that row out.
        services_.initialItem = std::make_shared<ItemInstance>(
            MakeCard(10, ItemType::MeleeUnit, ActionType::Spawn, UnitCategory::Melee, 1, 1000, 1.f));
    }
    void TearDown() override { env_.reset(); }
    std::string Stored() { return engine::Prefs::Current().GetString(InventorySaveData::SaveKey); }
    bool LogHas(const std::string& part) { return env_->LoggedContaining(part); }

    // Built before SetUp makes the environment and destroyed after TearDown has dropped it.
    engine::Engine engine_{engine::EngineMode::Headless};
    std::optional<testsupport::TestEnvironment> env_;
    FakeArmyServices services_;
};

}  // namespace

TEST_F(InventoryRecord, AFreshStoreGivesTheFirstCardAndWritesNothingUntilASave) {
    InventorySystem inventory(&services_);
    inventory.Init(Code::Systems::InventorySystemData{});
    ASSERT_EQ(inventory.GetInventory().size(), 1u);
    const ItemInstance* card = inventory.GetInventory().Find(ItemType::MeleeUnit);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->id, 10);
    // Init alone must leave the store untouched; the key appears with the explicit save below.
    EXPECT_FALSE(engine::Prefs::Current().HasKey(InventorySaveData::SaveKey));

    inventory.SaveData();
    const engine::Json saved = *engine::ParseJson(Stored());
    const auto& list = saved.at("inventory").at("_serializedList");
    ASSERT_EQ(list.size(), 1u);
    // A slot is stored by its number, and 2 is MeleeUnit, so renumbering ItemType would change
    // what existing records mean.
    EXPECT_EQ(list[0].at("Key"), 2);
    EXPECT_EQ(list[0].at("Value").at("id"), 10);
}

// Writes a record by hand, loads it through Init, saves it again and compares the texts. Equality
// at the end covers what the single checks leave out, such as the other two cards' fields.
TEST_F(InventoryRecord, SavingAndLoadingKeepsSlotOrderAndEveryFieldButTheWeight) {
    InventorySaveData record;
    ItemInstance blessing = MakeCard(500, ItemType::Blessing, ActionType::EnemyDebuff, UnitCategory::All, 3, 0, 0.25f);
    // The quotes make the text depend on escaping in both directions.
    blessing.description = "Weakens \"every\" enemy";
    // Set to a value other than 0 so that the 0 read back shows the weight was not stored.
    blessing.Weight = 4.f;
    record.inventory.Set(ItemType::Blessing, blessing);
    record.inventory.Set(ItemType::MeleeUnit, *services_.initialItem);
    record.inventory.Set(ItemType::MeleeGem, MakeCard(20, ItemType::MeleeGem, ActionType::Gem, UnitCategory::Melee, 2, 0, 1.5f));
    engine::Prefs::Current().SetString(InventorySaveData::SaveKey, record.ToJson());

    // The card's sixteen fields, in order.
    const engine::Json json = *engine::ParseJson(record.ToJson());
    std::vector<std::string> fields;
    // Comparing names in sequence works because the parsed object keeps the order of the text; the
    // expected list is not alphabetical.
    for (auto it = json["inventory"]["_serializedList"][0]["Value"].begin();
         it != json["inventory"]["_serializedList"][0]["Value"].end(); ++it)
        fields.push_back(it.key());
    EXPECT_EQ(fields, (std::vector<std::string>{"id", "type", "name", "target", "visual", "actionType", "actionValue",
                                                "tier", "statModifierMin", "statModifierMax", "sellValueMin",
                                                "sellValueMax", "description", "level", "statModifier", "sellValue"}));

    InventorySystem inventory(&services_);
    inventory.Init(Code::Systems::InventorySystemData{});
    std::vector<ItemType> order;
    for (const auto& [slot, card] : inventory.GetInventory()) order.push_back(slot);
    EXPECT_EQ(order, (std::vector<ItemType>{ItemType::Blessing, ItemType::MeleeUnit, ItemType::MeleeGem}));
    const ItemInstance& read = *inventory.GetInventory().Find(ItemType::Blessing);
    EXPECT_EQ(read.description, blessing.description);
    EXPECT_FLOAT_EQ(read.statModifier, 0.25f);
    EXPECT_EQ(read.actionType, ActionType::EnemyDebuff);
    EXPECT_FLOAT_EQ(read.Weight, 0.f);

    inventory.SaveData();
    EXPECT_EQ(Stored(), record.ToJson());
}

// Each text takes the same path: Init falls back to the starting card, copies the text to a second
// key and logs, and the original is replaced by the later SaveData.
TEST_F(InventoryRecord, AnUnreadableRecordCountsAsNoneIsKeptAsideLoggedAndTheNextSaveMendsIt) {
    const char* texts[] = {
        "{not json",
        "[1,2]",
        // Records that read but hold no cards member: some other record, not an empty army.
        R"({"x":1})",
        R"({"inventory":{}})",
        R"({"inventory":{"_serializedList":"x"}})",
        R"({"inventory":{"_serializedList":[{"Key":2,"Value":{"id":"ten"}}]}})",
        // One slot twice.
        R"({"inventory":{"_serializedList":[{"Key":2,"Value":{"id":10}},{"Key":2,"Value":{"id":11}}]}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Without this, the message logged for the previous text would satisfy the check for this
        // one.
        env_->ClearLog();
        engine::Prefs::Current().SetString(InventorySaveData::SaveKey, text);
        InventorySystem inventory(&services_);
        inventory.Init(Code::Systems::InventorySystemData{});
        ASSERT_EQ(inventory.GetInventory().size(), 1u);
        EXPECT_EQ(inventory.GetInventory().Find(ItemType::MeleeUnit)->id, 10);
        EXPECT_TRUE(LogHas("\"InventorySaveData\" does not read"));
        // The second key is overwritten on each pass, so it holds the text of the latest failed
        // read.
        EXPECT_EQ(engine::Prefs::Current().GetString("InventorySaveData.unreadable"), text);
        // Loading leaves the bad text alone; a save writes a good record over it.
        EXPECT_EQ(Stored(), text);
        inventory.SaveData();
        EXPECT_TRUE(InventorySaveData::Parse(Stored()).has_value());
    }
}

TEST_F(InventoryRecord, EquippingSavesAndRecomputesCombatPower) {
    services_.units[1000] = std::make_shared<UnitInstance>();
    services_.units[1000]->id = 1000;
    services_.units[1000]->health = 100.f;
    services_.units[1000]->damage = 10.f;
    services_.units[1000]->attackSpeed = 1.f;
    services_.units[1000]->cpModifier = 1.f;
    InventorySystem inventory(&services_);
    inventory.Init(Code::Systems::InventorySystemData{});
    const float before = inventory.GetCombatPower();
    // The starting card is the lone card here, so the total is that card's power with row 1000.
    EXPECT_FLOAT_EQ(before, services_.initialItem->GetCombatPower(services_.units[1000].get()));

    const ItemInstance buff = MakeCard(30, ItemType::MeleeBuff, ActionType::Damage, UnitCategory::Melee, 1, 0, 0.3f);
    // No SaveData call follows: the record parsed below was written by the equip itself. The
    // buff's 0.3 adds 30 to the power with this row's numbers.
    inventory.OnItemEquipped(ItemType::MeleeBuff, buff);
    EXPECT_FLOAT_EQ(inventory.GetCombatPower(), before + 30.f);
    auto saved = InventorySaveData::Parse(Stored());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->inventory.size(), 2u);
    EXPECT_EQ(saved->inventory.Find(ItemType::MeleeBuff)->id, 30);

    // The slot holds a copy: changing the equipped card later does not reach it.
    ItemInstance changed = buff;
    inventory.OnItemEquipped(ItemType::MeleeBuff, changed);
    changed.statModifier = 9.f;
    EXPECT_FLOAT_EQ(inventory.GetInventory().Find(ItemType::MeleeBuff)->statModifier, 0.3f);
}
