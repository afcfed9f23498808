/*
 * Checks the area that presents a chosen pet beside a list of pets. The area creates its rig from
 * a camera template, slides the list in and out, and hands the pet of a clicked card to whatever
 * display the rig carries. The fixture builds that template with or without a display that merely
 * remembers what it was given.
 */
#include <gtest/gtest.h>

#include "client/shell/widgets/DisplayAvatarIn3DContext.h"
#include "engine/scene/Template.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/world/pets/SetField.h"
#include "world/pets/mypets/MyPetsAvatarController.h"
#include "world/pets/panels/PetPresentationArea.h"

namespace pelluna {
namespace {

/// Shows whatever it is given by keeping it.
class KeepingDisplay : public Component, public IAvatarDisplay {
 public:
  void DisplayAvatar(const Ref<PlxPlayerAvatar>& playerAvatar) override { shown = playerAvatar; }
  Ref<PlxPlayerAvatar> shown;
};

PELLUNA_COMPONENT(KeepingDisplay);

class PresentationAreaTest : public testing::Test {
 protected:
  void Make(bool withDisplay) {
    const auto rig = SceneObject::Create("Rig");
    rig->SetActive(false);
    if (withDisplay) rig->AddComponent<KeepingDisplay>();
    area = SpawnInactive<PetPresentationArea>("Area");
    list = SceneObject::Create("List");
    // None of the coordinates is zero, so the tests can tell that hiding moves the list by height
    // alone: 40 - 500 = -460.
    list->SetLocalPosition({30, 40, 5});
    SetField(*area, "cameraTemplate", Template::CopyOf(rig));
    // The original rig goes once it is copied, so that a display found later belongs to the area's
    // own rig.
    DestroyNow(rig);
    SetField(*area, "petListHolder", list);
    area->Object()->SetActive(true);
    RunFrames(1);
  }

  static Weak<MyPetsAvatarController> Card(const char* name) {
    const auto card = SpawnInactive<MyPetsAvatarController>(name);
    card->PlayerAvatar = New<PlxPlayerAvatar>();
    card->PlayerAvatar->name = name;
    return card;
  }

  // Includes inactive objects, because the rig was switched off when it became a template.
  Weak<KeepingDisplay> Display() const { return FindInScene<KeepingDisplay>(Inactive::Include); }

  Weak<PetPresentationArea> area;
  Weak<SceneObject> list;
};

TEST_F(PresentationAreaTest, TheListStartsHiddenBelowAndTheButtonTogglesIt) {
  Make(true);
  EXPECT_EQ(list->LocalPosition(), (Vector3{30, -460, 5}));
  area->ShowPetList();
  EXPECT_TRUE(area->IsShowingPets());
  EXPECT_EQ(list->LocalPosition(), (Vector3{30, 40, 5}));
  area->ShowPetList();
  EXPECT_EQ(list->LocalPosition(), (Vector3{30, -460, 5}));
}

TEST_F(PresentationAreaTest, ChoosingAPetShowsItAndHidesTheList) {
  Make(true);
  area->ShowPetList();
  area->PetClickedOnInList(Card("Rex"));
  EXPECT_FALSE(area->IsShowingPets());
  EXPECT_EQ(list->LocalPosition().y, -460);
  EXPECT_EQ(Display()->shown->name, "Rex");
  // This choice comes while the list is already hidden, and must still replace the pet shown.
  area->PetClickedOnInList(Card("Bo"));
  EXPECT_EQ(Display()->shown->name, "Bo");
  EXPECT_EQ(area->SelectedPet()->PlayerAvatar->name, "Bo");
}

TEST_F(PresentationAreaTest, ARigThatCannotShowPetsStillTakesTheChoice) {
  Make(false);
  area->ShowPetList();
  area->PetClickedOnInList(Card("Rex"));
  // Without a display the choice is still recorded and the list still closes.
  EXPECT_EQ(area->SelectedPet()->PlayerAvatar->name, "Rex");
  EXPECT_FALSE(area->IsShowingPets());
}

TEST_F(PresentationAreaTest, TheRigGoesWithTheArea) {
  Make(true);
  // Without this check, the absence at the end would also hold for a rig that was never created.
  ASSERT_TRUE(Display());
  DestroyNow(area->Object());
  // Gives a removal that waits for the end of the frame time to happen.
  RunFrames(1);
  EXPECT_FALSE(Display());
}

}  // namespace
}  // namespace pelluna
