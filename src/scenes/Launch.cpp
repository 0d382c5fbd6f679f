#include "scenes/Launch.h"

#include <exception>
#include <random>
#include <utility>

#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Workers.h"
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

// The flag of each country that can be drawn, whole, the workers sharing them out. Throws for the first that is
// missing or damaged by name.
void CheckFlags() {
    std::vector<std::string> flags;
    for (const CountryData& country : CountriesDataStorage::Load().Countries) flags.push_back(FlagAsset(country.Code));
    std::vector<std::exception_ptr> problems(flags.size());
    std::vector<Job> checks;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        checks.push_back(Workers::Pool().Submit([&flag = flags[i], &problem = problems[i]] {
            try {
                Sprite::CheckAsset(flag);
            } catch (...) {
                problem = std::current_exception();
            }
        }));
    }
    for (const Job& check : checks) check.Complete();
    for (const std::exception_ptr& problem : problems) {
        if (problem) std::rethrow_exception(problem);
    }
}

// What is read only later in a run is read here once, so that a missing or damaged asset stops the game at the start,
// and not in the middle of a match. The boot scene reads the rest, and is given the planets read here. Two kinds are
// the exception, as reading them would double the time to the first picture: a world's points, of which only the
// ends are looked at here, and the flags. They are read before a match can use them, when the world is chosen and
// when the first match is built, and the game stops there if they are damaged.
std::vector<Planet> CheckAssets() {
    Tuning();
    BotNames::Load();
    hud::ReadLeaderboardAsset();
    CountriesDataStorage::Load();
    LoadSettingsAsset<AnalyticsSettings>("TKSettings/AnalyticsSettings");
    Zarquen::Ads::Mediation::AdsMediationSettings<Zarquen::Ads::Mediation::AdMobSettings>::Get();
    LocalStore().Find("");
    // The icons are named all over the game; its own comes first, so that a folder that has lost its drawings says
    // so.
    Sprite::CheckAsset(GameIcon);
    for (const std::string& icon : Resources::List("icons", ".svg")) Sprite::CheckAsset(icon);
    std::vector<Planet> planets = Planet::LoadAll();
    for (Planet& planet : planets) {
        for (const Planet::PlanetObject* world : planet.Worlds()) world->CheckData();
    }
    return planets;
}

// All that is made here lasts for the run, so a later load of this scene only leads home again; the first one takes
// the planets.
void BuildBoot(std::vector<Planet>& planets) {
    if (LoadingScreen::Instance) return LoadingScreen::GoToHome();
    AddRoot<Migration>("Migration");
    BuildOffers();
    AddRoot<PellomirsConfigsManager>("PellomirsConfigsManager");
    AddRoot<SoundManager>("SoundManager").references = Sounds::Load();
    BuildVariants();
    BuildAchievements();
    BuildSkinManager();
    BuildPlanetManager(std::move(planets));
    BuildLoadingScreen();
}

}  // namespace

void Launch(const LaunchOptions& options) {
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.size) Screen::SetSize(*options.size);
    Font::Check();
    std::vector<Planet> planets = CheckAssets();
    Files::OpenDataFolder(options.dataDir);
    Preferences::Open();
    Tamblor::Start(options.config);

    Scenes::Register("Boot", [planets = std::move(planets)]() mutable { BuildBoot(planets); });
    Scenes::Register("Home", [] { BuildHome(false); });
    Scenes::Register("Home2", [] { BuildHome(true); });
    // Only a match draws flags.
    Scenes::Register("Game", [flagsChecked = false]() mutable {
        if (!std::exchange(flagsChecked, true)) CheckFlags();
        BuildGame();
    });
    // Reading a planet takes far more memory for a moment than the match does.
    Scenes::Loaded().Subscribe([](const std::string&) { Device::ReleaseSpareMemory(); });
    Scenes::Load(0);
}

}  // namespace frelm
