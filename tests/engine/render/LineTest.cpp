/*
 * Draws a two-coloured texture along a line and samples colours on it, first as laid out, then
 * with the material's offset and scale changed on the same line.
 */
#include "engine/render/LineRenderer.h"
#include "tests/engine/render/Stage.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

using Lines = Stage;

TEST_F(Lines, ATextureRunsAlongTheLineAndScrollsWithItsOffset) {
  Picture halves(2, 1, {255, 0, 0, 255});
  halves.At(1, 0) = {0, 0, 255, 255};
  const auto line =
      content.Instantiate("{LineRenderer: {points: [[-2, 0, 0], [2, 0, 0]], width: 1}}")->GetComponent<LineRenderer>();
  line->GetMaterial()->SetTexture(New<Texture>(
      halves, TextureOptions{.mipmaps = false, .wrap = TextureWrap::Repeat, .filter = TextureFilter::Nearest}));
  EXPECT_EQ(ColorAt(-1, 0), "FF0000");
  EXPECT_EQ(ColorAt(1, 0), "0000FF");
  EXPECT_EQ(ColorAt(1, 0.6f), "000000");

  // As a beam scrolls: a whole turn brings the texture back, half a turn swaps its halves.
  const std::pair<float, const char*> offsets[] = {{-0.5f, "0000FF"}, {-1, "FF0000"}, {-2.5f, "0000FF"}};
  for (const auto& [offset, left] : offsets) {
    // The line spans x -2 to 2, so x = -1 is a quarter along. An offset of -0.5 gives -0.25, which
    // Repeat wraps to 0.75, the blue half.
    line->GetMaterial()->SetTextureOffset("_MainTex", {offset, 0});
    EXPECT_EQ(ColorAt(-1, 0), left) << offset;
  }
  line->GetMaterial()->SetTextureScale("_MainTex", {2, 1});
  line->GetMaterial()->SetTextureOffset("_MainTex", {0, 0});
  // Scale 2 doubles 0.125 to 0.25, red; x = 0.5 gives 1.25, wrapped to 0.25, red again.
  EXPECT_EQ(ColorAt(-1.5f, 0), "FF0000");
  EXPECT_EQ(ColorAt(-0.5f, 0), "0000FF");
  EXPECT_EQ(ColorAt(0.5f, 0), "FF0000");
}

}  // namespace
}  // namespace pelluna
