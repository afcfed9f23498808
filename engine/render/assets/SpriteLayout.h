#pragma once

#include "core/data/Bytes.h"
#include "core/math/Vector4.h"

namespace pelluna {

/// What a picture file can say about itself as a sprite (see Sprite). In a PNG it is a text chunk that follows the
/// header: the keyword "Sprite", and these eight numbers in this order.
struct SpriteLayout {
  float density = 1;
  float pixelsPerUnit = 100;
  Vector4 border{};
  Vector2 pivot{0.5f, 0.5f};

  /// The defaults for a file that says nothing. Throws FormatError.
  static SpriteLayout ReadFrom(ByteView file);
  void WriteInto(Bytes& png) const;
};

}  // namespace pelluna
