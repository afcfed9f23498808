#include "tools/driver/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <thread>

#include "core/async/PendingWork.h"
#include "core/diagnostics/Failure.h"
#include "core/math/Random.h"
#include "core/object/Resets.h"
#include "core/system/Files.h"
#include "core/time/WorkClock.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Label.h"
#include "tests/support/Failures.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Journey.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Reach.h"

namespace pelluna {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TapLog : Component {
  std::vector<std::string> taps;

  void Note(String what) { taps.push_back(what.Str()); }
  void Trip() { throw InvalidOperationError("tripped"); }

  static void Describe(Type<TapLog>& type) { type.Operation("Note", &TapLog::Note).Operation("Trip", &TapLog::Trip); }
};

PELLUNA_COMPONENT(TapLog);

class DriverTest : public testing::Test {
 protected:
  DriverTest() {
    content.Add("resources/Key.yaml", R"yaml(
      params: {text: OK, at: [0, 0], tap: ~, on: true}
      rect: {size: [200, 80], offset: $at}
      Image:
      Button: {onClick: $tap, interactable: $on}
      /Text: {Label: $text}
    )yaml");
    content.Add("scenes/Shop.yaml", R"yaml(
      /Canvas:
        Canvas:
        TapLog:
        /Heading: {rect: {size: [200, 80], offset: [0, 300]}, Label: Sell}
        /Right: {from: Key, text: Buy, at: [300, 0], tap: Note(right)}
        /Left: {from: Key, text: Buy, at: [-300, 0], tap: Note(left)}
        /Sell: {from: Key, text: Sell, at: [0, 100], tap: Note(sell), on: false}
        /Trap: {from: Key, text: Trap, at: [0, -100], tap: Trip}
        /Ask: {from: Key, text: Ask me, tap: Dialog.SetActive(true)}
        /Dialog:
          active: false
          Image: {color: black 50%}
          /Close: {from: Key, text: Close, at: [0, -250], tap: Dialog.SetActive(false)}
    )yaml");
    Run({"open Shop", "patience 0.2"});
  }

  /// Gives the error of the first line that fails.
  std::string Run(std::initializer_list<const char*> lines) {
    try {
      for (const char* line : lines) JourneyStep::Run(driver, line);
    } catch (const JourneyError& error) {
      return error.what();
    }
    return "";
  }

  static std::vector<std::string> Taps() { return FindInScene<TapLog>()->taps; }

