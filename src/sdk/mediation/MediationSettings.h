#pragma once

#include <memory>
#include <vector>

#include "sdk/mediation/MediationConfig.h"
#include "sdk/mediation/MediationInstantiators.h"

namespace frelm {
class JsonReader;
}  // namespace frelm

namespace frelm::Zarquen::Ads::Mediation {

struct MediationData {
    std::string name;
    MediationType mediationType = MediationType::Fake;
    bool keepInBuild = false;
    std::string fullPath;
    std::unique_ptr<MediationInstantiatorBase> mediationInstantiator;

    const std::string& RelativePath() const { return name; }
};

struct MediationSettingsItem {
    std::shared_ptr<const MediationData> mediation;  // the default
    bool enableMediationAbTesting = false;
};

// Which mediations there are, and which of them serves.
struct MediationSettings {
    static constexpr const char* ASSET_NAME = "MediationSettings";

    std::shared_ptr<const MediationData> editorMediation;
    MediationSettingsItem iosSettings;
    MediationSettingsItem androidSettings;
    std::vector<std::shared_ptr<const MediationData>> allMediationData;

    // Null, and an error in the log, when the asset is missing.
    static const MediationSettings* Instance();
    static MediationSettings Read(const JsonReader& asset);

    const MediationSettingsItem& CurrentSettings() const;
    const MediationData* GetNonEditorMediationData() const { return CurrentSettings().mediation.get(); }
    const MediationData* GetCurrentMediationData() const { return GetNonEditorMediationData(); }
    bool IsMediationAbTesting() const { return CurrentSettings().enableMediationAbTesting; }
    const MediationData* GetMediationData(MediationType type) const;
    bool HasInvalidFields() const;

    // Of the default mediation; under A/B testing, of the stored override or else of the remote item, if the game has
    // that one. An override that it lacks is cleared.
    std::unique_ptr<IMediationAdapter> CreateMediationAdapter(const MediationConfig* config) const;

private:
    const MediationData* FindUsable(MediationType type) const;
    const MediationData* ChooseUnderTest(const MediationConfig* config) const;
};

}  // namespace frelm::Zarquen::Ads::Mediation

namespace frelm {
using Zarquen::Ads::Mediation::MediationSettings;
}  // namespace frelm
