/*
 * Hands out the object recipes that a match's managers spawn and pool.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace frelm::MatchTemplates {

Template Contestant();
Template Twin();
Template TrailPiece();
Template Coin();
Template Gem();
Template Marker();

}  // namespace frelm::MatchTemplates
