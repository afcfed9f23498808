// The mine's rocks: their colours, their glow in the gear's light, the blow of the pick-axe, and how the mine fills.

#include <gtest/gtest.h>

#include <set>

#include "client/shell/places/MineSceneController.h"
#include "core/math/Random.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "minigames/frame/mining/MineableRock.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

class Mining : public testing::Test {
 protected:
  /// A rock of the mine on a point of its own, as the mine puts one.
  Weak<MineableRock> Rock(int shape = 1, int color = MineableRock::Red) {
    const auto point = SceneObject::Create("Point");
    const auto rock = content.Instantiate(fmt::format("from: Mine/MineableRock{}", shape), point);
    rock->Send("SetData", color);
    RunFrames(1);
    return rock->GetComponent<MineableRock>();
  }

  static float Glow(const Weak<MineableRock>& rock) { return rock->Emissions()[0]->GetFloat("_EmissionAmount"); }
  static bool Shown(const Weak<MineableRock>& rock, const char* child) {
    return rock->Object()->FindChild(child)->IsActiveSelf();
  }

  TestContent content;
  const Ref<PointerEvent> press = New<PointerEvent>();
};

TEST_F(Mining, TheGivenColourTintsTheStoneAndTheGlitterAndNeverYellowFromTheMine) {
  for (const auto& [color, expected] :
       {std::pair(MineableRock::White, Color{1, 1, 1, 1}), std::pair(MineableRock::Blue, Color{0, 0, 1, 1}),
        std::pair(MineableRock::Yellow, Color{1, 0.92156863f, 0.015686275f, 1})}) {
    const auto rock = Rock(2, color);
    EXPECT_EQ(rock->RockColor(), expected) << color;
    ASSERT_FALSE(rock->Emissions().IsEmpty());
    EXPECT_NEAR(Glow(rock), 0.1f, 1e-6f);
    const Color tint = rock->Emissions()[0]->GetColor();
    EXPECT_EQ(tint, (Color{expected.r, expected.g, expected.b, 0.5f})) << "half lit until the lamp finds it";
    EXPECT_FALSE(Shown(rock, "Glitter"));
    EXPECT_TRUE(Shown(rock, "Whole"));
    EXPECT_FALSE(Shown(rock, "Broken"));
  }
  // A colour that is none of the five keeps the rock's own.
  const auto odd = Rock(1, 9);
  EXPECT_EQ(odd->RockColor(), (Color{0, 1, 1, 1}));

  // Fifty points, forty rocks, each in one of the four colours that the mine draws.
  Random::Shared().Seed(7);
  std::set<std::string> firstRun;
  for (int run = 0; run < 2; ++run) {
    const auto mine = content.Instantiate("{MineSceneController: {MiningPointsRoot: .}, /P$n: {each: 50}}");
    mine->Send("PopulateMiningPoints");
    RunFrames(1);
    std::set<int> colors;
    std::set<std::string> filled;
    for (const auto& point : mine->Children()) {
      if (point->ChildCount() == 0) continue;
      ASSERT_EQ(point->ChildCount(), 1);
      const auto rock = point->Child(0)->GetComponent<MineableRock>();
      ASSERT_TRUE(rock);
      colors.insert(rock->GivenColor());
      filled.insert(point->Name().Str());
    }
    EXPECT_EQ(filled.size(), 40u);
    EXPECT_EQ(colors, (std::set<int>{0, 1, 2, 3}));
    if (run == 0)
      firstRun = filled;
    else
      EXPECT_NE(filled, firstRun) << "another visit, other points";
  }
}

