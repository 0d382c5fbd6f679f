/*
 * Moves coins and fever gems through their short lives. A coin is either set down by Init or
 * thrown by Eject, and then falls in Update until it lands through Init. Collect takes over from
 * both the fall and the vanishing timer, and the coin is paid for only when it is destroyed.
 */
#include "game/match/PickUps.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics3D.h"
#include "game/config/Layers.h"
#include "game/config/SoundManager.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "kit/Rotate.h"

namespace frelm {
namespace {

// Also the length of the landing ray, so a falling coin lands at about the height where it will
// rest.
constexpr float RestingHeight = 1;

}  // namespace

void Coin::Init(Vec2 flatPosition, Vec3 ground, Vec3 normal) {
    _uvcoordinate = flatPosition;
    Object().SetPosition(ground + normal * RestingHeight);
    Object().SetRotation(Quat::FromTo(Vec3::Up, normal));
}

void Coin::Eject(Vec3 velocity) {
    _velocity = velocity;
}

void Coin::OnFirstFrame() {
    // A coin can be collected before its first frame. Starting the timer then would bring back
    // what Collect has just stopped.
    if (_collect) return;
    _routine = After(Random::Range(10, 15),
                     [this] { _tween = Tweens::Scale(Object(), 0, 0.5f).OnComplete([this] { Object().Destroy(); }); });
    // So that coins do not spin in step.
    auto* spin = Object().Get<Rotate>();
    spin->SetEnabled(false);
    After(Random::Range(0, 0.5f), [spin] { spin->SetEnabled(true); });
}

void Coin::Update() {
    constexpr float PullSpeed = 50;
    constexpr float Gravity = 40;
    if (_collect) return;
    SceneObject& coin = Object();
    if (_magnetised) {
        const auto& player = SpawnManager::Instance->MainPlayer;
        if (player)
            coin.SetPosition(MoveTowards(coin.Position(), player->Object().Position(), PullSpeed * Time::Delta()));
    } else if (_velocity != Vec3::Zero) {
        // The planet's centre is the origin, so down is the reversed position.
        const Vec3 down = -coin.Position().Normalized();
        _velocity += down * (Gravity * Time::Delta());
        coin.SetPosition(coin.Position() + _velocity * Time::Delta());
        const RaycastHit ground = Physics::Raycast(coin.Position(), down, RestingHeight, Layers::Planet);
        // A coin just thrown is still near the ground but moving up, and must not land at once.
        if (!ground || Dot(_velocity, down) < 0) return;
        // Zero velocity marks a coin at rest, which skips the fall from now on.
        _velocity = {};
        Init(ground.uv * FlatSize, ground.point, ground.normal);
    }
}

bool Coin::Collect(bool sound) {
    constexpr float Rise = 15;
    if (Object().IsDoomed() || std::exchange(_collect, true)) return false;
    // Otherwise the vanishing timer or its shrinking would compete with the rise below.
    _routine.Stop();
    _tween.Kill();
    Object().Get<Rotate>()->speed = 300;
    Tweens::Move(Object(), Object().Position() + Object().Up() * Rise, 1);
    // Slightly longer than the rise, so the coin is destroyed after the rise has ended.
    Tweens::Scale(Object(), 0, 1.1f).OnComplete([this] { Object().Destroy(); });
    if (sound) SoundManager::Instance->Play(&Sounds::Coin);
    return true;
}

// Paying here also pays for a coin that is still rising when the scene is left.
void Coin::OnDestroy() {
    if (_collect) GameManager::AddCoins(1);
    if (GameManager::Instance) GameManager::Instance->RemoveCoin(*this);
}

void FeverBonus::Init() {
    constexpr double Duration = 7;
    After(Duration, [this] { Object().SetActive(false); });
}

}  // namespace frelm
