#pragma once

#include "geometry/Diagnostics.h"
#include "geometry/Region.h"

// What an outing does to a territory. A construction splices the trail into the outlines, which is quick and keeps
// their points; every result is checked, and one that fails is replaced by the repair, which clips.
namespace frelm::Capture {

// Zones go by their index in the territory, outline points by theirs in the zone.
struct Outing {
    TrailPieces trail;
    int zoneStart = -1;
    int zoneEnd = -1;
    int indexExit = -1;       // in the start zone
    int pointBackIndex = -1;  // where the trail joins the start zone again; -1 for the nearest point
    Diagnostics diagnostics;
};

struct Result {
    Territory territory;
    Region gain;
    bool repaired = false;
};

// None when the trail neither encloses ground nor joins two pieces of the territory.
std::optional<Result> Close(const Territory& before, const Outing& outing, const SurfaceSampler& surface);

// The construction alone. Throws Cancelled.
Territory Construct(const Territory& before, const Outing& outing, const SurfaceSampler& surface);
// The gain, when no outline crosses, no zones overlap, nothing to speak of was lost, no more than half of the free
// ground was gained, and the two edges of the seam still agree.
std::optional<Region> Check(const Territory& before, const Territory& after);
// The trail, extended to the outline, parts the free ground: the largest piece stays free and all else is territory.
Territory Repair(const Territory& before, const TrailPieces& trail, const SurfaceSampler& surface);

// The territory within a start outline, which may cross the seam or cover a pole.
Territory Start(const PointList& outline, const SurfaceSampler& surface);

// The piece of the ground that is left after the cut and that lies at the anchor; none when the anchor was taken.
std::optional<Territory> KeepPiece(const Territory& victim, const Region& taken, Vec2 anchor,
                                   const SurfaceSampler& surface);

}  // namespace frelm::Capture
