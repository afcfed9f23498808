/*
 * Checks how a pet eats, shows its mood and voices its thoughts, using statistics that the test
 * sets by hand. The pet sits under a view that supplies its id and statistics, and the view under
 * a controller whose id says whose pet it is. Meals go from an item in the dock to the test
 * server, which can be told to refuse one. A listener gathers the names of the thoughts in one
 * string, so their order can be checked as well.
 */
#include "client/session/SessionContext.h"
#include "core/math/Random.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/IHHEStats.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "tests/world/characters/pets/PetFixture.h"
#include "world/characters/avatars/PortraitAvatarController.h"
#include "world/characters/pets/NullDropTarget.h"

namespace pelluna {
namespace {

using Mood = PlxPlayerAvatar::Mood;

// Gives the same answer whichever id is asked for, so a test for the right pet has to rely on the
// id in the update event.
struct SettableStats : Counted, IHHEStats {
  void Initialize(PlxOID, PlxOID) override {}
  HHE GetHHEStats(PlxOID id) const override { return {id, 50, hunger, 50}; }
  Ref<PlxPlayerStats> GetStat(PlxOID, PlxPlayerStatsType::PlxValue) const override { return nullptr; }
  Mood GetPetMood(PlxOID) const override { return mood; }
  void Cleanup() override {}

  int hunger = 50;
  Mood mood = Mood::GrumpyTired;
};

class PetCareTest : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    ada->activePlayerAvatar = MakePet(1);
    // Components ask the root's own manager who is signed in.
    const auto login = New<PlxLoginSvc::PlxResponse>();
    login->player = ada;
    login->playerInfoTO = New<PlxPlayerInfoTO>();
    context->SessionMgr()->SetSessionStatus(login);
    owner = Spawn<BaseController>();
    // Ada is also the one signed in, so the pet counts as her own until a test gives this
    // controller another id.
    owner->SetId(kAda);
    ShowThrough<BaseAvatarController>();
    FillDock({MakeItem(7, 3)});
    food = dock->GetDataObject(ItemId(7));
    server->On<PlxAddEventSvc>();
    // Each thought adds its name and a space, so two in a row read as "EatFood EatWhileFull ".
    NotificationService<ThoughtBubble::Thought, String>::AddListener(
        ThoughtBubble::kChannel,
        {kNoOwner, [this](ThoughtBubble::Thought thought, const String&) { thoughts += EnumName(thought) + " "; }});
  }

  /// The view never starts, so it loads nothing.
  template <class View>
  void ShowThrough() {
    const Weak<View> view = SpawnInactive<View>();
    // The view has its id, owner and statistics before the pet is attached, so they are in place
    // when the animation controller is initialized and the mood is taken from them.
    view->SetId(PetId(1));
    view->SetParentController(owner);
    view->StatsService = stats;
    pet->SetParentController(view);
    pet->InitializeRuntimeAnimationController();
  }

  void Feed() {
    // One piece is marked as on its way, as if dragged out of the dock. A meal that is refused, or
    // offered to a full pet, must bring this back to 0.
    food->SetQuantityInTransit(1);
    pet->ConsumeFoodItem(food);
    Settle();
  }

  /// A minute of the game's time, in few frames.
  static void WaitAMinute() {
    // At twenty times the speed, 3.02 seconds make 60.4, just enough to pass a timer of one
    // minute.
    Time::SetScale(20);
    RunSeconds(3.02f);
    Time::SetScale(1);
  }

  Ref<SettableStats> stats = New<SettableStats>();
  Weak<BaseController> owner;
  Ref<PlxPlayerItem> food;
  std::string thoughts;
};

