#include <algorithm>
#include <cctype>

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/hud/Tooltip.h"
#include "client/shell/pictures/SavePictureBase.h"
#include "core/data/Encoding.h"
#include "core/math/Rect.h"
#include "core/system/Files.h"
#include "core/text/Utf8.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Profile.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "world/pets/pictures/PhotoboothUI.h"
#include "world/pets/pictures/Sticker.h"
#include "world/pets/pictures/StickerEmojiInventoryDataContainer.h"
#include "world/pets/pictures/StickerPlacementPanel.h"

namespace pelluna {
namespace {

/// One of the booth quest's items, of the given category.
Ref<PlxPlayerQuestObject> QuestItem(int number, const char* name, PlxOID category) {
  const auto object = New<PlxPlayerQuestObject>();
  object->oid = PlxOID(4, 30, 1, number);
  object->objectId = PlxOID(4, 6, 0, number);
  object->item = New<PlxItem>();
  object->item->name = name;
  const auto kind = New<PlxItemCategory>();
  kind->oid = category;
  object->item->itemCategories = {kind};
  return object;
}

class PhotoboothTest : public ServiceFixture {
 protected:
  /// The booth as players meet it, with its studio, after some frames.
  Weak<SceneObject> RealBooth(int frames = 2) {
    // Alone, so that what looks for the booth in the scene finds this one.
    DestroyNow(screen);
    server->On<PlxGetPlayerAvatarsSvc>([](const auto&, auto& answer) { answer.avatars = {MakePet(1)}; });
    const auto real = Instantiate(Resources::Load<Template>("UI/Controls/Photobooth/PhotoBooth"));
    RunFrames(frames);
    return real;
  }
  /// The choices listed, "*" after the one that is on: "Sky* Sea".
  static std::string Choices(const Weak<SceneObject>& booth) {
    std::string listed;
    for (const auto& choice : booth->FindChild("Side/Pose/Choices")->Children()) {
      if (choice->IsBeingDestroyed()) continue;
      listed += (listed.empty() ? "" : " ") + std::string(choice->Name().View());
      if (choice->GetComponent<Toggle>()->IsOn()) listed += "*";
      EXPECT_EQ(choice->GetComponent<Tooltip>()->tooltipText, choice->Name());
    }
    return listed;
  }

  void SetUp() override {
    ServiceFixture::SetUp();
    const auto login = New<PlxLoginSvc::PlxResponse>();
    login->player = ada;
    login->playerInfoTO = New<PlxPlayerInfoTO>();
    context->SessionMgr()->SetSessionStatus(login);
    screen = content.Instantiate(R"({Canvas: , PhotoboothUI: {stickerCountText: Used},
      /Used: {Label: }, /Strip: {StickerEmojiInventoryDataContainer: }})");
    booth = screen->GetComponent<PhotoboothUI>();
    strip = screen->FindChild("Strip")->GetComponent<StickerEmojiInventoryDataContainer>();
    RunFrames(2);
    strip->OnGetQuestItemsDone({});
  }

  Weak<Sticker> NewSticker() {
    const auto object = New<PlxPlayerQuestObject>();
    object->objectId = PlxOID(4, 6, 0, 77);
    return strip->CreateSticker(object);
  }
  String Used() const { return screen->FindChild("Used")->GetComponent<Label>()->Text(); }

