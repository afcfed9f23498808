#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "client/shell/followers/ClearOfInterface.h"
#include "client/shell/hud/GUIStackElement.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Layer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/ClearPlace.h"
#include "tests/client/shell/HudFixture.h"

namespace pelluna {
namespace {

class ClearOfInterfaceTest : public HudFixture {
 protected:
  /// Crumbles's name over a bearer who stands at that point of the world.
  Weak<SceneObject> NameOverBearerAt(const Vector3& at) {
    const auto bearer = SceneObject::Create("Bearer");
    bearer->SetPosition(at);
    return content.Instantiate("{from: Kit/NameLabel, text: Crumbles}", bearer);
  }

  /// A keeper whose quest mark floats at an anchor over Flash's name, seen by the main camera.
  struct Keeper {
    Weak<SceneObject> mark, name;
  };
  Keeper KeeperWithMark() {
    const auto mark = MarkAtAnchorOf(
        "{position: [0, -1, 10], /Body: {position: [0, 1, 0], model: {box: [1.6, 2, 1.6]}}, "
        "/anchor: {position: [0, 3.7, 0]}}");
    const auto keeper = mark->Parent()->Parent();
    return {mark, content.Instantiate("{from: Kit/NameLabel, text: Flash, position: [0, 2.6, 0]}", keeper)};
  }

  /// A quest mark at the anchor of a keeper made from that text, seen by the main camera.
  Weak<SceneObject> MarkAtAnchorOf(const char* keeper) {
    content.Instantiate("{tag: MainCamera, Camera: {}}");
    const auto bearer = content.Instantiate(keeper);
    return content.Instantiate("{from: Kit/Mark, /Mark: {rect: {size: 120}, Image: {sprite: Kit/Icons/Plus}}}",
                               bearer->FindChild("anchor"));
  }
};

TEST(ClearOfInterfaceSlide, TakesTheLeastWayWholeOntoTheScreenAndOffTheButtonsWithinItsReach) {
  const Rect screen(0, 0, 1280, 720);
  const Vector2 reach(144, 144);
  struct Case {
    const char* what;
    Rect label;
    std::vector<Rect> buttons;
    std::optional<Vector2> way;
  };
  const Case cases[] = {
      {"whole and clear", {500, 300, 200, 40}, {{0, 0, 100, 720}}, Vector2(0, 0)},
      {"cut at the left edge", {-60, 300, 200, 40}, {}, Vector2(68, 0)},
      {"cut at the top edge", {500, 690, 200, 40}, {}, Vector2(0, -18)},
      {"a third on comes in whole, twice as far as it shows", {-132, 300, 200, 40}, {}, Vector2(136, 0)},
      // What it names is out of sight, and it cannot come whole: it is hidden rather than cut at the edge.
      {"more off than that", {-150, 300, 200, 40}, {}, std::nullopt},
      // Cut at the side, it shows its whole height, and may slide past a button above or below its full reach.
      {"cut at the side under a button", {-20, 300, 200, 40}, {{0, 200, 300, 180}}, Vector2(28, 88)},
      {"wholly off", {-300, 300, 200, 40}, {}, std::nullopt},
      // Under the menu at the top right, it steps down past it rather than the longer way left.
      {"under the menu", {1000, 600, 200, 40}, {{1080, 640, 200, 80}}, Vector2(0, -8)},
      {"under a column", {1000, 300, 200, 40}, {{1150, 0, 130, 720}}, Vector2(-58, 0)},
      // Between two buttons it finds the gap that it fits in.
      {"between buttons", {20, 300, 200, 40}, {{0, 250, 100, 60}, {0, 400, 100, 300}}, Vector2(0, 18)},
      {"where no gap fits it", {20, 300, 200, 40}, {{0, 250, 100, 60}, {0, 360, 100, 300}}, Vector2(88, 0)},
      // Cut at the top under a counter, it comes out from under it once half of it shows, and until then stays hidden,
      // rather than lie under it until it comes whole into view.
      {"cut at the top under a counter", {323, 691, 250, 46}, {{379, 638, 190, 56}}, Vector2(0, -107)},
      {"less than half of it under a counter", {323, 700, 250, 46}, {{379, 638, 190, 56}}, std::nullopt},
      {"less than half of it beside a counter", {323, 700, 250, 46}, {{600, 638, 190, 56}}, Vector2(0, -34)},
      // A wide one, less than half of which shows at the side, shows enough to come in its whole reach, but would
      // then lie under the column there.
      {"less than half of a wide one under a column", {1160, 400, 262, 42}, {{1176, 100, 88, 420}}, std::nullopt},
      // What it cannot clear within its reach, it lies under, kept only to the screen.
      {"beyond its reach", {-20, 300, 200, 40}, {{0, 0, 400, 720}}, Vector2(28, 0)},
      // The only clear place within its reach lies off to the side and above it: it stays where it names its board.
      {"off both ways", {20, 300, 100, 25}, {{0, 0, 140, 720}, {140, 260, 300, 80}}, Vector2(0, 0)},
      {"straight above", {20, 300, 100, 25}, {{0, 280, 300, 40}}, Vector2(0, 28)},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(ClearOfInterface::Slide(each.label, screen, each.buttons, reach, 8), each.way) << each.what;
  }
}

TEST_F(ClearOfInterfaceTest, ALabelByTheEdgeSlidesOutFromUnderTheButtonsThereAndBackWhenSwitchedOff) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  Add("{rect: {at: Left, size: [120, 720], margin: 0}, Panel: {}, Button: {}}");
  const auto sign = content.Instantiate(
      "{from: Kit/WorldLabel, text: To the town, textSize: 72, rect: {size: [700, 100]}, position: [-7, 0, 10], "
      "ClearOfInterface: {}}");
  const auto shown = [&] {
    const Rect text = sign->GetComponent<Label>()->InkArea();
    const Vector3 low = camera->WorldToScreenPoint(sign->TransformPoint({text.x, text.y, 0}));
    const Vector3 high = camera->WorldToScreenPoint(sign->TransformPoint({text.XMax(), text.YMax(), 0}));
    return Rect::FromMinMax(low.XY(), high.XY());
  };
  sign->GetComponent<ClearOfInterface>()->SetEnabled(false);
  RunFrames(1);
  ASSERT_LT(shown().x, 120) << "the sign stands under the column";
  sign->GetComponent<ClearOfInterface>()->SetEnabled(true);
  RunSeconds(1);
  EXPECT_NEAR(shown().x, 120 + sign->GetComponent<ClearOfInterface>()->gap, 0.5f);
  EXPECT_NEAR(sign->Position().z, 10, 1e-3f) << "it slides across the view, not towards the camera";

