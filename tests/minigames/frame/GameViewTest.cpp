// The frame's side of a game's end, against a host that answers at once.

#include <gtest/gtest.h>

#include "client/session/rules/RuleData.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Time.h"
#include "minigames/frame/GameEndStateObject.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/QuestHost.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "world/quests/games/GameQuestController.h"
#include "world/quests/games/GameStartUpData.h"

namespace pelluna {
namespace {

// Ends a GameView in several ways and reads what the host recorded of it: reports, end screens,
// returns and failures. The fixture spawns the view without a host, so a test calls host->Start
// itself and can also end the game before that. Answers are read only after RunFrames. Later tests
// do without the fixture and watch engine globals such as gravity, time scale and volume, which
// must come back once the view is destroyed. The last test asks QuestHost for its seed and cash.
Ref<FixedScore> Score() { return New<FixedScore>(FakeGameHost::Sent{250, 4, GameView::WIN_GAME, 2}); }

class GameViewEnd : public testing::Test {
 protected:
  // Members are initialized before this body runs, so the host already exists here. Its one award
  // is what the tests below count as 1, and the ratio of 10 turns 250 points into 25 cash.
  GameViewEnd() {
    host->pointRatio = 10;
    host->awards.Add(New<PlxQuestAwardElement>());
    view = Spawn<GameView>("Game");
  }

  const Ref<FakeGameHost> host = New<FakeGameHost>();
  const Ref<FixedScore> score = Score();
  Weak<GameView> view;
};

// An end uses up the game even when no host is there to hear of it. The view is hosted afterwards
// and ended once more, and still nothing may reach the host.
TEST_F(GameViewEnd, AGameThatNobodyHostsConvertsNothingAndReportsNothing) {
  EXPECT_EQ(view->CalculateCashForPoints(250), 0);
  view->ShowGameOverScreen(score);
  const auto alone = view->GameOverWithoutScreen(score);
  RunFrames(2);
  ASSERT_TRUE(alone.IsResolved());
  EXPECT_FALSE(alone.Value()->initialData);
  host->Start(*view);
  EXPECT_EQ(view->CalculateCashForPoints(250), 25);
  // A tenth of -5 is -0.5, which comes out as -1, where plain integer division would give 0.
  EXPECT_EQ(view->CalculateCashForPoints(-5), -1);
  view->ShowGameOverScreen(score);
  RunFrames(2);
  EXPECT_TRUE(host->reports.empty()) << "the game had ended before it was hosted";
}

TEST_F(GameViewEnd, TheFirstEndIsReportedOnceWithTheScreenAndNormalTimeAndGravity) {
  host->Start(*view);
  // Set after Start, so the end meets a stopped clock and a gravity that points up.
  Time::SetScale(0);
  Physics::SetGravity({0, 3, 0});
  view->ShowGameOverScreen(score);
  view->ShowGameOverScreen(score);
  // The third end in a row. It must still resolve, or its caller would wait forever, but its
  // answer carries no initialData.
  const auto late = view->GameOverWithoutScreen(score);
  // Checked before a frame runs, so the reset has to happen inside the call that ends the game.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Physics::Gravity(), Physics::kDefaultGravity);
  RunFrames(2);

  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{250, 4, GameView::WIN_GAME, 2}));
  ASSERT_EQ(host->endScreens.size(), 1u);
  const auto& shown = host->endScreens[0];
  EXPECT_EQ(shown.score, host->reports[0]);
  EXPECT_TRUE(shown.startedByHost);
  EXPECT_EQ(shown.awards, 1);
  ASSERT_TRUE(late.IsResolved());
  EXPECT_FALSE(late.Value()->initialData);
  // With the end screen up, the view does not go back by itself.
  EXPECT_EQ(host->returns, 0);
}

