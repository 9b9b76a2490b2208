#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "src/data/enums/SoundClipType.h"
#include "src/data/enums/UnitProjectileType.h"

namespace Code::Data::GameplayData {
class StageInstance;
class UnitInstance;
}  // namespace Code::Data::GameplayData

namespace Code::Systems {

// What the battle reads of the game-wide managers and asks of the sound player: the unit
// catalogue, the stage being played, the settings value the damage rule needs, and the play
// action of the sound player. The program hands one to the battle host; tests hand doubles.
class IBattleServices {
public:
    using UnitTable = std::map<int32_t, std::shared_ptr<Code::Data::GameplayData::UnitInstance>>;
    // Projectile kind to the path of its template.
    using ProjectileTable = std::map<Code::Data::GameplayData::UnitProjectileType, std::string>;

    virtual ~IBattleServices() = default;

    // Every unit row by id: allies, heroes and enemies.
    virtual const UnitTable& Units() const = 0;
    // The row with that id, or nullptr.
    virtual std::shared_ptr<Code::Data::GameplayData::UnitInstance> GetUnitData(int32_t id) const = 0;
    // A new table from projectile kind to template, the first template listed for a kind kept.
    virtual ProjectileTable GetProjectileDictionary() const = 0;
    // The stage being played, or nullptr.
    virtual std::shared_ptr<Code::Data::GameplayData::StageInstance> CurrentStage() const = 0;
    virtual float BaseCritDamage() const = 0;
    // Seconds per status tick from the settings; stand-ins without settings keep the default.
    static constexpr float kDefaultTickRate = 0.5f;
    virtual float TickRate() const { return kDefaultTickRate; }
    // Plays an effect clip once (the sound player's own limits apply).
    virtual void PlaySound(Code::Data::GameplayData::SoundClipType type) = 0;
};

}  // namespace Code::Systems
