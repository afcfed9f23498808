#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/levels/LevelController.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"

namespace pelluna::Fruzzle {

/// Three neighbours of one colour, or nothing.
std::vector<Cell> FindChainOn(const Board& board);

/// The real scene, played with the pointer.
class FruzzleTest : public testing::Test {
 protected:
  FruzzleTest();

  /// After the scene has been loaded again.
  void FindGame();
  /// Lines of a journey.
  void Do(std::string_view steps);
  /// Goes straight to a level, without the tutorial, and waits until it can be played.
  void StartLevel(int index);
  /// Replaces the top rows of the board with rows of "rygpb" berries and "C" cups. "." keeps a cell as it is.
  void Lay(const std::vector<std::string_view>& rows);
  /// Presses on the first cell and drags through the others, without letting go.
  void Draw(const std::vector<Cell>& cells);
  /// Draws, lets go, and waits until the board has come to rest.
  void Play(const std::vector<Cell>& cells);
  void AwaitInput();
  /// Three neighbours of one colour, or nothing.
  std::vector<Cell> FindChain() const;

  TestContent sources;
  Driver driver;
  Weak<GameController> game;
  Weak<LevelController> levels;
  Weak<LevelConstructor> constructor;
};

}  // namespace pelluna::Fruzzle
