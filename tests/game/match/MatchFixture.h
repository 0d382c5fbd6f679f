#pragma once

#include <fmt/core.h>

#include "engine/physics/Physics3D.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/match/BotController.h"
#include "game/match/Character.h"
#include "game/match/CharacterMovements.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "game/territory/MirrorCharacter.h"
#include "game/world/Trail3D.h"
#include "support/GameTest.h"

namespace frelm {

// A real match whose bots do only what the test makes them do, so that no test depends on how they are tuned.
class MatchFixture : public GameTest {
protected:
    // `records` are further members of the remote configuration, each after a comma.
    void Begin(const std::string& records = "", const std::string& stored = "{}") {
        Start(R"({"DifficultyConfig": {"BotCount": 0}, "FreeSkinConfig": {"IsEnabled": false})" + records + "}",
              stored);
        StartMatch();
        player = SpawnManager::Instance->MainPlayer;
        player->MoveComp().canMove = false;
        Step(150);  // past the opening, after which bots start small
    }

    // A bot with a small round territory there, standing still.
    Handle<Character> AddBot(Vec2 uv) {
        SpawnManager& spawner = *SpawnManager::Instance;
        Handle<Character> bot;
        Build([&] {
            bot = Instantiate(spawner.references.character3DPrefab).Get<Character>();
            bot->OwnerId = ++_lastId;
            bot->IA = true;
            bot->references.MirrorCharacter = Instantiate(spawner.references.character2DPrefab).Get<MirrorCharacter>();
            bot->references.MirrorCharacter->Owner = bot;
        });
        bot->Init(uv);
        spawner.Players.push_back(bot);
        Step(1);
        if (auto* brain = bot ? bot->Object().Get<BotController>() : nullptr) brain->SetEnabled(false);
        Step(40);
        return bot;
    }

    // Walks it that way, x east and y north at the start, while the others stand.
    void Walk(const Handle<Character>& walker, Vec2 direction, int frames) {
        for (; frames > 0 && walker && !walker->Dead(); --frames) {
            walker->MoveComp().canMove = true;
            walker->MoveComp().SetDirection(direction);
            walker->MoveComp().Move(true);
            walker->MoveComp().canMove = false;
            Step();
        }
    }

    void WalkTo(const Handle<Character>& walker, Vec3 goal) {
        for (int frames = 0; frames < 1500 && walker && !walker->Dead(); ++frames) {
            const SceneObject& frame = walker->Object();
            const Vec3 way = goal - frame.Position();
            if (way.Length() < 0.6f) return;
            Walk(walker, {Dot(way, frame.Right()), Dot(way, frame.Forward())}, 1);
        }
    }

    // Takes the cutter through the middle of the other's trail.
    void CutTrail(const Handle<Character>& cutter, const Handle<Character>& victim) {
        const auto& sections = victim->Trail3D()->PointAndRotations();
        WalkTo(cutter, sections[sections.size() / 2].Point.Normalized() * cutter->Object().Position().Length());
        Step(2);
    }

    // A first win unlocks a start shape, whose popup lies over the panel.
    void WaitForEndPanel() {
        Play("until /phase == GameOver; step 5");
        if (IsShown("unlock.collect")) Tap("unlock.collect");
        Wait("end.collect");
    }

    static MirrorCharacter& TwinOf(const Handle<Character>& character) {
        return *character->references.MirrorCharacter;
    }
    static GameManager& Conductor() { return *GameManager::Instance; }
    static int Coins() { return Preferences::GetInt("COINS"); }
    // A texture coordinate that far from the player's start.
    Vec2 Near(float east, float north) const { return player->StartPosition() + Vec2{east, north}; }

    Handle<Character> player;

private:
    int _lastId = 100;
};

}  // namespace frelm