  sign->GetComponent<ClearOfInterface>()->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(sign->Position(), Vector3(-7, 0, 10));
}

// A name that the HUD does not cover stays where its bearer carries it, frame after frame: under a piece that the HUD
// has put away, behind the camera, and between two buttons that it cannot clear, where it hides and does not swing.
TEST_F(ClearOfInterfaceTest, ANameStaysStillWhereNothingShowsOverItAndWhereItCannotGetClear) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto column =
      Add("{rect: {at: Left, size: [400, 720], margin: 0}, Panel: {}, Button: {}, GUIStackElement: MyPets}");
  const auto name = NameOverBearerAt({-3, 0, 10});
  const Weak<SceneObject> bearer = name->Parent();
  const auto still = [&](const char* what) {
    RunSeconds(1);
    const Vector3 settled = name->Position();
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(1);
      EXPECT_EQ(name->Position(), settled) << what << ", frame " << frame;
    }
    return settled;
  };
  EXPECT_NE(still("beside a column it slides out from under"), Vector3(-3, 0, 10));

  const PermissionSet hidden = stack->HideAllRegisteredGuiStackElements();
  EXPECT_EQ(still("the HUD put away"), Vector3(-3, 0, 10));
  stack->RemovePermissions(hidden);
  EXPECT_NE(still("the HUD back"), Vector3(-3, 0, 10));

  bearer->SetPosition({-3, 0, -10});
  EXPECT_EQ(still("behind the camera"), Vector3(-3, 0, -10));

  // A column on each side, too close for the name to pass between.
  Add("{rect: {at: Right, size: [600, 720], margin: 0}, Panel: {}, Button: {}}");
  column->GetComponent<UiRect>()->SetWidth(600);
  bearer->SetPosition({0, 0, 10});
  still("between two columns");
}

/// Where the words of a label are drawn on the screen, outline and all.
Rect ShownOnScreen(const Weak<SceneObject>& label) {
  const Weak<Camera> camera = Camera::Main();
  const Weak<Label> words = label->FindInChildren<Label>();
  const Rect text = words->InkArea();
  const Vector3 low = camera->WorldToScreenPoint(words->Object()->TransformPoint({text.x, text.y, 0}));
  const Vector3 high = camera->WorldToScreenPoint(words->Object()->TransformPoint({text.XMax(), text.YMax(), 0}));
  return Rect::FromMinMax(Vector2::Min(low.XY(), high.XY()), Vector2::Max(low.XY(), high.XY()));
}

bool Apart(const Rect& a, const Rect& b, float by) {
  return a.XMax() + by <= b.x || b.XMax() + by <= a.x || a.YMax() + by <= b.y || b.YMax() + by <= a.y;
}

/// Where a picture is drawn on the screen.
Rect PictureOnScreen(const Weak<SceneObject>& picture) {
  const Weak<Camera> camera = Camera::Main();
  const Rect area = picture->GetComponent<UiRect>()->Area();
  const Vector3 low = camera->WorldToScreenPoint(picture->TransformPoint({area.x, area.y, 0}));
  const Vector3 high = camera->WorldToScreenPoint(picture->TransformPoint({area.XMax(), area.YMax(), 0}));
  return Rect::FromMinMax(Vector2::Min(low.XY(), high.XY()), Vector2::Max(low.XY(), high.XY()));
}

// The card that a keeper opens under her mark while it is switched off is a panel that the player answers: the mark
// takes neither its words nor its pictures for its own, so does not switch it off, and a name whose home lies under its
// corner keeps off it in every frame, as off the HUD.
TEST_F(ClearOfInterfaceTest, AKeepersCardUnderHerMarkIsHersAndNamesKeepOffIt) {
  const auto mark = MarkAtAnchorOf(
      "{position: [0, 0, 10], /Body: {position: [0, 1, 0], model: {box: [1.6, 2, 1.6]}}, "
      "/anchor: {position: [0, 2.6, 0]}}");
  mark->FindChild("Mark")->SetActive(false);
  const auto card = content.Instantiate(
      "{layer: Default, rect: {size: [560, 300]}, Canvas: {standsAlone: true}, OkCancelUIScript: {}, Panel: {}, "
      "/Words: {rect: {margin: 32}, Label: {text: \"Will you pick three berries?\", size: 30}}}",
      mark);
  const auto bearer = SceneObject::Create("Bearer");
  bearer->SetPosition({-3.2f, 4, 10});
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Crumbles}", bearer);
  RunSeconds(1);
  const Rect panel = PictureOnScreen(card);
  ASSERT_NE(name->Position(), bearer->Position()) << "at home the card's corner would lie over it";
  const float gap = name->GetComponent<ClearOfInterface>()->gap;
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames(1);
    ASSERT_TRUE(card->GetComponent<Canvas>()->IsActiveAndEnabled()) << "frame " << frame;
    ASSERT_TRUE(name->GetComponent<Canvas>()->IsActiveAndEnabled()) << "frame " << frame;
    EXPECT_TRUE(Apart(ShownOnScreen(name), panel, gap - 0.5f)) << "frame " << frame;
  }
}

// A name under a panel whose nearest clear place lies beyond its reach, as a board's words under the challenges' tile,
// hides rather than show cut off under its edge, and comes back, clear of it, once the panel leaves it a way out.
TEST_F(ClearOfInterfaceTest, ANameWithNoWayOutFromUnderTheInterfaceHidesUntilItHasOne) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto column = Add("{rect: {at: Left, size: [640, 720], margin: 0}, Panel: {}, Button: {}}");
  const auto name = NameOverBearerAt({-3, 0, 10});
  RunSeconds(1);
  EXPECT_FALSE(name->GetComponent<Canvas>()->IsActiveAndEnabled());

  column->GetComponent<UiRect>()->SetWidth(400);
  RunSeconds(1);
  EXPECT_TRUE(name->GetComponent<Canvas>()->IsActiveAndEnabled());
  EXPECT_GE(ShownOnScreen(name).x, 400 + name->GetComponent<ClearOfInterface>()->gap - 0.5f);
}

// A still sign that a button of the HUD lies over in good part, though the button is smaller than its words, or over
// its first letter, is switched off rather than show cut off under it; one that only slips past a button's corner
// still reads.
TEST_F(ClearOfInterfaceTest, AStillSignHalfUnderAButtonHidesAndOneThatSlipsPastItStays) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  const auto sign = content.Instantiate(
      "{from: Kit/WorldLabel, text: Wishing Well, textSize: 48, rect: {size: [400, 60]}, position: [0, 0, 10]}");
  const auto button = Add("{rect: {size: [60, 80]}, Panel: {}, Button: {}}");
  RunFrames(1);
  const Rect words = [&] {
    const Rect ink = sign->GetComponent<Label>()->InkArea();
    const Vector3 low = camera->WorldToScreenPoint(sign->TransformPoint({ink.x, ink.y, 0}));
    const Vector3 high = camera->WorldToScreenPoint(sign->TransformPoint({ink.XMax(), ink.YMax(), 0}));
    return Rect::FromMinMax(low.XY(), high.XY());
  }();
  ASSERT_GT(words.width * words.height, 60 * 80) << "the button is smaller than the words";
  ASSERT_LT(words.height, 80);
  ASSERT_GT(words.width, 3 * 60);
  const auto buttonAt = [&](float left) {
    button->GetComponent<UiRect>()->SetAnchoredPosition({left + 30 - 640, 0});
    RunFrames(2);
    return sign->GetComponent<Canvas>()->IsActiveAndEnabled();
  };
  EXPECT_FALSE(buttonAt(words.x + 10)) << "a fifth of it under the button";
  EXPECT_FALSE(buttonAt(words.x - 30)) << "its first letter under the button";
  EXPECT_TRUE(buttonAt(words.x - 55)) << "past the button's edge by a few pixels";
  EXPECT_TRUE(buttonAt(words.x - 150)) << "clear of it";
}

