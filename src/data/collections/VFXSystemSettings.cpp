/*
 * Loads the effect rows and finds them by kind through a table of row positions, which
 * PrepareTemplates must build after loading.
 */
#include "src/data/collections/VFXSystemSettings.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

VFXSystemSettings VFXSystemSettings::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

VFXSystemSettings VFXSystemSettings::FromJson(const Json& document, const std::string& source) {
    VFXSystemSettings settings;
    RecordReader::ReadDocument(
        document, source, [&](const Json& doc) { RecordReader::Field(doc, "vfxPairs", settings.vfxPairs); });
    return settings;
}

void VFXSystemSettings::PrepareTemplates() {
    auto& table = visualEffectsByType.emplace();
    // Rows of kinds A, B, A give A position 0 and B position 1.
    for (size_t i = 0; i < vfxPairs.size(); ++i) table.emplace(vfxPairs[i].type, i);
}

const VFXPair* VFXSystemSettings::GetEffectAsset(VFXType type) const {
    if (!visualEffectsByType) return nullptr;
    auto it = visualEffectsByType->find(type);
    // The bounds check covers a list that shrank after the table was built.
    if (it == visualEffectsByType->end() || it->second >= vfxPairs.size()) return nullptr;
    return &vfxPairs[it->second];
}

}  // namespace Code::Data::GameplayData
