#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/Json.h"

namespace frelm {

// Where analytics events go.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Send(const Json& event) = 0;
};

// A file in the data folder, an event a line. The oldest lines give way, whole, when it is full; an event larger than
// the whole file is left out, with a warning. A file that is damaged, such as one far too large, is kept aside unread.
class AnalyticsFile final : public IAnalyticsSink {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::size_t MaxBytes = 64 * 1024;

    void Send(const Json& event) override;

private:
    std::optional<std::string> _lines;
};

// Passes events on while the player consents to it, and drops them otherwise.
class AnalyticsReporter {
public:
    std::unique_ptr<IAnalyticsSink> sink = std::make_unique<AnalyticsFile>();

    static AnalyticsReporter& Instance();

    // `details` is null, or an object whose members join the event's name, time and session.
    void Report(const std::string& name, const Json& details = {});
};

}  // namespace frelm