// Past an edge of the screen, as a well's name beside the Home button at the right of a 4:3 tablet, still words that
// lose a letter or a fifth of themselves hide as they do under a button; the outline alone past the edge leaves them.
TEST_F(ClearOfInterfaceTest, AStillSignCutAtTheEdgeOfTheScreenHides) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  const auto sign = content.Instantiate(
      "{from: Kit/WorldLabel, text: Wishing Well, textSize: 48, rect: {size: [400, 60]}, position: [0, 0, 10]}");
  RunFrames(1);
  const Rect screen = camera->PixelRect();
  const auto wordsOnScreen = [&] {
    const Rect ink = sign->GetComponent<Label>()->InkArea();
    const Vector3 low = camera->WorldToScreenPoint(sign->TransformPoint({ink.x, ink.y, 0}));
    const Vector3 high = camera->WorldToScreenPoint(sign->TransformPoint({ink.XMax(), ink.YMax(), 0}));
    return Rect::FromMinMax(Vector2::Min(low.XY(), high.XY()), Vector2::Max(low.XY(), high.XY()));
  };
  const Rect words = wordsOnScreen();
  ASSERT_TRUE(screen.Contains(words.Min()) && screen.Contains(words.Max()));
  const float perUnit = camera->WorldToScreenPoint({1, 0, 10}).x - camera->WorldToScreenPoint({0, 0, 10}).x;
  const float upPerUnit = camera->WorldToScreenPoint({0, 1, 10}).y - camera->WorldToScreenPoint({0, 0, 10}).y;
  ASSERT_GT(perUnit, 0);
  // The words moved so far past each edge, in pixels, and whether they show.
  struct Case {
    const char* edge;
    float past;
    bool shows;
  };
  for (const auto& [edge, past, shows] :
       {Case{"right", 2, true}, Case{"right", words.height / 2, false}, Case{"right", words.width / 3, false},
        Case{"left", words.height / 2, false}, Case{"left", 2, true}, Case{"top", words.height / 2, false},
        Case{"bottom", 2, true}, Case{"bottom", words.height / 2, false}, Case{"right", -20, true}}) {
    const std::string_view side = edge;
    Vector3 at(0, 0, 10);
    if (side == "right") at.x = (screen.XMax() + past - words.XMax()) / perUnit;
    if (side == "left") at.x = (screen.x - past - words.x) / perUnit;
    const float top = std::min(words.y, words.YMax()), bottom = std::max(words.y, words.YMax());
    const bool yDown = upPerUnit < 0;
    if (side == "top") at.y = (yDown ? screen.y - past - top : screen.YMax() + past - bottom) / upPerUnit;
    if (side == "bottom") at.y = (yDown ? screen.YMax() + past - bottom : screen.y - past - top) / upPerUnit;
    sign->SetPosition(at);
    RunFrames(2);
    EXPECT_EQ(sign->GetComponent<Canvas>()->IsActiveAndEnabled(), shows)
        << past << " pixels past the " << edge << " edge, at " << fmt::format("{}", wordsOnScreen().x);
  }
  sign->SetPosition({0, 0, 10});
  RunFrames(2);
  EXPECT_TRUE(sign->GetComponent<Canvas>()->IsActiveAndEnabled()) << "back whole on the screen";
}

// Words hidden under the interface, still or sliding, come back as it leaves them only if the rest of the game has not
// switched them off meanwhile, as a sign that goes once its quest is done; switched on again, they show.
TEST_F(ClearOfInterfaceTest, WordsHiddenUnderTheInterfaceKeepTheGamesChoiceMeanwhile) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto panel = Add("{rect: {at: Left, size: [640, 720], margin: 0}, Panel: {}, Button: {}}");
  const auto name = NameOverBearerAt({-3, 0, 10});
  // Half under the panel, which is larger than it: cut at its edge.
  const auto sign = content.Instantiate(
      "{from: Kit/WorldLabel, text: Wishing Well, textSize: 48, rect: {size: [400, 60]}, position: [0, -2, 10]}");
  const std::pair<const char*, Weak<Canvas>> all[] = {{"the name", name->GetComponent<Canvas>()},
                                                      {"the still sign", sign->GetComponent<Canvas>()}};
  RunSeconds(1);
  for (const auto& [what, canvas] : all) {
    ASSERT_FALSE(canvas->IsActiveAndEnabled()) << what;
    canvas->SetEnabled(false);
  }
  // Switched off and on again while the panel stays where it was, they are still cut by it.
  RunSeconds(1);
  for (const auto& [what, canvas] : all) canvas->SetEnabled(true);
  RunSeconds(1);
  for (const auto& [what, canvas] : all) {
    EXPECT_FALSE(canvas->IsActiveAndEnabled()) << what << " still under the panel";
    canvas->SetEnabled(false);
  }
  panel->GetComponent<UiRect>()->SetWidth(100);
  RunSeconds(1);
  for (const auto& [what, canvas] : all) {
    EXPECT_FALSE(canvas->IsActiveAndEnabled()) << what << " stays switched off";
    canvas->SetEnabled(true);
  }
  RunSeconds(1);
  for (const auto& [what, canvas] : all) EXPECT_TRUE(canvas->IsActiveAndEnabled()) << what;
}

// As the view pans, a name that it carries in under a column keeps to the column's edge in every frame, rather than
// trail the view under it; where its place jumps, as when a panel comes over it, it still slides there in a short ease.
TEST_F(ClearOfInterfaceTest, ANameKeepsToAPlaceThatMovesWithTheViewAndEasesWhereItJumps) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}");
  Add("{rect: {at: Left, size: [400, 720], margin: 0}, Panel: {}, Button: {}}");
  const auto name = NameOverBearerAt({-1, 0, 10});
  const float edge = 400 + name->GetComponent<ClearOfInterface>()->gap;
  RunSeconds(1);
  ASSERT_GE(ShownOnScreen(name).x, edge) << "it starts clear of the column";
  for (int frame = 0; frame < 30; ++frame) {
    camera->SetPosition(camera->Position() + Vector3(0.1f, 0, 0));
    RunFrames(1);
    EXPECT_GE(ShownOnScreen(name).x, edge - 1) << "frame " << frame;
  }
  EXPECT_NEAR(ShownOnScreen(name).x, edge, 1) << "it was carried in under the column";

  // Back where it began, a panel comes over it from below, and it steps up out from under it.
  camera->SetPosition({});
  RunSeconds(1);
  Add("{rect: {at: BottomRight, size: [880, 380], margin: 0}, Panel: {}, Button: {}}");
  RunFrames(2);
  EXPECT_LT(ShownOnScreen(name).y, 380) << "on its way";
  RunSeconds(1);
  EXPECT_GE(ShownOnScreen(name).y, 380 + name->GetComponent<ClearOfInterface>()->gap - 0.5f);
}

