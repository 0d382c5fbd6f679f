#pragma once

#include <optional>

#include "sdk/analytics/AnalyticsRecords.h"
#include "sdk/utilities/Extensions.h"

namespace frelm {

// What the SDK has counted since the game was installed, kept in the preferences. Any thread.
class AnalyticsStorageHelper {
public:
    static constexpr const char* AppLaunchCountKey = "Tamblor_AppLaunchCount";

    static AnalyticsStorageHelper& Instance();

    std::optional<DateTimeExtension::DateTime> GetFirstLaunchDate() const;
    int GetAppLaunchCount() const;
    int GetGameCount() const;
    int GetShowCount(AdFormat format) const;

    void CountLaunch();
    void CountGame();
    void CountShow(AdFormat format);
};

}  // namespace frelm