TEST_F(PetCareTest, EatsOneOfAStackUnlessItIsFullOrTheServerRefuses) {
  // The refused meal leaves the pet idle and adds no thought, which is why the string checked
  // below starts with the second meal.
  server->RefuseNext<PlxAddEventSvc>(5);
  Feed();
  EXPECT_EQ(food->QuantityInTransit(), 0);
  EXPECT_EQ(Playing(), "Idle");

  Feed();
  EXPECT_EQ(food->quantity, 2);
  EXPECT_EQ(Playing(), "Eat");

  // At 100 the pet is full: it plays Full, and the piece goes back without a message to the
  // server.
  stats->hunger = 100;
  Feed();
  EXPECT_EQ(food->QuantityInTransit(), 0);
  EXPECT_EQ(Playing(), "Full");
  EXPECT_EQ(thoughts, "EatFood EatWhileFull ");

  // Hunger drops to 99 so that fullness cannot be the reason this meal fails; the owner's id is.
  // The two messages counted are the refused meal and the eaten one.
  stats->hunger = 99;
  owner->SetId(kBen);
  Feed();
  EXPECT_EQ(server->Sent<PlxAddEventSvc>().Count(), 2);
}

TEST_F(PetCareTest, AnItemDroppedOnNothingIsUsedUpOrComesBack) {
  const auto drop = [&] {
    food->SetQuantityInTransit(1);
    return New<NullDropTarget>()->OnDrop({food}, 0, {}, {});
  };
  // The refusal is queued for the same message that feeding sends. The first drop therefore
  // rejects and returns its piece, and the second takes the stack from 3 to 2.
  server->RefuseNext<PlxAddEventSvc>(5);
  EXPECT_TRUE(Rejects(drop()));
  EXPECT_EQ(food->QuantityInTransit(), 0);
  EXPECT_TRUE(Await(drop()));
  EXPECT_EQ(food->quantity, 2);
}

TEST_F(PetCareTest, ItsMoodFollowsItsOwnStatisticsAlsoInAnotherAnimationSet) {
  // A new set starts with its flags false, so the mood has to be written into it again when it is
  // initialized.
  animator->SetController(content.MakeAsset<AnimatorController>(
      "{parameters: {isTired: false, isGrumpy: false, isSad: false, EmotionMeter: 0}, states: {Idle: {}}}"));
  pet->InitializeRuntimeAnimationController();
  EXPECT_TRUE(animator->GetBool("isTired") && animator->GetBool("isGrumpy"));

  stats->mood = Mood::Sad;
  // An update for pet 2 must change nothing here, although the statistics would already answer Sad
  // for any pet.
  stats->OnHHEStatsUpdated.Raise({PetId(2)});
  EXPECT_FALSE(animator->GetBool("isSad"));
  stats->OnHHEStatsUpdated.Raise({PetId(1)});
  EXPECT_TRUE(animator->GetBool("isSad") && !animator->GetBool("isTired"));
  RunFrames(2);
  // The meter glides to its value: after two frames it is somewhere between 2 and 14, and within a
  // second it reaches 16.
  EXPECT_NEAR(animator->GetFloat("EmotionMeter"), 8, 6);
  RunSeconds(1);
  EXPECT_NEAR(animator->GetFloat("EmotionMeter"), 16, 0.01f);
}

TEST_F(PetCareTest, LoadingAnimationsAgainLeavesOneIdleTimerAndOneSubscription) {
  int tricks = 0;
  pet->AnimationAccentCompleteEvent().Add(kNoOwner, [&] { ++tricks; });
  // The six seconds set the two timers apart. If the first one outlived the second initialization,
  // it would run out six seconds earlier and complete a trick of its own, making two.
  RunSeconds(6);
  pet->InitializeRuntimeAnimationController();
  EXPECT_EQ(stats->OnHHEStatsUpdated.Count(), 1);
  WaitAMinute();
  RunSeconds(3);
  EXPECT_EQ(tricks, 1);
}

TEST_F(PetCareTest, ThePortraitSaysHowHungryItIs) {
  ShowThrough<PortraitAvatarController>();
  // Whether a thought comes up is partly chance, so the seed is fixed and each hunger gets up to
  // six minutes. At 19 and 49 a thought must turn up in that time; at 20 all six minutes must pass
  // in silence.
  Random::Shared().Seed(1);
  for (const auto& [hunger, thought] : {std::pair(19, "VeryHungry "), {20, ""}, {49, "LittleHungry "}}) {
    stats->hunger = hunger;
    thoughts.clear();
    for (int minute = 0; minute < 6 && thoughts.empty(); ++minute) WaitAMinute();
    EXPECT_EQ(thoughts, thought);
  }
}

}  // namespace
}  // namespace pelluna
