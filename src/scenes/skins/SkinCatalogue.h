#pragma once

#include "engine/storage/Json.h"
#include "game/skins/SkinManager.h"

namespace frelm {

// Both throw a DataError for a document that the game could not be played with.

// Fills the four catalogue lists from a document like the asset skins.json.
void ReadSkinCatalogue(const JsonReader& file, SkinManager::References& references);
// Adds a child with an achievement for each entry of a document like the asset achievements.json.
void ReadAchievements(const JsonReader& file, SceneObject& parent);

}  // namespace frelm
