/*
 * Reads the match through its managers and characters and gives it out as JSON or as plain answers
 * for steering. Observe keeps one Sighting of the main player up to date, and the other
 * contestants are sighted afresh whenever they are asked for. Place and zones come from the last
 * sighting, while score and kills are read from the character at the time of the call.
 */
#include "playtest/MatchWatch.h"

#include "engine/scene/Time.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "game/planet/PlanetManager.h"
#include "game/territory/FlatZone.h"
#include "game/territory/MirrorCharacter.h"

namespace frelm {
namespace {

Json Pair(Vec2 point) {
    return Json::Array{point.x, point.y};
}

bool IsInGame() {
    return GameManager::Instance && GameManager::Instance->gamePhase == GamePhase::InGame;
}

}  // namespace

void MatchWatch::Sighting::Refresh() {
    const MirrorCharacter* twin = character ? character->references.MirrorCharacter.Get() : nullptr;
    // Once the twin is gone, nothing is overwritten, so the last known place and zones stay
    // readable.
    if (!twin) return;
    inZone = twin->InZone();
    // Between points the earlier place stands.
    if (twin->ActualPoint) uv = twin->ActualPoint->uvcoordinate;
    zones = twin->Zones();
}

Json MatchWatch::Sighting::Describe() const {
    Json::Array outlines;
    for (const auto& zone : zones) {
        Json::Array outline;
        for (const PointPtr& point : zone->ZonePoints()) outline.push_back(Pair(point->worldPosition2D));
        outlines.emplace_back(std::move(outline));
    }
    return Json::Object{{"id", character->OwnerId}, {"bot", character->IA},        {"dead", character->Dead()},
                        {"inZone", inZone},         {"score", character->Score()}, {"kills", character->KillsCounter()},
                        {"uv", Pair(uv)},           {"zones", std::move(outlines)}};
}

void MatchWatch::Observe() {
    const Handle<Character> player = SpawnManager::Instance ? SpawnManager::Instance->MainPlayer : nullptr;
    // A new player gets a blank sighting, so that no zones or place of the one before carry over.
    // The same player keeps theirs.
    if (player != _player.character) _player = {player};
    _player.Refresh();
}

Json MatchWatch::Phase() {
    if (!GameManager::Instance) return {};
    return IsInGame() ? "InGame" : "GameOver";
}

Json MatchWatch::Contestants() const {
    Json::Array contestants;
    if (!HasPlayer()) return contestants;
    contestants.push_back(_player.Describe());
    for (const auto& character : SpawnManager::Instance->Players) {
        // The player was put first above, and must not be listed twice.
        if (!character || character == _player.character) continue;
        Sighting bot{character};
        bot.Refresh();
        contestants.push_back(bot.Describe());
    }
    return contestants;
}

Vec3 MatchWatch::PointOnPlanet(Vec2 uv) {
    return ActualWorld().SampleSurface(uv)->worldPosition3D;
}

bool MatchWatch::CanMove() const {
    // The handle is tested first, since the other questions are put to the character itself.
    return _player.character && !_player.character->Dead() && IsInGame() && Time::EffectiveScale() > 0;
}

const SceneObject& MatchWatch::Player() const {
    return _player.character->Object();
}

Json MatchWatch::PlayerPlace() const {
    return Pair(_player.uv);
}

int MatchWatch::PlayerKills() const {
    return _player.character->KillsCounter();
}

std::optional<Vec3> MatchWatch::NearestPrey() const {
    const Vec3 hunter = Player().Position();
    // On a tie the place found first stays.
    const auto keepNearer = [hunter](std::optional<Vec3>& best, Vec3 place) {
        if (!best || Distance(place, hunter) < Distance(*best, hunter)) best = place;
    };
    std::optional<Vec3> trail;
    std::optional<Vec3> body;
    for (const auto& bot : SpawnManager::Instance->Players) {
        // Only living bots with a twin count, so the player's own trail is never prey.
        if (!bot || !bot->IA || bot->Dead() || !bot->references.MirrorCharacter) continue;
        keepNearer(body, bot->Object().Position());
        for (const PointList& piece : bot->references.MirrorCharacter->PointsLists()) {
            for (const PointPtr& point : piece) keepNearer(trail, point->worldPosition3D);
        }
    }
    // Any trail point beats any body: a point 50 away is chosen over a bot that is 5 away.
    return trail ? trail : body;
}

}  // namespace frelm
