/*
 * Declares the numbers, curves and switches that the game is tuned with, as plain data with a
 * default for each. Code reads them through Tuning, which returns one shared and writable record.
 * A new member also needs an entry in the table of Constants.cpp, or the asset cannot set it.
 */
#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace frelm {

// The tuning record. These are its construction defaults; the values played with are in the asset tuning.json.
struct Constants {
    float MoveSpeed = 1;
    // The curves name no default here, so they are as Curve constructs them until the asset
    // supplies one.
    Curve CameraLerp;
    float TurnSpeed = 1;
    float KillAnimationTime = 1;
    float PlayerMinimapScale = 0.01f;
    float FeverDuration = 3;
    float BotRespawnDelay = 2;
    float HuntDistance = 10;
    // Lower bound in x, upper bound in y.
    Vec2 HuntCheckFrequencyMinMax{10, 30};
    float SpawnDistanceFromPlayerTrail = 10;
    Curve Camera_CurveDistance;
    Curve Camera_CurveLevel;
    float CameraSmoothPosition = 0.5f;
    float CameraSmoothRotation = 0.5f;
    // The spelling doubles as the key in the asset, so the two must change together.
    Vec3 CameraRotationOffest;
    Vec3 CameraRotationOffestPortrait;
    Vec3 CameraPositionOffest;
    Vec3 CameraPositionOffsetIPhoneX{0, 0, -0.3f};
    float CameraMiniMapDistance = 10;
    float GameOverPlanetRotationSpeed = 10;
    float GameOverCameraDistance = 100;
    float GameOverMainCameraDistance = 50;
    float CrownDistance = 2;
    float DistancePoint = 0.25f;
    float TrailDistancePoint = 0.1f;
    float WorldSize = 100;
    float ZoneDisplacement = 1;
    float HomeZoneDisplacement = 3;
    float ZoneAnimationTime = 1;
    float ZoneShadow = 0.1f;
    float DelaunayMaxDistance = 0.05f;
    float MinPointsDistance = 0.5f;
    float WinSurface = 50;
    float HomeSatelliteSize = 0.3f;
    bool digParticles = false;
    float FX_TextAnimationTime = 1;
    // An int, unlike its neighbours; the table reads it through a pointer to an int member.
    int FX_TextAnimationFontSize = 25;
    float FX_TextAnimationStartY = 100;
    float FX_TextAnimationDistanceY = 100;
    Curve PlanetPrice;
    Curve StarsByPlanet;
    float PercentCounterSpeed = 50;
    float StarsCounterSpeed = 50;
    float PercentForce = 1;
    float KillForce = 5;
    float BestForce = 6;
    int SkinBasePrice = 50;
    int SkinPrinceIncreasePerUnlock = 75;
    float SpeedBonusMax = 25;
    float FeverBonusMax = 6;
    float MagnetBonusMax = 40;
    float PassiveEarningBonusMax = 2;
    // The switches from here on start false, so one that the asset omits stays off.
    bool Debug = false;
    bool Generate2DMesh = false;
    bool NoUIIngame = false;
    bool UnlockAllPlanets = false;
    bool UnlockAllSkins = false;
    bool Planet100Percent = false;
    bool GrassPlanet = false;
    bool GrassInverted = false;
    bool WaterPlanet = false;
    bool AR = false;
    bool CamByDistanceFromZone = false;
};

// The run's one authored record, which every manager shares. Changes to it are not stored.
Constants& Tuning();

}  // namespace frelm
