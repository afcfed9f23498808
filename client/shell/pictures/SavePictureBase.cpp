#include "client/shell/pictures/SavePictureBase.h"

#include <string>
#include "core/text/Text.h"

#include "engine/platform/PictureGallery.h"
#include "engine/render/Texture.h"
#include "protocol/model/RootConst.h"
#include "protocol/util/PlxCRC.h"

namespace pelluna {
namespace {

constexpr const char* kAlbum = "Pelluna";

/// Room in a file's name for what the player typed, beside the picture's number and ".png": a file system takes 255
/// bytes.
constexpr size_t kLongestName = 200;

/// Leaves nothing that could lead out of the album, or be taken for a part of the name pattern, and no more than a
/// file's name can hold, cut at a whole letter.
std::string PlainName(const String& typed) {
  std::string name(typed.View());
  std::erase_if(name, [](unsigned char letter) {
    return letter < ' ' || std::string_view("/\\{}").find(letter) != std::string_view::npos;
  });
  name = Text::Replace(name, "..", "");
  if (name.size() <= kLongestName) return name;
  size_t end = kLongestName;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

void AppendBigEndian(Bytes& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

PELLUNA_COMPONENT(SavePictureBase);

void SavePictureBase::SaveToDevice(const String& fileName, const Ref<Texture>& texture, const Feedback& callback,
                                   const Feedback& negativeCallback) {
  try {
    PictureGallery::Save(kAlbum, PlainName(fileName) + "{0}.png", texture->ReadPixels().EncodePng(false));
  } catch (const std::exception&) {
    negativeCallback.InvokeGuarded(RootConst::msg_TitleInfo, RootConst::msg_MobileScreenshotFailed);
    throw;
  }
  callback.InvokeGuarded(RootConst::msg_TitleInfo, RootConst::msg_MobileScreenshotSuccess);
}

Bytes SavePictureBase::StampPNG(std::string_view keyValue, ByteView png) {
  const std::string chunk = "tEXt" + std::string(keyValue);
  Bytes stamped(png.begin(), png.end());
  AppendBigEndian(stamped, static_cast<uint32_t>(keyValue.size()));
  stamped.insert(stamped.end(), chunk.begin(), chunk.end());
  AppendBigEndian(stamped, static_cast<uint32_t>(PlxCRC::Compute(0, ByteView(stamped).last(chunk.size()))));
  return stamped;
}

}  // namespace pelluna
