/*
 * Reads models.json into lists of parts and bakes a list into a single mesh when it is first asked
 * for. The part lists, the basic shapes and the finished meshes live together in one Library,
 * which Run::State hands out. ReadPart settles includes and mirrored twins while loading, so
 * GetMesh has only a flat list to walk. Show puts the result on an object with the shared plain
 * material.
 */
#include "engine/render/Model.h"

#include <fmt/core.h>

#include "engine/render/Primitives.h"
#include "engine/scene/Run.h"
#include "engine/storage/Resources.h"

namespace frelm::Models {
namespace {

// The colour is either fixed or a pointer to the Livery member to look up when the mesh is built,
// so one list serves differently coloured wearers.
struct Part {
    int shape;
    std::variant<Color, Color Livery::*> color;
    Vec3 at;
    Vec3 size;
    Vec3 turn;
};

struct Library {
    Library() {
        Resources::Load("models.json", [this](const JsonReader& file) {
            for (const auto& [name, parts] : file.Members()) {
                for (const JsonReader& part : parts.Items()) ReadPart(part, models[name]);
            }
        });
    }

    void ReadPart(const JsonReader& entry, std::vector<Part>& parts) const {
        if (entry.Has("include")) {
            // The model being read is in the map already, as models[name] made its entry before
            // this call. The address test therefore catches a model that includes itself, whose
            // list would otherwise be inserted into itself.
            const auto other = models.find(entry["include"].As<std::string>());
            if (other == models.end() || &other->second == &parts) entry["include"].Fail("is not an earlier model");
            parts.insert(parts.end(), other->second.begin(), other->second.end());
            return;
        }
        // The names stand in the order of the shapes array, which this number indexes.
        Part part{entry["shape"].OneOf<int>({"box", "ball", "globe", "cylinder", "cone", "diamond"}), &Livery::main,
                  entry.Or("at", Vec3::Zero), entry["size"].As<Vec3>(), entry.Or("turn", Vec3::Zero)};
        const auto color = entry["color"].As<std::string>();
        if (color == "shade") {
            part.color = &Livery::shade;
        } else if (color != "main") {
            part.color = entry["color"].As<Color>();
        }
        parts.push_back(part);
        if (!entry.Or("mirror", false)) return;
        part.at.x = -part.at.x;
        // A reflection in x keeps the turn about x and reverses the other two: {10, 20, 30}
        // becomes {10, -20, -30}.
        part.turn = Scale(part.turn, {1, -1, -1});
        parts.push_back(part);
    }

    const Mesh shapes[6] = {Primitives::RoundedBox(), Primitives::Sphere(12, 7), Primitives::Sphere(32, 16),
                            Primitives::Cylinder(),   Primitives::Cylinder(0),   Primitives::Diamond()};
    std::map<std::string, std::vector<Part>> models;
    std::map<std::string, MeshPtr> meshes;
};

}  // namespace

bool Exists(const std::string& name) {
    return Run::State<Library>().models.contains(name);
}

const MeshPtr& GetMesh(const std::string& name, Livery livery) {
    Library& library = Run::State<Library>();
    if (!Exists(name)) throw DataError(fmt::format("models.json: there is no model {}", name));
    MeshPtr& mesh = library.meshes[fmt::format("{} {} {} {}", name, livery.main.r, livery.main.g, livery.main.b)];
    if (mesh) return mesh;
    mesh = std::make_shared<Mesh>();
    for (const Part& part : library.models[name]) {
        const Color* own = std::get_if<Color>(&part.color);
        mesh->AddMesh(library.shapes[part.shape], part.at, Quat::Euler(part.turn), part.size,
                      own ? *own : livery.*std::get<1>(part.color));
    }
    return mesh;
}

MeshRenderer& Show(SceneObject& object, const std::string& name, Livery livery) {
    return object.Add<MeshRenderer>(GetMesh(name, livery), PlainMaterial());
}

}  // namespace frelm::Models
