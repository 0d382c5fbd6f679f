#include "engine/storage/Preferences.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Run.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"

namespace frelm::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;

constexpr std::string_view FileName = "preferences.json";
constexpr int FramesBetweenWrites = 20;

std::recursive_mutex mutex;
std::map<std::string, Value> values;
std::atomic<bool> changed;
std::atomic<int> framesToWait;
std::string path;
std::optional<std::string> asRead;  // the file's bytes, for a copy to keep
bool keptAside;                     // this run

std::string Shown(const Json& value) {
    if (const auto number = value.Number(); number && std::isinf(*number))
        return *number > 0 ? "a number beyond all measure" : "a negative number beyond all measure";
    std::string shown = value.Dump();
    return shown.size() > 40 ? shown.substr(0, 37) + "..." : shown;
}

Json ToJson(const Value& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

// A whole number reads as an int whether or not it was written with a fraction, and any number as a float.
template <class T>
std::optional<T> Converted(const Value& value) {
    if (const T* same = std::get_if<T>(&value)) return *same;
    if constexpr (std::is_same_v<T, int>) {
        const float* number = std::get_if<float>(&value);
        // 2^31 is the first float above INT_MAX
        if (number && std::trunc(*number) == *number && *number >= INT_MIN && *number < 2147483648.0f)
            return static_cast<int>(*number);
    } else if constexpr (std::is_same_v<T, float>) {
        if (const int* number = std::get_if<int>(&value)) return static_cast<float>(*number);
    }
    return std::nullopt;
}

template <class T>
constexpr const char* TypeName = std::is_same_v<T, int>     ? "whole number"
                                 : std::is_same_v<T, float> ? "number"
                                                            : "text";

// A value of another type than asked for is dropped as one that no preference can hold is at reading, once the file
// is kept aside as it is: any version of the file on the disk holds the value, which has not changed since.
template <class T>
T Get(const std::string& key, const T& fallback) {
    const std::scoped_lock lock(mutex);
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const auto value = Converted<T>(found->second)) return *value;
    Log::Warning("{}: {} holds {}, which is no {}; going on without it", path, Json(key).Dump(),
                 Shown(ToJson(found->second)), TypeName<T>);
    if (!keptAside && asRead) keptAside = Files::KeepCopyAside(path, *asRead);
    values.erase(found);
    changed = true;
    return fallback;
}

void Set(const std::string& key, const Value& value) {
    const std::scoped_lock lock(mutex);
    const auto [entry, added] = values.try_emplace(key, value);
    if (added || std::exchange(entry->second, value) != value) changed = true;
}

void Flush() {
    if (!changed.exchange(false)) return;
    framesToWait = FramesBetweenWrites;
    Files::WriteInBackground(path, [snapshot = All()] { return snapshot.Dump(); });
}

std::optional<Value> Readable(const Json& value) {
    if (const auto* whole = value.If<std::int64_t>()) {
        if (std::in_range<int>(*whole)) return static_cast<int>(*whole);
    } else if (const auto number = value.Number()) {
        // Read as an int before it passes through a float, which would round 16777217.0.
        if (std::trunc(*number) == *number && *number >= INT_MIN && *number <= INT_MAX)
            return static_cast<int>(*number);
        if (std::abs(*number) <= std::numeric_limits<float>::max()) return static_cast<float>(*number);
    } else if (const auto* text = value.If<std::string>()) {
        return *text;
    }
    return std::nullopt;
}

// A value that no preference can hold is left out alone, so that one edit by hand costs no more than itself.
bool ReadAll(const JsonReader& file) {
    std::map<std::string, Value> read;
    bool complete = true;
    for (const auto& [key, member] : file.Members()) {
        if (auto value = Readable(member.Value())) {
            read[key] = std::move(*value);
            continue;
        }
        Log::Warning("{}: {} holds {}, which no preference can hold; going on without it", path, Json(key).Dump(),
                     Shown(member.Value()));
        complete = false;
    }
    const std::scoped_lock lock(mutex);
    values = std::move(read);
    return complete;
}

}  // namespace

void Open() {
    DeleteAll();
    changed = false;
    path = Files::DataPath(FileName);
    bool complete = true;
    std::string text;
    const auto readAll = [&complete](const JsonReader& file) { complete = ReadAll(file); };
    const bool read = Files::Load(FileName, readAll, &text);
    asRead = read ? std::optional(std::move(text)) : std::nullopt;
    // Rewritten soon, so that what was left out is not found again at every start.
    keptAside = !complete && Files::KeepCopyAside(path, *asRead);
    if (keptAside) changed = true;
    Run::On(Run::Phase::Stored).Subscribe([] {
        if (framesToWait > 0) --framesToWait;
        if (framesToWait == 0) Flush();
    });
    Scenes::Loading().Subscribe([](const std::string&) { Flush(); });
    Run::AtShutdown(Flush);
}

int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}
float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}
std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

bool HasKey(const std::string& key) {
    const std::scoped_lock lock(mutex);
    return values.contains(key);
}

Json All() {
    const std::scoped_lock lock(mutex);
    Json::Object all;
    for (const auto& [key, value] : values) all.emplace_back(key, ToJson(value));
    return all;
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void AddInt(const std::string& key, int amount) {
    const std::scoped_lock lock(mutex);
    SetInt(key, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetInt(key)} + amount, INT_MIN, INT_MAX)));
}

// JSON has no way to write what is not finite, and the file must always read back.
void SetFloat(const std::string& key, float value) {
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void DeleteKey(const std::string& key) {
    const std::scoped_lock lock(mutex);
    if (values.erase(key) > 0) changed = true;
}

void DeleteAll() {
    const std::scoped_lock lock(mutex);
    values.clear();
    changed = true;
}

void SaveNow() {
    Flush();
}

void Save() {
    framesToWait = 0;
}

}  // namespace frelm::Preferences
