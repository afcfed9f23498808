#pragma once

#include "engine/assets/AssetContext.h"
#include "engine/render/Mesh.h"

namespace pelluna::modelling {

/// Builds the mesh that a list of parts describes, as set out in docs/modelling.md. Throws ContentError.
Ref<Mesh> ReadModel(const ContentValue& value, AssetContext& context);

/// A white shape of size 1 for a name such as "box" or "sphere"; else none.
Ref<Mesh> UnitShape(const ContentValue& name);

}  // namespace pelluna::modelling
