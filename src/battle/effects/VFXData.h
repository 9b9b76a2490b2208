#pragma once

#include <string>

namespace Code::Systems {

// What an effect is set up with: the particle template it plays (empty: the effect's own) and
// the seconds added to the effect's own lifetime.
class VFXData {
public:
    VFXData(std::string vfxAsset, float lifeTime) : vfxAsset(std::move(vfxAsset)), lifeTime(lifeTime) {}

    std::string vfxAsset;
    float lifeTime = 0.f;
};

}  // namespace Code::Systems
