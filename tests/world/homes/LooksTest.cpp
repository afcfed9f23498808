/*
 * Checks pieces of the scene that change with the pet's place, the camera's place or the clock,
 * from ducking and fading trees to lamps and scrolling textures. There is no common SetUp, since
 * each test logs in by itself and one has to furnish the home first. Journey lines move the pet or
 * let time run, and the test then reads the resulting scale, colour, material value or active
 * state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Time.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/homes/reactions/Motions.h"
#include "world/homes/rooms/WallLooks.h"

namespace pelluna {
namespace {

/// The pieces that change their look as the pet or the camera comes near, where they stand in the real client.
class LooksTest : public testing::Test {
 protected:
  void TearDown() override { driver.Finish(); }

  void Run(const std::string& line) { JourneyStep::Run(driver, line); }
  // Two literals in braces also pick this overload, as the list needs no user-defined conversion.
  // With the string overload alone they would be taken for the two ends of one character range.
  void Run(std::initializer_list<const char*> lines) {
    for (const char* line : lines) Run(line);
  }

  Driver driver{{.name = std::string("looks-") + testing::UnitTest::GetInstance()->current_test_info()->name()}};
};

TEST_F(LooksTest, TheYardTreeDucksWhileThePetStandsByIt) {
  Run("start as ada");
  const auto tree = FindInScene<ShrinkObject>()->Object();
  ASSERT_EQ(tree->LocalScale().y, 1);
  Run({"walk to 24.8 10.8", "pet of ada stands at 24.8 10.8", "advance 0.2"});
  // Read partway, so it must lie strictly between 1 and the final 0.45: the tree shrinks over time
  // and does not jump.
  const float ducking = tree->LocalScale().y;
  EXPECT_LT(ducking, 1);
  EXPECT_GT(ducking, 0.45f);
  Run("advance 4");
  EXPECT_EQ(tree->LocalScale().y, 0.45f);
  EXPECT_EQ(tree->LocalScale().x, 1);

  Run({"walk to 28 13.5", "pet of ada stands at 28 13.5", "advance 4"});
  EXPECT_EQ(tree->LocalScale().y, 1);
}

TEST_F(LooksTest, AFountainsRainbowFadesInWhileThePetIsNear) {
  // The fountain is placed after the bare start and before the login, so it already stands there
  // when Ada comes in.
  Run({"start", "sandbox places ada \"Fountain\" at -2 -2", "start as ada"});
  const auto rainbow = FindInScene<TransparencyChange>()->GetComponent<Renderer>()->GetMaterial();
  const auto amount = [&] { return rainbow->GetFloat("_TransparencyAmt"); };
  EXPECT_EQ(amount(), 0);
  Run({"tap FrontDoor", "room 1 3 folds \"FrontLeft FrontRight\"", "walk to 33 20", "pet of ada stands at 33 20",
       "advance 0.5"});
  EXPECT_EQ(amount(), 0);
  Run({"walk to 31.8 17.2", "pet of ada stands at 31.8 17.2"});
  EXPECT_GT(amount(), 0);
  Run("advance 0.5");
  EXPECT_EQ(amount(), 1);
  Run({"walk to 34 20", "pet of ada stands at 34 20", "advance 0.5"});
  EXPECT_EQ(amount(), 0);
}

TEST_F(LooksTest, ATownTreeFadesOnlyWhileTheCameraIsCloseInFrontOfIt) {
  Run({"patience 30", "start as ada", "tap \"Map\"", "tap \"Town Square\"", "see scene Town", "arrive"});
  const auto tree = FindInScene<DissolveWall>();
  const auto renderer = tree->FindInChildren<Renderer>();
  Run({"walk to 21.2 28.9", "pet of ada stands at 21.2 28.9", "advance 0.5"});
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.1f);
  Run({"walk to 24 28", "walk to 27.8 27.4", "pet of ada stands at 27.8 27.4", "advance 0.5"});
  EXPECT_EQ(renderer->GetColor().a, 1);

  const auto camera = SceneObject::FindWithTag("MainCamera");
  const Vector3 base = tree->Object()->Position();
  struct Case {
    float distance;
    Vector3 direction;
    float alpha;
  };
  // The first case puts the camera at 3, 0, -4 from the tree, and the tree fades to 0.1. Each
  // other case breaks one condition and expects 1: 13 away is too far, an x of only 0.5 is too
  // little to the side, a z of +4 is the wrong side, and at distance 0 there is no direction at
  // all.
  for (const Case& each : {Case{5, {0.6f, 0, -0.8f}, 0.1f},
                           {13, {0.6f, 0, -0.8f}, 1},
                           {5, {0.1f, 0, -0.99f}, 1},
                           {5, {0.6f, 0, 0.8f}, 1},
                           {0, {}, 1}}) {
    camera->SetPosition(base + each.direction * each.distance);
    // Update is called straight after the camera is set, with no frame in between in which the
    // camera could be moved again.
    tree->Update();
    EXPECT_FLOAT_EQ(renderer->GetColor().a, each.alpha) << each.distance << " " << each.direction.z;
  }
}

TEST_F(LooksTest, InTheTownTheFlowerBedsSwayOutOfStepAndTheArcadeBulbsChase) {
  Run({"patience 30", "start as ada", "tap \"Map\"", "tap \"Town Square\"", "see scene Town", "arrive"});
  std::vector<float> phases;
  for (const auto& animator : FindAllInScene<Animator>())
    if (animator->Object()->Name().StartsWith("Flowers")) phases.push_back(animator->CurrentState().normalizedTime);
  ASSERT_EQ(phases.size(), 10u);
  std::ranges::sort(phases);
  // After sorting, this is the widest gap between two beds, which would be 0 if all swayed in
  // step.
  EXPECT_GT(phases.back() - phases.front(), 0.1f);

  const auto bulbs = FindInScene<ScrollingUV>();
  ASSERT_TRUE(bulbs);
  const auto material = bulbs->GetComponent<Renderer>()->GetMaterial();
  ASSERT_TRUE(material->GetTexture("_EmissionMap"));
  Run("advance 1.5");
  EXPECT_FLOAT_EQ(material->GetTextureOffset("_EmissionMap").x, -Time::Now() * 0.25f);
  EXPECT_EQ(material->GetTextureOffset("_EmissionMap").y, 0);
}

TEST_F(LooksTest, ATownLampGlowsOnlyWhileAPetIsByIt) {
  Run({"patience 30", "start as ada", "tap \"Map\"", "tap \"Town Square\"", "see scene Town", "arrive"});
  // Lists Lamp1 to Lamp4 in order, reading each glow's own switch, whatever its parents are set
  // to.
  const auto glows = [] {
    std::vector<bool> lit;
    for (int n = 1; n <= 4; ++n)
      lit.push_back(SceneObject::Find(fmt::format("Lamp{}", n))->FindChild("Glow")->IsActiveSelf());
    return lit;
  };
  EXPECT_EQ(glows(), std::vector<bool>({false, false, false, false}));
  Run({"walk to 37.5 15.5", "pet of ada stands at 37.5 15.5", "advance 0.5", "screenshot lit"});
  EXPECT_EQ(glows(), std::vector<bool>({false, false, false, true}));
  Run({"walk to 32 14", "pet of ada stands at 32 14", "advance 0.2"});
  EXPECT_EQ(glows(), std::vector<bool>({false, false, false, false}));
}

TEST_F(LooksTest, TheSeaRipplesDriftOverTheBeachAndWrapAround) {
  Run({"patience 30", "start as ada", "tap \"Map\"", "tap \"Town Square\"", "see scene Town", "arrive"});
  Run({"tap \"Map\"", "advance 0.5", "tap 906,319", "tap \"Yes\"", "see scene Beach", "arrive"});
  const auto ripples = FindInScene<UVOffset>();
  ASSERT_TRUE(ripples);
  const auto material = ripples->GetComponent<Renderer>()->GetMaterial();
  ASSERT_TRUE(material->GetTexture());
  // The steps add up. Between the first check and the last lie 20.5 seconds, and y wraps every 20,
  // so a wrap falls within the checks. At 24 seconds, for example, y is 1.2 wrapped to 0.2, while
  // x is 0.48.
  for (const float seconds : {0.5f, 12.5f, 8.0f}) {
    Run(fmt::format("advance {}", seconds));
    const float now = Time::Now();
    const Vector2 offset = material->GetTextureOffset();
    EXPECT_FLOAT_EQ(offset.x, std::fmod(now * 0.02f, 1.0f)) << now;
    EXPECT_FLOAT_EQ(offset.y, std::fmod(now * 0.05f, 1.0f)) << now;
    EXPECT_LT(offset.y, 1) << now;
  }
}

}  // namespace
}  // namespace pelluna
