#include <gtest/gtest.h>

#include "client/shell/pets/IPetBehaviour.h"
#include "engine/physics/BoxCollider.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/characters/vehicles/MobileObject.h"
#include "world/homes/clicks/InteractiveObject.h"

namespace pelluna {
namespace {

/// Things to walk the pet to, in Ada's yard and beyond it.
class ClickTargets : public testing::Test {
 protected:
  void SetUp() override { Run("start as ada"); }
  void TearDown() override { driver.Finish(); }

  void Run(const std::string& line) { JourneyStep::Run(driver, line); }
  static Weak<IPetBehaviour> Pet() { return PlayerInstancesController::CurrentPlayerAvatar()->controller; }
  static Vector3 PetAt() { return Pet().As<Component>()->Object()->Position(); }

  /// A box that the pet arrives at on stepping into it, `offset` from where the pet stands.
  static Weak<InteractiveObject> Thing(Vector3 offset) {
    const Weak<SceneObject> thing = SceneObject::Create("Thing");
    thing->SetPosition(PetAt() + offset);
    const auto box = thing->AddComponent<BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetTrigger(true);
    return thing->AddComponent<InteractiveObject>();
  }

  /// The same with a seat, which a tap sends the pet to sit on.
  Weak<InteractiveObject> Seat(Vector3 offset) {
    const auto thing = Thing(offset);
    thing->Object()->AddComponent<MountPlayer>();
    SceneObject::Create("Seat", thing->Object())->AddComponent<MountingPoint>();
    Run("advance 0.1");
    return thing;
  }

  /// Taps `thing` and waits for the end of the visit, which gives the HUD back without an arrival.
  void VisitEndsShort(const Weak<InteractiveObject>& thing) {
    bool arrived = false;
    thing->OnTargetReached.Add(thing, [&](bool reached) { arrived = reached; });
    thing->Click();
    driver.WaitUntil([&] { return !thing->IsTarget(); }, "the end of the walk");
    Run("see DressButton");
    EXPECT_FALSE(arrived);
  }

  Driver driver{{.name = std::string("clicks-") + testing::UnitTest::GetInstance()->current_test_info()->name()}};
};

TEST_F(ClickTargets, APetThatArrivesKeepsTheHudHiddenUntilItLeaves) {
  const auto thing = Thing({2, 0, 0});
  bool arrived = false;
  thing->OnTargetReached.Add(thing, [&](bool reached) { arrived = reached; });
  thing->Click();
  ASSERT_TRUE(thing->IsTarget());
  Run("see no DressButton");
  driver.WaitUntil([&] { return arrived; }, "the arrival");
  Run("advance 1");
  Run("see no DressButton");
  thing->OnExit();
  Run("advance 1");
  Run("see DressButton");
}

// The walk to a thing that the pet cannot reach ends where the way runs out, or at once: the thing is no longer the
// pet's target and the HUD comes back, as after any other walk. So too for a seat that the pet heads for.
TEST_F(ClickTargets, AThingThatNoWalkReachesGivesTheHudBack) {
  struct Case {
    const char* where;
    Vector3 offset;
    bool navigates;
    bool seated = false;
  };
  const Vector3 start = PetAt();
  for (const Case& at :
       {Case{"past the edge of the yard", {0, 0, 50}, true}, Case{"far from any ground", {300, 0, 0}, true},
        Case{"for a pet off the walkable ground", {2, 0, 0}, false},
        Case{"a seat, for a pet off the walkable ground", {3, 0, 0}, false, true}}) {
    SCOPED_TRACE(at.where);
    const auto thing = at.seated ? Seat(at.offset) : Thing(at.offset);
    if (!at.navigates) Pet()->EnableNavigation(false);
    VisitEndsShort(thing);

    Destroy(thing->Object());
    Pet()->EnableNavigation(true);
    Pet()->Move(start);
    driver.WaitUntil([&] { return Vector3::Distance(PetAt(), start) < 0.1f; }, "the way back");
  }
}

// A tap in the moment that a pet, just down from a seat, lands finds no walk to begin: the visit ends at once.
TEST_F(ClickTargets, AThingTappedAsThePetLandsOffASeatGivesTheHudBack) {
  const auto seat = Seat({0, 0, 3});
  Pet()->MountImmediately(seat->Object()->FindChild("Seat"), PetAt(), false, AnimationState::Sit);
  Pet()->Unmount(std::nullopt, Quaternion::Identity(), AnimationAccent::None, 1);
  const auto pet = Pet().As<PetController>();
  driver.WaitUntil([&] { return pet->GetState() == PetController::ControllerState::Unmounted; }, "the landing");
  VisitEndsShort(Thing({2, 0, 0}));
}

// In a car the walk is the car's, and the pet in it stays seated all the way: a drive that ends short ends the visit.
TEST_F(ClickTargets, ACarThatNoDriveBringsToAThingGivesTheHudBack) {
  Run("sandbox places ada \"Toy Car\" at -2 -1");
  Run("log out");
  Run("start as ada");
  Run("tap ToyCar");
  Run("seat of ada is ToyCar");
  driver.WaitUntil([] { return Pet().Is<MobileObject>(); }, "the car");
  VisitEndsShort(Thing({0, 0, 50}));
}

}  // namespace
}  // namespace pelluna
