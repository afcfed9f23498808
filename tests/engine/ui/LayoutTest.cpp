#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/pointer/Pointers.h"
#include "tests/engine/ui/UiTest.h"

namespace pelluna {
namespace {

using LayoutTest = UiTest;

/// Shows a piece of the screen under its object as it is itself shown, before the screen has woken, as a controller
/// on the object that holds a screen does.
class ShowsPiece : public Component {
 public:
  void OnEnable() override { Object()->FindDescendant("Piece")->SetActive(true); }
};

PELLUNA_COMPONENT(ShowsPiece);

TEST_F(LayoutTest, PlacementKeys) {
  const std::pair<const char*, Rect> cases[] = {
      {"rect: {}", {0, 0, 1280, 720}},
      {"rect: {margin: [10, 20, 30, 40]}", {10, 40, 1240, 660}},
      {"rect: {size: [200, 100]}", {540, 310, 200, 100}},
      {"rect: {at: TopRight, size: 100, margin: 20}", {1160, 600, 100, 100}},
      {"rect: {at: Bottom, height: 50, margin: [100, 10]}", {100, 10, 1080, 50}},
      {"rect: {at: Top, pivot: Center, size: 40, offset: [5, 0]}", {625, 700, 40, 40}},
      {"rect: {anchors: [0.5, 0, 1, 0.5], margin: 10}", {650, 10, 620, 340}},
      {"rect: {size: 100}, at: BottomLeft, width: 30, offset: [1, 2]", {1, 2, 30, 100}},
      {"rect: {margin: [10, 0]}, at: TopLeft, height: 20", {10, 700, 1260, 20}},
      {"rect: {size: 300}, AspectFitter: {ratio: 2}", {490, 285, 300, 150}},
      {"AspectFitter: {ratio: 1, mode: Cover}", {0, -280, 1280, 1280}},
  };
  for (const auto& [keys, area] : cases) {
    Show(std::string("/Box: {") + keys + "}");
    EXPECT_EQ(AreaOf("Box"), area) << keys;
  }
}

TEST_F(LayoutTest, TheCanvasIsNeverSmallerThanItsReferenceAndAnchorsFollowTheScreen) {
  Show("/Safe: {SafeArea: , /Plain: {/Corner: {rect: {at: TopRight, size: 100}}}}");
  Screen::SetSize(640, 480);
  RunFrames();
  EXPECT_EQ(UiRect::Of(canvas)->Size(), Vector2(1280, 960));
  EXPECT_EQ(canvas->GetComponent<Canvas>()->Match(), 0);
  EXPECT_EQ(AreaOf("Corner"), Rect(590, 430, 50, 50));

  Screen::SetSize(3200, 1440);
  Screen::SetSafeArea({100, 0, 3000, 1440});
  RunFrames();
  EXPECT_EQ(UiRect::Of(canvas)->Size(), Vector2(1600, 720));
  EXPECT_EQ(AreaOf("Corner"), Rect(2900, 1240, 200, 200));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangle) {
  Show(R"(
/Left: {rect: {at: Left, width: 200}, /Box: {rect: {at: BottomLeft, size: 10}}}
/Right: {rect: {at: Right, width: 200}})");
  Find("Box")->SetPosition({50, 60, 0});
  EXPECT_EQ(Get<UiRect>("Box")->AnchoredPosition(), Vector2(50, 60));
  Get<UiRect>("Left")->SetWidth(400);
  EXPECT_EQ(AreaOf("Box"), Rect(50, 60, 10, 10));

  Find("Box")->SetParent(Find("Right"), Keep::Local);
  EXPECT_EQ(AreaOf("Box"), Rect(1130, 60, 10, 10));
  Find("Box")->SetParent(Find("Left"), Keep::World);
  EXPECT_EQ(AreaOf("Box"), Rect(1130, 60, 10, 10));

  Instantiate(Find("Box"), Vector3(300, 200, 0), Quaternion(), Find("Right"));
  EXPECT_EQ(AreaOf("Box(Clone)"), Rect(300, 200, 10, 10));
}

TEST_F(LayoutTest, ACanvasPutInsideAnotherGivesUpItsOwnScale) {
  Screen::SetSize(2560, 1440);
  Show("");
  content.Instantiate("{Canvas: , /Box: {rect: {at: BottomLeft, size: 10}}}")->SetParent(canvas, Keep::Local);
  EXPECT_EQ(AreaOf("Box"), Rect(0, 0, 20, 20));
}

TEST_F(LayoutTest, APieceShownBeforeItsScreenWakesStillBelongsToIt) {
  const Weak<SceneObject> holder = content.Instantiate(R"(
active: false
ShowsPiece:
/Screen: {Canvas: , /Piece: {active: false, rect: {at: BottomLeft, size: 10}, /Part: {rect: {size: 4}, Image: }}})");
  holder->SetActive(true);
  RunFrames();
  const Weak<Canvas> screen = holder->FindDescendant("Screen")->GetComponent<Canvas>();
  for (const char* name : {"Piece", "Part"}) {
    const Weak<SceneObject> piece = holder->FindDescendant(name);
    EXPECT_EQ(piece->GetComponent<UiRect>()->RootCanvas(), screen) << name;
    EXPECT_TRUE(Ui::VisibleArea(piece)) << name;
  }
  EXPECT_EQ(Ui::VisibleArea(holder->FindDescendant("Piece")), Rect(0, 0, 10, 10));
  // What changes in it reaches the screen that draws it.
  content.Instantiate("{name: Late, rect: {size: 4}, Image: }")
      ->SetParent(holder->FindDescendant("Piece"), Keep::Local);
  EXPECT_TRUE(Ui::VisibleArea(holder->FindDescendant("Late")));
  DestroyNow(holder);
}

TEST_F(LayoutTest, ARowSharesItsRoomAndFollowsItsChildren) {
  Show(R"(
/Row:
  rect: {at: BottomLeft, size: [500, 100]}
  RowLayout: {padding: 10, spacing: 20, align: BottomLeft}
  /A: {rect: {size: [100, 30]}}
  /B: {LayoutItem: {grow: 1}}
  /Loose: {rect: {size: 8}, LayoutItem: {ignore: true}}
  /C: {LayoutItem: {grow: 3, width: 40}})");
  EXPECT_EQ(AreaOf("A"), Rect(10, 10, 100, 30));
  EXPECT_EQ(AreaOf("B"), Rect(130, 10, 75, 80));
  EXPECT_EQ(AreaOf("C"), Rect(225, 10, 265, 80));
  EXPECT_EQ(AreaOf("Loose"), Rect(246, 46, 8, 8));

  Find("B")->SetActive(false);
  EXPECT_EQ(AreaOf("C"), Rect(130, 10, 360, 80));
  Get<UiRect>("A")->SetWidth(200);
  EXPECT_EQ(AreaOf("C").x, 230);
  Find("C")->SetAsFirstSibling();
  EXPECT_EQ(AreaOf("A").x, 290);
  DestroyNow(Find("C"));
  EXPECT_EQ(AreaOf("A").x, 10);
}

TEST_F(LayoutTest, ALongerTextPushesItsWayUpThroughNestedLayouts) {
  Show(R"(
/Sheet:
  rect: {at: Top, size: [300, 0]}
  ColumnLayout: {padding: 10, spacing: 5}
  SizeFitter: Height
  /Line: {RowLayout: , /Icon: {rect: {size: 20}}, /Text: {Label: {text: Hi, size: 20}}}
  /Blank: {Label: ""}
  /Footer: {rect: {height: 50}})");
  EXPECT_EQ(AreaOf("Sheet").height, 10 + 24 + 5 + 50 + 10);

  Get<Label>("Text")->SetText("A text that is much too long for one line");
  EXPECT_EQ(AreaOf("Text").Size(), Vector2(260, 48));
  EXPECT_EQ(Get<Label>("Text")->Arranged().size, 20);
  EXPECT_EQ(AreaOf("Footer"), Rect(500, 720 - 10 - 48 - 5 - 50, 280, 50));
  EXPECT_EQ(AreaOf("Sheet").height, 10 + 48 + 5 + 50 + 10);
}

// A row of buttons inside a row, as a game's ways to play are, keeps its buttons whole when the outer row is short of
// room, also when one of them is switched on later: what can shrink gives way, and with nothing left to give the row
// runs over rather than piling the buttons on one another.
TEST_F(LayoutTest, ANestedRowIsNeverShrunkBelowItsFixedChildren) {
  for (const float width : {600.0f, 300.0f}) {
    Show(fmt::format(R"(
/Outer:
  rect: {{size: [{}, 100]}}
  RowLayout: {{spacing: 20}}
  /Pair:
    RowLayout: {{spacing: 10, padding: [5, 0]}}
    /A: {{rect: {{size: [200, 50]}}}}
    /B: {{active: false, rect: {{size: [200, 50]}}}}
  /Words: {{Label: {{text: "Words that can shrink to fit", size: 20}}}})",
                     width));
    Find("B")->SetActive(true);
    const std::string label = std::to_string(width);
    EXPECT_EQ(AreaOf("Pair").width, 5 + 200 + 10 + 200 + 5) << label;
    EXPECT_EQ(AreaOf("A").x, AreaOf("Pair").x + 5) << label;
    EXPECT_EQ(AreaOf("B").XMax(), AreaOf("Pair").XMax() - 5) << label;
    EXPECT_EQ(AreaOf("A").XMax() + 10, AreaOf("B").x) << label;
    EXPECT_EQ(AreaOf("Pair").XMax() + 20, AreaOf("Words").x) << label;
    EXPECT_EQ(AreaOf("Words").width, std::max(width - 20 - 420, 0.0f)) << label;
    DestroyNow(canvas);
  }
}

// A label that its neighbours press on keeps room for its text at the smallest size that it shrinks to: a line at
// least, and every line where it wraps, or one where it cuts what does not fit. What takes no room keeps none.
TEST_F(LayoutTest, ALabelInAFullColumnKeepsRoomToBeRead) {
  const std::pair<const char*, size_t> cases[] = {
      {"{text: Hello, size: 28}", 1},
      {"{text: Words that wrap onto a second line, size: 28}", 2},
      {"{text: Words that would wrap onto a second line but are cut short, size: 28, ellipsis: true}", 1},
      {"{text: \"\", size: 28}", 0},
  };
  for (const auto& [label, lines] : cases) {
    Show(fmt::format(R"(
/Column:
  rect: {{at: Top, size: [300, 160]}}
  ColumnLayout: {{spacing: 10}}
  /Top: {{rect: {{height: 140}}}}
  /Words: {{Label: {}}}
  /Bottom: {{Label: {{text: Below, size: 22}}}})",
                     label));
    const Weak<Label> words = Get<Label>("Words");
    if (lines == 0) {
      EXPECT_EQ(AreaOf("Words").height, 0) << label;
      DestroyNow(canvas);
      continue;
    }
    EXPECT_EQ(words->Arranged().lines.size(), lines) << label;
    EXPECT_GE(words->Arranged().size, Label::kReadableSize) << label;
    EXPECT_GE(AreaOf("Words").height + 1, words->TextArea().height) << label;
    // Nothing lies on anything else.
    EXPECT_LE(AreaOf("Words").YMax(), AreaOf("Top").y) << label;
    EXPECT_LE(AreaOf("Bottom").YMax(), AreaOf("Words").y) << label;
    EXPECT_GE(AreaOf("Bottom").height + 1, Get<Label>("Bottom")->TextArea().height) << label;
    DestroyNow(canvas);
  }
}

