#pragma once

#include <optional>
#include <vector>

#include "minigames/fruzzle/model/Grid.h"

namespace pelluna::Fruzzle {

enum class ElementType {
  RedBerry,
  YellowBerry,
  GreenBerry,
  PurpleBerry,
  BlueBerry,
  Box,
  Cup,
  Bug,
  /// A berry of the level's first or second colour, which are drawn each time that it is built.
  SameColor_1,
  SameColor_2,
  DifferentColor_2,
  DifferentColor_1,
  Dirt,
};

/// What a level asks for: points, jars brought to the bottom, or rot cleared.
enum class LevelType { Points, Items, Dirts };

struct Element {
  ElementType type;
};

struct Level {
  /// A cell without an element gets a random berry.
  Grid<std::optional<Element>> elements;
  /// The goal, in the unit of the level's type.
  int points = 0;
  int steps = 0;
  std::vector<ElementType> berriesTypes;
  LevelType levelType = LevelType::Points;
};

/// The thirty levels of the game, by index, which is one less than the number that the player sees.
const std::vector<Level>& LevelTable();

}  // namespace pelluna::Fruzzle