  TestContent content;
  TemporaryFolder output;
  Driver driver{{.outputFolder = output.Path()}};
};

TEST_F(DriverTest, TapsByTextPathAndPixelWithMouseAndFinger) {
  EXPECT_EQ(Run({R"(tap "Buy"  # the first in reading order)", R"(tap "B*" #2)", R"(tap "Buy" in Right)",
                 "tap Canvas/Left", "use touch", "tap 940,360"}),
            "");
  EXPECT_THAT(Taps(), ElementsAre("left", "right", "right", "left", "right"));
}

TEST_F(DriverTest, TapsATextWithinAnObjectNamedInQuotes) {
  EXPECT_EQ(Run({R"(tap "Buy" in object "Right")", R"(tap object "Left" in object "Canvas")"}), "");
  EXPECT_THAT(Taps(), ElementsAre("right", "left"));
}

TEST_F(DriverTest, WhatIsHiddenCoveredOrDisabledCannotBeTapped) {
  EXPECT_THAT(Run({R"(tap "Close")"}), HasSubstr("\"Close\" does not show"));
  EXPECT_THAT(Run({R"(tap "Sell")"}), HasSubstr("\"Sell\" is disabled"));
  EXPECT_THAT(Run({R"(tap "Ask me")", R"(tap "Buy")"}), HasSubstr("is covered by Canvas/Dialog"));
  EXPECT_THAT(Run({"see no Dialog"}), HasSubstr("still shows"));
  EXPECT_EQ(Run({"cannot tap Left", "tap 340,360", R"(tap "Close")", "see no Dialog"}), "");
  EXPECT_THAT(Run({"cannot tap Left"}), HasSubstr("can be tapped"));
  EXPECT_THAT(Taps(), ElementsAre());
}

// A second tap near the first waits a moment, or the game would take the two for a double tap. A tap from before the
// game started again, whose clocks begin anew, is long past: the next one waits for nothing.
TEST_F(DriverTest, ATapAfterTheGameStartedAgainWaitsForNoneBeforeIt) {
  EXPECT_EQ(Run({"advance 30", "tap Left"}), "");
  const Ref<Bundle> mounted = Resources::Mounted();
  World::Quit();
  Reset::All();
  Resources::Mount(mounted);
  driver.Open("Shop");
  const double began = Time::PreciseReal();
  EXPECT_EQ(Run({"tap Left"}), "");
  EXPECT_LT(Time::PreciseReal() - began, 1);
  EXPECT_THAT(Taps(), ElementsAre("left"));
}

// The dimmed backdrop of every message of the game has the same name: what covers a control says which message it is.
TEST_F(DriverTest, AMessageThatCoversAControlSaysWhatItShows) {
  content.Add("scenes/Notice.yaml", R"yaml(
    /Canvas:
      Canvas:
      /Left: {from: Key, text: Buy, at: [-300, 0]}
      /Message:
        SystemMessageController: {titleText: Panel/Banner, contentText: Panel/Body}
        /Dim: {Image: {color: black 50%}}
        /Panel:
          /Banner: {rect: {size: [400, 80], offset: [0, 200]}, Label: Error}
          /Body: {rect: {size: [400, 80], offset: [0, 100]}, Label: Try another spot!}
  )yaml");
  EXPECT_THAT(Run({"open Notice", "tap Left"}),
              HasSubstr(R"(is covered by Canvas/Message/Dim, a message that says "Error" "Try another spot!")"));
}

// A gesture that fails on its way lets go, so that the next one can begin.
TEST_F(DriverTest, AFailedDragLetsGoOfThePointer) {
  EXPECT_THAT(Run({"drag Left to Nowhere"}), HasSubstr("Nowhere does not show"));
  EXPECT_EQ(Run({"tap Right"}), "");
  EXPECT_THAT(Taps(), testing::Contains("right"));
}

TEST_F(DriverTest, ATargetInTheWorldIsCoveredByAnyColliderInFront) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: , ColliderPicker: }
    /Ball: {model: {sphere: 1}, BoxCollider: , TapLog: , PointerTrigger: {onClick: Note(ball)}}
    /Wall: {position: [0, 0, -3], BoxCollider: [5, 5, 1]}
  )yaml");
  EXPECT_THAT(Run({"open Yard", "tap Ball"}), HasSubstr("is covered by Wall"));
  SceneObject::Find("Wall")->SetActive(false);
  EXPECT_EQ(Run({"tap Ball"}), "");
  EXPECT_THAT(Taps(), ElementsAre("ball"));
}

// A source of sound lies where the ball is, but a tap on its name must not press the ball.
TEST_F(DriverTest, AThingThatDrawsNothingCannotBeTapped) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: , ColliderPicker: }
    /Ball: {model: {sphere: 1}, BoxCollider: , TapLog: , PointerTrigger: {onClick: Note(ball)}}
    /Music: {AudioSource: {clip: {say: Hello}}}
  )yaml");
  EXPECT_THAT(Run({"open Yard", "tap Music"}), HasSubstr("Music draws nothing and takes no presses"));
  EXPECT_EQ(Run({"see Music", "cannot tap Music", "tap Ball"}), "");
  EXPECT_THAT(Taps(), ElementsAre("ball"));
}

// Half of a ball past the left edge, or a ball around the camera, is not all in view, though some of it shows; nor
// is one that comes nearer an edge than asked.
TEST_F(DriverTest, TheCameraShowsAllOfAThingOnlyWhenNoneOfItIsOffTheScreenOrTooNearItsEdge) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: }
    /Ball: {model: {sphere: 2}}
    /Edge: {position: [-10.3, 0, 0], model: {sphere: 2}}
    /Near: {position: [0, 0, -10], model: {sphere: 2}}
  )yaml");
  EXPECT_EQ(Run({"open Yard", "camera shows all of Ball"}), "");
  EXPECT_THAT(Run({"camera shows all of Edge"}), HasSubstr("part of it is off the screen"));
  EXPECT_THAT(Run({"camera shows all of Near"}), HasSubstr("behind the camera"));
  // Room to spare at the edges: the ball in the middle has some, but not so much that it would reach past the top.
  EXPECT_EQ(Run({"camera shows all of Ball with 8 to spare"}), "");
  EXPECT_THAT(Run({"camera shows all of Ball with 400 to spare"}), HasSubstr("too near the screen's edge"));
}

