/*
 * Picks the colour set of a rarity from a colour table and returns it by value, falling back to
 * one shared neutral set when the lookup finds nothing.
 */
#include "src/widgets/RarityColors.h"

namespace Code::UI {

using Code::Data::GameplayData::ItemColorData;

ItemColorData RarityColors::Neutral() {
    return ItemColorData{engine::Color{0.35f, 0.35f, 0.38f, 1.f}, engine::Color{0.55f, 0.55f, 0.58f, 1.f},
                         engine::Color{0.75f, 0.75f, 0.78f, 1.f}};
}

ItemColorData RarityColors::ItemColors(const Code::Data::GameplayData::ProjectColorCollection& table,
                                       Code::Data::GameplayData::RarityType rarity) {
    // A lookup with find leaves the const table unchanged and makes a missing rarity an ordinary
    // case, where at() would throw.
    auto it = table.itemColors.find(rarity);
    return it == table.itemColors.end() ? Neutral() : it->second;
}

ItemColorData RarityColors::AltarColors(const Code::Data::GameplayData::ProjectColorCollection& table,
                                        Code::Data::GameplayData::RarityType rarity) {
    auto it = table.altarColors.find(rarity);
    return it == table.altarColors.end() ? Neutral() : it->second;
}

ItemColorData RarityColors::ByText(const Code::Data::GameplayData::ProjectColorCollection& table,
                                   std::string_view rarity) {
    // This lookup reports a missing set with a null pointer, so it is tested before the copy is
    // made.
    const ItemColorData* found = table.GetRarityColorData(rarity);
    return found ? *found : Neutral();
}

}  // namespace Code::UI
