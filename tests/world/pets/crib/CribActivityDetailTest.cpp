/*
 * Tests the crib panel that hosts a baby's activities: which buttons are open, how the meter
 * moves, and how one activity gives way to the next. Binding the baby with SetPetController reads
 * its present state; OnActivityStart makes an activity current and OnActivityEnd, told of success
 * or failure, clears it and updates the baby. The fixture logs state changes in one string, a plus
 * for a start and a minus for an end, each followed by the activity's number. Moods after an
 * activity are random, so the tests seed the shared generator just before the step that may draw
 * from it.
 */
#include "client/shell/sound/MusicController.h"
#include "core/math/Random.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/Button.h"
#include "tests/world/pets/crib/CribFixture.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/pets/crib/AccentActivities.h"
#include "world/pets/crib/CribActivityDetail.h"
#include "world/pets/crib/ItemActivities.h"

namespace pelluna {
namespace {

using Activity = BabyState::ActivityType;

using CribActivityDetailTest = CribFixture;

TEST_F(CribActivityDetailTest, TheMeterWeighsHappinessThriceAndHungerTwice) {
  struct Case {
    int happiness, hunger, energy;
    float meter;
  };
  // The cases fit (3 * happiness + 2 * hunger + energy) / 60. Happiness alone at 10 gives 30 / 60
  // = 0.5, the same as all three needs at 5, where 15 + 10 + 5 is also 30.
  for (const Case& c : {Case{10, 10, 10, 1}, Case{0, 0, 0, 0}, Case{5, 5, 5, 0.5f}, Case{10, 0, 0, 0.5f}}) {
    EXPECT_FLOAT_EQ(CribActivityDetail::MeterValue({.happiness = c.happiness, .hunger = c.hunger, .energy = c.energy}),
                    c.meter);
  }
}

TEST_F(CribActivityDetailTest, OnlyTheMessesOfTheBabyOpenTheirButtons) {
  // The mess is set before the baby is bound, so the panel has to pick it up from the state and
  // not from a change it hears of.
  Baby().SetPooped(true);
  host->SetPetController(parent);
  EXPECT_TRUE(Interactable("Diaper"));
  EXPECT_FALSE(Interactable("Wash"));
  EXPECT_TRUE(Interactable("Bottle"));
  EXPECT_TRUE(host->ParticleEffect());
  // The mess that the baby made before the crib was opened is played again.
  const auto shots = host->GetComponent<AudioSource>()->OneShotClips();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->Name(), "baby_poopy");
  EXPECT_EQ(pet->AccentAnimationState(), AnimationAccent::Pooping);

