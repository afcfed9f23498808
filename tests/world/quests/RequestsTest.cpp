// Pet requests and their scheduling, against a real sandbox.

#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "engine/assets/Resources.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/quests/PlxAbandonQuestSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/BabyState.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/quests/Journal.h"
#include "tests/client/online/OnlineFixture.h"
#include "world/quests/requests/BabyRequestDetails.h"
#include "world/quests/requests/PetRequest.h"
#include "world/quests/requests/PetRequestDetails.h"
#include "world/quests/requests/PetRequestListController.h"
#include "world/quests/requests/PetRequestQuestController.h"
#include "world/quests/requests/PetRequestUIMapper.h"

namespace pelluna {
namespace {

using State = PlxQuestState::PlxValue;

// The season tests add the same folder to their own world, so a change to its content reaches them
// as well.
sandbox::Settings RequestWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/requests");
  return settings;
}

// The tests share one path: Schedule() makes the mapper, AwaitPanel() waits for the panel that the
// mapper shows, and the test then acts on the panel, its controller or the server. The fixture's
// driver moves time, so nothing happens between two calls unless a wait, a step or an advance lets
// it.
class PetRequests : public OnlineFixture {
 protected:
  PetRequests() : OnlineFixture(RequestWorld()) {}

  /// The pets' scheduler on its own object, with its request asked for at once.
  Weak<PetRequestUIMapper> Schedule() {
    const auto mapper = SceneObject::Create("PetRequests")->AddComponent<PetRequestUIMapper>();
    // The mapper has neither its list nor a running timer when it is added. The wait has to come
    // before the refresh, and it lets the tests use CollectionController() without a check of
    // their own.
    driver.WaitUntil([&] { return mapper->CollectionController() && mapper->IsCounting(); }, "the timer");
    mapper->RefreshImmediate(1);
    return mapper;
  }

  Weak<PetRequestDetails> AwaitPanel(const Weak<PetRequestUIMapper>& mapper) {
    // Declared outside the condition, so that the panel found by the last poll is the one
    // returned. Callers can count on a panel whose controller is set and has its data.
    Weak<PetRequestDetails> panel;
    driver.WaitUntil(
        [&] {
          // The search includes inactive objects, so a panel that is present but hidden is found
          // too. The panel and its controller are checked before use, because early polls may find
          // neither.
          panel = mapper->FindInChildren<PetRequestDetails>(Inactive::Include);
          return panel && panel->Controller() && panel->Controller()->IsDataAvailable();
        },
        "the request's panel");
    return panel;
  }

  String TimerText(const Weak<PetRequestDetails>& panel) {
    // The path names objects inside the panel's template, so renaming one of them there breaks the
    // tests that read the time.
    return panel->Object()->FindChild("OK/Timer")->GetComponent<Label>()->Text();
  }

