#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/data/enums/VFXType.h"
#include "src/data/json/RecordReader.h"
#include "src/data/records/VFXPair.h"

namespace Code::Data::GameplayData {

// The visual effect settings: the rows as edited, and the table by effect kind that the
// effect system prepares after loading.
class VFXSystemSettings {
public:
    static constexpr const char* Path = "Settings/VFXSystemSettings";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static VFXSystemSettings Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static VFXSystemSettings FromJson(const Json& document, const std::string& source);

    // Rebuilds the table by kind from vfxPairs in list order; the first row of a kind wins.
    void PrepareTemplates();
    // The row registered for a kind, or nullptr when it has none or the table was never prepared.
    const VFXPair* GetEffectAsset(VFXType type) const;

    std::vector<VFXPair> vfxPairs;
    // Kind to the position of its row in vfxPairs; absent until prepared.
    std::optional<std::map<VFXType, size_t>> visualEffectsByType;
};

}  // namespace Code::Data::GameplayData
