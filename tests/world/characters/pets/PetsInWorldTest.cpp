/*
 * Plays through the whole world as Ada by means of scripted commands, and looks at the pets'
 * controllers between them. Commands go through Do, while the driver moves time on, so anything
 * that needs frames to happen is checked after an advance or a step.
 */
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "tests/world/characters/avatars/WorldTest.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerController.h"

namespace pelluna {
namespace {

class PetsInWorldTest : public WorldTest {
 protected:
  void SetUp() override {
    Do("patience 30");
    Do("start as ada");
  }

  /// Another pet of Ada's, like her first.
  Weak<PlayerAvatarController> ShowSibling(int number, int16_t stage) {
    const Ref<PlxPlayerAvatar> first = MyPet()->PlayerAvatar;
    // The copy needs an id of its own, so 1000 and its number are added to the first pet's. The
    // avatar and accents are shared with the first pet, which gives it the same look.
    const auto pet = New<PlxPlayerAvatar>(first);
    pet->oid = PlxOID(first->oid.ToLong() + 1000 + number);
    pet->avatar = first->avatar;
    pet->avatarAccents = first->avatarAccents;
    pet->state = stage;
    // A baby is tied to the first pet as its parent. This and the stage are set before Initialize,
    // and the pet is shown only after that.
    if (stage == PlxAvatar::STATE_BABY) pet->parentID = first->oid;
    pet->Initialize(List<Ref<PlxPlayerItem>>::Create());
    const auto shown = MyPet()->FindInParents<PlayerController>()->InstantiatePlayerAvatar(
        pet, MyPet()->GetPosition() + Vector3(-number, 0, 1), {});
    // Showing the pet takes time, so a second passes before the promise's value is read.
    driver.Advance(1);
    return shown.Value();
  }
};

TEST_F(PetsInWorldTest, ThePetWearsItsOwnColoursAndRunsWalksAndIdles) {
  const Weak<PetController> pet = MyPet()->controller.As<PetController>();
  const Ref<Material> coat = pet->FindInChildren<SkinnedMeshRenderer>()->SharedMaterial();
  EXPECT_EQ(coat->GetColor("_back_color1"), Color::Hex(0xFFC983));
  EXPECT_TRUE(SceneObject::FindWithTag("AccentPrefab"));
  Do("screenshot standing");

  Do("walk towards 30 20");
  std::vector<PetController::ControllerState> states;
  // Notes a state only when it differs from the last one, so 240 frames shrink to the order in
  // which the states came.
  for (int frame = 0; frame < 240; ++frame, driver.Step()) {
    if (states.empty() || states.back() != pet->GetState()) states.push_back(pet->GetState());
  }
  // The pet may still stand for a few frames before it sets off. That first Idle is dropped so
  // that the list starts with the run.
  if (states.front() == PetController::ControllerState::Idle) states.erase(states.begin());
  using enum PetController::ControllerState;
  EXPECT_EQ(states, (std::vector{Running, Walking, Idle}));

  Do("tap PuppyAdult/LookAt");
  driver.Advance(0.5f);
  EXPECT_EQ(pet->GetAnimator()->CurrentState().name, "Wave");
  Do("screenshot waving");
  driver.Finish();
}

TEST_F(PetsInWorldTest, OtherPetsLineUpBehindTheCurrentOneButABabyStaysInItsDiaper) {
  GoToTown();
  const auto child = ShowSibling(1, PlxAvatar::STATE_KID);
  const auto baby = ShowSibling(2, PlxAvatar::STATE_BABY);
  const auto adult = ShowSibling(3, PlxAvatar::STATE_ADULT);
  // Taken before the walk, to show afterwards that the baby has not moved at all.
  const Vector3 babyPlace = baby->GetPosition();
  Do("walk to 31 14");
  Do("pet of ada stands at 31 14");
  // The others need time to catch up and find their places after the current pet has stopped.
  driver.Advance(13);
  const Vector3 back = -MyPet()->avatar->Forward();
  // The places are one unit apart, straight behind the current pet. The adult was added third but
  // stands at 2, not 3, because the baby takes no place in the line.
  EXPECT_LT(Vector3::Distance(child->GetPosition(), MyPet()->GetPosition() + back), 0.2f);
  EXPECT_LT(Vector3::Distance(adult->GetPosition(), MyPet()->GetPosition() + back * 2), 0.2f);
  EXPECT_EQ(baby->GetPosition(), babyPlace);
  Do("screenshot lined-up");

  const Weak<SceneObject> diaper = baby->avatar->FindDescendant("Diaper(Clone)");
  EXPECT_TRUE(diaper->IsActive());
  baby->controller->HideBottomOutfit(true, true);
  EXPECT_FALSE(diaper->IsActive());
  driver.Finish();
}

}  // namespace
}  // namespace pelluna
