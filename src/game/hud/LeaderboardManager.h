#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/hud/PseudoPool.h"

namespace frelm {

class JsonReader;
class LeaderBoard;

struct LeaderboardProgressionData {
    int m_CumulatedScoreToBeOne = 0;
    Curve m_ProgressionCurve;  // from converted score to rank

    static LeaderboardProgressionData Read(const JsonReader& json);
};

// Sums the stars of all matches, turns the sum into a world rank among bots, and has the board show the climb.
class LeaderboardManager : public Component {
public:
    static constexpr const char* SCORE_SAVE_KEY = "lead_score";
    static inline Handle<LeaderboardManager> Instance;

    LeaderBoard* m_LeaderBoard = nullptr;
    PseudoPool m_PseudosPool;
    LeaderboardProgressionData m_ProgressionData;
    std::vector<int> m_RankToCelebrateList;

    // Adds the score to the stored sum at once, then opens the board and counts up.
    void ShowLeaderBoard(int score);
    // At least 1, whatever the curve says.
    int GetRankWithScore(double convertedScore) const;

    void OnCreate() override;

private:
    void AnimReceptionPoints();
    void UpdateValues(float progress);
    void Celebrate(int rank);

    int m_PastScore = 0;
    int m_NewScore = 0;
    int m_PastRank = 0;
    int m_NewRank = 0;
    int m_LastRankShowed = 0;
    int m_LastRankCelebrated = 0;
    Tween _countUp;
};

}  // namespace frelm
