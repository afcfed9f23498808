/*
 * Checks how a podium takes a new pet and presents it. AddPetToPodium scales the pet and parks it
 * out of sight, then ShowNewPet lowers the stage, swaps the pets at the bottom and raises the
 * stage again. The tests follow this by running seconds and looking at the stage between the
 * steps.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/support/Frames.h"
#include "tests/world/pets/SetField.h"
#include "world/pets/mypets/PodiumController.h"

namespace pelluna {
namespace {

/// A podium whose stage stands at height 2, with nothing to play sounds.
class PodiumTest : public testing::Test {
 protected:
  void SetUp() override {
    // Spawned inactive so that the stage's height and both fields are in place before the podium
    // wakes.
    podium = SpawnInactive<PodiumController>("Podium");
    stage = SceneObject::Create("Stage", podium->Object());
    stage->SetPosition({0, 2, 0});
    spot = SceneObject::Create("Spot", stage);
    SetField(*podium, "thingToAnimate", stage);
    SetField(*podium, "petPosition", spot);
    podium->Object()->SetActive(true);
  }

  /// A pet whose model is its first child, with eyes at that height if any.
  static Weak<SceneObject> MakePet(const char* name, std::optional<float> eyes) {
    const auto pet = SceneObject::Create(name);
    const auto model = SceneObject::Create("Model", pet);
    // Asks whether a height was given, not whether it is zero: 0 still creates the eyes, at the
    // model's own origin.
    if (eyes) SceneObject::Create("CTRL_EyeParent", model)->SetLocalPosition({0, *eyes, 0});
    return pet;
  }

  Weak<PodiumController> podium;
  Weak<SceneObject> stage;
  Weak<SceneObject> spot;
};

TEST_F(PodiumTest, PanelsScaleTheirPetsToACommonEyeHeight) {
  struct Row {
    std::optional<float> eyes;
    float scaling;
    float scale;
  };
  // Eyes four times as high, 0.512 against 0.128, halve the scale from 2 to 1. A model without
  // eyes, or with eyes at height 0, takes the given scaling unchanged, so nothing is divided by
  // zero.
  const Row rows[] = {{0.128f, 2, 2}, {0.512f, 2, 1}, {std::nullopt, 2, 2}, {0.128f, 1, 1}, {0.f, 2, 2}};
  for (const Row& row : rows) {
    const auto pet = MakePet("Pet", row.eyes);
    pet->SetLocalScale(Vector3::One());
    podium->AddPetToPodium(pet, row.scaling);
    EXPECT_NEAR(pet->LocalScale().x, row.scale, 1e-4f) << row.eyes.value_or(-1) << " " << row.scaling;
    EXPECT_EQ(pet->Parent(), spot);
    // The pet waits 100 above its spot until ShowNewPet brings it down.
    EXPECT_EQ(pet->LocalPosition(), (Vector3{0, 100, 0}));
  }
}

TEST_F(PodiumTest, TheStageDropsSwapsAndRisesInTwoSeconds) {
  const auto first = MakePet("First", std::nullopt);
  podium->AddPetToPodium(first);
  const auto showing = podium->ShowNewPet(true);
  // At 0.9 seconds the stage is nearly down and the pet still waits; at 1.1 the swap is done while
  // the promise is pending.
  RunSeconds(0.9f);
  EXPECT_LT(stage->Position().y, 1);
  EXPECT_EQ(podium->TempPet(), first);
  RunSeconds(0.2f);
  EXPECT_EQ(podium->ThePet(), first);
  EXPECT_EQ(first->LocalPosition(), Vector3::Zero());
  EXPECT_TRUE(showing.IsPending());
  RunSeconds(1);
  EXPECT_TRUE(showing.IsResolved());
  EXPECT_NEAR(stage->Position().y, 2, 1e-4f);
}

TEST_F(PodiumTest, TheNextPetFacesWhereThePlayerTurnedTheLastOne) {
  const auto first = MakePet("First", std::nullopt);
  podium->AddPetToPodium(first);
  podium->ShowNewPet(true);
  RunSeconds(2.1f);
  // The first pet had nobody to copy, and keeps its own facing.
  EXPECT_EQ(first->Child(0)->LocalRotation(), Quaternion::Identity());
  first->Child(0)->SetRotation(Quaternion::Euler(0, 70, 0));

  const auto second = MakePet("Second", std::nullopt);
  podium->AddPetToPodium(second);
  podium->ShowNewPet(true);
  RunSeconds(2.1f);
  EXPECT_EQ(podium->ThePet(), second);
  // The swap destroys the previous pet, which empties the weak pointer.
  EXPECT_FALSE(first);
  EXPECT_NEAR(second->Child(0)->Rotation().EulerAngles().y, 70, 0.01f);
}

}  // namespace
}  // namespace pelluna