  TestContent content;
  Weak<SceneObject> screen;
  Weak<PhotoboothUI> booth;
  Weak<StickerEmojiInventoryDataContainer> strip;
};

TEST_F(PhotoboothTest, AShortNameGivesWayToOneOfTheTimeAndEachStageIsNamed) {
  const DateTime now = DateTime::UnixEpoch() + TimeSpan::FromSeconds(1'700'000'000.4);
  for (const auto& [typed, saved] : {std::pair{"", "pelluna_1700000000"}, std::pair{"a", "pelluna_1700000000"},
                                     std::pair{"ab", "ab"}, std::pair{"My Pet", "My Pet"}}) {
    EXPECT_EQ(PhotoboothUI::PictureName(typed, now), saved) << typed;
  }
  EXPECT_EQ(PhotoboothUI::StageName(PlxAvatar::STATE_BABY), "Baby");
  EXPECT_EQ(PhotoboothUI::StageName(PlxAvatar::STATE_KID), "Kid");
  EXPECT_EQ(PhotoboothUI::StageName(PlxAvatar::STATE_ADULT), "Adult");
}

TEST_F(PhotoboothTest, WithNoPetChosenTheBadgeAndTheSaveDoNothingAmiss) {
  booth->OnToggleRarity(false);
  booth->OnToggleRarity(true);
  booth->OnToggleName(false);
  booth->SavePicture();
  RunFrames(2);
  EXPECT_FALSE(booth->CapturedImage());
}

TEST_F(PhotoboothTest, BeforeAPetIsChosenTheBadgeStaysOffAndAPictureIsStillSavedUnderACleanName) {
  const auto real = RealBooth();
  const auto ui = real->GetComponent<PhotoboothUI>();
  const auto studio = SceneObject::Find("Studio(Clone)");
  ASSERT_TRUE(studio);
  const auto badge = studio->FindChild("Camera/Photo/Rarity");
  ASSERT_TRUE(badge);
  ui->OnToggleRarity(false);
  ui->OnToggleRarity(true);
  EXPECT_FALSE(badge->IsActiveSelf());

  ui->TakePicture();
  ASSERT_TRUE(ui->CapturedImage());
  real->FindChild("Preview/Card/Name")->GetComponent<InputField>()->SetText("../{0}snap");
  ui->SavePicture();
  RunFrames(2);
  const auto saved = Files::FilesBelow(Profile::PicturesFolder());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(Files::NameOf(saved.front()), "0snap1.png");
  EXPECT_EQ(Files::NameOf(Files::FolderOf(saved.front())), "Pelluna");
}

// The photo shows the studio from the booth's first frame, before the studio's camera has drawn on a step of its
// own, rather than a blank sheet.
TEST_F(PhotoboothTest, ThePhotoShowsTheStudioFromTheFirstFrame) {
  // A frame that takes no time runs no physics step: so goes, at sixty frames a second, one in six.
  const auto real = RealBooth(0);
  World::Step(0);
  const auto photo = real->FindChild("Photo/Picture")->GetComponent<RawPicture>();
  ASSERT_TRUE(photo);
  EXPECT_TRUE(photo->GetTexture());
}

TEST_F(PhotoboothTest, TheQuestsBackgroundsAreListedWithTheFirstChosenAndTheFramesOnTheirOwnTab) {
  const auto real = RealBooth();
  const auto ui = real->GetComponent<PhotoboothUI>();
  const auto bg = PhotoboothUI::kBackgroundCategory, frame = PhotoboothUI::kFrameCategory;
  ui->SetQuestItems({QuestItem(1, "Sticker", PlxOID(4, 5, 0, 1)), QuestItem(2, "Sky", bg), QuestItem(3, "Gold", frame),
                     QuestItem(4, "Sea", bg), QuestItem(5, "Wood", frame)});
  RunFrames(1);
  EXPECT_EQ(Choices(real), "Sky* Sea");

  // A choice stays chosen across the tabs; an item of neither kind changes nothing.
  real->FindChild("Side/Pose/Choices/Sea")->GetComponent<Toggle>()->SetOn(true);
  ui->ItemSelected(QuestItem(1, "Sticker", PlxOID(4, 5, 0, 1)));
  ui->OnFrameGroupSelected(true);
  RunFrames(1);
  EXPECT_EQ(Choices(real), "Gold* Wood");
  ui->OnBgGroupSelected(true);
  RunFrames(1);
  EXPECT_EQ(Choices(real), "Sky Sea*");
}

TEST_F(PhotoboothTest, ChoicesThatComeBeforeTheBoothHasStartedAreListedAndChosenOnceItHas) {
  // So it is when the quest has its items already and the booth opens as the camera swings in.
  const auto real = RealBooth(0);
  const auto ui = real->GetComponent<PhotoboothUI>();
  const auto bg = PhotoboothUI::kBackgroundCategory, frame = PhotoboothUI::kFrameCategory;
  ui->SetQuestItems({QuestItem(2, "Sky", bg), QuestItem(3, "Gold", frame), QuestItem(4, "Sea", bg)});
  RunFrames(2);
  EXPECT_EQ(Choices(real), "Sky* Sea");
  ASSERT_TRUE(ui->CurrentBackground() && ui->CurrentFrame());
  EXPECT_EQ(ui->CurrentBackground()->item->name, "Sky");
  EXPECT_EQ(ui->CurrentFrame()->item->name, "Gold");
}

TEST_F(PhotoboothTest, AStickerPlacedOnThePhotoIsListedOnceMovesAndGoesWhenLetGoOffIt) {
  const auto real = RealBooth();
  const auto ui = real->GetComponent<PhotoboothUI>();
  const auto photo = real->FindChild("Photo/Picture")->GetComponent<StickerPlacementPanel>();
  const auto realStrip = real->FindDescendant("Strip")->GetComponent<StickerEmojiInventoryDataContainer>();
  realStrip->OnGetQuestItemsDone({});
  const Rect area = UiRect::Of(photo->Object())->ScreenArea();
  const auto at = [](Vector2 point, const Weak<SceneObject>& dragged = nullptr) {
    const auto event = New<PointerEvent>();
    event->position = point;
    event->dragged = dragged;
    return event;
  };
  const Vector2 middle{area.x + area.width / 2, area.y + area.height / 2};

  const auto object = New<PlxPlayerQuestObject>();
  object->objectId = PlxOID(4, 6, 0, 77);
  const auto sticker = realStrip->CreateSticker(object);
  const Vector2 elsewhere = middle + Vector2(80, 80);
  for (const Vector2 spot : {middle, elsewhere}) {
    photo->OnDrop(at(spot, sticker->Object()));
    sticker->OnEndDrag(at(spot));
  }
  RunFrames(1);
  ASSERT_TRUE(sticker);
  EXPECT_EQ(photo->Stickers().size(), 1u);
  EXPECT_EQ(ui->StickerCount(), 1);
  EXPECT_EQ(UiRect::Of(sticker->Object())->Size(), Vector2(100, 100));

  // Where no sticker lies, where it was before it moved too, nothing is picked up; the sticker itself is, and let go
  // off the photo it goes.
  const auto empty = at(middle);
  photo->OnBeginDrag(empty);
  EXPECT_FALSE(empty->dragged);
  const auto grab = at(elsewhere);
  photo->OnBeginDrag(grab);
  EXPECT_EQ(grab->dragged, sticker->Object());
  EXPECT_EQ(UiRect::Of(sticker->Object())->Size(), Vector2(80, 80));
  sticker->OnEndDrag(at({5, 5}));
  RunFrames(1);
  EXPECT_FALSE(sticker);
  EXPECT_TRUE(photo->Stickers().empty());
  EXPECT_EQ(ui->StickerCount(), 0);
}

// Of two stickers on one spot, a press takes the one that shows on top: the one put down last, though it was placed
// first and has been moved since.
TEST_F(PhotoboothTest, APressOnTwoStickersTakesTheOneOnTop) {
  const auto real = RealBooth();
  const auto photo = real->FindChild("Photo/Picture")->GetComponent<StickerPlacementPanel>();
  const auto realStrip = real->FindDescendant("Strip")->GetComponent<StickerEmojiInventoryDataContainer>();
  realStrip->OnGetQuestItemsDone({});
  const Rect area = UiRect::Of(photo->Object())->ScreenArea();
  const Vector2 middle{area.x + area.width / 2, area.y + area.height / 2};
  const auto at = [&](const Weak<SceneObject>& dragged = nullptr) {
    const auto event = New<PointerEvent>();
    event->position = middle;
    event->dragged = dragged;
    return event;
  };
  const auto object = New<PlxPlayerQuestObject>();
  std::vector<Weak<Sticker>> made;
  for (int each = 0; each < 2; ++each) {
    made.push_back(realStrip->CreateSticker(object));
    photo->OnDrop(at(made.back()->Object()));
    made.back()->OnEndDrag(at());
  }
  ASSERT_EQ(photo->Stickers().size(), 2u);

  const auto second = at();
  photo->OnBeginDrag(second);
  EXPECT_EQ(second->dragged, made[1]->Object());
  photo->OnDrop(at(made[1]->Object()));
  made[1]->OnEndDrag(at());
  // The first goes on top once it is lifted off the photo, as a press does, and put down again.
  made[0]->Object()->SetParent(real);
  made[0]->SetValidPlacement(false, nullptr);
  photo->OnDrop(at(made[0]->Object()));
  made[0]->OnEndDrag(at());
  const auto top = at();
  photo->OnBeginDrag(top);
  EXPECT_EQ(top->dragged, made[0]->Object());
}

TEST_F(PhotoboothTest, TheUploadIsStampedWithTheOwnerAndTheTimeHiddenAndAsksFirst) {
  const std::string stamp(PhotoboothUI::UploadStamp(PlxOID(4, 1, 0, 42), DateTime(2026, 12, 29, 8, 0, 0)).View());
  ASSERT_GT(stamp.size(), 7u);
  EXPECT_EQ(stamp.substr(0, 7), std::string("Source\0", 7));
  const std::string hidden = stamp.substr(7);
  EXPECT_TRUE(
      std::all_of(hidden.begin(), hidden.end(), [](char c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); }));
  // The padding is random, so the hidden text may spell any short run of digits; the time in clear, as digits or
  // as the bytes of its text, it never holds.
  EXPECT_EQ(hidden.find("20261229"), std::string::npos);
  EXPECT_EQ(hidden.find(Hex::Encode(AsBytes("2026-12-29 08:00:00"))), std::string::npos);

  // Before a picture is taken, the question's answer sends nothing.
  booth->SendZVR5();
  const auto help = SceneObject::Find("NFTHelp(Clone)");
  ASSERT_TRUE(help);
  help->GetComponent<OkCancelUIScript>()->OnOK();
  RunFrames(2);
  EXPECT_FALSE(booth->CapturedImage());
}

TEST_F(PhotoboothTest, ATypedNameCannotLeadThePictureOutOfItsAlbum) {
  const auto texture = New<Texture>(Picture(4, 4, {255, 0, 0, 255}));
  int told = 0;
  const SavePictureBase::Feedback feedback(kNoOwner, [&told](String, String) { ++told; });
  SavePictureBase::SaveToDevice("../../{0}es/c/ape", texture, feedback, feedback);
  EXPECT_EQ(told, 1);
  const auto saved = Files::FilesBelow(Profile::PicturesFolder());
  ASSERT_EQ(saved.size(), 1u);
  // The braces go, so the typed "{0}" is no pattern; the slashes and ".." go too.
  EXPECT_EQ(Files::NameOf(saved.front()), "0escape1.png");
  EXPECT_EQ(Files::NameOf(Files::FolderOf(saved.front())), "Pelluna");
}

// A name longer than a file's name may be, in letters of one byte or of four, is cut, at a whole letter.
TEST_F(PhotoboothTest, ATypedNameOfAnyLengthSavesThePicture) {
  const auto texture = New<Texture>(Picture(4, 4, {255, 0, 0, 255}));
  int saved = 0, failed = 0;
  const SavePictureBase::Feedback success(kNoOwner, [&saved](String, String) { ++saved; });
  const SavePictureBase::Feedback failure(kNoOwner, [&failed](String, String) { ++failed; });
  std::string cats;
  for (int i = 0; i < 100; ++i) cats += "🐱";
  for (const std::string& name : {std::string(300, 'a'), cats, "a" + cats, std::string()}) {
    SavePictureBase::SaveToDevice(name, texture, success, failure);
  }
  EXPECT_EQ(saved, 4);
  EXPECT_EQ(failed, 0);
  for (const std::string& path : Files::FilesBelow(Profile::PicturesFolder())) {
    const std::string name = Files::NameOf(path);
    EXPECT_LE(name.size(), 255u);
    EXPECT_TRUE(name.ends_with(".png")) << name;
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(name)), name) << "a letter was cut in two";
  }
}

TEST_F(PhotoboothTest, EightStickersAtMostAndOneLetGoOffThePhotoGoes) {
  std::vector<Weak<Sticker>> made;
  for (int each = 0; each < 8; ++each) made.push_back(NewSticker());
  EXPECT_TRUE(std::all_of(made.begin(), made.end(), [](const auto& sticker) { return bool(sticker); }));
  EXPECT_EQ(Used(), "Used: 8/8");
  EXPECT_FALSE(NewSticker());
  EXPECT_EQ(UiRect::Of(made[0]->Object())->Size(), Vector2(80, 80));

  made[0]->OnEndDrag(New<PointerEvent>());
  RunFrames(1);
  EXPECT_FALSE(made[0]);
  EXPECT_EQ(Used(), "Used: 7/8");
  EXPECT_TRUE(NewSticker());

  made[1]->SetValidPlacement(true, nullptr);
  made[1]->OnEndDrag(New<PointerEvent>());
  RunFrames(1);
  EXPECT_TRUE(made[1]);
  EXPECT_EQ(UiRect::Of(made[1]->Object())->Size(), Vector2(100, 100));
  EXPECT_EQ(Used(), "Used: 8/8");
}

}  // namespace
}  // namespace pelluna
