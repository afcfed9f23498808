#include "engine/scene/ComponentSearch.h"
#include "tests/world/characters/avatars/WorldTest.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/vehicles/MobileObject.h"
#include "world/characters/vehicles/UsingVehicle.h"

namespace pelluna {
namespace {

class VehicleTest : public WorldTest {};

TEST_F(VehicleTest, APetThatIsBuiltAgainGetsIntoOneCarNotTwo) {
  Do("start");
  Do("sandbox places ada \"Toy Car\" at -2 -1");
  Do("start as ada");
  Do("tap ToyCar");
  Do("see UsingVehicle");
  Do("seat of ada is ToyCar");
  ASSERT_EQ(FindAllInScene<MobileObject>().size(), 1u);

  // As a second list of who is here would.
  MyPet()->FindInParents<PlayerController>()->InstantiatePlayerAvatar(MyPet()->PlayerAvatar, MyPet()->GetPosition(),
                                                                      MyPet()->GetRotation());
  driver.Advance(2);
  EXPECT_EQ(FindAllInScene<MobileObject>().size(), 1u);
  Do("seat of ada is ToyCar");
  EXPECT_TRUE(MyPet()->controller.Is<MobileObject>());
  Do("walk to 33 18");
  Do("pet of ada stands at 33 18");
  driver.Finish();
}

TEST_F(VehicleTest, ThePetIsStillInItsCarTheNextDay) {
  Do("start");
  Do("sandbox places ada \"Toy Car\" at -2 -1");
  Do("start as ada");
  Do("tap ToyCar");
  Do("seat of ada is ToyCar");
  Do("log out");
  Do("start as ada");
  Do("seat of ada is ToyCar");
  EXPECT_EQ(FindAllInScene<MobileObject>().size(), 1u);
  Do("walk to 26 8");
  Do("pet of ada stands at 26 8");
  // In by the front door, as on foot.
  Do("tap FrontDoor");
  Do("room 1 3 folds \"FrontLeft FrontRight\"");
  Do("walk to 33 18");
  Do("pet of ada stands at 33 18");
  driver.Finish();
}

// The riding control, which taps the pet without a pointer, can outlast its rider, who may leave as it is tapped:
// whichever face it shows, the tap does nothing.
TEST_F(VehicleTest, ATapOnTheRidingControlOfAPetThatHasLeftDoesNothing) {
  Do("start");
  Do("sandbox places ada \"Toy Car\" at -2 -1");
  Do("start as ada");
  Do("tap ToyCar");
  Do("seat of ada is ToyCar");
  Do("see UsingVehicle");
  const Weak<UsingVehicle> control = FindInScene<UsingVehicle>();
  const Weak<PlayerAvatarController> rider = MyPet();
  Destroy(rider->avatar);
  driver.Step();
  ASSERT_FALSE(rider);
  for (const bool putAway : {false, true}) {
    ASSERT_TRUE(control);
    control->SetUnmountedState(putAway);
    Do("tap UsingVehicle");
    driver.Advance(6);
  }
  driver.Finish();
}

}  // namespace
}  // namespace pelluna
