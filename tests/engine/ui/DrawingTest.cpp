#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/HeldOff.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/GraphicEffect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/pointer/Pointers.h"
#include "tests/engine/ui/UiTest.h"

namespace pelluna {
namespace {

class DrawingTest : public UiTest {
 protected:
  /// The initial of the colour at each point: Red, Green, Blue, White, or '-' for anything else.
  static std::string ColorsAt(std::initializer_list<Vector2> points) {
    const Picture screen = Graphics::CaptureScreen();
    std::string initials;
    for (const Vector2 point : points) {
      const Color32 pixel = screen.At(static_cast<int>(point.x), static_cast<int>(point.y));
      initials += "-BG-R--W"[(pixel.r > 200) * 4 + (pixel.g > 200) * 2 + (pixel.b > 200)];
    }
    return initials;
  }
};

TEST_F(DrawingTest, MasksCutWhatIsBelowThemAndNothingElse) {
  Show(R"(
Image:
/Box: {rect: {at: BottomLeft, size: 100}, Mask: , /Red: {rect: {margin: -50}, Image: {color: ff0000}}}
/Disc:
  rect: {size: 200}
  Panel: {radius: 100}
  Mask: Graphic
  /Hole: {rect: {size: 50}, Image: , Mask: Hole, /Green: {rect: {size: 400}, Image: {color: 00ff00}}}
/After: {rect: {at: Top, size: [10, 500]}, Image: {color: 0000ff}})");
  EXPECT_EQ(ColorsAt({{90, 90}, {110, 90}}), "RW");
  EXPECT_EQ(ColorsAt({{660, 360}, {730, 360}, {730, 450}}), "WGW");
  EXPECT_EQ(ColorsAt({{640, 360}, {640, 420}, {640, 600}}), "BBB");
}

// A panel that pops in is drawn smaller than it is laid out, and the masks inside it cut where they are drawn.
TEST_F(DrawingTest, AMaskInAPanelDrawnSmallerCutsWhereItIsDrawn) {
  Show(R"(
Image:
/Panel:
  rect: {size: 400}
  PopIn: {seconds: 1000}
  /Window: {rect: {size: 200}, Mask: , /Red: {rect: {size: 600}, Image: {color: ff0000}}})");
  // At four fifths of its size the window spans 160 pixels about the middle of the screen.
  EXPECT_EQ(ColorsAt({{700, 360}, {730, 360}, {640, 290}, {640, 270}, {550, 360}}), "RWRWW");
}

// Where a panel that pops in is drawn reads back at its size of the moment, also for what it holds and what its mask
// lets show of that, while it is laid out at its full size.
TEST_F(DrawingTest, WhatIsDrawnSmallerReadsBackWhereItIsDrawn) {
  Show(R"(
/Panel:
  rect: {size: 400}
  PopIn: {seconds: 1000}
  Mask:
  /Wide: {rect: {size: [600, 100]}, Image: })");
  const auto rounded = [](std::optional<Rect> area) {
    return area ? Rect(Math::Round(area->x), Math::Round(area->y), Math::Round(area->width), Math::Round(area->height))
                : Rect();
  };
  EXPECT_EQ(rounded(Ui::VisibleArea(Find("Panel"))), Rect(440, 160, 400, 400));
  EXPECT_EQ(rounded(Ui::VisibleArea(Find("Wide"))), Rect(440, 310, 400, 100));
  EXPECT_EQ(rounded(Ui::DrawnArea(Find("Panel"))), Rect(480, 200, 320, 320));
  EXPECT_EQ(rounded(Ui::DrawnArea(Find("Wide"))), Rect(480, 320, 320, 80));
  EXPECT_EQ(rounded(Ui::DrawnArea(Find("Wide"), Rect(-50, -50, 100, 100))), Rect(600, 320, 80, 80));
}

// What a text draws reaches past the box of its letters by its outline each way and by its shadow, cast by the outlined
// letters, below; switched off, they draw nothing there.
TEST_F(DrawingTest, AWordDrawsItsOutlineAndItsShadowRoundTheBoxOfItsLetters) {
  Show(R"(
/Word:
  rect: {size: [400, 80]}
  Label: {text: Hello, size: 40}
  UiOutline: {width: 5}
  UiShadow: {offset: [0, -4]})");
  const Weak<Label> word = Get<Label>("Word");
  const Rect letters = word->TextArea();
  EXPECT_EQ(word->InkArea(), Rect(letters.x - 5, letters.y - 9, letters.width + 10, letters.height + 14));
  Get<UiShadow>("Word")->SetEnabled(false);
  EXPECT_EQ(word->InkArea(), Rect(letters.x - 5, letters.y - 5, letters.width + 10, letters.height + 10));
  Get<UiOutline>("Word")->SetEnabled(false);
  EXPECT_EQ(word->InkArea(), letters);
  // On the screen, through the canvas, as the box of the letters is read.
  Get<UiOutline>("Word")->SetEnabled(true);
  EXPECT_NEAR(Ui::VisibleArea(Find("Word"), word->InkArea())->width, Ui::VisibleArea(Find("Word"), letters)->width + 10,
              0.01f);
}

TEST_F(DrawingTest, AFillShowsItsShareOfTheImage) {
  Show("/Pie: {rect: {size: 200}, Image: {color: ff0000}}");
  const std::tuple<FillMode, float, const char*> cases[] = {{FillMode::FromLeft, 0.5f, "--RR"},
                                                            {FillMode::FromTop, 0.5f, "R--R"},
                                                            {FillMode::Clockwise, 0.25f, "R---"},
                                                            {FillMode::Clockwise, 0.75f, "RRR-"},
                                                            {FillMode::CounterClockwise, 0.75f, "-RRR"},
                                                            {FillMode::Clockwise, 7, "RRRR"},
                                                            {FillMode::Clockwise, -1, "----"}};
  for (const auto& [mode, fill, quarters] : cases) {
    Get<Image>("Pie")->SetFillMode(mode);
    Get<Image>("Pie")->SetFill(fill);
    EXPECT_EQ(ColorsAt({{690, 410}, {690, 310}, {590, 310}, {590, 410}}), quarters) << EnumName(mode) << fill;
  }
}

// A clear panel with a border marks what is picked: its ring shows, and what lies under its middle shows through.
TEST_F(DrawingTest, AClearPanelDrawsItsBorderAsARing) {
  Show("Image:\n/Ring: {rect: {size: 200}, Panel: {color: clear, radius: 40, border: 10, borderColor: ff0000}}");
  // The panel spans 540 to 740 across and 260 to 460 down. At its upper left: the middle of its left side, its
  // middle, just outside it, the ring and the middle of the hole on the corner's diagonal, and the corner's tip.
  const Vector2 points[] = {{545, 360}, {640, 360}, {535, 360}, {555, 275}, {566, 286}, {543, 263}};
  const std::tuple<Color, float, const char*> cases[] = {{Color::Clear(), 40, "RWWRWW"},
                                                         {Color::White().WithAlpha(0), 40, "RWWRWW"},
                                                         {Color::Clear(), 0, "RWWWWR"},
                                                         {Color::Clear(), 6, "RWWWWR"},
                                                         {Color::Hex(0x00ff00), 40, "RGWRGW"}};
  for (const auto& [fill, radius, seen] : cases) {
    Get<Panel>("Ring")->SetColor(fill);
    Get<Panel>("Ring")->SetRadius(radius);
    EXPECT_EQ(ColorsAt({points[0], points[1], points[2], points[3], points[4], points[5]}), seen)
        << fill.ToHex(true) << " " << radius;
  }
}

TEST_F(DrawingTest, ASlicedSpriteKeepsItsBordersAndAnyOtherMayKeepItsShape) {
  Picture picture(40, 40, {0, 255, 0, 255});
  picture.Paste(Picture(40, 10, {0, 0, 255, 255}), 0, 30);
  picture.Paste(Picture(10, 40, {255, 0, 0, 255}), 0, 0);
  const Ref<Sprite> sprite = New<Sprite>(New<Texture>(picture, TextureOptions{.filter = TextureFilter::Nearest}));
  sprite->border = {10, 0, 0, 10};
  Show("/Frame: {rect: {at: BottomLeft, size: [400, 200]}, Image: {preserveAspect: true}}");
  Get<Image>("Frame")->SetSprite(sprite);
  EXPECT_EQ(ColorsAt({{8, 100}, {12, 100}, {390, 188}, {390, 192}}), "RGGB");
  Get<Image>("Frame")->SetSliced(false);
  EXPECT_EQ(ColorsAt({{90, 100}, {140, 100}, {290, 140}, {290, 160}}), "-RGB");
}

TEST_F(DrawingTest, BatchingKeepsTheOrderOfWhatOverlaps) {
  Show(R"(
GridLayout: {cell: 100, spacing: 20, align: BottomLeft}
/Tile$n: {each: 10, Image: {color: ff0000}, /Icon: {Image: {icon: 🍏}}, /Mark: {rect: {size: 10}, Image: {color: 0000ff}}})");
  EXPECT_EQ(ColorsAt({{50, 50}, {1130, 50}, {1081, 1}}), "BBR");
  EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
}

TEST_F(DrawingTest, GlyphsAddedAfterTheirPageWasDrawnReachItInColourAndLetters) {
  Show(
      "Image: {color: 000000}\n/Icon: {rect: {size: 300}, Image: {icon: 🟦}}\n/Text: {rect: {at: Left, size: 300}, "
      "Label: {text: '.', size: 300, color: ff0000}}");
  EXPECT_EQ(ColorsAt({{640, 360}}), "B");
  Get<Image>("Icon")->SetIcon("🟥");
  Get<Label>("Text")->SetText("▉");
  EXPECT_EQ(ColorsAt({{640, 360}, {660, 330}, {150, 360}}), "RRR");
}

TEST_F(DrawingTest, OnlyWhatHasChangedIsLaidOutOrBuiltAgain) {
  content.Instantiate("{from: Kit/Dialog, text: Still}");
  Show("/List: {from: Kit/ScrollGrid, /Viewport/Content/Tile$n: {each: 3, from: Kit/Tile}}\n/Score: {Label: Nil}");
  const auto workOfAFrame = [] {
    const Ui::Statistics before = Ui::Counts();
    RunFrames();
    Graphics::DrawFrame();
    const Ui::Statistics& now = Ui::Counts();
    return std::tuple(now.layouts - before.layouts, now.graphicMeshes - before.graphicMeshes,
                      now.canvasMeshes - before.canvasMeshes);
  };
  RunSeconds(0.5f);
  workOfAFrame();
  EXPECT_EQ(workOfAFrame(), std::tuple(0, 0, 0));
  Get<Label>("Score")->SetText(1);
  EXPECT_EQ(workOfAFrame(), std::tuple(0, 1, 1));
  Find("Score")->Translate({1, 0, 0});
  EXPECT_EQ(workOfAFrame(), std::tuple(0, 0, 1));
}

TEST_F(DrawingTest, AModelOnACameraCanvasStandsBetweenItsGraphics) {
  for (const char* camera : {"{from: Kit/UiCamera, tag: MainCamera}",
                             "{tag: MainCamera, Camera: , position: [3, 4, 5], rotation: [20, 30, 0]}"}) {
    World::Reset();
    content.Instantiate(camera);
    content.Instantiate(R"(
layer: UI
Canvas: {mode: OnCamera}
Image: {color: ff0000}
/Model: {position: [0, 0, -150], scale: 200, model: {box: 1}, material: {shader: Unlit, color: 00ff00}}
/Front: {position: [0, 0, -300], rect: {size: 20}, Image: {color: 0000ff}})");
    RunFrames();
    EXPECT_EQ(ColorsAt({{2, 2}, {1277, 717}, {700, 360}, {640, 360}}), "RRGB") << camera;
  }
}

TEST_F(DrawingTest, ALineOnAScreenWithoutACameraIsDrawnInItsOrderOverItsGraphics) {
  content.Instantiate("{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 2}}");
  Show(R"(
Image: {color: ff0000}
/Wave: {rect: {size: 0}, LineRenderer: {points: [[-100, 0, 0], [100, 0, 0]], width: 20, color: 00ff00}})");
  EXPECT_EQ(ColorsAt({{640, 360}, {560, 365}, {640, 390}, {760, 360}}), "GGRR");
  // The points are in the screen's units, which its scale makes pixels.
  Screen::SetSize(2560, 1440);
  RunFrames();
  EXPECT_EQ(ColorsAt({{1280, 720}, {1100, 720}, {1520, 720}}), "GGR");
  Screen::SetSize(1280, 720);
  RunFrames();

  // A screen of a higher order lies over it; one that hides all leaves it out.
  const auto above = content.Instantiate("Canvas: {order: 2}\n/Spot: {rect: {size: 40}, Image: {color: 0000ff}}");
  RunFrames();
  EXPECT_EQ(ColorsAt({{640, 360}, {600, 360}}), "BG");
  above->GetComponent<Canvas>()->SetHidesScreen(true);
  EXPECT_EQ(ColorsAt({{640, 360}, {600, 360}}), "B-");
}

TEST_F(DrawingTest, ALineInADialogOnACameraCanvasIsDrawnOverTheDialog) {
  content.Instantiate("{from: Kit/UiCamera, tag: MainCamera}");
  content.Instantiate(R"(
layer: UI
Canvas: {mode: OnCamera}
Image: {color: ff0000}
/Dialog:
  Canvas: {order: 100}
  /Sheet: {rect: {size: 300}, Image: {color: ffffff}}
  /Wave: {rect: {size: 0}, LineRenderer: {points: [[-100, 0, 0], [100, 0, 0]], width: 20, color: 00ff00}})");
  RunFrames();
  EXPECT_EQ(ColorsAt({{640, 360}, {640, 400}, {2, 2}}), "GWR");
}

// A piece of a screen seen through a camera, such as a banner that slides in, stands alone to lie over the windows of
// lower orders that are drawn over all cameras, in the place that its screen gives it.
TEST_F(DrawingTest, ACanvasThatStandsAloneLiesOverLowerScreensInThePlaceThatItsOuterOneGivesIt) {
  // The colour at the piece while it is drawn with its outer canvas, and while the camera is off.
  const std::tuple<const char*, const char*, const char*> cases[] = {{"OnCamera", "B", "B"}, {"Overlay", "W", "W"}};
  for (const auto& [mode, joined, cameraOff] : cases) {
    World::Reset();
    const auto camera = content.Instantiate("{from: Kit/UiCamera, tag: MainCamera}");
    canvas = content.Instantiate(std::string("layer: UI\nCanvas: {mode: ") + mode + R"(}
Image: {color: ff0000}
/Slot:
  rect: {at: Top, size: [200, 100], offset: [0, -50]}
  Canvas: {order: 500, standsAlone: true}
  /Note: {Image: {color: ffffff}})");
    content.Instantiate("Canvas: {order: 100}\n/Sheet: {rect: {size: [600, 720]}, Image: {color: 0000ff}}");
    canvas->GetComponent<Canvas>()->SetCamera(camera->GetComponent<Camera>());
    RunFrames();
    EXPECT_EQ(ColorsAt({{640, 620}, {640, 500}, {100, 620}}), "WBR") << mode;
    EXPECT_EQ(AreaOf("Note"), Rect(540, 570, 200, 100)) << mode;

    // Drawn with its outer canvas again, it keeps its place.
    const Weak<Canvas> slot = Get<Canvas>("Slot");
    slot->SetStandsAlone(false);
    RunFrames();
    EXPECT_EQ(ColorsAt({{640, 620}, {100, 620}}), std::string(joined) + "R") << mode;
    EXPECT_EQ(AreaOf("Note"), Rect(540, 570, 200, 100)) << mode;
    slot->SetStandsAlone(true);
    RunFrames();
    EXPECT_EQ(ColorsAt({{640, 620}}), "W") << mode;
    // Its outer canvas switched or held off, as a mark under the interface, it goes with the rest of that one.
    const Weak<Canvas> outer = canvas->GetComponent<Canvas>();
    HoldOff(*outer, true);
    RunFrames();
    EXPECT_EQ(ColorsAt({{640, 620}}), "B") << mode << ", held off";
    HoldOff(*outer, false);
    outer->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(ColorsAt({{640, 620}}), "B") << mode << ", switched off";
    outer->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(ColorsAt({{640, 620}}), "W") << mode << ", back on";
    // Nothing of a screen seen through a camera that is off shows.
    camera->SetActive(false);
    EXPECT_EQ(ColorsAt({{640, 620}}), cameraOff) << mode;
  }
}

TEST_F(DrawingTest, AScreenThatHidesEverythingLeavesOutWhatLiesUnderIt) {
  content.Instantiate("{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 2}}");
  content.Instantiate("{scale: 8, model: quad, material: {shader: Unlit, color: 00ff00}}");
  Show("/Corner: {rect: {at: BottomLeft, size: 100}, Image: {color: ff0000}}");
  const auto cover = content.Instantiate("Canvas: {order: 5}\nImage: {color: 0000ff}");
  content.Instantiate("Canvas: {order: 6}\n/Top: {rect: {at: TopLeft, size: 100}, Image: {color: ffffff}}");
  RunFrames();
  const auto callsOfAFrame = [] {
    Graphics::DrawFrame();
    return Graphics::Statistics().drawCalls;
  };
  const int all = callsOfAFrame();
  EXPECT_EQ(ColorsAt({{50, 670}, {640, 360}}), "WB");

  cover->GetComponent<Canvas>()->SetHidesScreen(true);
  EXPECT_EQ(callsOfAFrame(), 2) << "of " << all;
  EXPECT_EQ(ColorsAt({{50, 670}, {640, 360}, {50, 50}}), "WBB");
  // Out of the way, it hides nothing.
  cover->SetActive(false);
  EXPECT_EQ(ColorsAt({{50, 670}, {640, 360}, {50, 50}}), "WGR");
}

// A sign in the world with a camera of its own is seen through that one alone, as it is hit through it alone: a
// close-up in the right half of the screen shows it there, and the main camera does not draw it in the left half.
TEST_F(DrawingTest, ACanvasInTheWorldWithACameraOfItsOwnIsDrawnByThatOneAlone) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  const auto sign = content.Instantiate(
      "{name: Sign, Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 2], Image: {color: ff0000}}");
  const auto closeUp =
      content.Instantiate("{name: CloseUp, position: [0, 0, 1], Camera: {depth: 1, viewport: [0.5, 0, 0.5, 1]}}");
  RunFrames();
  EXPECT_EQ(ColorsAt({{560, 360}, {960, 360}}), "RR");
  sign->GetComponent<Canvas>()->SetCamera(closeUp->GetComponent<Camera>());
  RunFrames();
  EXPECT_EQ(ColorsAt({{560, 360}, {960, 360}}), "-R");
  EXPECT_EQ(Pointers::HitsAt({560, 360}).size(), 0u);
  EXPECT_EQ(Pointers::HitsAt({960, 360}).size(), 1u);
  // Nor does it show while its own camera leaves out its layer, though the main one takes it.
  closeUp->GetComponent<Camera>()->cullingMask = 0;
  RunFrames();
  EXPECT_EQ(ColorsAt({{560, 360}, {960, 360}}), "--");
  EXPECT_FALSE(Ui::VisibleArea(sign));
}

// A sign's words read backwards from behind, so a canvas in the world shows only to a camera in front of it: turned
// away, it is neither drawn, nor seen, nor hit, nor are its words among the texts on screen; one mirrored by a negative
// scale reads from the other side, and of two set back to back only the one that faces the camera shows.
TEST_F(DrawingTest, ACanvasInTheWorldShowsOnlyFromTheSideWhereItsWordsRead) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  const auto front = content.Instantiate(
      "{name: Front, Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 2], Image: {color: ff0000}}");
  const auto back = content.Instantiate(
      "{name: Back, Canvas: {mode: World}, rect: {size: [3, 1]}, position: [0, 0, 2.01], rotation: [0, 180, 0],"
      " Label: {text: Shop, size: 0.3}}");
  RunFrames();
  EXPECT_EQ(ColorsAt({{640, 360}}), "R");
  EXPECT_TRUE(Ui::VisibleArea(front));
  EXPECT_FALSE(Ui::VisibleArea(back));
  EXPECT_TRUE(Ui::VisibleTexts().empty());
  ASSERT_EQ(Pointers::HitsAt({640, 360}).size(), 1u);
  EXPECT_EQ(Pointers::HitsAt({640, 360})[0].object->Name(), "Front");
  front->SetLocalEulerAngles({0, 180, 0});
  RunFrames();
  EXPECT_EQ(ColorsAt({{640, 360}}), "-");
  EXPECT_FALSE(Ui::VisibleArea(front));
  EXPECT_TRUE(Pointers::HitsAt({640, 360}).empty());
  front->SetLocalScale({-1, 1, 1});
  RunFrames();
  EXPECT_EQ(ColorsAt({{640, 360}}), "R");
  EXPECT_TRUE(Ui::VisibleArea(front));
}

