#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/CountriesDataStorage.h"

namespace frelm {

// One row of the leaderboard.
class LeaderboardPlayerSlot : public Widget {
public:
    Text* m_TextName = nullptr;
    Text* m_TextRank = nullptr;
    Text* m_TextScore = nullptr;
    Image* bgPanel = nullptr;
    Color playerBg;
    Image* m_FlagImage = nullptr;

    int Rank() const { return m_Rank; }
    // Shows the row, and its flag if it has one.
    void Init(const std::string& name, int rank, int score, bool isPlayer, const Sprite& flag);
    void UpdateMe(int score, int rank);
    void HighLightMe();
    void DeLightMe(float delay);
    void GotToPosition(float y, float duration, float delay);

private:
    int m_Rank = 0;
};

// The list that scrolls past the player's row as that climbs. A long climb shows only some of the bots that it passes,
// so the number of rows is bounded.
class LeaderBoard : public Component {
public:
    static constexpr int RowsBeyond = 8;  // above and below the climb
    static constexpr int MostRowsPassed = 32;
    static inline Handle<LeaderBoard> Instance;

    Template m_PlayerSlotObject;
    float m_SlotOffset = 0;
    SceneObject* m_LeaderboardObject = nullptr;
    CountriesDataStorage m_FlagList;
    RectTransform* innterRect = nullptr;  // holds the player's row
    RectTransform* scrollRect = nullptr;  // holds the bots'
    Curve m_BotsAnimationEasing;
    SceneObject* continueButton = nullptr;  // with the offer of a video
    SceneObject* continueNoRV = nullptr;
    SceneObject* container = nullptr;

    // The ranks of the rows above the player's starting row, the nearest first.
    static std::vector<int> RanksAbove(int pastRank, int newRank);

    void Initialize();
    // `names` are for the rows below and then those above; too few are used again.
    void Create(int pastRank, int pastScore, const std::vector<int>& ranksAbove, const std::vector<std::string>& names,
                int newScore);
    void StartAnim(int pastRank, int newRank, float duration);
    // The last bots to be passed each move down a place.
    void UpdateBotRank(int newRank, int pastRank);
    LeaderboardPlayerSlot& PlayerSlot() const { return *m_PlayerSlot; }
    Sprite GetPlayerFlag() const;

    void CALLBACK_BUTTON_OkButton();
    void CALLBACK_BUTTON_RVButton();

private:
    void Reset();
    void AddBot(int place, const std::vector<std::string>& names, int rank, int score);

    std::vector<LeaderboardPlayerSlot*> m_BotSlotList;  // those of this show, the highest last
    std::vector<LeaderboardPlayerSlot*> botsPool;       // all that have been made
    LeaderboardPlayerSlot* m_PlayerSlot = nullptr;
    int playerScoreShowed = 0;
    Vec2 scrollInitialPos;
};

}  // namespace frelm
