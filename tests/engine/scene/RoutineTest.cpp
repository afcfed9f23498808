/*
 * Runs coroutines on a component and checks when each kind of wait ends, how routines nest, and
 * what stops them. A routine runs at once up to its first wait, and the world's frames resume it
 * from there. Actor holds the routines, and the tests read their progress from the journal, where
 * "unwound" marks that a routine's locals were destroyed. The fixture spawns a new actor for each
 * test.
 */
#include "core/diagnostics/Error.h"
#include "tests/engine/scene/Probe.h"

namespace pelluna {
namespace {

void NoteFrame(const char* what) { Journal::Note(fmt::format("{}@{}", what, Time::FrameCount())); }

// As a local of a coroutine it goes when the routine finishes or when it is dropped in the middle
// of a wait, so it shows that stopping cleans up.
struct NoteOnExit {
  ~NoteOnExit() { Journal::Note("unwound"); }
};

class Actor : public Component {
 public:
  static void Describe(Type<Actor>& type) { type.Operation("Count", &Actor::Count); }

  Routine EveryWait() {
    NoteFrame("begin");
    co_await NextFrame();
    NoteFrame("frame");
    co_await FrameEnd();
    NoteFrame("end");
    // Asked for at the end of a frame, this waits for the end of the next one: the notes read
    // end@1 and end@2.
    co_await FrameEnd();
    NoteFrame("end");
    co_await NextPhysicsStep();
    NoteFrame(Time::InPhysicsStep() ? "physics" : "?");
    co_await Seconds(1);
    NoteFrame("second");
    co_await Until([] { return Time::FrameCount() >= 70; });
    // The condition is already false, so this passes in the same frame and the note still says 70.
    co_await While([] { return false; });
    NoteFrame("until");
  }

  Routine Count(int limit) {
    const NoteOnExit note;
    for (int count = 1; count <= limit; ++count) {
      Journal::Note(std::to_string(count));
      // Also waits after the last number, so the routine ends one frame after noting it.
      co_await NextFrame();
    }
  }

  Routine Outer() {
    co_await Count(2);
    Journal::Note("nested");
    // Awaits the handle of a routine running in its own right, where the first wait took a nested
    // one directly.
    co_await StartRoutine(Count(1));
    Journal::Note("joined");
  }

  Routine Sleep(Wait wait) {
    co_await wait;
    Journal::Note("awake");
  }

  Routine Fetch(Promise<int> promise) { Journal::Note(std::to_string(co_await promise)); }

  Routine Catch(Promise<int> promise) {
    try {
      // A rejection is thrown inside Fetch and comes out through this await, so the caller can
      // catch it.
      co_await Fetch(promise);
    } catch (const Rejected&) {
      Journal::Note("caught");
    }
  }

