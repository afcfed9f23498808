#pragma once

#include <string>

namespace pelluna::Mahjong {

/// The score record of a game: it carries over from level to level and is what the game reports.
struct Variable {
  int score = 0;
  int level = 1;
  std::string gameType;
  bool gameCompleted = false;

  int GetExit() const { return 0; }
  int GetDifficulty() const { return 0; }
  void AddScore(int n) { score += n; }
  void AddLevel(int n) { level += n; }
  void ClearData() {
    score = 0;
    level = 1;
  }
};

/// The scoring formulas of the three modes; any other mode scores nothing.
namespace Score {
float GetTime(const std::string& mode, int tiles, int d);
int GetTimeBonus(const std::string& mode, float seconds, int tiles, int d);
int PointsForWin(const std::string& mode, int tiles, int d, int level);
int PointsForPair(const std::string& mode);
int PointsForType(const std::string& mode, int d);
int PointsForClass(const std::string& mode, int d);
}  // namespace Score

}  // namespace pelluna::Mahjong
