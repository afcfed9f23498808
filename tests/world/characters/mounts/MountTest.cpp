/*
 * Checks how objects in the world offer seats to pets: how they are identified, which seat is
 * nearest, where a pet steps on, and who gets a reservation. Most tests build an object from
 * inline content, let frames pass so that its components are running, and question its MountPlayer
 * directly. Occupants are written straight into seats and reservation answers are scripted, so
 * neither needs a second client. The last tests go further and drive placed items, dressing and a
 * whole baby ride.
 */
#include "client/session/SessionContext.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/world/sync/PlxReserveObjectSvc.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/world/PlxReserveState.h"
#include "tests/world/characters/pets/PetFixture.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountBaby.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/vehicles/Stroller.h"
#include "world/homes/placement/PlacedItemController.h"

namespace pelluna {
namespace {

/// A bench of three seats, 2 wide and 1 deep, on the lawn.
constexpr const char* kBench = R"({
  position: [0, 0, 0],
  BoxCollider: {size: [2, 1, 1], center: [0, 0.5, 0], trigger: true},
  MountPlayer: {waitsAtStart: true},
  /Seat0: {position: [-0.7, 0.5, 0], MountingPoint: },
  /Seat1: {position: [0, 0.5, 0], MountingPoint: },
  /Seat2: {position: [0.7, 0.5, 0], MountingPoint: }})";

class MountTest : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    // Out of the way of every probe.
    pet->TeleportImmediately({8, 0, -8}, {});
    // Components ask the root's own manager who is signed in.
    const auto login = New<PlxLoginSvc::PlxResponse>();
    login->player = ada;
    login->playerInfoTO = New<PlxPlayerInfoTO>();
    context->SessionMgr()->SetSessionStatus(login);
  }

  Weak<MountPlayer> Build(const std::string& yaml) {
    const auto mount = content.Instantiate(yaml)->GetComponent<MountPlayer>();
    // Callers read seats and ids as soon as they get the mount, so the frames that its components
    // need are run here.
    RunFrames(2);
    return mount;
  }

  /// Somebody who sits on the seat, as far as the seat knows.
  Weak<PlayerAvatarController> Seat(const Weak<MountPlayer>& mount, int ordinal) {
    const auto rider = SpawnInactive<PlayerAvatarController>("Rider");
    // Written directly, without a reservation or a ride, so only the occupancy answers change. The
    // tests drop the returned handle, and the seat still counts as taken.
    mount->SeatAt(ordinal)->occupant = rider;
    return rider;
  }

  /// The sync server grants `granted` to `winner`.
  void Grant(PlxOID winner, int granted) {
    // Captured by copy, since the handler runs long after this call has returned. The answer
    // echoes the requested object's id, so only the winner and the ordinal vary, and a later Grant
    // takes the place of an earlier one.
    server->On<PlxReserveObjectSvc>([=](const auto& request, auto& answer) {
      answer.reserveState = New<PlxReserveState>();
      answer.reserveState->pid = winner;
      answer.reserveState->objectOrdinalPair = New<PlxOIDIntPair>(request.reserveObjectId, granted);
    });
  }
};

