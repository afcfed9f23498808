#pragma once

#include "engine/physics/internal/Fixture.h"

// Tests against one fixture, which must be up to date.

namespace pelluna::physics {

std::optional<RayHit> CastRay(const Fixture& fixture, const Ray& ray, float maxDistance);
std::optional<RayHit> CastShape(Fixture& fixture, const btConvexShape& shape, Quaternion rotation, const Ray& ray,
                                float maxDistance);

}  // namespace pelluna::physics
