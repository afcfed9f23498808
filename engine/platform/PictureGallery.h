#pragma once

#include <string>
#include <string_view>

#include "core/data/Bytes.h"

namespace pelluna {

class PictureGallery {
 public:
  /// Saves a picture file in a folder of the user's pictures and returns its path. "{0}" in the name becomes the first
  /// number from 1 that replaces no picture, and a slash becomes "_". Throws IoError.
  static std::string Save(std::string_view album, std::string_view namePattern, ByteView file);
};

}  // namespace pelluna
