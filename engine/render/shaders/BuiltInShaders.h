#pragma once

#include <string_view>

#include "engine/render/Shader.h"

namespace pelluna {

/// "Toon", "Unlit", "Flat", "Sky", "Terrain" or "DepthNormals": the shaders that the engine needs with no content at
/// all. None for other names.
Ref<Shader> FindBuiltInShader(std::string_view name);

}  // namespace pelluna
