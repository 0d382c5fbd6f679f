#pragma once

#include <map>

#include "engine/render/Renderer.h"
#include "engine/scene/WorkResults.h"
#include "game/planet/PlanetsData.h"
#include "geometry/Triangulation.h"

namespace frelm {

class Character;
class FlatZone;
class Zone3D;

// Maps every flat zone of the match to the body that shows it, and so knows the scores.
class WorldMapManager : public Component {
public:
    using FlatZones = std::vector<Handle<FlatZone>>;

    static inline Handle<WorldMapManager> Instance;

    // Rebuilds the changed zones. When all their slabs exist they grow in (at once, for a cut), the removed ones go,
    // and the score and the decorations follow. A rebuild of this contestant that is still pending is shown as it
    // stands.
    void RefreshFlatZones(Character& character, FlatZones changed, const FlatZones& removed, bool isCutted);
    void RemovePlayer(Character& character, const FlatZones& zones);

    float GetSurfaceSize(const Character& character) const;
    float GetScorePercent(const Character& character) const;  // 0..1
    static PointPtr GetPointAtUVCoordinate(Vec2 uv, bool extendToNeighbourCells);

    // Hands the meshes for the progress file to the conductor: at once after a win, else from a thread of their own.
    void CalculateFinishMeshes(float score);
    void Generate100PercentZone();
    void SetMainPlayerZoneLayer(Layer layer);
    const Handle<MeshRenderer>& EndZoneRenderer() const { return _endZoneRenderer; }

    void OnCreate() override { Instance = this; }
    void Update() override;
    void OnDestroy() override;

private:
    struct Calculation {
        Handle<Character> character;
        bool IsCutted = false;
        bool canceled = false;
        std::size_t CalculationDone = 0;
        std::vector<Handle<Zone3D>> zones;
        std::vector<Handle<Zone3D>> removed;
    };

    void OnSlabFinished(Calculation& calculation);
    void OnCalculationComplete(const Calculation& calculation);
    void Cancel(Character& character);
    std::vector<Zone3D*> BodiesOf(const Character& character) const;

    std::map<Handle<FlatZone>, Handle<Zone3D>> zone3D;
    std::map<Handle<Character>, std::shared_ptr<Calculation>> calculations;
    std::shared_ptr<const VertexList> _planetPoints;
    Handle<MeshRenderer> _endZoneRenderer;
    WorkResults<std::vector<MeshData>> meshThreadInfoQueue;
};

}  // namespace frelm
