#pragma once

#include <mutex>
#include <string>

namespace frelm {

struct AnalyticsSession {
    std::string id;
    int count = 0;  // since the game was installed, this one included
};

// A session lasts as long as the run.
class AnalyticsSessionManager {
public:
    static AnalyticsSessionManager& Instance();

    // Any thread. Empty before the first Open.
    AnalyticsSession Session() const;
    void Open();

private:
    mutable std::mutex _mutex;
    AnalyticsSession _session;
};

}  // namespace frelm
