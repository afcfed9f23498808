#pragma once

#include "core/math/Vector2.h"
#include "core/text/Enum.h"
#include "engine/render/Picture.h"
#include "engine/render/gl/Handle.h"
#include "engine/scene/Asset.h"

namespace pelluna {

PELLUNA_ENUM(TextureWrap, Clamp, Repeat, Mirror);
PELLUNA_ENUM(TextureFilter, Smooth, Nearest);

struct TextureOptions {
  bool mipmaps = true;
  TextureWrap wrap = TextureWrap::Clamp;
  TextureFilter filter = TextureFilter::Smooth;

  bool operator==(const TextureOptions&) const = default;
};

/// A picture that can be drawn. Changes reach the graphics processor when it is next used, or sooner, within a share of
/// a frame; nothing needs applying.
/// Once there, the pixels leave main memory, and reading them asks the graphics driver. Before a context goes, the
/// device takes them back, so that the next one receives them again.
class Texture : public Asset {
 public:
  explicit Texture(Picture picture, TextureOptions options = {});
  /// Starts out clear.
  Texture(int width, int height, TextureOptions options = {});
  /// A copy would not know where its pixels are.
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() override;
  /// From PNG or JPEG. Throws FormatError.
  static Ref<Texture> Decode(std::span<const uint8_t> file, TextureOptions options = {});

  static const Ref<Texture>& White();
  /// A white dot that fades towards its rim.
  static const Ref<Texture>& SoftDot();

  int Width() const { return width; }
  int Height() const { return height; }
  Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  const TextureOptions& Options() const { return options; }
  void SetOptions(TextureOptions value) { options = value; }

  virtual Picture ReadPixels();
  /// False once the pixels have been drawn and live only with the graphics driver.
  bool HoldsPixels() const { return !onlyOnDevice; }
  /// Replaces the pixels, and the size with them.
  void SetPixels(Picture value);
  /// Replaces a part; (x, y) is its lowest corner.
  void SetPixels(const Picture& part, int x, int y);
  /// Replaces whole rows from RGBA bytes.
  void SetRows(int firstRow, std::span<const uint8_t> rgba);

 protected:
  struct WithoutPixels {};
  Texture(WithoutPixels, int width, int height, TextureOptions options);

 private:
  friend class gl::Device;

  void MarkRowsChanged(int first, int end);

  int width = 0;
  int height = 0;
  Picture picture;
  TextureOptions options;

  gl::Handle storage;
  std::optional<TextureOptions> uploadedOptions;
  int firstChangedRow = 0;
  int endChangedRow = 0;
  /// The pixels were let go once uploaded; `picture` is empty.
  bool onlyOnDevice = false;
};

}  // namespace pelluna
