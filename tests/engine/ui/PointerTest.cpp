#include "engine/render/Camera.h"
#include "engine/scene/HeldOff.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/Pointers.h"
#include "tests/engine/ui/UiTest.h"

namespace pelluna {
namespace {

std::string heard;

class Listener : public Component {
 protected:
  void Hear(const char* what) { heard += Object()->Name().Str() + "." + what + " "; }
};

class Presses : public Listener, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  void OnPointerDown(const Ref<PointerEvent>&) override { Hear("down"); }
  void OnPointerUp(const Ref<PointerEvent>&) override { Hear("up"); }
  void OnPointerClick(const Ref<PointerEvent>& event) override {
    Hear(event->used ? "usedClick" : event->clickCount > 1 ? "doubleClick" : "click");
    event->Use();
  }
};

/// What acts on a release alone, as a thing in the world does, and so asks whether the release counts as a click.
class Releases : public Listener, public PointerUpHandler {
 public:
  void OnPointerUp(const Ref<PointerEvent>& event) override { Hear(event->canClick ? "tap" : "letGo"); }
};

class Hovers : public Listener, public PointerEnterHandler, public PointerExitHandler {
 public:
  void OnPointerEnter(const Ref<PointerEvent>&) override { Hear("enter"); }
  void OnPointerExit(const Ref<PointerEvent>&) override { Hear("exit"); }
};

class Drags : public Listener, public PointerDragHandler, public PointerDropHandler {
 public:
  void OnBeginDrag(const Ref<PointerEvent>& event) override {
    Hear("begin");
    if (heir) event->dragged = heir;
  }
  void OnDrag(const Ref<PointerEvent>&) override { Hear("drag"); }
  void OnEndDrag(const Ref<PointerEvent>&) override { Hear("end"); }
  void OnDrop(const Ref<PointerEvent>&) override { Hear("drop"); }

  Weak<SceneObject> heir;
};

class Vanishes : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(const Ref<PointerEvent>&) override { DestroyNow(Object()); }
};

/// A window's button: a click closes the window at the end of the frame.
class Closes : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(const Ref<PointerEvent>&) override { Destroy(Object()->Parent()); }
};

/// Or hides it at once.
class Hides : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(const Ref<PointerEvent>&) override { Object()->Parent()->SetActive(false); }
};

/// Stands in for physics: everywhere, its object lies 5 metres from the main camera.
class Wall : public Component, public PointerHitSource {
 public:
  void OnEnable() override { Pointers::AddSource(this); }
  void CollectHits(Vector2, std::vector<PointerHit>& hits) override {
    hits.push_back({.object = Object(), .camera = Camera::Main(), .distance = 5});
  }
};

PELLUNA_COMPONENT(Presses);
PELLUNA_COMPONENT(Releases);
PELLUNA_COMPONENT(Hovers);
PELLUNA_COMPONENT(Drags);
PELLUNA_COMPONENT(Vanishes);
PELLUNA_COMPONENT(Wall);
PELLUNA_COMPONENT(Closes);
PELLUNA_COMPONENT(Hides);

class PointerTest : public UiTest {
 protected:
  PointerTest() { heard.clear(); }

  static std::string Heard() { return std::exchange(heard, {}); }

  static std::string HitsAt(Vector2 point = {640, 360}) {
    std::string names;
    for (const PointerHit& hit : Pointers::HitsAt(point)) names += hit.object->Name().Str() + " ";
    return names;
  }
};

TEST_F(PointerTest, HitsComeInTheReverseOfTheDrawingOrder) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  content.Instantiate("{name: Near, Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 2], Image: }");
  content.Instantiate("{name: Far, Canvas: {mode: OnCamera, planeDistance: 9}, Image: }");
  content.Instantiate("{name: Wall, Wall: }");
  content.Instantiate("{name: Middle, Canvas: {order: 5}, Image: }");
  Show(R"(
/Popup: {Canvas: {order: 9}, Image: }
/A: {Image: , /Child: {Image: }}
/B: {Canvas: , Image: }
/Text: {Label: Through}
/Off: {active: false, Image: })");
  EXPECT_EQ(HitsAt(), "Popup Middle B Child A Near Wall Far ");
  Find("A")->SetAsLastSibling();
  Get<Canvas>("Popup")->SetEnabled(false);
  EXPECT_EQ(HitsAt({10, 10}), "Middle Child A B Wall Far ");
}

