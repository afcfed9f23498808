/*
 * Opens the closer look at a pet in the running client and checks what it shows. The fixture signs
 * in through the driver's journey steps, takes the player's current pet and creates the window,
 * whose view owns a podium that is rendered into the window's picture. The tests then follow the
 * pet onto the podium, a pet that fails to load, and the window as opened from a baby.
 */
#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/followers/MouseDragToRotate.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/pets/mypets/PodiumController.h"
#include "world/social/players/OtherPlayerDetailsPanel.h"
#include "world/social/players/OtherPlayerFeaturesView.h"

namespace pelluna {
namespace {

/// The real client, signed in as Ada, with the closer look at her pet open.
class CloserLookTest : public testing::Test {
 protected:
  CloserLookTest() {
    JourneyStep::Run(driver, "patience 30");
    // Must come before the next lines: the session has no player to take a pet from until someone
    // is signed in.
    JourneyStep::Run(driver, "start as ada");
    pet = BaseController::GetSession()->Player()->GetCurrentPlayerAvatar();
    window = LoadControl::Instantiate("UI/Controls/OtherPlayerPanel/OtherPetPreview", false);
    view = window->FindInChildren<OtherPlayerFeaturesView>();
  }

  String Text(const char* child) { return window->FindDescendant(child)->GetComponent<Label>()->Text(); }

  Driver driver{{.name = "closer-look"}};
  Ref<PlxPlayerAvatar> pet;
  Weak<SceneObject> window;
  Weak<OtherPlayerFeaturesView> view;
};

TEST_F(CloserLookTest, ShowsThePetOnAPodiumOfItsOwnThatDraggingThePictureTurns) {
  ASSERT_TRUE(view);
  const Weak<PodiumController> podium = view->Podium();
  ASSERT_TRUE(podium);
  const auto picture = window->FindDescendant("Render")->GetComponent<RawPicture>();
  ASSERT_TRUE(view->RenderTexture());
  EXPECT_EQ(picture->GetTexture(), view->RenderTexture());

  view->ShowAccents(pet);
  EXPECT_EQ(Text("Name"), pet->Name());
  EXPECT_EQ(Text("Generation"), "1st Generation");
  EXPECT_TRUE(window->FindDescendant("Rarity")->GetComponent<RawPicture>()->GetTexture());
  // The pet arrives some frames after ShowAccents returns, while the labels above are already
  // filled in.
  driver.WaitUntil([&] { return static_cast<bool>(podium->ThePet()); }, "the pet on the podium");
  // Dragging turns the child inside the pet's holder, not the holder itself.
  const Weak<SceneObject> shown = podium->ThePet()->Child(0);
  EXPECT_EQ(podium->ThePet()->Name(), "petAvatar");
  EXPECT_EQ(picture->GetComponent<MouseDragToRotate>()->Target(), shown);

  // The podium stands apart from the place and goes with the window.
  const Weak<SceneObject> stage = podium->Object();
  Destroy(window);
  driver.Step();
  driver.Step();
  EXPECT_FALSE(stage);
}

TEST_F(CloserLookTest, APetThatCannotBeAnimatedStaysOffThePodiumAndOutOfThePlace) {
  const auto species = New<PlxAvatar>(*pet->avatar);
  // The species is a copy, and its map is cloned too, so that removing an entry cannot touch the
  // data of the player's real pet.
  species->assetMap = species->assetMap.Clone();
  species->assetMap.Remove("Animation");
  // Counted beforehand and with inactive objects included, so a half-made pet left hidden in the
  // scene would show up as one too many.
  const size_t pets = FindAllInScene<IPetBehaviour>(Inactive::Include).size();
  const auto showing = view->DisplayAvatar(species, pet->avatarAccents);
  driver.WaitUntil([&] { return !showing.IsPending(); }, "the look to give up");
  driver.Step();
  EXPECT_EQ(FindAllInScene<IPetBehaviour>(Inactive::Include).size(), pets);
  EXPECT_FALSE(SceneObject::Find("petAvatar"));
  EXPECT_FALSE(view->Podium()->TempPet());
}

TEST_F(CloserLookTest, ATappedBabyOpensItsCloserLookAtOnce) {
  // Removes the fixture's window first, so the search under the canvas can only find the one
  // opened below.
  Destroy(window);
  driver.Step();
  // Inactive, since it only has to carry the pet's data to the preview.
  const auto baby = SpawnInactive<PlayerAvatarController>("Baby");
  baby->PlayerAvatar = pet;
  OtherPlayerDetailsPanel::OpenBabyPreview(baby);
  // Looked up without a step in between: the view must exist by the time the call returns.
  const auto opened = SceneObject::Find("Canvas")->FindInChildren<OtherPlayerFeaturesView>();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Object()->FindDescendant("Title")->GetComponent<Label>()->Text(), "A Closer Look at the Baby");
  EXPECT_EQ(opened->Object()->FindDescendant("Name")->GetComponent<Label>()->Text(), pet->Name());
}

}  // namespace
}  // namespace pelluna
