#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/data/Bytes.h"
#include "core/math/Color.h"

namespace pelluna {

/// Pixels in memory, with straight alpha. Row 0 is the bottom one, here and everywhere else in the engine.
class Picture {
 public:
  static constexpr int kMaxSide = 8192;

  Picture() = default;
  /// Throws ArgumentError for a side below 0 or above kMaxSide.
  Picture(int width, int height, Color32 fill = {0, 0, 0, 0});

  /// Reads PNG or JPEG. Throws FormatError. A `PictureDecoding` of the same bytes that is done saves the work.
  static Picture Decode(std::span<const uint8_t> file);

  struct DecodeCounts {
    size_t decoded = 0;
    size_t copied = 0;
  };
  /// Keeps decoded pictures, the least recently used going beyond `bytes` of pixels, so that a file decoded again is
  /// copied instead: for a program that loads the same content many times, as a test program does. None are kept at
  /// first, since a texture gives its pixels up once they are drawn.
  static void KeepDecoded(size_t bytes);
  static DecodeCounts CountDecodes();
  Bytes EncodePng(bool withAlpha = true) const;

  int Width() const { return width; }
  int Height() const { return height; }
  std::span<Color32> Pixels() { return pixels; }
  std::span<const Color32> Pixels() const { return pixels; }
  /// Throws OutOfRangeError outside the picture.
  Color32& At(int x, int y) { return pixels[IndexOf(x, y)]; }
  Color32 At(int x, int y) const { return pixels[IndexOf(x, y)]; }

  /// What lies outside this picture comes out clear.
  Picture Crop(int x, int y, int cropWidth, int cropHeight) const;
  /// Copies `source` with its lowest corner at (x, y), leaving out what does not fit.
  void Paste(const Picture& source, int x, int y);
  void FlipRows();
  /// Gives clear pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
  void BleedEdges();

 private:
  friend class PictureDecoding;

  size_t IndexOf(int x, int y) const;
  static Picture DecodeAnew(std::span<const uint8_t> file);

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

}  // namespace pelluna
