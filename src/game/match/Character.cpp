// The contestant's birth, and what it does every frame.

#include "game/match/Character.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/config/SoundManager.h"
#include "game/hud/FXManager.h"
#include "game/hud/UIManager.h"
#include "game/match/BotController.h"
#include "game/match/CameraManager.h"
#include "game/match/CharacterMovements.h"
#include "game/match/GameManager.h"
#include "game/match/PickUps.h"
#include "game/match/PlayerController.h"
#include "game/match/SpawnManager.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/AchievementManager.h"
#include "game/skins/SkinManager.h"
#include "game/territory/MirrorCharacter.h"
#include "game/world/DigController.h"
#include "game/world/DigManager.h"
#include "game/world/Trail3D.h"
#include "kit/BotNames.h"
#include "kit/MathUtils.h"

namespace frelm {
namespace {

// The ray starts 100 units back from the origin and runs for 200, so ground is found even if the
// origin lies somewhat below it. A miss gives null.
PointPtr RaycastPoint(Vec3 origin, Vec3 direction) {
    const RaycastHit hit = Physics::Raycast(origin - direction * 100, direction, 200, Layers::Planet);
    return hit ? std::make_shared<Point>(hit.point, MathUtils::GetMeshColliderNormal(hit, *ActualWorld().planetMesh),
                                         hit.uv, hit.triangleIndex)
               : nullptr;
}

// Maps a skill level to a share: 25 gives 0.25, and anything from 100 up gives 1.
float SkillShare(float level) {
    return Clamp01(level / 100);
}

}  // namespace

CharacterMovements& Character::MoveComp() const {
    return *Object().Get<CharacterMovements>();
}

void Character::OnCreate() {
    // The body stays hidden until FinishInitialization, because a bot may still be moved about, or
    // give up, before it has a place.
    ShowBody(false);
    _timeStart = _timeExitZone = Time::Now();
    Object().Get<SphereCollider>()->Entered.Subscribe(*this, [this](Collider& other) { OnTriggerEnter(other); });
}

// Bots do not start from the record. Init and OnCharacterInitialized both ask this, so the start
// position and the shape come from the same source.
bool Character::StartsFromBest() const {
    return !IA && PlanetManager::Instance->StartFromBest &&
           !PlanetManager::Instance->GetPlanetData().flatZoneDatas.empty();
}

// The body is placed and its skin chosen before Dress, which builds the models from ColorItem. The
// effects are created last and switched off at once.
void Character::Init(Vec2 startPosition) {
    _startPosition = StartsFromBest() ? PlanetManager::Instance->GetPlanetData().startPosition : startPosition;
    MoveComp().Init(_startPosition, false);
    MoveComp().LookUp();
    ColorItem = IA ? &SkinManager::Instance->GetBotRandomColor() : SkinManager::Instance->MainPlayerColor();
    // Only a bot's colour is on loan from the SkinManager; ReturnColor uses this flag to hand it
    // back.
    _holdsColor = IA;
    Dress();
    InitSkinPlanetEffects();
    ToggleSkinPlanetTrailEffect(false);
}

void Character::Dress() {
    SceneObject& model = Instantiate(ColorItem->SkinCubePrefab);
    _skinAnimator = model.GetInChildren<Animator>();
    const auto renderers = model.GetAllInChildren<MeshRenderer>();
    // The bounds are measured while the model has no parent yet, so the body's tilt on the planet
    // does not distort them. At least one renderer is needed.
    _playerBounds = renderers.front()->GetBounds();
    for (MeshRenderer* renderer : renderers) {
        _playerBounds.Enclose(renderer->GetBounds());
        renderer->castShadows = true;
    }
    // Twice the half-height is the full height, plus one unit of air: a half-height of 1.5 puts
    // the name at 4.
    references.nameContainer->SetLocalPosition(Vec3::Up * (2 * _playerBounds.Extents().y + 1));
    model.SetParent(references.modelContainer.Get());
    model.SetLayerRecursively(Layers::Zone3D);
    // The minimap gets a copy of its own on a separate layer, so that its camera can show the
    // marker apart from the body.
    Instantiate(ColorItem->SkinCubePrefab, references.minimapContainer.Get()).SetLayerRecursively(Layers::Minimap);
}

void Character::InitSkinPlanetEffects() {
    if (!Switches().PlanetSkin) return;
    const PlanetSkin& skin = SkinManager::Instance->CurrentSelectedSkinPlanet();
    // The trail effect hangs on the character itself, while the particle effects hang on the
    // player container and are hidden along with the body.
    if (skin.TrailEffectPrefab) _skinPlanetEffects.emplace_back(Instantiate(skin.TrailEffectPrefab, &Object()));
    for (const Template& effect : skin.ParticleEffectsPrefabs) {
        if (effect) _skinPlanetEffects.emplace_back(Instantiate(effect, references.playerContainer.Get()));
    }
}

void Character::ToggleSkinPlanetTrailEffect(bool activate) const {
    for (const auto& effect : _skinPlanetEffects) {
        effect->SetActive(activate);
        // Old trail points and particles are dropped on each switch, so that a trail does not
        // stretch from where it last stopped to where it starts again.
        if (auto* trail = effect->Get<TrailRenderer>()) trail->Clear();
        if (auto* particles = effect->Get<ParticleSystem>()) particles->Clear();
    }
}

void Character::OnCharacterInitialized() {
    if (_dead) return;
    // A record of one mesh is a world never played, or won whole.
    if (StartsFromBest() && PlanetManager::Instance->GetPlanetData().meshData.size() != 1) {
        DrawBestShape();
    } else {
        DrawStartShape();
    }
    if (_skinAnimator) _skinAnimator->Play("Run");
}

void Character::DrawBestShape() {
    references.MirrorCharacter->InitFromBest(PlanetsData::GetPointsZones(ActualWorld().planetName));
    FinishInitialization();
}

void Character::DrawStartShape() {
    // Bots come thick and large at the start of a match, so a bot whose place is taken looks further before it gives
    // up.
    constexpr int PlacesToTry = 12;
    SkinManager& skins = *SkinManager::Instance;
    // The shape is drawn once and kept for all the tries; only the place changes.
    const std::vector<Vec2> shape = IA ? skins.GetRandomBotStartShape() : skins.GetRandomMainPlayerStartShape();
    PointList startPoints = StartPoints(shape);
    for (int tries = 1; IA && IsPlaceTaken(startPoints); ++tries) {
        // The first place counts as a try. A bot is tested at 12 places, moved 11 times at most,
        // and removed when the twelfth is taken too. The player skips the test altogether.
        if (tries == PlacesToTry) {
            SpawnManager::Instance->RemovePlayer(*this);
            return KillPlayer(false);
        }
        _startPosition = SpawnManager::Instance->GetBotSpawnPoint();
        // The body has to be moved and turned before StartPoints runs again, since the rays are
        // cast from its position and along its axes.
        MoveComp().Init(_startPosition, true);
        MoveComp().LookUp();
        startPoints = StartPoints(shape);
    }
    references.MirrorCharacter->Init(startPoints);
    FinishInitialization();
}

// The planet's points under the shape's offsets, which are in world units about the body: x right, y back.
PointList Character::StartPoints(const std::vector<Vec2>& shape) const {
    const SceneObject& self = Object();
    PointList startPoints;
    for (const Vec2 offset : shape) {
        // An offset of (2, -3) lands 2 units to the right and 3 ahead. A ray that misses the
        // planet adds no point, so the result can be shorter than the shape.
        if (PointPtr point =
                RaycastPoint(self.Position() - self.Forward() * offset.y + self.Right() * offset.x, -self.Up()))
            startPoints.push_back(std::move(point));
    }
    return startPoints;
}

bool Character::IsPlaceTaken(const PointList& startPoints) const {
    // In the first seconds of a match, a bot that starts any nearer than that much of its walk could cross the trail
    // of a player who has only just set out.
    constexpr float PlayersGraceSeconds = 2;
    // Fewer than three points enclose no ground, so such a place counts as taken and the search
    // goes on.
    if (startPoints.size() < 3) return true;
    const auto& player = SpawnManager::Instance->MainPlayer;
    if (Time::Now() - GameManager::Instance->StartTime() < PlayersGraceSeconds && player && !player->Dead()) {
        // At a MoveSpeed of 10 and a ratio of 0.9, the clearance is 18 units.
        const float clearance = PlayersGraceSeconds * Tuning().MoveSpeed * Remote().DifficultyConfig.BotSpeedRatio;
        const Vec3 there = player->Object().Position();
        if (std::ranges::any_of(startPoints, [&](const PointPtr& point) {
                return Distance(point->worldPosition3D, there) < clearance;
            }))
            return true;
    }
    // The sphere reaches as far as the furthest start point, so it covers the whole shape from the
    // body's position.
    float radius = 0;
    for (const PointPtr& point : startPoints)
        radius = std::max(radius, Distance(point->worldPosition3D, Object().Position()));
    if (!Physics::OverlapSphere(Object().Position(), radius, Layers::Trail | Layers::TrailMainPlayer | Layers::Zone3D)
             .empty())
        return true;
    // Walls lag a frame behind their zones, and there are none inland.
    const Region ground = Region::Inside(startPoints);
    return std::ranges::any_of(SpawnManager::Instance->Players, [&ground](const auto& other) {
        return other->references.MirrorCharacter->Overlaps(ground);
    });
}

// Both ways of drawing the start shape end here, after the mirror has its territory. The
// controllers are added now because a bot's controller takes its home from the mirror's zones on
// its first frame.
void Character::FinishInitialization() {
    references.minimapContainer->SetActive(false);
    if (IA) {
        Object().Add<BotController>();
    } else {
        Object().Add<PlayerController>();
        auto& body = *Object().Get<SphereCollider>();
        // Sensing coins is added for the player alone, so bots run through them.
        body.senses = body.senses | Layers::Coins;
    }
    _pseudo = IA ? BotNames::GetRandomName() : Preferences::GetString("PlayerName", "Player");
    references.playerName->SetText(_pseudo);
    references.playerName->color = references.playerPercentContainer->color = references.playerPercentTriangle->color =
        ColorItem->shadowColor;

    // CameraManager::Init must have set maxBounds by now; with its initial 0 the marker would have
    // no size.
    const float markerSize = CameraManager::Instance->maxBounds * Tuning().PlayerMinimapScale;
    references.minimapContainer->SetLocalScale(markerSize);
    references.minimapContainer->SetLocalPosition(Vec3::Up * (markerSize / 2));

    DigManager::Instance->AddDigController(*references.DigController);
    UIManager::Instance->AddPlayer(*this);
    ShowBody(true);
    // Set last, because OnMovementUpdated holds back the player's time outside the zone until the
    // setup is done.
    init = true;
}

void Character::ShowBody(bool shown) const {
    references.playerContainer->SetActive(shown);
    references.nameContainer->SetActive(shown);
}

void Character::Update() {
    constexpr float ClimbSpeed = 8;
    constexpr float GrassHeight = 2;
    SceneObject& model = *references.modelContainer;
    // The model sinks to the ground while a trail is drawn and rises to ZoneDisplacement
    // otherwise. At 8 units a second, a height of 2 takes a quarter of a second.
    model.SetLocalPosition(MoveTowards(model.LocalPosition(), Vec3::Up * (_drawing ? 0 : Tuning().ZoneDisplacement),
                                       ClimbSpeed * Time::Delta()));
    if (Tuning().GrassPlanet && _drawing)
        references.GrassFXLineRenderer->points.push_back(Object().Position() + Object().Up() * GrassHeight);
    // The skills below belong to a living player with a skin.
    if (IA || !ColorItem || _dead) return;
    if (ColorItem->PassiveEarning > 0) EarnPassively();
    if (ColorItem->Magnet > 0) AttractCoins();
}

// A coin is due when the seconds, the skill's share and PassiveEarningBonusMax multiply to 1. At
// level 50 with a maximum of 0.2, that is a coin every 10 seconds; at level 0 none is ever due.
// The clock restarts from zero, so one frame pays one coin at most.
void Character::EarnPassively() {
    _passiveEarningClock += Time::Delta();
    if (_passiveEarningClock * SkillShare(SkinManager::Instance->GetEarningLevel()) * Tuning().PassiveEarningBonusMax <
        1)
        return;
    _passiveEarningClock = 0;
    GameManager::AddCoins(1);
}

void Character::AttractCoins() const {
    // Halved because the tuning value is used as a diameter: at level 100 the radius is half of
    // MagnetBonusMax.
    const float radius = SkillShare(SkinManager::Instance->GetMagnetLevel()) * Tuning().MagnetBonusMax / 2;
    for (const Collider* coin : Physics::OverlapSphere(Object().Position(), radius, Layers::Coins))
        coin->Object().Get<Coin>()->Magnetise();
}

void Character::OnMovementUpdated(const RaycastHit& hit, const RaycastHit& forwardHit, Vec3 normal) {
    MirrorCharacter& twin = *references.MirrorCharacter;
    // Without ground under the body the mirror keeps its last points and stays where it is, while
    // the digging and the clock below go on.
    if (hit) {
        // The exchange hands the previous ActualPoint on to LastPoint, so the two hold successive
        // steps. They are set before Move and AddPoint, and AddPoint takes the new one.
        twin.LastPoint =
            std::exchange(twin.ActualPoint, std::make_shared<Point>(hit.point, normal, hit.uv, hit.triangleIndex));
        twin.ForwardPoint = std::make_shared<Point>(forwardHit.point, normal, forwardHit.uv, forwardHit.triangleIndex);
        twin.Move(hit.uv);
        // The first step out is on the trail whatever its length: the ribbon begins there, and may already span a
        // strip narrower than itself.
        if (Distance(_lastPointAdded, hit.point) > Tuning().DistancePoint || twin.AwaitsFirstPlace()) {
            _lastPointAdded = hit.point;
            twin.AddPoint(twin.ActualPoint);
        }
    }
    const SceneObject& body = *references.playerContainer;
    references.DigController->UpdateProcess(body.Position() - body.Up() * CharacterMovements::BodyHeight, normal,
                                            body.Right());

    constexpr int StepsBetweenReports = 30;
    ++_checkTimeOutsideZoneFrameCount;
    if (IA || !init || twin.InZone()) return;
    const double secondsOutside = Time::Now() - _timeExitZone;
    // The record is reported on every thirtieth step, while the pitch below follows each step.
    if (_checkTimeOutsideZoneFrameCount % StepsBetweenReports == 0) {
        AchievementManager::Instance->SetBestPersistentData(AchievementKeys::SecondsOutsideZone,
                                                            RoundToInt(secondsOutside));
    }
    // The value passed on rises by 1 for every 5 seconds outside: after 10 seconds it is 2.
    SoundManager::Instance->ChangeOutOfZonePitch(static_cast<float>(secondsOutside / 5));
}

void Character::UpdateScore(float newScore, float newSurface) {
    // The gain has to be worked out before _score is overwritten. A loss, or a bot's gain, shows
    // no effect.
    if (!IA && newScore > _score) FXManager::Instance->AddZone(newScore - _score);
    references.playerPercent->SetText(fmt::format("{:.1f}%", newScore * 100));
    _score = newScore;
    _sizeZone = newSurface;
}

void Character::Bump() const {
    Tweens::ShakeScale(*references.playerContainer, 0.33f, 0.5f, 5, 90);
}

// The colour goes back and the listeners are told first; the references are let go only after
// that.
void Character::OnDestroy() {
    if (trail3D) trail3D->Object().Destroy();
    ReturnColor();
    OnDestroyCallback.Raise();
    // All of these refer back to it.
    trail3D = nullptr;
    references.DigController = nullptr;
    addFlatZones.clear();
    removeFlatZones.clear();
}

void Character::ReturnColor() {
    // Clearing the flag in the same step makes a second call harmless, so a colour is not returned
    // twice. The SkinManager may already be gone when a scene is torn down.
    if (std::exchange(_holdsColor, false) && SkinManager::Instance) SkinManager::Instance->ReturnColor(*ColorItem);
}

}  // namespace frelm
