#include <gtest/gtest.h>

#include "client/shell/pets/IPetBehaviour.h"
#include "engine/physics/BoxCollider.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"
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
// pet's target and the HUD comes back, as after any other walk.
TEST_F(ClickTargets, AThingThatNoWalkReachesGivesTheHudBack) {
  struct Case {
    const char* where;
    Vector3 offset;
    bool navigates;
  };
  const Vector3 start = PetAt();
  for (const Case& at :
       {Case{"past the edge of the yard", {0, 0, 50}, true}, Case{"far from any ground", {300, 0, 0}, true},
        Case{"for a pet off the walkable ground", {2, 0, 0}, false}}) {
    SCOPED_TRACE(at.where);
    const auto thing = Thing(at.offset);
    bool arrived = false;
    thing->OnTargetReached.Add(thing, [&](bool reached) { arrived = reached; });
    if (!at.navigates) Pet()->EnableNavigation(false);
    thing->Click();
    driver.WaitUntil([&] { return !thing->IsTarget(); }, "the end of the walk");
    Run("see DressButton");
    EXPECT_FALSE(arrived);

    Destroy(thing->Object());
    Pet()->EnableNavigation(true);
    Pet()->Move(start);
    driver.WaitUntil([&] { return Vector3::Distance(PetAt(), start) < 0.1f; }, "the way back");
  }
}

}  // namespace
}  // namespace pelluna
