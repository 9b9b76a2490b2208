/*
 * Turns a projectile kind into a fixed row of flight and status settings. Of is the way in: its
 * first call runs Make over a range of numeric kind values and keeps the rows in a static table,
 * and later calls only index it. Make picks the settings in one switch and builds them through
 * Row, then sets the rarer flags by hand. Nothing changes a row once the table is built.
 */
#include "src/battle/effects/ProjectileKind.h"

namespace Code::Gameplay::Units {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::UnitProjectileType;

namespace {

using Path = ProjectileKind::Path;
using Turn = ProjectileKind::Turn;
using Stun = ProjectileKind::Stun;

// Fills the six settings that the listed kinds state; freeze, poison, stonePicture and grows keep
// their false defaults unless Make sets them afterwards. The two bools sit on either side of stun,
// burn first and crit last, and swapping them would still compile.
ProjectileKind Row(SoundClipType sound, Path path, Turn turn, bool burn, Stun stun, bool crit) {
    ProjectileKind row;
    row.launchSound = sound;
    row.path = path;
    row.turn = turn;
    row.burnRoll = burn;
    row.stun = stun;
    row.honoursGuaranteedCrit = crit;
    return row;
}

ProjectileKind Make(UnitProjectileType kind) {
    switch (kind) {
        case UnitProjectileType::Arrow:
        case UnitProjectileType::Bolt:
        case UnitProjectileType::BallistaBolt:
        case UnitProjectileType::Spear:
        case UnitProjectileType::Shockwave:
        case UnitProjectileType::IceShard:
            return Row(SoundClipType::BowShot, Path::FlatArc, Turn::FaceTravel, true, Stun::IfBig, true);
        // These two have no arc of their own; on an arc they fly and land as a bolt does.
        case UnitProjectileType::TrollAxe:
        case UnitProjectileType::AirSlice:
            return Row(SoundClipType::None, Path::FlatArc, Turn::FaceTravel, true, Stun::IfBig, true);
        case UnitProjectileType::PoisonWave: {
            ProjectileKind row = Row(SoundClipType::BowShot, Path::FullArc, Turn::FaceTravel, false, Stun::Never, true);
            row.poison = true;
            return row;
        }
        case UnitProjectileType::Needle:
            return Row(SoundClipType::Needle, Path::FullArc, Turn::FaceTravel, true, Stun::IfBig, true);
        // Shares its six base settings with PoisonWave: no burn roll, no stun, guaranteed crit
        // honoured. Only the extra flag differs, grows here and poison there.
        case UnitProjectileType::Hurricane: {
            ProjectileKind row = Row(SoundClipType::BowShot, Path::FullArc, Turn::FaceTravel, false, Stun::Never, true);
            row.grows = true;
            return row;
        }
        case UnitProjectileType::Fireball:
        case UnitProjectileType::GoblinFireball:
            return Row(SoundClipType::FireballShot, Path::FullArc, Turn::FaceEndFlipY, true, Stun::IfBig, false);
        case UnitProjectileType::Snowball: {
            ProjectileKind row = Row(SoundClipType::Throw, Path::FlatArc, Turn::FaceEnd, true, Stun::IfBig, false);
            row.freeze = true;
            return row;
        }
        case UnitProjectileType::DemonFireball:
        case UnitProjectileType::BlueOrb:
        case UnitProjectileType::ShamanOrb:
        case UnitProjectileType::ArcaneOrb:
        case UnitProjectileType::ArcaneShot:
        case UnitProjectileType::NatureShot:
            return Row(SoundClipType::FireballShot, Path::FlatArc, Turn::FaceEnd, true, Stun::IfBig, false);
        case UnitProjectileType::Stone: {
            ProjectileKind row = Row(SoundClipType::Throw, Path::FullArc, Turn::Spin, true, Stun::Always, false);
            row.stonePicture = true;
            return row;
        }
        // Differs from Stone only in the stun, which is IfBig here and Always there.
        case UnitProjectileType::StoneLarge: {
            ProjectileKind row = Row(SoundClipType::Throw, Path::FullArc, Turn::Spin, true, Stun::IfBig, false);
            row.stonePicture = true;
            return row;
        }
        case UnitProjectileType::ExtraLargeStone:
        case UnitProjectileType::Rock:
            return Row(SoundClipType::FireballShot, Path::FullArc, Turn::Spin, true, Stun::IfBig, false);
        case UnitProjectileType::GoblinDagger:
            return Row(SoundClipType::GoblinDagger, Path::FullArc, Turn::FaceEndSpinFlipX, true, Stun::IfBig, false);
        case UnitProjectileType::Shuriken:
            return Row(SoundClipType::Throw, Path::FullArc, Turn::FaceEndSpinFlipX, true, Stun::IfBig, false);
        case UnitProjectileType::RedBomb:
            return Row(SoundClipType::None, Path::FlatArc, Turn::SpinPicture, true, Stun::IfBig, false);
        case UnitProjectileType::PirateBarrel:
            return Row(SoundClipType::BowShot, Path::FullArc, Turn::None, true, Stun::IfBig, false);
        // The one row that uses Path::Curve, paired with the turn that follows that curve.
        case UnitProjectileType::PoisonWisp:
            return Row(SoundClipType::FireballShot, Path::Curve, Turn::FollowCurve, false, Stun::Never, true);
        // None and values without a case get the default row: no sound, no path, no turn, no
        // statuses.
        case UnitProjectileType::None:
        default: return ProjectileKind{};
    }
}

}  // namespace

// The reference points into static storage, so it stays valid after the call and callers need not
// copy the row.
const ProjectileKind& ProjectileKind::Of(UnitProjectileType kind) {
    // One row per kind value, made on first use.
    static const auto rows = [] {
        struct Table {
            ProjectileKind byValue[300];
        } table;
        // Numbers that match no enumerator fall to Make's default case, so gaps in the enum are
        // harmless. The array size, this loop and the range test below must change together.
        for (int i = 0; i < 300; ++i) table.byValue[i] = Make(static_cast<UnitProjectileType>(i));
        return table;
    }();
    const int index = static_cast<int>(kind);
    static const ProjectileKind none;
    // A value of -1 or 300 gets the shared empty row instead of reading outside the table; 299 is
    // the last one looked up.
    return index >= 0 && index < 300 ? rows.byValue[index] : none;
}

}  // namespace Code::Gameplay::Units
