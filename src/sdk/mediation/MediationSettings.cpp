/*
 * Reads the list of mediations from an asset, checks it while reading, and chooses the one whose
 * adapter serves the run. The defaults for the editor, iOS and Android are found by name in that
 * list and share its objects. Under A/B testing the stored override is asked first and then the
 * remote item; the platform's default serves when testing is off or the choice yields nothing
 * usable.
 */
#include "sdk/mediation/MediationSettings.h"

#include <algorithm>

#include <fmt/core.h>

#include "sdk/mediation/AdsMediationSettings.h"
#include "sdk/utilities/PlatformUtils.h"
#include "sdk/utilities/ZarquenLog.h"

namespace frelm::Zarquen::Ads::Mediation {
namespace {

using DataList = std::vector<std::shared_ptr<const MediationData>>;

constexpr auto Module = ZarquenLog::Module::Ads;
constexpr const char* Tag = "MediationSettings";

void LogChoice(std::string_view what, MediationType type) {
    ZarquenLog::LogDebug(Module, Tag, fmt::format("{} Mediation: {}", what, Name(type)));
}

// The names are compared exactly, letter case included, so they must stay equal to those in the
// asset.
std::unique_ptr<MediationInstantiatorBase> ReadInstantiator(const JsonReader& field) {
    const auto name = field.As<std::string>();
    if (name == "FakeMediationInstanciator") return std::make_unique<FakeMediationInstanciator>();
    if (name == "MaxMediationInstanciator") return std::make_unique<MaxMediationInstanciator>();
    if (name == "AdMobMediationInstanciator") return std::make_unique<AdMobMediationInstanciator>();
    field.Fail("names no instantiator");
}

std::shared_ptr<const MediationData> ReadData(const JsonReader& entry) {
    const auto type = ParseMediationType(entry["mediationType"].As<std::string>());
    // The dereference of the type below relies on Fail ending the read here.
    if (!type) entry["mediationType"].Fail("names no mediation type");
    auto data = std::make_shared<MediationData>();
    data->name = entry["name"].As<std::string>();
    data->mediationType = *type;
    data->keepInBuild = entry.Or("keepInBuild", false);
    data->fullPath = entry.Or<std::string>("fullPath", {});
    // An entry may do without an instantiator. It is still listed, but it cannot be a default and
    // FindUsable passes over it.
    if (entry.Has("mediationInstantiator"))
        data->mediationInstantiator = ReadInstantiator(entry["mediationInstantiator"]);
    return data;
}

// A default must be able to create an adapter, which lets CreateMediationAdapter call its
// instantiator without a null check. Where two entries share a name, the first counts.
std::shared_ptr<const MediationData> ReadDefault(const JsonReader& field, const DataList& all) {
    const auto found = std::ranges::find(all, field.As<std::string>(), &MediationData::name);
    if (found == all.end() || !(*found)->mediationInstantiator) field.Fail("names no mediation with an instantiator");
    return *found;
}

MediationSettingsItem ReadItem(const JsonReader& item, const DataList& all) {
    return {.mediation = ReadDefault(item["mediation"], all),
            .enableMediationAbTesting = item["enableMediationAbTesting"].As<bool>()};
}

}  // namespace

const MediationSettings* MediationSettings::Instance() {
    const MediationSettings* settings = AdsMediationSettings<MediationSettings>::Get();
    if (!settings) ZarquenLog::LogError(Module, Tag, "MediationSettings not found in Resources folder.");
    return settings;
}

MediationSettings MediationSettings::Read(const JsonReader& asset) {
    DataList all;
    // The whole list has to be read before the defaults, which are looked up in it.
    for (const JsonReader& entry : asset["allMediationData"].Items()) all.push_back(ReadData(entry));
    MediationSettings settings;
    settings.editorMediation = ReadDefault(asset["editorMediation"], all);
    settings.iosSettings = ReadItem(asset["iosSettings"], all);
    settings.androidSettings = ReadItem(asset["androidSettings"], all);
    // Moved only now, because the lookups above still need the list.
    settings.allMediationData = std::move(all);
    return settings;
}

const MediationSettingsItem& MediationSettings::CurrentSettings() const {
    // Every platform but Android takes the iOS settings.
    return PlatformUtils::IsAndroid ? androidSettings : iosSettings;
}

const MediationData* MediationSettings::GetMediationData(MediationType type) const {
    for (const auto& data : allMediationData) {
        // Where several entries have the type, the first in the asset's order is returned. The
        // settings keep ownership of it.
        if (data && data->mediationType == type) return data.get();
    }
    ZarquenLog::LogWarning(Module, Tag, fmt::format("MediationData for {} not found.", Name(type)));
    return nullptr;
}

bool MediationSettings::HasInvalidFields() const {
    // The logical_not is true for a null pointer, so a single null entry is enough.
    return allMediationData.empty() || std::ranges::any_of(allMediationData, std::logical_not()) || !editorMediation ||
           !iosSettings.mediation || !androidSettings.mediation;
}

std::unique_ptr<IMediationAdapter> MediationSettings::CreateMediationAdapter(const MediationConfig* config) const {
    const MediationData* chosen = IsMediationAbTesting() ? ChooseUnderTest(config) : nullptr;
    // Reached under testing too, when neither the override nor the remote item gave a usable
    // entry.
    if (!chosen) chosen = GetCurrentMediationData();
    ZarquenLog::LogDebug(Module, Tag,
                         fmt::format("Creating Adapter for: {} - {}", chosen->name, Name(chosen->mediationType)));
    return chosen->mediationInstantiator->CreateMediationAdapter();
}

const MediationData* MediationSettings::FindUsable(MediationType type) const {
    const MediationData* data = GetMediationData(type);
    return data && data->mediationInstantiator ? data : nullptr;
}

const MediationData* MediationSettings::ChooseUnderTest(const MediationConfig* config) const {
    // A stored override settles the choice even when it is unusable. If IronSource is stored and
    // has no entry with an instantiator, the override is deleted and null is returned, so the
    // default serves this time and the remote item is first asked at the next choice.
    if (const auto cached = MediationConfigLocalCache::CachedMediation()) {
        const MediationData* data = FindUsable(*cached);
        LogChoice(data ? "Using Cached" : "Clearing Cached", *cached);
        if (!data) MediationConfigLocalCache::SetCachedMediation(std::nullopt);
        return data;
    }
    // A null config and a name that parses to no type both lead on to the default.
    if (const auto remote = config ? config->GetMediationType() : std::nullopt) {
        const MediationData* data = FindUsable(*remote);
        if (data) LogChoice("Using Config", *remote);
        return data;
    }
    LogChoice("Using Default", GetCurrentMediationData()->mediationType);
    return nullptr;
}

}  // namespace frelm::Zarquen::Ads::Mediation
