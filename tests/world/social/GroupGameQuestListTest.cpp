#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/diagnostics/Log.h"
#include "tests/engine/scene/support/Frames.h"
#include "world/social/groups/GroupGameQuestList.h"

namespace pelluna {
namespace {

/// Stands for a game's controller, which tells its list when it goes.
struct GoingGame : Component {
  static void Describe(Type<GoingGame>&) {}
  void OnDestroy() override {
    if (list) list->RemoveManagedObject(PlxOID(4, 15, 0, 7), Object());
  }
  Weak<GroupGameQuestList> list;
};

TEST(GroupGameQuestListTest, GamesThatGoWithTheWholePlaceAskForNoReplacement) {
  std::vector<std::string> warnings;
  const Log::Listener listener([&](Log::Level level, std::string_view line) {
    if (level >= Log::Level::Warning) warnings.emplace_back(line);
  });
  // As in the town: the ring, its list of games below it, and a game below that.
  const Weak<SceneObject> ring = SceneObject::Create("Ring");
  const Weak<GroupGameQuestList> list = Spawn<GroupGameQuestList>("Games", ring);
  const Weak<GoingGame> lone = Spawn<GoingGame>("Game", list->Object());
  lone->list = list;
  Spawn<GoingGame>("Game", list->Object())->list = list;

  // One game that closes while the place stays is replaced, a frame later.
  Destroy(lone->Object());
  RunFrames(2);
  // Leaving the place takes the ring, the list and the last game at once.
  Destroy(ring);
  RunFrames(2);
  EXPECT_FALSE(ring);
  EXPECT_EQ(warnings, std::vector<std::string>());
}

}  // namespace
}  // namespace pelluna
