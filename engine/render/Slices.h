#pragma once

#include <vector>

#include "core/math/Matrix4.h"
#include "engine/render/FlatMesh.h"

namespace pelluna {

/// Up to nine quads in the xy plane that show `uv` on `area`, stretching only what lies inside the borders (left,
/// bottom, right, top). Borders that do not fit shrink.
std::vector<FlatVertex> SlicedQuads(const Rect& area, Vector4 border, const Rect& uv, Vector4 uvBorder, Color color,
                                    const Matrix4& transform);

}  // namespace pelluna
