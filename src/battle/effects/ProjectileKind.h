#pragma once

#include "src/data/enums/SoundClipType.h"
#include "src/data/enums/UnitProjectileType.h"

namespace Code::Gameplay::Units {

// How one projectile kind flies on an arc and what it carries: the launch sound, the path, how
// the shot turns on the way, which statuses the launch adds and whether a guaranteed critical
// hit of the launch is honoured on arrival. What an arrival shows is the projectile's own.
struct ProjectileKind {
    enum class Path {
        None,      // no flight of its own
        FullArc,   // x, y and z along the arc (z ends at 0)
        FlatArc,   // x and y along the arc, z kept
        Curve,     // the poison wisp's sideways curve
    };
    enum class Turn {
        None,
        FaceTravel,      // points along each step's travel
        FaceEnd,         // points at the end point at launch
        FaceEndFlipY,    // faces the end, then mirrors its picture upside down each step
        FaceEndSpinFlipX,  // faces the end, spins +1440 degrees, mirrors left to right each step
        Spin,            // spins -720 degrees over the flight
        SpinPicture,     // faces the end; the picture's own node spins +720 degrees
        FollowCurve,     // its up axis along the curve
    };
    enum class Stun { Never, IfBig, Always };

    Code::Data::GameplayData::SoundClipType launchSound = Code::Data::GameplayData::SoundClipType::None;
    Path path = Path::None;
    Turn turn = Turn::None;
    bool burnRoll = false;
    Stun stun = Stun::Never;
    bool freeze = false;
    bool poison = false;
    bool honoursGuaranteedCrit = false;
    // The picture becomes the stone picture (or, for the large stone carrying units, theirs).
    bool stonePicture = false;
    // Starts at scale 1 and grows to 2.5 in half a second.
    bool grows = false;

    static const ProjectileKind& Of(Code::Data::GameplayData::UnitProjectileType kind);
};

}  // namespace Code::Gameplay::Units
