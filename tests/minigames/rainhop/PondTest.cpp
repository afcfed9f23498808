// The rain-hop rules, played on the model alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "minigames/rainhop/model/Pond.h"
#include "tests/minigames/rainhop/support/Hops.h"

namespace pelluna::RainHop {
namespace {

class PondTest : public testing::Test {
 protected:
  void SetUp() override {
    pond.random.Seed(7);
    pond.onSound = [this](const std::string& name) { sounds.push_back(name); };
    pond.onGameOver = [this] { reports.push_back({pond.score, 0, 0}); };
    pond.onFinishMessage = [this](const std::string& text) { finish = text; };
  }

  void Run(float seconds) {
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame) pond.Frame(1.0f / 60);
  }

  /// The first piece of `kind` at or after world x `from`.
  Piece* Find(Piece::Kind kind, float from = 0) {
    for (const auto& piece : pond.pieces)
      if (piece->kind == kind && !piece->gone && piece->x >= from) return piece.get();
    return nullptr;
  }

  /// Puts the frog on `piece` as if it had landed there.
  void StandOn(Piece& piece) {
    if (pond.frog.standing) pond.frog.standing->transparent = false;
    pond.frog.standing = nullptr;
    pond.frog.onLily = false;
    pond.frog.position = {piece.x, piece.y + 1};
    pond.frog.velocity = {};
    Run(0.5f);
  }

  /// Hops onto `target`: the aim and the power that land on its middle.
  bool HopTo(const Piece& target) { return RainHop::HopTo(pond, target, 1, 0.005f); }

