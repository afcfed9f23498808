#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/GraphicEffect.h"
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
#include "world/characters/avatars/HeadLookController.h"
#include "world/characters/pets/PetBaseController.h"
#include "world/homes/clicks/ObjectClicked.h"
#include "world/pets/breeding/BreedingUiController.h"
#include "world/pets/breeding/PetBreedingPad.h"
#include "world/pets/breeding/QAPreviewPanel.h"
#include "world/pets/breeding/RedemptionMessageController.h"
#include "world/pets/mypets/MyPetsAvatarController.h"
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
  const auto models = [] { return FindAllInScene<IPetBehaviour>(Inactive::Include).size(); };
  const size_t before = models();
  const auto panel = Spawn<UIAvatarPanel>("Panel");
  const auto showing = panel->DisplayAvatar(pet->avatar, pet->avatarAccents, "Adult");
  Destroy(panel->Object());
  for (int frame = 0; frame < 600 && showing.IsPending(); ++frame) driver.Step();
  EXPECT_TRUE(showing.IsRejected());
  driver.Step();
  EXPECT_EQ(models(), before) << "The model that nobody took is gone";
}

// The cards of the pets' window that is closed while their models come, as when it is left at once, end quietly.
TEST_F(ModelPanelsTest, CardsClosedWhileTheirModelsLoadTellOfNoFailure) {
  std::vector<std::string> errors;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  const Weak<SceneObject> window = Instantiate(Resources::Load<Template>("UI/Controls/MyPets/MyPets"));
  driver.WaitUntil([&] { return !FindAllInScene<MyPetsAvatarController>().empty(); }, "the cards");
  Destroy(window);
  driver.Advance(2);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

// A pad taken away while its pet's model comes, as when the breeding screen is left at once, tells of no failure,
// and the one who waits for the pet to stand on it is not told that it does.
TEST_F(ModelPanelsTest, APadThatGoesWhileItsModelLoadsEndsQuietly) {
  std::vector<std::string> errors;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  const auto pad = Spawn<PetBreedingPad>("Pad");
  const auto showing = pad->ShowAvatar(pet);
  Destroy(pad->Object());
  for (int frame = 0; frame < 600 && showing.IsPending(); ++frame) driver.Step();
  EXPECT_TRUE(showing.IsRejected());
  driver.Advance(2);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

// On a pad of the breeding screen a grown pet sits and a kid stands, each still, its head turning from that pose
// towards a mark in front of it; a parent takes taps, to be taken off again.
TEST_F(ModelPanelsTest, APetOnABreedingPadSitsOrStandsStillAndLooksAhead) {
  const auto pets = Await(BaseController::GetSession()->Player()->GetPlayerAvatars());
  // The screen is not shown: only its pads are.
  const Weak<SceneObject> screenObject = SceneObject::Create("Screen");
  screenObject->SetActive(false);
  const auto screen = screenObject->AddComponent<BreedingUiController>();
  for (const auto& [name, sits] : {std::pair{"Maple", true}, std::pair{"Clover", false}}) {
    SCOPED_TRACE(name);
    const auto pet = pets.Find([&](const auto& each) { return each->name == name; });
    ASSERT_TRUE(pet);
    const auto pad = Spawn<PetBreedingPad>("Pad");
    const auto placing = screen->PlacePetOnPad(pad, pet);
    for (int frame = 0; frame < 600 && placing.IsPending(); ++frame) driver.Step();
    ASSERT_TRUE(placing.IsResolved());
    driver.Advance(1);
    const Weak<SceneObject> model = pad->avatar;
    const auto look = model->GetComponent<HeadLookController>();
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->overrideAnimation);
    EXPECT_TRUE(look->useTargetObj);
    ASSERT_TRUE(look->targetObject);
    EXPECT_EQ(look->targetObject->Name(), "headTarget");
    EXPECT_LT(Vector3::Distance(look->targetObject->Position(),
                                look->Object()->Position() + look->Object()->Forward() * 0.75f),
              1e-4f);
    EXPECT_TRUE(pad->controller.As<PetBaseController>()->disableAI);
    EXPECT_EQ(pad->controller->CurrentAnimationState(), sits ? AnimationState::Sit : AnimationState::Idle);
    EXPECT_TRUE(model->GetComponent<ObjectClicked>());
    Destroy(pad->Object());
  }
  Destroy(screenObject);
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

// A kept picture that was cut short, or is not a picture at all, is taken again and kept anew.
TEST_F(ModelPanelsTest, AListRowWhoseKeptPictureIsDamagedTakesItAgain) {
  const std::string path = MyPetsListItem::PicturePath(*pet);
  const Bytes png = Picture(4, 4, {200, 100, 50, 255}).EncodePng(true);
  const std::string_view text = "not a picture";
  for (const Bytes& damaged :
       {Bytes(png.begin(), png.begin() + png.size() / 2), Bytes(), Bytes(text.begin(), text.end())}) {
    Files::WriteBytes(path, damaged);
    const auto picture = Spawn<RawPicture>("Picture");
    const auto row = picture->Object()->AddComponent<MyPetsListItem>();
    SetField(*row, "petImage", picture);
    Deferred<> work;
    row->SetAvatarData(pet, work);
    for (int frame = 0; frame < 600 && work.GetPromise().IsPending(); ++frame) driver.Step();
    EXPECT_TRUE(work.GetPromise().IsResolved()) << damaged.size();
    EXPECT_TRUE(picture->GetTexture()) << damaged.size();
    EXPECT_EQ(Texture::Decode(Files::ReadBytes(path))->Width(), 150) << damaged.size();
    Destroy(picture->Object());
  }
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

TEST_F(ModelPanelsTest, TheBabysDetailsShowItsParentsStandingInTheirPlaces) {
  const auto panel = Spawn<QAPreviewPanel>("Details");
  const auto place = SceneObject::Create("First", panel->Object());
  UiRect::Of(place)->SetSize({110, 560});
  SetField(*panel, "parent1_position", place);
  const auto baby = New<PlxPlayerAvatar>();
  baby->state = PlxAvatar::STATE_BABY;
  baby->primaryParent = pet;
  panel->SetData(baby, false, false);
  panel->Show();
  for (int frame = 0; frame < 600 && place->ChildCount() == 0; ++frame) driver.Step();
  ASSERT_EQ(place->ChildCount(), 1) << "The missing second parent has no place and no model";
  const Weak<SceneObject> model = place->Child(0);
  EXPECT_TRUE(model->IsActiveSelf());
  EXPECT_EQ(model->GetLayer(), Layer::kUI);
  EXPECT_EQ(model->LocalPosition(), (Vector3{0, -280, 0}));
  EXPECT_FLOAT_EQ(model->LocalScale().x, 110);

  // The next baby's details start without the last one's parents, even while their models still load.
  panel->SetData(baby, false, false);
  panel->Show();
  panel->SetData(New<PlxPlayerAvatar>(), false, false);
  for (int frame = 0; frame < 120; ++frame) driver.Step();
  EXPECT_FALSE(model);
  EXPECT_EQ(place->ChildCount(), 0);
}

// The headings over what each parent gave stand out from their outlines, also for a parent that the baby's record
// does not name, whose heading keeps the colour that the screen gives it.
TEST_F(ModelPanelsTest, TheBabysDetailsHeadEachParentsLooksInTextThatStandsOutFromItsOutline) {
  Do("patience 30");
  for (const char* step : {"tap \"Map\"", "tap \"Town Square\"", "see scene Town", "arrive",
                           "tap AdoptionCentreOutside", "see scene AdoptionCentre", "arrive"})
    Do(step);
  const auto panel = FindInScene<QAPreviewPanel>(Inactive::Include);
  ASSERT_TRUE(panel);
  const auto baby = New<PlxPlayerAvatar>();
  baby->state = PlxAvatar::STATE_BABY;
  baby->primaryParent = pet;
  panel->SetData(baby, false, false);
  panel->Show();
  const auto lightness = [](Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b; };
  for (const char* heading : {"Parents/First/Title", "Parents/Second/Title"}) {
    const Weak<SceneObject> title = panel->Object()->FindChild(heading);
    ASSERT_TRUE(title) << heading;
    const auto label = title->GetComponent<Label>();
    const auto outline = title->GetComponent<UiOutline>();
    ASSERT_TRUE(label && outline) << heading;
    EXPECT_GT(std::abs(lightness(label->GetColor()) - lightness(outline->GetColor())), 0.4f)
        << heading << " reads \"" << label->Text().Str() << "\"";
  }
}

// The chosen card in the strip is ringed, not veiled: inside its ring it is the colour of the others, so that its pet
// and its name look as bright as theirs.
TEST_F(ModelPanelsTest, TheChosenCardIsRingedAndAsBrightAsTheOthers) {
  Do("tap \"My Pets\"");
  Do("see \"Pip\" in Strip");
  Do("advance 1");
  const Weak<SceneObject> cards = SceneObject::Find("Strip/Cards");
  ASSERT_TRUE(cards && cards->ChildCount() >= 2);
  const Weak<SceneObject> chosen = cards->Child(0);
  const Weak<SceneObject> other = cards->Child(1);
  ASSERT_TRUE(chosen->FindChild("Selected")->IsActiveSelf());
  ASSERT_FALSE(other->FindChild("Selected")->IsActiveSelf());
  const Picture screen = Graphics::CaptureScreen();
  // Just inside the card's left edge, halfway up: clear of its ring, its marks and its pet.
  const auto inside = [&](const Weak<SceneObject>& card) {
    const std::optional<Rect> area = Ui::VisibleArea(card);
    EXPECT_TRUE(area);
    return area ? screen.At(static_cast<int>(area->x + 12), static_cast<int>(area->y + area->height / 2)) : Color32{};
  };
  const Color32 one = inside(chosen);
  const Color32 two = inside(other);
  for (const auto [a, b] : {std::pair{one.r, two.r}, std::pair{one.g, two.g}, std::pair{one.b, two.b}})
    EXPECT_LE(std::abs(a - b), 8) << "chosen " << int(one.r) << "," << int(one.g) << "," << int(one.b) << ", other "
                                  << int(two.r) << "," << int(two.g) << "," << int(two.b);
}

TEST_F(ModelPanelsTest, ARowTakesAPictureOnceAndARefillDoesNotHoldUpThePage) {
  const auto pets = Await(BaseController::GetSession()->Player()->GetPlayerAvatars());
  ASSERT_GE(pets.Count(), 2);
  for (const auto& each : pets) Files::Delete(MyPetsListItem::PicturePath(*each));
  const auto picture = Spawn<RawPicture>("Picture");
  const auto row = picture->Object()->AddComponent<MyPetsListItem>();
  SetField(*row, "petImage", picture);
  const auto settled = [&](const Deferred<>& work) {
    for (int frame = 0; frame < 600 && work.GetPromise().IsPending(); ++frame) driver.Step();
    return !work.GetPromise().IsPending();
  };

  // Refilled while the first pet's model still loads: the first picture is given up at once, the second is taken.
  Deferred<> first;
  row->SetAvatarData(pets[0], first);
  row->ClearData();
  EXPECT_TRUE(first.GetPromise().IsRejected());
  Deferred<> second;
  row->SetAvatarData(pets[1], second);
  ASSERT_TRUE(settled(second));
  EXPECT_TRUE(second.GetPromise().IsResolved());
  EXPECT_FALSE(row->DisposableCamera());
  ASSERT_TRUE(picture->GetTexture());
  EXPECT_EQ(picture->GetTexture()->Width(), 150);
  EXPECT_FALSE(Files::Exists(MyPetsListItem::PicturePath(*pets[0])));
  const auto stored = Texture::Decode(Files::ReadBytes(MyPetsListItem::PicturePath(*pets[1])));
  EXPECT_EQ(stored->Width(), 150);
  EXPECT_EQ(stored->Height(), 150);

  // Shown again, the pet's picture comes from its file, with no camera.
  row->ClearData();
  Deferred<> again;
  row->SetAvatarData(pets[1], again);
  EXPECT_FALSE(row->DisposableCamera());
  ASSERT_TRUE(settled(again));
  EXPECT_TRUE(again.GetPromise().IsResolved());
  EXPECT_EQ(picture->GetTexture()->Name(), pets[1]->oid.ToString());
}

}  // namespace
}  // namespace pelluna
