#pragma once

#include "engine/motion/Tween.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Renderer.h"
#include "game/territory/FlatZone.h"
#include "geometry/Triangulation.h"

namespace frelm {

// The body of one flat zone on the planet: a raised slab, whose area counts for the score, and a wall round it that
// rays can hit. A changed zone gets a new body, which grows in over the old one.
class Zone3D : public Component {
public:
    Handle<Zone3D> oldZone;  // goes when this one has grown in, or with it
    float surfaceSize = 0;   // the replaced body's, until the slab exists
    Tween animationTween;
    Tween destroyTween;

    const Handle<frelm::FlatZone>& FlatZone() const { return _flatZone; }
    const Mesh& BodyMesh() const { return *body_renderer->mesh; }
    const Mesh& SideMesh() const { return *side_renderer->mesh; }
    SceneObject& SideObject() const { return side_renderer->Object(); }

    // The wall is there at once; `completed` runs when the slab is. If that cannot be made, the old one stands in.
    void Generate(frelm::FlatZone& flatZone, std::shared_ptr<const VertexList> planetPoints,
                  std::function<void()> completed);
    // Grows in over that time, replacing `oldZone`; at once for 0 or less.
    void Animation(float time);
    void Kill();

    // The outline that slab and wall follow: on the mesh exactly at the seam, and with no edge so long that it would
    // cut through the planet.
    static PointList AddOutsideWorldPointForJunction(const PointList& outline);

    void OnDestroy() override;

private:
    void GenerateSide(const PointList& outline, float displacement);
    void ShowSlab(const std::optional<Geometry>& geometry);
    MeshRenderer& AddSlabCopy(const std::string& name, Layer layer, Material material);
    void ChangeZoneOwner();
    void SetRise(float slab, float wall);
    void DestroyZoneAnimation();
    void Replace();

    Handle<frelm::FlatZone> _flatZone;
    Color playerColor;
    Handle<MeshRenderer> body_renderer;
    Handle<MeshRenderer> side_renderer;
    Handle<MeshRenderer> minimap_renderer;
    Handle<MeshCollider> meshCollider;
    MeshPtr _debug_body_msh;
    bool _hasGrownIn = false;
};

}  // namespace frelm
