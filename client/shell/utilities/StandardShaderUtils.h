/*
 * Sets how a material blends.
 */
#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class Material;

namespace StandardShaderUtils {

// These values index the settings table, so both must keep the same order.
enum class BlendMode { Opaque, Cutout, Fade, Transparent };

void ChangeRenderMode(const Ref<Material>& material, BlendMode mode);

}  // namespace StandardShaderUtils

}  // namespace pelluna
