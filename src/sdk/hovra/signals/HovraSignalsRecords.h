#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace frelm::Zarquen::HOVRA::Internal {

namespace HovraSignalsConstants {

inline constexpr std::size_t SESSION_CAPACITY = 20;
inline constexpr int MILLIS_PER_SECOND = 1000;
inline constexpr const char* EngineVersionKey = "frelm_version";

}  // namespace HovraSignalsConstants

// The records below have two forms: Stored, under their fields' names, and Signal, as the network takes them. Read
// takes the stored form.

// One advertisement.
struct HovraAdData {
    std::string Id;
    std::string Placement;
    std::string AdNetwork;
    std::optional<double> Cpm;
    std::string CreativeId;
    std::string ReviewCreativeId;
    bool IsShown = false;
    std::optional<bool> IsClicked;
    std::optional<int> Duration;  // seconds
    std::optional<bool> IsSkipped;
    std::string Date;

    // Takes from a later record its date, whether it was shown, and whatever was not known yet.
    void Merge(const HovraAdData& later);

    static HovraAdData Read(const JsonReader& stored);
    Json Stored() const;
    Json Signal() const;
};

struct HovraAdList {
    std::vector<HovraAdData> ads;

    // False when no record has that one's id.
    bool Merge(const HovraAdData& later);

    static HovraAdList Read(const JsonReader& stored);
    Json Stored() const;
    Json Signal() const;
};

struct HovraAdsAmount {
    double FsAmount = 0;
    double RvAmount = 0;

    static HovraAdsAmount Read(const JsonReader& stored);
    Json Stored() const;
    Json Signal() const;
};

struct HovraAttributionData {
    std::string Network;
    std::string Campaign;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;

    static HovraAttributionData Read(const JsonReader& stored);
    Json Stored() const;
    Json Signal() const;
};

// Hands the JSON in a preference to `read`. One that is missing or unreadable is passed over in silence.
void ReadPreference(const std::string& key, const std::function<void(const JsonReader&)>& read);

template <class Record>
Record LoadRecord(const std::string& key) {
    Record record;
    ReadPreference(key, [&record](const JsonReader& stored) { record = Record::Read(stored); });
    return record;
}

}  // namespace frelm::Zarquen::HOVRA::Internal
