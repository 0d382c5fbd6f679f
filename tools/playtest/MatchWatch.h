#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/storage/Json.h"

namespace frelm {

class Character;
class FlatZone;

// Looks at the match and changes nothing in it. It remembers the player as last seen, for after their death.
class MatchWatch {
public:
    // After every frame.
    void Observe();

    // Null outside a match.
    static Json Phase();
    // The player first.
    Json Contestants() const;
    static Vec3 PointOnPlanet(Vec2 uv);

    bool HasPlayer() const { return _player.character.IsReadable(); }
    // Alive, in a match that goes on, with game time running.
    bool CanMove() const;
    const SceneObject& Player() const;
    Json PlayerPlace() const;
    bool IsPlayerHome() const { return _player.inZone; }
    int PlayerKills() const;
    // The nearest point of a bot's open trail, or else the nearest bot.
    std::optional<Vec3> NearestPrey() const;

private:
    struct Sighting {
        Handle<Character> character;
        bool inZone = true;
        Vec2 uv;
        std::vector<Handle<FlatZone>> zones;

        void Refresh();
        Json Describe() const;
    };

    Sighting _player;
};

}  // namespace frelm
