#pragma once

#include <cstddef>

#include "src/battle/IBattleServices.h"

namespace Code::App {

// The battle's view of the game-wide managers of Main.Instance: the unit catalogue, the stage
// being played and the settings, with effect sounds going to the sound player's request.
// Looked up at each call, so it answers nothing before the managers exist.
class MainBattleServices : public Code::Systems::IBattleServices {
public:
    const UnitTable& Units() const override;
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> GetUnitData(int32_t id) const override;
    ProjectileTable GetProjectileDictionary() const override;
    std::shared_ptr<Code::Data::GameplayData::StageInstance> CurrentStage() const override;
    float BaseCritDamage() const override;
    float TickRate() const override;
    void PlaySound(Code::Data::GameplayData::SoundClipType type) override;

private:
    // The catalogue by id, rebuilt when the manager's catalogue changed size (it is read once at
    // start, so in practice once).
    mutable UnitTable units_;
    mutable size_t indexedCount_ = 0;
};

}  // namespace Code::App
