/*
 * Turns a table of text plans into the levels of the game. LevelTable builds them all on its first
 * call, one Level from each plan, with ElementFor reading the letters of the grid. The result
 * lives until the program ends, so references into it stay valid. A plan's place in the table is
 * its level index, and the rules of the puzzle treat certain indexes in their own way, so moving a
 * plan changes how it plays.
 */
#include "minigames/fruzzle/model/Level.h"

#include <string_view>

namespace pelluna::Fruzzle {

namespace {

using enum LevelType;

struct Plan {
  LevelType type;
  // Must be within reach of the grid: a Dirts plan asks for exactly as many tiles as the level
  // has, such as 9 for three rows of DDD.
  int points;
  int steps;
  int kinds;
  /// Rows from the top, in the letters of ElementFor.
  std::string_view grid;
};

// Each grid holds nine rows of seven letters, joined by slashes. Build indexes it by position
// alone, so a row of another length would shift all the rows after it.
constexpr Plan kPlans[Constants::COUNT_OF_LEVELS] = {
    {Points, 100, 7, 3, "X.BBB.X/XBBbbBX/XbbbBBX/XBBBBBX/XB....X/XAAAAAX/XAaaaAX/XXXXXXX/XXXXXXX"},
    {Points, 200, 8, 3, "......./......./......./......./......./..XXX../...X.../...X.../XXXXXXX"},
    {Points, 400, 10, 4, "X.....X/X.....X/......./......./......./......./......./X.....X/X.....X"},
    {Points, 500, 12, 4, "....B.B/....BbB/...XBbB/...XBbB/AA...BB/aXAAAXA/AaaaaaA/AAAAAaA/....AAA"},
    {Points, 560, 19, 4, "......./......./...X.../..X.X../......./...X.../.X...X./......./......."},
    {Dirts, 9, 19, 4, "......./.BBBBB./.BbbbB./.BBBBB./......./.AAAAA./.AaaaA./.AAAAA./......."},
    {Dirts, 9, 12, 4, "......./......./......./..DDD../..DDD../..DDD../......./......./......."},
    {Dirts, 13, 9, 4, "......./......./......./......./......./.DDDDD./..DDD../.DDDDD./......."},
    {Dirts, 13, 11, 4, ".X.D.X./.X.D.X./...D.../...D.../XDDDDDX/...D.../...D.../.X.D.X./.X.D.X."},
    {Dirts, 18, 10, 4, "......./D.....D/......./..DDD../D..D..D/...D.../D.DDD.D/..DXD../..DXD.."},
    {Points, 600, 12, 5, "......./......./......./......./......./......./......./......./......."},
    {Points, 900, 16, 5, "......./......./......./......./......./......./......./......./......."},
    {Items, 2, 15, 5, "......./......./......./......./......./ACA..../AaA..../AaA..../AaA...."},
    {Items, 3, 15, 5, "......./XX...XX/......./...X.../......./.X...X./......./......./......."},
    {Items, 3, 15, 5, "......./......./......./X..X..X/X..X..X/......./......./......./......."},
    {Items, 3, 26, 5, "......./......./..X.X../......./......./X.....X/X.....X/XX...XX/XX...XX"},
    {Dirts, 8, 11, 5, "......./......D/.X....D/DD...../......./.....X./.....DD/DD...../XX....."},
    {Items, 4, 24, 5, "......./......./.X...X./......./X.X.X.X/......./.X...X./......./......."},
    {Points, 2000, 25, 5, ".....XX/.....XX/......./.X...../.X...../......./......./.....X./.....X."},
    {Items, 4, 29, 5, "......./......./......./.X...X./......./......./......./.X...X./......."},
    {Points, 700, 10, 5, "......./......./.AAAAA./.AaaaA./FFFFFFF/......./......./......./......."},
    {Points, 1000, 14, 5, "...F.../...F.../...F.../...F.../FFFFFFF/...F.../...F.../...F.../...F..."},
    {Dirts, 8, 9, 5, "..XXX../..F..DD/..FF.DD/X..FF.X/X...F.X/X...FFX/.DD..../.DD..../..X.X.."},
    {Items, 3, 15, 5, "...F.../...F.../...F.../...F.../F.FFF.F/.F...F./......./......./......."},
    {Items, 4, 18, 5, "......F/.....FF/.....F./....FF./....F../...FF../...F.../..FF.../FFF...."},
    {Points, 3000, 20, 5, ".F...F./.F...F./...F.../.F.F.F./.F...F./......./.F.F.F./.F.F.F./.F...F."},
    {Dirts, 28, 15, 5, "DDDDDDD/D.....D/D.....D/D..X..D/D..X..D/D..X..D/D.....D/D.....D/DDDDDDD"},
    {Items, 3, 15, 5, "......./......./......./......./......./......./FFFFFFF/FFFFFFF/FFFFFFF"},
    {Dirts, 16, 11, 5, "......./......./......./......./XXX.XXX/...D.../..DDD../.DDDDD./DDDDDDD"},
    {Points, 1600, 14, 5, "FF...FF/FF...FF/FF...FF/FF...FF/FF...FF/FF...FF/FF...FF/FFFFFFF/FFFFFFF"},
};

std::optional<Element> ElementFor(char letter) {
  switch (letter) {
    case 'X': return Element{ElementType::Box};
    case 'C': return Element{ElementType::Cup};
    case 'F': return Element{ElementType::Bug};
    case 'D': return Element{ElementType::Dirt};
    case 'a': return Element{ElementType::SameColor_1};
    case 'b': return Element{ElementType::SameColor_2};
    case 'A': return Element{ElementType::DifferentColor_1};
    case 'B': return Element{ElementType::DifferentColor_2};
    default: return std::nullopt;
  }
}

Level Build(const Plan& plan) {
  using enum ElementType;
  Level level;
  level.levelType = plan.type;
  level.points = plan.points;
  level.steps = plan.steps;
  level.berriesTypes = {GreenBerry, YellowBerry, RedBerry, PurpleBerry, BlueBerry};
  // Keeps the first `kinds` of the list. These must be the lowest values of ElementType, in any
  // order, because Puzzle::RandomKind uses only the length: with 4 it draws 0 to 3, which are red,
  // yellow, green and purple.
  level.berriesTypes.resize(plan.kinds);
  // The slash makes each row eight characters long, so cell {3, 3} reads character 3 * 8 + 3 = 27.
  for (const Cell cell : kAllCells) level.elements[cell] = ElementFor(plan.grid[cell.j * (kColumns + 1) + cell.i]);
  return level;
}

}  // namespace

const std::vector<Level>& LevelTable() {
  static const std::vector<Level> table = [] {
    std::vector<Level> levels;
    for (const Plan& plan : kPlans) levels.push_back(Build(plan));
    // The same three kinds that Build gives this level, in another order, which matters where
    // Puzzle::AnyBut picks from the list.
    levels.front().berriesTypes = {ElementType::RedBerry, ElementType::YellowBerry, ElementType::GreenBerry};
    return levels;
  }();
  return table;
}

}  // namespace pelluna::Fruzzle
