#pragma once

#include "core/text/Enum.h"

namespace pelluna {

/// The numbers are those that the material properties "_SrcBlend" and "_DstBlend" take.
PELLUNA_ENUM(BlendFactor, Zero, One, DstColor, SrcColor, OneMinusDstColor, SrcAlpha, OneMinusSrcColor, DstAlpha,
             OneMinusDstAlpha, SrcAlphaSaturate, OneMinusSrcAlpha);
PELLUNA_ENUM(Comparison, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always);
PELLUNA_ENUM(CullMode, Off, Front, Back);
PELLUNA_ENUM(StencilWrite, Keep, Replace, Increment, Decrement);

/// Lower queues are drawn first, without exception.
namespace RenderQueue {
inline constexpr int kOpaque = 2000;
inline constexpr int kCutout = 2450;
/// Up to here things are drawn front to back and before the sky; after it, back to front.
inline constexpr int kLastOpaque = 2500;
inline constexpr int kShadow = 2600;
inline constexpr int kTransparent = 3000;
}  // namespace RenderQueue

/// How drawn pixels meet those that are already there.
struct RenderState {
  /// What a camera fills the stencil with. It is not 0, so that 0 is a reference like any other.
  static constexpr int kClearStencil = 255;

  BlendFactor sourceBlend = BlendFactor::One;
  BlendFactor destinationBlend = BlendFactor::Zero;
  bool colorWrite = true;
  bool depthWrite = true;
  Comparison depthTest = Comparison::LessEqual;
  CullMode cull = CullMode::Back;
  /// Passes where `stencilReference` compares so with the stored value.
  Comparison stencilTest = Comparison::Always;
  StencilWrite stencilWrite = StencilWrite::Keep;
  int stencilReference = 0;

  static constexpr RenderState Translucent(CullMode cull = CullMode::Off) {
    return {.sourceBlend = BlendFactor::SrcAlpha,
            .destinationBlend = BlendFactor::OneMinusSrcAlpha,
            .depthWrite = false,
            .cull = cull};
  }

  bool operator==(const RenderState&) const = default;
};

}  // namespace pelluna
