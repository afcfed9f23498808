#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "core/system/Files.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/world/pets/SetField.h"
#include "tools/driver/JourneyStep.h"
#include "world/pets/breeding/RedemptionMessageController.h"
#include "world/pets/mypets/MyPetsListItem.h"
#include "world/pets/panels/RenderTexturePet.h"

namespace pelluna {
namespace {

/// The real client, signed in as a player with a puppy, a kitten and a bunny kid.
class ModelPanelsTest : public testing::Test {
 protected:
  void SetUp() override {
    Do("sandbox adds world \"tests/journeys/pets/world\"");
    Do("start as pia");
    pet = BaseController::GetSession()->Player()->GetCurrentPlayerAvatar();
  }

  void Do(std::string_view step) { JourneyStep::Run(driver, step); }

  template <class T>
  T Await(const Promise<T>& promise) {
    for (int frame = 0; frame < 600 && promise.IsPending(); ++frame) driver.Step();
    return promise.Value();
  }

  Driver driver{{.name = testing::UnitTest::GetInstance()->current_test_info()->name()}};
  Ref<PlxPlayerAvatar> pet;
};

TEST_F(ModelPanelsTest, APanelShowsTheModelOfAGroupInactiveOnTheInterfaceLayer) {
  const auto panel = Spawn<UIAvatarPanel>("Panel");
  const Weak<SceneObject> model = Await(panel->DisplayAvatar(pet->avatar, pet->avatarAccents, "Child"));
  ASSERT_TRUE(model);
  EXPECT_FALSE(model->IsActiveSelf());
  EXPECT_EQ(model->GetLayer(), Layer::kUI);
  EXPECT_TRUE(panel->petController);
  EXPECT_EQ(model->Name(), "PuppyChild(Clone)");
  // No group of that name: the first model.
  EXPECT_EQ(Await(panel->DisplayAvatar(pet->avatar, std::nullopt, "Giant"))->Name(), "PuppyAdult(Clone)");
}

TEST_F(ModelPanelsTest, WithoutInterfaceAnimationsThePanelGetsNoModel) {
  const auto species = New<PlxAvatar>();
  species->name = pet->avatar->name;
  species->assetMap = pet->avatar->assetMap.Clone();
  species->assetMap.Set("Animation", species->assetMap.Get("Animation").Where([](const auto& asset) {
    return asset->resName.View().find("UI") == std::string_view::npos;
  }));
  const auto panel = Spawn<UIAvatarPanel>("Panel");
  EXPECT_FALSE(Await(panel->DisplayAvatar(species, std::nullopt, "Adult")));
}

TEST_F(ModelPanelsTest, APanelThatGoesWhileItsModelLoadsRefuses) {
  const auto panel = Spawn<UIAvatarPanel>("Panel");
  const auto showing = panel->DisplayAvatar(pet->avatar, pet->avatarAccents, "Adult");
  Destroy(panel->Object());
  for (int frame = 0; frame < 600 && showing.IsPending(); ++frame) driver.Step();
  EXPECT_TRUE(showing.IsRejected());
}

TEST_F(ModelPanelsTest, APictureOfThePetIsRefreshedUntilItsImageGoes) {
  const auto picture = Spawn<RawPicture>("Picture");
  const auto panel = picture->Object()->AddComponent<RenderTexturePet>();
  SetField(*panel, "petImage", picture);
  panel->RenderAvatar(pet, pet->avatarAccents);
  for (int frame = 0; frame < 600 && !picture->GetTexture(); ++frame) driver.Step();
  ASSERT_TRUE(picture->GetTexture());
  EXPECT_EQ(picture->GetTexture()->Width(), 256);
  EXPECT_TRUE(panel->IsRefreshing());
  const Weak<SceneObject> camera = panel->DisposableCamera();
  EXPECT_EQ(camera->Position(), (Vector3{-500, 500, 0}));
  Destroy(picture);
  driver.Advance(0.2f);
  EXPECT_FALSE(panel->IsRefreshing());
  Destroy(panel->Object());
  driver.Advance(0.1f);
  EXPECT_FALSE(camera);
}

TEST_F(ModelPanelsTest, ThePetsPictureIsDrawnOnceAFrameHoweverManyPhysicsStepsItHas) {
  const auto picture = Spawn<RawPicture>("Picture");
  const auto panel = picture->Object()->AddComponent<RenderTexturePet>();
  SetField(*panel, "petImage", picture);
  panel->RenderAvatar(pet, pet->avatarAccents);
  for (int frame = 0; frame < 600 && !panel->IsRefreshing(); ++frame) driver.Step();
  ASSERT_TRUE(panel->IsRefreshing());
  const auto camera = panel->DisposableCamera()->GetComponent<Camera>();
  // Three or four physics steps a frame, and each frame drawn as a window draws it.
  Time::SetPhysicsDelta(0.005f);
  const int before = camera->DrawCount();
  constexpr int kFrames = 12;
  for (int frame = 0; frame < kFrames; ++frame) {
    driver.Step();
    Graphics::DrawFrame();
  }
  Time::SetPhysicsDelta(Time::kDefaultPhysicsStep);
  EXPECT_EQ(camera->DrawCount() - before, kFrames);
}

TEST_F(ModelPanelsTest, AListRowWhosePictureCannotBeKeptSettlesAndTakesItAgainLater) {
  const std::string path = MyPetsListItem::PicturePath(*pet);
  // A folder that is not empty stands where the picture would go, so no file can be written there.
  Files::WriteText(Files::Join(path, "taken"), "");
  const auto row = Spawn<MyPetsListItem>("Row");
  Deferred<> first;
  row->SetAvatarData(pet, first);
  for (int frame = 0; frame < 600 && first.GetPromise().IsPending(); ++frame) driver.Step();
  EXPECT_TRUE(first.GetPromise().IsRejected());
  EXPECT_FALSE(row->IsTakingPicture());
  EXPECT_FALSE(row->DisposableCamera());
  EXPECT_FALSE(Files::Exists(path));

  Files::DeleteFolder(path);
  Deferred<> second;
  row->BuildItem(second);
  for (int frame = 0; frame < 600 && second.GetPromise().IsPending(); ++frame) driver.Step();
  EXPECT_TRUE(second.GetPromise().IsResolved());
  EXPECT_TRUE(Files::Exists(path));
}

TEST_F(ModelPanelsTest, TheKeepPetQuestionShowsThePetThatItAsksAbout) {
  const Weak<SceneObject> dialog = Instantiate(Resources::Load<Template>("UI/Controls/RedemptionRandom"));
  const auto question = dialog->GetComponent<RedemptionMessageController>();
  question->SetPetData(pet);
  EXPECT_EQ(question->GetPetData(), pet);
  const auto picture = dialog->FindChild("Panel/Body/Pet/Picture")->GetComponent<RawPicture>();
  for (int frame = 0; frame < 600 && !picture->GetTexture(); ++frame) driver.Step();
  EXPECT_TRUE(picture->GetTexture());
  EXPECT_EQ(dialog->FindChild("Panel/Body/Pet/Name")->GetComponent<Label>()->Text(), pet->name);
}

}  // namespace
}  // namespace pelluna