// What a label floating in the world keeps clear of: where a tap would reach the interface, not where it shows words
// that let taps through, nor anywhere while a screen of higher order hides it all.
TEST_F(PointerTest, ACanvasTellsWhereOnTheScreenItTakesThePointer) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  const auto sign = content.Instantiate("{Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 2], Image: }");
  Show(R"(
/Button: {rect: {at: BottomLeft, size: [100, 50], margin: 0}, Image: }
/Text: {Label: Through}
/Off: {active: false, Image: })");
  EXPECT_EQ(canvas->GetComponent<Canvas>()->PointerAreas(), (std::vector<Rect>{{0, 0, 100, 50}}));
  EXPECT_TRUE(sign->GetComponent<Canvas>()->PointerAreas().empty());
  content.Instantiate("{Canvas: {order: 9, hidesScreen: true}, Image: }");
  EXPECT_TRUE(canvas->GetComponent<Canvas>()->PointerAreas().empty());
}

TEST_F(PointerTest, ACanvasInTheWorldShowsOnlyWhileACameraTakesItsLayer) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: {cullingMask: -1048577}}");
  const auto sign = content.Instantiate(
      "{name: Sign, layer: InWorldUI, Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 2], Image: }");
  EXPECT_FALSE(Ui::VisibleArea(sign));
  EXPECT_EQ(HitsAt(), "");
  const auto signs = content.Instantiate("{name: Signs, Camera: {depth: 1, clear: Nothing, cullingMask: 1048576}}");
  EXPECT_TRUE(Ui::VisibleArea(sign));
  signs->GetComponent<Camera>()->SetEnabled(false);
  EXPECT_FALSE(Ui::VisibleArea(sign));
}

// Only what lies between the camera's clip planes is drawn: a sign past the far plane does not show, nor one nearer
// than the near plane, and of a board that lies along the ground out past the far plane only what lies before it
// shows, up to where the far plane, 50 ahead, cuts it 5 below the eye.
TEST_F(PointerTest, ACanvasInTheWorldShowsOnlyBetweenTheClipPlanes) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: {nearClip: 1, farClip: 50}}");
  const auto far = content.Instantiate("{Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 60], Image: }");
  const auto near = content.Instantiate("{Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 0.5], Image: }");
  const auto board = content.Instantiate(
      "{Canvas: {mode: World}, rect: {size: [20, 100]}, position: [0, -5, 55], rotation: [90, 0, 0], Image: }");
  EXPECT_FALSE(Ui::VisibleArea(far));
  EXPECT_FALSE(Ui::VisibleArea(near));
  ASSERT_TRUE(Ui::VisibleArea(board));
  EXPECT_NEAR(Ui::VisibleArea(board)->YMax(), 360 * (1 - 0.1f / std::tan(Math::kDegToRad * 30)), 1);
  EXPECT_EQ(Ui::VisibleArea(board)->y, 0);
}

