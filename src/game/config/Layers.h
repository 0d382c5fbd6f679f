/*
 * Keeps the names of the scene's layers and tags in one place, as inline constants shared by all
 * files that include them.
 */
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace frelm::Layers {

// The one layer built without a name.
inline const Layer Default;
inline const Layer Planet{"Planet"};
inline const Layer Zone2D{"Zone2D"};
inline const Layer Zone3D{"Zone3D"};
inline const Layer Trail{"Trail"};
inline const Layer TrailMainPlayer{"TrailMainPlayer"};
inline const Layer TrailCollider{"TrailCollider"};
inline const Layer Minimap{"Minimap"};
inline const Layer MinimapZone{"MinimapZone"};
inline const Layer Coins{"Coins"};
inline const Layer Dig{"Dig"};
inline const Layer TransparentFX{"TransparentFX"};
inline const Layer AllCameras{"AllCameras"};
// The text has a space that the identifier cannot have.
inline const Layer GameOverCamera{"GameOver Camera"};

}  // namespace frelm::Layers

namespace frelm::Tags {

// Tags are plain text, separate from the layers even where both use a word such as
// "TrailCollider".
inline constexpr std::string_view Zone = "Zone";
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view FeverBonus = "FeverBonus";
inline constexpr std::string_view TrailCollider = "TrailCollider";

}  // namespace frelm::Tags