  void Feed(const char* item) {
    // Takes the first item of the kind asked for, whatever the variable's name says. The dock must
    // hold at least one, because the index is not checked.
    const auto apple = dock->GetInventoryByItemIdImmediate(IdOf(server, "items", item))[0];
    Await(dock->FullDecayInventoryItem(apple->oid));
  }
};

TEST_F(PetRequests, TheWaitBetweenRequestsMovesWithinItsBounds) {
  const auto list = SceneObject::Create("List")->AddComponent<PetRequestListController>();
  EXPECT_EQ(list->minTimeBetweenRequests, 240);
  EXPECT_EQ(list->maxTimeBetweenRequests, 480);
  // Each bound takes the change by itself: 240 - 300 would give -60, so the lower one stays at
  // 240, while 480 - 300 = 180 is still above zero and is taken.
  list->AddWaitTime(-300);
  EXPECT_EQ(list->minTimeBetweenRequests, 240) << "A bound never reaches zero";
  EXPECT_EQ(list->maxTimeBetweenRequests, 180);
  // A step gives the list's own start and update code a chance to run, which must leave the
  // shifted bounds as they are.
  driver.Step();
  EXPECT_EQ(list->maxTimeBetweenRequests, 180) << "The bounds are set anew only when the list is made";
  list->AddWaitTime(120);
  EXPECT_EQ(list->minTimeBetweenRequests, 360) << "The lower bound may pass the upper one";
  EXPECT_EQ(list->maxTimeBetweenRequests, 300);

  // The bounds are now crossed, with 360 as the lower and 300 as the upper, and a draw still has
  // to land between the two.
  const float drawn = list->GetWaitTime();
  EXPECT_GE(drawn, 300);
  EXPECT_LE(drawn, 360);
  EXPECT_EQ(list->GetWaitTime(), drawn) << "A wait that is left is not drawn again";
  // Taking off the whole wait leaves exactly 0, which counts as no wait left, so the next
  // GetWaitTime() draws a new one.
  EXPECT_EQ(list->DecrementWaitTime(drawn), 0);
  EXPECT_NE(list->GetWaitTime(), 0);
}

TEST_F(PetRequests, ThePetsListAsksByTheCurrentPetsLifeStage) {
  const auto list = SceneObject::Create("List")->AddComponent<PetRequestListController>();
  const auto pet = root->SessionMgr()->Player()->activePlayerAvatar;
  // A kid and a baby share one parent, and an adult has its own. The list is the same throughout
  // and no step is run between the passes, so ParentId() has to read the pet's stage when it is
  // called.
  for (const auto [stage, parent] : {std::pair{PlxAvatar::STATE_ADULT, PetRequestListController::kAdultRequestsId},
                                     {PlxAvatar::STATE_KID, PetRequestListController::kYoungRequestsId},
                                     {PlxAvatar::STATE_BABY, PetRequestListController::kYoungRequestsId}}) {
    pet->state = stage;
    EXPECT_EQ(list->ParentId(), parent) << stage;
  }
  // The pet is still at the baby stage from the last pass, for which the list answered with the
  // young pets' parent. The flag alone changes the answer.
  list->isBabyRequest = true;
  EXPECT_EQ(list->ParentId(), PetRequestListController::kBabyRequestsId);
  EXPECT_FALSE(list->CurrentAvatar()) << "A baby list serves the baby that it is given";
}

TEST_F(PetRequests, ARequestAppearsForTheItemAndIsMetByFeedingIt) {
  const auto mapper = Schedule();
  const auto panel = AwaitPanel(mapper);
  // Held by a Ref and not through the panel, because the panel goes after the close and the
  // request's status is read once it has closed.
  const Ref<PetRequestQuestController> request = panel->Controller();
  EXPECT_EQ(request->requestType, PetRequestQuestController::RequestType::SpecificItem);
  EXPECT_EQ(request->item->oid, IdOf(server, "items", "Apple"));
  EXPECT_TRUE(request->IsStarted());

  // Five seconds on, 175 seconds are left, which is 2 minutes and 55 seconds. The trailing space
  // is part of the label's text.
  driver.Advance(5);
  EXPECT_EQ(TimerText(panel), "02:55 ");
  Feed("Apple");
  const auto list = mapper->CollectionController();
  // The feeding call returning does not mean that the request has closed. The lower bound dropping
  // below 240 shows that the close has reached the list, so the checks below wait for that.
  driver.WaitUntil([&] { return list->minTimeBetweenRequests < 240; }, "the close");
  EXPECT_TRUE(request->IsClosedSuccessfully());
  // A request that fails leaves Ada at 120 coins in the test of one that runs out, so the 5 above
  // that are what this one paid.
  EXPECT_EQ(sandbox::Coins(server, "ada"), 125);
  // Both bounds move by the same 0.1: 240 becomes 239.9 and 480 becomes 479.9.
  EXPECT_FLOAT_EQ(list->minTimeBetweenRequests, 239.9f) << "A quick answer brings the next request sooner";
  EXPECT_FLOAT_EQ(list->maxTimeBetweenRequests, 479.9f);
  driver.Advance(1);
  EXPECT_FALSE(mapper->FindInChildren<PetRequestDetails>(Inactive::Include)) << "The panel goes";
  EXPECT_TRUE(mapper->IsCounting());
}

TEST_F(PetRequests, ShortOfTimeTheRequestMayBeExtendedOnce) {
  const auto panel = AwaitPanel(Schedule());
  const auto request = panel->Controller();
  // Writing the time left skips most of the countdown, and the step then gives the panel a frame
  // in which to take the new value in.
  request->TimeLeft = 25;
  driver.Step();
  ASSERT_TRUE(panel->IsUnderLimit());
  panel->OnOK();
  // While time is short the bubble offers more time in place of the cancel, so exactly one of the
  // two choices is active.
  EXPECT_TRUE(panel->Object()->FindChild("Bubble/Confirm/NeedTime")->IsActiveSelf());
  EXPECT_FALSE(panel->Object()->FindChild("Bubble/Confirm/Cancel")->IsActiveSelf());

  // Read after the step, which may already have taken something off the 25. A second extension
  // that counted would give 120 more and not 60.
  const float before = request->TimeLeft;
  panel->OnTimeAdded();
  panel->OnTimeAdded();
  EXPECT_FLOAT_EQ(request->TimeLeft, before + 60) << "Only the first extension counts";
  EXPECT_FALSE(panel->IsUnderLimit());
  // The half second leaves room for the step to take its share without falling below 61. The label
  // drops the fraction: rounding 61.5 up would show 01:02.
  request->TimeLeft = 61.5f;
  driver.Step();
  EXPECT_EQ(TimerText(panel), "01:01 ");
  // The extension has been used by now, so the taps lead to the cancel choice that was hidden
  // before.
  panel->OnOK();
  panel->OnOK();
  EXPECT_TRUE(panel->Object()->FindChild("Bubble/Confirm/Cancel")->IsActiveSelf());
}

TEST_F(PetRequests, ARequestThatRunsOutFailsOnceAndPutsTheNextOneOff) {
  const auto mapper = Schedule();
  const auto panel = AwaitPanel(mapper);
  const Ref<PetRequestQuestController> request = panel->Controller();
  // With half a second left, the countdown runs out soon after the cancel below, so two ends
  // compete for one request.
  request->TimeLeft = 0.5f;
  panel->OnCancel(true);
  const auto list = mapper->CollectionController();
  // Waits on the list and not on the request's status, since the put-off is the last effect
  // checked. Both bounds grow by 120: 240 becomes 360 and 480 becomes 600.
  driver.WaitUntil([&] { return list->minTimeBetweenRequests == 360; }, "the next request put off");
  // A cancel from the panel ends as a failure, unlike a change of pets, which ends as an abort.
  EXPECT_EQ(request->GetQuestStatus(), State::CLOSED_FAIL);
  EXPECT_EQ(list->maxTimeBetweenRequests, 600);
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, PlxAbandonQuestSvc::kType), 1)
      << "The countdown's own cancel comes after the first, and gives up nothing more";
  EXPECT_EQ(sandbox::Coins(server, "ada"), 120);
}

