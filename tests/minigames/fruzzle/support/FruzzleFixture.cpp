/*
 * Runs the real scene under the driver, so that loading, dragging and waiting all pass as frames
 * of one simulated game. The constructor seeds the shared random numbers, loads the scene and
 * finds the controllers, which the other methods then reach through weak references. Play builds
 * on Draw and StartLevel on AwaitInput, and both return only once the board takes input or, after
 * a play, a panel is showing.
 */
#include "tests/minigames/fruzzle/support/FruzzleFixture.h"

#include <sstream>

#include "core/math/Random.h"
#include "engine/scene/Scenes.h"
#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/hud/GameUIController.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "minigames/fruzzle/menus/ChooseLevelMenu.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"

namespace pelluna::Fruzzle {

FruzzleTest::FruzzleTest()
    : driver({.name = std::string("fruzzle-") + testing::UnitTest::GetInstance()->current_test_info()->name(),
              .frameSeconds = Driver::kSceneTestFrame}) {
  // Seeded before the load, so that whatever the scene draws from the shared numbers while it
  // loads is the same in every run.
  Random::Shared().Seed(7);
  Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/fruzzle/Fruzzle}"));
  driver.Step();
  FindGame();
}

void FruzzleTest::FindGame() {
  game = FindInScene<GameController>();
  levels = FindInScene<LevelController>(Inactive::Include);
  constructor = FindInScene<LevelConstructor>(Inactive::Include);
}

void FruzzleTest::Do(std::string_view steps) {
  std::istringstream lines{std::string(steps)};
  for (std::string line; std::getline(lines, line);) JourneyStep::Run(driver, line);
}

void FruzzleTest::StartLevel(int index) {
  SceneObject::Find("Tutorial")->SetActive(false);
  FindInScene<ChooseLevelMenu>()->StartPlay(index);
  AwaitInput();
}

void FruzzleTest::Lay(const std::vector<std::string_view>& rows) {
  for (const Cell cell : kAllCells) {
    // Rows past the end of the list count as ".", but each row given must have a letter for every
    // column.
    const char letter = cell.j < std::ssize(rows) ? rows[cell.j][cell.i] : '.';
    if (letter == '.') continue;
    // A letter's place in the string is its element's number: "r" gives 0, "b" 4 and "C" 6. The
    // order must match ElementType.
    game->puzzle.Replace(cell, static_cast<ElementType>(std::string_view("rygpb-C").find(letter)));
  }
}

void FruzzleTest::Draw(const std::vector<Cell>& cells) {
  Player& player = Player::Of(driver);
  for (const Cell& cell : cells) {
    const Target piece = Target::Object(game->ObjectAt(cell));
    &cell == &cells.front() ? player.PressOn(piece) : player.MoveTo(piece, 0);
    driver.Step();
  }
}

void FruzzleTest::Play(const std::vector<Cell>& cells) {
  Draw(cells);
  Player::Of(driver).Release();
  const Weak<GameUIController> hud = FindInScene<GameUIController>();
  // A play may bring up a panel instead of giving the board back, so either one ends the wait.
  driver.WaitUntil([&] { return game->AcceptsInput() || hud->IsPanelShowing(); }, "the board to rest");
}

void FruzzleTest::AwaitInput() {
  driver.WaitUntil([this] { return game->AcceptsInput(); }, "the board to take input");
}

std::vector<Cell> FruzzleTest::FindChain() const { return FindChainOn(game->puzzle.board); }

std::vector<Cell> FindChainOn(const Board& board) {
  Pieces berries = board.AllBerries();
  Random::Shared().Shuffle(berries);
  for (const Ref<Piece>& middle : berries) {
    std::vector<Cell> ends;
    for (const Ref<Piece>& other : berries) {
      // The larger of the two distances is 1 for a neighbour, diagonals included, and 0 for the
      // middle itself: (2,3) and (3,4) give 1, (2,3) and (4,3) give 2.
      const int steps = std::max(std::abs(other->cell.i - middle->cell.i), std::abs(other->cell.j - middle->cell.j));
      if (steps == 1 && other->HasColorOf(*middle)) ends.push_back(other->cell);
    }
    if (ends.size() >= 2) return {ends[0], middle->cell, ends[1]};
  }
  return {};
}

}  // namespace pelluna::Fruzzle