// A canvas in the world is hit where the camera that draws it shows it: a camera that draws only the signs, from a
// metre to the right of the main one, shows this sign left of the middle; a close-up in the right half of the screen
// shows the mark larger there, over the main camera's picture, while the left half still shows the main camera's.
TEST_F(PointerTest, ACanvasInTheWorldIsHitWhereTheCameraThatDrawsItShowsIt) {
  const auto through = [](Vector2 point) {
    std::string names;
    for (const PointerHit& hit : Pointers::HitsAt(point))
      names += hit.object->Name().Str() + "@" + (hit.camera ? hit.camera->Object()->Name().Str() : "") + " ";
    return names;
  };
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: {cullingMask: -1048577}}");
  const auto sign = content.Instantiate(
      "{name: Sign, layer: InWorldUI, Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 2], Image: }");
  const auto signs = content.Instantiate(
      "{name: Signs, position: [1, 0, 0], Camera: {depth: 1, clear: Nothing, cullingMask: 1048576}}");
  EXPECT_EQ(through({328, 360}), "Sign@Signs ");
  EXPECT_EQ(through({640, 360}), "");
  EXPECT_NEAR(Ui::VisibleArea(sign)->Center().x, 328, 2);
  DestroyNow(signs);
  DestroyNow(sign);

  content.Instantiate(
      "{name: Mark, Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 2], Image: , /Inner: {rect: {size: 0.2}, "
      "Image: }}");
  content.Instantiate("{name: CloseUp, position: [0, 0, 1], Camera: {depth: 1, viewport: [0.5, 0, 0.5, 1]}}");
  EXPECT_EQ(through({1100, 360}), "Mark@CloseUp ");
  EXPECT_EQ(through({960, 360}), "Inner@CloseUp Mark@CloseUp ");
  EXPECT_EQ(through({700, 360}), "Mark@CloseUp ");
  EXPECT_EQ(through({500, 360}), "Mark@Eye ");
  EXPECT_EQ(through({400, 360}), "");
}

// A slider on a canvas in the world follows the pointer as the camera that shows it there draws it, though a close-up
// that draws later fills the right half of the screen and shows the slider there too. Where the close-up looks away,
// the slider shows where the main camera draws it.
TEST_F(PointerTest, ADragOnACanvasInTheWorldGoesThroughTheCameraThatShowsItThere) {
  const auto eye = content.Instantiate("{name: Eye, tag: MainCamera, Camera: }")->GetComponent<Camera>();
  const auto bar = content.Instantiate(
      "{name: Bar, Canvas: {mode: World}, rect: {size: [1, 0.2]}, position: [-0.6, 0, 2], Image: , Slider: }");
  const auto closeUp =
      content.Instantiate("{name: CloseUp, position: [0, 0, 1], Camera: {depth: 1, viewport: [0.5, 0, 0.5, 1]}}");
  const auto at = [&](float fraction) { return eye->WorldToScreenPoint({-1.1f + fraction, 0, 2}).XY(); };
  PressAt(at(0.25f));
  EXPECT_NEAR(bar->GetComponent<Slider>()->Value(), 0.25f, 0.01f);
  MoveTo(at(0.75f));
  Release();
  EXPECT_NEAR(bar->GetComponent<Slider>()->Value(), 0.75f, 0.01f);

  closeUp->SetPosition({5, 0, 1});
  const std::optional<Rect> shown = Ui::VisibleArea(bar);
  ASSERT_TRUE(shown);
  EXPECT_NEAR(shown->x, at(0).x, 1);
  EXPECT_NEAR(shown->XMax(), at(1).x, 1);
}

// Pressed where the close-up shows it, the slider follows the pointer through the close-up also once the pointer has
// come over the main camera's picture, which shows the slider elsewhere.
TEST_F(PointerTest, ADragOnACanvasInTheWorldKeepsToTheCameraThatItsPressWentThrough) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  const auto bar = content.Instantiate(
      "{name: Bar, Canvas: {mode: World}, rect: {size: [1, 0.2]}, position: [-0.6, 0, 2], Image: , Slider: }");
  const auto closeUp =
      content.Instantiate("{name: CloseUp, position: [0, 0, 1], Camera: {depth: 1, viewport: [0.5, 0, 0.5, 1]}}")
          ->GetComponent<Camera>();
  // The bar runs from x = -1.1 to -0.1, one metre in front of the close-up.
  const auto through = [&](Vector2 point) { return closeUp->ScreenToWorldPoint({point.x, point.y, 1}).x + 1.1f; };
  const Vector2 press = closeUp->WorldToScreenPoint({-0.4f, 0, 2}).XY();
  ASSERT_GT(press.x, 640);
  PressAt(press);
  EXPECT_NEAR(bar->GetComponent<Slider>()->Value(), 0.7f, 0.01f);
  const Vector2 over(600, 360);
  MoveTo(over);
  EXPECT_NEAR(bar->GetComponent<Slider>()->Value(), through(over), 0.01f);
  Release();
  EXPECT_NEAR(bar->GetComponent<Slider>()->Value(), through(over), 0.01f);
}

