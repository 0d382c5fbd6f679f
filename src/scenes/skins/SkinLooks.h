#pragma once

#include <string>
#include <vector>

#include "engine/render/Model.h"
#include "game/skins/PlanetSkin.h"

// The templates, materials and icons that the catalogue's entries are dressed with. Models go by name.
namespace frelm::SkinLooks {

Template Figure(const std::string& model, Models::Livery livery, bool animated);
Sprite FigureIcon(const std::string& id, const std::string& model, Models::Livery livery);
// A white silhouette of points in shape space.
Sprite ShapeIcon(const std::string& id, const std::vector<Vec2>& outline);
MaterialPtr StripedTrail(Color color, Color stripe);
// To stand in a territory. Decorations are placed at that height, so one for the bare planet is lowered from it.
Template Decoration(const std::string& model, bool onBareGround);

struct Landscape {
    std::string id;
    Color ground;
    Color dots;
    std::vector<std::string> props;  // at least one
};

MaterialPtr Ground(const Landscape& landscape, float dotsAcross);
Sprite LandscapeIcon(const Landscape& landscape);
Template HomeScenery(const Landscape& landscape);
Template MapTile(const Landscape& landscape);
Template Streak(const std::string& id, Color color);
Template Dust(const std::string& id, Color color);

}  // namespace frelm::SkinLooks
