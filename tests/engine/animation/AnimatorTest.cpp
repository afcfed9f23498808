/*
 * Runs one small controller on the fixture's figure and checks the states, poses and events that
 * come out. The constructor builds the figure and runs frames before each test body, so a test
 * starts in Idle at Speed 0. Tests then set parameters or triggers, let time pass, and read the
 * state name, the limbs' local transforms and the log in hand. Reading that log empties it, so a
 * later check sees just what was raised since.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "tests/engine/animation/AnimationFixture.h"

namespace pelluna {
namespace {

class AnimatorTest : public AnimationFixture {
 protected:
  AnimatorTest() {
    // The keys 0 and 10 under Idle's clips are values of Speed, and poses between them are
    // blended. Triggers in an "on" entry can start a state from elsewhere, while "to" lists the
    // ways out of that one state.
    content.Add("resources/Figure.controller.yaml", R"(
parameters: {Speed: 0, isTired: false, Trick: 0}
fade: 0.5
states:
  Idle:
    on: IdleTrigger
    blend: Speed
    clips:
      0: {length: 2, loop: true, tracks: {Body: {move.x: 0}}}
      10: {length: 1, loop: true, tracks: {Body: {move.x: 8}}, events: {0.5: Note(step)}}
    to: {Sleep: isTired and Speed < 1}
  Sleep: {to: {Idle: not isTired, Wave: Nudge}}
  Wave:
    on: [WaveTrigger, TrickTrigger and Trick == 2]
    clip: {length: 1, tracks: {Arm: {turn.y: 40}}, events: {1: Note(waved)}}
    then: Idle
    onExit: Left
  Vanish: {on: VanishTrigger, clip: {length: 1, events: {0: [Vanish, Note(late)]}}}
layers:
  Tall:
    weight: 0
    states:
      Up: {clip: {length: 1, tracks: {Body: {move: {0: [1, 2, 0]}}}}}
)");
    Build("Animator: Figure");
    animator = figure->GetComponent<Animator>();
    RunFrames();
  }

  String State() const { return animator->CurrentState().name; }

  Weak<Animator> animator;
};

TEST_F(AnimatorTest, BlendsPoseAndPaceOnAFloat) {
  // Speed 2.5 lies a quarter of the way from 0 to 10, so move.x is 0.25 * 8 = 2 and the length is
  // 0.75 * 2 + 0.25 * 1 = 1.75.
  animator->SetFloat("Speed", 2.5f);
  RunSeconds(3);
  EXPECT_NEAR(BodyX(), 2, kClose);
  EXPECT_FLOAT_EQ(animator->CurrentState().length, 1.75f);
  EXPECT_EQ(hand->Heard(), "") << "the lighter clip raises no events";

  // A value past the last key counts as that key, so the second clip plays alone. Its one-second
  // loop passes the event at 0.5 twice in two seconds.
  animator->SetFloat("Speed", 99);
  RunSeconds(2);
  EXPECT_NEAR(BodyX(), 8, kClose);
  EXPECT_EQ(hand->Heard(), "step step");
}

TEST_F(AnimatorTest, ATriggeredStateFadesInRaisesItsEventAndReportsItsExit) {
  animator->SetTrigger("WaveTrigger");
  // One frame takes the trigger and 15 more make 0.25 s, half of the 0.5 s fade. Half of the 40
  // degree turn on top of the resting 90 gives 110.
  RunFrames(16);
  EXPECT_EQ(State(), "Wave");
  EXPECT_FALSE(animator->GetBool("WaveTrigger"));
  EXPECT_NEAR(arm->LocalEulerAngles().y, 110, 0.1f);
  // This makes 61 frames, enough to end the one-second clip. The event at its very end comes
  // before the exit call.
  RunFrames(45);
  EXPECT_EQ(hand->Heard(), "waved left:Wave");
  EXPECT_EQ(State(), "Idle");

  RunSeconds(1);
  EXPECT_NEAR(arm->LocalEulerAngles().y, 90, 0.01f);
  arm->SetLocalEulerAngles({0, 5, 0});
  RunFrames();
  EXPECT_NEAR(arm->LocalEulerAngles().y, 5, 0.01f) << "what no clip animates is left to others";
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsUsedOrReset) {
  // Idle has no use for Nudge, so it stays pending until Sleep is reached and then leads on to
  // Wave.
  animator->SetTrigger("Nudge");
  animator->SetTrigger("TrickTrigger");
  RunFrames(5);
  EXPECT_EQ(State(), "Idle");
  // The reset has to come before Trick becomes 2, or the waiting trigger would meet its condition
  // and could start Wave by itself.
  animator->ResetTrigger("TrickTrigger");
  animator->SetInt("Trick", 2);
  animator->SetBool("isTired", true);
  RunFrames();
  EXPECT_EQ(State(), "Sleep");
  RunFrames();
  EXPECT_EQ(State(), "Wave");
}

TEST_F(AnimatorTest, TriggersSetTogetherAreTakenInTheOrderOfTheStates) {
  animator->SetTrigger("WaveTrigger");
  // Set in the reverse of the states' order: Idle comes first and Wave follows, so Wave is where
  // it ends. Going by the order of these calls would end in Idle.
  animator->SetTrigger("IdleTrigger");
  RunFrames(3);
  EXPECT_EQ(State(), "Wave");
}

TEST_F(AnimatorTest, LayersAddToWhatIsBelowByWeight) {
  animator->SetFloat("Speed", 10);
  animator->SetLayerWeight(animator->LayerIndex("Tall"), 0.5f);
  RunFrames();
  // Idle gives x = 8. Half of Tall's (1, 2, 0) adds (0.5, 1, 0), and the body rests at y = 1.
  EXPECT_EQ(body->LocalPosition(), Vector3(8.5f, 2, 0));
}

TEST_F(AnimatorTest, UnknownNamesAreIgnored) {
  animator->SetTrigger("Nothing");
  animator->SetLayerWeight(animator->LayerIndex("Nothing"), 1);
  EXPECT_FALSE(animator->Play("Nothing"));
  EXPECT_EQ(animator->GetInt("Nothing"), 0);
}

TEST_F(AnimatorTest, AControllerFitsAnotherModelAndLeavesTheFirstAtRest) {
  animator->SetFloat("Speed", 10);
  RunFrames();
  const auto other = content.Instantiate("{Animator: ~, /Hips: {/Body: {position: [1, 0, 0]}}}");
  other->GetComponent<Animator>()->SetController(animator->Controller());
  // Parameters belong to the animator, not to the shared controller: here 5 gives an offset of 4
  // from this body's own rest at x = 1.
  other->GetComponent<Animator>()->SetFloat("Speed", 5);
  animator->SetController(nullptr);
  RunFrames();
  EXPECT_NEAR(other->FindChild("Hips/Body")->LocalPosition().x, 5, kClose);
  EXPECT_EQ(BodyX(), 0);
}

TEST_F(AnimatorTest, PausesWhileDisabledOrStillAndRestartsAfterDeactivation) {
  animator->Play("Wave", 0.25f);
  animator->SetEnabled(false);
  RunSeconds(2);
  animator->SetEnabled(true);
  animator->SetSpeed(0);
  RunSeconds(2);
  // Advance moves time on although the speed is 0: 0.25 + 0.5 of a one-second clip gives 0.75.
  animator->Advance(0.5f);
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.75f, kClose);

  figure->SetActive(false);
  figure->SetActive(true);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, AnEventMayDestroyTheFigure) {
  // Vanish is followed by a second call in the same event, so the animator must cope with losing
  // its figure halfway through the list.
  animator->SetTrigger("VanishTrigger");
  RunFrames(3);
  EXPECT_FALSE(figure);
}

TEST_F(AnimatorTest, MistakesAreNamed) {
  // The second and third cases differ only in the spaces around ">": without them the text is not
  // read as a comparison at all.
  const std::pair<const char*, const char*> cases[] = {{"{states: {A: {then: B}}}", "no state 'B'"},
                                                       {"{states: {A: {on: Speed > 1}}}", "no parameter"},
                                                       {"{states: {A: {on: Speed>1}}}", "not a condition"},
                                                       {"{states: {}}", "at least one state"}};
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT(ErrorOf<AnimatorController>(yaml), testing::HasSubstr(message)) << yaml;
  }
}

}  // namespace
}  // namespace pelluna
