#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/diagnostics/Log.h"
#include "engine/scene/SceneObject.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/queries/mazes/PlxGetMazeItemsSvc.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "tests/client/support/ServiceFixture.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {
namespace {

class HomeListeners : public ServiceFixture {};

// A home left while its rooms are still coming never followed its items: it leaves without a word of listeners it
// never had, and does not take them up once the rooms come.
TEST_F(HomeListeners, AHomeLeftBeforeItsRoomsCameLeavesNoListenerAndWarnsOfNone) {
  constexpr PlxOID kHouse = PropertyId(1);
  const auto maze = WithId<PlxPlayerMaze>(kHouse);
  maze->playerId = kAda;
  server->On<PlxGetMazeItemsSvc>();
  std::vector<std::string> warnings;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level >= Log::Level::Warning) warnings.emplace_back(line);
  });
  const auto listeners = [&] {
    int count = 0;
    for (const char* change : {"AddObject", "RemoveObject", "UpdateObject"})
      count += NotificationServiceInternal::ListenerCount("HomeServices" + std::string(change) + kHouse.ToString());
    return count + NotificationServiceInternal::ListenerCount("TransferObject" + kHouse.ToString());
  };

  const auto home = SceneObject::Create("Home");
  home->AddComponent<HomeTheme>()->BuildHomeSpace(1, {}, maze);
  DestroyNow(home);
  Settle();

  EXPECT_EQ(listeners(), 0);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// A home left before its rooms came builds nothing when they come: no tiles under it, no rooms, and it does not move
// under the scene it was meant for.
TEST_F(HomeListeners, AHomeLeftBeforeItsRoomsCameBuildsNothingWhenTheyCome) {
  constexpr PlxOID kHouse = PropertyId(2);
  const auto maze = WithId<PlxPlayerMaze>(kHouse);
  maze->playerId = kAda;
  server->On<PlxGetMazeItemsSvc>();
  const auto place = SceneObject::Create("Place");
  const auto home = SceneObject::Create("Home");
  const auto theme = home->AddComponent<HomeTheme>();
  const Ref<HomeTheme> kept = theme.Get();
  bool arrived = false;
  theme->BuildHomeSpace(1, place, maze).Done(kNoOwner, [&](Vector3) { arrived = true; });
  DestroyNow(home);
  Settle();

  EXPECT_EQ(kept->CurrentNoOfRooms(), 0);
  EXPECT_TRUE(place->Children().empty());
  EXPECT_FALSE(arrived);
}

}  // namespace
}  // namespace pelluna
