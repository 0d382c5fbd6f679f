#pragma once

namespace frelm {

// For the boot scene, before anything that reads Remote(): the run's injection container with its services, the
// purchase manager and the offline gate.
void BuildOffers();

// For the match scene: both forms of the ad break, and its reward window.
void BuildAdBreak();

}  // namespace frelm
