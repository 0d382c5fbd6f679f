#include "game/world/DigController.h"

#include "engine/physics/Physics3D.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/match/Character.h"
#include "game/skins/Skin.h"
#include "game/world/Zone3D.h"

namespace frelm {
namespace {

constexpr float GroundReach = 10;
constexpr float NearReach = 1;
constexpr float EntryReach = 5;

DigSide Other(DigSide side) {
    return side == DigSide::Left ? DigSide::Right : DigSide::Left;
}

}  // namespace

SceneObject& DigController::Container() {
    if (!container) container = SceneObject::Create(references.Owner->Object().name + " Dig Container");
    return *container;
}

void DigController::OnDestroy() {
    Clear();
    if (container) container->Destroy();
}

std::optional<DigController::WallFoot> DigController::Raycast(Vec3 origin, Vec3 direction, float length,
                                                              const FlatZone& zone) const {
    for (const RaycastHit& wall : Physics::RaycastAll(origin, direction, length, Layers::Zone3D)) {
        const auto* body = wall.collider->Object().GetInParents<Zone3D>();
        if (!body || body->FlatZone() != &zone) continue;
        const RaycastHit ground = Physics::Raycast(wall.point, -_step.up, GroundReach, Layers::Planet);
        if (ground) return WallFoot{ground.point, wall.normal};
    }
    return {};
}

// The short ray comes first, as the long one may meet another stretch of a winding outline.
std::optional<DigController::WallFoot> DigController::RaycastThrough(Vec3 place, Vec3 direction, float reach,
                                                                     const FlatZone& zone) const {
    const auto foot = Raycast(place - direction * NearReach, direction, 2 * NearReach, zone);
    return foot || reach <= NearReach ? foot : Raycast(place - direction * reach, direction, 2 * reach, zone);
}

void DigController::MaskWallAt(Dig& dig, const std::optional<WallFoot>& foot) const {
    if (foot) dig.AddPointToMaskSide(foot->position, _step.up, foot->outward);
}

// From one edge towards the other, for as far as the wall is near.
void DigController::MaskWallAcross(Dig& dig, DigSide from, Vec3 direction) const {
    constexpr int Probes = 10;
    for (int i = 0; i <= Probes; ++i) {
        const Vec3 place =
            Lerp(EdgeOn(from).Position(), EdgeOn(Other(from)).Position(), static_cast<float>(i) / Probes);
        const auto foot = RaycastThrough(place, direction, NearReach, *dig.FlatZone());
        if (!foot) return;
        MaskWallAt(dig, foot);
    }
}

void DigController::UpdateProcess(Vec3 position, Vec3 up, Vec3 right) {
    _step = {position, up, right};
    for (auto entry = digs.begin(); entry != digs.end();) {
        const auto& [zone, dig] = *entry;
        if (!zone) {  // a zone that is gone reports no exit
            oldDigs.push_back(std::move(digs.extract(entry++).mapped()));
            if (digs.empty()) StopParts();
            continue;
        }
        dig->AddPoint(_step);
        if (dig->IsOpen(DigSide::Left) != dig->IsOpen(DigSide::Right)) {
            const DigSide inside = dig->IsOpen(DigSide::Left) ? DigSide::Left : DigSide::Right;
            const Vec3 outer = EdgeOn(Other(inside)).Position();
            const Vec3 across = EdgeOn(inside).Position() - outer;
            MaskWallAt(*dig, Raycast(outer, across, across.Length(), *zone));
        }
        ++entry;
    }
}

void DigController::EnterZone(DigSide side, FlatZone& zone) {
    if (!zone.Owner || zone.Owner == references.Owner) return;
    if (ParticleSystem* parts = PartsOn(side); parts && Tuning().digParticles) {
        if (const Skin* skin = zone.Owner->ColorItem) parts->settings.startColor = skin->shadowColor;
        parts->Play();
    }

    const SceneObject& edge = EdgeOn(side);
    const auto foot = RaycastThrough(edge.Position(), edge.Forward(), EntryReach, zone);
    std::unique_ptr<Dig>& dig = digs[zone];
    if (!dig) {
        dig = std::make_unique<Dig>(zone, Container());
        const Vec3 inwards = _step.right * (side == DigSide::Left ? 0.5f : -0.5f);
        if (foot) dig->CreateTop({foot->position + inwards, _step.up, _step.right});
        MaskWallAcross(*dig, side, edge.Forward());
    }
    dig->CreateSide(side, foot ? std::optional(foot->position) : std::nullopt);
    if (!dig->IsOpen(Other(side))) return;
    MaskWallAt(*dig, RaycastThrough(edge.Position(), edge.Forward(), NearReach, zone));
    dig->StopMaskSide();
}

void DigController::ExitZone(DigSide side, FlatZone& zone) {
    const auto entry = digs.find(zone);
    if (entry == digs.end()) return;
    if (ParticleSystem* parts = PartsOn(side)) parts->Stop();

    Dig& dig = *entry->second;
    const SceneObject& edge = EdgeOn(side);
    if (dig.IsOpen(Other(side))) MaskWallAcross(dig, side, -edge.Forward());
    const auto foot = RaycastThrough(edge.Position(), -edge.Forward(), NearReach, zone);
    dig.StopSide(side, foot ? std::optional(foot->position) : std::nullopt, edge.Forward());
    if (dig.IsOpen(Other(side))) return;
    MaskWallAt(dig, foot);
    oldDigs.push_back(std::move(digs.extract(entry).mapped()));
}

void DigController::Clear() {
    digs.clear();
    oldDigs.clear();
    StopParts();
}

void DigController::StopParts() const {
    for (ParticleSystem* parts : {references.LeftParts, references.RightParts}) {
        if (parts) parts->Stop();
    }
}

void DigController::RemoveDigs(const Character& owner) {
    const auto isTheirs = [&owner](const auto& dig) { return dig->ZoneOwner() == &owner; };
    std::erase_if(oldDigs, isTheirs);
    std::erase_if(digs, [&isTheirs](const auto& entry) { return isTheirs(entry.second); });
    if (digs.empty()) StopParts();
}

}  // namespace frelm
