/*
 * Lays out the world ranking screen of a match and connects it to its data. BuildLeaderboard
 * fetches the asset, lets BuildBoard make the card, the row recipe and the buttons, and then puts
 * a manager on the page that points at the board. The scroll easing comes from the asset too, so
 * it is set on the board last. Clicks go straight from the buttons to the board's callbacks.
 */
#include "game/hud/LeaderBoard.h"

#include "engine/scene/Run.h"
#include "engine/storage/Resources.h"
#include "game/hud/LeaderboardManager.h"
#include "scenes/hud/HudParts.h"

namespace frelm::hud {
namespace {

constexpr Vec2 RowSize{420, 54};
// Measured from one row to the next: with rows 54 high it leaves a gap of 6.
constexpr float RowPitch = 60;
constexpr int RowsInView = 9;

void BuildRow(SceneObject& object) {
    using Align = Text::Align;
    object.Add<RectTransform>().size = RowSize;
    auto& slot = object.Add<LeaderboardPlayerSlot>();
    slot.bgPanel = &ui::Shape(object, "background", {.color = ui::Mist, .radius = 16});
    slot.playerBg = ui::Gold;
    // The offsets count from the middle of the row. The rank spans -198 to -110, the flag -104 to
    // -64, the name -54 to 110 and the score 117 to 197, so a wider column means moving its
    // neighbours, within the half width of 210.
    slot.m_TextRank = &ui::Label(object, "rank", {.at = {-154, 0}, .size = {88, 40}, .font = 22, .align = Align::Left});
    slot.m_FlagImage = &ui::Icon(object, "flag", {.at = {-84, 0}, .size = {40, 30}});
    slot.m_TextName = &ui::Label(object, "name", {.at = {28, 0}, .size = {164, 40}, .font = 23, .align = Align::Left});
    slot.m_TextScore =
        &ui::Label(object, "score", {.at = {157, 0}, .size = {80, 40}, .font = 22, .align = Align::Right});
}

// Makes two sets of buttons on the same spot, one with the video offer and one without. They
// overlap, so they are meant to be shown one at a time; both continue buttons end in the same
// callback.
void BuildButtons(LeaderBoard& board, SceneObject& parent) {
    constexpr float Y = -330;
    const auto leave = [&board](SceneObject& set, float x, float width, Color color) {
        ui::TextButton(set, "leaderboard.continue",
                       {.at = {x, Y}, .size = {width, 80}, .label = "CONTINUE", .color = color})
            .Clicked.Subscribe(board, [&board] { board.CALLBACK_BUTTON_OkButton(); });
    };
    board.continueButton = &ui::Group(parent, "with video");
    // Spans -242 to 14 and the continue button 30 to 242, which centres the pair with a gap of 16.
    ui::VideoButton(*board.continueButton, "leaderboard.video",
                    {.at = {-114, Y}, .size = {256, 80}, .label = "+20 POINTS"})
        .Clicked.Subscribe(board, [&board] { board.CALLBACK_BUTTON_RVButton(); });
    leave(*board.continueButton, 136, 212, ui::Violet);
    board.continueNoRV = &ui::Group(parent, "without video");
    leave(*board.continueNoRV, 0, 300, ui::Mint);
}

LeaderBoard& BuildBoard(SceneObject& page) {
    SceneObject& screen = ui::Backdrop(page, "leaderboard").Object();
    auto& board = screen.Add<LeaderBoard>();
    board.m_LeaderboardObject = &screen;
    board.container = &ui::Group(screen, "container");
    // Hands over the recipe alone; no row is made here.
    board.m_PlayerSlotObject = {"row", BuildRow};
    board.m_SlotOffset = RowPitch;
    board.m_FlagList = CountriesDataStorage::Load();
    ui::Title(*board.container, "title",
              {.at = {0, 380}, .size = {480, 64}, .label = "WORLD RANKING", .color = ui::Gold, .font = 52});

    // Nine rows at 60 give a window 540 high, and the card adds 14 above and below it.
    constexpr Vec2 View{452, RowPitch * RowsInView};
    SceneObject& card = ui::Card(*board.container, "card", {.at = {0, 30}, .size = View + Vec2{0, 28}});
    SceneObject& window = ui::Group(card, "window", {.size = View});
    window.Add<RectMask>();
    board.scrollRect = ui::Group(window, "bots").Get<RectTransform>();
    // Hangs on the card and not in the window, so the mask that clips the bots' rows doesn't cut
    // the player's.
    board.innterRect = ui::Group(card, "player").Get<RectTransform>();
    BuildButtons(board, *board.container);
    return board;
}

}  // namespace

const LeaderboardAsset& ReadLeaderboardAsset() {
    auto& asset = Run::State<std::optional<LeaderboardAsset>>();
    if (!asset) {
        // The callback fills asset by reference and the return dereferences it, so the load has to
        // be done when Load returns.
        Resources::Load("leaderboard.json", [&](const JsonReader& json) {
            asset = LeaderboardAsset{.progression = LeaderboardProgressionData::Read(json["progression"]),
                                     .ranksToCelebrate = json["ranksToCelebrate"].ListOf<int>(),
                                     .names = json["names"].ListOf<std::string>(),
                                     .scrollEase = json["scrollEase"].As<Curve>()};
        });
    }
    return *asset;
}

void BuildLeaderboard(SceneObject& page) {
    const LeaderboardAsset& asset = ReadLeaderboardAsset();
    LeaderBoard& board = BuildBoard(page);
    auto& manager = page.Add<LeaderboardManager>();
    manager.m_LeaderBoard = &board;
    manager.m_ProgressionData = asset.progression;
    manager.m_RankToCelebrateList = asset.ranksToCelebrate;
    manager.m_PseudosPool = {"leaderboard names", asset.names};
    board.m_BotsAnimationEasing = asset.scrollEase;
}

}  // namespace frelm::hud
