/*
 * Lets a keeper stand on a bare floor and checks what it plays, says and where it walks as time
 * passes. SetUp builds the floor before the body, so that the body's agent has ground to move on.
 * Most tests drive the NPCAnimationController found there, and the last two swap it for the
 * simpler Orrin controller on a second body.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"
#include "world/characters/npcs/NPCAnimationController.h"
#include "world/characters/npcs/NPCAnimationControllerOrrin.h"

namespace pelluna {
namespace {

class NpcAnimationTest : public testing::Test {
 protected:
  void SetUp() override {
    // The box is 1 high and centred at -0.5, so its top lies at y 0. It reaches from x -30 to 30,
    // which leaves room for the goals at 25 and -15.
    content.Instantiate("{NavSurface: , /Floor: {position: [0, -0.5, 0], BoxCollider: [60, 1, 10]}}");
    body = content.Instantiate("{from: Npcs/Keeper, NavAgent: }");
    npc = body->GetComponent<NPCAnimationController>();
    animator = body->FindInChildren<Animator>();
    RunSeconds(0.6f);
  }

  TestContent content;
  Weak<SceneObject> body;
  Weak<NPCAnimationController> npc;
  Weak<Animator> animator;
};

TEST_F(NpcAnimationTest, EachDelayOfASequenceFollowsItsOwnTrigger) {
  // LookAround starts at once, Dance after 1 second and Wave after 3. The checks fall at 0.9, 1.1,
  // 2.9 and 3.1, just before and after each change. Were a delay served before its own trigger,
  // LookAround would only begin at 1.
  npc->PlayTriggerSequence({{"LookAroundTrigger", 1}, {"DanceTrigger", 2}, {"WaveTrigger", 50}});
  for (const auto& [seconds, state] :
       {std::pair(0.9f, "LookAround"), {0.2f, "Dance"}, {1.8f, "Dance"}, {0.2f, "Wave"}}) {
    RunSeconds(seconds);
    EXPECT_EQ(animator->CurrentState().name, state);
  }
}

TEST_F(NpcAnimationTest, HurriesThenWalksAndEndsInTheGivenFacing) {
  const Quaternion facing = Quaternion::Euler(0, 200, 0);
  npc->MoveLongDistance({25, 0, 0}, facing, 2, 40, 1000);
  // The same order again, while the first is under way, must not upset the walk.
  npc->MoveLongDistance({25, 0, 0}, facing, 2, 40, 1000);
  RunSeconds(1.2f);
  // Nearly the whole way is covered within 1.2 seconds, and by then the animator's speed and the
  // agent's acceleration are those of the walk that ends it.
  EXPECT_NEAR(body->Position().x, 24, 0.9f);
  EXPECT_NEAR(animator->GetFloat("Speed"), 1.5f, 0.1f);
  EXPECT_EQ(body->GetComponent<NavAgent>()->acceleration, 5);
  RunSeconds(3);
  EXPECT_NEAR(body->Position().x, 25, 0.1f);
  EXPECT_EQ(body->Rotation(), facing);
}

TEST_F(NpcAnimationTest, SpeaksALineUntilToldToStop) {
  const auto line = body->FindDescendant("hello")->GetComponent<AudioSource>();
  // An unknown name is passed over in silence.
  npc->Speech("no_such_line");
  EXPECT_FALSE(line->IsPlaying());
  npc->Speech("hello");
  EXPECT_TRUE(line->IsPlaying());
  npc->StopTalking();
  EXPECT_FALSE(line->IsPlaying());
}

// A keeper who draws the same line twice in a row says it twice.
TEST_F(NpcAnimationTest, SaysALineAgainAfterItHasEnded) {
  const auto line = body->FindDescendant("thank_you")->GetComponent<AudioSource>();
  npc->Speech("thank_you");
  // Waits for the clip's own length and a little more, so that the second call meets a line that
  // has ended by itself and was not stopped.
  RunSeconds(line->Clip()->Length() + 0.5f);
  ASSERT_FALSE(line->IsPlaying());
  npc->Speech("thank_you");
  EXPECT_TRUE(line->IsPlaying());
}

TEST_F(NpcAnimationTest, TheSimpleWalkerStopsShortOfItsGoal) {
  const auto walker = content
                          .Instantiate(R"({from: Npcs/Keeper, position: [-10, 0, 0], remove: [NPCAnimationController],
      NPCAnimationControllerOrrin: {npcAnimator: Model, npcMesh: Model}})")
                          ->GetComponent<NPCAnimationControllerOrrin>();
  RunFrames(2);
  walker->Move({-15, 0, 0});
  EXPECT_TRUE(RunUntil([&] { return !walker->IsMoving(); }, 6));
  // It starts at -10 and halts 1 short of -15.
  EXPECT_NEAR(walker->Object()->Position().x, -14, 0.1f);
}

// Each frame it writes how it turned, at the lowest level, so that the normal log does not fill with it.
TEST_F(NpcAnimationTest, TheSimpleWalkerNotesEachFramesTurnAtTheDebugLevel) {
  const auto walker = content
                          .Instantiate(R"({from: Npcs/Keeper, position: [-10, 0, 0], remove: [NPCAnimationController],
      NPCAnimationControllerOrrin: {npcAnimator: Model, npcMesh: Model}})")
                          ->GetComponent<NPCAnimationControllerOrrin>();
  RunFrames(2);
  walker->Move({-10, 0, -6});
  const std::regex pattern(R"(^(-1|1) my angle of change : (\S+) turn strength (\S+)$)");
  int lines = 0;
  float turned = 0;
  float strongest = 0;
  bool quiet = true;
  {
    // Listens only within this block, so lines written before or after the 30 frames are not
    // counted.
    const Log::Listener log([&](Log::Level level, std::string_view line) {
      std::match_results<std::string_view::const_iterator> parts;
      if (!std::regex_match(line.begin(), line.end(), parts, pattern)) return;
      ++lines;
      // Stays false once a single matching line has come at another level.
      quiet = quiet && level == Log::Level::Debug;
      turned += std::stof(parts[2].str());
      strongest = std::max(strongest, std::stof(parts[3].str()));
    });
    RunFrames(30);
  }
  // Exactly one line for each frame run, neither skipped nor doubled.
  EXPECT_EQ(lines, 30);
  EXPECT_TRUE(quiet);
  EXPECT_GT(turned, 10) << "the walker turns to face its goal";
  EXPECT_GT(strongest, 0);
}

}  // namespace
}  // namespace pelluna
