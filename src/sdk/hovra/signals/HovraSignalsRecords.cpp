/*
 * Converts the signal records to and from JSON and merges what is learnt about one advertisement
 * over time. Each record has two written forms: Stored, which Read takes back in a later run, and
 * Signal, which goes to the network under other keys. The keys in Stored and Read must agree, and
 * renaming one loses what earlier runs saved. An empty text or an unset optional means that a
 * value is not known yet, and merging relies on that.
 */
#include "sdk/hovra/signals/HovraSignalsRecords.h"

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "sdk/utilities/Extensions.h"

namespace frelm::Zarquen::HOVRA::Internal {
namespace {

using BoolExtensions::ToInt;
using DictionaryExtension::AddIfNotNull;

std::string ReadText(const JsonReader& record, std::string_view key) {
    return record.Or<std::string>(key, {});
}

template <class T>
std::optional<T> ReadOptional(const JsonReader& record, std::string_view key) {
    // An absent key stays unset instead of becoming false or 0, which would count as known.
    return record.Has(key) ? std::optional(record[key].As<T>()) : std::nullopt;
}

std::optional<double> ReadNumber(const JsonReader& record, std::string_view key) {
    // A value that Number() cannot give as a number is treated like an absent one.
    return record.Has(key) ? record[key].Value().Number() : std::nullopt;
}

// The first known value wins; later ones only fill gaps.
void FillIn(std::string& known, const std::string& later) {
    if (known.empty()) known = later;
}

template <class T>
void FillIn(std::optional<T>& known, const std::optional<T>& later) {
    // A stored false or 0 is a known value and stays.
    if (!known) known = later;
}

// The member pointer chooses the form, so storage and signals share one loop. No advertisements
// give an empty array, not null.
Json ListOf(const std::vector<HovraAdData>& ads, Json (HovraAdData::*form)() const) {
    Json::Array list;
    for (const HovraAdData& ad : ads) list.push_back((ad.*form)());
    return list;
}

}  // namespace

// If loading gave a Cpm of 1.5 and closing brings 0.02, then 1.5 stays, while the Duration that
// loading could not know is filled in. Date and IsShown follow the later record, and Id and
// Placement are left alone.
void HovraAdData::Merge(const HovraAdData& later) {
    FillIn(AdNetwork, later.AdNetwork);
    FillIn(Cpm, later.Cpm);
    FillIn(CreativeId, later.CreativeId);
    FillIn(ReviewCreativeId, later.ReviewCreativeId);
    FillIn(IsClicked, later.IsClicked);
    FillIn(Duration, later.Duration);
    FillIn(IsSkipped, later.IsSkipped);
    Date = later.Date;
    IsShown = later.IsShown;
}

HovraAdData HovraAdData::Read(const JsonReader& stored) {
    // Placement is the one value read without a default, as Stored writes it for each record.
    return {.Id = ReadText(stored, "Id"),
            .Placement = stored["Placement"].As<std::string>(),
            .AdNetwork = ReadText(stored, "AdNetwork"),
            .Cpm = ReadNumber(stored, "Cpm"),
            .CreativeId = ReadText(stored, "CreativeId"),
            .ReviewCreativeId = ReadText(stored, "ReviewCreativeId"),
            .IsShown = stored.Or("IsShown", false),
            .IsClicked = ReadOptional<bool>(stored, "IsClicked"),
            .Duration = ReadOptional<int>(stored, "Duration"),
            .IsSkipped = ReadOptional<bool>(stored, "IsSkipped"),
            .Date = ReadText(stored, "Date")};
}

Json HovraAdData::Stored() const {
    // Id is stored because a later run needs it to match records; Signal leaves it out.
    Json stored = Json::Object{{"Id", Id}, {"Placement", Placement}};
    AddIfNotNull(stored, "AdNetwork", AdNetwork);
    AddIfNotNull(stored, "Cpm", Cpm);
    AddIfNotNull(stored, "CreativeId", CreativeId);
    AddIfNotNull(stored, "ReviewCreativeId", ReviewCreativeId);
    stored["IsShown"] = IsShown;
    AddIfNotNull(stored, "IsClicked", IsClicked);
    AddIfNotNull(stored, "Duration", Duration);
    AddIfNotNull(stored, "IsSkipped", IsSkipped);
    AddIfNotNull(stored, "Date", Date);
    return stored;
}

Json HovraAdData::Signal() const {
    Json signal;
    signal["placement"] = Placement;
    AddIfNotNull(signal, "crea_id", CreativeId);
    AddIfNotNull(signal, "review_crea_id", ReviewCreativeId);
    AddIfNotNull(signal, "ad_network", AdNetwork);
    AddIfNotNull(signal, "cpm", Cpm);
    AddIfNotNull(signal, "date", Date);
    AddIfNotNull(signal, "duration", Duration);
    // Flags go out as numbers, while the stored form keeps them as booleans.
    signal["is_shown"] = ToInt(IsShown);
    AddIfNotNull(signal, "is_clicked", ToInt(IsClicked));
    AddIfNotNull(signal, "is_skipped", ToInt(IsSkipped));
    return signal;
}

bool HovraAdList::Merge(const HovraAdData& later) {
    // Finds the first record with the same id; two empty ids match as well. False tells the caller
    // that the record is new and that adding it, within the capacity, is up to them.
    const auto known = std::ranges::find(ads, later.Id, &HovraAdData::Id);
    if (known == ads.end()) return false;
    known->Merge(later);
    return true;
}

HovraAdList HovraAdList::Read(const JsonReader& stored) {
    HovraAdList list;
    for (const JsonReader& ad : stored.Items()) {
        // Keeps the first entries if the stored list is longer than the capacity, so the callers'
        // test for a full list by equality holds.
        if (list.ads.size() < HovraSignalsConstants::SESSION_CAPACITY) list.ads.push_back(HovraAdData::Read(ad));
    }
    return list;
}

Json HovraAdList::Stored() const {
    return ListOf(ads, &HovraAdData::Stored);
}

Json HovraAdList::Signal() const {
    return ListOf(ads, &HovraAdData::Signal);
}

HovraAdsAmount HovraAdsAmount::Read(const JsonReader& stored) {
    // A missing amount counts as 0, so the sums can start from it.
    return {.FsAmount = ReadNumber(stored, "FsAmount").value_or(0),
            .RvAmount = ReadNumber(stored, "RvAmount").value_or(0)};
}

Json HovraAdsAmount::Stored() const {
    return Json::Object{{"FsAmount", FsAmount}, {"RvAmount", RvAmount}};
}

Json HovraAdsAmount::Signal() const {
    // The keys are the same short names that the placements use.
    return Json::Object{{"fs", FsAmount}, {"rv", RvAmount}};
}

HovraAttributionData HovraAttributionData::Read(const JsonReader& stored) {
    return {.Network = ReadText(stored, "Network"),
            .Campaign = ReadText(stored, "Campaign"),
            .CostType = ReadText(stored, "CostType"),
            .CostAmount = ReadNumber(stored, "CostAmount"),
            .CostCurrency = ReadText(stored, "CostCurrency")};
}

Json HovraAttributionData::Stored() const {
    Json stored = Json::Object{{"Network", Network}, {"Campaign", Campaign}, {"CostType", CostType}};
    // The amount alone may be missing, since 0 would read as a real cost. Texts are written even
    // when empty.
    AddIfNotNull(stored, "CostAmount", CostAmount);
    stored["CostCurrency"] = CostCurrency;
    return stored;
}

Json HovraAttributionData::Signal() const {
    // Starts as an empty object, so that an unknown attribution is sent as {} and not as null.
    Json signal = Json::Object{};
    AddIfNotNull(signal, "network", Network);
    AddIfNotNull(signal, "campaign", Campaign);
    AddIfNotNull(signal, "cost_type", CostType);
    AddIfNotNull(signal, "cost_amount", CostAmount);
    AddIfNotNull(signal, "cost_currency", CostCurrency);
    return signal;
}

void ReadPreference(const std::string& key, const std::function<void(const JsonReader&)>& read) {
    // Text that does not parse and a record that the reader rejects end alike: the error stops
    // here, and the caller goes on with what it had. Exceptions other than DataError pass through.
    try {
        const Json stored = Json::Parse(Preferences::GetString(key));
        read(JsonReader(stored));
    } catch (const DataError&) {
        // The history starts afresh.
    }
}

}  // namespace frelm::Zarquen::HOVRA::Internal
