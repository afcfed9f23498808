/*
 * Keeps a sprite's eight layout numbers in a PNG as a tEXt chunk, which WriteInto puts straight
 * after the header and ReadFrom looks for in that place alone.
 */
#include "engine/render/assets/SpriteLayout.h"

#include <zlib.h>

#include <sstream>

#include "core/diagnostics/Error.h"

namespace pelluna {
namespace {

using namespace std::string_view_literals;

/// The signature and the header chunk.
constexpr size_t kHeaderSize = 33;
// The sv suffix keeps the null that ends the keyword, which makes this 11 bytes.
constexpr std::string_view kChunkStart = "tEXtSprite\0"sv;

std::string BigEndian(size_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

}  // namespace

SpriteLayout SpriteLayout::ReadFrom(ByteView file) {
  SpriteLayout layout;
  const size_t chunk = kHeaderSize + 4;
  if (file.size() < chunk || !AsText(file).substr(chunk).starts_with(kChunkStart)) return layout;
  // The lowest byte of the chunk's length is enough, as eight floats written as text stay well
  // under 256 bytes.
  const size_t length = file[chunk - 1];
  // The length leaves out the four bytes of the type: the defaults are stored with length 28, so
  // their text has 28 + 4 - 11 = 21 characters.
  std::istringstream text{
      std::string(AsText(file).substr(chunk + kChunkStart.size(), length + 4 - kChunkStart.size()))};
  auto& [density, pixelsPerUnit, border, pivot] = layout;
  text >> density >> pixelsPerUnit >> border.x >> border.y >> border.z >> border.w >> pivot.x >> pivot.y;
  if (!text || density <= 0 || pixelsPerUnit <= 0) throw FormatError("The picture's sprite layout is damaged");
  return layout;
}

void SpriteLayout::WriteInto(Bytes& png) const {
  const std::string body = fmt::format("{}{} {} {} {} {} {} {} {}", kChunkStart, density, pixelsPerUnit, border.x,
                                       border.y, border.z, border.w, pivot.x, pivot.y);
  // The length does not count the type, but the checksum covers the type as well as the data.
  const std::string chunk =
      BigEndian(body.size() - 4) + body + BigEndian(crc32_z(0, AsBytes(body).data(), body.size()));
  png.insert(png.begin() + kHeaderSize, chunk.begin(), chunk.end());
}

}  // namespace pelluna
