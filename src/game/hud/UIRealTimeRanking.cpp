/*
 * Keeps a list of contestants sorted by owned share and paints it onto a fixed set of HUD rows.
 * Adding a contestant or reporting a score ends in UpdateRanking, which sorts the list, fills or
 * hides the rows and decides whether the player needs the extra one. Show turns a place in the
 * sorted list into colours, a label and a slide, so it relies on the sort having run first.
 * ConvertToRanking works apart from that list and builds fresh entries from the characters it is
 * given.
 */
#include "game/hud/UIRealTimeRanking.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/Character.h"
#include "game/match/SpawnManager.h"
#include "game/skins/Skin.h"

namespace frelm {
namespace {

constexpr float OffsetPerPlace = 0.1f;

}  // namespace

void UIRealTimeRankingElement::SetColor(Color text, Color shadow, Color light) {
    scoreText->color = text;
    shadowImage->color = shadow;
    lightImage->color = light;
}

void UIRealTimeRankingElement::SetText(std::string text) {
    scoreText->SetText(std::move(text));
}

// With gameRatio 1 the range is -30 to -60, so an offset of 0.4 gives -42. With gameRatio 0 both
// ends are -10, and the row stays put whatever the offset.
void UIRealTimeRankingElement::SetOffset(float offset) {
    const float nearest = Lerp(-10, -30, gameRatio);
    const float furthest = Lerp(-10, -60, gameRatio);
    contentTransform->position = {Lerp(nearest, furthest, offset), 0};
}

void UIRealTimeRanking::AddPlayer(Character& character) {
    const Skin* skin = character.ColorItem;
    if (!skin) return;
    gameRanks.push_back({.character = character,
                         .pseudo = character.Pseudo(),
                         .textColor = skin->UIColor,
                         .shadowColor = skin->shadowColor,
                         .lightColor = skin->mainColor,
                         .isLocalPlayer = IsPlayer(character)});
    // The new entry starts at 0 points; this call fills in the real score and sorts it into place.
    UpdateScore(character);
}

void UIRealTimeRanking::UpdateScore(Character& character) {
    const auto rank = std::ranges::find(gameRanks, Handle<Character>(character), &GameRank::character);
    if (rank != gameRanks.end()) rank->points = character.Score();
    UpdateRanking();
}

void UIRealTimeRanking::RemovePlayer(Character& character) {
    std::erase_if(gameRanks, [&character](const GameRank& rank) { return rank.character == &character; });
}

Character* UIRealTimeRanking::Leader() const {
    return gameRanks.empty() ? nullptr : gameRanks.front().character.Get();
}

void UIRealTimeRanking::UpdateRanking() {
    std::ranges::stable_sort(gameRanks, std::greater(), &GameRank::points);
    for (int place = 0; place < std::ssize(rankingElements); ++place) {
        if (place < std::ssize(gameRanks)) {
            rankingElements[place]->gameRatio = 1;  // the player's extra row keeps its own
            Show(*rankingElements[place], place);
        } else {
            rankingElements[place]->Object().SetActive(false);
        }
    }
    const auto place = std::ranges::find(gameRanks, true, &GameRank::isLocalPlayer) - gameRanks.begin();
    // With no local player in the list the search ends at its size, and the extra row is left as
    // it was.
    if (place == std::ssize(gameRanks)) return;
    if (place < std::ssize(rankingElements)) return localPlayerElement->Object().SetActive(false);
    Show(*localPlayerElement, static_cast<int>(place));
}

void UIRealTimeRanking::Show(UIRealTimeRankingElement& element, int place) const {
    const GameRank& rank = gameRanks[place];
    // The list is sorted, so the first entry holds the highest points. While nobody has scored, 1
    // serves as the divisor in place of zero.
    const float top = gameRanks.front().points > 0 ? gameRanks.front().points : 1;
    element.Object().SetActive(true);
    element.SetColor(rank.textColor, rank.shadowColor, rank.lightColor);
    element.SetText(fmt::format("{}-{:.1f}% {}", place + 1, rank.points * 100, rank.pseudo));
    // If the leader owns 0.4 and the second 0.2, their offsets are 1 and 0.5 - 0.1 = 0.4. The step
    // per place keeps equal scores from lining up.
    element.SetOffset(rank.points / top - OffsetPerPlace * static_cast<float>(place));
}

std::vector<UIRealTimeRanking::GameRank> UIRealTimeRankingDefault::ConvertToRanking(
    const std::vector<Handle<Character>>& characters) const {
    std::vector<GameRank> ranks;
    for (const auto& character : characters) {
        const Skin* skin = character ? character->ColorItem : nullptr;
        if (!skin) continue;
        const bool isPlayer = IsPlayer(*character);
        const float percent = character->Score() * 100;
        // Points are whole percents here, not the 0..1 shares that UpdateScore stores: a share of
        // 0.1234 gives 12 points, while the label keeps 12.34%.
        ranks.push_back({.character = character,
                         .points = static_cast<float>(RoundToInt(percent)),
                         .pseudo = fmt::format("{:.2f}%  {}", percent, character->Pseudo()),
                         .textColor = isPlayer ? Color::White : skin->mainColor,
                         .shadowColor = isPlayer ? skin->mainColor : skin->shadowColor,
                         .isLocalPlayer = isPlayer});
    }
    return ranks;
}

}  // namespace frelm