// Where the interface lies is looked for again only when something of it has changed; a name follows each change, as
// a column that widens, one that another screen of the game covers, or a larger screen.
TEST_F(ClearOfInterfaceTest, ANameFollowsEachChangeOfTheInterfaceAroundIt) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto column = Add("{rect: {at: Left, size: [560, 720], margin: 0}, Panel: {}, Button: {}}");
  const auto name = NameOverBearerAt({-1, 0, 10});
  const float gap = name->GetComponent<ClearOfInterface>()->gap;
  const auto columnEdge = [&] { return column->GetComponent<UiRect>()->ScreenArea().XMax(); };
  const Vector3 home = name->Position();
  RunSeconds(1);
  ASSERT_NEAR(ShownOnScreen(name).x, 560 + gap, 0.5f) << "it starts beside the column";

  column->GetComponent<UiRect>()->SetWidth(640);
  RunSeconds(1);
  EXPECT_NEAR(ShownOnScreen(name).x, 640 + gap, 0.5f) << "the column widened";

  // Pieces that move by their own place, not their rectangle's size: a slide, a scale, a fade; and a window opened on
  // the HUD's own canvas.
  column->SetLocalPosition(column->LocalPosition() + Vector3(-100, 0, 0));
  RunSeconds(1);
  EXPECT_NEAR(ShownOnScreen(name).x, 540 + gap, 0.5f) << "the column slid back by its own place";
  column->SetLocalScale({0.5f, 1, 1});
  RunSeconds(1);
  EXPECT_EQ(name->Position(), home) << "the column shrank to half its width, clear of the name";
  column->SetLocalScale({1, 1, 1});
  column->SetLocalPosition(column->LocalPosition() + Vector3(100, 0, 0));
  RunSeconds(1);
  ASSERT_NEAR(ShownOnScreen(name).x, 640 + gap, 0.5f) << "the column as it was";
  column->AddComponent<AlphaGroup>()->SetAlpha(0);
  RunSeconds(1);
  EXPECT_EQ(name->Position(), home) << "the column faded out";
  const auto window = Add("{rect: {at: Left, size: [600, 720], margin: 0}, Panel: {}, Button: {}}");
  RunSeconds(1);
  EXPECT_NEAR(ShownOnScreen(name).x, 600 + gap, 0.5f) << "a window opened on the HUD's canvas";
  Destroy(window);
  RunSeconds(1);
  EXPECT_EQ(name->Position(), home) << "the window closed";
  column->GetComponent<AlphaGroup>()->SetAlpha(1);
  RunSeconds(1);
  EXPECT_NEAR(ShownOnScreen(name).x, 640 + gap, 0.5f) << "the column faded in again";

  const auto cover = content.Instantiate("{from: Kit/Screen, order: 10, Canvas: {hidesScreen: true}}");
  RunSeconds(1);
  EXPECT_EQ(name->Position(), home) << "under a screen that hides the HUD, nothing of it is in the way";
  Destroy(cover);
  RunSeconds(1);
  EXPECT_NEAR(ShownOnScreen(name).x, 640 + gap, 0.5f) << "the screen gone again";

  Screen::SetSize(1600, 900);
  RunSeconds(1);
  EXPECT_NEAR(columnEdge(), 800, 0.5f) << "the column grows with the screen";
  EXPECT_NEAR(ShownOnScreen(name).x, 800 + gap, 0.5f) << "the screen grew";
  Screen::SetSize(1280, 720);
}

// While a screen hides the world, as the loading screen does while a place comes in, the pieces on it are not in the
// way of a name that it hides: once it has gone, the name stands at home at once rather than come back from beside one.
TEST_F(ClearOfInterfaceTest, ANameComesInAtHomeOnceAScreenThatHidTheWorldHasGone) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto name = NameOverBearerAt({-1, 0, 10});
  RunSeconds(1);
  const Vector3 home = name->Position();
  const auto cover = content.Instantiate(
      "{from: Kit/Screen, order: 10, Canvas: {hidesScreen: true}, /Tip: {rect: {size: [300, 60]}, Panel: {}, "
      "Button: {}}}");
  RunSeconds(1);
  Destroy(cover);
  RunFrames(2);
  EXPECT_EQ(name->Position(), home) << "the first frame that shows the world shows it at home";
}

// A name that its bearer carries past a button keeps to the button's near edge and then goes to its far one at once,
// rather than pass under it on the way.
TEST_F(ClearOfInterfaceTest, ANameCarriedPastAButtonDoesNotPassUnderIt) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  Add("{rect: {size: [80, 400]}, Panel: {}, Button: {}}");
  const Rect button(600, 160, 80, 400);
  const auto bearer = SceneObject::Create("Bearer");
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Crumbles}", bearer);
  const auto carry = [&](float x) { bearer->SetPosition(camera->ScreenToWorldPoint({x, 360, 10})); };
  carry(300);
  RunSeconds(1);
  bool jumped = false;
  for (float x = 300; x <= 980; x += 8) {
    carry(x);
    RunFrames(1);
    const Rect shown = ShownOnScreen(name);
    if (!name->GetComponent<Canvas>()->IsActiveAndEnabled()) continue;
    EXPECT_FALSE(Rect(shown.Min() + Vector2(1, 1), shown.Size() - Vector2(2, 2)).Overlaps(button))
        << "under the button with its bearer at " << x;
    jumped = jumped || shown.x >= button.XMax();
  }
  EXPECT_TRUE(jumped) << "it came out on the far side";
}

// A name that its bearer carries past words that stand still keeps off them and goes to their far side at once, as it
// does past a button, rather than ease across over them.
TEST_F(ClearOfInterfaceTest, ANameCarriedPastStillWordsDoesNotPassOverThem) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  // Tall and narrow, so that the name goes round it to the side.
  const auto sign = content.Instantiate(
      "{from: Kit/WorldLabel, text: I, textSize: 180, rect: {size: [200, 240]}, position: [0, 0, 10]}");
  const auto bearer = SceneObject::Create("Bearer");
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Crumbles}", bearer);
  const auto carry = [&](float x) { bearer->SetPosition(camera->ScreenToWorldPoint({x, 370, 10})); };
  carry(300);
  RunSeconds(1);
  const Rect words = ShownOnScreen(sign);
  ASSERT_GT(words.height, 2 * ShownOnScreen(name).height) << "the sign is taller than the name";
  ASSERT_TRUE(ShownOnScreen(name).Overlaps(Rect(0, words.y, 1280, words.height))) << "the name is carried past it";
  bool jumped = false;
  for (float x = 300; x <= 980; x += 8) {
    carry(x);
    RunFrames(1);
    const Rect shown = ShownOnScreen(name);
    if (!name->GetComponent<Canvas>()->IsActiveAndEnabled()) continue;
    EXPECT_TRUE(Apart(shown, words, 1)) << "over the sign with its bearer at " << x;
    jumped = jumped || shown.x >= words.XMax();
  }
  EXPECT_TRUE(jumped) << "it came out on the far side";
}

