// What the contestant touches; its kills, its death and revive, and its fever.

#include <algorithm>

#include "engine/physics/Physics3D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/config/SoundManager.h"
#include "game/hud/FXManager.h"
#include "game/hud/UIManager.h"
#include "game/match/Character.h"
#include "game/match/CharacterMovements.h"
#include "game/match/GameManager.h"
#include "game/match/PickUps.h"
#include "game/offers/RewardedIS.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/AchievementManager.h"
#include "game/skins/SkinManager.h"
#include "game/territory/MirrorCharacter.h"
#include "game/world/DigManager.h"
#include "game/world/SkinZoneECS.h"
#include "game/world/Trail3D.h"
#include "game/world/WorldMapManager.h"
#include "kit/VibrationUtils.h"
#include "sdk/TamblorBridge.h"

namespace frelm {

// Ignored until the start shape stage is over and after death, so a player waiting hidden for a
// revive touches nothing. A bot uses up a fever gem without gaining by it, as CollectFeverBonus
// turns bots away, but leaves coins lying.
void Character::OnTriggerEnter(Collider& other) {
    if (!init || _dead) return;
    SceneObject& object = other.Object();
    if ((Layers::Trail | Layers::TrailMainPlayer).Contains(object.GetLayer())) {
        TouchTrail(other);
    } else if (object.tag == Tags::FeverBonus) {
        object.SetActive(false);
        CollectFeverBonus();
    } else if (object.tag == Tags::Coin && !IA && object.Get<Coin>()->Collect(true)) {
        VibrationUtils::Vibrate(VibrationType::ExtraSmall);
    }
}

// Runs on the one who touched; the victim is normally the owner of the ribbon found above the
// segment. A dead owner's ribbon does no harm and takes none.
void Character::TouchTrail(Collider& segment) {
    const auto* trail = segment.Object().GetInParents<frelm::Trail3D>();
    if (!trail || !trail->Owner || trail->Owner->Dead()) return;
    Character& owner = *trail->Owner;
    GameManager& conductor = *GameManager::Instance;
    // The newest stretch lies right behind the body, which would otherwise cut itself as it walks.
    if (&owner == this && trail->IsFreshSegment(segment)) return;

    // With this switch on, crossing one's own ribbon never reaches the kill code below. The twin
    // decides whether the loop is cut off, and only then is the ribbon here rebuilt to match.
    if (&owner == this && Switches().Antiscuicide) {
        if (references.MirrorCharacter->AntiSuicideTrailRecalculation(segment.Object().Position()))
            RedrawTrail(segment.Object().Position());
        return;
    }
    // Fever turns the roles round: the killer is passed first, so here the owner kills the one who
    // touched. When enemy zones can be taken, a burning ribbon is cut like any other, but without
    // the sounds below.
    if (owner.Fever() && !Remote().TakeEnemyZoneConfig.isEnabled) return conductor.KillPlayerInstant(owner, *this, "");
    if (!owner.Fever()) {
        if (!IA || !owner.IA) VibrationUtils::Vibrate(VibrationType::Light);
        if (!IA) SoundManager::Instance->Play(&Sounds::TrailOtherCut);
        if (!owner.IA) SoundManager::Instance->Play(&Sounds::TrailMineCut);
    }
    conductor.TryKillPlayer(*this, owner, segment);
}

// The handle is copied first, so the call does not depend on trail3D staying set while the burn
// gets going. With no ribbon the callback is dropped.
void Character::KillAnimation(Collider& collider, std::function<void()> callback) {
    references.MirrorCharacter->KillAnimation();
    if (const auto trail = trail3D) trail->DestroyByCollider(collider, std::move(callback));
}

// The callback runs before this returns, or not at all when there is no ribbon.
void Character::KillWithoutAnimation(Collider& collider,
                                     const std::function<void(const std::vector<Vec3>&)>& callback) const {
    if (trail3D) callback(trail3D->GetTrailPoints(collider));
}

void Character::CancelDeathAnimation() {
    StopDrawing();
}

void Character::KillPlayer(bool fx) {
    // Has to come before Die, which destroys a bot's twin, and CoinPlaces reads that twin's zones
    // and trail points.
    if (fx && IA) SpawnCoins();
    Die(fx);
}

void Character::SpawnCoins() const {
    for (const Vec2 place : CoinPlaces()) GameManager::Instance->SpawnCoinAt2D(place);
}

void Character::KillPlayerWithoutSpawningCoins(bool fx) {
    Die(fx);
}

// Ends in one of three ways: a bot is destroyed with its zones, a player who may revive is only
// hidden, and another player's object is destroyed while its zones stay.
void Character::Die(bool fx) {
    _dead = true;
    DigManager::Instance->RemoveDigController(*this);
    StopDrawing();
    references.MirrorCharacter->RemoveTrailColliders();
    if (_fever) EndFever();
    if (fx)
        FXManager::Instance->DeadPlayerParts(ColorItem->mainColor, references.playerContainer->Position(),
                                             references.playerContainer->Rotation());

    if (IA) {
        UpdateScore(0, 0);
        ReturnColor();
        return DestroyAll();
    }
    // A revive needs a death with effects, some ground left to stand on, and a video ready. After
    // one revive, a second death is final unless UnlimitedRevives is on.
    _waitingForRespawn = fx && !references.MirrorCharacter->Zones().empty() &&
                         (!_hasRespawned || Switches().UnlimitedRevives) && TamblorBridge::IsRewardedVideoAvailable();
    // The object and its zones live on. This flag also lets changes of territory through to the
    // registry although _dead is set.
    if (_waitingForRespawn) return ShowBody(false);
    VibrationUtils::Vibrate(VibrationType::Strong);
    SoundManager::Instance->Play(&Sounds::Kill, false, 1, 0.5f);
    Object().Destroy();
}

// The player's zones stay, for the end screens.
void Character::DestroyAll() {
    // Needed when the match is torn down without a death, or the looping fever sound would play
    // on. After Die the flag is already false.
    if (_fever) EndFever();
    if (IA) DestroyZones();
    DestroyPlayer();
    Object().Destroy();
}

// The registry is handed the twin's own list of zones, so the twin may destroy them only
// afterwards.
void Character::DestroyZones() {
    WorldMapManager::Instance->RemovePlayer(*this, references.MirrorCharacter->Zones());
    SkinZoneECS::Instance->RemoveZone(*this);
    references.MirrorCharacter->DestroyZones();
}

void Character::DestroyPlayer() const {
    references.playerContainer->SetActive(false);
    references.MirrorCharacter->Object().Destroy();
}

// One for each point of the trail, and a jittered grid over the territory.
std::vector<Vec2> Character::CoinPlaces() const {
    // Steps average 0.5 each way, so a flat area gets about four coins to the square unit.
    const auto step = [] { return Random::Range(0.25f, 0.75f); };
    auto places = Outline::FlatPositions(Outline::Joined(references.MirrorCharacter->PointsLists()));
    for (const auto& zone : references.MirrorCharacter->Zones()) {
        const Rect box = zone->Collider().GetBounds();
        // The inner loop moves only y; the outer one then advances x and puts y back to the
        // bottom. With even steps of 0.5, a box 2 wide and 1 high is tested at 5 columns of 3
        // places, and those outside the zone are dropped.
        for (Vec2 at = box.min; at.x <= box.max.x; at = {at.x + step(), box.min.y}) {
            for (; at.y <= box.max.y; at.y += step()) {
                if (zone->IsPointInside(at)) places.push_back(at);
            }
        }
    }
    return places;
}

// Draws a fresh jittered grid each time, so the amount can differ a little between calls and from
// the coins that are spawned.
int Character::CoinsRewardAmount() const {
    return static_cast<int>(CoinPlaces().size());
}

void Character::BurstCoins() const {
    if (coinParticle) coinParticle->Play();
}

void Character::AddKill() {
    constexpr double InterstitialDelay = 5;
    ++_killsCounter;
    if (IA) return;
    AchievementManager& achievements = *AchievementManager::Instance;
    // The row is reset by OnZoneEnter, so it counts kills within one outing. Two kills, a return
    // home and a third kill report 1, 2, then 1, while _killsCounter reaches 3.
    achievements.SetBestPersistentData(AchievementKeys::Multikill, ++_killInARow);
    achievements.SetBestPersistentData(AchievementKeys::Kill, _killsCounter);
    achievements.IncrementPersistentData(AchievementKeys::AllTimeKill, 1);
    // Tested for equality, so it fires once: the counter only ever goes up, by one.
    if (Switches().FSAt3Kill && _killsCounter == 3) StartRoutine(DelayedShowFS(InterstitialDelay, "fs_at_3_kill"));
}

// The placement is taken by value because the routine outlives the caller's temporary string.
// Death is checked after the wait, since much can happen in those seconds.
Routine Character::DelayedShowFS(double delay, std::string placement) {
    co_await Seconds{delay};
    if (!_dead && _rewardedIs) _rewardedIs->ShowAd({}, placement);
}

// Where it started, while that is still its own; else the planet's point on its ground that is nearest to a place on
// its outline.
Vec2 Character::RevivePlace() const {
    const auto& zones = references.MirrorCharacter->Zones();
    // Zones are measured in flat units, texture coordinates run over the whole map, hence the
    // scaling by FlatSize.
    const auto isOwn = [&zones](Vec2 uv) {
        return std::ranges::any_of(zones, [uv](const auto& zone) { return zone->IsPointInside(uv * FlatSize); });
    };
    // Without zones there is no outline to pick from, and front() below would be invalid.
    if (zones.empty() || isOwn(_startPosition)) return _startPosition;

    const Vec2 edge = Random::Pick(zones.front()->ZonePoints())->uvcoordinate;
    Vec2 place = edge;
    float nearest = INFINITY;
    // The distance is compared first, which spares most points the costlier zone test. Ground in
    // any of its zones counts, and if no planet point lies inside, the place on the outline is
    // used.
    for (const PointPtr& point : ActualWorld().Data->PlanetPoints) {
        if (const float distance = Distance(point->uvcoordinate, edge);
            distance < nearest && isOwn(point->uvcoordinate)) {
            nearest = distance;
            place = point->uvcoordinate;
        }
    }
    return place;
}

void Character::Respawn() {
    if (!init || Object().IsDoomed() || GameManager::Instance->IsDecided()) return;
    if (_waitingForRespawn) UIManager::Instance->HideRVPanelWithoutGoToGameOver();
    if (references.MirrorCharacter->Zones().empty()) return GameManager::Instance->GameOver();  // taken while it waited
    // Die took the controller out. A contestant that respawns alive still has its own registered,
    // so it is not added again.
    if (_dead) DigManager::Instance->AddDigController(*references.DigController);
    _dead = isKilled = _waitingForRespawn = false;
    _hasRespawned = true;
    StopDrawing();
    OnZoneEnter();
    ShowBody(true);
    // Passing true keeps OnCharacterInitialized from running a second time. LookUp must follow, as
    // it reads the position and normal set here.
    MoveComp().Init(RevivePlace(), true);
    MoveComp().LookUp();
    references.MirrorCharacter->ResetToInside();
    MoveComp().Move(true);
    if (!IA) AchievementManager::Instance->IncrementPersistentData(AchievementKeys::Revive, 1);
}

float Character::SpeedBonus() const {
    return _fever ? 1.75f : 1;
}

void Character::CollectFeverBonus() {
    if (IA || _dead || !FeverGaujeContainer) return;
    FeverGaujeContainer->SetActive(true);
    UIManager::Instance->ShowFeverCounter(1);
    UIManager::Instance->HideFeverCounter();
    // A skin without a fever skill gives 0, which leaves the plain FeverDuration.
    const float skill = ColorItem->Fever > 0 ? SkinManager::Instance->GetFeverLevel() / 100 : 0;
    StartFever(Lerp(Tuning().FeverDuration, Tuning().FeverBonusMax, skill));
}

void Character::StartFever(float duration) {
    if (_dead || Object().IsDoomed()) return;
    const bool wasBurning = std::exchange(_fever, true);
    // The old timer would otherwise end the new fever early. Time left is replaced, not added:
    // with 3 seconds to go, a new fever of 8 ends 8 seconds from now.
    _feverEnd.Stop();
    _feverEnd = After(duration, [this] { EndFever(); });
    references.FeverFX->SetActive(true);
    if (trail3D) trail3D->IgniteFire();

    if (FeverGaujeContainer) FeverGaujeContainer->SetActive(false);
    references.FeverGaujeTimerContainer->SetActive(true);
    references.FeverGaujeMask->color = ColorItem->UIColor;
    references.FeverGaujeMask->fillAmount = 1;
    // Two tweens would otherwise drive the same gauge.
    _feverGauge.Kill();
    _feverGauge = references.FeverGaujeMask->Fill(0, duration).SetEase(Ease::Linear);

    if (IA) return;
    SoundManager::Instance->Play(&Sounds::FeverStart);
    // The loop is started only when no fever was burning, so that it is not layered; EndFever
    // stops it.
    if (!wasBurning) SoundManager::Instance->Play(&Sounds::FeverLoop, true);
}

// Called by the timer when time is up, or early by Die and DestroyAll. The ribbon may be gone by
// then, as Die removes it first.
void Character::EndFever() {
    _fever = false;
    _feverEnd.Stop();
    references.FeverFX->SetActive(false);
    references.FeverGaujeTimerContainer->SetActive(false);
    if (trail3D) trail3D->ExtinguishFire();
    if (!IA) SoundManager::Instance->StopSound(&Sounds::FeverLoop);
}

}  // namespace frelm
