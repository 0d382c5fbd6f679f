/*
 * Turns a named event into one JSON line with its time and session, and appends it to a log of
 * limited size. Report builds the event and hands it to the sink, but only with consent.
 * AnalyticsFile, the sink set by default, keeps the whole log in memory and has the file rewritten
 * after each event it accepts.
 */
#include "sdk/services/AnalyticsReporter.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/Run.h"
#include "engine/storage/Files.h"
#include "sdk/analytics/AnalyticsSessionManager.h"
#include "sdk/services/PrivacyCore.h"
#include "sdk/utilities/Extensions.h"

namespace frelm {

// With a limit of 10 and lines of 4, 4 and 5 bytes, the search starts at index 2, finds the
// newline at 3, and 9 bytes stay.
void AnalyticsFile::Send(const Json& event) {
    const std::string line = event.Dump() + '\n';
    if (line.size() > MaxBytes) {
        const Json* name = event.Find("event");
        Log::Warning("Analytics: dropping the event {}, which at {} bytes is larger than the whole log",
                     name ? name->Dump() : "without a name", line.size());
        return;
    }
    const std::string path = Files::DataPath(FileName);
    // Read from disk once; from then on the text in memory is what gets written.
    if (!_lines) _lines = Files::LoadText(FileName).value_or("");
    if (!_lines->empty() && !_lines->ends_with('\n')) *_lines += '\n';  // a file that was cut short
    *_lines += line;
    // The first newline from here on ends the shortest run of whole old lines whose removal makes room; the new
    // line, which fits, begins after it.
    if (_lines->size() > MaxBytes) _lines->erase(0, _lines->find('\n', _lines->size() - MaxBytes - 1) + 1);
    // The closure holds its own copy, so later events can change _lines while a write is pending.
    Files::WriteInBackground(path, [lines = *_lines] { return lines; });
}

AnalyticsReporter& AnalyticsReporter::Instance() {
    return Run::State<AnalyticsReporter>();
}

void AnalyticsReporter::Report(const std::string& name, const Json& details) {
    if (!PrivacyCore::StoredConsent().analytics) return;
    Json event = Json::Object{{"event", name},
                              {"time", Clock::Format(Clock::UtcNow())},
                              {"session", AnalyticsSessionManager::Instance().Session().id}};
    if (const auto* members = details.If<Json::Object>()) {
        for (const auto& [key, value] : *members) DictionaryExtension::AddIfNotNull(event, key, value);
    }
    sink->Send(event);
}

}  // namespace frelm