// The first end decides the way out: the later call for a screen neither shows one nor adds a
// second report.
TEST_F(GameViewEnd, AnEndWithoutTheScreenGoesBackWithTheAwards) {
  host->Start(*view);
  const auto end = view->GameOverWithoutScreen(score);
  view->ShowGameOverScreen(score);
  RunFrames(2);
  EXPECT_EQ(host->reports.size(), 1u);
  EXPECT_TRUE(host->endScreens.empty());
  EXPECT_EQ(host->returns, 1);
  ASSERT_TRUE(end.IsResolved());
  EXPECT_EQ(end.Value()->awards.Count(), 1);
  EXPECT_EQ(end.Value()->gameData, score);
}

// A view whose game has its own way out and describes nothing.
struct OwnWayOut : GameView {
  // Replaces the base method without calling it, so the view below can leave although it was never
  // given a host.
  void LeaveGame() override { ++left; }
  int left = 0;
};
PELLUNA_COMPONENT(OwnWayOut);

// A scene's leave button names LeaveGame on whatever view the game has: it goes back with no score and no end screen,
// or takes the game's own way out where it has one.
TEST_F(GameViewEnd, ALeaveButtonReachesEveryViewAndTheGamesOwnWayOut) {
  host->Start(*view);
  EXPECT_TRUE(view->Object()->Send("LeaveGame"));
  RunFrames(2);
  EXPECT_TRUE(host->reports.empty()) << "a plain leave has no score to report";
  EXPECT_TRUE(host->endScreens.empty());
  EXPECT_EQ(host->returns, 1);

  const auto own = Spawn<OwnWayOut>("Own");
  EXPECT_TRUE(own->Object()->Send("LeaveGame"));
  EXPECT_EQ(own->left, 1);
}

// A refused report counts as one failure. The view then neither shows the screen nor goes back by
// itself, and the second end must not add another failure.
TEST_F(GameViewEnd, AFailedReportShowsNoScreenAndLeavesTheWayBackToTheHost) {
  host->refusesReports = true;
  host->Start(*view);
  view->ShowGameOverScreen(score);
  const auto end = view->GameOverWithoutScreen(score);
  RunFrames(2);
  EXPECT_EQ(host->failures, 1);
  EXPECT_TRUE(host->endScreens.empty());
  EXPECT_EQ(host->returns, 0);
  EXPECT_TRUE(end.IsResolved()) << "the second end is answered at once";
}

// The end screen runs at normal time and gravity even where the world had others, which come back with the world.
TEST(GameViewExit, TheEndRunsAtNormalTimeAndGravityAndTheWorldGetsItsOwnBack) {
  // These must be in place before Spawn. The replay case further down changes the world right
  // after Spawn, with no frame between, and still gets the earlier values back.
  Time::SetScale(0.5f);
  Physics::SetGravity({0, -3, 0});
  const auto host = New<FakeGameHost>();
  const Weak<GameView> view = Spawn<GameView>("Game");
  host->Start(*view);
  Time::SetScale(0);
  Physics::SetGravity({0, 0, 9.81f});
  view->ShowGameOverScreen(Score());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Physics::Gravity(), Physics::kDefaultGravity);
  RunFrames(2);
  Destroy(view->Object());
  RunFrames(1);
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -3, 0));
  Time::SetScale(1);
  Physics::SetGravity(Physics::kDefaultGravity);
}

