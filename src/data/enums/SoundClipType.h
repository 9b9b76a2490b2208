/*
 * Numbers the sound clips and registers their text names through a macro instead of a handwritten
 * table. The numbers lie in separate runs, 0 to 2, 100 to 107, 128 to 158 and 300 to 310, so a
 * clip number is no use as a dense array index.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The sound clips the game asks the sound player for; the numbers are fixed because the clip
// table stores them.
enum class SoundClipType : int32_t {
    None = 0,
    Battle = 1,
    Menu = 2,
    Btn_Click = 100,
    Btn_Back = 101,
    Lose = 102,
    NewSkillCard = 103,
    SkillSelect = 104,
    SkillShow = 105,
    Win = 106,
    Unlock_New = 107,
    // This run starts at 128, leaving 108 to 127 without members.
    StoneHit = 128,
    GoblinDagger = 129,
    Hit = 130,
    Station = 131,
    GemMined = 132,
    MergeCart = 133,
    CashIn = 134,
    Summon = 135,
    SpinSwing = 136,
    Explosion = 137,
    SniperShot = 138,
    GunnerShot = 139,
    Needle = 140,
    Heal = 141,
    SnowBallHit = 142,
    Throw = 143,
    Cannon = 144,
    KnightSpin = 145,
    Critical = 146,
    CrosshairAppearing = 147,
    MeteorLanding = 148,
    MeteorHit = 149,
    PoisonWave = 150,
    CrystalBreak = 151,
    LightningStrike = 152,
    ThunderCloud = 153,
    Freeze = 154,
    Revive = 155,
    UnitUpgrade = 156,
    TalentUpgrade = 157,
    Sell = 158,
    // A new clip can take any free number, but renumbering an existing one would make stored table
    // rows point at a different sound.
    BowShot = 300,
    CatapultHit = 301,
    FireballHit = 302,
    FireballShot = 303,
    HitBlock = 304,
    SwordSwing = 305,
    UnitSpawn = 306,
    WaveStart = 307,
    WaveWin = 308,
    SwordHit = 309,
    CartSpawn = 310,
};

}  // namespace Code::Data::GameplayData

// Takes the full type name, as it stands outside the namespace, then the bare member names; a clip
// added to the enum must be added here too.
SOULMARCH_ENUM_NAMES(Code::Data::GameplayData::SoundClipType, None, Battle, Menu, Btn_Click, Btn_Back, Lose, NewSkillCard, SkillSelect, SkillShow, Win, Unlock_New, StoneHit, GoblinDagger, Hit, Station, GemMined, MergeCart, CashIn, Summon, SpinSwing, Explosion, SniperShot, GunnerShot, Needle, Heal, SnowBallHit, Throw, Cannon, KnightSpin, Critical, CrosshairAppearing, MeteorLanding, MeteorHit, PoisonWave, CrystalBreak, LightningStrike, ThunderCloud, Freeze, Revive, UnitUpgrade, TalentUpgrade, Sell, BowShot, CatapultHit, FireballHit, FireballShot, HitBlock, SwordSwing, UnitSpawn, WaveStart, WaveWin, SwordHit, CartSpawn)
