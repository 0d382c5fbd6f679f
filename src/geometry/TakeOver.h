#pragma once

#include "geometry/Capture.h"

// Annexing the territory of a rival whose trail was cut.
namespace frelm::TakeOver {

// Where the killer's trail went into the victim's first zone and last came out; -1 where it did not.
struct Crossing {
    int trailExitIndex = -1;
    int enterZonePointIndex = -1;
    int exitZonePointIndex = -1;
};

struct Victim {
    Territory territory;
    int indexExit = -1;   // in its first zone
    PointList trail;      // from its start up to the cut
    PointList waypoints;  // the ground under its ribbon's segments, as far as they are to be followed
    Crossing crossing;
};

// The ground below a place near the surface, or null.
using GroundProbe = std::function<PointPtr(Vec3 position, Vec3 up)>;

// Closes a detour, out along the trails, round the victim's zone and back beside them. When that fails the check or
// leaves out the victim's land, the result is the union of the two territories and a corridor between them.
Capture::Result Annex(const Territory& killer, Capture::Outing outing, Vec2 killerPosition, const Victim& victim,
                      const GroundProbe& ground, const SurfaceSampler& surface);

}  // namespace frelm::TakeOver
