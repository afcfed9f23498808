// Scripted quests, which set up the behaviour that their settings name.

#include <gtest/gtest.h>

#include "client/shell/assets/DownloadAgent.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"

#include "tests/client/online/OnlineFixture.h"
#include "world/quests/lists/PlayerQuestListController.h"
#include "world/quests/npcs/ScriptedQuestController.h"

namespace pelluna {

// A list with no parent that takes its hierarchy from the name of its scene object, so a test
// picks its quest by naming the object.
class ScriptList : public PlayerQuestListController {
 public:
  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return Object()->Name(); }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }
};

PELLUNA_COMPONENT(ScriptList);

namespace {

sandbox::Settings ScriptWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/scripted");
  // The content to download comes from the build's output, so it has to be built before these
  // tests run.
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

class Scripted : public OnlineFixture {
 protected:
  Scripted() : OnlineFixture(ScriptWorld()) {}

  void SetUp() override {
    OnlineFixture::SetUp();
    // Added once the base fixture is set up and before a test takes its quest, whose configuration
    // is downloaded.
    SceneObject::Create("Downloads")->AddComponent<DownloadManager>();
  }

  Weak<ScriptedQuestController> Take(const char* hierarchy) {
    const auto list = SceneObject::Create(hierarchy)->AddComponent<ScriptList>();
    const auto started = [&] {
      // Searched for again at each poll, because the list makes the quest's object some time after
      // it is added.
      const auto quest = list->FindInChildren<ScriptedQuestController>();
      return quest && quest->IsStarted();
    };
    driver.WaitUntil(started, "the quest under way");
    // A quest can be started without its behaviour, so the extra second gives one time to be
    // placed, or to show that none comes.
    driver.Advance(1);
    return list->FindInChildren<ScriptedQuestController>();
  }
};

TEST_F(Scripted, TheConfigurationNamesTheBehaviourPlacedUnderTheQuest) {
  const auto quest = Take("Puppet Show");
  ASSERT_TRUE(quest->ScriptedSettings());
  EXPECT_EQ(quest->ScriptedSettings()->loadPrefab, "PuppetShow");
  EXPECT_FALSE(quest->GetQuestSettings());
  // An object made from a template carries the template's name with this suffix.
  ASSERT_TRUE(quest->Object()->FindChild("PuppetShow(Clone)"));
  EXPECT_EQ(quest->Object()->ChildCount(), 1);
}

TEST_F(Scripted, ABehaviourOfAnotherNameIsNotPlaced) {
  const auto quest = Take("Shadow Play");
  // The settings name the same behaviour as those of Puppet Show, yet nothing is placed, so naming
  // it is not enough.
  EXPECT_EQ(quest->ScriptedSettings()->loadPrefab, "PuppetShow");
  EXPECT_EQ(quest->Object()->ChildCount(), 0);
}

TEST_F(Scripted, AQuestWithoutItsConfigurationStillStarts) {
  const auto quest = Take("Curtain Call");
  EXPECT_FALSE(quest->ScriptedSettings());
  EXPECT_TRUE(quest->IsStarted());
}

// Its behaviour is what a scripted quest is for, and it goes on without it: a configuration that fails to download is
// logged and leaves the quest started with no settings, where a quest of another kind would be left out.
TEST_F(Scripted, AQuestWhoseConfigurationFailsToDownloadStillStarts) {
  // Fails as many downloads as the agent makes by default. One fewer would let the last try
  // succeed.
  for (int attempt = 0; attempt < DownloadAgent::kDefaultReconnectRetries; ++attempt)
    server.Assets().FailNext("PuppetShow-");
  // The same quest has its settings in the test above, so their absence here comes from the failed
  // downloads.
  const auto quest = Take("Shadow Play");
  EXPECT_EQ(server.Assets().RequestCount("PuppetShow-"), DownloadAgent::kDefaultReconnectRetries);
  EXPECT_FALSE(quest->ScriptedSettings());
  EXPECT_TRUE(quest->Object()->IsActive());
  EXPECT_EQ(quest->Object()->ChildCount(), 0);
}

}  // namespace
}  // namespace pelluna
