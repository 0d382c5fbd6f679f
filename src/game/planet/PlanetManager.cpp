/*
 * Keeps track of which world is being played and builds its globes in the scene. SelectPlanet
 * swaps the loaded point data and sets the world that the other methods work on, so it has to run
 * before CreatePlanetInGame, which in turn must run before GetPlanetBounds. Unlocks, the chosen
 * planet and finished territories are passed on to PlanetsData.
 */
#include "game/planet/PlanetManager.h"

#include "engine/physics/Physics3D.h"
#include "engine/render/Renderer.h"
#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/config/PellomirsConfigs.h"
#include "game/match/Character.h"
#include "game/match/SpawnManager.h"
#include "game/skins/SkinManager.h"

namespace frelm {

void PlanetManager::OnCreate() {
    if (!BecomeRunLong(*this, Instance)) return;
    // Tops up the stored count, one call for each planet short, and takes a negative count as 0.
    // With 6 planets, all of them wanted and 2 unlocked, it makes 4 calls.
    const auto wanted = Tuning().UnlockAllPlanets ? std::ssize(planetList) : 1;
    for (auto count = std::ptrdiff_t{std::max(PlanetsData::GetTotalPlanetUnlocked(), 0)}; count < wanted; ++count)
        PlanetsData::UnlockPlanet();
    for (Planet& planet : planetList) {
        for (Planet::PlanetObject* world : planet.Worlds()) world->UnLoad();
    }
}

void PlanetManager::SelectPlanet(int planetID, int satelliteID) {
    // GetPlanet wraps round the list: with 6 planets, 7 selects the one at index 1, while the
    // stored ID stays 7.
    actualPlanet = &GetPlanet(planetID);
    _actualPlanetID = planetID;
    PlanetsData::SetPlanetSelected(actualPlanet->MainPlanetObject.planetName);
    auto& satellites = actualPlanet->SatelliteObject;
    Planet::PlanetObject& target =
        satelliteID != -1 && !satellites.empty() ? satellites.at(satelliteID) : actualPlanet->MainPlanetObject;
    // Choosing the same world again keeps its data and saves reading the file.
    if (&target == actualPlanetObject) return;
    // Unloaded before the next one loads, so that the points of two worlds are not in memory
    // together.
    if (actualPlanetObject) actualPlanetObject->UnLoad();
    target.Load();
    actualPlanetObject = &target;
}

SceneObject& PlanetManager::CreateGlobe(const std::string& name, Layer layer, MaterialPtr material) const {
    SceneObject& globe = SceneObject::Create(name);
    globe.SetLayer(layer);
    globe.SetLocalScale(actualPlanetObject->planetSize);
    globe.Add<MeshRenderer>(actualPlanetObject->planetMesh, std::move(material));
    return globe;
}

void PlanetManager::CreatePlanetInGame() {
    const MaterialPtr& ground =
        Switches().PlanetSkin ? SkinManager::Instance->CurrentSelectedSkinPlanet().PlanetMaterial : planetMaterial;
    _planetInstance = CreateGlobe("Planet", Layers::Planet, ground);
    // Of the three globes only this one gets a collider, and GetPlanetBounds depends on it. They
    // all share one mesh.
    _planetInstance->Add<MeshCollider>(actualPlanetObject->planetMesh);
    CreateGlobe("Planet", Layers::GameOverCamera, gameoverMaterial);
    CreateGlobe("Minimap", Layers::Minimap, minimapMaterial);
}

Bounds PlanetManager::GetPlanetBounds() const {
    return _planetInstance->Get<MeshCollider>()->GetBounds();
}

const PlanetsData::PlanetData& PlanetManager::GetPlanetData(int planetID, int id) const {
    const Planet& planet = planetList.at(planetID);
    // An id of -1 means the main world. Other numbers out of range throw here, as does a wrong
    // planetID, which is not wrapped as in GetPlanet.
    return GetPlanetData((id == -1 ? planet.MainPlanetObject : planet.SatelliteObject.at(id)).planetName);
}

void PlanetManager::SaveProgression(std::vector<MeshData> meshes, const Territory& zones, Vec2 startPosition) const {
    PlanetsData::AddMesh(Player().Score(), std::move(meshes), zones, startPosition, actualPlanetObject->planetName);
}

int PlanetManager::GetPlanetID(const std::string& planetName) const {
    for (int i = 0; i < std::ssize(planetList); ++i) {
        if (GetPlanetName(i) == planetName) return i;
    }
    // An unknown name counts as the first planet, and so does a satellite's, since only main
    // worlds are compared.
    return 0;
}

std::string PlanetManager::GetPlanetName(int planetID) const {
    return planetID >= 0 && planetID < std::ssize(planetList) ? planetList[planetID].MainPlanetObject.planetName : "";
}

float PlanetManager::GetNextPlanetPrice(int planetID) {
    return Tuning().PlanetPrice.Evaluate(static_cast<float>(planetID));
}

void PlanetManager::UnlockPlanet() const {
    // Stops at the length of the list, so the count does not run past the planets that exist.
    if (PlanetsData::GetTotalPlanetUnlocked() < std::ssize(planetList)) PlanetsData::UnlockPlanet();
}

void Grass::OnFirstFrame() {
    references.Container->SetActive(Tuning().GrassPlanet);
    references.invertedPlan->SetActive(Tuning().GrassPlanet && Tuning().GrassInverted);
}

}  // namespace frelm