// A panel on the screen's canvas that runs past an edge of the screen is not all shown, though what the screen shows of
// it lies within the screen; so too words half past its edge. Room to spare is counted from each edge of the screen.
TEST_F(DriverTest, TheCameraShowsAllOfAPanelOnlyWhenNoneOfItRunsPastTheScreensEdge) {
  content.Add("scenes/Edges.yaml", R"yaml(
    /Canvas:
      Canvas:
      /Top: {rect: {anchors: [0.5, 1, 0.5, 1], size: [200, 100], offset: [0, -30]}, Image: }
      /Left: {rect: {anchors: [0, 0.5, 0, 0.5], size: [200, 100], offset: [80, 0]}, Image: }
      /Words: {rect: {anchors: [0, 0, 0, 0], size: [200, 60], offset: [0, 200]}, Label: Halfway}
      /Inside: {rect: {anchors: [1, 0, 1, 0], size: [200, 100], offset: [-108, 58]}, Image: }
      /Nearer: {rect: {anchors: [1, 0, 1, 0], size: [200, 100], offset: [-107, 300]}, Image: }
  )yaml");
  EXPECT_THAT(Run({"open Edges", "camera shows all of Top"}), HasSubstr("part of it is off the screen"));
  EXPECT_THAT(Run({"camera shows all of Left"}), HasSubstr("part of it is off the screen"));
  EXPECT_THAT(Run({R"(camera shows all of "Halfway")"}), HasSubstr("part of it is off the screen"));
  EXPECT_EQ(Run({"camera shows all of Inside with 8 to spare", "camera shows all of Nearer"}), "");
  EXPECT_THAT(Run({"camera shows all of Nearer with 8 to spare"}), HasSubstr("too near the screen's edge"));
}

// What lies beyond the far clip plane or nearer than the near one is not drawn, and a ball cut by the far plane is
// not all shown. A long field below the eye shows only where it reaches into the view before the far plane: looking
// level from high up, it comes into the lower edge of the picture 52 units off, past this camera's far plane of 50.
TEST_F(DriverTest, TheCameraShowsNothingOutsideItsClipPlanes) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {fieldOfView: 60, nearClip: 2, farClip: 50}}
    /Far: {position: [0, 0, 45], model: {sphere: 2}}
    /Across: {position: [0, 0, 39], model: {sphere: 2}}
    /Near: {position: [0.5, 0.3, -9], model: {sphere: 0.3}}
    /Field: {position: [0, -30, 490], model: {box: [400, 0.2, 1000]}}
  )yaml");
  EXPECT_EQ(Run({"open Yard", "see no Far", "see no Near", "see no Field", "see Across"}), "");
  EXPECT_THAT(Run({"camera shows all of Across"}), HasSubstr("past the camera's clip planes"));
  FindInScene<Camera>()->farClip = 1000;
  FindInScene<Camera>()->nearClip = 0.3f;
  EXPECT_EQ(Run({"see Far", "see Near", "see Field", "camera shows all of Across"}), "");
}

// A plank tilted across the view has a box on the screen that takes in a ball well clear of it; another ball lies
// just beside it.
TEST_F(DriverTest, ThingsInTheWorldAreApartByWhatTheyDraw) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: }
    /Plank: {rotation: [0, 0, 45], model: {box: [10, 0.4, 0.4]}}
    /Clear: {position: [2.5, -2.5, 0], model: {sphere: 1}}
    /Close: {position: [-0.35, 0.35, 0], model: {sphere: 0.5}}
    /Split: {position: [3, 0, 0], /Left: {position: [-2, 0, 0], model: {sphere: 1}}, /Right: {position: [2, 0, 0], model: {sphere: 1}}}
    /Between: {position: [3, 0, 0], model: {sphere: 1}}
  )yaml");
  EXPECT_EQ(Run({"open Yard", "apart Plank from Clear", "apart Clear from Plank"}), "");
  EXPECT_THAT(Run({"apart Plank from Close"}), HasSubstr("Plank comes within 8 pixels of Close"));
  // The gap between an object's parts is not what it draws.
  EXPECT_EQ(Run({"apart Split from Between"}), "");
}

// What lies past the far clip plane is not drawn, so it crowds nothing: a rail that runs off along the ground ends on
// the screen where the far plane cuts it, below a lamp that its far end would otherwise reach.
TEST_F(DriverTest, ThingsInTheWorldAreApartByWhatTheyDrawBetweenTheClipPlanes) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {fieldOfView: 60, farClip: 50}}
    /Rail: {position: [0, -2, 55], model: {box: [1, 0.2, 100]}}
    /Lamp: {position: [0, -0.4, 20], model: {sphere: 0.6}}
  )yaml");
  EXPECT_EQ(Run({"open Yard", "apart Rail from Lamp"}), "");
  FindInScene<Camera>()->farClip = 1000;
  EXPECT_THAT(Run({"apart Rail from Lamp"}), HasSubstr("Rail comes within 8 pixels of Lamp"));
}