TEST_F(MountTest, AnObjectIsKnownByItsPlaceAndItsSeatsByTheirOrder) {
  // The expected ids fit hundredths of x plus a hundred times the hundredths of z: x 1 gives 100,
  // z 2 gives 200 times 100, together 20100. Height 5 adds nothing, and the point mirrored through
  // the origin has the same id.
  struct Case {
    Vector3 at;
    int64_t id;
  };
  // Halves round to even: 12.5 is 12, 37.5 is 38.
  for (const auto& [at, id] : {Case{{0.125f, 0, 0}, 12}, Case{{0.375f, 0, 0}, 38}, Case{{1, 5, 2}, 20100},
                               Case{{-1, 0, -2}, 20100}, Case{{0, 0, 0}, 0}}) {
    const auto object = SceneObject::Create("Probe");
    object->SetPosition(at);
    EXPECT_EQ(MountPlayer::SpatialIndex(*object), PlxOID(id)) << at.x << " " << at.z;
    DestroyNow(object);
  }

  const auto bench = Build(kBench);
  ASSERT_EQ(bench->Seats().size(), 3u);
  for (int ordinal = 0; ordinal < 3; ++ordinal) {
    EXPECT_EQ(bench->SeatAt(ordinal)->Object()->Name(), fmt::format("Seat{}", ordinal));
    EXPECT_EQ(bench->SeatAt(ordinal)->identity->ToString(), PlxOIDIntPair(bench->Id(), ordinal).ToString());
    EXPECT_EQ(MountPlayer::TargetByOID(bench->Id(), ordinal), bench->SeatAt(ordinal)->Object());
  }
  // Ordinals run from 0 to 2, so 3 and -1 lie just outside at either end, and 777 is the id of no
  // object built here. Each of these lookups gives an empty target instead of failing.
  EXPECT_FALSE(MountPlayer::TargetByOID(bench->Id(), 3));
  EXPECT_FALSE(MountPlayer::TargetByOID(bench->Id(), -1));
  EXPECT_FALSE(MountPlayer::TargetByOID(PlxOID(777), 0));

  // One above the other: the later one takes the id, and keeps it when the first goes.
  const auto upstairs = Build(R"({position: [0, 3, 0], BoxCollider: , MountPlayer: , /Top: {MountingPoint: }})");
  EXPECT_EQ(upstairs->Id(), bench->Id());
  EXPECT_EQ(MountPlayer::TargetByOID(bench->Id(), 0), upstairs->SeatAt(0)->Object());
  // The bench's departure must not clear an id that another object has taken over since, or the
  // seat upstairs could no longer be found.
  DestroyNow(bench->Object());
  EXPECT_EQ(MountPlayer::TargetByOID(upstairs->Id(), 0), upstairs->SeatAt(0)->Object());
}

// A list in the content is final: Front is a valid seat but is not in it, so it is left out.
// Without a list, seats are gathered from below the mount at any depth, as On under Arm shows, and
// disabled ones are skipped.
TEST_F(MountTest, SeatsListedByContentStayAndOnlyEnabledOnesAreFound) {
  const auto mount = Build(R"({
    position: [4, 0, 4], BoxCollider: , MountPlayer: {mountingPoints: [Back]},
    /Front: {MountingPoint: }, /Back: {MountingPoint: }})");
  ASSERT_EQ(mount->Seats().size(), 1u);
  EXPECT_EQ(mount->SeatAt(0)->Object()->Name(), "Back");

  const auto found = Build(R"({
    position: [-4, 0, 4], BoxCollider: , MountPlayer: ,
    /Off: {MountingPoint: {enabled: false}}, /Arm: {/On: {MountingPoint: }}})");
  ASSERT_EQ(found->Seats().size(), 1u);
  EXPECT_EQ(found->SeatAt(0)->Object()->Name(), "On");

  const auto bare = Build(R"({position: [-4, 0, -4], BoxCollider: , MountPlayer: })");
  // With no seats at all, none is free, so the object counts as full, yet nobody sits on it, so it
  // is not occupied. Code that looks for room must therefore ask for the first, not the second.
  EXPECT_TRUE(bare->IsFullyOccupied());
  EXPECT_FALSE(bare->IsOccupied());
  EXPECT_EQ(bare->GetAvailableMountCount(), 0);
  EXPECT_FALSE(bare->GetClosestAvailableSpot({}));
}

TEST_F(MountTest, TheNearestFreeSeatIsChosenAndAFullObjectOffersNone) {
  const auto bench = Build(kBench);
  // The seats stand at x -0.7, 0 and 0.7. Seen from x -5 they are 4.3, 5 and 5.7 away along the
  // bench, and from x 5 the order is reversed.
  EXPECT_EQ(bench->GetClosestAvailableSpot({-5, 0, 0}), bench->SeatAt(0));
  EXPECT_EQ(bench->GetClosestAvailableSpot({5, 0, 0}), bench->SeatAt(2));

  Seat(bench, 0);
  Seat(bench, 1);
  EXPECT_TRUE(bench->IsOccupied());
  EXPECT_FALSE(bench->IsFullyOccupied());
  EXPECT_EQ(bench->GetAvailableMountCount(), 1);
  EXPECT_EQ(bench->GetAvailableSeatPositions(), (List<std::optional<int>>{2}));
  // Asked from the same place as the first time, where seat 0 was the answer: taken seats are
  // passed over, however near they are.
  EXPECT_EQ(bench->GetClosestAvailableSpot({-5, 0, 0}), bench->SeatAt(2));

  Seat(bench, 2);
  EXPECT_TRUE(bench->IsFullyOccupied());
  EXPECT_FALSE(bench->GetClosestAvailableSpot({}));
}