  Routine Do(std::function<void()> action) {
    const NoteOnExit note;
    // Gives StartRoutine time to return, so that an action using the handle finds it set.
    co_await NextFrame();
    action();
    // Stopping a routine from within does not cut it off here; it runs on to its next wait and is
    // unwound there.
    Journal::Note("after");
    co_await NextFrame();
    Journal::Note("resumed");
  }
};

class RoutineTest : public JournalTest {
 protected:
  Weak<Actor> actor = Spawn<Actor>();
};

TEST_F(RoutineTest, EachWaitEndsAtItsMoment) {
  actor->StartRoutine(actor->EveryWait());
  RunFrames(80);
  EXPECT_EQ(Journal::Take(), "begin@0 frame@1 end@1 end@2 physics@3 second@63 until@70");
}

// How many frames that take no time a journey runs while it waits for outside work depends on how fast the work is
// done, so they are no frames for what counts them.
TEST_F(RoutineTest, AFrameThatTakesNoTimeEndsNoWaitForAFrame) {
  actor->StartRoutine(actor->Count(3));
  const int frame = Time::FrameCount();
  // Steps of zero time neither count as frames nor resume the routine, so after one real frame it
  // has got no further than 2.
  for (int zero = 0; zero < 5; ++zero) World::Step(0);
  EXPECT_EQ(Time::FrameCount(), frame);
  RunFrames();
  EXPECT_EQ(Journal::Take(), "1 2");
}

TEST_F(RoutineTest, OnlyRealSecondsPassAtTimeScaleZero) {
  Time::SetScale(0);
  const RoutineHandle scaled = actor->StartRoutine(actor->Sleep(Seconds(1)));
  const RoutineHandle real = actor->StartRoutine(actor->Sleep(RealSeconds(1)));
  RunSeconds(1);
  EXPECT_TRUE(scaled.IsRunning());
  EXPECT_FALSE(real.IsRunning());
}

TEST_F(RoutineTest, AwaitsNestedAndRunningRoutines) {
  actor->StartRoutine(actor->Outer());
  RunFrames(5);
  EXPECT_EQ(Journal::Take(), "1 2 unwound nested 1 unwound joined");
}

TEST_F(RoutineTest, AwaitsPromisesAndSeesRejections) {
  const Deferred<int> good, bad;
  actor->StartRoutine(actor->Catch(good.GetPromise()));
  actor->StartRoutine(actor->Catch(bad.GetPromise()));
  // Nobody catches the rejection here, and it simply ends the routine.
  const RoutineHandle careless = actor->StartRoutine(actor->Fetch(bad.GetPromise()));
  RunFrames(3);
  good.Resolve(7);
  bad.Reject("no");
  RunFrames();
  EXPECT_EQ(Journal::Take(), "7 caught");
  EXPECT_FALSE(careless.IsRunning());
}

TEST_F(RoutineTest, EveryWayOfStoppingWorksFromOutsideAndInside) {
  RoutineHandle handle;
  const std::function<void()> ways[] = {[&] { actor->StopRoutine(handle); }, [&] { actor->StopRoutine("job"); },
                                        [&] { actor->StopAllRoutines(); }, [&] { actor->Object()->SetActive(false); },
                                        [&] { DestroyNow(actor->Object()); }};
  for (const auto& stop : ways) {
    // Some ways switch the object off or destroy it, so both halves need a new actor. The actions
    // capture by reference and act on whichever actor and handle are current.
    actor = Spawn<Actor>();
    handle = actor->StartRoutine("job", actor->Outer());
    stop();
    RunFrames(3);
    // The "unwound" comes from Count, nested in Outer, so stopping the outer routine drops the
    // inner one as well.
    EXPECT_EQ(Journal::Take(), "1 unwound");

    actor = Spawn<Actor>();
    handle = actor->StartRoutine("job", actor->Do(stop));
    RunFrames(3);
    EXPECT_EQ(Journal::Take(), "after unwound");
  }
}

TEST_F(RoutineTest, StartsByNameOrMessageAndGoesOnWhileDisabled) {
  actor->SetEnabled(false);
  actor->StartRoutine("Count", 2);
  RunFrames(3);
  EXPECT_EQ(Journal::Take(), "1 2 unwound");
  // A message that reaches an operation returning a Routine starts it under the operation's name,
  // which is why StopRoutine can find it.
  actor->Object()->Send("Count", 5);
  actor->StopRoutine("Count");
  EXPECT_EQ(Journal::Take(), "1 unwound");

  actor->Object()->SetActive(false);
  EXPECT_FALSE(actor->StartRoutine("Count", 2));
}

TEST_F(RoutineTest, AFailureEndsOnlyItsRoutine) {
  actor->StartRoutine(actor->Do([] { throw Error("broken"); }));
  actor->StartRoutine(actor->Sleep(Seconds(0.1f)));
  RunSeconds(1);
  EXPECT_EQ(Journal::Take(), "unwound awake");
  EXPECT_EQ(TakeCaughtFailures(), 1);
}

}  // namespace
}  // namespace pelluna
