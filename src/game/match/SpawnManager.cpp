/*
 * Fills the match with contestants and keeps the number of bots up. The player is created first,
 * because bots choose their start by distance from the player's. Bots then come in one by one, and
 * a routine replaces the fallen until the game ends or KillAll forbids it. Each contestant joins
 * the list only when its character and mirror are linked and initialised.
 */
#include "game/match/SpawnManager.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/config/Constants.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/hud/UIManager.h"
#include "game/match/Character.h"
#include "game/match/CharacterMovements.h"
#include "game/match/GameManager.h"
#include "game/planet/PlanetManager.h"
#include "game/territory/MirrorCharacter.h"

namespace frelm {
namespace {

// Texture coordinates.
constexpr Rect PlayerBox{{0.4f, 0.8f}, {0.6f, 0.9f}};
constexpr Rect BotBox{{0.1f, 0.1f}, {0.9f, 0.9f}};
constexpr float IsolationStep = 0.1f;

std::vector<Vec2> PlacesIn(const Rect& box) {
    std::vector<Vec2> places;
    for (const PointPtr& point : ActualWorld().Data->PlanetPoints) {
        if (box.Contains(point->uvcoordinate)) places.push_back(point->uvcoordinate);
    }
    // The result is never empty, which PickOne and the search for the farthest place below depend
    // on.
    if (places.empty()) places.push_back(box.Center());
    return places;
}

Vec2 PickOne(std::vector<Vec2> places) {
    return Random::Pick(places);
}

}  // namespace

void SpawnManager::SpawnPlayers() {
    Players.clear();
    CreatePlayer(false);
    // Bots are spread over time, a sixtieth of a second apart: the third comes after 0.05 s.
    for (int i = 1; i <= Remote().DifficultyConfig.BotCount; ++i) StartRoutine(DelayedSpawnPlayer(i / 60.0, true));
    c_RespawnRoutine = StartRoutine(RespawnRoutine(Tuning().BotRespawnDelay));
}

Routine SpawnManager::DelayedSpawnPlayer(double delay, bool isIA) {
    co_await Seconds{delay};
    // Tested after the wait, since KillAll may have run in the meantime.
    if (!norespawn) CreatePlayer(isIA);
}

Routine SpawnManager::RespawnRoutine(float delay) {
    for (;;) {
        co_await Seconds{delay};
        if (norespawn) co_return;
        // The list includes the player, so with a BotCount of 5 the match is full at 6 entries. At
        // most one bot is added per delay.
        if (std::ssize(Players) > Remote().DifficultyConfig.BotCount) continue;
        if (Tuning().Debug) Log::Info("SPAWN Player {}", idCounter);
        CreatePlayer(true);
    }
}

void SpawnManager::CreatePlayer(bool isIA) {
    Character* character = nullptr;
    Build([&] {
        character = Instantiate(references.character3DPrefab).Get<Character>();
        character->Object().name = fmt::format("Player {}", idCounter);
        // The name takes the number before the increment and the id the one after: the first
        // contestant is "Player 0" with OwnerId 1.
        character->OwnerId = ++idCounter;
        character->IA = isIA;
        character->references.MirrorCharacter = Instantiate(references.character2DPrefab).Get<MirrorCharacter>();
        character->references.MirrorCharacter->Owner = character;
    });
    // Set before Init, so that Player and IsPlayer already answer correctly while the character is
    // being set up.
    if (!isIA) MainPlayer = character;
    character->Init(isIA ? GetBotSpawnPoint() : PickOne(PlacesIn(PlayerBox)));
    Players.emplace_back(character);
}

Vec2 SpawnManager::GetBotSpawnPoint() const {
    return PickOne(GetIsolatedSpawnPoints(PlacesIn(BotBox)));
}

// None next to the player's start. The reach widens with every candidate looked at, so all but the first few pass.
std::vector<Vec2> SpawnManager::GetIsolatedSpawnPoints(const std::vector<Vec2>& candidates) const {
    const auto distance = [start = MainPlayer->StartPosition()](Vec2 place) { return Distance(place, start); };
    const Vec2 farthest = std::ranges::max(candidates, {}, distance);
    std::vector<Vec2> isolated;
    // The last test skips the search when even the farthest place is too near.
    for (int reach = 1; isolated.empty() && reach < 10 && distance(farthest) >= IsolationStep;) {
        std::ranges::copy_if(candidates, std::back_inserter(isolated), [&](Vec2 place) {
            // The reach grows only for places that pass the first test. With distances 0.05, 0.35,
            // 0.35 and 0.35, the first leaves it at 1, the others fail against 0.1, 0.2 and 0.3,
            // and the next pass starts at 0.4 and accepts all three.
            return distance(place) >= IsolationStep && distance(place) <= static_cast<float>(reach++) * IsolationStep;
        });
    }
    if (!isolated.empty()) return isolated;
    // Else the farthest, and any others as far but for rounding.
    const float longest = distance(farthest);
    std::ranges::copy_if(candidates, std::back_inserter(isolated),
                         [&](Vec2 place) { return distance(place) >= longest * (1 - 1e-6f); });
    return isolated;
}

void SpawnManager::RemovePlayer(Character& character) {
    UIManager::Instance->RemovePlayer(character);
    std::erase(Players, &character);
}

void SpawnManager::KillAll() {
    // Works on a copy, because each kill removes its bot from Players through RemovePlayer.
    for (const auto& contestant : std::vector(Players)) {
        if (contestant != MainPlayer) GameManager::Instance->KillPlayerInstant(*MainPlayer, *contestant, "");
    }
    norespawn = true;
}

void SpawnManager::OnGameOver() {
    MainPlayer->HideFlatZones();
    c_RespawnRoutine.Stop();
}

void SpawnManager::EnableMoveComponents(bool enable) const {
    for (const auto& contestant : Players) {
        if (contestant) contestant->MoveComp().canMove = enable;
    }
}

Character& Player() {
    return *SpawnManager::Instance->MainPlayer;
}

bool IsPlayer(const Character& character) {
    return SpawnManager::Instance->MainPlayer == &character;
}

}  // namespace frelm
