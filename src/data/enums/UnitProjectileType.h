/*
 * Numbers the projectile kinds and pairs each with its text name. The numbers go up in tens from
 * Arrow to Hurricane, with a single member, PirateBarrel, off that step. The values are sparse, so
 * they suit a keyed lookup or a switch better than a plain array index, and the enum and its name
 * table must gain or lose members together.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The kind of projectile a unit throws; chooses the projectile pool and flight.
enum class UnitProjectileType : int32_t {
    // Zero stands for no projectile, which is also what a value-initialised field of this type
    // holds.
    None = 0,
    Arrow = 10,
    Fireball = 20,
    Stone = 30,
    // SoundClipType has a GoblinDagger as well, numbered 129 there. The two enums share some names
    // but no numbering, so a projectile cannot be cast to its sound; Needle (260 here, 140 there)
    // and PoisonWave (200 here, 150 there) differ in the same way.
    GoblinDagger = 40,
    GoblinFireball = 50,
    DemonFireball = 60,
    Snowball = 70,
    Bolt = 80,
    ArcaneOrb = 90,
    BallistaBolt = 100,
    TrollAxe = 110,
    StoneLarge = 120,
    BlueOrb = 130,
    ShamanOrb = 140,
    ExtraLargeStone = 150,
    Spear = 160,
    Rock = 170,
    NatureShot = 180,
    AirSlice = 190,
    PoisonWave = 200,
    // Written with a small w, unlike ShockWave in SkillStat, so the text names of the two differ.
    Shockwave = 210,
    PoisonWisp = 220,
    IceShard = 230,
    ArcaneShot = 240,
    RedBomb = 250,
    Needle = 260,
    Shuriken = 270,
    Hurricane = 280,
    // One above Hurricane, not ten. Dividing by ten would merge the two, as 280 / 10 and 281 / 10
    // both give 28, so compare the full number.
    PirateBarrel = 281,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::UnitProjectileType> {
    // Thirty rows: None, the twenty-eight kinds from 10 to 280, and PirateBarrel.
    static constexpr EnumNameEntry<Code::Data::GameplayData::UnitProjectileType> entries[] = {
        {Code::Data::GameplayData::UnitProjectileType::None, "None"},
        {Code::Data::GameplayData::UnitProjectileType::Arrow, "Arrow"},
        {Code::Data::GameplayData::UnitProjectileType::Fireball, "Fireball"},
        {Code::Data::GameplayData::UnitProjectileType::Stone, "Stone"},
        {Code::Data::GameplayData::UnitProjectileType::GoblinDagger, "GoblinDagger"},
        {Code::Data::GameplayData::UnitProjectileType::GoblinFireball, "GoblinFireball"},
        {Code::Data::GameplayData::UnitProjectileType::DemonFireball, "DemonFireball"},
        {Code::Data::GameplayData::UnitProjectileType::Snowball, "Snowball"},
        {Code::Data::GameplayData::UnitProjectileType::Bolt, "Bolt"},
        {Code::Data::GameplayData::UnitProjectileType::ArcaneOrb, "ArcaneOrb"},
        {Code::Data::GameplayData::UnitProjectileType::BallistaBolt, "BallistaBolt"},
        {Code::Data::GameplayData::UnitProjectileType::TrollAxe, "TrollAxe"},
        {Code::Data::GameplayData::UnitProjectileType::StoneLarge, "StoneLarge"},
        {Code::Data::GameplayData::UnitProjectileType::BlueOrb, "BlueOrb"},
        {Code::Data::GameplayData::UnitProjectileType::ShamanOrb, "ShamanOrb"},
        {Code::Data::GameplayData::UnitProjectileType::ExtraLargeStone, "ExtraLargeStone"},
        {Code::Data::GameplayData::UnitProjectileType::Spear, "Spear"},
        {Code::Data::GameplayData::UnitProjectileType::Rock, "Rock"},
        {Code::Data::GameplayData::UnitProjectileType::NatureShot, "NatureShot"},
        {Code::Data::GameplayData::UnitProjectileType::AirSlice, "AirSlice"},
        {Code::Data::GameplayData::UnitProjectileType::PoisonWave, "PoisonWave"},
        {Code::Data::GameplayData::UnitProjectileType::Shockwave, "Shockwave"},
        {Code::Data::GameplayData::UnitProjectileType::PoisonWisp, "PoisonWisp"},
        {Code::Data::GameplayData::UnitProjectileType::IceShard, "IceShard"},
        {Code::Data::GameplayData::UnitProjectileType::ArcaneShot, "ArcaneShot"},
        {Code::Data::GameplayData::UnitProjectileType::RedBomb, "RedBomb"},
        {Code::Data::GameplayData::UnitProjectileType::Needle, "Needle"},
        {Code::Data::GameplayData::UnitProjectileType::Shuriken, "Shuriken"},
        {Code::Data::GameplayData::UnitProjectileType::Hurricane, "Hurricane"},
        {Code::Data::GameplayData::UnitProjectileType::PirateBarrel, "PirateBarrel"},
    };
};
