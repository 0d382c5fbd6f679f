#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/storage/Json.h"

namespace frelm {

// Where the remote configuration comes from.
class IConfigurationStore {
public:
    virtual ~IConfigurationStore() = default;

    virtual std::string Address() const = 0;
    // Null when there is none. Throws a DataError for one that cannot be used.
    virtual Json Fetch() = 0;
};

// A JSON file, refused when it is no plain file or is larger than any data file. Without a path it is the user's own,
// which need not exist.
class ConfigurationFile final : public IConfigurationStore {
public:
    explicit ConfigurationFile(const std::string& path = {});

    std::string Address() const override { return _path; }
    Json Fetch() override;

private:
    std::string _path;
    bool _required;
};

// The remote configuration: one object with a "cohort", and an item or a list of items under each record type's name.
// It is empty until it has been fetched.
class PellomirManager {
public:
    static constexpr std::chrono::milliseconds InitializationTimeout{5000};

    static PellomirManager& Instance();

    // A configuration that cannot be used, or does not come within the timeout, is logged and counts as empty. A fetch
    // that is given up is left to finish on its own thread, and its result is dropped.
    void Initialize(std::unique_ptr<IConfigurationStore> store,
                    std::chrono::milliseconds timeout = InitializationTimeout);

    std::string GetMainAbTestCohortName() const;
    const Json* FindItem(std::string_view typeName) const;
    std::string GetNextSessionConfigurationUrl() const { return _store->Address(); }

private:
    std::shared_ptr<IConfigurationStore> _store = std::make_shared<ConfigurationFile>();
    Json _configuration;
};

}  // namespace frelm