TEST_F(MountTest, APetStepsOnFromTheNearestOpenSideThatNothingBlocks) {
  const float radius = 0.25f;
  // The bench is 2 by 1, so a side's probes stand 1.5 radii beyond its edge.
  const float front = 0.5f + 1.5f * radius;
  const float right = 1 + 1.5f * radius;
  const auto bench = Build(kBench);
  const auto from = [&](Vector3 start) { return bench->CheckBoundaries(start, radius, {}); };

  // With a radius of 0.25 the margin is 0.375, so the side probes stand at x 1.375 and -1.375, and
  // the long sides' at z 0.875 and -0.875.
  EXPECT_NEAR(from({6, 0, 0}).x, right, 1e-4f);
  EXPECT_NEAR(from({-6, 0, 0}).x, -right, 1e-4f);
  const Vector3 ahead = from({0, 0, 6});
  // The two middle probes are equally far from a pet at x 0, so either may win and only the size
  // of x is checked.
  EXPECT_NEAR(ahead.z, front, 1e-4f);
  // Four probes along the long side, at -0.75, -0.25, 0.25 and 0.75: the middle ones are nearest.
  EXPECT_NEAR(std::abs(ahead.x), 0.25f, 1e-4f);

  // Without the right side, the long ones are as near as each other.
  bench->enterFromRight = false;
  EXPECT_NEAR(std::abs(from({6, 0, 0}).z), front, 1e-4f);
  EXPECT_NEAR(from({6, 0, 0}).x, 0.75f, 1e-4f);

  // A wall along the front; a pet there is no obstacle.
  bench->enterFromLeft = bench->enterFromBack = false;
  // Only the front is open by now. The wall fills z 0.85 to 1.15 and x -1.5 to 1.5, so it covers
  // all four front probes at z 0.875.
  const auto wall = content.Instantiate("{position: [0, 0, 1], BoxCollider: {size: [3, 1, 0.3], center: [0, 0.5, 0]}}");
  RunFrames(1);
  // A zero vector is the answer for no open spot, so callers have to test for it before they send
  // a pet there.
  EXPECT_EQ(from({0, 0, 6}), Vector3::Zero());
  // Nothing but the tag changes: the collider stays where it is, so the probes are free again on
  // account of the tag alone.
  wall->SetTag("SyncedPlayer");
  RunFrames(1);
  EXPECT_NEAR(from({0, 0, 6}).z, front, 1e-4f);

  // With every side closed there is no spot, even though nothing blocks the front any more.
  bench->enterFromFront = false;
  EXPECT_EQ(from({0, 0, 6}), Vector3::Zero());
}

TEST_F(MountTest, ARoundObjectIsApproachedFromACircleAroundIt) {
  const auto stool = Build(R"({position: [3, 0, 0], CapsuleCollider: {radius: 0.5, height: 1}, MountPlayer: ,
                               /Seat: {MountingPoint: }})");
  // Probes lie 2 radii beyond the capsule, so all are as far from its middle; the one ahead of the pet is nearest.
  const Vector3 spot = stool->CheckBoundaries({3, 0, 6}, 0.25f, {3, 0, 0});
  // The capsule's 0.5 plus two radii of 0.25 puts the circle 1 away from the middle at (3, 0, 0),
  // so the point ahead is (3, 0, 1).
  EXPECT_NEAR(spot.x, 3, 1e-4f);
  EXPECT_NEAR(spot.z, 1, 1e-4f);
  const Vector3 behind = stool->CheckBoundaries({3, 0, -6}, 0.25f, {3, 0, 0});
  EXPECT_NEAR(Vector3::Distance(behind, {3, 0, 0}), 1, 1e-4f);
  // Looser than the check ahead: any point of the circle within about 32 degrees of straight
  // behind passes, as the cosine of 32 degrees is about 0.85. No probe has to lie exactly at the
  // back.
  EXPECT_LT(behind.z, -0.85f);
}

