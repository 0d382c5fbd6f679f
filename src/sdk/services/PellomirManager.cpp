#include "sdk/services/PellomirManager.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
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

// What the fetch hands back: the configuration, or the text of what went wrong. Never the exception itself, which the
// standard library shares between the threads by a count of its own that ThreadSanitizer cannot see. Both threads hold
// it, so that a fetch that is given up can still finish and drop it.
struct Fetched {
    enum class Outcome { Pending, Configuration, Unusable, Failed };

    std::mutex mutex;
    std::condition_variable arrived;
    Outcome outcome = Outcome::Pending;
    Json configuration;
    std::string problem;
};

// The store may hang, as a network does. A fault of the store's other than a DataError stops the run, with its message.
Json FetchWithin(const std::shared_ptr<IConfigurationStore>& store, std::chrono::milliseconds timeout) {
    auto fetched = std::make_shared<Fetched>();
    std::thread([store, fetched] {
        auto outcome = Fetched::Outcome::Configuration;
        Json configuration;
        std::string problem;
        try {
            configuration = store->Fetch();
        } catch (const DataError& error) {
            outcome = Fetched::Outcome::Unusable;
            problem = error.what();
        } catch (const std::exception& error) {
            outcome = Fetched::Outcome::Failed;
            problem = error.what();
        } catch (...) {
            outcome = Fetched::Outcome::Failed;
            problem = "the configuration's store failed";
        }
        const std::scoped_lock lock(fetched->mutex);
        fetched->outcome = outcome;
        fetched->configuration = std::move(configuration);
        fetched->problem = std::move(problem);
        fetched->arrived.notify_one();
    }).detach();

    std::unique_lock lock(fetched->mutex);
    if (!fetched->arrived.wait_for(lock, timeout, [&] { return fetched->outcome != Fetched::Outcome::Pending; }))
        throw DataError("Pellomir TimeOut");
    if (fetched->outcome == Fetched::Outcome::Unusable) throw DataError(fetched->problem);
    if (fetched->outcome == Fetched::Outcome::Failed) throw std::runtime_error(fetched->problem);
    return std::move(fetched->configuration);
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
