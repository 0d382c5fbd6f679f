/*
 * Builds the spline of the world map from a seed and turns walked distances into points on it, and
 * keeps the state of the numbered places along it.
 */
#include "game/home/PathGenerator.h"

#include "kit/ListUtils.h"

namespace frelm {

void LevelSelector::Init(int levelNumber) {
    _levelNumber = levelNumber;
    References.LevelNumber->SetText(levelNumber + 1);
}

void LevelSelector::SetLevel() {
    _spawned = _loaded = true;
    // Reseeding with the level number restarts the same sequence.
    _chance = RandomStream(_levelNumber);
}

void LevelSelector::SetLoaded(bool loaded) {
    _loaded = loaded;
    _unloaded = !loaded;
    for (const auto& object : attachedObjects) {
        if (object) object->SetActive(loaded);
    }
}

Vec3 PathGenerator::GetPosition(float distance) const {
    Log::Info("{}", distance);
    return References.Computer->EvaluatePosition(GetNormalizedPos(distance));
}

// A point that strays from the middle is thrown towards the other side.
void PathGenerator::Generate() {
    constexpr float Middle = 0.5f;
    Clear();
    RandomStream chance(Seed);
    std::vector<Vec3> points;
    for (Vec3 point; std::ssize(points) < PointCount;) {
        // Pushed before the step, so the path starts at the origin.
        points.push_back(point);
        point += Vec3{chance.Range(-1, 1) * LeftRightVariation, 0, 1}.Normalized() * MinimumDistance;
        // With a LeftRightVariation of 4, an x of 3 and a roll of 0.25 give 0.5 - 1 = -0.5. A roll
        // below 0.125 stays on the same side.
        if (std::abs(point.x) >= Middle)
            point.x = std::copysign(1.0f, point.x) * (Middle - chance.Value() * LeftRightVariation);
    }
    References.Computer->SetPoints(std::move(points));
}

void PathGenerator::GenerateNew() {
    constexpr int SeedCount = 1000;
    Seed = Random::Int(0, SeedCount);
    Generate();
}

void PathGenerator::Clear() {
    References.Computer->SetPoints({});
    ListUtils::ClearAndDestroy(Selectors);
}

}  // namespace frelm
