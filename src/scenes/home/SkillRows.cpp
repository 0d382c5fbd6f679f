/*
 * Builds the list of skill upgrades and holds the look of each skill. BuildSkills makes a
 * two-column grid and gives UISKills the SkillRow function, which turns a skill into a Template
 * that builds its row when run. A row stores its parts in the references of its UISkillElement and
 * sends upgrade clicks back to that element. LookOf is the one source of ids, icons and colours,
 * and the skin panels read it too.
 */
#include <fmt/core.h>

#include "game/home/UISKills.h"
#include "scenes/home/HomeParts.h"

namespace frelm::home {
namespace {

constexpr Vec2 RowSize{248, 80};

void BuildUpgradeButton(UISkillElement& element, const std::string& name) {
    UISkillElement::References& references = element.references;
    Button& button = ui::TextButton(element.Object(), name, {.at = {72, 0}, .size = {88, 60}});
    button.Clicked.Subscribe(element, [&element] { element.ON_CLICK_UPGRADE(); });
    references.Button = &button;
    // Appended, because SkillRow has already put the icon and gauge in ImageColor. That assignment
    // has to come before this call, or it would drop the button's face from the list.
    references.ImageColor.push_back(&ui::FaceOf(button));
    references.ImageShadowColor.push_back(&ui::ShadowOf(button));

    SceneObject& face = ui::FaceOf(button).Object();
    // The covers below copy the face's corner radius so that their edges match it.
    const float radius = ui::FaceOf(button).radius;
    // The four looks of the button (too few coins, price, maximum, video) are stacked on one face.
    // None is hidden here; the choice is left to the code that uses the references.
    references.UpgradeNOK = &ui::Shape(face, "short", {.color = ui::Slate, .radius = radius}).Object();
    references.UpgradeOK = &ui::Group(face, "price");
    ui::Icon(*references.UpgradeOK, "coin", {.at = {-22, 0}, .size = {26, 26}, .icon = "coin"});
    references.PriceOK = &ui::Title(*references.UpgradeOK, "amount", {.at = {15, 0}, .size = {44, 30}, .font = 22});
    references.UpgradeMax = &ui::Title(face, "maximum", {.label = "MAX", .font = 22}).Object();
    references.RewardedButton = &ui::Shape(face, "video", {.color = ui::Mint, .radius = radius}).Object();
    ui::Icon(*references.RewardedButton, "icon", {.size = {36, 36}, .icon = "video"});
}

Template SkillRow(Skin::SKILLS skill) {
    const std::string name = fmt::format("skill.{}", LookOf(skill).id);
    // The lambda copies name because it runs after SkillRow has returned.
    return {
        name, [name](SceneObject& row) {
            row.Add<RectTransform>().size = RowSize;
            ui::Shape(row, "shadow",
                      {.at = {0, -2}, .size = RowSize + Vec2{4, 8}, .color = ui::Ink.WithAlpha(0.16f), .radius = 22});
            ui::Card(row, "card", {.radius = 20});
            auto& element = row.Add<UISkillElement>();
            UISkillElement::References& references = element.references;
            references.Icon = &ui::Icon(row, "icon", {.at = {-100, 17}, .size = {26, 26}});
            references.Name =
                &ui::Label(row, "name", {.at = {-31, 17}, .size = {104, 26}, .font = 20, .align = Text::Align::Left});
            references.FillgaujeMask = &ui::Gauge(row, "gauge", {.at = {-67, -16}, .size = {90, 14}});
            references.FillGaujeText = &ui::Label(row, name + ".level", {.at = {3, -16}, .size = {42, 22}, .font = 18});
            references.ImageColor = {references.Icon, references.FillgaujeMask};
            BuildUpgradeButton(element, name + ".upgrade");
            // A row receives the looks of the whole set, not just its own skill's. The three lists
            // grow together, so one index fits them all.
            for (const Skin::SKILLS each : Skin::AllSkills) {
                element.Icons.push_back(ui::IconSprite(LookOf(each).icon));
                element.Colors.push_back(LookOf(each).color);
                element.ShadowColors.push_back(ui::Darker(LookOf(each).color));
            }
        }};
}

}  // namespace

const SkillLook& LookOf(Skin::SKILLS skill) {
    // The order of the entries must match GetArrIndex: index 2 gives the magnet look, and an index
    // outside 0 to 3 would read past the table. The table is static, so the returned reference
    // stays valid.
    static constexpr SkillLook Looks[] = {{"speed", "bolt", ui::Sky},
                                          {"fever", "flame", ui::Orange},
                                          {"magnet", "magnet", ui::Violet},
                                          {"earning", "bag", ui::Gold}};
    return Looks[UISkillElement::GetArrIndex(skill)];
}

UISKills& BuildSkills(SceneObject& parent, const ui::Look& look) {
    SceneObject& list = ui::Group(parent, "skills", look);
    auto& grid = list.Add<GridLayout>();
    grid.columns = 2;
    // Row size plus the gaps: 258 from column to column and 92 from row to row.
    grid.pitch = RowSize + Vec2{10, 12};
    auto& skills = list.Add<UISKills>();
    // Stores the function itself, not a finished row, so the row can be made for whichever skill
    // is passed.
    skills.references.SkillElementPrefab = SkillRow;
    return skills;
}

}  // namespace frelm::home
