/*
 * Turns a match's score into a climb on the leaderboard. ShowLeaderBoard updates the stored sum,
 * derives a past and a new rank from it through the curve, builds the board's rows and starts a
 * tween. That tween then drives UpdateValues, which moves the player's row and, at each better
 * rank, stores the milestones reached. The members carry one show's numbers between these steps,
 * so they must be filled before the tween starts.
 */
#include "game/hud/LeaderboardManager.h"

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "game/hud/LeaderBoard.h"
#include "kit/VibrationUtils.h"

namespace frelm {
namespace {

constexpr const char* LastRankCelebratedKey = "LastRankCelebrated";
constexpr int NeverCelebrated = 200000;
constexpr double ConvertedPerPoint = 10;
constexpr float LowestRank = 1e9f;

// Worked out in double, so the difference of two large ints can't overflow, and rounded down: from
// 10 to 5, progress 0.5 gives 7.5 and so 7.
int Between(int from, int to, double progress) {
    return FloorToInt(from + (static_cast<double>(to) - from) * progress);
}

}  // namespace

LeaderboardProgressionData LeaderboardProgressionData::Read(const JsonReader& json) {
    return {json["cumulatedScoreToBeOne"].As<int>(), json["curve"].As<Curve>()};
}

void LeaderboardManager::OnCreate() {
    Instance = this;
    m_LeaderBoard->Initialize();
}

int LeaderboardManager::GetRankWithScore(double convertedScore) const {
    const float score =
        Clamp(static_cast<float>(convertedScore), 0, static_cast<float>(m_ProgressionData.m_CumulatedScoreToBeOne));
    return CeilToInt(Clamp(m_ProgressionData.m_ProgressionCurve.Evaluate(score), 1, LowestRank));
}

void LeaderboardManager::ShowLeaderBoard(int score) {
    m_PastScore = Preferences::GetInt(SCORE_SAVE_KEY);
    Preferences::AddInt(SCORE_SAVE_KEY, score);
    m_NewScore = Preferences::GetInt(SCORE_SAVE_KEY);
    m_LastRankShowed = m_PastRank = GetRankWithScore(m_PastScore * ConvertedPerPoint);
    // A lower number is a better rank; taking the smaller keeps a curve that rises somewhere from
    // showing a fall.
    m_NewRank = std::min(GetRankWithScore(m_NewScore * ConvertedPerPoint), m_PastRank);
    m_LastRankCelebrated = Preferences::GetInt(LastRankCelebratedKey, NeverCelebrated);

    const std::vector<int> above = LeaderBoard::RanksAbove(m_PastRank, m_NewRank);
    const int bots = static_cast<int>(above.size()) + LeaderBoard::RowsBeyond;
    m_LeaderBoard->Create(m_PastRank, m_PastScore, above,
                          RandomizePseudo::GetRandomPseudos(&m_PseudosPool, bots, false), m_NewScore);
    AnimReceptionPoints();
}

void LeaderboardManager::AnimReceptionPoints() {
    constexpr float SecondsPerPoint = 0.001f;
    // 500 points would take 0.5 s and are stretched to 1, 2000 take 2 s, and 5000 are held to 3.
    const float duration = Clamp(SecondsPerPoint * static_cast<float>(m_NewScore - m_PastScore), 1, 3);
    _countUp.Kill();
    _countUp = Tweens::Value(*this, 0, 1, duration, [this](float progress) { UpdateValues(progress); })
                   .SetEase(Ease::Linear)
                   .SetDelay(0.3f);
    m_LeaderBoard->StartAnim(m_PastRank, m_NewRank, duration);
}

void LeaderboardManager::UpdateValues(float progress) {
    const int rank = Between(m_PastRank, m_NewRank, progress);
    m_LeaderBoard->PlayerSlot().UpdateMe(Between(m_PastScore, m_NewScore, progress), rank);
    if (rank >= m_LastRankShowed) return;
    m_LastRankShowed = rank;
    VibrationUtils::Vibrate(VibrationType::Light);
    Celebrate(rank);
}

void LeaderboardManager::Celebrate(int rank) {
    for (const int milestone : m_RankToCelebrateList) {
        // Keeps the best milestone whatever the order of the list: at rank 40 with none stored
        // yet, {100, 50, 10} stores 100 and then 50, while {10, 50, 100} stores 50 alone.
        if (milestone < rank || milestone >= m_LastRankCelebrated) continue;
        m_LastRankCelebrated = milestone;
        Preferences::SetInt(LastRankCelebratedKey, milestone);
    }
}

}  // namespace frelm
