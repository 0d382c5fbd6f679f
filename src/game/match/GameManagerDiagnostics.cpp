// The hooks through which the geometry tells of the player's constructions.

#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"

namespace frelm {
namespace {

// Messages about bots are dropped. The tests run from left to right, so the spawn manager is read
// only once it is known to exist. Before the player is spawned no character matches, and nothing
// is passed on.
void WriteIfMainPlayer(const Character& character, Log::Level level, std::string_view message) {
    if (GameManager::DiagnosticsListener && SpawnManager::Instance &&
        SpawnManager::Instance->MainPlayer.Get() == &character)
        GameManager::DiagnosticsListener(level, message);
}

}  // namespace

void GameManager::LogIfMainPlayer(const Character& character, std::string_view message) {
    WriteIfMainPlayer(character, Log::Level::Info, message);
}

void GameManager::LogErrorIfMainPlayer(const Character& character, std::string_view message) {
    WriteIfMainPlayer(character, Log::Level::Error, message);
}

}  // namespace frelm
