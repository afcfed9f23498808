#pragma once

#include "core/data/Bytes.h"

namespace pelluna {

/// Draws an SVG file into a PNG file. The root's attributes `data-density`, `data-slice`, `data-pivot` and
/// `data-pixels-per-unit` go along as its SpriteLayout. The SVG can use no other files. Throws FormatError.
Bytes RasterizeSvg(ByteView svg);

}  // namespace pelluna