TEST_F(PetRequests, ARequestThatEndedWhileThePlayerWasAwayIsClosedOnTheirReturnAndMakesWayForTheNext) {
  // The server still lists a request that ran out, or was given up, but was never closed.
  Weak<PetRequestUIMapper> mapper = Schedule();
  // Each pair holds the state that the server is left with and the closed state it must reach
  // after the login. The second pass works on the new request that the first one ended with.
  for (const auto [left, closed] : {std::pair{sandbox::QuestState::FAILED, sandbox::QuestState::CLOSED_FAIL},
                                    {sandbox::QuestState::ABORTED, sandbox::QuestState::CLOSED_ABORT}}) {
    const PlxOID id = AwaitPanel(mapper)->Controller()->GetPlayerQuest()->oid;
    // Looks the journal entry up at each call, so the waits below see the server's present state
    // and no handle is kept across a transaction.
    const auto attempt = [&] {
      return server.Saved().Of<sandbox::Journal>(sandbox::FindPlayer(server, "ada")).Find(id);
    };
    // Changes the server's record directly, without going through the client's request.
    server.Transact([&] { attempt()->SetState(left); });
    // The old mapper goes before the logout, so that the one made after the login is the only one
    // to meet the leftover request.
    DestroyNow(mapper->Object());
    LogOut();
    LogIn();
    // Schedule() is not used here, because it would ask for a request at once, while the leftover
    // one still has to be closed and let go.
    mapper = SceneObject::Create("PetRequests")->AddComponent<PetRequestUIMapper>();
    // The waits follow the order of events: the server records the close, the mapper lets go of
    // the request, and the timer runs again. Only then is a new request asked for, so its id must
    // differ from the old one.
    driver.WaitUntil([&] { return attempt()->State() == closed; }, "the close");
    driver.WaitUntil([&] { return mapper->CollectionController() && !mapper->Request(); }, "the request to go");
    driver.WaitUntil([&] { return mapper->IsCounting(); }, "the timer again");
    mapper->RefreshImmediate(1);
    EXPECT_NE(AwaitPanel(mapper)->Controller()->GetPlayerQuest()->oid, id) << "A new request comes";
  }
}

