#include "engine/storage/Preferences.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <map>
#include <mutex>

#include "engine/scene/Run.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"

namespace frelm::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;

constexpr std::string_view FileName = "preferences.json";
constexpr int FramesBetweenWrites = 20;
constexpr int FramesBeforeRetry = 300;

std::recursive_mutex mutex;
std::map<std::string, Value> values;
std::atomic<bool> changed;
std::atomic<bool> failed;
std::atomic<int> framesToWait;

template <class T>
T Get(const std::string& key, const T& fallback) {
    const std::scoped_lock lock(mutex);
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, const Value& value) {
    const std::scoped_lock lock(mutex);
    const auto [entry, added] = values.try_emplace(key, value);
    if (added || std::exchange(entry->second, value) != value) changed = true;
}

void Flush() {
    const bool retrying = failed.exchange(false);
    if (!changed.exchange(false) && !retrying) return;
    framesToWait = retrying ? FramesBeforeRetry : FramesBetweenWrites;
    Files::InBackground([path = Files::DataPath(FileName), snapshot = All()] {
        if (!Files::WriteSafely(path, snapshot.Dump())) failed = true;
    });
}

void ReadAll(const JsonReader& file) {
    std::map<std::string, Value> read;
    for (const auto& [key, value] : file.Members()) {
        if (value.Value().If<std::int64_t>()) {
            read[key] = value.As<int>();
        } else if (value.Value().Number()) {
            read[key] = value.As<float>();
        } else {
            read[key] = value.As<std::string>();
        }
    }
    const std::scoped_lock lock(mutex);
    values = std::move(read);
}

}  // namespace

void Open() {
    DeleteAll();
    changed = failed = false;
    Files::Load(FileName, ReadAll);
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
    for (const auto& [key, value] : values)
        all.emplace_back(key, std::visit([](const auto& v) { return Json(v); }, value));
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