// Of a board that lies along the ground past the far clip plane, only what lies before that plane is drawn, and so a
// lamp over its far end lies outside it on the screen.
TEST_F(DriverTest, AThingIsWithinAnotherOnlyAsFarAsTheClipPlanesLetItBeDrawn) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {fieldOfView: 60, farClip: 50}}
    /Board: {Canvas: {mode: World}, rect: {size: [20, 100]}, position: [0, -2, 55], rotation: [90, 0, 0], Image: }
    /Lamp: {position: [0, -0.87, 20], model: {sphere: 0.4}}
  )yaml");
  EXPECT_THAT(Run({"open Yard", "within Lamp of Board"}), HasSubstr("Lamp reaches"));
  FindInScene<Camera>()->farClip = 1000;
  EXPECT_EQ(Run({"within Lamp of Board"}), "");
}

// A camera whose near clip plane cuts through a box shows it open, though the camera stands outside it; one that
// stands further off, or whose near plane lies nearer to it, does not.
TEST_F(DriverTest, TheCameraStandsClearOfWhatItsNearClipPlaneDoesNotCut) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {nearClip: 2}, CameraBlender: }
    /Crate: {position: [0.5, 0, -8], model: {box: [2, 2, 1]}}
    /Far: {position: [0, 0, -6], model: {box: [2, 2, 1]}}
  )yaml");
  EXPECT_THAT(Run({"open Yard", "camera stands clear of Crate"}), HasSubstr("near clip plane"));
  EXPECT_EQ(Run({"camera stands clear of Far"}), "");
  FindInScene<Camera>()->nearClip = 0.3f;
  EXPECT_EQ(Run({"camera stands clear of Crate"}), "");
}

// Something solid between the camera and part of a ball hides that part, as a post before the middle of a crate does
// though every corner of the crate shows; glass does not, nor what lies behind the ball or inside it, nor the floor
// that it sinks into a little.
TEST_F(DriverTest, TheCameraShowsAllOfAThingOnlyWhenNothingSolidHidesAnyOfIt) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 5, -10], rotation: [26.57, 0, 0], Camera: }
    /Floor: {position: [0, -1.45, 0], model: {box: [12, 1, 8]}}
    /Hidden: {position: [-2.5, 0, 0], model: {sphere: 2}}
    /Wall: {position: [-1.8, 2, -4], model: {box: [1, 2, 0.2]}}
    /Clear: {position: [2.5, 0, 0], model: {sphere: 2}}
    /Pane: {position: [1.5, 2, -4], model: {box: [2, 2, 0.2], material: glass}}
    /Core: {position: [2.5, 0, 0], model: {box: 0.5}}
    /Back: {position: [2.5, 0, 3], model: {box: [3, 3, 0.2]}}
    /Crate: {position: [0, 3, 4], model: {box: 1.5}}
    /Post: {position: [0, 3.71, -1], model: {box: 0.2}}
  )yaml");
  EXPECT_THAT(Run({"open Yard", "camera shows all of Hidden"}), HasSubstr("Hidden behind Wall at"));
  EXPECT_THAT(Run({"camera shows all of Crate"}), HasSubstr("Crate behind Post at"));
  EXPECT_EQ(Run({"camera shows all of Clear"}), "");
  SceneObject::Find("Wall")->SetActive(false);
  SceneObject::Find("Post")->SetActive(false);
  EXPECT_EQ(Run({"camera shows all of Hidden", "camera shows all of Crate"}), "");
}

// A close-up in the right half of the screen draws after the main camera: a ball that both have in view shows where
// the close-up draws it, larger, and a wall that stands before it only as the main camera sees it hides none of it;
// words that the close-up does not have in view show where the main camera draws them.
TEST_F(DriverTest, AThingInTheWorldShowsThroughTheLastCameraThatHasItInView) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: }
    /CloseUp: {position: [0, 0, -4], Camera: {depth: 1, viewport: [0.5, 0, 0.5, 1]}}
    /Ball: {model: {sphere: 1}}
    /Wall: {position: [0, 0, -6], model: {box: [0.4, 0.4, 0.1]}}
    /Post: {position: [-4, 0, 0], /Words: {Canvas: {mode: World}, rect: {size: [200, 60]}, scale: 0.01, Label: Far left}}
  )yaml");
  EXPECT_EQ(Run({"open Yard", "size Ball at least 100"}), "");
  EXPECT_THAT(Run({"size Ball at least 200"}), HasSubstr("Ball takes"));
  EXPECT_EQ(Run({"camera shows all of Ball"}), "");
  EXPECT_EQ(Run({R"(see "Far left")"}), "");
}

