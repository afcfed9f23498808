/*
 * Starts tweens on a spawned object and its Lamp, steps the world by hand, and reads back
 * position, colour, level and the number of calls. The frame counts used here amount to sixty a
 * second. Values in mid-flight are mostly compared within a tolerance, while end values are often
 * compared exactly, since a finished tween must land on its target.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/scene/Curve.h"
#include "engine/tween/TweenSequence.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/support/Failures.h"

namespace pelluna {
namespace {

constexpr float kClose = 1e-3f;

class Lamp : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetLevel(float value) { level = value; }
  void Count() { ++calls; }

  // Counts only once the awaited fade has ended, which shows that the routine was resumed.
  Routine Blink() {
    co_await Tween::Fade(this, 0, 0.5f);
    Count();
  }

  Color color = Color::White();
  float level = -1;
  int calls = 0;
  // Holds a handle so that a test, or a call made by the tween itself, can end it later.
  Tween kept;
};

class TweenTest : public testing::Test {
 protected:
  float X() const { return object->Position().x; }

  // Must stay declared before object, which is initialised from it.
  Weak<Lamp> lamp = Spawn<Lamp>();
  Weak<SceneObject> object = lamp->Object();
};

TEST(EaseTest, HasTheWellKnownValues) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::OutSine, 1.0f / 3, 0.5f},   {Ease::OutExpo, 0.1f, 0.5f},      {Ease::OutCirc, 0.2f, 0.6f},
      {Ease::OutBack, 0.5f, 1.0877f},    {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutElastic, 0.15f, 1.3536f},
      {Ease::InOutQuint, 0.75f, 0.984f}, {Ease::Shake, 0.75f, -1},         {Ease::Punch, 0.15f, 1}};
  // The values can be worked by hand: InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125, and OutCirc at
  // 0.2 is the root of 1 - 0.8^2, which is 0.6.
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, kClose) << EnumName(ease);
}

TEST(EaseTest, NeverJumps) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int step = 0; step < 2000; ++step) {
      // The limit leaves room for steep starts: OutCirc rises by about 0.032 in its first step of
      // 1/2000.
      ASSERT_NEAR(Eased(ease, step / 2000.0f), Eased(ease, (step + 1) / 2000.0f), 0.04f) << EnumName(ease) << step;
    }
  }
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactly) {
  const Tween tween = Tween::Move(object, {0.3f, 0, 0}, 1).SetDelay(0.5f).OnComplete(lamp, &Lamp::Count);
  RunSeconds(0.25f);
  // Moved during the delay, so a start value read too early would show. Half a second into the
  // move, X is midway between 100.3 and 0.3.
  object->SetPosition({100.3f, 0, 0});
  RunSeconds(0.75f);
  EXPECT_NEAR(X(), 50.3f, kClose);
  // Half a second is left, or 30 frames: the tween must still run after 29 and end on the next.
  RunFrames(29);
  EXPECT_TRUE(tween.IsActive());
  RunFrames();
  EXPECT_EQ(X(), 0.3f);
  EXPECT_FALSE(tween.IsActive());
  RunFrames(5);
  EXPECT_EQ(lamp->calls, 1);
}

TEST_F(TweenTest, LoopsAndPingPongs) {
  Tween::MoveX(object, 4, 1).PingPong(2).OnComplete(lamp, &Lamp::Count);
  Tween::Value(lamp, 0, 8, 1, &Lamp::SetLevel).Loop();
  // The move is a quarter of the way back from 4, at 3, and the restarted loop is a quarter of the
  // way to 8, at 2.
  RunSeconds(1.25f);
  EXPECT_NEAR(X(), 3, kClose);
  EXPECT_NEAR(lamp->level, 2, kClose);
  RunSeconds(3);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(lamp->calls, 1);
  // The move has ended, but the endless loop on the lamp counts for the object that carries it.
  EXPECT_TRUE(Tween::IsTweening(object));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunAtTimeScaleZero) {
  Time::SetScale(0);
  Tween::MoveX(object, 4, 1);
  Tween::Tint(lamp, Color::Red(), 1).Unscaled();
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(lamp->color, Color::Red());
}

TEST_F(TweenTest, EveryWayOfEndingEarlySkipsTheCallAndRejects) {
  const std::function<void(Tween, Weak<SceneObject>)> ways[] = {
      [](auto tween, auto) { tween.Cancel(); }, [](auto, auto target) { Tween::Cancel(target); },
      [](auto, auto) { Tween::CancelNamed("glow"); }, [](auto, auto) { Tween::CancelAll(); },
      [](auto, auto target) { Destroy(target); }};
  for (const auto& end : ways) {
    const auto other = Spawn<Lamp>();
    // The call goes to the fixture's lamp, which outlives the target, so its count can be read
    // even after the target is destroyed.
    other->kept = Tween::Fade(other, 0, 1).SetName("glow").OnComplete(lamp, &Lamp::Count);
    // Taken before the end, because one of the ways destroys the lamp that holds the handle.
    const Promise<> finished = other->kept.Finished();
    RunFrames(10);
    end(other->kept, other->Object());
    RunSeconds(1);
    EXPECT_TRUE(finished.IsRejected());
  }
  EXPECT_EQ(lamp->calls, 0);
}

TEST_F(TweenTest, RotatesTheShorterWayOrByManyTurns) {
  object->SetEulerAngles({0, 350, 0});
  Tween::Rotate(object, {0, 30, 0}, 1);
  const auto wheel = SceneObject::Create();
  Tween::RotateBy(wheel, Vector3::Up(), 900, 1);
  // From 350 to 30 the shorter way is 40 degrees, so halfway is 370, or 10. The wheel has turned
  // 450 degrees, a full turn and 90.
  RunSeconds(0.5f);
  EXPECT_NEAR(object->EulerAngles().y, 10, 0.01f);
  EXPECT_NEAR(wheel->EulerAngles().y, 90, 0.01f);
}

TEST_F(TweenTest, TwoHalfTurnsMakeAWholeOne) {
  TweenSequence(object)
      .Append(Tween::RotateLocal(object, {0, 180, 0}, 1))
      .Append(Tween::RotateLocal(object, {0, 360, 0}, 1));
  RunSeconds(0.5f);
  EXPECT_NEAR(object->EulerAngles().y, 90, 0.01f);
  // The second part must start from the 180 reached by the first, and go on to 360 rather than
  // back, to read 270 here.
  RunSeconds(1);
  EXPECT_NEAR(object->EulerAngles().y, 270, 0.01f);
}

TEST_F(TweenTest, FollowsAPathAtConstantSpeed) {
  Tween::MoveAlong(object, {{0, 0, 0}, {1, 0, 0}, {1, 9, 0}}, 1, PathShape::Straight);
  const auto smooth = SceneObject::Create();
  Tween::MoveAlong(smooth, {{0, 0, 0}, {3, 3, 0}, {6, 0, 0}}, 1);
  RunSeconds(0.5f);
  // The path is 10 long, so half of it is 1 along x and then 4 up, whatever the number of corners.
  EXPECT_NEAR(object->Position().y, 4, kClose);
  EXPECT_NEAR(Vector3::Distance(smooth->Position(), {3, 3, 0}), 0, kClose);
}

TEST_F(TweenTest, SequencesJoinPauseCallAndLoop) {
  TweenSequence(lamp)
      .Append(Tween::MoveX(object, 2, 1))
      .Join(Tween::MoveY(object, 4, 2))
      .AppendPause(1)
      .AppendCall(lamp, &Lamp::Count)
      .Append(Tween::MoveX(object, 0, 1))
      .Loop(2);
  // Join starts the move in y together with the one in x, so at 1.5 seconds x is done and y is at
  // three quarters of 4. The pause begins when the longer one ends, which puts the call at 3
  // seconds.
  RunSeconds(1.5f);
  EXPECT_EQ(object->Position(), Vector3(2, 3, 0));
  RunSeconds(1.4f);
  EXPECT_EQ(lamp->calls, 0);
  RunSeconds(0.6f);
  EXPECT_EQ(lamp->calls, 1);
  EXPECT_NEAR(X(), 1, kClose);
  // Loop(2) means two passes in all, so the call is made twice.
  RunSeconds(10);
  EXPECT_EQ(lamp->calls, 2);
  EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, ALongFrameSkipsNoPartAndACallMayCancelItsSequence) {
  lamp->kept = TweenSequence(lamp)
                   .Append(Tween::MoveX(object, 2, 0.01f))
                   .AppendCall(lamp, [&] { lamp->kept.Cancel(); })
                   .AppendCall(lamp, &Lamp::Count);
  // One step spans the whole sequence: the move still reaches its end, and the first call cancels
  // before the second is reached.
  World::Step(0.3f);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(lamp->calls, 0);
}

TEST_F(TweenTest, PausesCompletesAndIsAwaited) {
  lamp->StartRoutine(lamp->Blink());
  const Tween tween = Tween::MoveX(object, 4, 1).SetEase(Curve::Linear(0, 0, 1, 0.5f));
  tween.Pause();
  RunSeconds(0.6f);
  EXPECT_EQ(lamp->calls, 1);
  EXPECT_EQ(lamp->color, Color(1, 1, 1, 0));
  EXPECT_EQ(X(), 0);
  tween.Complete();
  // Completing applies the ease at its end, where this curve is only 0.5, so X is half of 4.
  EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, AFailingTweenEndsAlone) {
  Tween::Value(lamp, Vector2(), Vector2(1, 1), 1, [] { throw Error("broken"); });
  Tween::MoveX(object, 4, 1);
  RunSeconds(1);
  // One failure over a whole second of frames shows that the tween ended at its first throw, while
  // the other ran on.
  EXPECT_EQ(TakeCaughtFailures(), 1);
  EXPECT_EQ(X(), 4);
}

}  // namespace
}  // namespace pelluna
