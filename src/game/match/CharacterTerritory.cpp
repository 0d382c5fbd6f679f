// The contestant's ribbon, and the way its changes of territory reach the zone registry.

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/config/Layers.h"
#include "game/config/SoundManager.h"
#include "game/hud/FXManager.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/skins/Skin.h"
#include "game/territory/DebugSphere.h"
#include "game/territory/MirrorCharacter.h"
#include "game/world/DigController.h"
#include "game/world/Trail3D.h"
#include "game/world/WorldMapManager.h"

namespace frelm {

// A ribbon already out is kept, but the clock restarts; AddZone takes the pitch of its sound from
// it.
void Character::OnZoneExit() {
    if (!trail3D) StartDrawing();
    _timeExitZone = Time::Now();
}

void Character::OnZoneEnter() {
    references.DigController->Clear();
    _killInARow = 0;
}

// Others recognise the ribbon by what is set here: OnTriggerEnter goes by the layer, TouchTrail by
// the Owner.
frelm::Trail3D& Character::CreateTrail() {
    constexpr float PlayerRibbonHeight = 0.2f;
    trail3D = Instantiate(references.trail3DPrefab, nullptr, [this](SceneObject& object) {
                  auto& trail = *object.Get<frelm::Trail3D>();
                  trail.Owner = this;
                  if (!IA) trail.shapeSizeUp = PlayerRibbonHeight;
                  object.SetLayer(IA ? Layers::Trail : Layers::TrailMainPlayer);
              }).Get<frelm::Trail3D>();
    if (const MaterialPtr& custom = ColorItem->CustomTrailMaterial) {
        trail3D->SetMaterials(custom, custom);
    } else {
        trail3D->SetColor(ColorItem->zoneColor);
    }
    return *trail3D;
}

void Character::StartDrawing() {
    // The ribbon has no parent, so one made by a doomed contestant would be left behind.
    if (Object().IsDoomed()) return;
    _drawing = true;
    _exitPoint = Object().Position();
    if (trail3D) return;
    CreateTrail().StartDrawing(*references.playerContainer);
    ToggleSkinPlanetTrailEffect(true);
}

void Character::StopDrawing() {
    _drawing = false;
    references.GrassFXLineRenderer->points.clear();
    // The member is emptied before the ribbon is destroyed, so this may be called again, or with
    // no ribbon at all, as Respawn does after Die.
    if (const auto trail = std::exchange(trail3D, nullptr)) {
        trail->StopDestroy();
        trail->Object().Destroy();
    }
    ToggleSkinPlanetTrailEffect(false);
}

void Character::RedrawTrail(Vec3 hitPosition) {
    // The sections are copied before the old ribbon goes. Those from the start up to the one
    // nearest the hit are kept: of ten, with the fourth nearest, four remain.
    auto kept = trail3D->PointAndRotations();
    const auto nearest = std::ranges::min_element(
        kept, {}, [hitPosition](const auto& section) { return Distance(section.Point, hitPosition); });
    if (nearest != kept.end()) kept.erase(nearest + 1, kept.end());
    trail3D->Object().Destroy();
    CreateTrail().Follow(*references.playerContainer);
    trail3D->RedrawFromList(kept);
}

void Character::AddZone(FlatZone& zone) {
    constexpr double QuietStart = 1.5;
    // Read before the zone is appended. A capture may add several zones in one frame, and only the
    // first is to be heard.
    const bool firstOfCapture = addFlatZones.empty();
    addFlatZones.emplace_back(zone);
    QueueDelivery();
    DebugSphere::Instance->DrawSphere(zone.ZonePoints(), "CreatedZone");
    GameManager::Instance->CollectCoinsInZone(*this);
    // The start shape is added in the first moments and should make no sound.
    if (IA || !firstOfCapture || Time::Now() - _timeStart < QuietStart) return;

    // The longer the outing, the higher the note.
    SoundManager::Instance->Play(&Sounds::ExitZone, false,
                                 0.5f + Clamp01(static_cast<float>(Time::Now() - _timeExitZone) / 5), 0.1f);
    SoundManager::Instance->StopOutOfZone();
    FXManager::Instance->PlopPlayerParts(ColorItem->mainColor, references.playerContainer->Position(),
                                         references.playerContainer->Rotation());
}

// Unlike AddZone, this takes over ready zones: it sets their owner, skips empty handles, and plays
// no sound and collects no coins.
void Character::AddListToFlatZones(const std::vector<Handle<FlatZone>>& zones) {
    for (const auto& zone : zones) {
        if (zone) addFlatZones.emplace_back(zone)->Owner = this;
    }
    QueueDelivery();
}

void Character::RemoveZone(FlatZone& zone) {
    // The flag keeps a zone from being listed twice. Nothing is queued here; the removal goes out
    // with the next delivery of either kind.
    if (!std::exchange(zone.Destroyed, true)) removeFlatZones.emplace_back(zone);
}

void Character::QueueDelivery() {
    references.DigController->Clear();
    // While a delivery is waiting no second one is started, so later changes in the same frame
    // join it.
    if (!worldManagerEvent) worldManagerEvent = StartRoutine(DeliverOwnZones());
}

Routine Character::DeliverOwnZones() {
    co_await NextFrame{};
    // Emptied even if the contestant has died, whereas removals are taken only when delivered. A
    // player waiting for a revive still counts, because its ground remains on the map.
    const auto added = std::exchange(addFlatZones, {});
    if (!_dead || _waitingForRespawn)
        WorldMapManager::Instance->RefreshFlatZones(*this, added, std::exchange(removeFlatZones, {}), false);
}

// On the rival, so that it is delivered even should the one who cut die first.
void Character::SubstractZone(Character& rival) {
    rival.StartRoutine(rival.DeliverCut());
}

// Sends all the zones rather than just the added ones. They are read a frame later, when the cut
// has been made.
Routine Character::DeliverCut() {
    co_await NextFrame{};
    if (!_dead || _waitingForRespawn)
        WorldMapManager::Instance->RefreshFlatZones(*this, references.MirrorCharacter->Zones(),
                                                    std::exchange(removeFlatZones, {}), true);
}

// Only the objects are switched off; the twin keeps its list of zones.
void Character::HideFlatZones() const {
    for (const auto& zone : references.MirrorCharacter->Zones()) zone->Object().SetActive(false);
}

}  // namespace frelm
