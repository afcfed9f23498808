#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/data/Json.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "tests/support/Failures.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

/// Pieces of which a home has one already, and which refuse a second: how many of their parts refuse.
const std::map<std::string, int> kOneAtATime = {
    {"Places/Rig", 2},  // the zoom and the chat
    {"UI/Controls/Chat/ChatDock", 1},
    {"UI/Controls/Homes/EditButton", 1},
    {"UI/Controls/Homes/PropertyButton", 1},
    {"UI/Controls/ToolTip", 1},
    {"UI/Hud", 1},
};

// Content is checked name by name when it is built; this makes each template for real, where a
// signed-in player stands at home, so that what it does when it starts runs too.
TEST(EveryTemplate, IsMadeAtHomeWithoutAFailure) {
  Driver driver({.name = "every-template"});
  JourneyStep::Run(driver, "start as ada");
  const std::vector<std::string> paths = Resources::PathsIn("", typeid(Template));
  ASSERT_GT(paths.size(), 100u);
  int expected = 0;
  for (const std::string& path : paths) {
    const Ref<Template> original = Resources::Load<Template>(path);
    ASSERT_TRUE(original) << path;
    if (const auto found = kOneAtATime.find(path); found != kOneAtATime.end()) {
      for (int each = 0; each < found->second; ++each) driver.ExpectFailure("already registered");
      expected += found->second;
    }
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
  EXPECT_EQ(TakeCaughtFailures(), expected);
}

// What a server delivers comes as bundles, each with what its template uses; the game makes them where the player is.
TEST(EveryTemplate, ThatIsDeliveredIsMadeAtHomeWithoutAFailure) {
  Driver driver({.name = "every-delivered-template"});
  JourneyStep::Run(driver, "start as ada");
  const std::string folder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  const Json manifest = Json::Parse(Files::ReadText(Files::Join(folder, "manifest.json")));
  int tried = 0;
  for (const Json::Member& entry : manifest.Members()) {
    if (entry.value["kind"].AsString() != "template") continue;
    ++tried;
    try {
      const Ref<Bundle> bundle =
          Bundle::Open(Files::ReadBytes(Files::Join(folder, entry.value["id"].AsString().Str())));
      const Ref<Template> original = bundle->LoadMain<Template>();
      ASSERT_TRUE(original) << entry.key;
      const Weak<SceneObject> made = Instantiate(original);
      EXPECT_TRUE(made) << entry.key;
      driver.Step();
      DestroyNow(made);
      driver.Step();
      driver.Finish();
    } catch (const std::exception& error) {
      ADD_FAILURE() << entry.key << ": " << error.what();
    }
  }
  EXPECT_GT(tried, 50);
}

}  // namespace
}  // namespace pelluna