// Words on a canvas in the world are drawn among the world's things: a wall in front of them hides them, and so does a
// bar of the arch that they hang on, however near in front of them it passes, while the board that they stand on does
// not; words that read must show whole. Only their letters count: a post before the gap between two words hides none.
TEST_F(DriverTest, TheCameraShowsAllOfWordsInTheWorldOnlyWhenNothingSolidHidesThem) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: }
    /Board: {position: [0, 0, 0.1], model: {box: [4, 1, 0.1]}}
    /Words: {Canvas: {mode: World}, rect: {size: [400, 60]}, scale: 0.01, Label: {text: Way out, size: 40}}
    /Wall: {position: [-0.3, 0, -4], model: {box: [0.3, 2, 0.2]}}
    /Bar: {position: [-1, 0.2, 20], model: {box: [2, 0.2, 0.04]}}
    /Post: {position: [0, 0, 20], model: {box: [0.04, 2, 0.1]}}
  )yaml");
  EXPECT_THAT(Run({"open Yard", "camera shows all of \"Way out\""}), HasSubstr("Words behind Wall at"));
  EXPECT_THAT(Run({"reads \"Way out\""}), HasSubstr("\"Way out\" does not read whole: part of it is hidden"));
  SceneObject::Find("Wall")->SetActive(false);
  EXPECT_EQ(Run({"camera shows all of \"Way out\"", "reads \"Way out\""}), "");
  SceneObject::Find("Bar")->SetPosition({-1, 0.2f, -0.06f});
  EXPECT_THAT(Run({"camera shows all of \"Way out\""}), HasSubstr("Words behind Bar at"));
  EXPECT_THAT(Run({"reads \"Way out\""}), HasSubstr("Words behind Bar at"));
  SceneObject::Find("Bar")->SetActive(false);
  const Weak<Label> words = SceneObject::Find("Words")->GetComponent<Label>();
  const TextLayout& laid = words->Arranged();
  ASSERT_GE(laid.glyphs.size(), 4u);
  // Half way between the pen after "Way" and the start of "out", in the words' own units.
  const Vector2 gap = (laid.glyphs[3].position + Vector2(laid.glyphs[3].advance / 2, 0));
  const Vector3 at =
      SceneObject::Find("Words")->TransformPoint({gap.x + (words->TextArea().x - laid.lines.front().area.x), 0, 0});
  SceneObject::Find("Post")->SetPosition({at.x, 0, -1});
  EXPECT_EQ(Run({"camera shows all of \"Way out\"", "reads \"Way out\""}), "");
}

// Words in the world read as they are drawn: from in front, where the camera that shows them stands by the rule that
// draws them. Seen from just in front of their board, far to the side and from above, they are drawn as a sliver whose
// line runs down the screen, which reads neither way; from just behind it they are not drawn at all. Turned round or
// over on a board that faces the camera, they read backwards or upside down.
TEST_F(DriverTest, WordsInTheWorldReadOnlyFromInFrontAndAcrossTheScreen) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, Camera: }
    /Board:
      Canvas: {mode: World}
      rect: {size: [150, 150]}
      scale: 0.01
      /Words: {rect: {size: [150, 60]}, Label: {text: Shop, size: 40}}
  )yaml");
  ASSERT_EQ(Run({"open Yard"}), "");
  struct Case {
    const char* what;
    Vector3 eye, turn, words;
    const char* fault;
  };
  const Case cases[] = {
      {"in front", {0, 0, -5}, {}, {}, ""},
      {"just in front, to the side", {6, 0.5, -0.06}, {22.5, -112.9, 0}, {}, "\"Shop\" runs down the screen"},
      {"just behind, to the side", {6, 0.5, 0.06}, {22.5, -112.9, 0}, {}, "\"Shop\" does not show"},
      {"turned round on the board", {0, 0, -5}, {}, {0, 180, 0}, "\"Shop\" reads backwards"},
      {"turned over on the board", {0, 0, -5}, {}, {0, 0, 180}, "\"Shop\" is upside down"},
  };
  for (const Case& each : cases) {
    SceneObject::Find("Camera")->SetPosition(each.eye);
    SceneObject::Find("Camera")->SetEulerAngles(each.turn);
    SceneObject::Find("Words")->SetLocalEulerAngles(each.words);
    const std::string fault = Run({"reads \"Shop\""});
    if (*each.fault) {
      EXPECT_THAT(fault, HasSubstr(each.fault)) << each.what;
    } else {
      EXPECT_EQ(fault, "") << each.what;
    }
  }
}

