/*
 * Plays single clips through an AnimationPlayer and checks what their tracks write and which
 * events they raise. Each test builds its own figure from YAML, runs a set time, and compares the
 * result with values worked out from the keys. The tests use the shared fixture directly and need
 * no set-up of their own. The last one checks the errors for faulty clips without playing them.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimationPlayer.h"
#include "tests/engine/animation/AnimationFixture.h"

namespace pelluna {
namespace {

using ClipTest = AnimationFixture;

TEST_F(ClipTest, SetsOrOffsetsPosesAndLeavesOtherAxesAlone) {
  Build(R"(
AnimationPlayer:
  clip:
    length: 1
    ease: linear
    tracks:
      .: {position.y: [0, 4]}
      Body: {move: [0, [2, 2, 0]], grow: [1, 3]}
      Arm: {turn.y: {0: 0, 1: 720}}
      Missing: {position: [0, 1]})");
  // Moved after the build to show that a track on position.y leaves x alone.
  figure->SetPosition({7, 0, 0});
  // A quarter of each track: y is set to 1, move adds (0.5, 0.5, 0) to the rest at (0, 1, 0), grow
  // scales by 1.5, and turn adds 180 to the resting 90. The track for a missing object does no
  // harm.
  RunSeconds(0.25f);
  EXPECT_EQ(figure->Position(), Vector3(7, 1, 0));
  EXPECT_EQ(body->LocalPosition(), Vector3(0.5f, 1.5f, 0));
  EXPECT_EQ(body->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
  EXPECT_NEAR(arm->LocalEulerAngles().y, 270, 0.01f);
}

TEST_F(ClipTest, AnimatesActivityAndFieldsOfEveryKind) {
  Build(R"(
AnimationPlayer:
  clip:
    length: 1
    ease: linear
    tracks:
      Arm: {active: {0: true, 0.4: false}}
      .:
        Stagehand.color.a: [1, 0]
        Stagehand.count: [0, 10]
        Stagehand.mood: {0: Calm, 0.5: Cross}
        Stagehand.caption: [one, two, three])");
  // Numbers blend, but activity, enums and text switch at their keys. A key counts from its own
  // time on, so Cross holds at exactly 0.5. Three captions over one second stand at 0, 0.5 and 1.
  RunSeconds(0.5f);
  EXPECT_FALSE(arm->IsActive());
  EXPECT_EQ(hand->color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(hand->count, 5);
  EXPECT_EQ(hand->mood, Stagehand::Mood::Cross);
  EXPECT_EQ(hand->caption, "two");
}

TEST_F(ClipTest, WavesAndSmoothLoopsHaveNoSeam) {
  Build(
      "AnimationPlayer: {clip: {length: 2, loop: true, tracks: {Body: {move.x: {wave: 3}, move.z: [0, 1, 0, -1, "
      "0]}}}}");
  // A twelfth of the two-second loop is 30 degrees of the wave, and 3 * sin 30 = 1.5.
  RunSeconds(2.0f / 12);
  EXPECT_NEAR(BodyX(), 1.5f, 0.01f);
  // Frame 121 is one frame past the seam. The neighbouring keys, -1 at 1.5 and 1 at 0.5 of the
  // next pass, give a slope of 2 per second.
  RunFrames(111);
  EXPECT_NEAR(body->LocalPosition().z, 2.0f / 60, kClose) << "passes through 0 at full speed";
}

TEST_F(ClipTest, RaisesEachEventOncePerPassHoweverLongTheFrames) {
  for (const float frame : {1.0f / 60, 0.3f}) {
    Build(
        "AnimationPlayer: {clip: {length: 0.2, loop: true, events: {0: Note(a), 0.1: [Note(b), Note(c)], 0.2: "
        "Note(z)}}}");
    // Both frame lengths add up to 0.6 s, three passes and the start of a fourth. The bound sits
    // below 0.6 so that rounding cannot add a step.
    for (float time = 0; time < 0.59f; time += frame) World::Step(frame);
    EXPECT_EQ(hand->Heard(), "a b c z a b c z a b c z a") << frame;
  }
}

TEST_F(ClipTest, APlayerEndsOnTheLastPoseAndCanPlayAgain) {
  Build(R"(
AnimationPlayer:
  playOnEnable: false
  clips: [{name: Slide, tracks: {Body: {position.x: {0: 0, 1: 5}}}, events: {1: Note(end)}}])");
  const auto player = figure->GetComponent<AnimationPlayer>();
  EXPECT_FALSE(player->Play(String("Hop")));
  // The second round shows that Play starts again from the beginning after the clip has ended.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(player->Play(String("Slide")));
    RunSeconds(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(BodyX(), 5);
    EXPECT_EQ(hand->Heard(), "end");
  }
}

TEST_F(ClipTest, MistakesAreNamed) {
  // Keys written as a list are spread over the clip and so need its length. Setting and offsetting
  // the position of one object may not be mixed, even on different axes.
  const std::pair<const char*, const char*> cases[] = {
      {"{tracks: {A: {position: [0, 1]}}}", "length"},
      {"{length: 1, tracks: {A: {spin: [0, 1]}}}", "spin"},
      {"{length: 1, tracks: {A: {Stagehand.size: [0, 1]}}}", "no field"},
      {"{length: 1, tracks: {A: {position.w: [0, 1]}}}", "no such part"},
      {"{length: 1, tracks: {A: {position.x: 1, move.y: 1}}}", "both"},
      {"{events: {0: Unheard}}", "Unheard"},
      {"{length: 1, events: {2: Note(a)}}", "past the end"}};
  for (const auto& [yaml, message] : cases)
    EXPECT_THAT(ErrorOf<AnimationClip>(yaml), testing::HasSubstr(message)) << yaml;
}

}  // namespace
}  // namespace pelluna
