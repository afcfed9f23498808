#include "engine/platform/PictureGallery.h"

#include "core/system/Files.h"
#include "core/text/Pattern.h"
#include "core/text/Text.h"
#include "engine/platform/Profile.h"

namespace pelluna {
namespace {

/// Names hold what players have typed.
std::string PlainName(std::string_view name) { return Pattern(R"(^\.|[/\\\p{Cc}])").Replace(name, "_"); }

}  // namespace

std::string PictureGallery::Save(std::string_view album, std::string_view namePattern, ByteView file) {
  const std::string folder = Files::Join(Profile::PicturesFolder(), PlainName(album));
  std::string name = PlainName(namePattern);
  if (name.find("{0}") == name.npos) name = Files::StemOf(name) + "{0}" + Files::ExtensionOf(name);
  for (int number = 1;; ++number) {
    const std::string path = Files::Join(folder, Text::Replace(name, "{0}", std::to_string(number)));
    // Another copy of the game may take the same name at the same moment: only one of them gets it.
    if (!Files::Exists(path) && Files::WriteBytesIfNew(path, file)) return path;
  }
}

}  // namespace pelluna
