#include "core/system/Files.h"
#include "engine/platform/Profile.h"
#include "engine/render/Picture.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

/// The pictures that the game has saved to the player's pictures folder, of any album.
std::vector<std::string> SavedPictures() {
  const std::string folder = Profile::PicturesFolder();
  return Files::IsFolder(folder) ? Files::FilesBelow(folder) : std::vector<std::string>{};
}

const JourneyStep kPictureSaved("picture saved", "NAME WIDTH HEIGHT", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  const int width = words.Int();
  const int height = words.Int();
  std::string found;
  driver.WaitUntil(
      [&] {
        for (const std::string& path : SavedPictures()) {
          if (Files::NameOf(path).starts_with(name)) found = path;
        }
        return !found.empty();
      },
      "a saved picture " + name);
  const Picture picture = Picture::Decode(Files::ReadBytes(found));
  if (picture.Width() != width || picture.Height() != height) {
    throw JourneyError("{} is {} by {}", Files::NameOf(found), picture.Width(), picture.Height());
  }
});

}  // namespace
}  // namespace pelluna