// Whatever the way out, the world gets back the gravity, time, step and sound it had before the game changed them.
TEST(GameViewExit, EveryWayOutLeavesTheWorldAsItWas) {
  // A snapshot of the engine globals that a game may change. The defaulted comparison is exact,
  // floats included, so a value that comes back only nearly right fails.
  struct World {
    Vector3 gravity;
    Vector2 gravity2D;
    float timeScale, step, volume;
    bool debrisIgnoresDebris;
    static World Now() {
      return {Physics::Gravity(),
              Physics2D::Gravity(),
              Time::Scale(),
              Time::PhysicsDelta(),
              AudioMixer::ListenerVolume(),
              Physics::AreLayersIgnored(Layer::kDebris, Layer::kDebris)};
    }
    void Set() const {
      Physics::SetGravity(gravity);
      Physics2D::SetGravity(gravity2D);
      Time::SetScale(timeScale);
      Time::SetPhysicsDelta(step);
      AudioMixer::SetListenerVolume(volume);
      Physics::IgnoreLayers(Layer::kDebris, Layer::kDebris, debrisIgnoresDebris);
    }
    bool operator==(const World&) const = default;
  };
  const World world{{0, -9.81f, 0}, {0, -9.81f}, 1, 0.02f, 0.5f, false};
  // Differs from world in every field, so a single one that is not put back makes the comparison
  // fail.
  const World game{{0, 0, 9.81f}, {0, -3}, 0.25f, 0.015f, 0, true};
  const Ref<FixedScore> score = Score();

  struct Way {
    const char* name;
    std::function<void(GameView&)> leave;
  };
  // The last way does nothing to the view, which leaves the whole restoring to the Destroy in the
  // loop.
  const Way ways[] = {
      {"quit", [](GameView& view) { view.LeaveGame(); }},
      {"game over", [&](GameView& view) { view.ShowGameOverScreen(score); }},
      {"scene closed (window, logout, lost connection)", [](GameView&) {}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Set anew for each way, so that what one way fails to restore does not carry over into the
    // next.
    world.Set();
    const auto host = New<FakeGameHost>();
    const Weak<GameView> view = Spawn<GameView>("Game");
    host->Start(*view);
    game.Set();
    way.leave(*view);
    RunFrames(2);
    game.Set();  // the end screen may be shown over a game that still runs
    Destroy(view->Object());
    RunFrames(1);
    EXPECT_EQ(World::Now(), world);
  }

  // A replay brings the next game before the last one goes; the world is still the one from before the first.
  world.Set();
  const Weak<GameView> first = Spawn<GameView>("Game");
  game.Set();
  // This view comes while the game's gravity of 9.81 along z is in force. Were that taken as the
  // world's, destroying this view would bring it back instead of -9.81 along y.
  const Weak<GameView> second = Spawn<GameView>("Game again");
  Destroy(first->Object());
  RunFrames(1);
  // Destroying the first view must restore nothing while another one lives, or the running game
  // would lose its own settings.
  EXPECT_EQ(World::Now(), game) << "the second play still runs";
  Destroy(second->Object());
  RunFrames(1);
  EXPECT_EQ(World::Now(), world);
  Physics::SetGravity(Physics::kDefaultGravity);
  // The world above left the volume at 0.5, which would otherwise stay for the tests that follow.
  AudioMixer::SetListenerVolume(1);
}

// The empty Start keeps the base controller's from running when the quest is spawned here with
// hardly any data.
class Quest : public GameQuestController {
 public:
  void Start() override {}
};

TEST(QuestHost, TheSeedIsTheSharedOneOrAFreshOneThatLastsThePlay) {
  const auto quest = Spawn<Quest>("Quest");
  const auto data = New<GameStartUpData>();
  data->questController = quest;
  const auto alone = New<QuestHost>(data, nullptr);
  const int64_t drawn = alone->Seed();
  // With no seed rule the host draws one, and asking again must not draw another.
  EXPECT_EQ(alone->Seed(), drawn);

  const auto shared = New<RuleData>();
  shared->hierarchy = "Game.Seed";
  shared->count = 91;
  quest->gameRuleData.Add(shared);
  // The rule's count is the seed, so a host built on the same data now answers 91 instead of a
  // drawn number.
  EXPECT_EQ(New<QuestHost>(data, nullptr)->Seed(), 91);
  // Start-up data without a quest controller gives no cash for points, and must not fail.
  EXPECT_EQ(New<QuestHost>(New<GameStartUpData>(), nullptr)->CashForPoints(250), 0);
}

}  // namespace
}  // namespace pelluna
