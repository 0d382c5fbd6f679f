#pragma once

#include <map>

#include "engine/platform/Log.h"
#include "engine/scene/Event.h"
#include "engine/scene/Injection.h"

namespace frelm {

class Character;
class Coin;
class Collider;
class RewardedIS;
struct Constants;
struct MeshData;

enum class GamePhase { InGame, GameOver };

// Conducts one match, from its start to the return home.
class GameManager : public Component {
public:
    struct References {
        frelm::Constants* constants = nullptr;
        Template CoinPrefab;
    } references;

    static inline Handle<GameManager> Instance;
    static inline frelm::Constants* Constants = nullptr;  // kept when the match is left

    GamePhase gamePhase = GamePhase::InGame;
    Event<> OnEnemyKilled;  // by the player
    Event<> OnGameOver;

    double StartTime() const { return _startTime; }
    // From the first GameOver on, no death, score or revive changes the player's result.
    bool IsDecided() const { return _decided; }

    void OnScoreChange(Character& character);
    // The victim's trail was touched there.
    void TryKillPlayer(Character& killer, Character& victim, Collider& collider);
    // With the places of the victim's ribbon, a bot's territory is taken over. The reason is for the debugger's eye.
    void KillPlayerInstant(Character& killer, Character& victim, std::string_view reason,
                           const std::vector<Vec3>* list = nullptr);
    void OnRewardedShown(bool shown);
    void DismissRewardedVideo() { GameOver(); }

    void GameOver();
    void GameOverCallback(std::vector<MeshData> meshes);
    static void OnFreeSkinEnd();
    // However often these are pressed, the stars are paid once.
    void BUTTON_ReturnHome();
    void BUTTON_CollectX2();
    void ReturnHomeAfterLeaderboard();

    static void AddCoins(int nb);
    // On the planet's point nearest to that place, unless a coin lies there.
    void SpawnCoinAt2D(Vec2 position);
    void SpawnCoinAt(Vec3 position, bool eject);
    void RemoveCoin(Coin& coin);
    void CollectCoinsInZone(const Character& collector) const;
    static void SpawnFeverBonus();

    // For the editor's profiler and console, which this build runs without: they leave no trace there. What the
    // geometry says of the player's own constructions also goes to a listener, while one is set, for whoever works on
    // it; play sets none.
    static inline std::function<void(Log::Level, std::string_view)> DiagnosticsListener;
    static void BeginSample(std::string_view name);
    static void EndSample();
    static void LogIfMainPlayer(std::string_view message);
    static void LogIfMainPlayer(const Character& character, std::string_view message);
    static void LogErrorIfMainPlayer(const Character& character, std::string_view message);
    static void ClearLog();

    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    int Order() const override { return -100; }

private:
    enum class Leaving { No, Leaderboard, Advertisement, Paid };

    void Win();
    void RewardKill(Character& killer);
    void TakeVictimZone(Character& killer, Character& victim, const std::vector<Vec3>& list);
    void CheckKillMessage(const Character& killer, Character& victim);
    void PaceInterstitials();
    Routine FeverGems();

    void GameOverRoutine();
    void ReportResult(float score) const;
    void LeaveAfterInterstitial(const std::string& placement);
    void ReturnHomeAndDoubleCollect(bool watched);
    void ReturnHome();
    Routine Leave();

    Injected<RewardedIS> _rewardedIs;
    std::vector<Handle<Coin>> _coinsList;
    std::map<std::pair<float, float>, Lifeline> _coinSpots;  // by the flat position of their planet point
    std::vector<int> _autoFSPercentShown;
    double _startTime = 0;
    double _gameStartTime = 0;
    double _lastAutoFS = 0;
    Leaving _leaving = Leaving::No;
    bool _decided = false;
};

}  // namespace frelm
