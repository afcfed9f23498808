/*
 * Draws sprites with masks and reads pixels back, then asks about single points without reading
 * pixels, as a hit test does. Both ways follow the same rule: a masked sprite shows inside or
 * outside the area that the enabled masks cover together, and the clear parts of a mask's sprite
 * do not count.
 */
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/Stage.h"

namespace pelluna {
namespace {

using SpriteMasks = Stage;

/// A sprite of `width` by `height` world units: opaque, or clear on its right half.
Ref<Sprite> Card(float width, float height, bool halfClear = false) {
  Picture picture(2, 2, {255, 0, 0, 255});
  if (halfClear) picture.At(1, 0) = picture.At(1, 1) = {0, 0, 0, 0};
  // Without mipmaps and with nearest filtering the edge between red and clear stays sharp, so a
  // sampled pixel is not a blend of the two.
  const Ref<Texture> texture =
      New<Texture>(picture, TextureOptions{.mipmaps = false, .filter = TextureFilter::Nearest});
  // Pixels per unit come from the width: for 4 units, 2 / 4 = 0.5, and 2 pixels at 0.5 a unit span
  // 4.
  return New<Sprite>(texture, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), 2 / width);
}

TEST_F(SpriteMasks, AMaskedSpriteShowsOnlyInsideOrOnlyOutsideTheMasks) {
  const auto picture =
      content.Instantiate("{SpriteRenderer: {maskInteraction: VisibleInsideMask}}")->GetComponent<SpriteRenderer>();
  picture->sprite = Card(4, 4);
  const auto mask = content.Instantiate("{position: [-1, 1, 0], SpriteMask: }")->GetComponent<SpriteMask>();
  mask->sprite = Card(2, 2, true);
  // Farther from the camera than the masked card (z 1 against 0) and without an interaction of its
  // own, so it shows only where the card is hidden.
  const auto plain =
      content.Instantiate("{position: [1.5, -1.5, 1], SpriteRenderer: }")->GetComponent<SpriteRenderer>();
  plain->sprite = Card(1, 1);

  // The mask covers (-2, 0) to (0, 2), and its clear right half masks nothing.
  EXPECT_EQ(ColorAt(-1.5f, 1), "FF0000");
  EXPECT_EQ(ColorAt(-0.5f, 1), "000000");
  EXPECT_EQ(ColorAt(1, -1), "000000");
  EXPECT_EQ(ColorAt(1.5f, -1.5f), "FF0000");

  picture->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  EXPECT_EQ(ColorAt(-1.5f, 1), "000000");
  EXPECT_EQ(ColorAt(-0.5f, 1), "FF0000");
  EXPECT_EQ(ColorAt(1, -1), "FF0000");

  picture->maskInteraction = SpriteMaskInteraction::None;
  EXPECT_EQ(ColorAt(-1.5f, 1), "FF0000");
  picture->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  // With no mask left enabled, nothing counts as inside, so the sprite vanishes rather than
  // showing whole.
  mask->SetEnabled(false);
  EXPECT_EQ(ColorAt(-1.5f, 1), "000000");
}

TEST_F(SpriteMasks, HitsFollowTheMasksThatAreEnabledWhereverTheyAre) {
  const auto picture =
      content.Instantiate("{SpriteRenderer: {maskInteraction: VisibleInsideMask}}")->GetComponent<SpriteRenderer>();
  const auto mask =
      content.Instantiate("{position: [2, 0, 0], rotation: [0, 0, 45], SpriteMask: }")->GetComponent<SpriteMask>();
  mask->sprite = Card(1, 1);
  // Turned by 45 degrees, the unit square reaches 0.71 along x, so 2.6 is inside, while (2.45,
  // 0.45) would be inside only if it were not turned. Depth does not matter: z -5 is covered.
  const std::pair<Vector3, bool> points[] = {
      {{2, 0, 0}, true}, {{2.6f, 0, 0}, true}, {{2.45f, 0.45f, 0}, false}, {{2, 0, -5}, true}, {{0, 0, 0}, false}};
  for (const auto& [point, inside] : points) {
    EXPECT_EQ(SpriteMask::AnyCovers(point), inside) << point.x << ", " << point.y;
    EXPECT_EQ(picture->IsShownAt(point), inside) << point.x << ", " << point.y;
    EXPECT_EQ(SpriteMask::Shows(*picture->Object(), point), inside);
  }
  // Where the mask's sprite is clear, it masks nothing, also after the sprite has been drawn.
  const auto half = content.Instantiate("{position: [-2, 0, 0], SpriteMask: }")->GetComponent<SpriteMask>();
  // Spans x -3 to -1, with the half from -2 to -1 clear.
  half->sprite = Card(2, 2, true);
  Graphics::CaptureScreen();
  for (const auto& [point, inside] : {std::pair{Vector3(-2.5f, 0.5f, 0), true}, {{-1.5f, 0.5f, 0}, false}})
    EXPECT_EQ(picture->IsShownAt(point), inside) << point.x;

  picture->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  EXPECT_FALSE(picture->IsShownAt({2, 0, 0}));
  EXPECT_TRUE(picture->IsShownAt({0, 0, 0}));
  // The mask at x -2 is still enabled but does not cover this point.
  mask->Object()->SetActive(false);
  EXPECT_TRUE(picture->IsShownAt({2, 0, 0}));
  picture->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  EXPECT_FALSE(picture->IsShownAt({2, 0, 0}));
}

}  // namespace
}  // namespace pelluna
