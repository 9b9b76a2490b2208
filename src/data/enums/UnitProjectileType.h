#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The kind of projectile a unit throws; chooses the projectile pool and flight.
enum class UnitProjectileType : int32_t {
    None = 0,
    Arrow = 10,
    Fireball = 20,
    Stone = 30,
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
    Shockwave = 210,
    PoisonWisp = 220,
    IceShard = 230,
    ArcaneShot = 240,
    RedBomb = 250,
    Needle = 260,
    Shuriken = 270,
    Hurricane = 280,
    PirateBarrel = 281,
};

template <>
struct EnumText<UnitProjectileType> {
    static constexpr EnumEntry<UnitProjectileType> entries[] = {
        {UnitProjectileType::None, "None"},
        {UnitProjectileType::Arrow, "Arrow"},
        {UnitProjectileType::Fireball, "Fireball"},
        {UnitProjectileType::Stone, "Stone"},
        {UnitProjectileType::GoblinDagger, "GoblinDagger"},
        {UnitProjectileType::GoblinFireball, "GoblinFireball"},
        {UnitProjectileType::DemonFireball, "DemonFireball"},
        {UnitProjectileType::Snowball, "Snowball"},
        {UnitProjectileType::Bolt, "Bolt"},
        {UnitProjectileType::ArcaneOrb, "ArcaneOrb"},
        {UnitProjectileType::BallistaBolt, "BallistaBolt"},
        {UnitProjectileType::TrollAxe, "TrollAxe"},
        {UnitProjectileType::StoneLarge, "StoneLarge"},
        {UnitProjectileType::BlueOrb, "BlueOrb"},
        {UnitProjectileType::ShamanOrb, "ShamanOrb"},
        {UnitProjectileType::ExtraLargeStone, "ExtraLargeStone"},
        {UnitProjectileType::Spear, "Spear"},
        {UnitProjectileType::Rock, "Rock"},
        {UnitProjectileType::NatureShot, "NatureShot"},
        {UnitProjectileType::AirSlice, "AirSlice"},
        {UnitProjectileType::PoisonWave, "PoisonWave"},
        {UnitProjectileType::Shockwave, "Shockwave"},
        {UnitProjectileType::PoisonWisp, "PoisonWisp"},
        {UnitProjectileType::IceShard, "IceShard"},
        {UnitProjectileType::ArcaneShot, "ArcaneShot"},
        {UnitProjectileType::RedBomb, "RedBomb"},
        {UnitProjectileType::Needle, "Needle"},
        {UnitProjectileType::Shuriken, "Shuriken"},
        {UnitProjectileType::Hurricane, "Hurricane"},
        {UnitProjectileType::PirateBarrel, "PirateBarrel"},
    };
};

}  // namespace Code::Data::GameplayData
