#include "tools/driver/Target.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pelluna
