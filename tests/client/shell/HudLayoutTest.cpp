// Where the HUD puts its pieces, as a player sees them at home, in the town and in a zone, on the screens of a
// laptop, a tablet and a big monitor.

#include <ranges>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include "client/shell/hud/GUIStackController.h"
#include "client/shell/widgets/IPopInQueue.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/characters/pets/ThoughtBubble.h"

namespace pelluna {
namespace {

constexpr std::string_view kScreens[] = {"1280 720", "1024 768", "1920 1080"};

/// What must keep apart wherever the left column shows: the things to do, the challenge board with its tab, tile and
/// arrows, the ride button and the blitz tile beside the board, the dock beneath, and the words of the menu in the top
/// right corner.
const std::vector<std::string_view> kEverywhere = {
    "PetPortrait from DressButton",
    "\"Dress\" from MyPets",
    "\"My Pets\" from Challenges/Show/Fold",
    "Challenges/Show/Fold from MyPets",
    "\"Challenges\" from Challenges/Tray",
    "\"Challenges\" from \"Ride\"",
    "\"Ride\" from \"Star Blitz\"",
    "UsingVehicle from BlitzEventDetail",
    "Challenges/Tray from Categories",
    "Challenges/Tray from Open in ChatDock",
    "Tray/Back from \"Challenges\"",
    "Tray/Back from Tray/Next",
    "Tray/Back from \"Ride\"",
    "Tray/Next from Categories",
    "\"Zoom\" from \"Options\"",
    "\"Options\" from \"Help\"",
    "\"Help\" from \"Friends\"",
    "\"Friends\" from \"Inbox\"",
};

/// And in a home, one's own or another's, where the column holds the rooms button and the second column the homes
/// and the camera.
const std::vector<std::string_view> kInAHome = {
    "PetPortrait from Homes",
    "\"Homes\" from PictureButton",
    "\"My Pets\" from \"Photo\"",
    "\"Photo\" from Challenges/Show/Fold",
    "\"Photo\" from Challenges/Show",
    "UsingVehicle from PictureButton",
    "\"Rooms\" from \"Challenges\"",
    "\"Rooms\" from Challenges/Show/Fold",
    "\"Rooms\" from Challenges/Tray",
    "\"Rooms\" from Categories",
    "\"Rooms\" from Open in ChatDock",
    "Thought/Cloud from Homes",
    "Thought/Cloud from Name in PetPortrait",
    "Thought/Cloud from TopBar/Family",
};

/// And at home, where the column holds the editing button too.
const std::vector<std::string_view> kAtHome = {
    "\"My Pets\" from EditButton",
    "Challenges/Show/Fold from EditButton",
    "\"Edit\" from \"Challenges\"",
    "\"Edit\" from HomeView",
};

class HudLayout : public testing::Test {
 protected:
  void Do(std::string_view lines) {
    for (const auto line : std::views::split(lines, '\n'))
      JourneyStep::Run(driver, std::string_view(line.begin(), line.end()));
  }

  /// Checks every pair on each screen. The board's arrows show only while it holds more challenges than its one tile
  /// shows, which the one challenge here does not, so they are brought out to be looked at too, and the pet thinks a
  /// thought as wide as its cloud grows.
  void CheckApart(std::string_view place, const std::vector<std::vector<std::string_view>>& tables) {
    for (const std::string_view screen : kScreens) {
      SCOPED_TRACE(fmt::format("{} at {}", place, screen));
      Do(fmt::format("resize {}\nadvance 1\nsee no Thought/Cloud", screen));
      ThoughtBubble::Notify(ThoughtBubble::Thought::CustomThought, "Can we go and play in the park today, please?");
      Do("see Thought/Cloud");
      // One challenge fills the one tile: the arrows have nothing to bring into view.
      Do("see no Tray/Back\nsee no Tray/Next");
      const Weak<SceneObject> tray = SceneObject::Find("Challenges/Tray");
      ASSERT_TRUE(tray);
      for (const char* arrow : {"Back", "Next"}) tray->FindChild(arrow)->SetActive(true);
      Do(fmt::format("screenshot {}-{}", place, screen.substr(0, screen.find(' '))));
      for (const auto& table : tables) {
        for (const std::string_view pair : table) Do(fmt::format("apart {}", pair));
      }
      for (const char* arrow : {"Back", "Next"}) tray->FindChild(arrow)->SetActive(false);
    }
    Do("resize 1280 720");
  }

  /// A screen that hides the camera button but keeps the things to do must not slide it across them: its word would
  /// run into theirs on its way out and back.
  void CheckPhotoKeepsOffTheColumnAsItHidesAndShows() {
    const Weak<SceneObject> photo = SceneObject::Find("Safe/PictureButton");
    const Weak<SceneObject> myPets = SceneObject::Find("Tools/MyPets");
    ASSERT_TRUE(photo && myPets);
    const auto clear = [&](std::string_view when) {
      for (int frame = 0; frame < 60; ++frame) {
        driver.Advance(1.0f / 60);
        const std::optional<Rect> column = Ui::VisibleArea(myPets);
        const std::optional<Rect> camera = photo->IsActive() ? Ui::VisibleArea(photo) : std::nullopt;
        ASSERT_TRUE(column) << when;
        if (camera) ASSERT_FALSE(camera->Overlaps(*column)) << when << ", frame " << frame;
      }
    };
    const auto stack = GUIStackController::Current();
    ASSERT_TRUE(stack);
    const auto set = stack->AddPermissions({GUIElement::PictureModeButton});
    clear("hiding");
    stack->RemovePermissions(set);
    clear("showing");
    Do("see \"Photo\"");
  }

