/*
 * Holds the fixed tutorial chains by level and steps a position through them. A level without a
 * stored position is at its first chain. Current and Advance look levels up with at(), which
 * throws for a level that Teaches denies.
 */
#include "minigames/fruzzle/model/Tutorial.h"

namespace pelluna::Fruzzle {

namespace {

constexpr bool kUp = true;
constexpr bool kDown = false;

}  // namespace

// Built once, on the first call, and shared by later callers.
const std::map<int, std::vector<Lesson>>& Tutorial::Lessons() {
  // A second chain lies where its berries stand after the first has popped.
  static const std::map<int, std::vector<Lesson>> lessons = {
      {0,
       {{{{2, 6}, {3, 6}, {4, 6}}, "Connect the \r\nberries to squish \r\nand clear them", kUp},
        {{{1, 2}, {2, 3}, {3, 3}, {3, 2}, {4, 2}},
         "Nice Work! \r\nMake longer chains to \r\nfill the meter faster",
         kDown}}},
      {3,
       {{{{0, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {5, 7}}, "Try a combo \r\nof 7+ berries!", kUp},
        {{{5, 1}, {5, 2}, {5, 3}}, "Use shining berries \r\nto blast the row \r\nor column", kDown}}},
      {5,
       {{{{2, 6}, {3, 6}, {4, 6}}, "To clear rot, \r\nconnect berries over it!", kUp},
        {{{2, 3}, {3, 3}, {4, 3}}, "Clear all rot \r\nto complete level", kDown}}},
      {12, {{{{1, 6}, {1, 7}, {1, 8}}, "Collect jam jars \r\nby letting them \r\nfall to the bottom!", kUp}}},
      {20,
       {{{{2, 3}, {3, 3}, {4, 3}},
         "Connect berries next \r\nto the flies blocking \r\n your way to clear \r\nthem out!",
         kDown}}},
  };
  return lessons;
}

const Lesson& Tutorial::Current(int levelID) const {
  const auto found = currentTrain.find(levelID);
  return Lessons().at(levelID).at(found == currentTrain.end() ? 0 : found->second);
}

bool Tutorial::Advance(int levelID) {
  // operator[] starts a new level at 0. With two chains, the first call moves on to 1 and returns
  // true; the next finds 1 + 1 >= 2, returns false and stays on the last chain.
  size_t& current = currentTrain[levelID];
  if (current + 1 >= Lessons().at(levelID).size()) return false;
  ++current;
  return true;
}

}  // namespace pelluna::Fruzzle
