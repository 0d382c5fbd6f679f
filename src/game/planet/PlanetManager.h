#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/planet/Planet.h"
#include "game/planet/PlanetsData.h"

namespace frelm {

// Owns the planets for the run, and holds the point data of the one world that is selected.
class PlanetManager : public Component {
public:
    static inline Handle<PlanetManager> Instance;

    std::vector<Planet> planetList;
    Planet* actualPlanet = nullptr;
    Planet::PlanetObject* actualPlanetObject = nullptr;
    bool unlock100PercentPlanet = false;
    MaterialPtr planetMaterial;
    MaterialPtr minimapMaterial;
    MaterialPtr gameoverMaterial;
    bool StartFromBest = false;

    // A satellite of -1, or any of a planet that has none, means the main world.
    void SelectPlanet(int planetID, int satelliteID);
    bool IsSatellite() const { return !IsMainPlanet(); }
    bool IsMainPlanet() const { return !actualPlanet || actualPlanetObject == &actualPlanet->MainPlanetObject; }
    int ActualPlanetID() const { return _actualPlanetID; }

    // The planet with its collider, its copy for the end screen, and the minimap's.
    void CreatePlanetInGame();
    const Handle<SceneObject>& PlanetInstance() const { return _planetInstance; }
    Bounds GetPlanetBounds() const;

    const PlanetsData::PlanetData& GetPlanetData() const { return GetPlanetData(actualPlanetObject->planetName); }
    const PlanetsData::PlanetData& GetPlanetData(int planetID, int id) const;
    static const PlanetsData::PlanetData& GetPlanetData(const std::string& planetName) {
        return PlanetsData::GetData(planetName);
    }
    // With the player's score.
    void SaveProgression(std::vector<MeshData> meshes, const Territory& zones, Vec2 startPosition) const;

    Planet& GetPlanet(int planetID) { return planetList[static_cast<std::size_t>(planetID) % planetList.size()]; }
    Planet* GetPlanet() const { return actualPlanet; }
    Planet::PlanetObject* GetActualPlanetObject() const { return actualPlanetObject; }
    int GetPlanetID() const { return GetPlanetID(actualPlanet->MainPlanetObject.planetName); }
    int GetPlanetID(const std::string& planetName) const;
    std::string GetPlanetName(int planetID) const;
    static float GetNextPlanetPrice(int planetID);
    void UnlockPlanet() const;

    void OnCreate() override;

private:
    SceneObject& CreateGlobe(const std::string& name, Layer layer, MaterialPtr material) const;

    Handle<SceneObject> _planetInstance;
    int _actualPlanetID = 0;
};

// The main world or satellite that is selected.
inline const Planet::PlanetObject& ActualWorld() {
    return *PlanetManager::Instance->actualPlanetObject;
}

// Shows the grass dressing of the match that the tuning asks for.
class Grass : public Component {
public:
    struct References {
        SceneObject* invertedPlan = nullptr;
        SceneObject* Container = nullptr;
    } references;

    void OnFirstFrame() override;
};

class PlanetsList : public Component {};

}  // namespace frelm
