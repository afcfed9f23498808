/*
 * Runs a timed game of successive levels and decides when each one is won, stuck or over. Update
 * drives the clock and the dialog countdowns, while player input goes through guards to the board,
 * which calls back to change the score, the undo or the shuffle. A flag starts each wait and its
 * countdown delays what follows. The small setters store a flag and tell the view together, so the
 * two stay in step.
 */
#include "minigames/mahjong/model/Game.h"

#include <algorithm>

namespace pelluna::Mahjong {

void Game::SetTimer(float value) {
  // The clock stops at zero, and the cast drops the fraction: 125.9 becomes 125, sent as 2 minutes
  // and 5 seconds.
  timer = std::max(value, 0.0f);
  const int seconds = static_cast<int>(timer);
  events.SetTimer(seconds / 60, seconds % 60);
}

void Game::SetAutoShuffle(bool on) {
  autoShuffle = on;
  events.ToggleAutoShuffle(on);
}

void Game::SetNoMoreMoves(bool on) {
  noMoreMoves = on;
  events.ToggleNoMoreMoves(on);
}

void Game::SetOutOfTime(bool on) {
  mcOutOfTime = on;
  events.ToggleOutOfTime(on);
}

void Game::SetUndo(bool on) {
  undoShown = on;
  events.UndoVisible(on);
}

void Game::SetShuffle(bool on) {
  shuffleShown = on;
  events.ShuffleVisible(on);
}

void Game::RefreshTopPanel() { events.UpdateTopPanelInfo(gameData.level, gameData.score, board.GetCountTiles()); }

void Game::StartGame(const std::string& mode) {
  currentGameMode = mode;
  gameIsStart = true;
  levelComplete = false;
  events.HideLevelComplete();
  gameModeIndex = mode == kModeClassic ? 1 : mode == kModeTarget ? 2 : mode == kModeQuick ? 3 : 0;
  SetTimer(static_cast<float>(MinutesFor(mode) * 60));
  board.StartGame(mode, gameData);
  board.currentLevel = gameData.level;
  RefreshTopPanel();
  // A deal that frees no pair at all leaves nothing to play.
  if (board.noMoves) NoMoreMoves();
}

void Game::Update(float seconds) {
  // This countdown must come before the early return below, because EndOfTime has already set
  // GameHasEnded when it starts.
  if (mcOutOfTime && !GameOverShown) {
    if (TimeToOutOfTime > 0) {
      TimeToOutOfTime -= seconds;
    } else {
      GameOverShown = true;
      GameOver();
    }
  }
  if (GameHasEnded || !gameIsStart) return;
  if (timer > 0)
    SetTimer(timer - seconds);
  else
    EndOfTime();
  // EndOfTime may have just ended the game in this same call, and then no level may start and no
  // shuffle may run.
  if (GameHasEnded) return;
  board.timeLeft = timer;
  if (levelComplete) {
    if (TimeToLevelComplete > 0) {
      TimeToLevelComplete -= seconds;
    } else {
      // The level rises before the restart, since StartGame hands gameData to the board and copies
      // its level there.
      gameData.AddLevel(1);
      StartGame(currentGameMode);
    }
  }
  if (autoShuffle) {
    if (TimeToAutoshuffle > 0) {
      TimeToAutoshuffle -= seconds;
    } else {
      SetUndo(false);
      SetShuffle(false);
      // Clearing the flag before the shuffle makes the wait run out only once.
      SetAutoShuffle(false);
      events.Pet(GameEvents::Reaction::LeanIn);
      if (!board.Shuffle()) NoMoreMoves();
    }
  }
  if (noMoreMoves) {
    if (TimeToNoMoreMoves > 0) {
      TimeToNoMoreMoves -= seconds;
    } else if (!GameHasEnded) {
      GameHasEnded = true;
      GameOver();
    }
  }
  if (gameIsStart && !GameHasEnded) board.Tick(seconds);
}

void Game::Click(Piece* piece) {
  if (gameIsStart && !GameHasEnded && board.touchable) board.AddSelectObject(piece);
}

void Game::AddScore(int points) {
  events.Pet(GameEvents::Reaction::Excited);
  gameData.AddScore(points);
  if (board.GetCountTiles() < 1) {
    levelComplete = true;
    TimeToLevelComplete = static_cast<float>(kTimeToShowDialog);
    // The cleared board's last pair is gone for good: it cannot be put back, nor its points taken.
    board.ForgetUndo();
    events.ShowLevelComplete(board.GetClearAllBonus());
    SetUndo(true);
    SetShuffle(true);
    board.touchable = false;
    // The bonus joins the score before the refresh below, so the panel shows the total with it.
    gameData.AddScore(board.GetClearAllBonus());
  }
  RefreshTopPanel();
}

void Game::UndoScore(int points) {
  gameData.AddScore(-points);
  RefreshTopPanel();
}

void Game::NoMoreMoves() {
  SetNoMoreMoves(true);
  TimeToNoMoreMoves = static_cast<float>(kTimeToShowDialog);
  board.touchable = false;
  SetUndo(false);
}

// A shown shuffle button means the shuffle is still unused. It is spent here after a short wait;
// once used, being stuck leads to the end of the game.
void Game::AutoShuffle() {
  if (!shuffleShown) {
    NoMoreMoves();
    return;
  }
  SetUndo(false);
  SetShuffle(false);
  SetAutoShuffle(true);
  TimeToAutoshuffle = static_cast<float>(kTimeToShowDialog / 2);
}

void Game::ShuffleTile() {
  // Shown again with the board-clear bonus, the shuffle is the next level's.
  if (!gameIsStart || GameHasEnded || !shuffleShown || levelComplete) return;
  events.Pet(GameEvents::Reaction::LeanIn);
  const bool dealt = board.Shuffle();
  SetUndo(false);
  SetShuffle(false);
  if (!dealt) NoMoreMoves();
}

void Game::UndoTile() {
  if (!gameIsStart || GameHasEnded) return;
  board.UseUndo();
  SetUndo(false);
}

void Game::EndOfTime() {
  // Repeated calls neither restart the countdown nor repeat the reaction; Update calls GameOver
  // when the countdown runs out.
  if (!GameHasEnded) {
    events.Pet(GameEvents::Reaction::Negative);
    GameHasEnded = true;
    SetOutOfTime(true);
    TimeToOutOfTime = static_cast<float>(kTimeToShowDialog);
  }
  board.touchable = false;
}

void Game::GameOver() {
  GameHasEnded = true;
  // Quitting and the countdowns can all arrive here, but the record goes out once.
  if (reported) return;
  reported = true;
  events.StopMusic();
  events.GameOver(gameData);
}

void Game::EndGame() {
  events.Pet(GameEvents::Reaction::Positive);
  gameIsStart = false;
  board.Clean();
}

}  // namespace pelluna::Mahjong
