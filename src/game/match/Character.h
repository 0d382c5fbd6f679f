#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Event.h"
#include "engine/scene/Injection.h"
#include "geometry/Point.h"

namespace frelm {

class Animator;
class CharacterMovements;
class Collider;
class DigController;
class FlatZone;
class Image;
class LineRenderer;
class MirrorCharacter;
class ParticleSystem;
class RewardedIS;
class Text;
class Trail3D;
struct RaycastHit;
struct Skin;

// A contestant on the planet, the player or a bot. Its twin in the flat world does the reckoning of territory.
class Character : public Component {
public:
    struct References {
        Handle<frelm::MirrorCharacter> MirrorCharacter;
        Template trail3DPrefab;
        Handle<SceneObject> minimapContainer;
        Handle<SceneObject> nameContainer;
        Handle<SceneObject> playerContainer;  // the body that turns
        Handle<SceneObject> modelContainer;   // within it; lifted onto the slab while at home
        Handle<frelm::DigController> DigController;
        Handle<Text> playerName;
        Handle<Image> playerPercentContainer;
        Handle<Image> playerPercentTriangle;
        Handle<Text> playerPercent;
        Handle<SceneObject> FeverFX;
        Handle<SceneObject> FeverGaujeTimerContainer;
        Handle<Image> FeverGaujeMask;
        Handle<LineRenderer> GrassFXLineRenderer;
    } references;

    const Skin* ColorItem = nullptr;
    bool IA = false;
    int OwnerId = 0;                          // from 1, in order of creation
    bool isKilled = false;                    // its territory is being taken over
    Handle<SceneObject> FeverGaujeContainer;  // without one, gems do nothing
    Handle<ParticleSystem> coinParticle;
    Event<> OnDestroyCallback;
    Event<> OnCheckExistCallback;

    bool Dead() const { return _dead; }
    float Score() const { return _score; }  // its share of the planet, 0..1
    float SizeZone() const { return _sizeZone; }
    const std::string& Pseudo() const { return _pseudo; }
    int KillsCounter() const { return _killsCounter; }
    bool WaitingForRespawn() const { return _waitingForRespawn; }
    bool HasRespawned() const { return _hasRespawned; }
    Vec2 StartPosition() const { return _startPosition; }  // a texture coordinate
    bool Fever() const { return _fever; }
    float SpeedBonus() const;
    bool Drawing() const { return _drawing; }
    Vec3 ExitPoint() const { return _exitPoint; }
    const Bounds& PlayerBounds() const { return _playerBounds; }
    const Handle<frelm::Trail3D>& Trail3D() const { return trail3D; }
    CharacterMovements& MoveComp() const;

    // Places and dresses it. A frame later it draws its start shape. A bot whose place is taken moves elsewhere, and
    // dies quietly when it finds no room.
    void Init(Vec2 startPosition);
    void OnCharacterInitialized();
    void OnMovementUpdated(const RaycastHit& hit, const RaycastHit& forwardHit, Vec3 normal);
    void UpdateScore(float newScore, float newSurface);
    void Bump() const;

    void OnZoneExit();
    void OnZoneEnter();
    void StartDrawing();
    void StopDrawing();

    // Changes of territory reach the zone registry a frame later, all of one capture together.
    void AddZone(FlatZone& zone);
    void AddListToFlatZones(const std::vector<Handle<FlatZone>>& zones);
    void RemoveZone(FlatZone& zone);
    void SubstractZone(Character& rival);
    void RemoveCharacterFromZones() { SubstractZone(*this); }
    void HideFlatZones() const;

    // Burns the trail from where it was touched; the callback runs unless the contestant gets home first.
    void KillAnimation(Collider& collider, std::function<void()> callback);
    void KillWithoutAnimation(Collider& collider, const std::function<void(const std::vector<Vec3>&)>& callback) const;
    void CancelDeathAnimation();
    // A bot is gone for good. The player waits, hidden, when a revive can be offered.
    void KillPlayer(bool fx);
    void KillPlayerWithoutSpawningCoins(bool fx);
    void Respawn();
    void DestroyAll();
    void AddKill();
    int CoinsRewardAmount() const;
    void BurstCoins() const;

    void CollectFeverBonus();
    // A fever that is running is extended.
    void StartFever(float duration);

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Dress();
    void InitSkinPlanetEffects();
    void ToggleSkinPlanetTrailEffect(bool activate) const;
    bool StartsFromBest() const;
    void DrawBestShape();
    void DrawStartShape();
    PointList StartPoints(const std::vector<Vec2>& shape) const;
    // For a bot only.
    bool IsPlaceTaken(const PointList& startPoints) const;
    void FinishInitialization();
    void EarnPassively();
    void AttractCoins() const;
    frelm::Trail3D& CreateTrail();

    void QueueDelivery();
    Routine DeliverOwnZones();
    Routine DeliverCut();

    void OnTriggerEnter(Collider& other);
    void TouchTrail(Collider& segment);
    void RedrawTrail(Vec3 hitPosition);
    void Die(bool fx);
    void SpawnCoins() const;
    Routine DelayedShowFS(double delay, std::string placement);
    void ReturnColor();
    void DestroyZones();
    void DestroyPlayer() const;
    void ShowBody(bool shown) const;
    Vec2 RevivePlace() const;
    std::vector<Vec2> CoinPlaces() const;
    void EndFever();

    Injected<RewardedIS> _rewardedIs;
    Handle<frelm::Trail3D> trail3D;
    Handle<Animator> _skinAnimator;
    std::vector<Handle<SceneObject>> _skinPlanetEffects;
    std::vector<Handle<FlatZone>> addFlatZones;
    std::vector<Handle<FlatZone>> removeFlatZones;
    RoutineHandle worldManagerEvent;
    RoutineHandle _feverEnd;
    Tween _feverGauge;
    std::string _pseudo;
    Bounds _playerBounds;
    Vec3 _lastPointAdded;
    Vec3 _exitPoint;
    Vec2 _startPosition;
    double _timeStart = 0;
    double _timeExitZone = 0;
    float _score = 0;
    float _sizeZone = 0;
    float _passiveEarningClock = 0;
    int _killsCounter = 0;
    int _killInARow = 0;
    int _checkTimeOutsideZoneFrameCount = 0;
    bool init = false;
    bool _dead = false;
    bool _waitingForRespawn = false;
    bool _hasRespawned = false;
    bool _fever = false;
    bool _drawing = false;
    bool _holdsColor = false;  // a bot's is borrowed from the pool
};

}  // namespace frelm
