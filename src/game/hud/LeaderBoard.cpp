/*
 * Plays the player's climb through a ranking: the rows of bots scroll down, then those just passed
 * drop one slot to make room. Initialize comes first and does its work once; Create then lays out
 * the rows, with ranks from RanksAbove, and StartAnim moves them. Create and StartAnim must be
 * given the same climb, as the scroll distance is counted in rows. The rows of bots come from a
 * pool that grows as needed and is reused by the next show.
 */
#include "game/hud/LeaderBoard.h"

#include <algorithm>
#include <climits>
#include <ranges>

#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/storage/Preferences.h"
#include "game/hud/LeaderboardManager.h"
#include "game/match/GameManager.h"
#include "kit/VibrationUtils.h"
#include "sdk/Tamblor.h"
#include "sdk/TamblorBridge.h"

namespace frelm {
namespace {

constexpr int VideoPoints = 20;
constexpr int MostRowsSliding = 10;
constexpr float HighlightScale = 1.2f;

bool IsPassed(const LeaderboardPlayerSlot& bot, int newRank, int pastRank) {
    return bot.Rank() >= newRank && bot.Rank() < pastRank;
}

}  // namespace

void LeaderboardPlayerSlot::Init(const std::string& name, int rank, int score, bool isPlayer, const Sprite& flag) {
    m_TextName->SetText(name);
    UpdateMe(score, rank);
    if (isPlayer) bgPanel->color = playerBg;
    m_FlagImage->sprite = flag;
    m_FlagImage->Object().SetActive(static_cast<bool>(flag));
    Object().SetActive(true);
}

void LeaderboardPlayerSlot::UpdateMe(int score, int rank) {
    m_Rank = rank;
    m_TextRank->SetText("#" + std::to_string(rank));
    m_TextScore->SetText(score);
}

void LeaderboardPlayerSlot::HighLightMe() {
    Tweens::Scale(Object(), HighlightScale, 0.2f).SetEase(Ease::Linear);
}

void LeaderboardPlayerSlot::DeLightMe(float delay) {
    constexpr float Seconds = 0.1f;
    Sequence(Object())
        .Wait(delay)
        .Append(Tweens::Scale(Object(), 1, Seconds).SetEase(Ease::Linear))
        .Wait(Seconds)
        .Call([] { VibrationUtils::Vibrate(VibrationType::Medium); });
}

void LeaderboardPlayerSlot::GotToPosition(float y, float duration, float delay) {
    Box().MoveTo({0, y}, duration).SetEase(Ease::OutSine).SetDelay(delay);
}

// Lists the ranks upwards from the player's old place: first those passed, ending with newRank,
// then up to RowsBeyond more. From 8 to 5 gives 7, 6, 5, then 4 and on, stopping at 1 at the
// latest. A rank that didn't improve passes no rows.
std::vector<int> LeaderBoard::RanksAbove(int pastRank, int newRank) {
    constexpr int Unbroken = MostRowsSliding + 1;  // at both ends of a climb, where the rows can be read
    const int passed = pastRank - newRank;
    const int rows = std::min(passed, MostRowsPassed);
    std::vector<int> ranks;
    for (int row = 1; row <= rows; ++row) {
        // Stays 0 for the first 11 rows and reaches 1 for the last 11, which spreads the skipped
        // ranks over the middle. A climb that fits in MostRowsPassed skips none, as passed - rows
        // is then 0.
        const double through = Clamp01(static_cast<float>(row - Unbroken) / (MostRowsPassed - 2 * Unbroken + 1));
        ranks.push_back(pastRank - row - FloorToInt(through * (passed - rows)));
    }
    for (int rank = newRank - 1; rank >= std::max(newRank - RowsBeyond, 1); --rank) ranks.push_back(rank);
    return ranks;
}

void LeaderBoard::Initialize() {
    if (m_PlayerSlot) return;
    Instance = this;
    m_PlayerSlot = Instantiate(m_PlayerSlotObject, &innterRect->Object()).Get<LeaderboardPlayerSlot>();
    m_PlayerSlot->m_TextRank->Object().name = "leaderboard.rank";
    m_PlayerSlot->m_TextScore->Object().name = "leaderboard.score";
    // Read before anything scrolls, as Reset and StartAnim measure from it.
    scrollInitialPos = scrollRect->position;
    for (SceneObject* part : {m_LeaderboardObject, continueButton, container}) part->SetActive(false);
}

void LeaderBoard::Create(int pastRank, int pastScore, const std::vector<int>& ranksAbove,
                         const std::vector<std::string>& names, int newScore) {
    Reset();
    playerScoreShowed = newScore;
    m_PlayerSlot->Init(Preferences::GetString("PlayerName", "Player"), pastRank, pastScore, true, GetPlayerFlag());
    for (int i = 1; i <= RowsBeyond; ++i) AddBot(-i, names, pastRank + i, newScore);
    int place = 0;
    // Rows above show one point more than the player; the cap keeps the sum from overflowing at
    // INT_MAX.
    for (const int rank : ranksAbove) AddBot(++place, names, rank, std::min(newScore, INT_MAX - 1) + 1);

    Tamblor::OnRewardedVideoButtonShown("rank");
    const bool video = TamblorBridge::IsRewardedVideoAvailable();
    continueButton->SetActive(video);
    continueNoRV->SetActive(!video);
    m_LeaderboardObject->SetActive(true);
    container->SetActive(true);
}

// A replay may begin before the last show has come to rest.
void LeaderBoard::Reset() {
    StopAllRoutines();
    Tweens::Kill(scrollRect->Object());
    Tweens::Kill(m_PlayerSlot->Object());
    scrollRect->position = scrollInitialPos;
    for (const auto* bot : m_BotSlotList) {
        Tweens::Kill(bot->Object());
        bot->Object().SetActive(false);
    }
    m_BotSlotList.clear();
}

void LeaderBoard::AddBot(int place, const std::vector<std::string>& names, int rank, int score) {
    // The list takes rows from the start of the pool, so clearing it in Reset frees them all for
    // reuse, and adding one row at a time is enough.
    const std::size_t index = m_BotSlotList.size();
    if (index == botsPool.size()) {
        botsPool.push_back(Instantiate(m_PlayerSlotObject, &scrollRect->Object()).Get<LeaderboardPlayerSlot>());
    }
    LeaderboardPlayerSlot& bot = *m_BotSlotList.emplace_back(botsPool[index]);
    bot.Box().position = {0, static_cast<float>(place) * m_SlotOffset};
    // Names repeat when there are fewer of them than rows: with 20 names, index 23 takes names[3].
    bot.Init(names.empty() ? "" : names[index % names.size()], rank, score, false,
             m_FlagList.Countries.empty() ? Sprite{} : Random::Pick(m_FlagList.Countries).Flag);
}

void LeaderBoard::StartAnim(int pastRank, int newRank, float duration) {
    // The same cap as in RanksAbove, so the scroll covers exactly the rows laid out for the climb.
    const auto rows = static_cast<float>(std::min(pastRank - newRank, MostRowsPassed));
    m_PlayerSlot->HighLightMe();
    scrollRect->MoveTo(scrollInitialPos - Vec2{0, rows * m_SlotOffset}, duration).SetEase(m_BotsAnimationEasing);
    m_PlayerSlot->DeLightMe(duration - 0.1f);
    After(duration - 0.05f, [this, newRank, pastRank] { UpdateBotRank(newRank, pastRank); });
}

void LeaderBoard::UpdateBotRank(int newRank, int pastRank) {
    int sliding = 0;
    // Backwards from the top: rows above newRank are skipped and the passed ones follow from
    // newRank downwards, so the limit keeps the ten nearest to it.
    for (LeaderboardPlayerSlot* bot : std::views::reverse(m_BotSlotList)) {
        if (!IsPassed(*bot, newRank, pastRank)) continue;
        if (++sliding > MostRowsSliding) return;
        bot->GotToPosition(bot->Box().position.y - m_SlotOffset, 0.2f,
                           static_cast<float>(bot->Rank() - newRank) * 0.02f);
        // The player now holds newRank, so a bot that held 5 shows 6, and the player's score
        // instead of one point more.
        bot->UpdateMe(playerScoreShowed, bot->Rank() + 1);
    }
}

Sprite LeaderBoard::GetPlayerFlag() const {
    const CountryData* country = m_FlagList.GetCountryData(Device::Region());
    return country ? country->Flag : Sprite{};
}

void LeaderBoard::CALLBACK_BUTTON_OkButton() {
    GameManager::Instance->ReturnHomeAfterLeaderboard();
}

void LeaderBoard::CALLBACK_BUTTON_RVButton() {
    const auto replay = [](bool rewarded) {
        // Without the reward the board stays as it is.
        if (rewarded) LeaderboardManager::Instance->ShowLeaderBoard(VideoPoints);
    };
    Tamblor::ShowRewardedVideo(Bind(*this, replay), "");
}

}  // namespace frelm
