// Every game lays out its first level, deal or throw from its play's seed, handed over as the frame hands it: as the
// scene comes, before anything in it has started.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "client/shell/loaders/LoadingScreenManager.h"
#include "core/system/Files.h"
#include "engine/scene/Scenes.h"
#include "minigames/frame/GameView.h"
#include "protocol/bus/NotificationService.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

struct SeededGame {
  const char* scene;
  /// Journey steps that take a play from its start to what it first draws.
  std::vector<const char*> steps;
  /// The file of the game's configuration, if it has one.
  const char* configuration = nullptr;
};

const SeededGame kGames[] = {
    {"adventure/Adventure", {"advance 15"}, "content/delivered/games/adventure/AdventureLevels.json"},
    {"candyrunner/CandyRunner", {"advance 2"}},
    {"dice/DiceBoard", {"advance 1", "tap 640,600", "advance 0.3"}},
    {"dice/DiceDiner", {"advance 1", "tap Roll", "advance 0.3"}},
    {"fruzzle/Fruzzle", {"tap \"Challenging\"", "advance 2"}},
    {"lilypad/LilyPad", {"advance 1"}},
    {"mahjong/Mahjong", {"tap Quick", "advance 1"}},
    {"rainhop/RainHop", {"advance 15"}},
    {"rocket/Rocket", {"advance 1"}},
    {"solitaire/Solitaire", {"advance 1"}},
    {"space/Space", {"advance 2"}},
};

/// Where every object that shows stands and how it is turned, by its path.
void Describe(const Weak<SceneObject>& object, const std::string& path, std::vector<std::string>& into) {
  if (!object->IsActive()) return;
  const std::string here = path + "/" + std::string(object->Name());
  const Vector3 at = object->Position();
  const Quaternion turn = object->Rotation();
  into.push_back(fmt::format("{} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f}", here, at.x, at.y, at.z, turn.x,
                             turn.y, turn.z, turn.w));
  for (const Weak<SceneObject>& child : object->Children()) Describe(child, here, into);
}

/// What a play with this seed shows once it has taken the game's steps.
std::vector<std::string> FirstLayout(const SeededGame& game, int64_t seed) {
  TestContent sources;
  Driver driver({.name = fmt::format("seeded-{}-{}", game.scene, seed), .frameSeconds = Driver::kSceneTestFrame});
  Scenes::LoadNow(sources.MakeTemplate(fmt::format("{{from: /delivered/scenes/{}}}", game.scene)));
  const Weak<GameView> view = FindInScene<GameView>();
  EXPECT_TRUE(view) << game.scene;
  if (!view) return {};
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  host->seed = seed;
  if (game.configuration) host->configuration = Files::ReadText(game.configuration);
  host->Start(*view);
  driver.Step();
  NotificationService<bool>::Notify(LoadingScreenManager::kLoadingScreenFinished, true);
  for (const char* step : game.steps) JourneyStep::Run(driver, step);
  std::vector<std::string> layout;
  for (const Weak<SceneObject>& root : Scenes::AllRoots()) Describe(root, "", layout);
  // The faces of cards, tiles and berries show only in the picture.
  layout.push_back(Files::ReadText(driver.Screenshot("first")));
  driver.Finish();
  return layout;
}

std::string FirstDifference(const std::vector<std::string>& one, const std::vector<std::string>& other) {
  for (size_t i = 0; i < one.size() && i < other.size(); ++i)
    if (one[i] != other[i]) return one[i] + "\n  against " + other[i];
  return fmt::format("{} objects against {}", one.size(), other.size());
}

class SeededPlay : public testing::TestWithParam<SeededGame> {};

TEST_P(SeededPlay, TheSameSeedShowsTheSameAndAnotherSeedSomethingElse) {
  const auto three = FirstLayout(GetParam(), 3);
  const auto again = FirstLayout(GetParam(), 3);
  const auto eight = FirstLayout(GetParam(), 8);
  ASSERT_FALSE(three.empty());
  EXPECT_EQ(three, again) << FirstDifference(three, again);
  EXPECT_NE(three, eight) << "the seed changed nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, SeededPlay, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<SeededGame>& info) {
                           std::string name = info.param.scene;
                           return name.substr(name.find('/') + 1);
                         });

}  // namespace
}  // namespace pelluna
