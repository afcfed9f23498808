#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

namespace pelluna::cms {

/// What the header of a JPEG image says about it.
struct JPEGInfo {
  /// The coding process.
  enum class Enc : uint8_t {
    Unknown,
    Baseline,
    Sequential,
    Progressive,
    Lossless,
    DiffSequential,
    DiffProgressive,
    DiffLossless,
    SequentialArithmetic,
    ProgressiveArithmetic,
    LosslessArithmetic,
    DiffSequentialArithmetic,
    DiffProgressiveArithmetic,
    DiffLosslessArithmetic
  };

  /// Reads from the stream's position, and puts that back. Nothing when no whole header is found there.
  /// Throws when the header has two frames, or one that is too short.
  static std::optional<JPEGInfo> GetInfo(std::istream& stream);

  Enc encoding = Enc::Unknown;
  int width = 0;
  int height = 0;
  /// Bits in each sample.
  int bpp = 0;
  int colourComponents = 0;
};

}  // namespace pelluna::cms
