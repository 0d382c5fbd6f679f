#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "geometry/Point.h"

// Aids for looking into the geometry.
namespace frelm {

class Character;

// The board on which the geometry pins labelled points. It keeps the containers for markers, and draws none.
class DebugSphere : public Component {
public:
    static inline Handle<DebugSphere> Instance;

    void DrawSphere(const PointList& /*points*/, std::string_view /*label*/) {}
    void DrawSphere(const Point& /*point*/, std::string_view /*label*/, float /*radius*/,
                    std::optional<Color> /*color*/ = {}) {}
    // For the player only: moves the markers in use into their history, dropping what that held.
    void Clear();
    void SetCurrentCharacter(Character& character);
    void SetDebugContainer(int cut) { _cutInUse = cut != 0; }
    void BeginCut(Character& victim);

    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

private:
    Handle<Character> _currentPlayer;
    Handle<SceneObject> _debugContainer, _debugCutContainer, _debugContainerHistory, _debugCutContainerHistory;
    bool _cutInUse = false;
};

// Shows a mesh laid out flat in its texture space.
class DebugModel : public Component {
public:
    MeshPtr mesh;

    void OnFirstFrame() override;
};

class DebugPoint : public Component {
public:
    PointPtr Point;
};

}  // namespace frelm