TEST_F(PetRequests, ChangingPetsGivesUpTheRequestWithoutFailing) {
  const auto panel = AwaitPanel(Schedule());
  const Ref<PetRequestQuestController> request = panel->Controller();
  const auto player = root->SessionMgr()->Player();
  const auto other = New<PlxPlayerAvatar>();
  // The other pet is just an object with an id of its own, and the server has no part in making
  // it.
  other->oid = PlxOID(4, PlxZqObjectTypes::PLAYER_AVATAR, 1, 999);
  // The event is raised by hand and activePlayerAvatar keeps its value, so what follows is the
  // answer to the event alone.
  player->OnCurrentAvatarChanged.Raise(player->activePlayerAvatar, other);
  driver.WaitUntil([&] { return request->GetQuestStatus() == State::CLOSED_ABORT; }, "the abort");
}

TEST_F(PetRequests, APanelCancelledBeforeItsRequestStartedMakesWayForAFreshOne) {
  // Cancelling a request that is not running yet closes nothing: the panel goes and the timer looks again at once.
  const auto mapper = Schedule();
  const auto panel = AwaitPanel(mapper);
  const Ref<PetRequestQuestController> request = panel->Controller();
  // Sets the client's copy of the quest back to accepted, so that the request no longer counts as
  // running when the change of pets cancels it.
  request->GetPlayerQuest()->questState = static_cast<int>(State::ACCEPTED);
  const auto player = root->SessionMgr()->Player();
  const auto other = New<PlxPlayerAvatar>();
  other->oid = PlxOID(4, PlxZqObjectTypes::PLAYER_AVATAR, 1, 999);
  player->OnCurrentAvatarChanged.Raise(player->activePlayerAvatar, other);
  // One step has to be enough for the old panel to go and a new one to appear, because the timer
  // looks again without a wait.
  driver.Step();
  const auto fresh = mapper->FindInChildren<PetRequestDetails>(Inactive::Include);
  ASSERT_TRUE(fresh) << "The request has a panel again";
  EXPECT_NE(fresh.Get(), panel.Get());
  // The new panel shows the same controller as the old one, which proves that the request itself
  // was kept. The abandon count of zero says the same of the server.
  EXPECT_EQ(fresh->Controller(), request);
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, PlxAbandonQuestSvc::kType), 0);
}

}  // namespace
}  // namespace pelluna