TEST_F(LayoutTest, ACountWithNoNumberNeitherDrawsNorTakesTaps) {
  Show("/Button: {rect: {size: 88}, Image: , /Count: {from: Kit/Badge, text: \"\"}}");
  const Weak<Label> number = Get<Label>("Text");
  // On the part of the count that pokes out over the button's top edge.
  const Vector2 corner(AreaOf("Count").Center().x, AreaOf("Count").YMax() - 4);
  const auto shown = [&] { return !Ui::VisibleGraphicAreas(Find("Count")).empty(); };
  const auto hit = [&] { return Pointers::TopHitAt(corner).object.Get(); };
  EXPECT_FALSE(shown());
  EXPECT_EQ(hit(), nullptr);
  for (const char* text : {"0", "12"}) {
    number->SetText(text);
    RunFrames();
    EXPECT_TRUE(shown()) << text;
    EXPECT_EQ(hit(), Find("Count").Get()) << text;
  }
  number->SetText("");
  RunFrames();
  EXPECT_FALSE(shown());
  EXPECT_EQ(hit(), nullptr);
}

TEST_F(LayoutTest, ADialogWithTooMuchTextStaysOnScreen) {
  Show("/Dialog: {from: Kit/Dialog, /Panel/Buttons/OK: {from: Kit/Button}}");
  std::string story;
  while (story.size() < 1200) story += "Once upon a time. ";
  const Weak<Label> text = Find("Body")->FindInChildren<Label>();
  text->SetText(story);
  RunFrames();
  EXPECT_LE(AreaOf("Banner").YMax(), 720);
  EXPECT_GT(AreaOf("OK").y, AreaOf("Panel").y);

  // Nothing of it is cut: it keeps its size and scrolls within the body, and its end can be brought into view.
  EXPECT_FALSE(text->Arranged().truncated);
  EXPECT_EQ(text->Arranged().size, 32);
  const Rect view = AreaOf("Viewport");
  EXPECT_GT(text->TextArea().height, view.height);
  EXPECT_LE(view.YMax(), AreaOf("Body").YMax() + 1);
  EXPECT_TRUE(Find("Bar")->IsActive());
  Get<ScrollView>("Scroll")->SetVerticalPosition(0);
  const float bottom = AreaOf("Text").y + text->Arranged().lines.back().area.y - text->GetRect().Area().y;
  EXPECT_GE(bottom, view.y - 1);
  EXPECT_LE(bottom, view.YMax());
}

