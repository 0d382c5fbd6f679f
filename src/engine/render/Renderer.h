#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

class Camera;

struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One;
    Color tint;
    bool castsShadow = false;
};

// Something that is drawn while it runs. It does the work of drawing only when a picture is asked for.
class Renderer : public Component {
public:
    static const std::vector<Renderer*>& All();

    // An overlay is drawn last, in screen pixels, and gets no camera.
    virtual bool IsOverlay() const { return false; }
    virtual void Collect(const Camera* camera, std::vector<DrawItem>& items) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _listedAt = 0;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer(MeshPtr shown, MaterialPtr look) : mesh(std::move(shown)), material(std::move(look)) {}

    MeshPtr mesh;
    MaterialPtr material;
    std::optional<Color> propertyColor;  // multiplies the material's "_Color" for this renderer alone
    bool castShadows = false;

    Bounds GetBounds() const;  // in the world
    void Collect(const Camera* camera, std::vector<DrawItem>& items) override;
};

// A band through points of the world, turned towards the camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    float startWidth = 1;
    float endWidth = 1;
    Color color;

    void Collect(const Camera* camera, std::vector<DrawItem>& items) override;

private:
    Mesh _mesh;
};

// A line through where its object has been of late.
class TrailRenderer : public LineRenderer {
public:
    float seconds = 0.5f;

    void Clear() { points.clear(); }
    void LateUpdate() override;
};

}  // namespace frelm