// A sign in the world hides behind what stands nearer the camera, unless it is drawn in front of the world, as a name
// that has slid from its place is.
TEST_F(DrawingTest, ACanvasInTheWorldDrawnInFrontShowsOverWhatStandsNearer) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  content.Instantiate("{position: [0, 0, 2], model: {box: [0.5, 0.5, 0.1]}, material: {shader: Unlit, color: 00ff00}}");
  const auto sign = content.Instantiate(
      "{name: Sign, Canvas: {mode: World}, rect: {size: 2}, position: [0, 0, 4], Image: {color: ff0000}}");
  RunFrames();
  const Vector2 middle(640, 360);
  const Vector2 beside(640 + 100, 360);
  EXPECT_EQ(ColorsAt({middle, beside}), "GR");
  sign->GetComponent<Canvas>()->SetInFront(true);
  RunFrames();
  EXPECT_EQ(ColorsAt({middle, beside}), "RR");
  sign->GetComponent<Canvas>()->SetInFront(false);
  RunFrames();
  EXPECT_EQ(ColorsAt({middle, beside}), "GR");

  // The words of a sign may lie on a canvas of their own inside it, which the sign's canvas draws: set there, it is
  // the sign's, and reads back the same from both.
  const auto words = content.Instantiate("{name: Words, Canvas: , rect: {size: 2}}", sign);
  const auto inner = words->GetComponent<Canvas>();
  inner->SetInFront(true);
  EXPECT_TRUE(inner->InFront());
  EXPECT_TRUE(sign->GetComponent<Canvas>()->InFront());
  RunFrames();
  EXPECT_EQ(ColorsAt({middle, beside}), "RR");
  inner->SetInFront(false);
  EXPECT_FALSE(sign->GetComponent<Canvas>()->InFront());
  RunFrames();
  EXPECT_EQ(ColorsAt({middle, beside}), "GR");
}

// Signs drawn in front of the world still lie on one another as see-through things do, the farther first, whichever
// was made first.
TEST_F(DrawingTest, CanvasesDrawnInFrontLieOnOneAnotherFarthestFirst) {
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  const auto near = content.Instantiate(
      "{name: Near, Canvas: {mode: World}, rect: {size: 1}, position: [0, 0, 3], Image: {color: ff0000}}");
  const auto far = content.Instantiate(
      "{name: Far, Canvas: {mode: World}, rect: {size: 3}, position: [0, 0, 5], Image: {color: 0000ff}}");
  for (const auto& sign : {near, far}) sign->GetComponent<Canvas>()->SetInFront(true);
  RunFrames();
  EXPECT_EQ(ColorsAt({{640, 360}, {640 + 120, 360}}), "RB");
}

}  // namespace
}  // namespace pelluna
