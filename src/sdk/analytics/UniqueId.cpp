/*
 * Makes ids from a random stream of its own, seeded at the first call.
 */
#include "sdk/analytics/UniqueId.h"

#include <fmt/core.h>

#include "engine/math/Random.h"
#include "engine/scene/Run.h"
#include "sdk/analytics/AnalyticsStorageHelper.h"

namespace frelm {
namespace {

struct IdSource {
    // Draws from a copy, leaving the game's stream where it was; the launch count makes runs with
    // equal seeds differ.
    RandomStream stream{RandomStream(Random::Stream()).Bits() + AnalyticsStorageHelper::Instance().GetAppLaunchCount()};
};

}  // namespace

std::string NewUniqueId() {
    RandomStream& stream = Run::State<IdSource>().stream;
    const auto high = stream.Bits();
    return fmt::format("{:016x}{:016x}", high, stream.Bits());
}

}  // namespace frelm
