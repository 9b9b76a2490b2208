#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/StageData.h"

namespace Code::Data::GameplayData {

// Every campaign stage row.
class StagesCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/StagesCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static StagesCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static StagesCollection FromJson(const Json& document, const std::string& source);

    std::vector<StageData> stagesSourceData;
};

}  // namespace Code::Data::GameplayData
