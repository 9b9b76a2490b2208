#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "src/data/enums/ButtonType.h"
#include "src/data/enums/RarityType.h"
#include "src/data/enums/RewardType.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitType.h"
#include "src/data/json/RecordReader.h"
#include "src/data/records/ButtonColorData.h"
#include "src/data/records/ItemColorData.h"

namespace Code::Data::GameplayData {

// The interface colour table: card and altar colours by rarity, button presets, reward
// backgrounds, hero and category colours, and the slider and slot colours. Lookups that miss
// answer nothing or opaque white, never an error.
class ProjectColorCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/ProjectColorCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or an entry does not read.
    static ProjectColorCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static ProjectColorCollection FromJson(const Json& document, const std::string& source);

    // The card colours of the rarity a text names ("Epic", or its number "4"); nullptr when
    // the text names no rarity or the table has no entry for it.
    const ItemColorData* GetRarityColorData(std::string_view rarity) const;
    engine::Color GetUnitCategoryColor(UnitCategory category) const;
    // The colour of the first preset row of that kind.
    engine::Color GetButtonColor(ButtonType buttonType) const;
    engine::Color GetRewardBgColor(RewardType rewardType) const;
    engine::Color GetSliderColor(bool isOn) const { return isOn ? SliderOnColor : SliderOffColor; }

    std::map<RarityType, ItemColorData> itemColors;
    std::map<RarityType, ItemColorData> altarColors;
    std::vector<ButtonColorData> buttonColors;
    std::map<RewardType, engine::Color> rewardBgColors;
    std::map<UnitType, engine::Color> heroColors;
    std::map<UnitCategory, engine::Color> unitCategoryColors;
    engine::Color SliderOffColor{0.f, 0.f, 0.f, 0.f};
    engine::Color SliderOnColor{0.f, 0.f, 0.f, 0.f};
    engine::Color lockedSlotColor{0.f, 0.f, 0.f, 0.f};
    engine::Color unlockedSlotColor{0.f, 0.f, 0.f, 0.f};
    engine::Color inactiveButtonColor{0.f, 0.f, 0.f, 0.f};
};

}  // namespace Code::Data::GameplayData
