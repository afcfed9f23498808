#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "tests/support/Failures.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

/// Pieces of which a home has one already, and which refuse a second.
const std::set<std::string> kOneAtATime = {
    "Places/Rig",
    "UI/Controls/Homes/EditButton",
    "UI/Controls/Homes/PropertyButton",
    "UI/Controls/ToolTip",
};

// Content is checked name by name when it is built; this makes each template for real, where a
// signed-in player stands at home, so that what it does when it starts runs too.
TEST(EveryTemplate, IsMadeAtHomeWithoutAFailure) {
  Driver driver({.name = "every-template"});
  JourneyStep::Run(driver, "start as ada");
  const std::vector<std::string> paths = Resources::PathsIn("", typeid(Template));
  ASSERT_GT(paths.size(), 100u);
  for (const std::string& path : paths) {
    const Ref<Template> original = Resources::Load<Template>(path);
    ASSERT_TRUE(original) << path;
    if (kOneAtATime.contains(path)) driver.ExpectFailure("already registered");
    try {
      const Weak<SceneObject> made = Instantiate(original);
      EXPECT_TRUE(made) << path;
      driver.Step();
      DestroyNow(made);
      driver.Step();
      driver.Finish();
    } catch (const JourneyError& error) {
      ADD_FAILURE() << path << ": " << error.what();
    }
  }
  EXPECT_EQ(TakeCaughtFailures(), static_cast<int>(kOneAtATime.size()));
}

}  // namespace
}  // namespace pelluna