namespace pelluna {
namespace {

TEST_F(PetRequests, ARequestWhoseQuestIsStillLoadingIsLookedAtAgainNotReArmedWithoutEnd) {
  // The list makes a request's view before its quest has loaded. A timer that meets the view then re-arms in its first
  // step, and used to do so within one call chain until the stack ran out.
  const auto mapper = SceneObject::Create("PetRequests")->AddComponent<PetRequestUIMapper>();
  driver.WaitUntil([&] { return mapper->CollectionController() && mapper->IsCounting(); }, "the timer");
  // A view placed under the list by hand, with no quest behind it, stands in for one whose quest
  // is still on its way.
  const auto loading = SceneObject::Create("Loading", mapper->CollectionController()->Object());
  loading->AddComponent<PetRequest>();
  // With no wait the timer runs out at the next chance and meets the view straight away.
  mapper->ArmRefresh(0);
  // That this call returns is the main check, since re-arming within one call chain would not end.
  // The timer must still be counting afterwards, with no panel made.
  driver.Advance(3);
  EXPECT_TRUE(mapper->IsCounting());
  EXPECT_FALSE(mapper->FindInChildren<AvatarRequestDetails>(Inactive::Include)) << "There is nothing to show yet";
  // The view has to go before the refresh, or the timer would meet it again and go on waiting.
  DestroyNow(loading);
  mapper->RefreshImmediate(1);
  EXPECT_EQ(AwaitPanel(mapper)->Controller()->GetQuestStatus(), State::STARTED)
      << "Once the view is gone the timer asks for the request as usual";
}

TEST_F(PetRequests, ABabyMayAskWhenAwakeUnhappyHeldAndNotInTheDaycare) {
  // Builds a pet from the four conditions that vary. A baby that is not held keeps its parentID
  // unset, and a daycare of 0 leaves daycareType untouched.
  const auto baby = [](int16_t stage, bool held, bool sleeping, int daycare) {
    const auto pet = New<PlxPlayerAvatar>();
    pet->state = stage;
    if (held) pet->parentID = PlxOID(4, PlxZqObjectTypes::INVENTORY, 1, 5);
    pet->GetBabyState()->SetSleeping(sleeping);
    if (daycare) pet->daycareType = daycare;
    return pet;
  };
  // The first case meets every condition, and each of the next four changes one of them. The
  // unhappiness in the title needs no setting, because a newly made pet already passes.
  EXPECT_TRUE(PetRequestUIMapper::IsBabyEligibleForAPetRequest(baby(PlxAvatar::STATE_BABY, true, false, 0)));
  EXPECT_FALSE(PetRequestUIMapper::IsBabyEligibleForAPetRequest(baby(PlxAvatar::STATE_KID, true, false, 0)));
  EXPECT_FALSE(PetRequestUIMapper::IsBabyEligibleForAPetRequest(baby(PlxAvatar::STATE_BABY, false, false, 0)));
  EXPECT_FALSE(PetRequestUIMapper::IsBabyEligibleForAPetRequest(baby(PlxAvatar::STATE_BABY, true, true, 0)));
  EXPECT_FALSE(PetRequestUIMapper::IsBabyEligibleForAPetRequest(baby(PlxAvatar::STATE_BABY, true, false, 1)));
  // The same baby that passes the baby's check above is refused here, even with the second
  // argument set.
  EXPECT_FALSE(PetRequestUIMapper::IsNonBabyEligibleForPetRequest(baby(PlxAvatar::STATE_BABY, true, false, 0), true));
  EXPECT_FALSE(
      PetRequestUIMapper::IsNonBabyEligibleForPetRequest(root->SessionMgr()->Player()->activePlayerAvatar, false))
      << "The active pet is never proposed to itself";
  // The second argument alone decides for the active pet: false refuses it and true lets it ask.
  EXPECT_TRUE(
      PetRequestUIMapper::IsNonBabyEligibleForPetRequest(root->SessionMgr()->Player()->activePlayerAvatar, true));
}

TEST_F(PetRequests, TheBabyMonitorCountsDownAndMakesRoomForThePetsPanel) {
  // 94 seconds are one minute and 34 seconds. A time below zero is shown as zero and not with a
  // minus sign.
  EXPECT_EQ(BabyRequestDetails::TimerText(94), "01:34 ");
  EXPECT_EQ(BabyRequestDetails::TimerText(-3), "00:00 ");
  const auto monitor = Instantiate(Resources::Load<Template>("UI/Controls/PortraitPanel/BabyRequestDetails"), nullptr);
  const auto details = monitor->GetComponent<BabyRequestDetails>();
  const auto portrait = monitor->FindChild("Monitor/Baby");
  // Read before any shift, as the place from which the offsets below are measured.
  const Vector3 rest = portrait->LocalPosition();
  details->Initialize(nullptr, false);
  details->ShiftPortrait(AvatarRequestDetails::UIStatus::ButtonActive);
  EXPECT_EQ(portrait->LocalPosition(), rest + Vector3(0, 65, 0));
  details->ShiftPortrait(AvatarRequestDetails::UIStatus::BubbleActive);
  // The offset counts from the resting place and not from the last shift: 150 here, where adding
  // to the 65 before would give 215.
  EXPECT_EQ(portrait->LocalPosition(), rest + Vector3(0, 150, 0));
  details->ShiftPortrait(AvatarRequestDetails::UIStatus::NotActive);
  EXPECT_EQ(portrait->LocalPosition(), rest);
}

}  // namespace
}  // namespace pelluna

