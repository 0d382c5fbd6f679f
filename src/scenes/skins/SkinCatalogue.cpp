/*
 * Turns two JSON documents into game data: skins, start shapes and planet skins for the lists of
 * the SkinManager, and achievement components under a parent object. ReadSkinCatalogue checks the
 * ids first, then reads list after list, and last checks that there is enough to choose from. The
 * three entry readers share ReadOwnership and get their icons, materials and templates from
 * SkinLooks. A bad entry ends the reading with an exception, and what was appended before it stays
 * in the lists.
 */
#include "scenes/skins/SkinCatalogue.h"

#include <set>

#include "engine/storage/Resources.h"
#include "game/skins/AchievementKinds.h"
#include "kit/theme/Theme.h"
#include "scenes/skins/SkinLooks.h"

namespace frelm {
namespace {

// The home screen halves a creature's scale.
constexpr float CreatureHomeScale = 2;
constexpr float MatchDotsAcross = 42;
constexpr float HomeDotsAcross = 36;

// Serves Skin and PlanetSkin alike, as both have these four members. An entry without "unlock"
// keeps the default mode of its type, and a price left out is 0.
template <class Entry>
Entry ReadOwnership(const JsonReader& entry) {
    Entry result;
    entry.Read("id", result.id);
    if (entry.Has("unlock")) result.unlockMode = entry["unlock"].OneOf<Skin::SkinUnlockMode>({"Free", "Achievement"});
    result.PriceAchievement = entry.Or("price", 0);
    result.PriceRaw = entry.Or("rawPrice", 0);
    return result;
}

// The name comes apart from the field because planet skins have the model as the key and its
// weight as the value; a failure is still reported at that member.
std::string CheckedModel(std::string name, const JsonReader& field) {
    if (!Models::Exists(name)) field.Fail("names no model");
    return name;
}

std::string ReadModel(const JsonReader& field) {
    return CheckedModel(field.As<std::string>(), field);
}

void ReadSkills(const JsonReader& skills, Skin& skin) {
    skin.Speed = skills.Or("speed", 0);
    skin.Fever = skills.Or("fever", 0);
    skin.Magnet = skills.Or("magnet", 0);
    skin.PassiveEarning = skills.Or("earning", 0);
}

// Free skins and the others part ways here: a free one is a still figure at scale 1, any other is
// an animated creature. IsFree can be asked only after ReadOwnership has read the mode.
Skin ReadColor(const JsonReader& entry, int order) {
    auto skin = ReadOwnership<Skin>(entry);
    skin.order = order;
    skin.homeScreenScale = skin.IsFree() ? 1 : CreatureHomeScale;

    // A creature may be too pale to colour a territory or a gauge, so those have a colour of their own.
    const auto coat = entry["color"].As<Color>();
    // The shadow and UI colours below derive from this one, so they follow "zone" where it is
    // given, while the model and its icon keep the coat.
    skin.mainColor = skin.zoneColor = entry.Or("zone", coat);
    skin.shadowColor = ui::Darker(skin.mainColor);
    skin.UIColor = ui::ContrastTo(skin.mainColor);

    const std::string model = ReadModel(entry["model"]);
    // At 1 the shade is the fully darkened coat; a creature's goes 70 percent of the way there.
    const Models::Livery livery{coat, Lerp(coat, ui::Darker(coat), skin.IsFree() ? 1 : 0.7f)};
    skin.SkinCubePrefab = SkinLooks::Figure(model, livery, !skin.IsFree());
    skin.skinIcon = SkinLooks::FigureIcon(skin.id, model, livery);

    if (entry.Has("skills")) ReadSkills(entry["skills"], skin);
    if (entry.Has("trail"))
        skin.CustomTrailMaterial =
            SkinLooks::StripedTrail(entry["trail"]["color"].As<Color>(), entry["trail"]["stripe"].As<Color>());
    if (entry.Has("decorations")) {
        for (const JsonReader& prop : entry["decorations"].Items())
            skin.ECSSkinPrefabs.push_back(SkinLooks::Decoration(ReadModel(prop), false));
    }
    return skin;
}

Skin ReadShape(const JsonReader& entry) {
    constexpr float IconScale = 128;
    auto shape = ReadOwnership<Skin>(entry);
    shape.skinType = Skin::SkinType::ShapeStart;
    const std::string file = "shapes/" + entry["outline"].As<std::string>() + ".txt";
    shape.shapeData = Resources::Text(file);
    // The parse is only a check, and its result is dropped. Doing it here lets the message name
    // the file, which the parser is not told.
    try {
        SkinManager::ReadOutline(shape.shapeData);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
    shape.shapeReverse = entry.Or("reverse", false);
    shape.shapeScale = entry.Or("scale", 1.0f);
    // GetPositionArray takes the whole shape, so the outline, direction and scale are set before
    // this call.
    shape.skinIcon = shape.shapeIcon = SkinLooks::ShapeIcon(shape.id, SkinManager::GetPositionArray(shape, IconScale));
    return shape;
}

PlanetSkin ReadPlanetSkin(const JsonReader& entry) {
    auto skin = ReadOwnership<PlanetSkin>(entry);
    SkinLooks::Landscape landscape{skin.id, entry["ground"].As<Color>(), entry["dots"].As<Color>()};
    // Each member feeds two lists: with "tree": 3 and "rock": 1, landscape.props gets both names,
    // and ECSSkinDatas gets 3 with the tree's template and 1 with the rock's.
    for (const auto& [model, weight] : entry["decorations"].Members()) {
        landscape.props.push_back(CheckedModel(model, weight));
        skin.ECSSkinDatas.push_back({weight.As<int>(), SkinLooks::Decoration(model, true)});
    }
    // PropAt takes an index modulo the number of props, so an empty list has to be refused before
    // the looks below are made.
    if (landscape.props.empty()) entry["decorations"].Fail("is empty");

    entry.Read("text", skin.HomeTextColor);
    skin.density = entry.Or("density", skin.density);
    skin.Icon = SkinLooks::LandscapeIcon(landscape);
    skin.PlanetMaterial = SkinLooks::Ground(landscape, MatchDotsAcross);
    skin.HomePlanetMat = SkinLooks::Ground(landscape, HomeDotsAcross);
    skin.HomeSkinPrefab = SkinLooks::HomeScenery(landscape);
    skin.HomeMap = SkinLooks::MapTile(landscape);
    skin.TrailEffectPrefab = SkinLooks::Streak(skin.id, entry["trail"].As<Color>());
    skin.ParticleEffectsPrefabs = {SkinLooks::Dust(skin.id, entry["particles"].As<Color>())};
    return skin;
}

// Ids end up in store products, which ignore case, and in the dotted names of widgets and dots.
void CheckIds(const JsonReader& file) {
    // One set serves all the lists, so a colour and a planet skin cannot share a product. The
    // empty id is allowed for planet skins only, and there just once, because it enters the set
    // too.
    std::set<std::string> products;
    for (const auto& [name, list] : file.Members()) {
        for (const JsonReader& entry : list.Items()) {
            const auto id = entry["id"].As<std::string>();
            if (id.empty() && name != "planetSkins") entry["id"].Fail("is empty");
            if (id.find('.') != std::string::npos) entry["id"].Fail("holds a dot");
            if (!products.insert(SkinManager::ProductId(id)).second) entry["id"].Fail("is used twice");
        }
    }
}

// What the draws and the fallbacks rely on.
void CheckChoices(const JsonReader& file, const SkinManager::References& lists) {
    if (std::ranges::count_if(lists.colorData, &Skin::IsFree) < 2) file["colors"].Fail("needs two free entries");
    if (std::ranges::none_of(lists.StartZones, &Skin::IsFree)) file["playerShapes"].Fail("needs a free entry");
    if (lists.IAStartZones.size() < 2) file["botShapes"].Fail("needs two entries");
    // The size is tested first, so front() is never asked of an empty list.
    if (lists.planetSkins.size() < 2 || !lists.planetSkins.front().id.empty())
        file["planetSkins"].Fail("needs two entries, the first with the empty id");
}

// Adds the component that the entry's kind names; two of the kinds need a further field for their
// constructor. An unknown kind falls through to Fail, which has to throw, as there is nothing to
// return.
Achievement& AddKind(const JsonReader& entry, SceneObject& object) {
    using namespace Achievements;
    const auto kind = entry["kind"].As<std::string>();
    if (kind == "AllTimeScore") return object.Add<AllTimeScore>();
    if (kind == "ConsecutiveDays") return object.Add<ConsecutiveDays>();
    if (kind == "KillX") return object.Add<KillX>();
    if (kind == "KillXPlayer")
        return object.Add<KillXPlayer>(entry["type"].OneOf<KillXPlayer::AchType>({"ALLTIME", "PERGAME"}));
    if (kind == "Kingslayer") return object.Add<Kingslayer>();
    if (kind == "MapXpc") return object.Add<MapXpc>();
    if (kind == "Multikill") return object.Add<Multikill>();
    if (kind == "PacificMapXpc") return object.Add<PacificMapXpc>();
    if (kind == "PlayXGames") return object.Add<PlayXGames>();
    if (kind == "Revive") return object.Add<Revive>();
    if (kind == "ScoreOnPlanet") return object.Add<ScoreOnPlanet>(entry["planet"].As<int>());
    if (kind == "TimeOutsideZone") return object.Add<TimeOutsideZone>();
    if (kind == "UnlockXPlanets") return object.Add<UnlockXPlanets>();
    if (kind == "UnlockXSatellites") return object.Add<UnlockXSatellites>();
    entry["kind"].Fail("is no kind of achievement");
}

}  // namespace

void ReadSkinCatalogue(const JsonReader& file, SkinManager::References& references) {
    // Comes before the readers because they build the names of icons and templates from the ids.
    CheckIds(file);
    // The size before the append is the entry's order: 0, 1, 2 and so on for a list that starts
    // out empty.
    for (const JsonReader& entry : file["colors"].Items())
        references.colorData.push_back(ReadColor(entry, static_cast<int>(references.colorData.size())));
    for (const JsonReader& entry : file["playerShapes"].Items()) references.StartZones.push_back(ReadShape(entry));
    for (const JsonReader& entry : file["botShapes"].Items()) references.IAStartZones.push_back(ReadShape(entry));
    for (const JsonReader& entry : file["planetSkins"].Items()) references.planetSkins.push_back(ReadPlanetSkin(entry));
    CheckChoices(file, references);
}

void ReadAchievements(const JsonReader& file, SceneObject& parent) {
    Build([&] {
        for (const JsonReader& entry : file.Items()) {
            Achievement& achievement = AddKind(entry, parent.AddChild("Achievement"));
            entry.Read("skin", achievement.unlockableSkinId);
            entry.Read("description", achievement.description);
            entry.Read("objective", achievement.objective);
            for (const JsonReader& key : entry["keys"].Items())
                achievement.keysToUse.push_back(key.OneOf<AchievementKeys>(AchievementKeyNames()));
        }
    });
}

}  // namespace frelm