// A dialog whose other contents already fill its sheet to the cap keeps its text readable: the text scrolls in a
// view at least three lines tall, or as tall as the text where it is shorter, and the sheet's gaps close up instead.
TEST_F(LayoutTest, ADialogFilledToItsCapStillShowsItsText) {
  std::string story;
  while (story.size() < 600) story += "Once upon a time. ";
  const std::pair<std::string, int> cases[] = {{story, 3}, {"A short word.", 1}};
  for (const auto& [words, lines] : cases) {
    Show(R"(
/Dialog:
  from: Kit/Dialog
  /Panel/Body/Picture: {rect: {height: 320}}
  /Panel/Buttons/OK: {from: Kit/Button})");
    const Weak<Label> text = Get<Label>("Text");
    text->SetText(words);
    RunFrames();
    ASSERT_GE(text->Arranged().lines.size(), size_t(lines)) << words;
    const Rect view = AreaOf("Viewport");
    const Rect first = text->Arranged().lines.front().area;
    const float shown = first.YMax() - text->Arranged().lines[lines - 1].area.y;
    EXPECT_GE(view.height + 1, shown) << words;
    EXPECT_EQ(text->Arranged().size, 32) << words;
    // Nothing spills out of the sheet, and nothing lies on anything else.
    EXPECT_LE(AreaOf("Panel").height, 650 + 1) << words;
    EXPECT_GE(AreaOf("OK").y, AreaOf("Panel").y) << words;
    EXPECT_LE(AreaOf("Picture").YMax(), AreaOf("Scroll").y + 1) << words;
    EXPECT_LE(AreaOf("Buttons").YMax(), AreaOf("Picture").y + 1) << words;
    DestroyNow(canvas);
  }
}

