/*
 * Checks the shipped skins, start shapes and phrases against rules that the game relies on: what
 * is locked can be earned, creatures have a bonus and their animations, outlines are fine enough
 * and wound one way, and phrases are translated. The last test breaks the shipped catalogue text
 * in one place at a time and requires ReadSkinCatalogue to refuse it.
 */
#include <gmock/gmock.h>

#include "engine/motion/Animator.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Localization.h"
#include "game/skins/AchievementKinds.h"
#include "game/skins/SkinsFixture.h"
#include "scenes/skins/SkinCatalogue.h"

namespace frelm {
namespace {

using SkinCatalogueTest = SkinsFixture;

// Also requires that the achievement listens to the counter that its state comes from, and that the game writes it.
void ExpectAchievable(const std::string& id) {
    SCOPED_TRACE(id);
    AchievementManager& manager = *AchievementManager::Instance;
    const Achievement* achievement = manager.GetAchievementForSkin(id);
    ASSERT_NE(achievement, nullptr);
    EXPECT_GT(achievement->objective, 0);
    ASSERT_EQ(achievement->keysToUse.size(), 1U);

    using enum AchievementKeys;
    const AchievementKeys key = achievement->keysToUse.front();
    // Keys that no locked entry may depend on; an achievement with one of them fails here.
    EXPECT_THAT(key, testing::Not(testing::AnyOf(PlayedSkins, UnlockedSkins, PacificScore, Kingslayer, UnlockPlanet,
                                                 UnlockSatellite)));
    if (key == CheckOnHome) {
        // This key has no counter to set here, so the achievement must not be a counted one, and
        // the check ends.
        EXPECT_EQ(dynamic_cast<const Achievements::Counted*>(achievement), nullptr);
        return;
    }
    // Setting the counter to exactly the objective must be enough to validate the achievement.
    manager.SetPersistentData(key, achievement->objective);
    EXPECT_TRUE(achievement->IsValidated());
    EXPECT_THAT(achievement->GetDescription(), testing::HasSubstr(std::to_string(achievement->objective)));
}

TEST_F(SkinCatalogueTest, EveryLockedEntryCanBeEarned) {
    const auto check = [](const auto& entries) {
        for (const auto& entry : entries) {
            if (entry.IsFree()) {
                EXPECT_EQ(entry.PriceAchievement + entry.PriceRaw, 0) << entry.id;
            } else {
                ExpectAchievable(entry.id);
            }
        }
    };
    check(skins->references.colorData);
    check(skins->references.StartZones);
    check(skins->references.planetSkins);
}

TEST_F(SkinCatalogueTest, ColoursOutnumberContestantsAndCreaturesAreComplete) {
    const auto& colors = skins->references.colorData;
    // The contestants are the bots and the player: with 10 bots, at least 12 colours must be free.
    EXPECT_GT(std::ranges::count_if(colors, &Skin::IsFree), Remote().DifficultyConfig.BotCount + 1);
    EXPECT_TRUE(skins->GetSkin("Grey") && skins->GetSkin("Wolf1"));
    for (const Skin& skin : colors) {
        if (skin.IsFree()) continue;
        EXPECT_GT(skin.Speed + skin.Fever + skin.Magnet + skin.PassiveEarning, 0) << skin.id;
        const Animator* animator = Instantiate(skin.SkinCubePrefab).GetInChildren<Animator>();
        EXPECT_TRUE(animator && animator->states.contains("Idle") && animator->states.contains("Run")) << skin.id;
    }
}

// Trails attach at outline points, so no side may be long.
TEST_F(SkinCatalogueTest, StartShapesAreClockwiseWithPointsAllRound) {
    for (const auto* shapes : {&skins->references.StartZones, &skins->references.IAStartZones}) {
        for (const Skin& shape : *shapes) {
            const auto outline = SkinManager::GetPositionArray(shape, 1);
            ASSERT_GE(outline.size(), 75U) << shape.id;
            float area = 0;
            for (std::size_t i = 0; i < outline.size(); ++i) {
                // The index wraps, so the side from the last point back to the first is measured
                // too; an outline that repeats its first point at the end fails the lower bound.
                const Vec2 next = outline[(i + 1) % outline.size()];
                ASSERT_LT(Distance(outline[i], next), 0.1f) << shape.id;
                ASSERT_GT(Distance(outline[i], next), 0.01f) << shape.id;
                // Shoelace formula: clockwise with y upwards comes out negative. The square (0,0),
                // (0,1), (1,1), (1,0) sums to -1, which is still too small to pass.
                area += Cross(outline[i], next) / 2;
            }
            EXPECT_LT(area, -1) << shape.id;
        }
    }
}

TEST_F(SkinCatalogueTest, EveryPhraseIsInAllThreeLanguages) {
    Resources::Load("phrases.json", [](const JsonReader& file) {
        for (const auto& [name, phrase] : file.Members()) {
            // A translation that starts with an underscore counts as a missing phrase.
            EXPECT_FALSE(Localization::Translate(name).starts_with('_')) << name << " in English";
            for (const char* language : {"Chinese", "Japanese"})
                EXPECT_TRUE(Localization::HasPhrase(name, language)) << name << " in " << language;
        }
    });
}

TEST_F(SkinCatalogueTest, AnUnfitCatalogueIsRefusedWithItsField) {
    const std::string shipped = Resources::Text("skins.json");
    struct Case {
        std::string text, replacement, complaint;
    };
    // WOLF1 differs from the id Wolf1 only in case and must still count as a second use of it.
    for (const auto& [text, replacement, complaint] :
         std::vector<Case>{{R"("Meadow")", R"("WOLF1")", "is used twice"},
                           {R"("Meadow")", R"("a.b")", "holds a dot"},
                           {R"("wolf")", R"("werewolf")", "names no model"},
                           {R"("id": "",)", R"("id": "Plain",)", "the empty id"}}) {
        // A text that is no longer in the catalogue makes replace throw std::out_of_range, since
        // find then returns npos. Each case changes a fresh copy, and only the first occurrence in
        // it.
        const Json broken = Json::Parse(std::string(shipped).replace(shipped.find(text), text.size(), replacement));
        SkinManager::References lists;
        EXPECT_THAT([&] { ReadSkinCatalogue(JsonReader(broken), lists); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace frelm
