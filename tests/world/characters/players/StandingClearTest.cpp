#include <fmt/format.h>

#include "client/shell/pets/IPetBehaviour.h"
#include "protocol/model/world/PlxPlayerVillager.h"
#include "sandbox/domains/places/Presence.h"
#include "tests/world/characters/avatars/WorldTest.h"
#include "world/characters/pets/PetController.h"
#include "world/homes/clicks/SetTarget.h"

namespace pelluna {
namespace {

float FlatDistance(Vector3 a, Vector3 b) { return Vector3::Distance(a.WithY(0), b.WithY(0)); }

std::string At(Vector3 spot) { return fmt::format("at {} {}", spot.x, spot.z); }

using StandingPet = PlayerInstancesController::StandingPet;

constexpr PlxOID kAda(4, 6, 0, 101);
constexpr PlxOID kBen(4, 6, 0, 102);

/// Open ground all round.
std::optional<Vector3> Anywhere(Vector3, Vector3 to) { return to; }

std::optional<Vector3> StepAside(PlxOID self, Vector3 here, const std::vector<StandingPet>& others,
                                 const PlayerInstancesController::StepTo& walkable = Anywhere) {
  return PlayerInstancesController::StepAsideFrom(self, here, others, walkable);
}

/// Ada's pets, standing at `spots`, among which Ben's lands: his id comes after hers.
std::vector<StandingPet> OfAda(const std::vector<Vector3>& spots) {
  std::vector<StandingPet> pets;
  for (const Vector3 spot : spots) pets.push_back({kAda, spot});
  return pets;
}

TEST(StepAside, GoesSidewaysFirstThenBackOrForthThenTwiceAsFar) {
  const Vector3 here(30, 0, 18);
  const Vector3 right = here + Vector3(1.25f, 0, 0);
  const Vector3 left = here - Vector3(1.25f, 0, 0);
  const Vector3 back = here - Vector3(0, 0, 1.25f);
  const Vector3 front = here + Vector3(0, 0, 1.25f);
  const struct {
    const char* what;
    std::vector<Vector3> others;
    std::optional<Vector3> spot;
  } cases[] = {
      {"alone", {}, std::nullopt},
      {"a pet's width away", {here + Vector3(1, 0, 0)}, std::nullopt},
      {"just inside a pet's width", {here + Vector3(0.99f, 0, 0)}, left},
      {"on the same spot", {here}, right},
      {"above, as height does not count", {here + Vector3(0, 2, 0)}, right},
      {"with the right taken", {here, right}, left},
      {"with both sides taken", {here, right, left}, back},
      {"with three sides taken", {here, right, left, back}, front},
      {"with all four taken", {here, right, left, back, front}, here + Vector3(2.5f, 0, 0)},
  };
  for (const auto& [what, others, spot] : cases) {
    EXPECT_EQ(StepAside(kBen, here, OfAda(others)), spot) << what;
  }
  std::vector<Vector3> crowd;
  for (const float x : {-2.5f, -1.25f, 0.0f, 1.25f, 2.5f}) {
    for (const float z : {-2.5f, -1.25f, 0.0f, 1.25f, 2.5f}) crowd.push_back(here + Vector3(x, 0, z));
  }
  EXPECT_EQ(StepAside(kBen, here, OfAda(crowd)), std::nullopt) << "in a crowd it stays";
}

// Two pets put down on one spot at the same moment: each client sees the other's pet there first, so both step.
TEST(StepAside, TwoPutDownTogetherStepApart) {
  const Vector3 here(30, 0, 18);
  for (const Vector3 beside : {here, here + Vector3(0.5f, 0, 0), here + Vector3(0, 0, 0.5f)}) {
    const auto ada = StepAside(kAda, here, {{kBen, beside}});
    const auto ben = StepAside(kBen, beside, {{kAda, here}});
    ASSERT_TRUE(ada && ben) << At(beside);
    EXPECT_GE(FlatDistance(*ada, *ben), 1) << At(beside) << ": " << At(*ada) << ", " << At(*ben);
    EXPECT_LT(FlatDistance(*ada, here), 1.5f) << At(beside);
  }
  // The one with the lower id takes the other side even where that side is all it finds.
  EXPECT_EQ(StepAside(kAda, here, {{kBen, here}, {kBen, here - Vector3(1.25f, 0, 0)}}), here + Vector3(1.25f, 0, 0));
}

/// Ground that ends at walls at `left` and `right` along x, as the navigation mesh does, short of the walls themselves.
PlayerInstancesController::StepTo Between(float left, float right) {
  return [=](Vector3, Vector3 to) { return std::optional(to.WithX(std::clamp(to.x, left, right))); };
}

TEST(StepAside, GoesWhereItCanWalk) {
  const Vector3 here(30, 0, 18);
  const PlayerInstancesController::StepTo nowhere = [](Vector3, Vector3) { return std::optional<Vector3>(); };
  const struct {
    const char* what;
    PlayerInstancesController::StepTo walkable;
    std::optional<Vector3> spot;
  } cases[] = {
      {"open ground", Anywhere, here - Vector3(1.25f, 0, 0)},
      {"a wall close on the left", Between(29.5f, 60), here + Vector3(1.25f, 0, 0)},
      {"a wall on the left a little more than a pet's width away", Between(28.9f, 60), here - Vector3(1.1f, 0, 0)},
      {"walls close on both sides", Between(29.5f, 30.5f), here - Vector3(0, 0, 1.25f)},
      {"no way to anywhere", nowhere, std::nullopt},
  };
  // Ada's id is the lower, so she tries the left first.
  for (const auto& [what, walkable, spot] : cases) {
    EXPECT_EQ(StepAside(kAda, here, {{kBen, here}}, walkable), spot) << what;
  }
}

/// Where those put down at `spots` at the same moment end, as each one's own client sees the others: each steps
/// from where it stands, and steps again if that ends inside another, as a walk's end does.
std::vector<Vector3> AllStep(std::vector<Vector3> spots, const PlayerInstancesController::StepTo& walkable) {
  for (int round = 0; round < 3; ++round) {
    std::vector<Vector3> ends;
    for (size_t self = 0; self < spots.size(); ++self) {
      std::vector<StandingPet> others;
      for (size_t other = 0; other < spots.size(); ++other) {
        if (other != self) others.push_back({PlxOID(4, 6, 0, static_cast<int64_t>(101 + other)), spots[other]});
      }
      const PlxOID owner(4, 6, 0, static_cast<int64_t>(101 + self));
      ends.push_back(StepAside(owner, spots[self], others, walkable).value_or(spots[self]));
    }
    spots = ends;
  }
  return spots;
}

TEST(StepAside, ThreeOrFourPutDownTogetherAllPart) {
  const Vector3 here(30, 0, 18);
  const struct {
    const char* what;
    PlayerInstancesController::StepTo walkable;
  } grounds[] = {{"in the open", Anywhere},
                 {"by a wall on the right", Between(0, 30.3f)},
                 {"by a wall on the left", Between(29.7f, 60)}};
  for (const auto& [what, walkable] : grounds) {
    for (const std::vector<Vector3>& spots : {std::vector{here, here, here},
                                              {here, here + Vector3(0.3f, 0, 0), here - Vector3(0, 0, 0.3f)},
                                              {here, here, here, here}}) {
      const auto ends = AllStep(spots, walkable);
      for (size_t a = 0; a < ends.size(); ++a) {
        EXPECT_LE(FlatDistance(ends[a], here), 3) << what << ", " << spots.size() << ": " << At(ends[a]);
        for (size_t b = a + 1; b < ends.size(); ++b) {
          EXPECT_GE(FlatDistance(ends[a], ends[b]), 1)
              << what << ", " << spots.size() << ": " << a << " " << At(ends[a]) << " and " << b << " " << At(ends[b]);
        }
      }
    }
  }
  // In the open they part at the first step, each to a side of its own: left, right, back and forth.
  EXPECT_EQ(AllStep({here, here, here, here}, Anywhere),
            (std::vector{here - Vector3(1.25f, 0, 0), here + Vector3(1.25f, 0, 0), here - Vector3(0, 0, 1.25f),
                         here + Vector3(0, 0, 1.25f)}));
}

/// Ada's pet is put, at once, where Ben's stands, as a teleport or the end of a jump off a seat puts it.
class StandingClear : public WorldTest {
 protected:
  void SetUp() override {
    Do("start as ada");
    GoToTown();
  }

