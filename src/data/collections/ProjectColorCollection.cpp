/*
 * Loads the interface colours from one JSON data asset into maps keyed by enum, a preset list and
 * single colours, then answers lookups on them. A rarity lookup that misses gives nullptr, while
 * the category, button and reward lookups fall back to white.
 */
#include "src/data/collections/ProjectColorCollection.h"

#include "engine/assets/DataAssets.h"
#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

ProjectColorCollection ProjectColorCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

ProjectColorCollection ProjectColorCollection::FromJson(const Json& document, const std::string& source) {
    ProjectColorCollection c;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::PairsField<RarityType, ItemColorData>(doc, "itemColors", c.itemColors);
        RecordReader::PairsField<RarityType, ItemColorData>(doc, "altarColors", c.altarColors);
        RecordReader::Field(doc, "buttonColors", c.buttonColors);
        RecordReader::PairsField<RewardType, engine::Color>(doc, "rewardBgColors", c.rewardBgColors);
        RecordReader::PairsField<UnitType, engine::Color>(doc, "heroColors", c.heroColors);
        RecordReader::PairsField<UnitCategory, engine::Color>(doc, "unitCategoryColors",
                                                              c.unitCategoryColors);
        RecordReader::Fields(doc, "SliderOffColor", c.SliderOffColor, "SliderOnColor", c.SliderOnColor,
                             "lockedSlotColor", c.lockedSlotColor, "unlockedSlotColor", c.unlockedSlotColor,
                             "inactiveButtonColor", c.inactiveButtonColor);
    });
    return c;
}

// The pointer refers into itemColors, so it must not outlive this collection or the entry.
// altarColors is not consulted.
const ItemColorData* ProjectColorCollection::GetRarityColorData(std::string_view rarity) const {
    // Text that names no rarity stops here with nullptr; "Epic" and "4" parse to the same key and
    // so reach the same entry.
    std::optional<RarityType> parsed = engine::EnumFromText<RarityType>(rarity);
    if (!parsed) return nullptr;
    auto it = itemColors.find(*parsed);
    return it == itemColors.end() ? nullptr : &it->second;
}

engine::Color ProjectColorCollection::GetUnitCategoryColor(UnitCategory category) const {
    // find is used because operator[] would insert a missing key and cannot be called on a const
    // map.
    auto it = unitCategoryColors.find(category);
    return it == unitCategoryColors.end() ? engine::Color::White() : it->second;
}

engine::Color ProjectColorCollection::GetButtonColor(ButtonType buttonType) const {
    // Presets are a list, so this scans in order: with two rows of one kind, the earlier colour is
    // returned and the later one is never reached.
    for (const ButtonColorData& entry : buttonColors)
        if (entry.buttonType == buttonType) return entry.color;
    return engine::Color::White();
}

engine::Color ProjectColorCollection::GetRewardBgColor(RewardType rewardType) const {
    auto it = rewardBgColors.find(rewardType);
    return it == rewardBgColors.end() ? engine::Color::White() : it->second;
}

}  // namespace Code::Data::GameplayData