  Driver driver{{.name = "hud-layout"}};
};

TEST_F(HudLayout, TheLeftColumnKeepsItsPiecesApartAtHomeInTheTownAndInAZone) {
  Do(R"(patience 30
start
sandbox places ada "Toy Car" at -2 -1
start as ada
quest is "Garden Helper.Wave" STARTED
see ChallengeElement in Challenges
see BlitzEventDetail
tap ToyCar
see UsingVehicle)");
  CheckApart("home", {kEverywhere, kInAHome, kAtHome});
  CheckPhotoKeepsOffTheColumnAsItHidesAndShows();

  // Where the editing button is not offered.
  Do(R"(visit ben
arrive
advance 3
see no "Edit"
see ChallengeElement in Challenges)");
  CheckApart("visit", {kEverywhere, kInAHome});

  Do(R"(tap "Map"
tap "Town Square"
see scene Town
arrive
see UsingVehicle
see ChallengeElement in Challenges)");
  CheckApart("town", {kEverywhere});

  Do(R"(tap "Map"
tap "Seashell Beach"
see scene Beach
arrive
see UsingVehicle
see ChallengeElement in Challenges)");
  CheckApart("beach", {kEverywhere});
  driver.Finish();
}

// The menu in the top right corner slides up as a whole when a window hides the HUD, and the buttons in it that
// switch off as they hide, the zoom and the friends with the inbox, take their room with them from none of the others:
// Options and Help would jump aside under a child's finger as the row went. The friends and the inbox are one piece, so
// a screen that hides the friends button hides the inbox too.
TEST_F(HudLayout, TheMenuKeepsItsButtonsInPlaceAsItsPiecesHide) {
  Do("patience 30\nstart as ada\nsee \"Friends\"\nsee \"Inbox\"\nadvance 1");
  const auto stack = GUIStackController::Current();
  ASSERT_TRUE(stack);
  const char* const stay[] = {"Menu/Options", "Menu/Help"};
  std::vector<float> lefts;
  for (const char* path : stay) {
    const std::optional<Rect> area = Ui::VisibleArea(SceneObject::Find(path));
    ASSERT_TRUE(area) << path;
    lefts.push_back(area->x);
  }
  const auto inPlace = [&](std::string_view when) {
    for (size_t i = 0; i < std::size(stay); ++i) {
      const std::optional<Rect> area = Ui::VisibleArea(SceneObject::Find(stay[i]));
      if (area) EXPECT_NEAR(area->x, lefts[i], 0.5f) << stay[i] << " " << when;
    }
  };

  for (const GUIElement alone : {GUIElement::FriendsButton, GUIElement::ZoomButton}) {
    SCOPED_TRACE(static_cast<int>(alone));
    const auto set = stack->AddPermissions({alone});
    driver.Advance(0.5f);
    inPlace("with one piece hidden");
    if (alone == GUIElement::FriendsButton)
      Do("see no \"Friends\"\nsee no \"Inbox\"\nsee \"Zoom\"");
    else
      Do("see no \"Zoom\"\nsee \"Friends\"\nsee \"Inbox\"");
    stack->RemovePermissions(set);
    Do("see \"Zoom\"\nsee \"Friends\"\nsee \"Inbox\"");
  }

  const auto all = stack->HideAllRegisteredGuiStackElements();
  for (int frame = 0; frame < 20; ++frame) {
    driver.Advance(1.0f / 60);
    inPlace(fmt::format("as the menu slides up, frame {}", frame));
  }
  stack->RemovePermissions(all);
  for (int frame = 0; frame < 50; ++frame) {
    driver.Advance(1.0f / 60);
    inPlace(fmt::format("as the menu comes back, frame {}", frame));
  }
  Do("see \"Friends\"\nsee \"Inbox\"");
  driver.Finish();
}

// An invitation slides down from above the top edge and rests under the money and the hearts, right of the middle and
// so clear of them, of the buttons at the top right and of the places to go, with its own buttons in reach, on every
// screen: where the HUD's slot puts it, although its canvas stands alone to lie over the windows that may be open.
// Areas are from the lower left corner of the screen.
TEST_F(HudLayout, APopInRestsUnderTheCountersRightOfTheMiddle) {
  const std::tuple<std::string_view, Rect, Rect> screens[] = {
      {"1280 720", Rect(672, 364, 480, 190), Rect(696, 381, 136, 64)},
      {"1024 768", Rect(537.6f, 483.2f, 384, 152), Rect(556.8f, 496.8f, 108.8f, 51.2f)},
      {"1920 1080", Rect(1008, 546, 720, 285), Rect(1044, 571.5f, 204, 96)},
  };
  const auto near = [](const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1 && std::abs(a.width - b.width) < 1 &&
           std::abs(a.height - b.height) < 1;
  };
  Do("patience 30\nstart as ada");
  for (const auto& [screen, popIn, go] : screens) {
    SCOPED_TRACE(screen);
    Do(fmt::format("resize {}\nadvance 1", screen));
    const auto queue = FindInScene<IPopInQueue>();
    ASSERT_TRUE(queue);
    const Weak<SceneObject> shown =
        queue->PlayMessage("wants you to come and play!", "UI/Controls/PopIns/PlayMsgInvite", 3);
    driver.Advance(2.5f);
    const std::optional<Rect> area = Ui::VisibleArea(shown);
    const std::optional<Rect> button = Ui::VisibleArea(shown->FindDescendant("Accept"));
    ASSERT_TRUE(area && button);
    const auto text = [](const Rect& rect) {
      return fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height);
    };
    EXPECT_TRUE(near(*area, popIn)) << text(*area);
    EXPECT_TRUE(near(*button, go)) << text(*button);
    Do(fmt::format("screenshot pop-in-{}", screen.substr(0, screen.find(' '))));
    Do("see no PlayMsgInvite");
  }
  driver.Finish();
}

}  // namespace
}  // namespace pelluna