// What still words take of the screen is what they show in this frame, though the camera, the interface and every
// other sign stand still: a board that is carried, words that change or grow smaller, a sign that turns away, the
// interface that comes over it and a picture that it gains and puts away.
TEST_F(ClearOfInterfaceTest, StillWordsTakeWhatTheyShowNowWhileAllElseStandsStill) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  content.Instantiate(
      "{from: Kit/WorldLabel, text: Pond, textSize: 48, rect: {size: [300, 60]}, position: [4, 2, 10]}");
  const auto sign = content.Instantiate(
      "{from: Kit/WorldLabel, text: Wishing Well, textSize: 48, rect: {size: [400, 60]}, position: [0, 0, 10]}");
  const auto taken = [&] {
    RunFrames(1);
    return std::vector<Rect>(ClearPlace::Taken().begin(), ClearPlace::Taken().end());
  };
  const auto holds = [](const std::vector<Rect>& areas, const Rect& area) {
    return std::ranges::any_of(areas, [&](const Rect& each) {
      return (each.Min() - area.Min()).Magnitude() < 0.5f && (each.Max() - area.Max()).Magnitude() < 0.5f;
    });
  };
  RunFrames(2);
  ASSERT_EQ(taken().size(), 2u);
  EXPECT_TRUE(holds(taken(), ShownOnScreen(sign)));

  sign->SetPosition({-2, -1, 10});
  auto now = taken();
  EXPECT_EQ(now.size(), 2u);
  EXPECT_TRUE(holds(now, ShownOnScreen(sign))) << "where it was carried";

  sign->GetComponent<Label>()->SetText("Well");
  now = taken();
  EXPECT_TRUE(holds(now, ShownOnScreen(sign))) << "its shorter words";

  sign->GetComponent<Label>()->SetSize(24);
  now = taken();
  EXPECT_TRUE(holds(now, ShownOnScreen(sign))) << "its smaller letters";
  sign->GetComponent<Label>()->SetSize(48);

  sign->GetComponent<Label>()->SetText("");
  EXPECT_EQ(taken().size(), 1u);
  sign->GetComponent<Label>()->SetText("Wishing Well");
  EXPECT_EQ(taken().size(), 2u);

  sign->SetLocalEulerAngles({0, 180, 0});
  EXPECT_EQ(taken().size(), 1u);
  sign->SetLocalEulerAngles({0, 0, 0});
  EXPECT_EQ(taken().size(), 2u);

  // A panel over the middle of its words cuts them: they are held off and take no room until it goes.
  const Rect words = ShownOnScreen(sign);
  const auto panel = Add("{rect: {size: 20}, Panel: {}, Button: {}}");
  panel->GetComponent<UiRect>()->SetAnchoredPosition(words.Center() - Vector2(640, 360));
  panel->GetComponent<UiRect>()->SetSize(words.Size() * 0.6f);
  RunFrames(2);
  EXPECT_FALSE(sign->GetComponent<Canvas>()->IsActiveAndEnabled()) << "cut by the panel over its middle";
  EXPECT_EQ(taken().size(), 1u);
  panel->SetActive(false);
  RunFrames(1);
  EXPECT_TRUE(sign->GetComponent<Canvas>()->IsActiveAndEnabled()) << "the panel gone";
  EXPECT_EQ(taken().size(), 2u);

  const auto icon = content.Instantiate("{rect: {size: 60, offset: [260, 0]}, Image: {icon: ⭐}}", sign);
  now = taken();
  EXPECT_EQ(now.size(), 3u);
  EXPECT_TRUE(holds(now, PictureOnScreen(icon))) << "its icon";
  icon->SetActive(false);
  EXPECT_EQ(taken().size(), 2u) << "its icon put away";
}

// A sign of pictures alone, as the bag over a shop, slides out from under a button by what its pictures show.
TEST_F(ClearOfInterfaceTest, ASignOfPicturesAloneSlidesClearByWhatTheyShow) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  Add("{rect: {at: Left, size: [400, 720], margin: 0}, Panel: {}, Button: {}}");
  const auto sign = content.Instantiate(
      "{from: Kit/WorldLabel, rect: {size: 160}, position: [-3, 0, 10], ClearOfInterface: {}, "
      "/Bag: {rect: {size: 150}, Image: {icon: \"\U0001F6CD\"}}}");
  const auto bag = sign->FindChild("Bag");
  RunSeconds(1);
  EXPECT_GE(PictureOnScreen(bag).x, 400 + sign->GetComponent<ClearOfInterface>()->gap - 0.5f);
}

// The mark over a character hangs at an anchor, which draws nothing: pushed down by a panel above, its drawn picture
// slides clear of the panel by what it shows, and stands in front of the character's head rather than behind it.
TEST_F(ClearOfInterfaceTest, AMarkAtAnAnchorSlidesClearByItsPictureInFrontOfItsBearer) {
  const auto mark = MarkAtAnchorOf(
      "{position: [0, 0, 10], /Head: {position: [0, 1, 0], model: {sphere: 2}}, /anchor: {position: [0, 2.6, 0]}}");
  const auto clearOf = mark->GetComponent<ClearOfInterface>();
  // The screen's y grows upwards: the panel covers its top 220 pixels.
  constexpr float kPanelFoot = 720 - 220;
  RunFrames(1);
  ASSERT_GT(PictureOnScreen(mark->FindChild("Mark")).YMax(), kPanelFoot) << "at home the panel would lie over it";
  Add("{rect: {at: Top, size: [1280, 220], margin: 0}, Panel: {}, Button: {}}");
  RunSeconds(1);
  ASSERT_TRUE(mark->GetComponent<Canvas>()->IsActiveAndEnabled());
  const Rect shown = PictureOnScreen(mark->FindChild("Mark"));
  EXPECT_LE(shown.YMax(), kPanelFoot - clearOf->gap + 0.5f) << "clear of the panel";
  EXPECT_LT(mark->Position().z, 9) << "in front of the head";
}

// An anchor that holds a second mark as well, one switched off until its quest is on offer, still only holds them: the
// mark that shows is carried by the keeper, and comes in front of its head.
TEST_F(ClearOfInterfaceTest, AMarkBesideAnotherAtItsAnchorIsCarriedByTheBearer) {
  const auto mark = MarkAtAnchorOf(
      "{position: [0, 0, 10], /Head: {position: [0, 1, 0], model: {sphere: 2}}, /anchor: {position: [0, 2.6, 0]}}");
  content.Instantiate("{from: Kit/Mark, active: false, /Mark: {rect: {size: 120}, Image: {sprite: Kit/Icons/Plus}}}",
                      mark->Parent());
  Add("{rect: {at: Top, size: [1280, 220], margin: 0}, Panel: {}, Button: {}}");
  RunSeconds(1);
  ASSERT_TRUE(mark->GetComponent<Canvas>()->IsActiveAndEnabled());
  ASSERT_LT(mark->LocalPosition().y, 0) << "it has slid";
  EXPECT_LT(mark->Position().z, 9) << "in front of the head";
}

// A mark so near the camera that it would take more of the screen than it may, as when the camera passes close by its
// bearer, hides, and shows again once the camera stands off.
TEST_F(ClearOfInterfaceTest, AMarkTooNearTheCameraHides) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto anchor = SceneObject::Create("anchor");
  anchor->SetPosition({0, 0, 10});
  const auto mark =
      content.Instantiate("{from: Kit/Mark, /Mark: {rect: {size: 120}, Image: {sprite: Kit/Icons/Plus}}}", anchor);
  const float largest = mark->GetComponent<ClearOfInterface>()->largest * 720;
  const auto shows = [&](float distance) {
    anchor->SetPosition({0, 0, distance});
    RunSeconds(0.5f);
    return mark->GetComponent<Canvas>()->IsActiveAndEnabled();
  };
  ASSERT_TRUE(shows(10));
  ASSERT_LT(PictureOnScreen(mark->FindChild("Mark")).height, largest) << "from afar it takes less";
  EXPECT_FALSE(shows(2)) << "close by";
  EXPECT_TRUE(shows(10)) << "stood off again";
}

