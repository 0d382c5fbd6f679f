#pragma once

#include "engine/scene/SceneObject.h"

namespace frelm {

class Character;

// Creates every contestant with its twin, and keeps the bots topped up.
class SpawnManager : public Component {
public:
    struct References {
        Template character3DPrefab;
        Template character2DPrefab;
    } references;

    static inline Handle<SpawnManager> Instance;

    Handle<Character> MainPlayer;            // stays readable after its death
    std::vector<Handle<Character>> Players;  // bots leave at their death; the player stays

    void SpawnPlayers();
    // A place for a bot to start, away from the player's start. Texture coordinates.
    Vec2 GetBotSpawnPoint() const;
    void RemovePlayer(Character& character);
    // Every bot falls to the player, and no more come.
    void KillAll();
    void OnGameOver();
    void EnableMoveComponents(bool enable) const;

    void OnCreate() override { Instance = this; }

private:
    void CreatePlayer(bool isIA);
    std::vector<Vec2> GetIsolatedSpawnPoints(const std::vector<Vec2>& candidates) const;
    Routine DelayedSpawnPlayer(double delay, bool isIA);
    Routine RespawnRoutine(float delay);

    RoutineHandle c_RespawnRoutine;
    int idCounter = 0;
    bool norespawn = false;
};

// The player's own contestant, alive or dead. There is none before the contestants are spawned.
Character& Player();
bool IsPlayer(const Character& character);

}  // namespace frelm