  // Here the baby falls asleep while already bound, and the buttons must shut without binding it
  // again.
  Baby().SetSleeping(true);
  for (const char* name : {"Diaper", "Wash", "Bottle", "Mobile", "Teddy", "Hearts", "Rattle", "Paw"}) {
    EXPECT_FALSE(Interactable(name)) << name;
  }
}

TEST_F(CribActivityDetailTest, ASleepingBabyIsOpenedAsleepWithEveryButtonShut) {
  // The baby has also spat, which would open the washing button if it were awake. Sleep wins over
  // the mess.
  Baby().SetSpat(true);
  Baby().SetSleeping(true);
  host->SetPetController(parent);
  EXPECT_EQ(pet->CurrentAnimationState(), AnimationState::Sleep);
  for (const char* name : {"Diaper", "Wash", "Bottle", "Mobile", "Teddy", "Hearts", "Rattle", "Paw"}) {
    EXPECT_FALSE(Interactable(name)) << name;
  }
}

TEST_F(CribActivityDetailTest, TheMeterFollowsTheNeedsAfterAPauseAndMovesThatOverlapSoundOnce) {
  const auto music = Spawn<MusicController>();
  const auto panel = content.Instantiate("{from: UI/Controls/CribActivityDetail}");
  const auto meter = panel->FindChild("Meter")->GetComponent<Animator>();
  const auto detail = panel->GetComponent<CribActivityDetail>();
  detail->Initialize(nullptr, false);
  const auto setNeeds = [&](int each) {
    Baby().happiness.SetValue(each), Baby().hunger.SetValue(each), Baby().energy.SetValue(each);
  };
  // The needs are set before binding, so the meter stands at 0.5 at once, with no pause and no
  // move.
  setNeeds(5);
  detail->SetPetController(parent);
  EXPECT_FLOAT_EQ(meter->GetFloat("FrameTime"), 0.5f);

  // Setting the values is followed by raising the update by hand, with the baby's current stats,
  // so that the panel hears of all three needs in one go.
  const auto needs = [&](int each) {
    setNeeds(each);
    Baby().OnHHEStatsUpdated.Raise(Baby().GetHHEStats(parent->PlayerAvatar->oid));
  };
  constexpr const char* kRise = "UI/Sounds/baby_happiness_meter_rise";
  constexpr const char* kLower = "UI/Sounds/baby_happiness_meter_lowers";
  needs(10);
  // At 0.45 s the meter has neither moved nor sounded; at 0.55 s the sound has begun. The pause
  // therefore ends between the two, and by 3.15 s the meter has arrived.
  RunSeconds(0.45f);
  EXPECT_FLOAT_EQ(meter->GetFloat("FrameTime"), 0.5f);
  EXPECT_FALSE(music->GetOneShotSource(kRise));
  RunSeconds(0.1f);
  EXPECT_TRUE(music->GetOneShotSource(kRise));
  RunSeconds(2.6f);
  EXPECT_FLOAT_EQ(meter->GetFloat("FrameTime"), 1);

  // A move that cuts in on one under way is silent; the next one on its own is heard again.
  music->StopSFX(kRise);
  needs(0);
  // One second is past the pause but well before the end of the move, so the change to 10 below
  // cuts in on a meter still falling.
  RunSeconds(1);
  EXPECT_TRUE(music->GetOneShotSource(kLower));
  music->StopSFX(kLower);
  needs(10);
  RunSeconds(3.1f);
  EXPECT_FALSE(music->GetOneShotSource(kRise));
  EXPECT_FLOAT_EQ(meter->GetFloat("FrameTime"), 1);
  // The rise had 3.1 s to finish, so this fall overlaps nothing and is heard.
  needs(0);
  RunSeconds(3.1f);
  EXPECT_TRUE(music->GetOneShotSource(kLower));
  EXPECT_FLOAT_EQ(meter->GetFloat("FrameTime"), 0);
}

TEST_F(CribActivityDetailTest, AnActivityLocksTheButtonsAndAFailedOneLeavesTheBabyAlone) {
  host->SetPetController(parent);
  host->OnActivityStart(static_cast<int>(Activity::StuffedToy));
  EXPECT_EQ(host->CurrentState(), Activity::StuffedToy);
  EXPECT_TRUE(host->CurrentActivity().Is<StuffedToyActivity>());
  EXPECT_FALSE(Interactable("Bottle"));

  const int happiness = Baby().happiness;
  // An activity that ends in failure frees the buttons but changes no need and enters nothing in
  // the baby's history.
  host->OnActivityEnd(false);
  EXPECT_EQ(host->CurrentState(), Activity::None);
  EXPECT_TRUE(Interactable("Bottle"));
  EXPECT_EQ(Baby().happiness, happiness);
  EXPECT_FALSE(Baby().CheckHistory(Activity::StuffedToy, 1));
  EXPECT_EQ(heard, "+3 -3 ");
}

TEST_F(CribActivityDetailTest, TheHeartbeatWaitsWhileAnActivityRuns) {
  host->SetPetController(parent);
  host->OnActivityStart(static_cast<int>(Activity::Coo));
  // Nothing is queued or replaced: the heartbeat is turned away, Coo stays current, and the
  // history shows no heartbeat.
  host->OnActivityStart(static_cast<int>(Activity::Heartbeat));
  EXPECT_FALSE(Baby().CheckHistory(Activity::Heartbeat, 1));
  EXPECT_EQ(host->CurrentState(), Activity::Coo);

  host->OnActivityEnd(false);
  // The seed must suit the baby's needs at this moment and be set right before the heartbeat,
  // since any draw in between would shift the sequence and could bring on a mood.
  Random::Shared().Seed(SeedThatKeepsCalm(Activity::Heartbeat));
  host->OnActivityStart(static_cast<int>(Activity::Heartbeat));
  EXPECT_TRUE(Baby().CheckHistory(Activity::Heartbeat, 1));
  // The completed heartbeat leaves no trace in the log, so it never became the current state.
  EXPECT_EQ(heard, "+4 -4 ");
}

TEST_F(CribActivityDetailTest, TheHeartbeatGoesOnAfterThePanelHasBeenHiddenForDressing) {
  host->SetPetController(parent);
  host->Object()->SetActive(false);
  host->Object()->SetActive(true);
  Random::Shared().Seed(SeedThatKeepsCalm(Activity::Heartbeat));
  // No call here starts the heartbeat. It has to come by itself within 61 seconds, even though the
  // panel was switched off and on after binding.
  RunSeconds(61);
  EXPECT_TRUE(Baby().CheckHistory(Activity::Heartbeat, 1));
}

TEST_F(CribActivityDetailTest, JoyOrATantrumThatAnActivityBringsStartsTheNextOneBeforeItsEndIsHeard) {
  struct Case {
    int needs;
    bool toJoy;
    Activity next;
    const char* heard;
  };
  for (const Case& c :
       {Case{10, true, Activity::Overjoyed, "+8 +11 -8 "}, Case{0, false, Activity::Tantrum, "+8 +10 -8 "}}) {
    SCOPED_TRACE(static_cast<int>(c.next));
    // Both cases share one host and one log, so the first case's entries must go before the second
    // is compared.
    heard.clear();
    host->SetPetController(parent);
    Baby().happiness.SetValue(c.needs), Baby().hunger.SetValue(c.needs), Baby().energy.SetValue(c.needs);
    host->OnActivityStart(static_cast<int>(Activity::RubHead));
    const auto rubbing = host->CurrentActivity();

    Random::Shared().Seed(SeedThatMoves(Activity::RubHead, c.needs, c.toJoy));
    host->OnActivityEnd(true);
    // For joy the log reads +8 +11 -8: head rubbing starts, joy starts, and then the end of the
    // rubbing is told. A listener to the end therefore already finds the next activity in place,
    // and must not take the panel to be free.
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(host->CurrentState(), c.next);
    EXPECT_FALSE(Interactable("Bottle"));
    // The finished activity is still there until a frame has run; then its weak reference is empty
    // while the forced one lives on.
    RunFrames(1);
    EXPECT_FALSE(rubbing);
    ASSERT_TRUE(host->CurrentActivity());
    EXPECT_TRUE(c.toJoy ? host->CurrentActivity().Is<BabyOverjoyed>() : host->CurrentActivity().Is<BabyInTantrum>());
    EXPECT_FALSE(host->CurrentActivity()->HasEnded());

    // The forced activity ends as any other, and the panel is free again.
    host->CurrentActivity()->OnEndActivity(false);
    EXPECT_EQ(host->CurrentState(), Activity::None);
    RunFrames(1);
  }
}

TEST_F(CribActivityDetailTest, AKindEndsOnceThoughItIsToldTwice) {
  host->SetPetController(parent);
  host->OnActivityStart(static_cast<int>(Activity::Coo));
  const auto coo = host->CurrentActivity();
  coo->OnEndActivity(false);
  host->OnActivityStart(static_cast<int>(Activity::Rattle));
  // No frame has run since Coo ended, so it can still be called. This late call even reports
  // success, yet it must neither end the rattle that is now current nor add an entry to the log.
  coo->OnEndActivity(true);
  EXPECT_EQ(host->CurrentState(), Activity::Rattle);
  EXPECT_EQ(heard, "+4 -4 +5 ");
}

}  // namespace
}  // namespace pelluna
