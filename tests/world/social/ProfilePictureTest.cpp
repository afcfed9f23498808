// Profile pictures: the three layers, the panel that makes one, and what the sandbox stores, against a real sandbox.

#include <gtest/gtest.h>

#include "client/services/social/MessageServices.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarIconSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoListSvc.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/players/Accounts.h"
#include "tests/client/online/OnlineFixture.h"
#include "world/social/inbox/FriendRequest.h"
#include "world/social/profiles/ProfileAvatar.h"
#include "world/social/profiles/ProfileAvatarItem.h"
#include "world/social/profiles/ProfileAvatarPanel.h"

namespace pelluna {
namespace {

// Adds the folder for these tests to those the small world already has, so its own content stays
// available beside the pictures.
sandbox::Settings PictureWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/social/profiles");
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

// Fixture for a signed-in player with her avatars fetched. The tests reach the pictures by item
// name through Id, and compare them by id, where the empty id stands for a layer without a
// picture.
class ProfilePictures : public OnlineFixture {
 protected:
  ProfilePictures() : OnlineFixture(PictureWorld()) {}

  // The order matters: the base sets up the online client first, and Me() reads the session's
  // player, so the login has to come before the avatars are requested. Awaiting them keeps that
  // request from still being under way when a test begins.
  void SetUp() override {
    OnlineFixture::SetUp();
    SceneObject::Create("Downloads")->AddComponent<DownloadManager>();
    LogIn();
    Await(Me()->GetPlayerAvatars());
  }

