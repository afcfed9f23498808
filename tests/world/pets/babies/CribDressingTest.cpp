/*
 * Drives the way from the crib's care screen into the dressing panel and back. The fixture signs a
 * player in, puts an adopted baby puppy under a spawned crib, adds a tagged main camera and builds
 * a small care screen from inline content. DressCrib then opens the panel, which hides both care
 * panels and changes the camera's culling mask. Cancelling must undo all of that, so the test
 * compares the same two panels and the same mask before and after.
 */
#include <gtest/gtest.h>

#include "client/session/SessionContext.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "engine/render/Camera.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "tests/world/characters/pets/PetFixture.h"
#include "world/characters/outfits/DressYourPetController.h"
#include "world/characters/outfits/OutfitController.h"
#include "world/pets/babies/CribActivity.h"
#include "world/pets/babies/CribActivityLoader.h"

namespace pelluna {
namespace {

/// The real baby puppy in a crib, its care screen, and a main camera that shows some layers.
class CribDressingTest : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    // The care screen marks Ada busy, so she is the one signed in.
    const auto login = New<PlxLoginSvc::PlxResponse>();
    login->player = ada;
    login->playerInfoTO = New<PlxPlayerInfoTO>();
    context->SessionMgr()->SetSessionStatus(login);
    Adopt("puppy/PuppyBaby");
    crib = Spawn<CribActivityLoader>("Crib");
    body->SetParent(crib->Object());
    body->AddComponent<OutfitController>();
    const auto eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<Camera>();
    camera->cullingMask = kShown;
    screen = content
                 .Instantiate(R"({OkCancelUIScript: , CribActivity: {cribActivityRootPanel: Root,
      cribActivityButtonsPanel: Side, dress: Side/Dress}, /Root: {}, /Side: {},
      /Side/Dress: {LoadControl: {controlPath: UI/Controls/DressPet/DressYourPet}}})")
                 ->GetComponent<CribActivity>();
    screen->Initialize(crib);
    RunFrames(1);
  }

  bool Shown(std::string_view part) const { return screen->Object()->FindChild(part)->IsActiveSelf(); }

  // Bits 0 to 2 and 8 to 11 are set. The uneven pattern matters: a mask put back as all layers,
  // none, or a single one would differ from it and be noticed.
  static constexpr int kShown = 0b1111'0000'0111;
  Weak<CribActivityLoader> crib;
  Weak<Camera> camera;
  Weak<CribActivity> screen;
};

TEST_F(CribDressingTest, TheDressingPanelTakesTheBabyAndClosingItGivesBackTheCareScreenAndTheLayers) {
  screen->DressCrib();
  RunFrames(1);
  const auto panel = FindInScene<DressYourPetController>();
  // The panel is dereferenced further down, so the test stops here if none was opened.
  ASSERT_TRUE(panel);
  EXPECT_FALSE(Shown("Root"));
  EXPECT_FALSE(Shown("Side"));
  // While dressing, the mask has to differ from the starting one; which layers remain is left
  // open. Without this check the last line of the test would pass even if the mask was never
  // touched.
  EXPECT_NE(camera->cullingMask, kShown);

  panel->GetComponent<OkCancelUIScript>()->OnCancel();
  RunFrames(2);
  EXPECT_FALSE(FindInScene<DressYourPetController>());
  EXPECT_TRUE(Shown("Root"));
  EXPECT_TRUE(Shown("Side"));
  EXPECT_EQ(camera->cullingMask, kShown);
}

}  // namespace
}  // namespace pelluna
