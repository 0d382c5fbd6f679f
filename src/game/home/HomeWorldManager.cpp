/*
 * Dresses the background of the home screen, as a single planet or as a world map with a walking
 * figure. On the map, HomeMapAnimation adds the stars of the last match to a stored total, turns
 * the totals into distances along the path, and has a spline follower carry the figure between
 * them. GenerateMap then lays tiles around that stretch and stores the skin of the tile under the
 * figure, which SkinManager takes up afterwards. Off the map, UpdatePlanetSkin shows the current
 * planet skin.
 */
#include "game/home/HomeWorldManager.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/Save.h"
#include "game/home/HomeManager.h"
#include "game/home/PathGenerator.h"
#include "game/skins/SkinManager.h"

namespace frelm {
namespace {

constexpr const char* ScoreTotalKey = "SCORE_TOTAL";
constexpr float WalkingSpeed = 0.5f;
constexpr float ArrivalDistance = 0.1f;
constexpr int MostTiles = 1000;
constexpr float TilesInView = 2;  // behind and ahead

// The free entry counts as one that is owned.
template <class Entry>
float ShareOwned(const std::vector<Entry>& catalogue) {
    // Starting both at one keeps the divisor above zero for an empty catalogue. With four paid
    // entries and one of them bought, the share is 2 / 5 = 0.4.
    float count = 1;
    float owned = 1;
    for (const Entry& entry : catalogue) {
        if (entry.IsFree()) continue;
        ++count;
        if (SkinManager::IsBought(entry.id)) ++owned;
    }
    return owned / count;
}

// The length is read from the ground of a real instance, so each call creates a tile just to
// measure it.
float TileLength(const PlanetSkin& skin) {
    SceneObject& sample = Instantiate(skin.HomeMap);
    sample.Destroy();
    return sample.Get<HomeMapElement>()->references.Ground->LocalScale().z;
}

bool OnWorldMap() {
    return HomeManager::Instance->onWorldMap;
}

}  // namespace

void HomeWorldManager::OnCreate() {
    Instance = this;
    _scoreTotal = Preferences::GetFloat(ScoreTotalKey);
}

void HomeWorldManager::OnFirstFrame() {
    const bool choosable = Switches().PlanetSkin && !OnWorldMap() && !Switches().PlanetSkinRandom;
    references.PlanetSkinButtons->SetActive(choosable);
    references.NoPlanetSkinButtons->SetActive(!choosable);
    // Must come before UpdatePlanetSkin, which reads the skin that is current by then.
    SkinManager::Instance->SetPlanetSkin();
    UpdatePlanetSkin();
    FillSkinButtons();
}

void HomeWorldManager::UpdatePlanetSkin() {
    if (_currentSkinBG) _currentSkinBG->Destroy();
    // The world map has no background renderer, so this return has to stand before its first use.
    if (OnWorldMap()) return;
    const SkinManager& skins = *SkinManager::Instance;
    const PlanetSkin& skin = Switches().PlanetSkin ? skins.CurrentSelectedSkinPlanet() : *skins.GetPlanetSkin("");
    references.PlanetSkinBgMeshRenderer->material = skin.HomePlanetMat ? skin.HomePlanetMat : skin.PlanetMaterial;
    if (!Switches().PlanetSkin) return;
    if (skin.HomeSkinPrefab) _currentSkinBG = Instantiate(skin.HomeSkinPrefab, references.playerContainer);
    references.BestScoreTitleText->color = references.ProgressBackground->color = skin.HomeTextColor;
}

void HomeWorldManager::FillSkinButtons() {
    const SkinManager& skins = *SkinManager::Instance;
    for (Image* fill : references.FillSkin) fill->fillAmount = ShareOwned(skins.references.colorData);
    references.FillPlanetSkin->fillAmount = ShareOwned(skins.PlanetSkins());
}

void HomeWorldManager::HomeMapAnimation() {
    if (!OnWorldMap()) return;
    // Kept from before the stars are added, as the walk starts here. A total of 250 with 50 new
    // stars walks from distance 5 to distance 6.
    const float walked = _scoreTotal;
    const int stars = Save::GetLastSessionStars();
    _scoreTotal += static_cast<float>(stars);
    const Vec3 goal = PathGenerator::Instance()->GetPosition(DistanceOnMapFromScore(_scoreTotal));
    Log::Info("LOAD MAP : {} / {} move to ({:.2f}, {:.2f}, {:.2f})", stars, walked, goal.x, goal.y, goal.z);
    if (stars > 0) {
        Preferences::SetFloat(ScoreTotalKey, _scoreTotal);
        // Cleared together with storing the new total, so that the next visit does not add the
        // same stars again.
        Save::SetLastSessionStars(0);
        StartWalk(DistanceOnMapFromScore(walked), goal);
    } else {
        references.playerContainer->SetPosition(goal);
        StopAnimation(false);
    }
    // The figure has to be in place by now, since GenerateMap looks up the tile beneath it. During
    // a walk that is the tile it starts from.
    GenerateMap(references.playerContainer->Position().z, goal.z);
    SkinManager::Instance->SetPlanetSkin();  // takes up the one under the figure
}

void HomeWorldManager::StartWalk(float fromDistance, Vec3 goal) {
    _positionToReach = goal;
    // Set before the follower moves, so that the first heading is measured from the true start.
    _lastPositionOnPath = PathGenerator::Instance()->GetPosition(fromDistance);
    references.playerContainer->SetPosition(_lastPositionOnPath);
    SplineFollower& follower = *references.playerContainer->Get<SplineFollower>();
    follower.SetEnabled(true);
    follower.SetDistance(fromDistance);
    follower.followSpeed = WalkingSpeed;
    follower.MotionApplied.Subscribe(*this, [this, &follower] { OnSplineMotionApplied(follower); });
    StartAnimation();
}

// Runs after each step of the follower. The heading is the difference from the previous position,
// and a step without movement keeps the old rotation.
void HomeWorldManager::OnSplineMotionApplied(SplineFollower& follower) {
    SceneObject& walker = *references.playerContainer;
    const Vec3 heading = (walker.Position() - std::exchange(_lastPositionOnPath, walker.Position())).Normalized();
    if (heading != Vec3::Zero) walker.SetRotation(Quat::Look(heading));
    const bool halted = follower.followSpeed == 0;  // by the skins panel
    // The walk ends within 0.1 of the goal, or early when the speed has been set to zero.
    if (!halted && Distance(walker.Position(), _positionToReach) > ArrivalDistance) return;
    follower.followSpeed = 0;
    follower.SetEnabled(false);
    HomeManager::Instance->SetSpinning(true);
    StopAnimation(false);
}

void HomeWorldManager::StartAnimation() {
    HomeManager::Instance->SetSpinning(false);
    if (auto* animator = references.playerContainer->GetInChildren<Animator>()) animator->Play("Run");
}

void HomeWorldManager::StopAnimation(bool onSkinPanel) {
    // With an animator the method ends here, so onSkinPanel matters just for a figure that has
    // none.
    if (auto* animator = references.playerContainer->GetInChildren<Animator>()) return animator->Play("Idle");
    if (onSkinPanel) HomeManager::Instance->SetSpinning(true);
}

// Tiles follow each other along z, repeating the catalogue in order. With tiles 10 long, currentZ
// 45 and endZ 60, the first one laid runs from 20 to 30 and the last from 80 to 90. The catalogue
// must not be empty, because its front is read and its size is a divisor.
void HomeWorldManager::GenerateMap(float currentZ, float endZ) {
    const std::vector<PlanetSkin>& skins = SkinManager::Instance->PlanetSkins();
    // Measured once per skin, so the loop need not create a sample for every tile.
    std::vector<float> lengths(skins.size());
    std::ranges::transform(skins, lengths.begin(), TileLength);
    const float figureZ = references.playerContainer->Position().z;
    // The camera looks past the start of the path too.
    if (currentZ < lengths.front()) Instantiate(skins.front().HomeMap).SetPosition({0, 0, -lengths.front()});
    for (std::size_t tile = 0; tile < MostTiles; ++tile) {
        const PlanetSkin& skin = skins[tile % skins.size()];
        const float length = lengths[tile % skins.size()];
        // Skipped tiles move _lastZ on as well, which keeps the later ones in their places.
        const float start = std::exchange(_lastZ, _lastZ + length);
        if (_lastZ >= currentZ - TilesInView * length) Instantiate(skin.HomeMap).SetPosition({0, 0, start});
        // Both ends count, so on a seam the later tile is stored last and wins.
        if (figureZ >= start && figureZ <= _lastZ) {
            Log::Info("USED WORLD {}", skin.id);
            Save::SetLastUsedWorldSkin(skin.id);
        }
        if (start >= endZ + TilesInView * length) return;
    }
}

}  // namespace frelm