  Pond pond;
  std::vector<std::string> sounds;
  std::vector<std::array<int, 3>> reports;
  std::string finish;
};

TEST_F(PondTest, TheFirstLevelIsBuiltWithTheFrogAboveItsFirstRock) {
  pond.StartGame();
  std::map<Piece::Kind, int> counts;
  for (const auto& piece : pond.pieces) ++counts[piece->kind];
  EXPECT_EQ(counts[Piece::Lily], 42);
  EXPECT_EQ(counts[Piece::Rock], 2);
  EXPECT_EQ(counts[Piece::Flower], 4);
  EXPECT_EQ(counts[Piece::Tree], 2);
  EXPECT_EQ(counts[Piece::Mushroom], 6);
  EXPECT_EQ(counts[Piece::Checkpoint], 8);
  EXPECT_EQ(counts[Piece::Finish], 1);
  EXPECT_EQ(pond.frog.position, (Point{1.1f, 0.2f}));
  EXPECT_EQ(pond.constants.lives, 5);
  EXPECT_EQ(pond.bonusTime, 75);
  Run(0.2f);
  EXPECT_TRUE(pond.frog.canJump);
  EXPECT_EQ(pond.frog.lastElement, "rock");
  // Landing sounds stay silent during the first second.
  EXPECT_EQ(sounds, std::vector<std::string>{});

  const size_t built = pond.pieces.size();
  pond.CreateCurrentLevel(10);
  EXPECT_EQ(pond.pieces.size(), built);
}

TEST_F(PondTest, LogsTravelTwiceTheirValueInHundredthsOutAndBack) {
  pond.constants.levelID = 2;
  pond.CreateCurrentLevel(2);
  Piece* log = Find(Piece::Log);
  ASSERT_NE(log, nullptr);
  EXPECT_FLOAT_EQ(log->moveDistance, 7.2f);
  EXPECT_FLOAT_EQ(log->moveSpeed, 3.6f);
  EXPECT_FLOAT_EQ(log->startPos, 154.4f);

  pond.pieces.clear();
  pond.constants.levelID = 6;
  pond.CreateCurrentLevel(6);
  EXPECT_EQ(Find(Piece::Log)->moveSpeed, 0);
}

TEST_F(PondTest, ChargedHopsTakeTheirStrengthFromThePower) {
  struct Case {
    float fill, strength, kept;
  };
  for (const Case& each :
       {Case{0.5f, 0.5f * 50 * 1.3f, 0.5f}, Case{0.6f, 0.6f * 50 * 1.22f, 0.6f}, Case{0.95f, 0.9f * 50, 0.9f}}) {
    pond.frog.fillamount = each.fill;
    pond.Jump({pond.frog.position.x + 3, pond.frog.position.y + 4});
    EXPECT_NEAR(pond.frog.velocity.x, each.strength * 0.6f / Pond::kMass, 1e-4f) << each.fill;
    EXPECT_NEAR(pond.frog.velocity.y, each.strength * 0.8f / Pond::kMass, 1e-4f) << each.fill;
    EXPECT_FLOAT_EQ(pond.frog.fillamount, each.kept);
    EXPECT_TRUE(pond.frog.jumping);
  }
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound_big_jump", "sound_big_jump", "sound_big_jump"}));
  pond.frog.fillamount = 0.2f;
  pond.Jump({0, 0});
  EXPECT_FLOAT_EQ(pond.frog.fillamount, 0.25f);
  EXPECT_NEAR(pond.frog.velocity.x, 11.469246f / Pond::kMass, 1e-5f);
  EXPECT_EQ(sounds.back(), "sound_small_jump");
}

TEST_F(PondTest, CheckpointsScoreOneAFrameAndTheCurrencyIsAFractionOfTheScore) {
  pond.StartGame();
  Run(0.2f);
  pond.frog.position.x = 60;  // past the checkpoints at 26.82 and 50.02
  pond.Frame(1.0f / 60);
  EXPECT_EQ(pond.score, 50);
  pond.Frame(1.0f / 60);
  EXPECT_EQ(pond.score, 150);
  EXPECT_EQ(pond.vedoVuru, 2);
  pond.Frame(1.0f / 60);
  EXPECT_EQ(pond.score, 150);
}

TEST_F(PondTest, APadSinksAfterItsTimeOfStandingAddedUpOverVisits) {
  pond.StartGame();
  Piece& pad = *Find(Piece::Lily);
  const float x = pad.x;
  StandOn(pad);
  Run(4);
  pond.SimpleJump();
  Run(2);
  EXPECT_FALSE(pad.gone);
  StandOn(pad);
  Run(4.7f);
  EXPECT_FALSE(pad.gone);
  Run(0.3f);
  EXPECT_TRUE(pad.gone);
  // The frog falls into the water and comes back on the pad it stood on, a life less.
  Run(3.5f);
  EXPECT_EQ(pond.constants.lives, 4);
  EXPECT_TRUE(pond.frog.active);
  EXPECT_NEAR(pond.frog.position.x, x, 1e-4f);
}

TEST_F(PondTest, RainLiftsThePadWithTheFrogAndSwallowsARock) {
  pond.StartGame();
  Run(0.2f);
  pond.rainCheck = 0;  // no random rain during the test
  Piece& pad = *Find(Piece::Lily);
  StandOn(pad);
  pad.health = 3;  // a pad that outlasts the rain
  pond.StartRain();
  Run(4.4f);
  EXPECT_EQ(pond.waterCoverY, 0);
  EXPECT_TRUE(pond.DarkSky());
  Run(3.2f);
  EXPECT_NEAR(pond.waterCoverY, 3.25f, 0.06f);
  EXPECT_NEAR(pad.y, pond.waterCoverY, 1e-5f);
  EXPECT_NEAR(pond.frog.position.y, 3.555f, 0.06f);
  Run(5.2f);  // the rain stops 12.5 s after it began
  EXPECT_FALSE(pond.isRain);
  EXPECT_FALSE(pond.isCanRain);
  EXPECT_EQ(sounds.back(), "sky_returns_birds_and_chime");
  Run(2.1f);
  EXPECT_EQ(pond.waterCoverY, 0);
  EXPECT_NEAR(pond.frog.position.y, Pond::kFeet, 1e-5f);

  // A frog left on a rock drowns once the water is half a unit above it.
  StandOn(*Find(Piece::Rock));
  pond.rainTimer = 0;
  pond.StartRain();
  Run(4.5f + 0.75f * 3 / 3.25f);
  EXPECT_TRUE(pond.frog.active);
  Run(0.15f);
  EXPECT_FALSE(pond.frog.active);
  EXPECT_EQ(pond.constants.lives, 4);
}

TEST_F(PondTest, RandomRainGrowsLikelierAfterEachDryCheck) {
  pond.StartGame();
  pond.random.Seed(1);
  float chance = 10;
  for (int check = 0; check < 30 && !pond.isRain; ++check) {
    EXPECT_FLOAT_EQ(pond.rainFreq, chance);
    Run(10);
    chance += 2;
  }
  ASSERT_TRUE(pond.isRain);
}

// The keys that show and stop a rain's look leave the water alone, and stopping a look that was never shown clears no
// sky: the random checks go on as before.
TEST_F(PondTest, TheRainsLookAloneRaisesNoWaterAndAClearSkyStaysClear) {
  pond.StartGame();
  pond.frog.finished = true;  // spared by the water for the test
  pond.ShowRain(false);
  EXPECT_EQ(sounds.back(), "sky_returns_birds_and_chime");
  EXPECT_FALSE(pond.DarkSky());
  Run(10.1f);
  EXPECT_GT(pond.rainCheck, 9) << "a check came after 10 s";
  ASSERT_FALSE(pond.isRain) << "with this seed the first check brings no rain";
  pond.ShowRain(true);
  EXPECT_TRUE(pond.DarkSky());
  Run(10);
  EXPECT_FALSE(pond.isRain);
  EXPECT_EQ(pond.waterCoverY, 0);
  pond.ShowRain(false);
  Run(2.9f);
  EXPECT_TRUE(pond.DarkSky()) << "the sky clears over 3 s";
  Run(0.2f);
  EXPECT_FALSE(pond.DarkSky());
}

// A clearing that a new rain cuts short goes on from what it had left when that rain stops, as the sky does, also
// after the pond went and came back meanwhile; a sky that has cleared takes its full 3 s again next time.
TEST_F(PondTest, ACutShortClearingGoesOnFromWhatItHadLeft) {
  pond.StartGame();
  pond.frog.finished = true;  // spared by the water for the test
  pond.rainCheck = 0;         // no random rain during the test
  const auto clearsAfter = [&](float seconds) {
    pond.ShowRain(false);
    Run(seconds - 0.1f);
    const bool dark = pond.DarkSky();
    Run(0.2f);
    return dark && !pond.DarkSky();
  };
  pond.ShowRain(true);
  Run(1);
  pond.ShowRain(false);
  Run(1);
  pond.ShowRain(true);
  Run(1);
  EXPECT_TRUE(clearsAfter(2)) << "2 s of the clearing were left";

  pond.ShowRain(true);
  Run(1);
  EXPECT_TRUE(clearsAfter(3));

  // The frog drowns under a rain that cut a clearing short, and the pond comes back under a clear sky.
  pond.ShowRain(true);
  Run(1);
  pond.ShowRain(false);
  Run(2);
  pond.ShowRain(true);
  pond.frog.finished = false;
  pond.frog.standing = nullptr;
  pond.frog.position.y = -1;
  Run(3);
  ASSERT_TRUE(pond.playing);
  ASSERT_EQ(pond.constants.lives, 4);
  EXPECT_FALSE(pond.DarkSky());
  pond.frog.finished = true;
  pond.ShowRain(true);
  Run(1);
  EXPECT_TRUE(clearsAfter(1)) << "1 s of the clearing was left when the pond went";
}

TEST_F(PondTest, OnARockOfTheSecondLevelTheRainComesAtOnceAndOnlyOncePerVisit) {
  pond.StartGame();
  pond.constants.levelID = 1;
  pond.StartGameAgain();
  Run(0.3f);
  EXPECT_FALSE(pond.isRain);
  Run(0.2f);
  EXPECT_TRUE(pond.isRain);
  pond.frog.finished = true;  // spared by the water for the test
  Run(17.5f);
  EXPECT_FALSE(pond.isRain);
  Run(10);
  EXPECT_FALSE(pond.isRain);
  EXPECT_EQ(pond.waterCoverY, 0);
}

// The counter keeps the lives that the frog had until it comes back, 2.7 s after it drowned, and stays at 0 after
// the sixth drowning.
TEST_F(PondTest, TheSixthDrowningEndsTheGameAndReportsItOnce) {
  pond.StartGame();
  EXPECT_EQ(pond.livesShown, 5);
  for (int drowning = 0; drowning < 6; ++drowning) {
    Run(0.5f);
    ASSERT_TRUE(pond.frog.active) << drowning;
    pond.frog.standing = nullptr;
    pond.frog.position.y = -1;
    pond.Frame(1.0f / 60);
    EXPECT_FALSE(pond.frog.active);
    EXPECT_EQ(pond.livesShown, 5 - drowning);
    Run(2.4f);
    EXPECT_EQ(reports.size(), 0u);
    EXPECT_EQ(pond.livesShown, 5 - drowning);
    Run(0.4f);
    EXPECT_EQ(pond.livesShown, std::max(0, 4 - drowning));
  }
  EXPECT_EQ(pond.constants.lives, -1);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(pond.playing);
  EXPECT_EQ(pond.constants.levelID, 0);
}

TEST_F(PondTest, AFrogThatHopsOnAtOnceAfterLandingComesBackWhereItLanded) {
  for (const Piece::Kind kind : {Piece::Lily, Piece::Mushroom}) {
    pond = Pond{};
    pond.StartGame();
    Run(0.5f);
    Piece* piece = Find(kind, 10);
    ASSERT_NE(piece, nullptr);
    const Point top{piece->x, piece->y};
    // It lands from the air and hops again before the next physics step.
    pond.frog.standing = nullptr;
    pond.frog.position = {top.x, top.y + 0.5f};
    pond.frog.velocity = {0, -1};
    pond.Touch(*piece);
    pond.SimpleJump();
    pond.frog.position.y = -1;
    pond.Frame(1.0f / 60);
    ASSERT_FALSE(pond.frog.active);
    Run(2.8f);
    ASSERT_TRUE(pond.frog.active);
    EXPECT_FLOAT_EQ(pond.frog.position.x, top.x) << kind;
    // A pad is remembered at the water's height, a mushroom at its top.
    EXPECT_EQ(pond.lastElementPosition, (Point{top.x, kind == Piece::Lily ? 0 : top.y})) << kind;
  }
}

TEST_F(PondTest, TheFinishGivesTwoPointsASecondLeftAndLeadsToTheNextLevel) {
  pond.StartGame();
  Run(0.2f);
  pond.rainCheck = 0;
  StandOn(*Find(Piece::Finish));
  EXPECT_TRUE(pond.frog.onFinish);
  for (int frame = 0; frame < 60 && finish.empty(); ++frame) {
    pond.bonusTime = 37.6f;
    pond.Frame(1.0f / 60);
  }
  EXPECT_EQ(finish, "Great Job! \r\n  Time bonus: 75 points");
  EXPECT_EQ(pond.score, 75 + 450);  // and the checkpoints on the way
  pond.frog.standing = nullptr;     // a finished frog cannot drown
  pond.frog.position.y = -5;
  Run(1);
  EXPECT_EQ(pond.constants.lives, 5);
  Run(3.4f);
  EXPECT_EQ(pond.constants.levelID, 1);
  EXPECT_TRUE(pond.playing);
  EXPECT_NEAR(pond.bonusTime, 80, 0.3f);
  EXPECT_EQ(pond.currentScorepoint, 0);
  EXPECT_EQ(pond.pieces.size(), 50u);
}

TEST_F(PondTest, WinningTheTenthLevelLeavesThePondDarkUntilTheCloseButtonReportsIt) {
  pond.StartGame();
  pond.constants.levelID = 9;
  pond.StartGameAgain();
  Run(0.2f);
  StandOn(*Find(Piece::Finish));
  Run(10);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(pond.playing);
  EXPECT_TRUE(pond.pieces.empty());
  EXPECT_TRUE(pond.darkOn);
  pond.GameOverLevel();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_GT(reports[0][0], 0);
}

TEST_F(PondTest, TheCloseButtonReportsAtOnceWhateverTheGameIsDoing) {
  pond.StartGame();
  Run(0.3f);
  pond.GameOverLevel();
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(pond.playing);
}

TEST_F(PondTest, AGameClosedDuringALevelChangeOrARestartStaysOver) {
  for (const bool finish : {true, false}) {
    pond = Pond();
    reports.clear();
    SetUp();
    pond.StartGame();
    int shown = 0;
    pond.onPlay = [&](bool on) { shown += on; };
    Run(0.3f);
    if (finish) {
      StandOn(*Find(Piece::Finish));
    } else {
      pond.frog.standing = nullptr;
      pond.frog.position.y = -1;
    }
    Run(1.5f);
    pond.GameOverLevel();
    Run(6);
    EXPECT_EQ(reports.size(), 1u) << finish;
    EXPECT_FALSE(pond.playing) << finish;
    EXPECT_EQ(pond.constants.levelID, 0) << finish;
    EXPECT_EQ(shown, 0) << finish;
  }
}

TEST_F(PondTest, ABotHopsFromPadToPadToTheEndOfTheGame) {
  pond.StartGame();
  int hops = 0, levels = 0, frames = 0;
  pond.onPlay = [&](bool shown) { levels += shown; };
  while (reports.empty() && frames < 60 * 60 * 20) {
    pond.Frame(1.0f / 60);
    ++frames;
    if (!pond.playing || !pond.frog.canJump || pond.frog.jumping || !pond.frog.standing) continue;
    // The nearest stand ahead that a hop reaches.
    std::vector<Piece*> ahead;
    for (const auto& piece : pond.pieces) {
      const bool stand = piece->kind == Piece::Rock || piece->kind == Piece::Lily || piece->kind == Piece::Log ||
                         piece->kind == Piece::Finish || (piece->kind == Piece::Mushroom && piece->stage < 2);
      if (stand && !piece->gone && piece->x > pond.frog.position.x + 1) ahead.push_back(piece.get());
    }
    std::sort(ahead.begin(), ahead.end(), [](Piece* a, Piece* b) { return a->x < b->x; });
    for (Piece* target : ahead)
      if (HopTo(*target)) {
        ++hops;
        break;
      }
  }
  ASSERT_EQ(reports.size(), 1u) << "after " << frames / 60 << " s";
  EXPECT_GT(hops, 50);
  EXPECT_GE(levels, 2);
  EXPECT_GT(reports[0][0], 500);
}

}  // namespace
}  // namespace pelluna::RainHop
