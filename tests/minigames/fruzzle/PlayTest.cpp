#include <algorithm>

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/board/Bug.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "tests/minigames/fruzzle/support/FruzzleFixture.h"
#include "tools/driver/Player.h"

namespace pelluna::Fruzzle {
namespace {

/// No obstacles, five colours, bonuses, and a goal that these tests do not reach.
constexpr int kOpenLevel = 11;

TEST_F(FruzzleTest, OnlyNeighboursOfOneColourChainAndALinkCanBeTakenBack) {
  StartLevel(kOpenLevel);
  Lay({"rgrrggg", "grbrggg", "rbbbggg"});

  Play({{0, 0}, {1, 1}});
  Play({{0, 0}, {2, 0}, {3, 0}});
  Play({{0, 0}, {1, 0}, {0, 1}});
  Play({{0, 0}, {1, 1}, {2, 0}, {1, 1}});
  EXPECT_EQ(game->puzzle.steps, 16);
  EXPECT_EQ(game->puzzle.scores, 0);

  // Going back to an earlier berry than the last but one changes nothing.
  Draw({{0, 0}, {1, 1}, {2, 0}, {3, 0}, {0, 0}, {3, 1}});
  Do("screenshot chain\nrelease\nadvance 0.1\nscreenshot pop");
  EXPECT_EQ(game->puzzle.steps, 15);
  EXPECT_EQ(game->puzzle.scores, 3 * 8 + 2 * 9);
  EXPECT_EQ(game->puzzle.levelPoints, game->puzzle.scores);
}

// A shining berry that bursts, in the chain or in another's line, takes its arrows with it; they do not hang over its
// points while the splash plays.
TEST_F(FruzzleTest, ABurstShiningBerryLeavesNoArrowsBehind) {
  StartLevel(kOpenLevel);
  Lay({"rrr.b.."});
  for (const Cell cell : {Cell{1, 0}, Cell{4, 0}}) {
    Piece& bonus = *game->puzzle.board.BerryAt(cell);
    bonus.isBonus = bonus.horizontalBonus = true;
  }
  driver.Step();
  std::vector<Weak<SceneObject>> marks;
  for (const Cell cell : {Cell{1, 0}, Cell{4, 0}}) {
    marks.push_back(game->ObjectAt(cell)->FindChild("Bonus"));
    ASSERT_TRUE(marks.back()->IsActive());
  }
  Draw({{0, 0}, {1, 0}, {2, 0}});
  Player::Of(driver).Release();
  driver.Step();
  driver.Step();
  for (const Weak<SceneObject>& mark : marks) EXPECT_TRUE(!mark || !mark->IsActive());
}

TEST_F(FruzzleTest, RotUnderAChainIsCleared) {
  StartLevel(5);
  Do("screenshot rot");
  Play({{2, 6}, {3, 6}, {4, 6}});
  Do("see \"3/9\"");
  EXPECT_EQ(game->puzzle.scores, 3 * 11);
  EXPECT_FALSE((game->DirtAt({3, 6})));
  EXPECT_TRUE((game->DirtAt({3, 5})));
}

// The berries that drop in after a pop start above the board; they come into sight under the frame's top edge, and
// show wherever they lie inside it.
TEST_F(FruzzleTest, BerriesDroppingInShowOnlyInsideTheFrame) {
  StartLevel(kOpenLevel);
  // A column of three, so that three berries drop in one above another, the highest from well above the board.
  Lay({"rgbgbgb", "rbgbgbg", "rgbgbgb"});
  Draw({{0, 0}, {0, 1}, {0, 2}});
  Player::Of(driver).Release();
  // The inside of the frame reaches this high above the middle of the board.
  constexpr float kTop = 8.98f;
  int above = 0, inside = 0;
  for (int frame = 0; frame < 200 && !(above && game->AcceptsInput()); ++frame) {
    driver.Step();
    for (const Weak<Berry>& berry : constructor->FindAllInChildren<Berry>()) {
      const Weak<SceneObject> face = berry->Object()->FindChild("Unselected");
      if (!face->IsActive()) continue;
      const Vector3 middle = face->Position();
      const bool shows = face->GetComponent<SpriteRenderer>()->IsShownAt(middle);
      if (middle.y > kTop + 0.1f) {
        if (!above++) Do("screenshot dropping-in");
        EXPECT_FALSE(shows) << "a berry shows above the frame at " << middle.y;
      } else if (middle.y < kTop - 1) {
        ++inside;
        EXPECT_TRUE(shows) << "a berry is hidden inside the frame at " << middle.y;
      }
    }
  }
  EXPECT_GT(above, 0) << "no berry dropped in from above the board";
  EXPECT_GT(inside, 0);
}

// The inside of the frame has the frame's rounded corners, so that a berry dropping in at a corner column does not
// show over the wood there.
TEST_F(FruzzleTest, TheInsideOfTheFrameIsRoundedAsTheFrameIs) {
  StartLevel(kOpenLevel);
  // The middle of the frame, half its inside each way, and the radius that its border leaves of its corners.
  constexpr float kX = 0, kY = 0, kHalfWidth = 7.03f, kHalfHeight = 8.98f, kRadius = 0.38f;
  const auto covered = [](float x, float y) { return SpriteMask::AnyCovers({x, y, 0}); };
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      const float cornerX = kX + sx * (kHalfWidth - 0.03f), cornerY = kY + sy * (kHalfHeight - 0.03f);
      EXPECT_FALSE(covered(cornerX, cornerY)) << "berries show over the corner at " << sx << ", " << sy;
      // Along the edges and just inside the rounding they still show.
      EXPECT_TRUE(covered(kX + sx * (kHalfWidth - 0.05f), kY + sy * (kHalfHeight - kRadius - 0.05f)));
      EXPECT_TRUE(covered(kX + sx * (kHalfWidth - kRadius - 0.05f), kY + sy * (kHalfHeight - 0.05f)));
      EXPECT_TRUE(covered(kX + sx * (kHalfWidth - kRadius), kY + sy * (kHalfHeight - kRadius)));
    }
  }
  EXPECT_FALSE(covered(kX + kHalfWidth + 0.05f, kY));
  EXPECT_FALSE(covered(kX, kY + kHalfHeight + 0.05f));
}