// A sign in the world that leans back is drawn narrower at its far edge than at its near one: the corners of the box
// around it that it does not reach are no part of it, and the interface need not take a tap there. A gap between its
// two halves still lets a tap through to nothing.
TEST_F(DriverTest, TheInterfaceCoversASignInTheWorldAsItIsDrawn) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: }
    /Sign: {Canvas: {mode: World}, rect: {size: [6, 3]}, position: [0, 0, 0], rotation: [50, 0, 0], Image: }
    /Split:
      Canvas: {mode: World}
      rect: {size: [6, 3]}
      position: [0, 4, 0]
      /Left: {rect: {anchors: [0, 0, 0.45, 1]}, Image: }
      /Right: {rect: {anchors: [0.55, 0, 1, 1]}, Image: }
  )yaml");
  EXPECT_EQ(Run({"open Yard", "interface covers Sign"}), "");
  EXPECT_THAT(Run({"interface covers Split"}), HasSubstr("reaches nothing"));
}

// A row of two keys fits a panel as wide as both; the second of three sticks out at its side.
TEST_F(DriverTest, AThingIsWithinAnotherOnlyWhenNoneOfItReachesOut) {
  content.Add("scenes/Row.yaml", R"yaml(
    /Canvas:
      Canvas:
      /Panel:
        rect: {size: [420, 100]}
        Image:
        /Row:
          RowLayout: {spacing: 20}
          /One: {from: Key, text: One}
          /Two: {from: Key, text: Two}
      /Wide:
        rect: {size: [420, 100], offset: [0, -200]}
        Image:
        /Row:
          RowLayout: {spacing: 20}
          /Three: {from: Key, text: Three}
          /Four: {from: Key, text: Four}
          /Five: {from: Key, text: Five}
  )yaml");
  EXPECT_EQ(Run({"open Row", "within One of Panel", R"(within "Two" of Panel)", "within Four of Wide"}), "");
  EXPECT_THAT(Run({"within Five of Wide"}), HasSubstr("Five reaches 110 pixels out of Wide"));
  EXPECT_THAT(Run({"within Panel of One"}), HasSubstr("Panel reaches"));
}

// Past the edge of the screen a key still sticks out of the panel that holds it, though what the screen shows of both
// ends at the same edge.
TEST_F(DriverTest, AThingReachesOutOfAnotherAlsoPastTheScreensEdge) {
  content.Add("scenes/Ledge.yaml", R"yaml(
    /Canvas:
      Canvas:
      /Panel:
        rect: {anchors: [0, 0.5, 0, 0.5], size: [300, 100], offset: [100, 0]}
        Image:
        /Key: {from: Key, text: Out, at: [-100, 0]}
  )yaml");
  EXPECT_THAT(Run({"open Ledge", "within Key of Panel"}), HasSubstr("Key reaches 50 pixels out of Panel"));
  EXPECT_THAT(Run({"sides of Key within Panel"}), HasSubstr("Key reaches 50 pixels past the side of Panel"));
  EXPECT_EQ(Run({R"(within "Out" of Panel)"}), "");
}

// Words lie within their board by all that they draw: an outline that reaches past the board's edge takes them off it,
// though the box of their letters fits.
TEST_F(DriverTest, WordsAreDrawnWithinABoardOnlyWithTheirOutline) {
  content.Add("scenes/Boards.yaml", R"yaml(
    /Canvas:
      Canvas:
      /Board:
        rect: {size: [300, 100], offset: [0, 150]}
        Image:
        /Word: {rect: {size: [300, 100]}, Label: {text: Sale, size: 36}, UiOutline: {width: 4}}
      /Narrow:
        rect: {size: [300, 100], offset: [0, -150]}
        Image:
        /Word: {rect: {size: [300, 100]}, Label: {text: Sold, size: 36}, UiOutline: {width: 40}}
  )yaml");
  EXPECT_EQ(Run({"open Boards", R"(drawn within "Sale" of Board)"}), "");
  EXPECT_THAT(Run({R"(drawn within "Sold" of Narrow)"}), HasSubstr(R"("Sold" reaches)"));
}