// Where even three lines of the text leave no room for the rest, the text gives way down to one line, through which
// every word still scrolls into view; where even that is too much, the sheet passes its cap, as far as the screen
// goes, its title on its top edge too. The buttons stay on the sheet and on the screen.
TEST_F(LayoutTest, ADialogFilledPastItsCapStillReachesEveryWord) {
  std::string story;
  while (story.size() < 600) story += "Once upon a time. ";
  for (const int picture : {380, 410}) {
    Show(fmt::format(R"(
/Dialog:
  from: Kit/Dialog
  /Panel/Body/Picture: {{rect: {{height: {}}}}}
  /Panel/Buttons/OK: {{from: Kit/Button}})",
                     picture));
    const Weak<Label> text = Get<Label>("Text");
    text->SetText(story);
    RunFrames();
    const Rect panel = AreaOf("Panel");
    EXPECT_LE(panel.height, picture < 400 ? 650 + 1 : 720) << picture;
    EXPECT_GE(panel.y, 0) << picture;
    EXPECT_LE(AreaOf("Banner").YMax(), 720) << picture;
    EXPECT_GE(AreaOf("OK").y, panel.y) << picture;
    EXPECT_LE(AreaOf("Picture").YMax(), AreaOf("Scroll").y + 1) << picture;
    EXPECT_LE(AreaOf("Buttons").YMax(), AreaOf("Picture").y + 1) << picture;
    EXPECT_LE(AreaOf("Scroll").YMax(), panel.YMax()) << picture;

    const Rect view = AreaOf("Viewport");
    EXPECT_GE(view.height + 1, text->Arranged().lines.front().area.height) << picture;
    EXPECT_EQ(text->Arranged().size, 32) << picture;
    EXPECT_TRUE(Find("Bar")->IsActive()) << picture;
    // Its last line comes into view at the end of the scroll.
    Get<ScrollView>("Scroll")->SetVerticalPosition(0);
    const TextLayout::Line& last = text->Arranged().lines.back();
    const float bottom = AreaOf("Text").y + last.area.y - text->GetRect().Area().y;
    EXPECT_GE(bottom, view.y - 1) << picture;
    EXPECT_LE(bottom + last.area.height, view.YMax() + 1) << picture;
    DestroyNow(canvas);
  }
}

