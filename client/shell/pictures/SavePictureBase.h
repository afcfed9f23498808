#pragma once

#include <string_view>

#include "core/data/Bytes.h"
#include "core/object/CallbackDelegate.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Texture;

/// The base of screens that save a picture to the player's gallery.
class SavePictureBase : public BaseController {
 public:
  /// With a title and a text for the player.
  using Feedback = CallbackDelegate<String, String>;

  /// The name may be one that the player typed. A failure is reported to `negativeCallback` and then thrown.
  static void SaveToDevice(const String& fileName, const Ref<Texture>& texture, const Feedback& callback,
                           const Feedback& negativeCallback);
  /// The file with a text chunk after its end. `keyValue` is a keyword, a zero byte and the text.
  static Bytes StampPNG(std::string_view keyValue, ByteView png);
};

}  // namespace pelluna