// Words seen from behind draw nothing: a name keeps its place over them, as over the far side of a sign that reads
// from both sides, and makes way once they are turned to the camera.
TEST_F(ClearOfInterfaceTest, WordsSeenFromBehindTakeNoRoom) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto sign =
      content.Instantiate("{from: Kit/WorldLabel, text: Postcards, position: [0, 0.6, 10], rotation: [0, 180, 0]}");
  const auto bearer = SceneObject::Create("Bearer");
  bearer->SetPosition({0, 0, 10});
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Crumbles, position: [0, 0.6, 0]}", bearer);
  RunSeconds(1);
  EXPECT_EQ(name->Position(), Vector3(0, 0.6f, 10));
  sign->SetRotation(Quaternion::Identity());
  RunSeconds(1);
  EXPECT_TRUE(Apart(ShownOnScreen(sign), ShownOnScreen(name), 8));
}

// Words that the game switches off, or that the camera leaves out, as a close-up leaves out the names about a place,
// draw nothing and leave their room to the names beside them, which stay where their bearers carry them: a sign that
// stands still, a name that came first, and a name whose words alone are switched off.
TEST_F(ClearOfInterfaceTest, WordsThatDrawNothingTakeNoRoom) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  const auto sign = content.Instantiate("{from: Kit/WorldLabel, text: Postcards, position: [0, 0.6, 10]}");
  const auto first = SceneObject::Create("First");
  first->SetPosition({0.2f, 0, 10});
  const auto hidden = content.Instantiate("{from: Kit/NameLabel, text: Moozette, position: [0, 0.6, 0]}", first);
  const auto bearer = SceneObject::Create("Bearer");
  bearer->SetPosition({0, 0, 10});
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Crumbles, position: [0, 0.6, 0]}", bearer);
  const Vector3 home(0, 0.6f, 10);
  // As it stands, the name makes way for both.
  RunSeconds(1);
  ASSERT_NE(name->Position(), home);

  // The sign on a layer of its own, which the camera leaves out.
  sign->SetLayer(Layer::kDebris);
  camera->cullingMask = Layer::kEverything & ~Layer::Mask(Layer::kDebris);
  hidden->GetComponent<Canvas>()->SetEnabled(false);
  RunSeconds(1);
  EXPECT_EQ(name->Position(), home) << "the sign left out and the first name switched off";

  camera->cullingMask = Layer::kEverything;
  sign->GetComponent<Canvas>()->SetEnabled(false);
  RunSeconds(1);
  EXPECT_EQ(name->Position(), home) << "the sign and the first name switched off";

  hidden->GetComponent<Canvas>()->SetEnabled(true);
  hidden->GetComponent<Label>()->SetEnabled(false);
  RunSeconds(1);
  EXPECT_EQ(name->Position(), home) << "the words of the first name switched off";

  hidden->GetComponent<Label>()->SetEnabled(true);
  RunSeconds(1);
  EXPECT_TRUE(Apart(ShownOnScreen(hidden), ShownOnScreen(name), 8)) << "back, the first name takes its room again";
}

// A window whose clear backdrop takes every tap around it leaves the HUD in view: a sign still slides out from under
// the HUD's buttons, rather than stay over them for want of a place clear of the backdrop.
TEST_F(ClearOfInterfaceTest, ALabelKeepsOffTheButtonsUnderAWindowsClearBackdrop) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  Add("{rect: {at: Left, size: [120, 720], margin: 0}, Panel: {}, Button: {}}");
  content.Instantiate("{from: Kit/Screen, order: 120, /Dim: {rect: {margin: 0}, Image: {color: night 0%}}}");
  const auto sign = content.Instantiate(
      "{from: Kit/WorldLabel, text: To the town, textSize: 72, rect: {size: [700, 100]}, position: [-7, 0, 10], "
      "ClearOfInterface: {}}");
  RunSeconds(1);
  EXPECT_NEAR(ShownOnScreen(sign).x, 120 + sign->GetComponent<ClearOfInterface>()->gap, 0.5f);
}
// Words that stand still keep their place, and of the names over three bearers who crowd round them, each makes way
// for the words there before it, and then stays where it is, frame after frame.
TEST_F(ClearOfInterfaceTest, NamesMakeWayForTheWordsBeforeThemAndThenStandStill) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto sign = content.Instantiate("{from: Kit/WorldLabel, text: Postcards, position: [0, 0.6, 10]}");
  std::vector<Weak<SceneObject>> names;
  for (const char* name : {"Finn McGold", "Crumbles", "Moozette"}) {
    const auto bearer = SceneObject::Create("Bearer");
    bearer->SetPosition({0.3f * static_cast<float>(names.size()), 0, 10});
    names.push_back(
        content.Instantiate(fmt::format("{{from: Kit/NameLabel, text: {}, position: [0, 0.6, 0]}}", name), bearer));
  }
  RunSeconds(1);
  EXPECT_EQ(sign->Position(), Vector3(0, 0.6f, 10)) << "the sign stays on its board";
  std::vector<Weak<SceneObject>> all{sign};
  all.insert(all.end(), names.begin(), names.end());
  for (size_t one = 0; one < all.size(); ++one) {
    for (size_t other = one + 1; other < all.size(); ++other) {
      EXPECT_TRUE(Apart(ShownOnScreen(all[one]), ShownOnScreen(all[other]), 8)) << one << " and " << other;
    }
  }
  std::vector<Vector3> settled;
  for (const auto& name : names) settled.push_back(name->Position());
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    for (size_t each = 0; each < names.size(); ++each) EXPECT_EQ(names[each]->Position(), settled[each]) << frame;
  }

  // The first of them gone, the next takes the room it leaves as far as the sign lets it.
  names[0]->Parent()->SetActive(false);
  RunSeconds(1);
  EXPECT_TRUE(Apart(ShownOnScreen(sign), ShownOnScreen(names[1]), 8));
  EXPECT_LT((names[1]->Position() - names[1]->Parent()->Position() - Vector3(0, 0.6f, 0)).Magnitude(),
            (settled[1] - names[1]->Parent()->Position() - Vector3(0, 0.6f, 0)).Magnitude());
}

// A name placed before another may close the only way out from under a button: the one boxed in is placed first, and
// the other, which has room to spare, makes way for it along the same gap; then both stand still.
TEST_F(ClearOfInterfaceTest, ANameWhoseOnlyWayOutAnotherTakesIsPlacedFirst) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  // A column down the left, and beside it a way out between two blocks, a little higher than a name.
  Add("{rect: {at: Left, size: [400, 720], margin: 0}, Panel: {}, Button: {}}");
  Add("{rect: {at: BottomRight, size: [880, 280], margin: 0}, Panel: {}, Button: {}}");
  Add("{rect: {at: TopRight, size: [880, 370], margin: 0}, Panel: {}, Button: {}}");
  // The first to come stands in that way, just beside the column; the second under the column.
  const auto open = SceneObject::Create("Open");
  open->SetPosition({-1.6f, 0, 10});
  const auto free = content.Instantiate("{from: Kit/NameLabel, text: Moozette Moo}", open);
  const auto under = SceneObject::Create("Under");
  under->SetPosition({-3, 0, 10});
  const auto boxed = content.Instantiate("{from: Kit/NameLabel, text: Crumbles}", under);
  RunSeconds(1);
  const Rect first = ShownOnScreen(free), second = ShownOnScreen(boxed);
  EXPECT_GE(second.x, 400 + 8) << "clear of the column";
  EXPECT_GE(first.y, 280 + 8) << "clear of the block below";
  EXPECT_LE(second.YMax(), 350 - 8) << "clear of the block above";
  EXPECT_TRUE(Apart(first, second, 8));
  const Vector3 settled[] = {free->Position(), boxed->Position()};
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    EXPECT_EQ(free->Position(), settled[0]) << frame;
    EXPECT_EQ(boxed->Position(), settled[1]) << frame;
  }
}