// Where the picture, the title and the buttons leave no room even for one line, the text gives way entirely rather
// than push the buttons off the sheet, which stays on the screen with its title.
TEST_F(LayoutTest, ADialogWhosePictureFillsTheScreenKeepsItsButtonsOnIt) {
  for (const int picture : {460, 480}) {
    Show(fmt::format(R"(
/Dialog:
  from: Kit/Dialog
  text: Once upon a time there was a puppy who loved muffins more than anything else in the world.
  /Panel/Body/Picture: {{rect: {{height: {}}}}}
  /Panel/Buttons/OK: {{from: Kit/Button}})",
                     picture));
    RunFrames();
    const Rect panel = AreaOf("Panel");
    EXPECT_GE(panel.y, 0) << picture;
    EXPECT_LE(AreaOf("Banner").YMax(), 720) << picture;
    EXPECT_GE(AreaOf("OK").y, panel.y) << picture;
    EXPECT_LE(AreaOf("Buttons").YMax(), AreaOf("Picture").y + 1) << picture;
    EXPECT_LE(AreaOf("Picture").YMax(), panel.YMax()) << picture;
    EXPECT_LE(AreaOf("Scroll").height, 1) << picture;
    DestroyNow(canvas);
  }
}

// A picture too big for the sheet, once its text is down to one line, scales down into it as it is, neither cut off nor
// stretched, and keeps the buttons and that line on the sheet; so does one wider than the sheet, on a screen of any
// height.
TEST_F(LayoutTest, ADialogsPictureTooBigForItScalesIntoIt) {
  const std::pair<Vector2, int> cases[] = {
      {{300, 520}, 720}, {{600, 900}, 720}, {{600, 900}, 960}, {{1200, 400}, 720}, {{1200, 400}, 960}};
  for (const auto& [picture, screenHeight] : cases) {
    Screen::SetSize(1280, screenHeight);
    Show(fmt::format(R"(
/Dialog:
  from: Kit/Dialog
  text: Once upon a time there was a puppy who loved muffins more than anything else in the world.
  /Panel/Body/Picture: {{rect: {{size: [{}, {}]}}, Image: {{icon: 🧁}}}}
  /Panel/Buttons/OK: {{from: Kit/Button}})",
                     picture.x, picture.y));
    RunFrames();
    const std::string which = fmt::format("{}x{} on {}", picture.x, picture.y, screenHeight);
    const Rect panel = AreaOf("Panel");
    const Rect shown = AreaOf("Picture");
    const Rect body = AreaOf("Body");
    EXPECT_GE(panel.y, 0) << which;
    EXPECT_LE(AreaOf("Banner").YMax(), screenHeight) << which;
    EXPECT_GE(AreaOf("OK").y, panel.y) << which;
    EXPECT_LE(AreaOf("Buttons").YMax(), shown.y + 1) << which;
    EXPECT_LE(shown.YMax(), body.YMax() + 1) << which;
    EXPECT_GE(shown.x, body.x - 1) << which;
    EXPECT_LE(shown.XMax(), body.XMax() + 1) << which;
    EXPECT_LT(shown.height, picture.y) << which;
    EXPECT_NEAR(shown.width / shown.height, picture.x / picture.y, 0.01) << which;
    // The picture gives way before the words do: their line still shows.
    EXPECT_GE(AreaOf("Scroll").height, 40 - 1) << which;
    DestroyNow(canvas);
  }
}