// A camera that draws later and clears colour over part of the screen hides there what an earlier one shows of a canvas
// in the world, though it draws nothing of the canvas: a press there misses it, and it shows only beside that part. One
// that clears only depth, or nothing, hides nothing.
TEST_F(PointerTest, ACameraThatClearsColourLaterHidesACanvasInTheWorldWhereItDraws) {
  const auto through = [](Vector2 point) {
    std::string names;
    for (const PointerHit& hit : Pointers::HitsAt(point))
      names += hit.object->Name().Str() + "@" + (hit.camera ? hit.camera->Object()->Name().Str() : "") + " ";
    return names;
  };
  const auto eye = content.Instantiate("{name: Eye, tag: MainCamera, Camera: }")->GetComponent<Camera>();
  const auto mark =
      content.Instantiate("{name: Mark, Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 2], Image: }");
  const float left = eye->WorldToScreenPoint({-0.5f, 0, 2}).x, right = eye->WorldToScreenPoint({0.5f, 0, 2}).x;
  const struct {
    const char* clear;
    bool hides;
  } cases[] = {{"Sky", true}, {"Color", true}, {"Depth", false}, {"Nothing", false}};
  for (const auto& c : cases) {
    const auto cover = content.Instantiate(fmt::format(
        "{{name: Cover, Camera: {{depth: 1, viewport: [0.5, 0, 0.5, 1], cullingMask: 0, clear: {}}}}}", c.clear));
    EXPECT_EQ(through({700, 360}), c.hides ? "" : "Mark@Eye ") << c.clear;
    EXPECT_EQ(through({560, 360}), "Mark@Eye ") << c.clear;
    const std::optional<Rect> shown = Ui::VisibleArea(mark);
    ASSERT_TRUE(shown) << c.clear;
    EXPECT_NEAR(shown->x, left, 1) << c.clear;
    EXPECT_NEAR(shown->XMax(), c.hides ? 640 : right, 1) << c.clear;
    DestroyNow(cover);
  }

  content.Instantiate("{name: Cover, Camera: {depth: 1, cullingMask: 0}}");
  EXPECT_EQ(through({560, 360}), "");
  EXPECT_FALSE(Ui::VisibleArea(mark));
}

// Seen through a camera and then set in the world, a canvas stays where it was seen, at the size it had there.
TEST_F(PointerTest, ACanvasSetInTheWorldAtRunTimeStaysWhereItWasSeen) {
  content.Instantiate("{name: Eye, tag: MainCamera, position: [1, 2, -3], rotation: [10, 20, 0], Camera: }");
  const auto sign = content.Instantiate(
      "{name: Sign, Canvas: {mode: OnCamera, planeDistance: 5}, /Dot: {rect: {at: TopRight, size: 100, margin: 20}, "
      "Image: }}");
  const Rect seen = sign->FindChild("Dot")->GetComponent<UiRect>()->ScreenArea();
  const Vector3 position = sign->Position(), scale = sign->LocalScale();
  const Quaternion rotation = sign->Rotation();
  sign->GetComponent<Canvas>()->SetMode(CanvasMode::World);
  RunFrames();
  EXPECT_LT(Vector3::Distance(sign->Position(), position), 1e-4f);
  EXPECT_LT(Vector3::Distance(sign->Rotation() * Vector3::Forward(), rotation * Vector3::Forward()), 1e-4f);
  EXPECT_LT(Vector3::Distance(sign->Rotation() * Vector3::Up(), rotation * Vector3::Up()), 1e-4f);
  EXPECT_EQ(sign->LocalScale(), scale);
  const Rect now = sign->FindChild("Dot")->GetComponent<UiRect>()->ScreenArea();
  EXPECT_LT(Vector2::Distance(now.Min(), seen.Min()), 0.5f);
  EXPECT_LT(Vector2::Distance(now.Max(), seen.Max()), 0.5f);
  EXPECT_THAT(HitsAt(seen.Center()), ::testing::StartsWith("Dot"));
}

