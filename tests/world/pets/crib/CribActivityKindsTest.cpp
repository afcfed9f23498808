/*
 * Plays the kinds of crib activity through the host, with drag steps made by hand in place of real
 * pointer input. Each test binds the baby, starts a kind, feeds it drags or animation ends, and
 * reads the host's state, the baby's history and the log of starts and ends. Distances to the baby
 * are taken in the world for wiping and on the screen for the bottle and the rattle. Messes are
 * set before binding, and RunSeconds lets the timed parts of an activity pass.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "tests/world/pets/crib/CribFixture.h"
#include "world/pets/crib/AccentActivities.h"
#include "world/pets/crib/DiaperActivity.h"
#include "world/pets/crib/ItemActivities.h"
#include "world/pets/crib/MilkBottleActivity.h"

namespace pelluna {
namespace {

/// The kinds of activity, each started by the host on the real baby puppy.
class CribActivityKindsTest : public CribFixture {
 protected:
  // Gives the host's current activity as the kind asked for. The baby must be bound first, and the
  // result is weak: it empties once the host lets go of an ended activity.
  template <class Kind>
  Weak<Kind> Start(Activity activity) {
    host->OnActivityStart(static_cast<int>(activity));
    return host->CurrentActivity().As<Kind>();
  }

  /// A drag step whose ray meets `world`; on no camera the screen point is given apart.
  Ref<PointerEvent> At(Vector3 world, Vector2 screen = {}) {
    const auto event = New<PointerEvent>();
    // The ray is said to meet the baby's body wherever the point lies, so a stroke that is refused
    // for being far off is refused by distance and not by what was hit.
    event->hit.object = body;
    event->hit.worldPosition = world;
    event->hit.screenPosition = screen;
    event->position = screen;
    return event;
  }

  Vector3 BabyAt() const { return body->Position(); }
  String ItemName() const { return host->CurrentActivity()->ActivityItem()->Name(); }
};

TEST_F(CribActivityKindsTest, TheWipeTakesAHundredStrokesNearTheBabyAndTheCleanDiaperEndsOnlyOnTheBaby) {
  Baby().SetPooped(true);
  host->SetPetController(parent);
  const auto change = Start<DiaperActivity>(Activity::Diapers);
  // The wipe is not in hand from the start: the soiled diaper has to be taken away first, which
  // seven seconds cover.
  RunSeconds(7);
  ASSERT_TRUE(change->ActivityItem());
  EXPECT_EQ(ItemName(), "BabyWipe(Clone)");

  // Three units away is too far to clean, so ten such strokes leave the dirt at 100.
  for (int stroke = 0; stroke < 10; ++stroke) change->OnDragDelegate(At(BabyAt() + Vector3(3, 0, 0)));
  EXPECT_EQ(change->CurrentDirt(), 100);
  // The smell thins by a stroke's worth at each stroke, from where it stood, with no burst at the first.
  const auto smell = host->ParticleEffect()->FindInChildren<ParticleSystem>();
  ASSERT_TRUE(smell);
  const float rate = smell->rate, size = smell->size.max;
  change->OnDragDelegate(At(BabyAt()));
  EXPECT_NEAR(smell->rate, rate, 1);
  EXPECT_NEAR(smell->size.max, size, 0.01f);
  // With the stroke above these make 99 of the 100 needed, so the wipe is still in hand. Letting
  // it go at that point does not end the change either.
  for (int stroke = 0; stroke < 98; ++stroke) change->OnDragDelegate(At(BabyAt()));
  EXPECT_EQ(ItemName(), "BabyWipe(Clone)");
  change->OnEndDrag(At(BabyAt()));
  EXPECT_EQ(host->CurrentState(), Activity::Diapers);

  // This is the hundredth stroke, which swaps the wipe for the new diaper.
  change->OnDragDelegate(At(BabyAt()));
  EXPECT_EQ(ItemName(), "baby006_NewDiaper(Clone)");
  change->OnDragDelegate(At(BabyAt() + Vector3(3, 0, 0)));
  // A new diaper dropped away from the baby does not end the change; it can be picked up and tried
  // again.
  change->OnEndDrag(At(BabyAt() + Vector3(3, 0, 0)));
  EXPECT_EQ(host->CurrentState(), Activity::Diapers);

  change->OnDragDelegate(At(BabyAt()));
  change->OnEndDrag(At(BabyAt()));
  EXPECT_EQ(host->CurrentState(), Activity::None);
  EXPECT_TRUE(Baby().CheckHistory(Activity::Diapers, 1));
  EXPECT_EQ(heard, "+6 -6 ");
}

TEST_F(CribActivityKindsTest, AChangeLetGoWhileTheSoiledDiaperFliesLeavesNothingOfItBehind) {
  Baby().SetPooped(true);
  host->SetPetController(parent);
  const auto change = Start<DiaperActivity>(Activity::Diapers);
  // After two seconds the soiled diaper is in the scene, so the change is cut off in the middle of
  // its own timed steps.
  RunSeconds(2);
  ASSERT_TRUE(SceneObject::Find("baby006_soiledDiaper(Clone)"));
  host->OnActivityEnd(false);
  // The wait gives steps still under way time to show themselves. Neither the objects already made
  // nor the wipe that would come next may be found afterwards.
  RunSeconds(4);
  EXPECT_FALSE(change);
  for (const char* left : {"garbageCan(Clone)", "baby006_soiledDiaper(Clone)", "BabyWipe(Clone)"}) {
    EXPECT_FALSE(SceneObject::Find(left)) << left;
  }
}

TEST_F(CribActivityKindsTest, ABottleLetGoBeforeTheBabyHasBegunToDrinkFeedsNothing) {
  host->SetPetController(parent);
  const auto bottle = Start<MilkBottleActivity>(Activity::MilkBottle);
  bottle->OnDragDelegate(At(BabyAt()));
  // Drinking is true at the first touch, but the baby counts as fed some time later. Letting go in
  // between ends the activity as a failure.
  EXPECT_TRUE(bottle->IsDrinking());
  bottle->OnEndDrag(At(BabyAt()));
  RunSeconds(4);
  EXPECT_EQ(host->CurrentState(), Activity::None);
  EXPECT_FALSE(Baby().CheckHistory(Activity::MilkBottle, 1));
  EXPECT_EQ(heard, "+1 -1 ");
}

TEST_F(CribActivityKindsTest, ABottleHeldWhileTheBabyBeginsToDrinkFeedsItWhenLetGo) {
  host->SetPetController(parent);
  const auto bottle = Start<MilkBottleActivity>(Activity::MilkBottle);
  bottle->OnDragDelegate(At(BabyAt()));
  RunSeconds(4);
  EXPECT_TRUE(bottle->BabyFed());
  // Being fed does not end the activity by itself; that waits until the bottle is let go.
  EXPECT_EQ(host->CurrentState(), Activity::MilkBottle);

  bottle->OnEndDrag(At(BabyAt()));
  RunSeconds(4);
  EXPECT_EQ(host->CurrentState(), Activity::None);
  EXPECT_TRUE(Baby().CheckHistory(Activity::MilkBottle, 1));
}

TEST_F(CribActivityKindsTest, TheBottleStaysAtTheMouthUntilItIsDrawnWellAway) {
  host->SetPetController(parent);
  const auto bottle = Start<MilkBottleActivity>(Activity::MilkBottle);
  bottle->OnDragDelegate(At(BabyAt(), {0, 0}));
  // The point on the baby stays the same and the screen point alone moves. The distance counts
  // from where the bottle was put to the mouth, not from the last step: 179 still holds, and a
  // further step of just 2, to 181, takes it away.
  for (const float away : {60.0f, 120.0f, 179.0f}) {
    bottle->OnDragDelegate(At(BabyAt(), {away, 0}));
    EXPECT_TRUE(bottle->IsDrinking()) << away;
  }
  bottle->OnDragDelegate(At(BabyAt(), {181, 0}));
  EXPECT_FALSE(bottle->IsDrinking());
}

TEST_F(CribActivityKindsTest, AnUnhappyBabyIsGrumpyAboutTheTeddy) {
  host->SetPetController(parent);
  // The two values lie on either side of the limit: at 2 the baby is grumpy, at 3 it plays.
  for (const auto& [happiness, accent] : {std::pair{2, AnimationAccent::Grumpy}, std::pair{3, AnimationAccent::Play}}) {
    Baby().happiness.SetValue(happiness);
    Start<StuffedToyActivity>(Activity::StuffedToy);
    RunFrames(1);
    EXPECT_EQ(pet->AccentAnimationState(), accent) << happiness;
    // Ending in failure leaves the needs alone, and restoring the idle animation clears the
    // accent, so the second case does not read what the first left.
    host->OnActivityEnd(false);
    pet->RestoreIdleAnimation();
    RunFrames(2);
  }
}

TEST_F(CribActivityKindsTest, CooingEndsAfterTheSecondCoo) {
  host->SetPetController(parent);
  const auto coo = Start<CooActivity>(Activity::Coo);
  // The end of the animation is told by hand, so the count of coos is tested without waiting for
  // them to play.
  coo->OnPetAnimationComplete("Coo");
  EXPECT_EQ(host->CurrentState(), Activity::Coo);
  coo->OnPetAnimationComplete("Coo");
  EXPECT_EQ(host->CurrentState(), Activity::None);
  EXPECT_TRUE(Baby().CheckHistory(Activity::Coo, 1));
}

TEST_F(CribActivityKindsTest, WashingEndsOnTheStrokeThatClearsTheSplatAndTakesTheSpitAway) {
  Baby().SetSpat(true);
  host->SetPetController(parent);
  const auto wash = Start<WashBabyActivity>(Activity::WashBaby);
  ASSERT_GT(wash->Transparency(), 0.99f);
  int strokes = 0;
  // The limit of 200 keeps the loop from running forever if the splat never clears.
  while (host->CurrentState() == Activity::WashBaby && strokes < 200) {
    EXPECT_GT(wash->Transparency(), 0);
    // Five units away still counts, unlike the diaper wipe, which does nothing at three.
    wash->OnDragDelegate(At(BabyAt() + Vector3(5, 0, 0)));
    ++strokes;
  }
  // Each stroke takes about a hundredth off the splat. Rounding may leave a sliver above zero
  // after the hundredth, so one more stroke is allowed.
  EXPECT_GE(strokes, 100);
  EXPECT_LE(strokes, 101);
  EXPECT_LE(wash->Transparency(), 0);
  RunFrames(1);
  EXPECT_FALSE(body->FindChild("BabySpitUp"));
}

TEST_F(CribActivityKindsTest, AMobileLetGoEndsAtOnceAndItsReturnEndsNothingMore) {
  host->SetPetController(parent);
  const auto mobile = Start<MobileActivity>(Activity::Mobile);
  mobile->OnEndDrag(At(BabyAt()));
  EXPECT_EQ(host->CurrentState(), Activity::None);
  host->OnActivityStart(static_cast<int>(Activity::Coo));
  // Long enough for the mobile to finish its return, which must not end the Coo that was started
  // meanwhile.
  RunSeconds(20);
  EXPECT_EQ(heard.substr(0, 9), "+2 -2 +4 ");
  // One minus belongs to the mobile, and one more is allowed if Coo ended by itself. "+2 -2 +4 -4
  // " has two and expects 1 + 1; a second -2 would make one too many.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), '-'), static_cast<long>(heard.find("-4") != std::string::npos) + 1);
}

TEST_F(CribActivityKindsTest, TheRattleSoundsEachTimeItTurnsAndOnceForStepsTheSameWay) {
  host->SetPetController(parent);
  const auto rattle = Start<RattleActivity>(Activity::Rattle);
  const auto source = host->GetComponent<AudioSource>();
  // This local string hides the fixture's log of the same name and records the rattle's sounds
  // instead.
  std::string heard;
  // Adds one letter for each step: L or R for the clip that was just played, or a dot if the
  // number of clips did not grow.
  const auto shake = [&](float x) {
    const size_t before = source->OneShotClips().size();
    rattle->OnDragDelegate(At(BabyAt(), {x, 300}));
    const auto shots = source->OneShotClips();
    heard += shots.size() > before ? (shots.back()->Name().View() == "baby_rattle_left" ? "L" : "R") : ".";
  };
  // Rightwards on the screen turns it one way, leftwards the other, and standing still changes nothing.
  for (const float x : {600.0f, 640.0f, 680.0f, 620.0f, 560.0f, 560.0f, 700.0f, 650.0f}) shake(x);
  // 600 sounds L as the first step; 640 and 680 go on the same way and are silent. 620 turns back
  // and sounds R, 560 goes on and then stands still. 700 turns again for L, and 650 for R.
  EXPECT_EQ(heard, "L..R..LR");
  EXPECT_EQ(host->CurrentState(), Activity::Rattle);
  rattle->OnEndDrag(At(BabyAt(), {650, 300}));
  EXPECT_TRUE(Baby().CheckHistory(Activity::Rattle, 1));
}

}  // namespace
}  // namespace pelluna
