#include "sdk/services/PellomirManager.h"

#include <future>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/scene/Run.h"
#include "engine/storage/Files.h"

namespace frelm {

ConfigurationFile::ConfigurationFile(const std::string& path)
    : _path(path.empty() ? Files::UserFolder("XDG_CONFIG_HOME", ".config") + "/remote.json" : path),
      _required(!path.empty()) {}

Json ConfigurationFile::Fetch() {
    const auto text = Files::ReadPlain(_path);
    if (!text && _required) throw DataError("cannot be read");
    return text ? Json::Parse(*text) : Json();
}

namespace {

// The store may hang, as a network does.
Json FetchWithin(const std::shared_ptr<IConfigurationStore>& store, std::chrono::milliseconds timeout) {
    auto fetched = std::make_shared<std::promise<Json>>();
    std::future<Json> configuration = fetched->get_future();
    std::thread([store, fetched] {
        try {
            fetched->set_value(store->Fetch());
        } catch (...) {
            fetched->set_exception(std::current_exception());
        }
    }).detach();
    if (configuration.wait_for(timeout) == std::future_status::timeout) throw DataError("Pellomir TimeOut");
    return configuration.get();
}

}  // namespace

PellomirManager& PellomirManager::Instance() {
    return Run::State<PellomirManager>();
}

void PellomirManager::Initialize(std::unique_ptr<IConfigurationStore> store, std::chrono::milliseconds timeout) {
    _store = std::move(store);
    try {
        _configuration = FetchWithin(_store, timeout);
        if (!_configuration.IsNull() && !_configuration.If<Json::Object>()) throw DataError("not an object");
    } catch (const DataError& error) {
        Log::Warning("Remote configuration {}: {}; keeping the defaults", _store->Address(), error.what());
    }
    if (const Json* cohort = _configuration.Find("cohort"); cohort && !cohort->If<std::string>()) {
        Log::Warning("Remote configuration: cohort is not a text; keeping the default");
    }
}

std::string PellomirManager::GetMainAbTestCohortName() const {
    const Json* cohort = _configuration.Find("cohort");
    return cohort && cohort->If<std::string>() ? *cohort->If<std::string>() : "";
}

const Json* PellomirManager::FindItem(std::string_view typeName) const {
    const Json* item = _configuration.Find(typeName);
    if (const auto* items = item ? item->If<Json::Array>() : nullptr) item = items->empty() ? nullptr : &items->front();
    if (!item || item->If<Json::Object>()) return item;
    Log::Warning("Remote configuration: {} is not an object; keeping the defaults", typeName);
    return nullptr;
}

}  // namespace frelm