// What the game reckons of a canvas in the world on the screen goes through the camera that shows it there, as a press
// does: the close-up while it has the mark in view, the main camera once the close-up looks away.
TEST_F(PointerTest, ACanvasInTheWorldIsPlacedOnTheScreenThroughTheCameraThatShowsIt) {
  const auto eye = content.Instantiate("{name: Eye, tag: MainCamera, Camera: }")->GetComponent<Camera>();
  const auto mark =
      content.Instantiate("{name: Mark, Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 2], Image: }");
  const auto closeUp =
      content.Instantiate("{name: CloseUp, position: [0, 0, 1], Camera: {depth: 1, viewport: [0.5, 0, 0.5, 1]}}");
  const Weak<Canvas> canvas = mark->GetComponent<Canvas>();
  const auto near = [](Vector2 a, Vector2 b) { return Vector2::Distance(a, b) < 1; };
  for (const Vector3 at : {Vector3(0, 0, 1), Vector3(5, 0, 1)}) {
    closeUp->SetPosition(at);
    const Weak<Camera> shows = at.x == 0 ? closeUp->GetComponent<Camera>() : eye;
    const Rect area = mark->GetComponent<UiRect>()->ScreenArea();
    EXPECT_TRUE(near(area.Min(), shows->WorldToScreenPoint({-0.5f, -0.5f, 2}).XY())) << at.x;
    EXPECT_TRUE(near(area.Max(), shows->WorldToScreenPoint({0.5f, 0.5f, 2}).XY())) << at.x;
    EXPECT_TRUE(near(canvas->WorldToScreen({0, 0, 2}), shows->WorldToScreenPoint({0, 0, 2}).XY())) << at.x;
    // Looking away, the close-up still clears the right half of the screen, which hides that half of the mark.
    const Rect visible = area.Intersection(at.x == 0 ? shows->PixelRect() : Rect(0, 0, 640, 720));
    EXPECT_EQ(Ui::VisibleArea(mark), visible) << at.x;
    EXPECT_THAT(HitsAt(visible.Center()), ::testing::StartsWith("Mark")) << at.x;
  }
}

TEST_F(PointerTest, MasksGroupsAndTransformsDecideWhatIsHit) {
  Show(R"(
/Window: {rect: {size: 100}, Mask: , /Clipped: {rect: {size: 500}, Image: }}
/Hole: {rect: {size: 100}, Image: , Mask: Hole, /Shade: {rect: {size: 500}, Image: }}
/Group: {AlphaGroup: {hittable: false}, /Member: {rect: {at: BottomLeft, size: 10}, Image: }}
/Mirrored: {rect: {at: TopRight, size: 100, offset: [-100, 0]}, scale: [-1, 1], Image: }
/Turned: {rect: {at: Left, size: [200, 10], offset: [50, 0]}, rotation: [0, 0, 90], Image: }
/Nothing: {scale: 0, Image: })");
  EXPECT_EQ(HitsAt(), "Clipped ");
  EXPECT_EQ(HitsAt({700, 360}), "Shade ");
  EXPECT_EQ(HitsAt({1230, 700}), "Mirrored ");
  EXPECT_EQ(HitsAt({1130, 700}), "");
  EXPECT_EQ(HitsAt({50, 500}), "Turned ");
  EXPECT_EQ(HitsAt({5, 5}), "");
  Get<AlphaGroup>("Group")->SetHittable(true);
  EXPECT_EQ(HitsAt({5, 5}), "Member ");
}

// A hit test that follows another within a frame sees what moved in between, in any canvas, however it moved.
TEST_F(PointerTest, AHitTestSeesWhatMovedSinceTheLastOne) {
  Show(R"(
/A: {rect: {size: 100}, Image: }
/Other: {Canvas: {order: 1}, /B: {rect: {size: [300, 20]}, Image: }})");
  EXPECT_EQ(HitsAt({740, 360}), "B ");
  EXPECT_EQ(HitsAt({740, 360}), "B ");
  Find("B")->SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(HitsAt({740, 360}), "");
  EXPECT_EQ(HitsAt(), "B A ");
  Find("A")->SetLocalPosition({300, 0, 0});
  EXPECT_EQ(HitsAt(), "B ");
  EXPECT_EQ(HitsAt({940, 360}), "A ");
  Find("A")->SetLocalScale({0, 0, 0});
  EXPECT_EQ(HitsAt({940, 360}), "");
}