namespace pelluna {

/// A request whose objectives the test gives, as the template's rules would.
class GivenRequest : public PetRequestQuestController {
 public:
  // Replaces the objectives wholesale, so it has to be called before the holder becomes active and
  // the request starts to work on them.
  void Give(List<Ref<RuledObject>> objectives) { ruledObjects = std::move(objectives); }
};

PELLUNA_COMPONENT(GivenRequest);

namespace {

Ref<RuledObject> Rule(const char* expression, List<PlxOID> ids) {
  const auto objective = New<RuledObject>();
  objective->expression = expression;
  objective->oids = std::move(ids);
  objective->totalAmount = 1;
  return objective;
}

TEST_F(PetRequests, WhatIsAskedForFollowsTheFirstRuleThatNamesOneThing) {
  const PlxOID apple = IdOf(server, "items", "Apple");
  const PlxOID chair = IdOf(server, "items", "Chair");
  // Each of the three makes new objectives when called, so the cases share none of them.
  const auto collection = [&] { return Rule("Collection.Fruit", {apple, chair}); };
  const auto single = [&] { return Rule("Apple", {apple}); };
  const auto growth = [&] { return Rule("Baby.Growth Moment", {apple}); };
  using Type = PetRequestQuestController::RequestType;
  struct Case {
    const char* name;
    List<Ref<RuledObject>> objectives;
    // Empty where no request should come of the objectives, in which case the data must stay
    // unavailable.
    std::optional<Type> type;
    int raised;
  };
  for (const Case& each : {Case{"collection, then one item", {collection(), single()}, Type::SpecificItem, 1},
                           {"one item, then a collection", {single(), collection()}, Type::SpecificItem, 1},
                           {"a collection alone", {collection()}, Type::GenericCollection, 1},
                           {"a growth moment alone", {growth()}, std::nullopt, 0}}) {
    const auto holder = SceneObject::Create(each.name);
    // The holder stays inactive while the component gets its quest and objectives, so the request
    // does not start without them.
    holder->SetActive(false);
    const auto request = holder->AddComponent<GivenRequest>();
    request->quest = New<PlxQuest>();
    request->quest->questType = "PetRequest";
    request->Give(each.objectives);
    holder->SetActive(true);
    driver.Step();
    int raised = 0;
    // Added after the activation and the step but before the start is raised, so the count covers
    // what the start brings about.
    request->OnDataAvailable.Add(kNoOwner, [&](std::optional<bool>) { ++raised; });
    request->OnQuestStarted.Raise({});
    const bool itemAsked = each.type == Type::SpecificItem;
    // Cases that ask for no item pass this wait at once. The others need the item's template,
    // which arrives later.
    driver.WaitUntil([&] { return !itemAsked || request->item; }, "the item's template");
    // The extra half second gives a second raise time to show itself, so that the count below can
    // catch it.
    driver.Advance(0.5f);
    // The growth moment names the apple alone, just as the single rule does, and still asks for
    // nothing, so the expression matters and not just the ids.
    EXPECT_EQ(request->IsDataAvailable(), each.type.has_value()) << each.name;
    if (each.type) EXPECT_EQ(request->requestType, *each.type) << each.name;
    if (each.type == Type::SpecificItem) EXPECT_EQ(request->item->oid, apple) << each.name;
    EXPECT_EQ(raised, each.raised) << "The data become available once: " << each.name;
  }
}

}  // namespace
}  // namespace pelluna

namespace pelluna {
namespace {

TEST_F(PetRequests, AWellCaredForPetAsksNothingAndALonePetIsOfferedNoOther) {
  const PlxOID ada = root->SessionMgr()->Player()->oid;
  const PlxOID pet = root->SessionMgr()->Player()->activePlayerAvatar->oid;
  // Ample care makes the active pet ineligible. The wait below is needed because the change is
  // made on the server and the client's pet has to follow.
  Change([&] { sandbox::AddToStat(server, ada, IdOf(server, "stats", "Pet Care"), 100, pet); });
  driver.WaitUntil(
      [&] {
        return !PetRequestUIMapper::IsNonBabyEligibleForPetRequest(root->SessionMgr()->Player()->activePlayerAvatar,
                                                                   true);
      },
      "the pet's care");
  struct Case {
    int blocked;
    // The lower bound expected after one cycle, counted from its starting value of 240.
    float lower;
  };
  for (const Case& each : {Case{0, 360}, Case{1, 250}}) {
    StoredSettings::SetInt(PetRequestUIMapper::kBlockInactiveKey, each.blocked);
    const auto mapper = Schedule();
    const auto list = mapper->CollectionController();
    // The test compares with the bound as it stands after Schedule(), so it measures one shift:
    // 360 - 240 = 120 without the setting and 250 - 240 = 10 with it.
    const float before = list->minTimeBetweenRequests;
    driver.WaitUntil([&] { return list->minTimeBetweenRequests != before; }, "the next cycle");
    EXPECT_FLOAT_EQ(list->minTimeBetweenRequests - before, each.lower - 240) << each.blocked;
    EXPECT_FALSE(mapper->FindInChildren<PetRequestDetails>(Inactive::Include)) << "Nothing is proposed";
    EXPECT_FALSE(mapper->Request());
    // Removed at the end of the pass, so that the next pass has one mapper and a new list with
    // fresh bounds.
    DestroyNow(mapper->Object());
  }
  // The setting is stored outside the mapper and would outlast it, so it is put back for whatever
  // runs next.
  StoredSettings::SetInt(PetRequestUIMapper::kBlockInactiveKey, 0);
}

}  // namespace
}  // namespace pelluna
