#pragma once

#include <string_view>

namespace Code::Systems {

// What an effect is set up with: the particle template it plays (empty: the effect's own) and
// the seconds added to the effect's own lifetime. The template's name is the caller's, read
// during the set-up only.
class VFXData {
public:
    VFXData(std::string_view vfxAsset, float lifeTime) : vfxAsset(vfxAsset), lifeTime(lifeTime) {}

    std::string_view vfxAsset;
    float lifeTime = 0.f;
};

}  // namespace Code::Systems