TEST_F(Mining, TheGlowRisesInTheLightAndFallsBackFromWhereItStood) {
  const auto rock = Rock();
  rock->InRange(true);
  EXPECT_TRUE(Shown(rock, "Glitter"));
  EXPECT_TRUE(rock->IsInRangeOfPet());
  RunSeconds(0.3f);
  EXPECT_NEAR(Glow(rock), 0.55f, 0.03f);
  rock->InRange(false);
  EXPECT_FALSE(Shown(rock, "Glitter"));
  RunSeconds(0.25f);
  EXPECT_GT(Glow(rock), 0.1f) << "the fall from half-way takes 0.3 s";
  RunSeconds(0.1f);
  EXPECT_NEAR(Glow(rock), 0.1f, 1e-6f);
  EXPECT_FLOAT_EQ(rock->Emissions()[0]->GetColor().a, 0.5f);

  rock->InRange(true);
  RunSeconds(0.7f);
  EXPECT_NEAR(Glow(rock), 1, 1e-6f);
  EXPECT_EQ(rock->Emissions()[0]->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(Mining, APressInTheLightStrikesOnceAndBreaksTheRockHalfASecondLater) {
  const auto rock = Rock();
  rock->OnPointerDown(press);
  EXPECT_FALSE(rock->WasClicked()) << "the pet is too far";
  EXPECT_FALSE(rock->IsClicked());

  rock->InRange(true);
  rock->OnPointerDown(press);
  EXPECT_TRUE(rock->WasClicked());
  EXPECT_TRUE(Shown(rock, "PickAxe"));
  EXPECT_TRUE(Shown(rock, "Broken"));
  EXPECT_FALSE(Shown(rock, "Whole"));
  EXPECT_TRUE(rock->Object()->FindChild("PickAxe")->GetComponent<Animator>()->GetBool("Hit"));
  rock->InRange(false);
  EXPECT_TRUE(Shown(rock, "PickAxe")) << "a struck rock keeps its pick-axe while the pet steps back";
  RunSeconds(0.45f);
  EXPECT_FALSE(rock->WasMined());
  EXPECT_EQ(rock->GetComponent<Animator>()->CurrentState().name, "Breaking");
  RunSeconds(0.1f);
  EXPECT_TRUE(rock->WasMined());
  EXPECT_FALSE(Shown(rock, "PickAxe"));
  EXPECT_TRUE(rock->IsProcessed());

  // Once broken, neither another press nor the quest taking its items away changes it.
  rock->OnPointerDown(press);
  rock->UnSpawn(false);
  RunSeconds(4);
  EXPECT_TRUE(rock && rock->Object()->IsActiveSelf()) << "a rock that the mine placed stays broken on screen";

  // One that may not be mined is not struck, though the press still counts as a collection.
  const auto hard = Rock();
  hard->SetRockNotMineable();
  hard->InRange(true);
  hard->OnPointerDown(press);
  EXPECT_FALSE(hard->WasClicked());
  EXPECT_TRUE(hard->IsClicked());
  EXPECT_TRUE(Shown(hard, "Whole"));

  // Taken away unmined, it gives its point back to what stood there.
  const auto spare = Rock();
  const auto before = SceneObject::Create("Before", spare->Object()->Parent());
  before->SetActive(false);
  spare->UnSpawn(true);
  EXPECT_TRUE(before->IsActiveSelf());
  EXPECT_FALSE(spare->Object()->IsActiveSelf());
}

TEST_F(Mining, ThePickAxeStandsOnTheFarSideOfTheRockFromTheView) {
  const auto camera = SceneObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>();
  camera->SetEulerAngles({30, 0, 0});
  const auto rock = Rock();
  rock->InRange(true);
  for (const float side : {-1.0f, 1.0f}) {
    rock->Object()->SetPosition(camera->Forward() * 8 + camera->Right() * 2 * side);
    const Vector3 at = rock->Object()->Position();
    rock->OnPointerEnter(press);
    RunFrames(1);
    const auto axe = rock->Object()->FindChild("PickAxe");
    ASSERT_TRUE(axe->IsActiveSelf());
    const Vector3 expected = Vector3{at.x, 0, at.z} - camera->Right() * side + Vector3{0, axe->Position().y, 0};
    EXPECT_LT(Vector3::Distance(axe->Position(), expected), 1e-3f) << side;
    // Turned half a turn from the view on the right, and as the view on the left.
    EXPECT_EQ(Vector3::Dot(axe->Forward(), camera->Forward()) < 0, side < 0) << side;
    rock->OnPointerExit(press);
    EXPECT_FALSE(axe->IsActiveSelf());
  }
}

}  // namespace
}  // namespace pelluna