  void BenStandsAt(Vector3 spot) {
    Do(fmt::format("player ben enters Town at {} 0 {}", spot.x, spot.z));
    Do(fmt::format("pet of ben stands at {} {}", spot.x, spot.z));
    driver.Advance(1);
  }

  /// Where her pet ends up, once it has stood still for a while.
  Vector3 WhereAdaEnds() {
    driver.Advance(3);
    Do("pet of ada is Idle");
    return MyPet()->GetPosition();
  }
};

TEST_F(StandingClear, APetTeleportedOntoAnotherWalksAsideAndOneOnClearGroundStays) {
  const Vector3 ben(30, 0, 18);
  BenStandsAt(ben);
  MyPet()->GetPetController()->Teleport(ben, Quaternion::Identity());
  const Vector3 aside = WhereAdaEnds();
  EXPECT_GE(FlatDistance(aside, ben), 1) << At(aside);
  EXPECT_LT(FlatDistance(aside, ben), 1.5f) << At(aside);
  EXPECT_LT(FlatDistance(PetOf("ben")->GetPosition(), ben), 0.1f) << "who was there first stays";
  // Where the others see it.
  const auto told = sandbox::VillagerOf(Sandbox().Server(), Sandbox().PlayerId("ada"), MyPet()->Id())->currentPosition;
  EXPECT_NEAR(told->x, aside.x * 100, 1);
  EXPECT_NEAR(told->z, aside.z * 100, 1);

  const Vector3 clear(26, 0, 18);
  MyPet()->GetPetController()->Teleport(clear, Quaternion::Identity());
  EXPECT_LT(FlatDistance(WhereAdaEnds(), clear), 0.1f);
}

/// How Ada's pet leaves its seat when the jump off lands where Ben's stands.
struct OffASeat {
  const char* what;
  /// How far it is sent on a walk straight away from the seat, so that the jump lands by Ben, as a jump off for a walk
  /// lands where the way leaves; 0 when it only gets off.
  float walk;
  /// How near where it was to go, or to where it landed, it ends.
  float within;
};

class StandingClearOffASeat : public StandingClear, public testing::WithParamInterface<OffASeat> {};

// A pet that only gets off walks aside from the one on its landing; one that jumps off on its way somewhere goes there,
// not aside. Neither ends on Ben's pet.
TEST_P(StandingClearOffASeat, APetThatGetsOffOntoAnotherWalksAsideOrGoesWhereItWasSent) {
  Do("walk to 35 15");
  Do("tap Bench2");
  Do("seat of ada is Bench2");
  driver.Advance(1);
  const Vector3 landing = MyPet()->GetPetController()->GetStartMountPosition();
  BenStandsAt(landing);
  const Vector3 there = landing + (landing - MyPet()->GetPosition()).WithY(0).Normalized() * GetParam().walk;
  if (GetParam().walk > 0) {
    MyPet()->GetPetController()->Move(there);
  } else {
    MyPet()->GetPetController()->Unmount(std::nullopt, Quaternion::Identity(), AnimationAccent::None, 1);
  }
  const Vector3 end = WhereAdaEnds();
  EXPECT_GE(FlatDistance(end, PetOf("ben")->GetPosition()), 1) << At(end);
  EXPECT_LT(FlatDistance(end, there), GetParam().within) << At(end);
}

INSTANTIATE_TEST_SUITE_P(Seats, StandingClearOffASeat,
                         testing::Values(OffASeat{"GetsOff", 0, 1.5f}, OffASeat{"LeavesForAWalk", 3, 0.75f}),
                         [](const testing::TestParamInfo<OffASeat>& info) { return std::string(info.param.what); });

// The walk to a seat ends at its edge, here where Ben's pet stands, and the pet sits rather than step aside. The seat
// is sat on once the server has booked it, which a busy server holds up until after the walk has ended.
TEST_F(StandingClear, APetThatWalksUpToASeatBesideAnotherSitsThere) {
  Do("walk to 35 15");
  Do("tap Bench2");
  Do("seat of ada is Bench2");
  const Vector3 edge = MyPet()->GetPetController()->GetStartMountPosition();
  MyPet()->GetPetController()->Move(Vector3(35, 0, 15));
  Do("seat of ada is none");
  WhereAdaEnds();
  BenStandsAt(edge);
  Do("sandbox delays ReserveObject for 2");
  // As a tap on it does, wherever the camera has gone.
  ASSERT_TRUE(SceneObject::Find("Bench2")->GetComponent<SetTarget>()->OnSetTarget());
  Do("seat of ada is Bench2");
  const Vector3 from = MyPet()->GetPetController()->GetStartMountPosition();
  EXPECT_LT(FlatDistance(from, edge), 0.5f) << "it jumped on from " << At(from) << ", not from the edge";
  driver.Advance(3);
  Do("seat of ada is Bench2");
}

TEST_F(StandingClear, AWalkThatEndsPartlyInsideAnotherGoesOnAsideAndOneThatEndsClearStays) {
  const Vector3 ben(30, 0, 18);
  BenStandsAt(ben);
  const Vector3 partly = ben + Vector3(0.5f, 0, 0.3f);
  MyPet()->GetPetController()->Move(partly);
  const Vector3 aside = WhereAdaEnds();
  EXPECT_GE(FlatDistance(aside, ben), 1) << At(aside);
  EXPECT_LT(FlatDistance(aside, partly), 1.5f) << At(aside);
  EXPECT_LT(FlatDistance(PetOf("ben")->GetPosition(), ben), 0.1f) << "who was there first stays";

  const Vector3 clear = ben + Vector3(0, 0, 1.1f);
  MyPet()->GetPetController()->Move(clear);
  EXPECT_LT(FlatDistance(WhereAdaEnds(), clear), 0.1f);
}

// East of the fountain the ground ends at its rim, and Ada, whose id is the lower, would step to the left, into it.
TEST_F(StandingClear, APetByTheFountainStepsWhereItCanWalk) {
  const Vector3 fountain(32, 0, 21);
  const Vector3 ben = fountain + Vector3(2.8f, 0, 0);
  const Vector3 left = ben - Vector3(1.25f, 0, 0);
  ASSERT_NE(PlayerInstancesController::WalkableStep(ben, left), std::optional(left)) << "the rim";
  BenStandsAt(ben);
  MyPet()->GetPetController()->Teleport(ben, Quaternion::Identity());
  const Vector3 aside = WhereAdaEnds();
  EXPECT_GE(FlatDistance(aside, ben), 1) << At(aside);
  EXPECT_LT(FlatDistance(aside, ben), 1.5f) << At(aside);
  EXPECT_GE(FlatDistance(aside, fountain), 2.5f) << At(aside);
}

}  // namespace
}  // namespace pelluna
