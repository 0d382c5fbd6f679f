#include "scenes/Launch.h"

#include <filesystem>
#include <random>

#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Font.h"
#include "game/config/Constants.h"
#include "game/config/FeatureManager.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/SoundManager.h"
#include "game/home/LoadingScreen.h"
#include "game/hud/CountriesDataStorage.h"
#include "game/planet/Planet.h"
#include "kit/BotNames.h"
#include "kit/behaviours/Migration.h"
#include "kit/theme/Theme.h"
#include "scenes/Planets.h"
#include "scenes/home/HomeScene.h"
#include "scenes/hud/HudParts.h"
#include "scenes/match/GameScene.h"
#include "scenes/offers/Offers.h"
#include "scenes/skins/SkinScreens.h"
#include "sdk/Tamblor.h"
#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/mediation/AdsMediationSettings.h"
#include "sdk/mediation/MediationAdapters.h"
#include "sdk/services/LocalStore.h"

namespace frelm {
namespace {

template <class T>
T& AddRoot(const std::string& name) {
    return SceneObject::Create(name).Add<T>();
}

void BuildVariants() {
    SceneObject& object = AddRoot<FeatureManager>("FeatureManager").Object();
    object.Add<FeverMode>().state = AbstractFeature::State::Validated;
    object.Add<CollectX2>().state = AbstractFeature::State::Validated;
    object.Add<AutoFS>().ABGroup = "AutoFS";
}

void BuildLoadingScreen() {
    auto& screen = AddRoot<LoadingScreen>("LoadingScreen");
    screen.loadingScreenCanvas = &ui::Page("cover", ui::Order::Sheet, &screen.Object());
    ui::Title(ui::Backdrop(*screen.loadingScreenCanvas, "night", ui::Night).Object(), "title",
              {.size = {400, 110}, .label = "FRELM", .font = 104});
}

// What is read only later in a run, such as a planet's points at its first match, is read here once, so that a missing
// or damaged asset stops the game at the start, and not in the middle of a match. The boot scene reads the rest.
void CheckAssets() {
    Tuning();
    BotNames::Load();
    hud::ReadLeaderboardAsset();
    CountriesDataStorage::Load();
    LoadSettingsAsset<AnalyticsSettings>("TKSettings/AnalyticsSettings");
    Zarquen::Ads::Mediation::AdsMediationSettings<Zarquen::Ads::Mediation::AdMobSettings>::Get();
    LocalStore().Find("");
    for (const char* folder : {"icons", "flags"}) {
        for (const auto& entry : std::filesystem::directory_iterator(Resources::Path(folder))) {
            if (entry.path().extension() == ".svg")
                Sprite::CheckAsset(fmt::format("{}/{}", folder, entry.path().filename().string()));
        }
    }
    for (Planet& planet : Planet::LoadAll()) {
        for (Planet::PlanetObject* world : planet.Worlds()) {
            if (!Files::Exists(Resources::Path(world->DataAssetName())))
                throw DataError(fmt::format("the asset {} is missing", Resources::Path(world->DataAssetName())));
            world->Load();
            world->UnLoad();
        }
    }
}

// All that is made here lasts for the run, so a later load of this scene only leads home again.
void BuildBoot() {
    if (LoadingScreen::Instance) return LoadingScreen::GoToHome();
    AddRoot<Migration>("Migration");
    BuildOffers();
    AddRoot<PellomirsConfigsManager>("PellomirsConfigsManager");
    AddRoot<SoundManager>("SoundManager").references = Sounds::Load();
    BuildVariants();
    BuildAchievements();
    BuildSkinManager();
    BuildPlanetManager();
    BuildLoadingScreen();
}

}  // namespace

void Launch(const LaunchOptions& options) {
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.size) Screen::SetSize(*options.size);
    Font::Check();
    CheckAssets();
    Files::OpenDataFolder(options.dataDir);
    Preferences::Open();
    Tamblor::Start(options.config);

    Scenes::Register("Boot", BuildBoot);
    Scenes::Register("Home", [] { BuildHome(false); });
    Scenes::Register("Home2", [] { BuildHome(true); });
    Scenes::Register("Game", BuildGame);
    // Reading a planet takes far more memory for a moment than the match does.
    Scenes::Loaded().Subscribe([](const std::string&) { Device::ReleaseSpareMemory(); });
    Scenes::Load(0);
}

}  // namespace frelm
