/*
 * Puts a masked sprite with a collider in front of a plain collider and asks which of them the
 * pointer hits, inside and outside the mask.
 */
#include <gtest/gtest.h>

#include "engine/physics/ColliderPicker.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/pointer/Pointers.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

TEST(MaskedPicking, ThePointerPassesWhereASpriteIsMaskedAway) {
  TestContent content;
  const auto camera = content.Instantiate("{position: [0, 0, -10], Camera: {orthographic: true}, ColliderPicker: }")
                          ->GetComponent<Camera>();
  const auto back = content.Instantiate("{name: Back, position: [0, 0, 2], BoxCollider: {size: [8, 8, 0.1]}}");
  const auto picture = content.Instantiate(
      "{name: Picture, BoxCollider: {size: [4, 4, 0.1]}, SpriteRenderer: {maskInteraction: VisibleInsideMask}}");
  const auto mask = content.Instantiate("{position: [1, 1, 0], SpriteMask: }")->GetComponent<SpriteMask>();
  mask->sprite = New<Sprite>(Texture::White(), Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f), 1);
  const auto at = [&](float x, float y) {
    return Pointers::TopHitAt(camera->WorldToScreenPoint({x, y, 0}).XY()).object;
  };

  // Both points lie within the picture's collider, which reaches 2 units each way. The first is
  // 0.2 units from the mask's centre at (1, 1) on both axes, the second 2 units away, so the mask
  // alone decides between them.
  EXPECT_EQ(at(1.2f, 0.8f), picture);
  EXPECT_EQ(at(-1, -1), back);
  picture->GetComponent<SpriteRenderer>()->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  EXPECT_EQ(at(1.2f, 0.8f), back);
  EXPECT_EQ(at(-1, -1), picture);
  picture->GetComponent<SpriteRenderer>()->SetEnabled(false);
  // With its renderer off the picture's collider counts again, though the same point passed
  // through it two checks earlier.
  EXPECT_EQ(at(1.2f, 0.8f), picture);
}

}  // namespace
}  // namespace pelluna