TEST_F(MountTest, TheServerGrantsASeatOrTheReservationIsRejected) {
  const auto bench = Build(kBench);
  Seat(bench, 0);
  const auto ask = [&] { return bench->Reserve(bench->GetMountingPoint(2), PetId(1)); };

  Grant(kAda, 1);
  // Seat 2 was asked for and seat 1 granted: the server's choice is what the promise delivers, so
  // a caller must use the result and not its own wish.
  EXPECT_EQ(Await(ask())->ToString(), PlxOIDIntPair(bench->Id(), 1).ToString());
  const auto request = server->Sent<PlxReserveObjectSvc>().Last();
  // The wanted seat comes first, then all free ones in order. Seat 2 is therefore listed twice,
  // and seat 0, which is taken, is missing.
  EXPECT_EQ(request->reserveOrdinals, (List<std::optional<int>>{2, 1, 2}));
  EXPECT_TRUE(request->reserve);
  EXPECT_EQ(request->reserveObjectId, bench->Id());
  EXPECT_EQ(request->playerAvatarId, PetId(1));

  Grant(kBen, 2);
  // The right seat does not help when the winner is another player, nor, below, when the answer
  // names no winner at all.
  EXPECT_TRUE(Rejects(ask()));
  Grant({}, 2);
  EXPECT_TRUE(Rejects(ask()));
  // A failed call ends the wait as well.
  server->RefuseNext<PlxReserveObjectSvc>(7);
  EXPECT_TRUE(Rejects(ask()));

  const auto free = Build(R"({position: [5, 0, 5], BoxCollider: , MountPlayer: {requireReservation: false},
                              /A: {MountingPoint: }, /B: {MountingPoint: }})");
  const auto sent = server->Sent<PlxReserveObjectSvc>().Count();
  // B, ordinal 1, is asked for, but without a reservation the first free seat is handed out,
  // ordinal 0. The unchanged count shows that the server was not asked.
  EXPECT_EQ(Await(free->Reserve(free->GetMountingPoint(1), PetId(1)))->ToString(),
            PlxOIDIntPair(free->Id(), 0).ToString());
  EXPECT_EQ(server->Sent<PlxReserveObjectSvc>().Count(), sent);
}

TEST_F(MountTest, ASmallPlacedItemLeavesTheZonesThatWatchForPetsWhereTapsPassThrough) {
  const auto swing = content.Instantiate(R"({BoxCollider: {size: [1.2, 1, 1]}, PlacedItemController: ,
    MountPlayer: {waitsAtStart: true}, /Seat: {MountingPoint: }, /Frame: {},
    /Near: {layer: 2, BoxCollider: {size: [4, 1, 4], trigger: true}, /Mark: {layer: 2}}})");
  const auto item = MakeItem(41);
  item->item = WithId<PlxItem>(TemplateId(41));
  RunFrames(2);
  swing->GetComponent<PlacedItemController>()->SetPlayerItem(item, nullptr, false);
  EXPECT_EQ(swing->GetLayer(), Layer::kItems);
  EXPECT_EQ(swing->FindChild("Frame")->GetLayer(), Layer::kItems);
  // The trigger is 4 by 4 around a swing of 1.2 by 1. On the items layer it would catch taps meant
  // for whatever stands near the swing, so it and its child are kept off that layer.
  EXPECT_EQ(swing->FindChild("Near")->GetLayer(), Layer::kIgnoreRays);
  EXPECT_EQ(swing->FindChild("Near")->FindChild("Mark")->GetLayer(), Layer::kIgnoreRays);
}

TEST_F(MountTest, EachSeatingRemembersTheLayerThatTheItemHasThen) {
  const auto sofa = content.Instantiate(R"({position: [0, 0, 4], BoxCollider: {size: [1.2, 1, 1]},
    PlacedItemController: , MountPlayer: {waitsAtStart: true},
    /Seat0: {position: [-0.3, 0.5, 0], MountingPoint: }, /Seat1: {position: [0.3, 0.5, 0], MountingPoint: }})");
  const auto item = MakeItem(40);
  item->item = WithId<PlxItem>(TemplateId(40));
  const auto mount = sofa->GetComponent<MountPlayer>();
  RunFrames(2);
  sofa->GetComponent<PlacedItemController>()->SetPlayerItem(item, nullptr, false);
  // Everything below compares against this layer, so the test stops here if placing did not set
  // it.
  ASSERT_EQ(sofa->GetLayer(), Layer::kItems);
  const auto other = content.Instantiate("{from: /delivered/pets/puppy/PuppyAdult, position: [3, 0, 3]}", stable)
                         ->GetComponent<PetController>();
  RunFrames(2);
  const auto first = SpawnInactive<PlayerAvatarController>("First");
  const auto second = SpawnInactive<PlayerAvatarController>("Second");
  // The layer is read straight after the step with no frame between, so a change that came a frame
  // late would fail.
  const auto layerAfter = [&](auto step) {
    step();
    return sofa->GetLayer();
  };

  EXPECT_EQ(layerAfter([&] { mount->MountImmediately(first, pet, {}, 0); }), Layer::kLargeItems);
  EXPECT_EQ(layerAfter([&] { mount->OnUnmountImmediate(mount->SeatAt(0)->Object(), first); }), Layer::kItems);

  // The second pet sits down while the item is on the seated layer, and keeps it there for good.
  mount->MountImmediately(first, pet, {}, 0);
  mount->MountImmediately(second, other, {}, 1);
  // In the round above the same call brought kItems back. Here the second seating has noted
  // kLargeItems as the layer to return to, so neither departure restores the first one.
  EXPECT_EQ(layerAfter([&] { mount->OnUnmountImmediate(mount->SeatAt(0)->Object(), first); }), Layer::kLargeItems);
  EXPECT_EQ(layerAfter([&] { mount->OnUnmountImmediate(mount->SeatAt(1)->Object(), second); }), Layer::kLargeItems);
}

