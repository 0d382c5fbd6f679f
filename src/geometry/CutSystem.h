#pragma once

#include "geometry/Outline.h"

namespace frelm::CutSystem {

// The outlines of the base less the others: anticlockwise round ground, clockwise round holes. They are made of the
// input's points alone, so the vertices where outlines cross are dropped. A point of the others comes as a copy, which
// leaves their own numbering alone.
std::vector<PointList> Cut(const PointList& zoneBase, const Territory& zoneToSubstract);

// Whether every list has as many points as the path, all of them in it.
bool CompareList(const std::vector<PointList>& lists, const PointList& path);

using Outline::GetEdgeIndex;
using Outline::GetEdges;
using Outline::SetIds;

}  // namespace frelm::CutSystem
