#pragma once

#include "engine/assets/ContentValue.h"
#include "engine/render/MeshData.h"

namespace pelluna::modelling {

/// Whether a key of a part names a primitive, or one of the settings of that primitive.
bool IsShapeName(std::string_view key);
bool IsSettingOf(std::string_view shapeName, std::string_view key);

/// The primitive that `shape`, one entry of `part`, names. The part's other entries are its settings.
MeshData ReadShape(const ContentValue& shape, const ContentValue& part);

}  // namespace pelluna::modelling
