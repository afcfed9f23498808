#include "tools/driver/Target.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tools/content/TestContent.h"
#include "tools/driver/JourneyError.h"
#include "tools/driver/StepWords.h"

namespace pelluna {
namespace {

// Each line is read as one target, and nothing of it is left over for the step.
TEST(TargetTest, ReadsWhatAndWhereFromTheWordsOfAStep) {
  const struct {
    const char* line;
    const char* target;
  } cases[] = {
      {R"("350")", R"("350")"},
      {R"("350" in ZMart)", R"("350" in ZMart)"},
      {R"("Build" in "Tile 1 : 2")", R"("Build" in Tile 1 : 2)"},
      {R"("350" in object "Party Trampoline")", R"("350" in Party Trampoline)"},
      {R"(object "Red Chair" in object "Item Dock" #2)", R"(Red Chair in Item Dock #2)"},
      {R"(Close in Store/Dialog)", R"(Close in Store/Dialog)"},
      {R"(640,360)", R"(640,360)"},
      // An object that is itself named "object".
      {R"("Buy" in object)", R"("Buy" in object)"},
      {R"("Buy" in object #2)", R"("Buy" in object #2)"},
      {R"("Buy" in "object" "Left")", nullptr},
  };
  for (const auto& [line, target] : cases) {
    SCOPED_TRACE(line);
    StepWords words(line);
    const Target read = Target::Read(words);
    if (target) {
      EXPECT_EQ(read.ToString(), target);
      EXPECT_NO_THROW(words.ExpectEnd());
    } else {
      EXPECT_THROW(words.ExpectEnd(), JourneyError);
    }
  }
}

// A thing is found through the camera that shows it on the screen, as the engine draws and hits: a camera that draws
// later and clears colour over the picture wipes what the cameras before it drew there, though it does not draw the
// thing itself. Over the right half of the screen it leaves the thing that stands on the left showing.
TEST(TargetTest, AThingIsNotSeenWhereALaterCameraClearsColourOverIt) {
  TestContent content;
  content.Instantiate("{name: Eye, tag: MainCamera, Camera: }");
  const auto left = content.Instantiate("{name: Left, position: [-1, 0, 5]}");
  const auto right = content.Instantiate("{name: Right, position: [1, 0, 5]}");
  const Bounds leftBox({-1, 0, 5}, Vector3::One() * 0.5f), rightBox({1, 0, 5}, Vector3::One() * 0.5f);
  ASSERT_TRUE(Target::AreaOfBox(left, leftBox));
  ASSERT_TRUE(Target::AreaOfBox(right, rightBox));
  EXPECT_EQ(Target::SeerOf(right, rightBox)->Object()->Name(), "Eye");
  const auto wipe =
      content.Instantiate("{name: Wipe, Camera: {depth: 1, clear: Color, cullingMask: 0, viewport: [0.5, 0, 0.5, 1]}}");
  EXPECT_TRUE(Target::AreaOfBox(left, leftBox));
  EXPECT_EQ(Target::SeerOf(left, leftBox)->Object()->Name(), "Eye");
  EXPECT_FALSE(Target::AreaOfBox(right, rightBox));
  EXPECT_FALSE(Target::SeerOf(right, rightBox));
  // A camera that clears only depth wipes nothing.
  wipe->GetComponent<Camera>()->clear = CameraClear::Depth;
  EXPECT_TRUE(Target::AreaOfBox(right, rightBox));
}

}  // namespace
}  // namespace pelluna