// Only pictures scale: a box beside one, as an amount or a row of choices, keeps its size, since what it holds would
// not shrink with it.
TEST_F(LayoutTest, ADialogsBoxesKeepTheirSizesBesideAPictureThatScales) {
  Show(R"(
/Dialog:
  from: Kit/Dialog
  text: Once upon a time there was a puppy who loved muffins more than anything else in the world.
  /Panel/Body/Picture: {rect: {size: [600, 900]}, Image: {icon: 🧁}}
  /Panel/Body/Price: {from: Kit/Counter, icon: 💎, text: "25"}
  /Panel/Body/Choices: {from: Kit/Well, rect: {size: [700, 76]}}
  /Panel/Buttons/OK: {from: Kit/Button})");
  RunFrames();
  EXPECT_LT(AreaOf("Picture").height, 900);
  EXPECT_EQ(AreaOf("Price").Size(), Vector2(190, 56));
  EXPECT_EQ(AreaOf("Choices").Size(), Vector2(700, 76));
}

// In a row as in a column, a picture that scales keeps its shape: one taller than the row, or than its share of the
// row's length, is as much narrower as it is shorter.
TEST_F(LayoutTest, APictureThatScalesInARowKeepsItsShape) {
  const std::pair<const char*, Vector2> cases[] = {
      {"[200, 400]", {50, 100}}, {"[800, 100]", {500, 62.5f}}, {"[100, 50]", {100, 50}}};
  for (const auto& [picture, shown] : cases) {
    Show(fmt::format(R"(
/Row:
  rect: {{size: [500, 100]}}
  RowLayout: {{scalesPictures: true}}
  /Picture: {{rect: {{size: {}}}, Image: {{icon: 🧁}}}})",
                     picture));
    EXPECT_EQ(Get<UiRect>("Picture")->Size(), shown) << picture;
    DestroyNow(canvas);
  }
}

