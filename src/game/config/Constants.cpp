/*
 * Builds the tuning record by laying the values of tuning.json over the defaults that Constants
 * declares. A table links each JSON key to a pointer to member, and the type of that pointer
 * decides how the value is read. The reading happens during construction, so whoever gets the
 * record from Tuning needs no separate loading step. The link is by exact name, which makes the
 * member names part of the file's format.
 */
#include "game/config/Constants.h"

#include <map>

#include "engine/scene/Run.h"
#include "engine/storage/Resources.h"

namespace frelm {
namespace {

using Field = std::variant<float Constants::*, int Constants::*, bool Constants::*, Vec2 Constants::*,
                           Vec3 Constants::*, Curve Constants::*>;

// Derives from Constants so that the table and the loading stay in this file. A plain Constants
// built elsewhere reads no file and holds only the declared defaults.
struct Authored : Constants {
    // The base is constructed first, so every member already has its default when the file's
    // values are written over it.
    Authored() {
// Makes the key from the member's own name: FIELD(MoveSpeed) becomes { "MoveSpeed",
// &Constants::MoveSpeed }. Key and member cannot drift apart, but renaming a member also renames
// the key that the file must use.
#define FIELD(name) \
    { #name, &Constants::name }
        // Each member that the file may set needs an entry here, and its type has to be one of the
        // alternatives of Field, or the table does not compile. The table is needed only while
        // loading, so it is a local that ends with the constructor.
        const std::map<std::string, Field> fields{FIELD(MoveSpeed),
                                                  FIELD(CameraLerp),
                                                  FIELD(TurnSpeed),
                                                  FIELD(KillAnimationTime),
                                                  FIELD(PlayerMinimapScale),
                                                  FIELD(FeverDuration),
                                                  FIELD(BotRespawnDelay),
                                                  FIELD(HuntDistance),
                                                  FIELD(HuntCheckFrequencyMinMax),
                                                  FIELD(SpawnDistanceFromPlayerTrail),
                                                  FIELD(Camera_CurveDistance),
                                                  FIELD(Camera_CurveLevel),
                                                  FIELD(CameraSmoothPosition),
                                                  FIELD(CameraSmoothRotation),
                                                  FIELD(CameraRotationOffest),
                                                  FIELD(CameraRotationOffestPortrait),
                                                  FIELD(CameraPositionOffest),
                                                  FIELD(CameraPositionOffsetIPhoneX),
                                                  FIELD(CameraMiniMapDistance),
                                                  FIELD(GameOverPlanetRotationSpeed),
                                                  FIELD(GameOverCameraDistance),
                                                  FIELD(GameOverMainCameraDistance),
                                                  FIELD(CrownDistance),
                                                  FIELD(DistancePoint),
                                                  FIELD(TrailDistancePoint),
                                                  FIELD(WorldSize),
                                                  FIELD(ZoneDisplacement),
                                                  FIELD(HomeZoneDisplacement),
                                                  FIELD(ZoneAnimationTime),
                                                  FIELD(ZoneShadow),
                                                  FIELD(DelaunayMaxDistance),
                                                  FIELD(MinPointsDistance),
                                                  FIELD(WinSurface),
                                                  FIELD(HomeSatelliteSize),
                                                  FIELD(digParticles),
                                                  FIELD(FX_TextAnimationTime),
                                                  FIELD(FX_TextAnimationFontSize),
                                                  FIELD(FX_TextAnimationStartY),
                                                  FIELD(FX_TextAnimationDistanceY),
                                                  FIELD(PlanetPrice),
                                                  FIELD(StarsByPlanet),
                                                  FIELD(PercentCounterSpeed),
                                                  FIELD(StarsCounterSpeed),
                                                  FIELD(PercentForce),
                                                  FIELD(KillForce),
                                                  FIELD(BestForce),
                                                  FIELD(SkinBasePrice),
                                                  FIELD(SkinPrinceIncreasePerUnlock),
                                                  FIELD(SpeedBonusMax),
                                                  FIELD(FeverBonusMax),
                                                  FIELD(MagnetBonusMax),
                                                  FIELD(PassiveEarningBonusMax),
                                                  FIELD(Debug),
                                                  FIELD(Generate2DMesh),
                                                  FIELD(NoUIIngame),
                                                  FIELD(UnlockAllPlanets),
                                                  FIELD(UnlockAllSkins),
                                                  FIELD(Planet100Percent),
                                                  FIELD(GrassPlanet),
                                                  FIELD(GrassInverted),
                                                  FIELD(WaterPlanet),
                                                  FIELD(AR),
                                                  FIELD(CamByDistanceFromZone)};
#undef FIELD
        // The callback refers to the local table and to this object, so it has to run before Load
        // returns.
        Resources::Load("tuning.json", [&](const JsonReader& file) {
            // Walks the file's keys, not the table. A member that the file leaves out thus keeps
            // its default without any notice, while a key without an entry in the table is
            // reported.
            for (const auto& member : file.Members()) {
                const auto field = fields.find(member.first);
                // The next line dereferences the iterator, so this relies on Fail not returning
                // here. Keys are compared exactly, case included.
                if (field == fields.end()) member.second.Fail("is no tuning value");
                // The lambda is compiled once for each pointer type, and this->*pointer is then a
                // reference to the real member: a float& for WorldSize, an int& for SkinBasePrice,
                // a Curve& for PlanetPrice. Read can therefore write straight into the record.
                std::visit([&](auto pointer) { file.Read(member.first, this->*pointer); }, field->second);
            }
        });
    }
};

}  // namespace

// Authored is local to this file, so other code can reach this state only through here. It gets
// the base type and can change the shared values, which all other callers then see.
Constants& Tuning() {
    return Run::State<Authored>();
}

}  // namespace frelm