  Weak<ProfileAvatar> Picture() {
    return Instantiate(Resources::Load<Template>("UI/Controls/ProfileAvatar"))->GetComponent<ProfileAvatar>();
  }
  // Returns a panel that has finished listing its pictures, which arrive some time after it is
  // instantiated. A test that needs the time before that has to instantiate the panel itself.
  Weak<ProfileAvatarPanel> Panel() {
    const auto panel =
        Instantiate(Resources::Load<Template>(ProfileAvatar::kPanel))->GetComponent<ProfileAvatarPanel>();
    driver.WaitUntil([&] { return panel->IsInitialized(); }, "the pictures to be listed");
    driver.Advance(0.5f);
    return panel;
  }
  PlxOID Id(const char* item) { return sandbox::IdOf(server, "items", item); }
  // A null item becomes the empty id, so a list's default entry can be expected, or picked with
  // Choose, as PlxOID().
  static PlxOID IdOf(const Ref<PlxItem>& item) { return item ? item->oid : PlxOID(); }
  // Keeps order and duplicates, so comparing the result with a list also checks the sequence and
  // that no picture appears twice.
  List<PlxOID> Ids(const List<Ref<PlxItem>>& items) {
    return items.Select([](const auto& item) { return IdOf(item); });
  }
  Ref<PlxPlayer> Me() { return root->SessionMgr()->Player(); }
  static Ref<Texture> Placeholder(const char* path) { return Resources::Load<Texture>(path); }
  /// Picks an entry of a list of the panel.
  static void Choose(const Weak<ProfileAvatarPanel>& panel, const char* list, PlxOID item) {
    // Switches on the toggle of the entry with this id, as a tap would. Children without a
    // ProfileAvatarItem are passed over, and an id that is not in the list changes nothing and
    // reports nothing, so a mistyped choice shows only in the later checks.
    for (const auto& entry : panel->Object()->FindDescendant(list)->FindDescendant("Content")->ChildList()) {
      const auto choice = entry->GetComponent<ProfileAvatarItem>();
      if (choice && IdOf(choice->GetItem()) == item) choice->ItemToggle()->SetOn(true);
    }
  }
};

TEST_F(ProfilePictures, APlayerWithoutPicturesShowsThePlaceholdersAndTheName) {
  const auto picture = Picture();
  Await(picture->SetData(Me()->oid, ""));
  EXPECT_EQ(picture->BackgroundTexture(), Placeholder(ProfileAvatar::kBackgroundPlaceholder));
  EXPECT_EQ(picture->ImageTexture(), Placeholder(ProfileAvatar::kImagePlaceholder));
  EXPECT_EQ(picture->BorderTexture(), Placeholder(ProfileAvatar::kBorderPlaceholder));
  // The test does not fix what the player is called, only that her picture does not fall back to
  // the anonymous name.
  EXPECT_NE(picture->Object()->FindDescendant("Name")->GetComponent<Label>()->Text(), ProfileAvatar::kAnonymous);
  EXPECT_EQ(picture->Player(), Ref<IPlayer>(Me()));
  EXPECT_FALSE(picture->Object()->FindDescendant("Extra")->IsActiveSelf());
  // Nobody: the anonymous picture, with the extra line.
  Await(picture->SetData(PlxOID(), "Test"));
  EXPECT_EQ(picture->Object()->FindDescendant("Name")->GetComponent<Label>()->Text(), ProfileAvatar::kAnonymous);
  EXPECT_EQ(picture->Object()->FindDescendant("Extra")->GetComponent<Label>()->Text(), "Test");
  EXPECT_TRUE(picture->Object()->FindDescendant("Extra")->IsActiveSelf());
}

// Entries and Chosen share one index: 0 for backgrounds, 1 for images and 2 for borders.
TEST_F(ProfilePictures, ThePanelListsEachPictureOnceByItsFirstKindAndStartsOnTheDefaults) {
  const auto panel = Panel();
  // Each list begins with its default entry; one of two kinds is a background; others are no part at all.
  EXPECT_EQ(Ids(panel->Entries(0)), (List<PlxOID>{PlxOID(), Id("Meadow"), Id("Sunset")}));
  EXPECT_EQ(Ids(panel->Entries(1)), (List<PlxOID>{PlxOID(), Id("Kitten")}));
  EXPECT_EQ(Ids(panel->Entries(2)), (List<PlxOID>{PlxOID(), Id("Stars")}));
  // The player has stored no picture, so all three layers start on the default entry, whose id is
  // empty.
  EXPECT_EQ(Ids(panel->Chosen()), (List<PlxOID>{PlxOID(), PlxOID(), PlxOID()}));
}

TEST_F(ProfilePictures, AChoiceShowsInThePreviewAndTheSubmittedOneIsStored) {
  const auto panel = Panel();
  const auto preview = panel->Object()->FindDescendant("Preview")->GetComponent<ProfileAvatar>();
  Choose(panel, "Backgrounds", Id("Meadow"));
  Choose(panel, "Images", Id("Kitten"));
  Choose(panel, "Borders", Id("Stars"));
  // The border is chosen last, and its texture leaving the placeholder is the sign that the
  // preview has caught up.
  driver.WaitUntil([&] { return preview->BorderTexture() != Placeholder(ProfileAvatar::kBorderPlaceholder); },
                   "the preview");
  EXPECT_EQ(IdOf(preview->BackgroundItem()), Id("Meadow"));
  EXPECT_EQ(IdOf(preview->ImageItem()), Id("Kitten"));
  EXPECT_NE(preview->BackgroundTexture(), Placeholder(ProfileAvatar::kBackgroundPlaceholder));
  panel->OnSubmit();
  // Submitting only sends the choice; the player's own ids change once the answer has been taken
  // in, hence the wait.
  driver.WaitUntil([&] { return Me()->borderID == Id("Stars"); }, "the stored picture");

  // Back to the default background: none is sent for it, and the others stay.
  Choose(panel, "Backgrounds", PlxOID());
  panel->OnSubmit();
  // An empty id tests as false, so this waits until the background is cleared. The image and
  // border checked next show that submitting one changed layer sends the other two along
  // unchanged.
  driver.WaitUntil([&] { return !Me()->backgroundID; }, "the stored picture");
  EXPECT_EQ(Me()->imageID, Id("Kitten"));
  EXPECT_EQ(Me()->borderID, Id("Stars"));

  // A picture of the player shows what was stored.
  const auto picture = Picture();
  // Binds by the player object, where the first test binds by id. The background is the
  // placeholder again because its id was cleared, while the image still resolves to its item.
  Await(picture->SetData(Ref<IPlayer>(Me()), ""));
  EXPECT_EQ(picture->BackgroundTexture(), Placeholder(ProfileAvatar::kBackgroundPlaceholder));
  EXPECT_EQ(IdOf(picture->ImageItem()), Id("Kitten"));
  EXPECT_NE(picture->ImageTexture(), Placeholder(ProfileAvatar::kImagePlaceholder));
}

TEST_F(ProfilePictures, ChoicesBeforeThePicturesAreListedLeaveThePreviewAlone) {
  // Gives the player a stored background before the panel exists, so that the preview has
  // something to lose.
  const auto meadow = Await(root->GetService<TemplateCacheService>()->GetItemTemplatesByOIDs({Id("Meadow")}));
  Me()->SetAvatarIcons(meadow);
  driver.WaitUntil([&] { return Me()->backgroundItem != nullptr; }, "the stored picture");
  // Holds back the answer with the list of pictures for a second, which leaves a span in which the
  // panel exists but is not initialized. It has to be planned before the panel is instantiated, or
  // the request could go out without the delay.
  server.Plan({.type = PlxGetRuleInfoListSvc::kType, .delay = TimeSpan::FromSeconds(1)});
  const auto panel = Instantiate(Resources::Load<Template>(ProfileAvatar::kPanel))->GetComponent<ProfileAvatarPanel>();
  const auto preview = panel->Object()->FindDescendant("Preview")->GetComponent<ProfileAvatar>();
  driver.WaitUntil([&] { return IdOf(preview->BackgroundItem()) == Id("Meadow"); }, "the player's picture");
  // Guards the test's premise: if the lists were already there, the update below would prove
  // nothing.
  ASSERT_FALSE(panel->IsInitialized());
  // The player's background has no entry yet, so that the lists would say none.
  panel->UpdatePreview();
  // Lets a frame pass, so that a wrongly cleared background would have the chance to show.
  driver.Step();
  EXPECT_EQ(IdOf(preview->BackgroundItem()), Id("Meadow"));
  driver.WaitUntil([&] { return panel->IsInitialized(); }, "the pictures to be listed");
  // Once listed, the stored background is the chosen entry, so submitting now would keep it.
  EXPECT_EQ(IdOf(panel->Chosen()[0]), Id("Meadow"));
}

// Ben is no friend of the player yet: his request in the inbox shows his picture from his profile.
TEST_F(ProfilePictures, AFriendRequestFromAStrangerShowsTheirPicture) {
  sandbox::ScriptedPlayer ben(server);
  ben.SignIn("ben", sandbox::kTestPassword);
  // Ben leaves the border empty, which is why the last check expects the border's placeholder. His
  // picture is stored before the request is sent, so it is there when the inbox looks him up.
  ASSERT_TRUE(ben.Call<PlxUpdateAvatarIconSvc>(Id("Meadow"), Id("Kitten"), PlxOID())->isUpdated);
  ben.Call<PlxManageFriendRequestSvc>(Me()->oid, PlxManageFriendRequestSvc::SEND_REQUEST, "", PlxOID(), "");
  const auto inbox = root->AddService<MessageServices>();
  // Messages are found by the sender's id.
  driver.WaitUntil([&] { return inbox->GetMessages().Contains(ben.Id()); }, "the request");
  const auto centre = Instantiate(Resources::Load<Template>("UI/Controls/FriendCenter/MessageCenter"));
  Weak<ProfileAvatar> picture;
  driver.WaitUntil(
      [&] {
        // Looked up afresh on each poll, because the request's element appears only after the
        // centre has built its list. The picture found last stays in the outer variable for the
        // checks below.
        const auto request = centre->FindInChildren<FriendRequest>();
        picture = request ? request->FindInChildren<ProfileAvatar>() : nullptr;
        return picture && picture->Player();
      },
      "the request's picture");
  // Knowing the player is not enough: the texture replaces the placeholder only later.
  driver.WaitUntil([&] { return picture->ImageTexture() != Placeholder(ProfileAvatar::kImagePlaceholder); },
                   "his image");
  EXPECT_EQ(IdOf(picture->BackgroundItem()), Id("Meadow"));
  EXPECT_EQ(IdOf(picture->ImageItem()), Id("Kitten"));
  EXPECT_EQ(picture->BorderTexture(), Placeholder(ProfileAvatar::kBorderPlaceholder));
}

TEST_F(ProfilePictures, TheSandboxTakesOnlyPicturesForAPicture) {
  sandbox::ScriptedPlayer ben(server);
  ben.SignIn("ben", sandbox::kTestPassword);
  // Sends a background with a valid image and no border, so the background alone decides the
  // result. A refusal may come as an exception or as an answer that is not updated, and both count
  // as false.
  const auto take = [&](PlxOID background) {
    try {
      return ben.Call<PlxUpdateAvatarIconSvc>(background, Id("Kitten"), PlxOID())->isUpdated;
    } catch (const std::exception&) {
      return false;
    }
  };
  EXPECT_TRUE(take(Id("Meadow")));
  // The empty id is accepted, since it means no background.
  EXPECT_TRUE(take(PlxOID()));
  // Pebble is looked up among the same items as Meadow, so an item that exists can still be
  // refused. The id after it is made up here instead of being looked up.
  EXPECT_FALSE(take(Id("Pebble")));
  EXPECT_FALSE(take(PlxOID(4, 1, 0, 987654)));
}

}  // namespace
}  // namespace pelluna