// A sheet already open when the window changes shape is laid out as one opened at the new size: it grows into the
// room of a taller screen and gives it back on a shorter one, rather than keep the height that it had.
TEST_F(LayoutTest, ASheetOpenWhenTheWindowChangesShapeFitsItsNewRoom) {
  const auto areas = [&] {
    std::vector<Rect> found;
    for (const char* name : {"Panel", "Banner", "Picture", "Scroll", "OK"}) found.push_back(AreaOf(name));
    return found;
  };
  const std::pair<int, int> sizes[] = {{1280, 720}, {1024, 768}};
  for (const char* picture : {"[600, 900]", "[200, 420]"}) {
    const std::string dialog = fmt::format(R"(
/Dialog:
  from: Kit/Dialog
  text: Once upon a time there was a puppy who loved muffins more than anything else in the world.
  /Panel/Body/Picture: {{rect: {{size: {}}}, Image: {{icon: 🧁}}}}
  /Panel/Buttons/OK: {{from: Kit/Button}})",
                                           picture);
    for (const auto& [from, to] : {std::pair(sizes[0], sizes[1]), std::pair(sizes[1], sizes[0])}) {
      Screen::SetSize(to.first, to.second);
      Show(dialog);
      RunFrames();
      const std::vector<Rect> fresh = areas();
      DestroyNow(canvas);

      Screen::SetSize(from.first, from.second);
      Show(dialog);
      RunFrames();
      Screen::SetSize(to.first, to.second);
      RunFrames();
      EXPECT_EQ(areas(), fresh) << picture << " from " << from.first << "x" << from.second;
      DestroyNow(canvas);
    }
  }
  Screen::SetSize(1280, 720);
}

TEST_F(LayoutTest, ADialogWithAShortTextShowsNoScrollBar) {
  Show(R"(/Dialog: {from: Kit/Dialog, text: "Would you like a snack?", /Panel/Buttons/OK: {from: Kit/Button}})");
  RunFrames();
  EXPECT_FALSE(Find("Bar")->IsActive());
  EXPECT_NEAR(AreaOf("Viewport").height, Get<Label>("Text")->TextArea().height, 8);
}

// A card that turns into a shorter view of itself, as a store turns into its sell view, is only as tall as what it
// shows, with the gap that it keeps under that; while a piece that stretches with it shows, it has its full height
// again. It grows about its top, from which the view hangs, and follows a view that grows of itself or a piece hung
// from its bottom, on a screen of either shape.
TEST_F(LayoutTest, AFitterToItsChildrenHoldsTheOnesThatShow) {
  Show(R"(
/Card:
  rect: {at: Top, width: 400, margin: [0, 30, 0, 170]}
  SizeFitter: {fit: Height, to: Children, padding: [0, 0, 0, 20]}
  /Title: {rect: {at: Top, size: [200, 40], offset: [0, -8]}}
  /Close: {rect: {at: TopRight, size: 60, offset: [20, 20]}}
  /Shelves: {rect: {margin: [10, 60, 10, 10]}}
  /View:
    active: false
    rect: {at: Top, size: [300, 0], offset: [0, -60]}
    ColumnLayout:
    SizeFitter: Height
    /Words: {Label: {text: Hi, size: 20}}
    /Box: {rect: {height: 176}}
  /Foot: {active: false, rect: {at: Bottom, size: [100, 300], offset: [0, 10]}})");
  const auto height = [&] {
    Ui::Settle();
    return Get<UiRect>("Card")->Height();
  };
  EXPECT_EQ(height(), 720 - 30 - 170);
  const auto show = [&](std::string_view name, bool shown) {
    Find(name)->SetActive(shown);
    RunFrames();
  };
  show("Shelves", false);
  show("View", true);
  EXPECT_EQ(height(), 60 + 24 + 176 + 20);
  EXPECT_EQ(AreaOf("Card").YMax(), 690);
  EXPECT_EQ(AreaOf("View").y - AreaOf("Card").y, 20);

  Get<Label>("Words")->SetText("A text that is much too long for one line of the view");
  EXPECT_EQ(height(), 60 + 48 + 176 + 20);
  show("Foot", true);
  EXPECT_EQ(height(), 300 + 10);
  EXPECT_EQ(AreaOf("Foot").y - AreaOf("Card").y, 10);

  Screen::SetSize(1024, 768);
  RunFrames();
  EXPECT_EQ(height(), 300 + 10);
  show("Foot", false);
  EXPECT_EQ(height(), 60 + 48 + 176 + 20);
  EXPECT_EQ(AreaOf("Card").YMax(), 768 - 30 * 0.8f);
  show("View", false);
  show("Shelves", true);
  EXPECT_EQ(height(), 960 - 30 - 170);
}

