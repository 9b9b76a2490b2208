#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/pool/ObjectPool.h"
#include "src/battle/BaseSystem.h"
#include "src/battle/BattleParents.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/data/collections/VFXSystemSettings.h"
#include "src/data/enums/VFXType.h"

namespace engine {
class Transform;
}

namespace Code::Systems {

// An effect's set-up given as plain values, for requesters that ask often: what a row reads of a
// set-up bag, each value standing for its key (the position for the row's position key, the
// lifetime for "Lifetime", and so on), with nothing to look up and no memory taken.
struct VFXPlacement {
    engine::Vector3 position;
    float lifetime = 0.f;
    float areaOfEffect = 0.f;
    float unitSize = 1.f;
    // Followed by the kinds that follow; none when empty.
    engine::Ref<engine::Transform> followTarget;

    static VFXPlacement At(engine::Vector3 at) {
        VFXPlacement placement;
        placement.position = at;
        return placement;
    }
    VFXPlacement& Lifetime(float seconds) {
        lifetime = seconds;
        return *this;
    }
    VFXPlacement& AreaOfEffect(float area) {
        areaOfEffect = area;
        return *this;
    }
    VFXPlacement& UnitSize(float size) {
        unitSize = size;
        return *this;
    }
    VFXPlacement& Following(engine::Ref<engine::Transform> target) {
        followTarget = std::move(target);
        return *this;
    }
};

// The battle system that shows every visual effect: one pool per effect kind, effects placed,
// scaled and played by their kind's row, counted down each frame and taken back when their
// time is over or when their requester gives them back. Reached through Instance.
class VFXSystem : public BaseSystem, public BaseSystemInitializer<BattleParents> {
public:
    using Pool = engine::ObjectPool<VFXObject>;
    // Effects of one kind out at once, and kept when they come back: an effect past the limit
    // recycles the oldest one out that its requester does not keep. Haste and freeze go on whole
    // armies at a time (a morale cast hastes every ally), so their pools hold enough for both.
    static constexpr int kLendLimit = 200;
    static constexpr int kLargeLendLimit = 2000;

    // The system of the running battle; nullptr between battles.
    static VFXSystem* Instance;

    ~VFXSystem() override;

    using BaseSystem::Init;
    void Init(BattleParents parents) override;
    // Places, sets up and plays an effect of the kind; nullptr for a kind without a row (or a
    // Haste pool that gives none). Throws KeyNotFoundError when the bag lacks a value the row
    // reads, and std::runtime_error for a kind the settings have no row for.
    // Every value the row reads is read before an effect is lent, so a bag that lacks one lends
    // nothing.
    VFXObject* SpawnVFX(Code::Data::GameplayData::VFXType type, const VFXSetupData& data);
    // The same with the values given plainly (a unit size of 0 stands for 1, as in a bag).
    VFXObject* SpawnVFX(Code::Data::GameplayData::VFXType type, const VFXPlacement& placement);
    Pool* GetPool(Code::Data::GameplayData::VFXType type);
    // Whether the effect is out of its pool in this battle.
    bool IsActive(const VFXObject& effect) const;
    const std::vector<engine::Ref<VFXObject>>& ActiveObjects() const { return activeObjects; }

    void OnUpdate() override;
    // Gives back every effect still out and destroys every pooled one.
    void OnDestroy() override;

    std::optional<Code::Data::GameplayData::VFXSystemSettings> Settings;
    std::map<Code::Data::GameplayData::VFXType, std::unique_ptr<Pool>> vfxPools;
    engine::Ref<engine::Transform> vfxParent;
    engine::Vector3 vfxSpawnPosition;
    std::vector<engine::Ref<VFXObject>> activeObjects;
    std::vector<engine::Ref<VFXObject>> removedVFX;

private:
    engine::Ref<VFXObject> Create(Code::Data::GameplayData::VFXType type);
    VFXObject* Spawn(Code::Data::GameplayData::VFXType type, const VFXPlacement& placement);
    void AddActive(VFXObject& effect);
    void RemoveActive(const VFXObject& effect);
    // Renumbers the effects' places in activeObjects after it was compacted.
    void RenumberActive();

    std::vector<engine::Ref<VFXObject>> walk_;
};

}  // namespace Code::Systems