// A name that a panel above pushes down onto its bearer's head comes in front of the head, which would hide it, and
// shows as large as at home; once the panel goes, it is back where its bearer carries it, at its own size.
TEST_F(ClearOfInterfaceTest, ANamePushedDownOverItsBearerStandsInFrontOfItAtTheSameSize) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto bearer = content.Instantiate("{position: [0, 0, 10], /Head: {position: [0, 1, 0], model: {sphere: 2}}}");
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Flash, position: [0, 2.6, 0]}", bearer);
  const auto clearOf = name->GetComponent<ClearOfInterface>();
  clearOf->SetEnabled(false);
  RunFrames(1);
  const Rect atHome = ShownOnScreen(name);
  const Vector3 scale = name->LocalScale();
  const auto panel = Add("{rect: {at: Top, size: [1280, 220], margin: 0}, Panel: {}, Button: {}}");
  clearOf->SetEnabled(true);
  RunSeconds(1);
  const Rect shown = ShownOnScreen(name);
  ASSERT_LE(shown.YMax(), 500 - clearOf->gap + 0.5f) << "clear of the panel";
  ASSERT_LT(shown.y, Camera::Main()->WorldToScreenPoint({0, 2, 10}).y) << "over the head";
  EXPECT_LT(name->Position().z, 9) << "in front of the head";
  EXPECT_NEAR(shown.width, atHome.width, 0.5f);
  EXPECT_NEAR(shown.height, atHome.height, 0.5f);
  EXPECT_NEAR(shown.x, atHome.x, 0.5f) << "straight down";

  Destroy(panel);
  RunSeconds(1);
  EXPECT_EQ(name->Position(), Vector3(0, 2.6f, 10));
  EXPECT_EQ(name->LocalScale(), scale);
}

// A name whose place at home a tree or a building hides, by the block that such scenery carries for the camera, shows
// there as the world lets it; pushed off by a panel, it would be drawn over the scenery, and hides instead. Once
// nothing stands between, it slides clear as any name does, also inside a block round its place.
TEST_F(ClearOfInterfaceTest, ANameBehindSceneryHidesRatherThanSlideOverIt) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto bearer = content.Instantiate("{position: [0, 0, 10], /Head: {position: [0, 1, 0], model: {sphere: 2}}}");
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Flash, position: [0, 2.6, 0]}", bearer);
  const auto tree = content.Instantiate(
      "{layer: CameraCollider, position: [0, 1.3, 5], "
      "BoxCollider: {size: [4, 2, 0.5], trigger: true}}");
  const auto shows = [&] {
    RunSeconds(1);
    return name->GetComponent<Canvas>()->IsActiveAndEnabled();
  };
  ASSERT_TRUE(shows()) << "at home";
  EXPECT_EQ(name->Position(), Vector3(0, 2.6f, 10));
  Add("{rect: {at: Top, size: [1280, 220], margin: 0}, Panel: {}, Button: {}}");
  EXPECT_FALSE(shows()) << "pushed off from behind the tree";
  Destroy(tree);
  EXPECT_TRUE(shows()) << "with nothing between";
  EXPECT_LT(ShownOnScreen(name).YMax(), 500);
  // The block round its place, as a shop's round the keeper at its counter, is where it stands, not in front of it.
  content.Instantiate("{layer: CameraCollider, position: [0, 2, 10], BoxCollider: {size: [6, 4, 6], trigger: true}}");
  EXPECT_TRUE(shows()) << "in the shop";
}

// A name that a panel pushes down behind a character who stands nearer hides rather than lie over her face. It stays
// where she covers only an end of it, where she stands further off than its bearer, and where she is its bearer.
TEST_F(ClearOfInterfaceTest, ANameSlidBehindANearerCharacterHides) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  const auto bearer = content.Instantiate("{position: [0, 0, 10], /Head: {position: [0, 1, 0], model: {sphere: 2}}}");
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Crumbles, position: [0, 2.6, 0]}", bearer);
  const auto shows = [&] {
    RunSeconds(1);
    return name->GetComponent<Canvas>()->IsActiveAndEnabled();
  };
  Add("{rect: {at: Top, size: [1280, 220], margin: 0}, Panel: {}, Button: {}}");
  ASSERT_TRUE(shows()) << "slid down with no one before it";
  const Rect slid = ShownOnScreen(name);
  ASSERT_LT(slid.YMax(), 500);
  // A character's tap area across the words from `from` to `to` of their width, and above and below them, so far from
  // the camera; one of the bearer's own is its child.
  const auto character = [&](float from, float to, float distance, bool bearers) {
    const Vector3 low = camera->ScreenPointToRay({slid.x + from * slid.width, slid.y - slid.height}).GetPoint(distance);
    const Vector3 high =
        camera->ScreenPointToRay({slid.x + to * slid.width, slid.YMax() + slid.height}).GetPoint(distance);
    const Vector3 at = (low + high) * 0.5f - (bearers ? bearer->Position() : Vector3());
    return content.Instantiate(
        fmt::format("{{layer: NPC, position: [{}, {}, {}], BoxCollider: {{size: [{}, {}, 0.5], trigger: true}}}}", at.x,
                    at.y, at.z, high.x - low.x, high.y - low.y),
        bearers ? bearer : nullptr);
  };
  const struct {
    const char* where;
    float from, to, distance;
    bool bearers, shows;
  } cases[] = {
      {"before the whole of it", -0.5f, 1.5f, 5, false, false},
      {"before its left end", -0.5f, 0.4f, 5, false, true},
      {"further off than its bearer", -0.5f, 1.5f, 20, false, true},
      {"its bearer", -0.5f, 1.5f, 5, true, true},
  };
  for (const auto& each : cases) {
    const auto standing = character(each.from, each.to, each.distance, each.bearers);
    EXPECT_EQ(shows(), each.shows) << each.where;
    Destroy(standing);
    EXPECT_TRUE(shows()) << "once she has gone from " << each.where;
  }
}

// Of the screen's pixels within `area`, counted from the bottom as the screen's points are, those that differ from
// the green of the ground below.
int NotGroundWithin(const Rect& area) {
  const Picture screen = Graphics::CaptureScreen();
  int count = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x) {
      const Color32 pixel = screen.At(x, y);
      count += !(pixel.r < 60 && pixel.g > 200 && pixel.b < 60);
    }
  }
  return count;
}

