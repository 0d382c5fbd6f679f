#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace frelm {

class Character;
class Image;
class RectTransform;
class Text;

// One row of the live ranking. It slides further out the nearer its contestant is to the leader.
class UIRealTimeRankingElement : public Component {
public:
    RectTransform* contentTransform = nullptr;
    Text* scoreText = nullptr;
    Image* shadowImage = nullptr;
    Image* lightImage = nullptr;
    float gameRatio = 1;  // how far it can slide, 0..1

    void SetColor(Color text, Color shadow, Color light);
    void SetText(std::string text);
    void SetOffset(float offset);
};

// The contestants by owned share: a row for each of the best, and an extra one for a player who is not among them.
class UIRealTimeRanking : public Component {
public:
    struct GameRank {
        Handle<Character> character;
        float points = 0;
        std::string pseudo;
        Color textColor = Color::Clear;
        Color shadowColor = Color::Clear;
        Color lightColor = Color::Clear;
        bool isLocalPlayer = false;
    };

    std::vector<UIRealTimeRankingElement*> rankingElements;
    UIRealTimeRankingElement* localPlayerElement = nullptr;

    // One without a skin is never ranked.
    void AddPlayer(Character& character);
    void UpdateScore(Character& character);
    // The rows show it at the next score report.
    void RemovePlayer(Character& character);
    // Equal scores keep their order.
    void UpdateRanking();
    // Null when the first row's contestant is gone.
    Character* Leader() const;

    virtual std::vector<GameRank> ConvertToRanking(const std::vector<Handle<Character>>& characters) const = 0;

private:
    void Show(UIRealTimeRankingElement& element, int place) const;

    std::vector<GameRank> gameRanks;
};

class UIRealTimeRankingDefault final : public UIRealTimeRanking {
public:
    std::vector<GameRank> ConvertToRanking(const std::vector<Handle<Character>>& characters) const override;
};

}  // namespace frelm
