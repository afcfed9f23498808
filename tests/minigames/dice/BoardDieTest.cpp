#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "minigames/dice/model/Faces.h"
#include "minigames/dice/view/BoardGame.h"
#include "minigames/dice/view/CafeRollManager.h"
#include "tools/content/TestContent.h"

namespace pelluna::Boardgame {
namespace {

// A child reads the throw from the dots, so the face turned up for each value must bear that many of them.
TEST(BoardDie, TheFaceUpForEachValueBearsThatManyDots) {
  TestContent content;
  const auto object = content.Instantiate("{Boardgame.Die: {size: 0.8}}");
  const Weak<Die> die = object->GetComponent<Die>();
  for (int value = 1; value <= 6; ++value) {
    const Vector3 face = Dice::HitVector(Dice::Kind::D6, value);
    for (const float spin : {0.f, 90.f, 200.f}) {
      object->SetRotation(Quaternion::AngleAxis(spin, Vector3::Up()) * Quaternion::FromToRotation(face, Vector3::Up()));
      EXPECT_EQ(die->ReadFace(), value) << "spun " << spin;
      EXPECT_EQ(die->DotsShownUp(), value) << "spun " << spin;
    }
  }
  // Leaning on an edge, no face looks up and none of its dots counts.
  object->SetRotation(Quaternion::Euler(45, 0, 0));
  EXPECT_EQ(die->DotsShownUp(), 0);
}

// What a die shows is made when it is, and goes to the graphics processor ahead of the frame that first draws it; the
// plain solid that it rolls on stays in memory.
TEST(BoardDie, ItsShapeIsSentAheadOfItsFirstFrame) {
  for (const char* die : {"{Boardgame.Die: {size: 0.8}}", "{Dice.CafeRoll: {size: 0.8}}"}) {
    TestContent content;
    Graphics::DrawFrame();
    content.Instantiate(die);
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::Statistics().meshesSentAhead, 1) << die;
  }
}

}  // namespace
}  // namespace pelluna::Boardgame
