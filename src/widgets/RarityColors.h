#pragma once

#include "src/data/collections/ProjectColorCollection.h"
#include "src/data/enums/RarityType.h"
#include "src/data/records/ItemColorData.h"

namespace Code::UI {

// Card colours by rarity with a fallback: a rarity the colour table has no set for is shown in
// a neutral grey set instead of failing.
class RarityColors {
public:
    static Code::Data::GameplayData::ItemColorData Neutral();
    static Code::Data::GameplayData::ItemColorData ItemColors(const Code::Data::GameplayData::ProjectColorCollection& table,
                                                              Code::Data::GameplayData::RarityType rarity);
    static Code::Data::GameplayData::ItemColorData AltarColors(const Code::Data::GameplayData::ProjectColorCollection& table,
                                                               Code::Data::GameplayData::RarityType rarity);
    // The item colours of the rarity a text names (a member name or number).
    static Code::Data::GameplayData::ItemColorData ByText(const Code::Data::GameplayData::ProjectColorCollection& table,
                                                          std::string_view rarity);
};

}  // namespace Code::UI
