#include <gtest/gtest.h>

#include <filesystem>

#include "core/system/Files.h"
#include "engine/render/Picture.h"
#include "tools/svg/Svg.h"

namespace pelluna {
namespace {

/// Whether a pixel of an icon, laid on the white face of a store's tile, can hardly be told from the face.
bool LostOnWhite(Color32 pixel) {
  constexpr int kNear = 24;
  const auto blended = [&](int channel) { return (channel * pixel.a + 255 * (255 - pixel.a)) / 255; };
  return 255 - blended(pixel.r) < kNear && 255 - blended(pixel.g) < kNear && 255 - blended(pixel.b) < kNear;
}

// A store lays each item's icon on the white face of its tile, so the icon's own edge must stand out from white all
// round: a part whose edge is white, such as a white pole with no outline, vanishes there and leaves the item in
// pieces.
TEST(ItemIcons, OutlinesStandOutFromTheTilesWhiteFace) {
  constexpr double kMostLost = 0.02;  // the odd anti-aliased pixel where two outlines meet
  int measured = 0;
  for (const char* folder : {"furniture", "garden"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string("content/delivered/") + folder + "/icons")) {
      if (entry.path().extension() != ".svg") continue;
      SCOPED_TRACE(entry.path().string());
      const Bytes svg = Files::ReadBytes(entry.path().string());
      const Picture picture = Picture::Decode(RasterizeSvg(svg));
      int edge = 0, lost = 0;
      for (int y = 1; y + 1 < picture.Height(); ++y) {
        for (int x = 1; x + 1 < picture.Width(); ++x) {
          const Color32 pixel = picture.At(x, y);
          if (pixel.a < 200) continue;
          const bool bordersClear = picture.At(x - 1, y).a < 64 || picture.At(x + 1, y).a < 64 ||
                                    picture.At(x, y - 1).a < 64 || picture.At(x, y + 1).a < 64;
          if (!bordersClear) continue;
          ++edge;
          lost += LostOnWhite(pixel);
        }
      }
      ASSERT_GT(edge, 0);
      EXPECT_LE(lost, edge * kMostLost) << lost << " of " << edge << " pixels of the outline are white";
      ++measured;
    }
  }
  EXPECT_GT(measured, 40);
}

}  // namespace
}  // namespace pelluna
