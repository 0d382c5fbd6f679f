// The running match: its start, scores, kills and pick-ups.

#include "game/match/GameManager.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/platform/Editor.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "game/config/FeatureManager.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/config/Save.h"
#include "game/config/SoundManager.h"
#include "game/hud/UIManager.h"
#include "game/match/CameraManager.h"
#include "game/match/Character.h"
#include "game/match/PoolManager.h"
#include "game/match/SpawnManager.h"
#include "game/offers/RewardedIS.h"
#include "game/planet/PlanetManager.h"
#include "game/territory/MirrorCharacter.h"
#include "game/world/TriangulationAPI.h"
#include "game/world/WorldMapManager.h"
#include "kit/VibrationUtils.h"
#include "sdk/TamblorBridge.h"

namespace frelm {
namespace {

constexpr float WinningShare = 0.98f;

}  // namespace

void GameManager::OnCreate() {
    Instance = this;
    Constants = references.constants;
    _startTime = Time::Now();
}

void GameManager::OnFirstFrame() {
    PlanetManager::Instance->CreatePlanetInGame();
    SpawnManager::Instance->SpawnPlayers();
    CameraManager::Instance->Init();
    TamblorBridge::OnGameStarted();
    // The pause between interstitials is measured from here too, so the first cannot come before
    // 30 s of play.
    _lastAutoFS = _gameStartTime = Time::Now();
    const FeatureManager& features = *FeatureManager::Instance;
    if (features.HasFever(FeatureManager::FEVERMODETYPE::Collect)) StartRoutine(FeverGems());
    if (features.AutoFSPercent) _autoFSPercentShown.resize(features.AutoFSPercentValues.size());
    SoundManager::Instance->Play(&Sounds::GameAmbianceFX, true);
}

void GameManager::Update() {
    constexpr float ForcedFever = 3;
    ThreadingAPI::ActivateCallbacks();
    // KillAll must come before Win. Once the match is decided, KillPlayerInstant no longer credits
    // kills to the player.
    if (Input::WasKeyPressed("M") && !_decided) {
        UIManager::Instance->OnScoreChange(Player());
        SpawnManager::Instance->KillAll();
        Win();
    }
    if (Input::WasKeyPressed("Space")) Editor::Pause();
    if (Input::WasKeyPressed("R")) Player().Respawn();
    PaceInterstitials();
    if (Input::WasKeyPressed("F")) Player().StartFever(ForcedFever);
}

void GameManager::PaceInterstitials() {
    constexpr double Gap = 30;
    // The cheap tests come first. A dead player is left alone, since the revive panel may be
    // waiting for an answer.
    if (!FeatureManager::Instance->AutoFS || Time::Now() - _lastAutoFS <= Gap ||
        !TamblorBridge::IsInterstitialAvailable() || Player().Dead())
        return;
    // The empty callback means that play does not wait for the advertisement. The gap restarts at
    // the request, whatever comes of it.
    _rewardedIs->ShowAd({}, "auto_fs");
    _lastAutoFS = Time::Now();
}

void GameManager::OnScoreChange(Character& character) {
    // After the decision the player's score is frozen for the result, while bots still have theirs
    // updated.
    if (_decided && !character.IA) return;
    const WorldMapManager& map = *WorldMapManager::Instance;
    character.UpdateScore(map.GetScorePercent(character), map.GetSurfaceSize(character));
    UIManager::Instance->OnScoreChange(character);
    // Only the player moves the camera and can win by share. A bot's score ends here, however
    // high.
    if (character.IA) return;
    CameraManager::Instance->OnScoreChange();
    if (character.Score() >= WinningShare) Win();
}

void GameManager::Win() {
    PlanetManager& planets = *PlanetManager::Instance;
    // The score is set to 1 before GameOver, because GameOverCallback later reads it to choose the
    // full-planet ending and to compare it with the saved one.
    Player().UpdateScore(1, planets.actualPlanetObject->PlanetSurface);
    if (Player().references.MirrorCharacter) Player().references.MirrorCharacter->Check100percent();
    // The saved score is in percent, unlike Character::Score. It has to be read before GameOver
    // leads to SaveProgression, so that only the first full conquest sets the flag.
    if (planets.GetPlanetData().score < 100) planets.unlock100PercentPlanet = true;
    GameOver();
}

void GameManager::TryKillPlayer(Character& killer, Character& victim, Collider& collider) {
    constexpr std::string_view Reason = "Trail crossed";
    // Only a bot caught by somebody else can lose its zone. The player, or a bot that crosses its
    // own trail, takes the animated way, which passes no list and so leaves KillPlayerInstant
    // nothing to hand over.
    if (Remote().TakeEnemyZoneConfig.isEnabled && victim.IA && &victim != &killer) {
        victim.KillWithoutAnimation(
            collider, [&](const std::vector<Vec3>& list) { KillPlayerInstant(killer, victim, Reason, &list); });
    } else {
        // The killer may be dead by the time the trail has burnt.
        victim.KillAnimation(collider, Bind(victim, [this, held = Handle<Character>(killer), &victim, Reason] {
                                 KillPlayerInstant(*held, victim, Reason);
                             }));
    }
}

void GameManager::KillPlayerInstant(Character& killer, Character& victim, std::string_view,
                                    const std::vector<Vec3>* list) {
    // Several trail hits can end in the same victim, and an animated death arrives late, so a
    // repeated kill must do nothing. isKilled covers the time in which TakeVictimZone is still at
    // work. Once the match is decided, the player can no longer die, but bots can.
    if (victim.Dead() || victim.isKilled || (_decided && !victim.IA)) return;
    // Running into one's own trail earns nothing, and neither does a kill by the player after the
    // decision. Bots go on earning kills among themselves.
    const bool counts = &killer != &victim && (killer.IA || !_decided);
    if (counts) RewardKill(killer);
    if (counts && list && victim.IA && Remote().TakeEnemyZoneConfig.isEnabled) {
        TakeVictimZone(killer, victim, *list);
    } else {
        victim.KillPlayer(true);
    }
    // A bot that kills itself is not announced. The player's death goes through however it came
    // about, as it must lead to the revive panel or to GameOver.
    if (counts || !victim.IA) CheckKillMessage(killer, victim);
    // The player stays in the list of contestants, because a revive brings the same character
    // back.
    if (!victim.IA) return;
    if (counts && FeatureManager::Instance->HasFever(FeatureManager::FEVERMODETYPE::Kill)) killer.CollectFeverBonus();
    // Leaving the list is what opens a place for RespawnRoutine to fill with a new bot.
    SpawnManager::Instance->RemovePlayer(victim);
}

void GameManager::RewardKill(Character& killer) {
    killer.AddKill();
    // Bots only have their kill counted. The event, which also drives the ad break, the vibration
    // and the sound are for the player's kills.
    if (killer.IA) return;
    OnEnemyKilled.Raise();
    VibrationUtils::Vibrate(VibrationType::Light);
    SoundManager::Instance->Play(&Sounds::Kill);
}

void GameManager::TakeVictimZone(Character& killer, Character& victim, const std::vector<Vec3>& list) {
    constexpr double PlacesPerCoin = 10;
    // Set before anything else, so that a second kill arriving during the takeover is turned away
    // by KillPlayerInstant.
    victim.isKilled = true;
    // The divisor is a double, so nothing is cut off before rounding up: an amount of 25 gives 2.5
    // and pays 3 coins.
    if (!killer.IA) AddCoins(CeilToInt(victim.CoinsRewardAmount() / PlacesPerCoin));
    killer.BurstCoins();
    killer.references.MirrorCharacter->AddPointsList(*victim.references.MirrorCharacter, list);
    victim.KillPlayerWithoutSpawningCoins(true);
}

void GameManager::CheckKillMessage(const Character& killer, Character& victim) {
    if (victim.IA) {
        if (!killer.IA) UIManager::Instance->OnKillPlayer(victim);
    } else if (victim.WaitingForRespawn()) {
        // The match stays open until the panel is answered. OnRewardedShown then revives the
        // player or ends the match, and DismissRewardedVideo ends it.
        UIManager::Instance->ShowRVPanel();
    } else {
        GameOver();
    }
}

void GameManager::OnRewardedShown(bool shown) {
    if (!shown) return GameOver();
    Player().Respawn();
    Tamblor::TrackCustomEvent("RV_REVIVE");
}

void GameManager::AddCoins(int nb) {
    Preferences::AddInt(Save::CoinsKey, nb);
    // A coin pays from its OnDestroy, which can run while the scene is being torn down and the UI
    // has already gone. The amount is stored either way.
    if (UIManager::Instance) UIManager::Instance->RefreshCoins();
}

void GameManager::SpawnCoinAt2D(Vec2 position) {
    // Flat positions are texture coordinates multiplied by FlatSize, so the division brings this
    // one back to the range of the lookup.
    const PointPtr point = WorldMapManager::GetPointAtUVCoordinate(position / FlatSize, false);
    if (!point) return;
    // The key is the planet point found, not the position asked for, so two nearby requests that
    // resolve to one point share a spot. An entry outlives its coin: a cut lifeline means that the
    // spot is free again.
    const auto [spot, isNew] = _coinSpots.try_emplace({point->worldPosition2D.x, point->worldPosition2D.y});
    if (!isNew && !spot->second.IsCut()) return;
    Coin& coin = *_coinsList.emplace_back(Instantiate(references.CoinPrefab).Get<Coin>());
    coin.Init(position, point->worldPosition3D, point->worldNormal);
    spot->second = Lifeline(coin);
}

void GameManager::SpawnCoinAt(Vec3 position, bool eject) {
    Coin& coin = *_coinsList.emplace_back(Instantiate(references.CoinPrefab).Get<Coin>());
    coin.Object().SetPosition(position);
    // The planet is centred on the origin, so the position itself gives the local up. The throw is
    // made for a world whose up is Vec3::Up, 15 upwards and up to 25 to either side on both other
    // axes, and then turned to fit the place.
    if (eject) coin.Eject(Quat::FromTo(Vec3::Up, position) * Vec3{Random::Range(-25, 25), 15, Random::Range(-25, 25)});
}

void GameManager::RemoveCoin(Coin& coin) {
    // Called from the coin's OnDestroy, so that CollectCoinsInZone does not meet a coin that is
    // gone.
    std::erase(_coinsList, &coin);
}

void GameManager::CollectCoinsInZone(const Character& collector) const {
    if (collector.IA) return;
    const auto& zones = collector.references.MirrorCharacter->Zones();
    // Collect only starts the coin's rise. The coin leaves _coinsList when it is destroyed later,
    // so the list does not change under this loop.
    for (const auto& coin : _coinsList) {
        if (std::ranges::any_of(zones, [&coin](const auto& zone) { return zone->IsPointInside(coin->UvCoordinate()); }))
            coin->Collect(false);
    }
}

Routine GameManager::FeverGems() {
    // The first gem comes after 3 to 6 s, later ones at intervals of 5 to 10 s. A turn that places
    // no gem still waits a full interval.
    for (float delay = Random::Range(3, 6);; delay = Random::Range(5, 10)) {
        co_await Seconds{delay};
        SpawnFeverBonus();
    }
}

void GameManager::SpawnFeverBonus() {
    constexpr float Scatter = 0.2f;
    constexpr float Hover = 2;
    if (Player().Fever()) return;
    // The offset is in texture coordinates, up to 0.2 either way on each axis around the player.
    const Vec2 offset{Random::Range(-Scatter, Scatter), Random::Range(-Scatter, Scatter)};
    const PointPtr point = WorldMapManager::GetPointAtUVCoordinate(
        Player().references.MirrorCharacter->ActualPoint->uvcoordinate + offset, true);
    if (!point) return;
    // GetGem has already started the gem's 7 s of life, so it must be placed at once.
    SceneObject& gem = PoolManager::instance->GetGem().Object();
    gem.SetPosition(point->worldPosition3D + point->worldNormal * Hover);
    gem.SetRotation(Quat::FromTo(Vec3::Up, point->worldNormal));
}

void GameManager::BeginSample(std::string_view name) {
    Editor::BeginSample(name);
}

void GameManager::EndSample() {
    Editor::EndSample();
}

void GameManager::LogIfMainPlayer(std::string_view message) {
    Editor::Log(message);
}

void GameManager::LogIfMainPlayer(const Character& character, std::string_view message) {
    // IsPlayer dereferences the spawn manager, so its presence has to be tested first.
    if (!SpawnManager::Instance || !IsPlayer(character)) return;
    Editor::Log(message);
    // Calling an empty std::function throws, hence the test.
    if (DiagnosticsListener) DiagnosticsListener(Log::Level::Info, message);
}

void GameManager::LogErrorIfMainPlayer(const Character& character, std::string_view message) {
    if (!SpawnManager::Instance || !IsPlayer(character)) return;
    Editor::LogError(message);
    if (DiagnosticsListener) DiagnosticsListener(Log::Level::Error, message);
}

void GameManager::ClearLog() {
    Editor::ClearLog();
}

}  // namespace frelm
