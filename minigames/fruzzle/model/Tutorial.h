#pragma once

#include <map>
#include <vector>

#include "minigames/fruzzle/model/Grid.h"

namespace pelluna::Fruzzle {

/// A chain that the tutorial shows, over fixed cells of its level, and the message beside it.
struct Lesson {
  std::vector<Cell> cells;
  const char* text = "";
  /// The message keeps clear of the chain, above or below it.
  bool panelUp = false;
};

/// The tutorial's chains by level index, and which of them each level has come to.
class Tutorial {
 public:
  /// The chains of each level, in order.
  static const std::map<int, std::vector<Lesson>>& Lessons();

  /// Every level begins with its first chain again.
  void InitiateTrains() { currentTrain.clear(); }
  bool Teaches(int levelID) const { return Lessons().contains(levelID); }
  void Rewind(int levelID) { currentTrain.erase(levelID); }
  const Lesson& Current(int levelID) const;
  /// The current chain has been drawn. True if the level has another.
  bool Advance(int levelID);

 private:
  std::map<int, size_t> currentTrain;
};

}  // namespace pelluna::Fruzzle
