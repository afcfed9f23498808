/*
 * Holds a texture's pixels either in `picture` or only on the device, as `onlyOnDevice` tells, and
 * sends each change to the right side. Changes to the picture widen one range of changed rows and
 * queue the texture for upload; partial changes while the pixels are only on the device are
 * written there at once. Replacing the whole picture brings the pixels back to this side.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include "core/diagnostics/Error.h"
#include "engine/render/Lasting.h"
#include "engine/render/gl/Device.h"

namespace pelluna {
namespace {

Ref<Texture> MakeSoftDot() {
  constexpr int kSide = 64;
  Picture dot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Distances run from pixel centres and reach 1 at radius 31, so the outermost pixels (at
      // least 31.5 / 31) lie past the end of the fade.
      const float distance = Vector2(x + 0.5f - kSide / 2, y + 0.5f - kSide / 2).Magnitude() / (kSide / 2 - 1);
      dot.At(x, y) = Color::White().WithAlpha(Math::SmoothStep(1, 0, distance)).ToColor32();
    }
  }
  return New<Texture>(std::move(dot));
}

}  // namespace

Texture::Texture(Picture picture, TextureOptions options) : options(options) { SetPixels(std::move(picture)); }

Texture::Texture(int width, int height, TextureOptions options) : Texture(Picture(width, height), options) {}

Texture::Texture(WithoutPixels, int width, int height, TextureOptions options)
    : width(width), height(height), options(options) {}

Texture::~Texture() {
  if (onlyOnDevice) gl::Device::Forget(*this);
  // An upload may still be queued for a texture that is about to be gone, so this does not depend
  // on the flag.
  gl::Device::Unqueue(*this);
}

Ref<Texture> Texture::Decode(std::span<const uint8_t> file, TextureOptions options) {
  return New<Texture>(Picture::Decode(file), options);
}

const Ref<Texture>& Texture::White() {
  static Lasting<Texture> white;
  return white.Get([] { return New<Texture>(Picture(1, 1, {255, 255, 255, 255}), TextureOptions{.mipmaps = false}); });
}

const Ref<Texture>& Texture::SoftDot() {
  static Lasting<Texture> dot;
  return dot.Get(MakeSoftDot);
}

Picture Texture::ReadPixels() { return onlyOnDevice ? gl::Device::Get().Read(*this) : picture; }

void Texture::SetPixels(Picture value) {
  if (std::exchange(onlyOnDevice, false)) gl::Device::Forget(*this);
  // Compared before the size is overwritten below; afterwards it would always match, and storage
  // of the old size would stay.
  if (value.Width() != width || value.Height() != height) storage.Reset();
  picture = std::move(value);
  width = picture.Width();
  height = picture.Height();
  firstChangedRow = 0;
  endChangedRow = height;
  gl::Device::QueueUpload(*this);
}

void Texture::SetPixels(const Picture& part, int x, int y) {
  // Glyphs arrive a few at a time: fetching the whole page back for each would cost more than sending them now.
  if (onlyOnDevice) {
    // Clips the part to the texture: at x = -2 a part 4 wide starts at column 0, and the first two
    // pixels of each source row are skipped.
    const int left = std::max(x, 0), bottom = std::max(y, 0);
    const int right = std::min(x + part.Width(), width), top = std::min(y + part.Height(), height);
    if (left < right && bottom < top)
      gl::Device::Get().Write(*this, left, bottom, right - left, top - bottom,
                              &part.Pixels()[(bottom - y) * part.Width() + left - x], part.Width());
    return;
  }
  picture.Paste(part, x, y);
  if (y < height) MarkRowsChanged(y, y + part.Height());
}

void Texture::SetRows(int firstRow, std::span<const uint8_t> rgba) {
  if (rgba.empty()) return;
  if (firstRow < 0 || firstRow >= height)
    throw OutOfRangeError("Row {} is outside a texture of {} by {}", firstRow, width, height);
  const size_t rowSize = width * sizeof(Color32);
  // Also keeps the copy below inside the picture, since the rows may not run past its last one.
  if (rgba.size() % rowSize != 0 || rgba.size() / rowSize > static_cast<size_t>(height - firstRow))
    throw ArgumentError("The bytes are not whole rows of the texture");
  const int rows = static_cast<int>(rgba.size() / rowSize);
  if (onlyOnDevice) return gl::Device::Get().Write(*this, 0, firstRow, width, rows, rgba.data(), width);
  std::memcpy(&picture.At(0, firstRow), rgba.data(), rgba.size());
  MarkRowsChanged(firstRow, firstRow + rows);
}

void Texture::MarkRowsChanged(int first, int end) {
  // An empty range must not take part in the union. Marking rows 4 to 8 and then 2 to 3 gives 2 to
  // 8, the rows between included.
  const bool unchanged = firstChangedRow >= endChangedRow;
  firstChangedRow = std::max(0, unchanged ? first : std::min(first, firstChangedRow));
  endChangedRow = std::min(height, unchanged ? end : std::max(end, endChangedRow));
  gl::Device::QueueUpload(*this);
}

}  // namespace pelluna