// A far name above the horizon that a panel pushes down below it shows whole over the ground there, which stands
// nearer the camera than its bearer, rather than sink behind it, and over a crown nearer still; back home once the
// panel goes, it is hidden by what stands in front of it, as any thing in the world is.
TEST_F(ClearOfInterfaceTest, ANamePushedDownPastTheHorizonShowsOverTheGround) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  content.Instantiate("{position: [0, -2, 30], model: {box: [200, 1, 60]}, material: {shader: Unlit, color: 00ff00}}");
  const auto bearer = SceneObject::Create("Bearer");
  bearer->SetPosition({0, 0.5f, 50});
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Crumbles, position: [0, 0.5, 0]}", bearer);
  RunFrames(1);
  const float horizon = camera->WorldToScreenPoint({0, -1.5f, 60}).y;
  const Rect atHome = ShownOnScreen(name);
  ASSERT_GT(atHome.y, horizon) << "above the horizon at home";
  const auto panel = Add(
      fmt::format("{{rect: {{at: Top, size: [1280, {}], margin: 0}}, Panel: {{}}, Button: {{}}}}", 720 - horizon + 10));
  RunSeconds(1);
  const Rect shown = ShownOnScreen(name);
  ASSERT_LT(shown.YMax(), horizon) << "below the horizon";
  EXPECT_GT(NotGroundWithin(shown), shown.width * shown.height / 4) << "its words over the ground";
  // Nor does a palm's crown that comes between it and the camera there cut it.
  const Vector3 between = camera->ScreenPointToRay(shown.Center()).GetPoint(8);
  const auto crown = content.Instantiate(
      fmt::format("{{position: [{}, {}, {}], model: {{box: [3, 1, 1]}}, material: {{shader: Unlit, color: 00ff00}}}}",
                  between.x, between.y, between.z));
  RunFrames(2);
  ASSERT_EQ(ShownOnScreen(name), shown);
  EXPECT_GT(NotGroundWithin(shown), shown.width * shown.height / 4) << "its words over the crown";
  Destroy(crown);

  // Home again, where a wall now stands before it, it hides behind that.
  Destroy(panel);
  content.Instantiate("{position: [0, 0.5, 20], model: {box: [20, 4, 1]}, material: {shader: Unlit, color: 00ff00}}");
  RunSeconds(1);
  EXPECT_EQ(NotGroundWithin(ShownOnScreen(name)), 0) << "behind the wall";
}

// A name over a character whose model is switched off has nothing to stand in front of: pushed down by a panel above,
// it stays as deep in the world as it hangs, and the wall of the scene that the character stands in, which lies over
// its words there, does not carry it and so does not bring it forward.
TEST_F(ClearOfInterfaceTest, ANameWhoseCharacterDrawsNothingStaysAsDeepAsItHangs) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto scene = content.Instantiate(
      "{/Wall: {position: [0, 0, 8], model: {box: [8, 8, 0.2]}}, "
      "/Character: {position: [0, 0, 10], /Body: {active: false, model: {sphere: 2}}}}");
  const auto name =
      content.Instantiate("{from: Kit/NameLabel, text: Flash, position: [0, 2.6, 0]}", scene->FindChild("Character"));
  Add("{rect: {at: Top, size: [1280, 220], margin: 0}, Panel: {}, Button: {}}");
  RunSeconds(1);
  ASSERT_NE(name->LocalPosition(), Vector3(0, 2.6f, 0)) << "it has slid";
  EXPECT_GT(name->Position().z, 9.9f) << "not brought in front of the wall";
}

// A name that has slid out from under a button and stays there leaves its object alone: nothing in the world that
// watches it sees a change in a frame where neither its bearer nor the camera moves.
TEST_F(ClearOfInterfaceTest, ANameThatStaysPutIsNotMovedAgainInEachFrame) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  Add("{rect: {at: Left, size: [400, 720], margin: 0}, Panel: {}, Button: {}}");
  const auto name = NameOverBearerAt({-3, 0, 10});
  RunSeconds(1);
  ASSERT_NE(name->Position(), Vector3(-3, 0, 10)) << "it has slid";
  name->SetHasChanged(false);
  RunFrames(3);
  EXPECT_FALSE(name->HasChanged());
}

// The mark of a character's quest floats over the character's name, and the name over the character. A panel above that
// pushes the mark down past where the name shows leaves no room for the two in that order over the character: the
// mark hides rather than push the name down over the character's body, and shows again, over the name, where a lower
// panel leaves room for both.
TEST_F(ClearOfInterfaceTest, AMarkPushedDownKeepsOverItsBearersNameOrHides) {
  const auto [mark, name] = KeeperWithMark();
  const Weak<Camera> camera = Camera::Main();
  const float top = camera->WorldToScreenPoint({0, 1, 10}).y;
  RunSeconds(1);
  const Rect markHome = PictureOnScreen(mark->FindChild("Mark")), nameHome = ShownOnScreen(name);
  ASSERT_GT(markHome.y, nameHome.YMax()) << "at home the mark floats over the name";
  ASSERT_GT(nameHome.y, top) << "and the name over the character";

  const auto panel = Add("{rect: {at: Top, size: [1280, 200], margin: 0}, Panel: {}, Button: {}}");
  const float gap = name->GetComponent<ClearOfInterface>()->gap;
  for (const auto [height, markShows] : {std::pair(240.0f, false), std::pair(140.0f, true)}) {
    panel->GetComponent<UiRect>()->SetHeight(height);
    RunSeconds(1);
    const Rect words = ShownOnScreen(name);
    EXPECT_LE(words.YMax(), 720 - height - gap + 0.5f) << height << ": the name is clear of the panel";
    EXPECT_GE(words.y, top) << height << ": and not pushed down over the character";
    ASSERT_EQ(mark->GetComponent<Canvas>()->IsActiveAndEnabled(), markShows) << height;
    if (!markShows) continue;
    const Rect picture = PictureOnScreen(mark->FindChild("Mark"));
    EXPECT_LE(picture.YMax(), 720 - height - gap + 0.5f) << height << ": the mark is clear of the panel";
    EXPECT_GT(picture.y, words.YMax()) << height << ": and over the name";
  }
}

// A mark that has given way to its bearer's name comes back only once it has had room for a moment: a panel whose foot
// wavers by a pixel about where the mark gives way, as the view does while it settles, does not show it and hide it in
// turn; once the panel rests where the mark had room, it shows again.
TEST_F(ClearOfInterfaceTest, AMarkThatGaveWayToItsBearersNameStaysHiddenWhileThePanelWavers) {
  const auto mark = KeeperWithMark().mark;
  const auto panel = Add("{rect: {at: Top, size: [1280, 140], margin: 0}, Panel: {}, Button: {}}");
  const auto shows = [&](float height) {
    panel->GetComponent<UiRect>()->SetHeight(height);
    RunFrames(2);
    return mark->GetComponent<Canvas>()->IsActiveAndEnabled();
  };
  ASSERT_TRUE(shows(140));
  float height = 140;
  while (height < 240 && shows(height + 1)) ++height;
  ASSERT_LT(height, 240) << "a panel this deep pushes the mark down over the name";
  for (int waver = 0; waver < 6; ++waver) {
    EXPECT_FALSE(shows(height)) << "where it showed on the way up, at " << height << ": " << waver;
    EXPECT_FALSE(shows(height + 1)) << "where it gave way, at " << height + 1 << ": " << waver;
  }
  panel->GetComponent<UiRect>()->SetHeight(height);
  RunSeconds(1);
  EXPECT_TRUE(mark->GetComponent<Canvas>()->IsActiveAndEnabled()) << "the panel come to rest at " << height;
}

}  // namespace
}  // namespace pelluna