// A panel that pops in is laid out at its full size from the first frame, but is drawn at four fifths of it at first:
// it, and the text that it holds, take on the screen only what is drawn, until it has grown.
TEST_F(DriverTest, AThingTakesTheSizeThatItIsDrawnAt) {
  content.Add("scenes/Pops.yaml", R"yaml(
    /Canvas:
      Canvas:
      /Held:
        rect: {size: 200, offset: [-300, 0]}
        PopIn: {seconds: 1000}
        Image:
        /Text: {rect: {size: [160, 60]}, Label: Held}
      /Grows: {rect: {size: 200, offset: [300, 0]}, PopIn: {seconds: 1}, Image: }
  )yaml");
  EXPECT_THAT(Run({"open Pops", "size Held at least 170"}), HasSubstr("Held takes 160 by 160 pixels"));
  EXPECT_EQ(Run({"size Held at least 155"}), "");
  std::optional<Rect> glyphs;
  for (const Ui::VisibleText& shown : Ui::VisibleTexts()) {
    if (shown.text == "Held") glyphs = shown.area;
  }
  ASSERT_TRUE(glyphs);
  const float laidOut = std::min(glyphs->width, glyphs->height);
  EXPECT_THAT(Run({fmt::format(R"(size "Held" at least {:.0f})", std::ceil(laidOut * 0.9f)).c_str()}),
              HasSubstr(R"("Held" takes)"));
  EXPECT_EQ(Run({fmt::format(R"(size "Held" at least {:.0f})", std::floor(laidOut * 0.75f)).c_str()}), "");
  EXPECT_EQ(Run({"patience 2", "size Grows at least 200"}), "");
}

// What it draws beside what takes the tap, such as the dust of a walking pet, does not pull the aim to an edge, where a
// press and its release may fall on different things while it moves.
TEST_F(DriverTest, ATargetInTheWorldIsPressedInTheMiddleOfItsColliders) {
  content.Add("scenes/Yard.yaml", R"yaml(
    /Camera: {tag: MainCamera, position: [0, 0, -10], Camera: , ColliderPicker: }
    /Ball:
      model: {sphere: 1}
      BoxCollider:
      TapLog:
      PointerTrigger: {onClick: Note(ball)}
      /Dust: {position: [4, 0, 0], model: {sphere: [6, 2, 2]}}
  )yaml");
  ASSERT_EQ(Run({"open Yard"}), "");
  const Vector3 middle = FindInScene<Camera>()->WorldToScreenPoint({0, 0, 0});
  const Reach reach = Reach::Best(Target::Path("Ball"));
  ASSERT_TRUE(reach.point) << reach.obstacle;
  EXPECT_NEAR(reach.point->x, middle.x, 1);
  EXPECT_NEAR(reach.point->y, middle.y, 1);
  EXPECT_EQ(Run({"tap Ball"}), "");
  EXPECT_THAT(Taps(), ElementsAre("ball"));
}

TEST_F(DriverTest, ACaughtFailureEndsTheJourneyUnlessItWasExpected) {
  EXPECT_EQ(Run({R"(expect failure "tripped")", "tap Trap"}), "");
  EXPECT_THAT(Run({"tap Trap"}), HasSubstr("tripped"));
  EXPECT_EQ(TakeCaughtFailures(), 2);
  driver.ExpectFailure("never");
  EXPECT_THROW(driver.Finish(), JourneyError);
}

TEST_F(DriverTest, TheClockStandsStillWhileOutsideWorkIsPending) {
  std::optional<PendingWork> work(std::in_place);
  int frames = 0;
  driver.OnFrame([&] {
    if (++frames == 20) work.reset();
  });
  TimeSpan before = Clock::Monotonic();
  driver.Advance(0.1f);
  EXPECT_EQ(frames, 20 + Driver::kQuietFrames + 5);
  EXPECT_NEAR((Clock::Monotonic() - before).TotalSeconds(), 0.1, 1e-4);
}