// A canvas that stands alone inside one seen through a camera is hit as an overlay of its order, over a window of a
// lower one, while the rest of its screen stays under the window.
TEST_F(PointerTest, ACanvasThatStandsAloneIsHitAsAScreenOfItsOrder) {
  content.Instantiate("{from: Kit/UiCamera, tag: MainCamera}");
  canvas = content.Instantiate(R"(
name: Hud
layer: UI
Canvas: {mode: OnCamera}
Image:
/Slot:
  rect: {at: Top, size: [200, 100], offset: [0, -50]}
  Canvas: {order: 500, standsAlone: true}
  /Note: {Image: , Presses: , /Inner: {rect: {size: 20}, Canvas: , Image: }})");
  content.Instantiate("{name: Window, Canvas: {order: 100}, /Sheet: {rect: {size: [600, 720]}, Image: }}");
  RunFrames();
  EXPECT_EQ(HitsAt({640, 620}), "Inner Note Sheet Hud ");
  EXPECT_EQ(HitsAt({600, 620}), "Note Sheet Hud ");
  Click("Note");
  EXPECT_EQ(Heard(), "Note.down Note.up Note.click ");
  // Its own screen's hit tests find it too.
  std::string inHud;
  for (const PointerHit& hit : canvas->GetComponent<Canvas>()->HitsAt({600, 620}))
    inHud += hit.object->Name().Str() + " ";
  EXPECT_EQ(inHud, "Note Hud ");

  // Told while it is switched off, it is hit with its screen again once it is switched on.
  const Weak<Canvas> slot = Get<Canvas>("Slot");
  slot->SetEnabled(false);
  slot->SetStandsAlone(false);
  slot->SetEnabled(true);
  EXPECT_EQ(HitsAt({600, 620}), "Sheet Note Hud ");
}

// An inner canvas held off for a while, as words hidden under the interface, is left out by the one around it until it
// is let go, as if it were switched off.
TEST_F(PointerTest, AnInnerCanvasHeldOffIsLeftOutUntilLetGo) {
  content.Instantiate("{from: Kit/UiCamera, tag: MainCamera}");
  canvas = content.Instantiate(R"(
name: Hud
layer: UI
Canvas: {mode: OnCamera}
Image:
/Note: {rect: {size: 200}, Image: , /Inner: {rect: {size: 20}, Canvas: , Image: }})");
  RunFrames();
  EXPECT_EQ(HitsAt({640, 360}), "Inner Note Hud ");
  HoldOff(*Get<Canvas>("Inner"), true);
  RunFrames();
  EXPECT_EQ(HitsAt({640, 360}), "Note Hud ");
  HoldOff(*Get<Canvas>("Inner"), false);
  RunFrames();
  EXPECT_EQ(HitsAt({640, 360}), "Inner Note Hud ");
}

TEST_F(PointerTest, ALayoutTakesThePointerBetweenAndAroundWhatItPlacesButNoFurther) {
  // A bar of two buttons 100 wide, 20 apart, with 10 of padding, at the left of a row 600 wide; a label sticks out of
  // the second button. A column holds only labels.
  Show(R"(
/Bar:
  rect: {at: BottomLeft, size: [600, 80]}
  RowLayout: {spacing: 20, padding: 10, align: Left}
  /One: {rect: {size: [100, 60]}, Image: }
  /Two: {rect: {size: [100, 60]}, Image: , /Tag: {rect: {at: Top, size: [160, 20], offset: [0, 30]}, Label: {text: Tag, hittable: true}}}
/Words: {rect: {at: TopLeft, size: [300, 200]}, ColumnLayout: {spacing: 40}, /A: {Label: A}, /B: {Label: B}})");
  const struct {
    Vector2 point;
    const char* hits;
  } cases[] = {
      {{60, 40}, "One Bar "},                    // on a button
      {{120, 40}, "Bar "},                       // in the gap between them
      {{5, 5}, "Bar "},                          // in the padding
      {{250, 90}, "Tag Bar "},                   // on what sticks out of a button
      {{235, 5}, "Bar "},                        // in the padding below the second button
      {{285, 40}, ""},                           // beyond the padding, where the row has nothing
      {{500, 40}, ""},         {{20, 700}, ""},  // a column of labels takes no taps
  };
  for (const auto& [point, hits] : cases) EXPECT_EQ(HitsAt(point), hits) << point.x << "," << point.y;

  // Changes that move nothing still change what is hit.
  Get<Layout>("Bar")->SetPadding({10, 10, 60, 10});
  EXPECT_EQ(HitsAt({285, 40}), "Bar ");
  Get<Graphic>("A")->SetHittable(true);
  EXPECT_EQ(HitsAt({20, 700}), "A Words ");

  Find("One")->SetActive(false);
  Find("Two")->SetActive(false);
  EXPECT_EQ(HitsAt({60, 40}), "");
}