TEST_F(LayoutTest, AGridReflowsWhenItsWidthChanges) {
  Show(R"(
/Grid:
  rect: {at: TopLeft, size: [320, 0]}
  GridLayout: {cell: [100, 50], spacing: 10, align: TopLeft}
  SizeFitter: Height
  /Cell$n: {each: 5, Image: })");
  EXPECT_EQ(AreaOf("Cell5"), Rect(110, 610, 100, 50));
  Get<UiRect>("Grid")->SetWidth(319);
  EXPECT_EQ(AreaOf("Cell5"), Rect(0, 550, 100, 50));
  EXPECT_EQ(AreaOf("Grid").height, 170);
}

// A sign in the world stands where its scene or template puts it, turned and scaled as that says: at a scene's root or
// below a plain object, from a template of its own or written out, and also when it wakes after the scene has come in.
TEST_F(LayoutTest, ACanvasInTheWorldKeepsThePlaceItIsGiven) {
  const std::string sign =
      "{Canvas: {mode: World}, rect: {size: [200, 100]}, position: [3, 2, 5], rotation: [0, 30, 0], scale: 0.01, "
      "/Child: {rect: {size: 50}, position: [20, 10, 0]}}";
  content.Add("resources/Signs/Sign.yaml", sign);
  content.Add(
      "scenes/Signs.yaml",
      "/Sign: " + sign +
          "\n/Made: {from: Signs/Sign, position: [3, 2, 5]}\n/Plain: {from: Signs/Sign}\n/Off: {active: false, /In: " +
          sign + "}\n/Wrapped: {/In: " + sign + "}");
  Scenes::Load("Signs");
  RunFrames(3);
  for (const Weak<SceneObject>& root : Scenes::AllRoots()) {
    if (root->Name() == "Off") root->SetActive(true);
  }
  const Weak<SceneObject> loaded = SceneObject::Find("/Sign");
  const Weak<SceneObject> made = content.Instantiate(sign);
  RunFrames();
  for (const Weak<SceneObject>& object : {loaded, made, SceneObject::Find("/Made"), SceneObject::Find("/Plain"),
                                          SceneObject::Find("/Off/In"), SceneObject::Find("/Wrapped/In")}) {
    EXPECT_EQ(object->Position(), Vector3(3, 2, 5));
    EXPECT_NEAR(object->EulerAngles().y, 30, 1e-3);
    EXPECT_EQ(object->LocalScale(), Vector3::One() * 0.01f);
    EXPECT_EQ(object->GetComponent<UiRect>()->Size(), Vector2(200, 100));
    EXPECT_EQ(object->FindDescendant("Child")->LocalPosition(), Vector3(20, 10, 0));
  }
}

}  // namespace
}  // namespace pelluna