TEST_F(MountTest, AWornItemWithoutAModelLeavesThePetOnFoot) {
  const auto rider = SpawnInactive<PlayerAvatarController>("Rider");
  rider->SetId(PetId(1));
  rider->PlayerAvatar = MakePet(1);
  const auto item = MakeItem(9);
  item->playerAvatarId = PetId(1);
  item->item = WithId<PlxItem>(TemplateId(9));
  const Promise<> dressing = rider->DressAvatarWithItem(item, false);
  // A missing model is no failure: the promise resolves and the controller stays empty, so whoever
  // waits for the dressing can carry on.
  EXPECT_FALSE(Rejects(dressing));
  EXPECT_TRUE(dressing.IsResolved());
  EXPECT_FALSE(rider->controller);
}

TEST_F(MountTest, ABabyOffARideGoesBackToTheLastOfTheStrollersThatAreItsItem) {
  const auto item = MakeItem(30);
  std::vector<Weak<Stroller>> strollers;
  for (const int x : {-4, 0, 4}) {
    const auto stroller =
        content.Instantiate(fmt::format("{{from: /delivered/rides/Stroller, position: [{}, 0, 5]}}", x))
            ->GetComponent<Stroller>();
    const auto pusher = SpawnInactive<PlayerAvatarController>("Pusher");
    pusher->IsSyncPlayer = true;
    pusher->PlayerAvatar = MakePet(3, kBen);
    // The outer two strollers share item 30 and the middle one has item 31. The middle one is
    // nearest to the swing and the outer two are equally far from it, so distance cannot explain
    // the result.
    stroller->SetRedirect(pet, x == 0 ? MakeItem(31) : item, pusher);
    strollers.push_back(stroller);
  }
  const auto swing = content.Instantiate("{from: /delivered/rides/BabySwing, position: [0, 0, -4]}");
  swing->GetComponent<MountBaby>()->SetId(PlxOID(4, 24, 1, 77));
  const auto parent = SpawnInactive<PlayerAvatarController>("Parent");
  parent->IsSyncPlayer = true;
  parent->SetId(PetId(2));
  parent->PlayerAvatar = MakePet(2, kBen);
  // This ties the parent to item 30, and so leaves strollers 0 and 2 to choose from.
  parent->PlayerAvatar->parentID = item->oid;
  // The baby rides below it, so it is active, but it plays no part of its own.
  parent->SetEnabled(false);
  parent->Object()->SetActive(true);
  const auto baby = content.Instantiate("{from: /delivered/pets/puppy/PuppyBaby, position: [0, 0, -2]}", stable)
                        ->GetComponent<PetController>();
  baby->SetParentController(parent);
  RunFrames(2);
  // The target names the swing and its seat 0, and is set before the ride is started.
  baby->SetTarget(New<PlxOIDIntPair>(swing->GetComponent<MountBaby>()->Id(), 0), false);

  const Promise<> ride = swing->GetComponent<MountBaby>()->Mount(baby, parent);
  RunSeconds(12);
  EXPECT_TRUE(ride.IsResolved());
  EXPECT_EQ(baby->FindInParents<Stroller>(), strollers[2]);
}

}  // namespace
}  // namespace pelluna