// The end of one piece of outside work may lead to the next a frame or two later, such as a call made once the answer
// to another is in. Whether other work was still pending then must not decide whether time passed meanwhile.
TEST_F(DriverTest, WhatTheEndOfOutsideWorkLeadsToComesBeforeTheClockGoesOn) {
  std::optional<PendingWork> work(std::in_place);
  std::optional<PendingWork> next;
  bool nextDone = false;
  int frames = 0;
  driver.OnFrame([&] {
    ++frames;
    if (frames == 3) work.reset();
    if (frames == 5) next.emplace();
    if (frames == 9) {
      next.reset();
      nextDone = true;
    }
  });
  const TimeSpan before = Clock::Monotonic();
  driver.Step();
  EXPECT_TRUE(nextDone);
  EXPECT_NEAR((Clock::Monotonic() - before).TotalSeconds(), 1.0 / 60, 1e-6);
}

TEST(SceneTestDriver, TakesLongerFramesForTheClocksAndTheDrags) {
  TestContent content;
  TemporaryFolder output;
  Driver driver{{.outputFolder = output.Path(), .frameSeconds = Driver::kSceneTestFrame}};
  int frames = 0;
  driver.OnFrame([&] { ++frames; });
  const float before = Time::Now();
  const TimeSpan wallBefore = Clock::Monotonic();
  driver.Advance(2);
  EXPECT_EQ(frames, 30);
  EXPECT_NEAR(Time::Now() - before, 2, 1e-4);
  EXPECT_NEAR((Clock::Monotonic() - wallBefore).TotalSeconds(), 2, 1e-4);
  EXPECT_EQ(driver.FramesIn(0.2f), 3);
}

// What the game draws, such as where a dropped coconut rolls, must not differ between two runs of one journey.
TEST(JourneyRuns, DrawAlikeFromTheSharedGenerator) {
  TestContent content;
  TemporaryFolder output;
  auto drawsOfARun = [&] {
    Driver driver{{.outputFolder = output.Path()}};
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(Random::Shared().Range(0, 1 << 30));
    return draws;
  };
  const std::vector<int> first = drawsOfARun();
  // Whatever drew before the second run.
  Random::Shared().NextBits();
  EXPECT_EQ(drawsOfARun(), first);
}

// Work that the game spreads over frames by the time that it takes, such as filling a large dock, takes the same frames
// in a journey on every machine, and by the real clock in a benchmark of frames.
TEST(JourneyRuns, CountEachLookAtTheWorkClockAlikeUnlessAskedForRealTime) {
  TestContent content;
  TemporaryFolder output;
  for (const bool realTime : {false, true}) {
    Driver driver{{.outputFolder = output.Path(), .realTimeWork = realTime}};
    const auto first = WorkClock::Now();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto between = WorkClock::Now() - first;
    if (realTime) {
      EXPECT_GE(between, std::chrono::milliseconds(5));
    } else {
      EXPECT_EQ(between, Driver::kWorkPerLook);
    }
  }
  const auto first = WorkClock::Now();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(WorkClock::Now() - first, std::chrono::milliseconds(5)) << "the end of a journey leaves the real clock";
}

TEST_F(DriverTest, HearsAnyOfSeveralSoundsAndNamesWithAStar) {
  content.Instantiate("{name: great_deals_today, AudioSource: {clip: {say: Hello}, loop: true, playOnEnable: true}}");
  EXPECT_EQ(Run({"hear great_deals_today", "hear great_* or goodbye", "hear goodbye or *_today", "hear no goodbye"}),
            "");
  EXPECT_THAT(Run({"hear goodbye or great"}), HasSubstr("goodbye or great is playing"));
  EXPECT_THAT(Run({"hear no hello or great*"}), HasSubstr("is silent"));
}

TEST_F(DriverTest, PlaySaysThatAGameUnderWayMustBeLeftFirst) {
  content.Add("scenes/Game.yaml", "/Game: {GameView:}\n");
  EXPECT_THAT(Run({"open Game", "play Fruzzle"}), HasSubstr("leave this one first"));
}

TEST_F(DriverTest, AFailedScriptNamesItsStepAndLeavesAPictureAndTheTree) {
  std::istringstream script("# A comment\nresize 320 240\ntap Left twice\ntap Right\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(PlayJourney(driver, script, "shop.journey"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("shop.journey:3: tap Left twice"));
  EXPECT_THAT(Taps(), ElementsAre("left"));
  EXPECT_EQ(Picture::Decode(Files::ReadBytes(output.PathOf("failure.png"))).Width(), 320);
  EXPECT_THAT(Files::ReadText(output.PathOf("failure.txt")), HasSubstr("Text [Label] \"Ask me\""));
}

}  // namespace
}  // namespace pelluna