// The sky and the look of the boxes change after the first eleven levels and again after the twentieth.
TEST_F(FruzzleTest, EachStretchOfLevelsHasItsSkyAndItsBoxes) {
  StartLevel(0);
  struct Row {
    int level;
    const char* sky;
    const char* box;
  };
  for (const Row row : {Row{4, "Morning", "Crate"},
                        {10, "Morning", nullptr},
                        {11, "Evening", nullptr},
                        {13, "Evening", "Stone"},
                        {20, "Evening", nullptr},
                        {21, "Night", nullptr},
                        {22, "Night", "Crate"}}) {
    constructor->DestroyLevel();
    constructor->CreateLevel(row.level);
    for (const char* sky : {"Morning", "Evening", "Night"}) {
      EXPECT_EQ(SceneObject::Find("Background")->FindChild(sky)->IsActiveSelf(), std::string_view(sky) == row.sky)
          << row.level << " " << sky;
    }
    if (!row.box) continue;
    const auto box =
        std::find_if(kAllCells.begin(), kAllCells.end(), [&](Cell cell) { return game->puzzle.board.IsBox(cell); });
    ASSERT_NE(box, kAllCells.end()) << row.level;
    EXPECT_EQ(game->ObjectAt(*box)->GetComponent<SpriteRenderer>()->sprite->Name(), row.box) << row.level;
  }
}

class FruzzleBot : public FruzzleTest, public testing::WithParamInterface<int> {};

TEST_P(FruzzleBot, EveryMoveComesToRestWithEachPieceInACellOfItsOwn) {
  StartLevel(GetParam());
  while (game->AcceptsInput()) {
    const std::vector<Cell> chain = FindChain();
    if (chain.empty()) break;
    const int steps = game->puzzle.steps;
    Play(chain);
    ASSERT_EQ(game->puzzle.steps, steps - 1);

    // What shows the board stands where the rules have put each piece.
    ASSERT_EQ(constructor->FindAllInChildren<Berry>().size(), game->puzzle.board.AllBerries().size());
    for (const Cell cell : kAllCells) {
      const Weak<SceneObject> piece = game->ObjectAt(cell);
      ASSERT_EQ(!piece, game->puzzle.board.IsEmpty(cell));
      const Weak<Berry> berry = piece ? piece->GetComponent<Berry>() : nullptr;
      if (!berry) continue;
      ASSERT_EQ(berry->GetPiece()->cell, cell);
      ASSERT_EQ(berry->Position(), cell.Position());
    }
  }
}

/// Jars, and the levels of flies and boxes with rules of their own.
INSTANTIATE_TEST_SUITE_P(SomeLevels, FruzzleBot, testing::Values(13, 24));

}  // namespace
}  // namespace pelluna::Fruzzle
