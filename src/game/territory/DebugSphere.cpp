/*
 * Sorts debug markers into current and history containers, one pair for cuts and one for the rest,
 * and draws a mesh's texture layout as a flat model.
 */
#include "game/territory/DebugSphere.h"

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "game/match/Character.h"

namespace frelm {

void DebugSphere::OnFirstFrame() {
    _debugContainer = SceneObject::Create("Debug");
    _debugCutContainer = SceneObject::Create("DebugCut");
    _debugContainerHistory = SceneObject::Create("DebugHistory");
    _debugCutContainerHistory = SceneObject::Create("DebugCutHistory");
    _debugContainerHistory->SetActive(false);
    _debugCutContainerHistory->SetActive(false);
}

void DebugSphere::Clear() {
    if (!_currentPlayer || _currentPlayer->IA) return;
    SceneObject& history = _cutInUse ? *_debugCutContainerHistory : *_debugContainerHistory;
    // The old history is destroyed before the current markers move in, or they would go with it.
    for (const auto& marker : history.Children()) marker->Destroy();
    const auto markers = (_cutInUse ? _debugCutContainer : _debugContainer)->Children();
    for (const auto& marker : markers) marker->SetParent(&history);
}

void DebugSphere::SetCurrentCharacter(Character& character) {
    _currentPlayer = character;
}

void DebugSphere::BeginCut(Character& victim) {
    // Clear reads both the character and the choice of container, so both are set before it.
    SetCurrentCharacter(victim);
    SetDebugContainer(1);
    Clear();
}

void DebugModel::OnFirstFrame() {
    if (!mesh) return;
    std::vector<Vec3> vertices;
    for (const Vec2 uv : mesh->Uvs()) {
        // Each vertex takes its place from its uv, in the same order, so the normals and triangles
        // still match by index.
        vertices.push_back(ToVec3(uv));
        Log::Info("new mesh ({}, {}, 0)", uv.x, uv.y);
    }
    const auto flat = std::make_shared<Mesh>();
    flat->Set(vertices, mesh->Normals(), mesh->Triangles());
    SceneObject::Create("Model").Add<MeshRenderer>(flat, PlainMaterial());
}

}  // namespace frelm
