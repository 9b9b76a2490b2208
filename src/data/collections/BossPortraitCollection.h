#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// Boss portraits by unit id; each value is a sprite name.
class BossPortraitCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/BossPortraitCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or an entry does not read.
    static BossPortraitCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static BossPortraitCollection FromJson(const Json& document, const std::string& source);

    std::map<int32_t, std::string> bossPortraits;
};

}  // namespace Code::Data::GameplayData
