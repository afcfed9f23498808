#pragma once

#include "core/data/Bytes.h"
#include "engine/render/Mesh.h"

namespace pelluna {

/// Merges the scene of a self-contained glTF file (.glb, or .gltf with embedded data) into one mesh, with its skeleton,
/// blend shapes, base colours and textures. It never opens another file. Throws FormatError.
Ref<Mesh> ReadGltf(ByteView file);

}  // namespace pelluna