TEST_F(PointerTest, AClickReachesEveryHandlerOfTheNearestObjectThatHasOne) {
  Show("/Outer: {Presses: , Hovers: , /Box: {Presses: , Presses#2: , Hovers: , /Icon: {rect: {size: 100}, Image: }}}");
  Click("Icon");
  EXPECT_EQ(Heard(), "Box.enter Outer.enter Box.down Box.down Box.up Box.up Box.click Box.usedClick ");
  EXPECT_TRUE(Pointers::IsOverInterface());

  Get<Presses>("Box")->SetEnabled(false);
  Click("Icon");
  RunSeconds(0.5f);
  Click("Icon");
  EXPECT_EQ(Heard(), "Box.down Box.up Box.doubleClick Box.down Box.up Box.click ");

  PressAt({640, 360});
  MoveTo({5, 5});
  Release();
  EXPECT_EQ(Heard(), "Box.down Box.exit Outer.exit Box.up ");
  EXPECT_FALSE(Pointers::IsOverInterface());
}

TEST_F(PointerTest, OnlyQuickPressesOnOneSpotOfAnObjectCountAsOneDoubleClick) {
  // A large object, as the ground is: quick taps far apart on it are two taps.
  Show("/Ground: {rect: {size: [1200, 600]}, Image: , Presses: }");
  const auto tap = [](Vector2 point) {
    PressAt(point);
    Release();
  };
  tap({100, 100});
  tap({104, 100});
  EXPECT_EQ(Heard(), "Ground.down Ground.up Ground.click Ground.down Ground.up Ground.doubleClick ");
  RunSeconds(0.5f);
  tap({100, 100});
  tap({700, 400});
  EXPECT_EQ(Heard(), "Ground.down Ground.up Ground.click Ground.down Ground.up Ground.click ");
}

// A child taps twice on a window's button, and the first tap closes the window: the second was meant for the button,
// not for the world that the window uncovered, and so is a third. A later tap there reaches the world, and so does a
// quick one elsewhere.
TEST_F(PointerTest, AQuickTapAgainOnAButtonThatClosedItsWindowDoesNotReachTheWorldBehind) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  content.Instantiate("{name: Ground, Wall: , Presses: }");
  const auto tap = [](Vector2 point) {
    PressAt(point);
    Release();
  };
  for (const std::string closer : {"Closes", "Hides"}) {
    Show("/Window: {rect: {size: 300}, Image: , /Button: {rect: {size: 60}, Image: , " + closer + ": }}");
    tap({640, 360});
    EXPECT_FALSE(Find("Window") && Find("Window")->IsActive()) << closer;
    tap({642, 360});
    tap({640, 361});
    EXPECT_EQ(Heard(), "") << closer;
    RunSeconds(0.5f);
    tap({640, 360});
    EXPECT_EQ(Heard(), "Ground.down Ground.up Ground.click ") << closer;

    Show("/Window: {rect: {size: 300}, Image: , /Button: {rect: {size: 60}, Image: , " + closer + ": }}");
    tap({640, 360});
    tap({300, 100});
    EXPECT_EQ(Heard(), "Ground.down Ground.up Ground.click ") << closer;
    RunSeconds(0.5f);
  }
}

TEST_F(PointerTest, ADropComesBeforeTheEndOfTheDragAndThereIsNoClick) {
  Show(R"(
/Tile: {rect: {size: 100}, Image: , Presses: , Drags: }
/Slot: {rect: {at: BottomLeft, size: 100}, Image: , Drags: })");
  PressAt({640, 360});
  MoveTo({645, 360});
  EXPECT_EQ(Heard(), "Tile.down ");
  MoveTo({660, 360});
  MoveTo({50, 50});
  Release();
  EXPECT_EQ(Heard(), "Tile.begin Tile.drag Tile.drag Tile.up Slot.drop Tile.end ");

  Get<Drags>("Tile")->heir = Find("Slot");
  PressAt({640, 360});
  MoveTo({900, 360});
  Release();
  EXPECT_EQ(Heard(), "Tile.down Tile.begin Tile.up Slot.drag Slot.end ");
}

TEST_F(PointerTest, FingersAreSeparatePointersAndLeaveNoHoverBehind) {
  Show(R"(
/A: {rect: {at: Left, width: 100}, Image: , Presses: , Hovers: }
/B: {rect: {at: Right, width: 100}, Image: , Presses: })");
  Post(input_event::FingerChanged{0, {50, 50}, true});
  Post(input_event::FingerChanged{1, {1250, 50}, true});
  Post(input_event::FingerChanged{0, {50, 50}, false});
  Post(input_event::FocusLost{});
  RunFrames(3);
  EXPECT_EQ(Heard(), "A.enter A.down B.down A.up A.click A.exit B.up ");
  EXPECT_FALSE(Pointers::IsOverInterface());
}

// A pinch by a door: neither finger taps the world under it, whichever lifts first and however little they moved.
// A press that wobbles a hair before it is let go is still a tap; one that went further and came back is not.
TEST_F(PointerTest, AReleaseCountsAsAClickAfterAWobbleButNotAfterAMove) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  content.Instantiate("{name: Door, Wall: , Releases: }");
  PressAt({600, 360});
  MoveTo({603, 362});
  MoveTo({598, 359});
  Release();
  PressAt({600, 360});
  MoveTo({640, 360});
  MoveTo({600, 360});
  Release();
  EXPECT_EQ(Heard(), "Door.tap Door.letGo ");
}

TEST_F(PointerTest, FingersOfAGestureTapNothingInTheWorld) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  content.Instantiate("{name: Door, Wall: , Presses: }");
  using input_event::FingerChanged;
  Post(FingerChanged{0, {600, 360}, true});
  Post(FingerChanged{1, {680, 360}, true});
  RunFrames(2);
  Post(FingerChanged{0, {598, 360}, true});
  Post(FingerChanged{1, {682, 360}, true});
  Post(FingerChanged{1, {682, 360}, false});
  RunFrames(3);
  Post(FingerChanged{0, {598, 360}, false});
  RunFrames(2);
  EXPECT_EQ(Heard(), "Door.down Door.down Door.up Door.up ");

  // A second finger that lands while the first is held takes the tap from it as well.
  Post(FingerChanged{0, {600, 360}, true});
  RunFrames(2);
  Post(FingerChanged{1, {680, 360}, true});
  Post(FingerChanged{1, {680, 360}, false});
  Post(FingerChanged{0, {600, 360}, false});
  RunFrames(3);
  EXPECT_EQ(Heard(), "Door.down Door.down Door.up Door.up ");

  // Alone again, a finger taps.
  RunSeconds(0.5f);
  Post(FingerChanged{2, {600, 360}, true});
  Post(FingerChanged{2, {600, 360}, false});
  RunFrames(2);
  EXPECT_EQ(Heard(), "Door.down Door.up Door.click ");
}

TEST_F(PointerTest, AHandlerMayDestroyItsObject) {
  Show("/Box: {Image: , Vanishes: , Presses: , Drags: }");
  PressAt({640, 360});
  MoveTo({700, 360});
  Release();
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(HitsAt(), "");
}

}  // namespace
}  // namespace pelluna
