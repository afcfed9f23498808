#include "minigames/fruzzle/levels/LevelConstructor.h"

#include "core/math/Random.h"
#include "engine/scene/Template.h"
#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/board/Dirt.h"
#include "minigames/fruzzle/hud/GameUIController.h"
#include "minigames/fruzzle/levels/LevelController.h"
#include "minigames/fruzzle/levels/Levels.h"
#include "minigames/fruzzle/tutorial/Train.h"

namespace pelluna::Fruzzle {

namespace {

constexpr float kBerryDepth = 0;
constexpr float kCupAndBugDepth = 1;
constexpr float kBoxDepth = 2;
constexpr float kDirtDepth = 4;
constexpr float kSquareDepth = 5;

constexpr int kFirstBonusLevel = 3;
constexpr Cell kFirstBonusCell{5, 2};
/// Its grid is taken up by the colours of the tutorial, so its rot is listed here.
constexpr int kFirstDirtLevel = 5;
constexpr Cell kSixLevelDirts[] = {{2, 3}, {2, 4}, {2, 6}, {3, 3}, {3, 5}, {3, 6}, {4, 3}, {4, 4}, {4, 6}};
constexpr int kFirstCupLevel = 12;
constexpr int kSecondCupLevel = 13;

/// Of the three stretches of levels that have a background of their own.
int ChapterOf(int levelID) { return levelID < 11 ? 1 : levelID <= 20 ? 2 : 3; }

}  // namespace

/// The two colours of a level's prepared runs.
struct LevelConstructor::Colors {
  Colors(const Level& level, ElementType first)
      : kinds(level.berriesTypes),
        first(first),
        second(first == ElementType::RedBerry ? ElementType::YellowBerry : ElementType::RedBerry) {}

  ElementType AnyBut(ElementType excluded) const {
    std::vector<ElementType> pool = kinds;
    std::erase(pool, excluded);
    return Random::Shared().Pick(pool);
  }

  std::vector<ElementType> kinds;
  ElementType first;
  ElementType second;
};

PELLUNA_COMPONENT(LevelConstructor);

void LevelConstructor::Describe(Type<LevelConstructor>& type) {
  using Self = LevelConstructor;
  type.Field("gameController", &Self::gameController).Field("levelController", &Self::levelController);
  type.Field("gameUIController", &Self::gameUIController).Field("levels", &Self::levels).Field("train", &Self::train);
  type.Field("RedBerry", &Self::redBerry)
      .Field("YellowBerry", &Self::yellowBerry)
      .Field("GreenBerry", &Self::greenBerry);
  type.Field("PurpleBerry", &Self::purpleBerry).Field("BlueBerry", &Self::blueBerry);
  type.Field("Box", &Self::box)
      .Field("Box1", &Self::box1)
      .Field("square1", &Self::square1)
      .Field("square2", &Self::square2);
  type.Field("dirt", &Self::dirt).Field("cup", &Self::cup).Field("bug", &Self::bug).Field("scaler", &Self::scaler);
  type.Field("background_1", &Self::background1)
      .Field("background_2", &Self::background2)
      .Field("background_3", &Self::background3);
}

const Level& LevelConstructor::CurrentLevel() const { return levels->levels.at(currentLevel); }

ElementType LevelConstructor::RandomKind() const {
  return static_cast<ElementType>(Random::Shared().Next(static_cast<int>(CurrentLevel().berriesTypes.size())));
}

int LevelConstructor::DrawMovesUntilCup() const {
  return (currentLevel == kFirstCupLevel ? 1 : 3) + Random::Shared().Next(2);
}

Vector3 LevelConstructor::WorldPosition(Cell cell) const { return Object()->TransformPoint(Vector3(cell.Position())); }

void LevelConstructor::CreateLevel(int levelID) {
  currentLevel = levelID;
  const Level& level = CurrentLevel();
  gameUIController->SetLevel(levelID + 1);
  levelController->levelType = level.levelType;
  SetBackground(levelID);

  gameController->BeginLevel();
  gameController->isBonus = levelID >= kFirstBonusLevel;
  std::optional<int> cupColumn;
  if (level.levelType == LevelType::Items) {
    gameController->countOfSplashes = DrawMovesUntilCup();
    gameController->countOfAddingItems = 0;
    cupColumn = DrawStartCupColumn();
  }

  const Colors colors(level, RandomKind());
  if (levelID == kFirstDirtLevel) {
    for (const Cell cell : kSixLevelDirts) CreateDirt(cell);
  }
  if (!std::exchange(squaresCreated, true)) CreateSquares();
  for (const Cell cell : kAllCells) Fill(cell, colors, cell.j == 0 && cell.i == cupColumn);
  if (levelID == kFirstBonusLevel) gameController->board.BerryAt(kFirstBonusCell)->MakeBerryBonus(false);

  SetValuesUI();
  gameUIController->ShowInfoBeforeLevel(levelID, level.levelType);
}

void LevelConstructor::DestroyLevel() {
  gameController->board.Clear();
  if (train->IsSwitchedOn()) train->StopTrain();
}

void LevelConstructor::SetBackground(int levelID) {
  background1->SetActive(ChapterOf(levelID) == 1);
  background2->SetActive(ChapterOf(levelID) == 2);
  background3->SetActive(ChapterOf(levelID) == 3);
}

void LevelConstructor::SetValuesUI() {
  const Level& level = CurrentLevel();
  gameController->maxPoints = level.points;
  gameController->steps = level.steps;
  gameController->levelPoints = 0;

  gameUIController->SetLevelPoints(fmt::format("{}{}", level.levelType == LevelType::Points ? "" : "0/", level.points));
  gameUIController->SetLevelTypeUI(level.levelType);
  gameUIController->SetMoves(level.steps);
  gameUIController->SetLives(gameController->lives);
  gameUIController->SetScores(gameController->scores);
  gameUIController->FillSlider(level.points, 0);
}

std::optional<int> LevelConstructor::DrawStartCupColumn() const {
  if (currentLevel == kFirstCupLevel) return std::nullopt;
  if (currentLevel == kSecondCupLevel) return Random::Shared().Range(2, 5);

  std::vector<int> columns;
  for (int column = 1; column < kColumns - 1; ++column) {
    const std::optional<Element>& top = CurrentLevel().elements[{column, 0}];
    if (!top || (top->type != ElementType::Box && top->type != ElementType::Bug)) columns.push_back(column);
  }
  return Random::Shared().Pick(columns);
}

void LevelConstructor::CreateSquares() {
  for (const Cell cell : kAllCells) Place((cell.i + cell.j) % 2 == 0 ? square1 : square2, cell, kSquareDepth);
}

void LevelConstructor::Fill(Cell cell, const Colors& colors, bool withStartCup) {
  if (const std::optional<Element>& element = CurrentLevel().elements[cell]) {
    switch (element->type) {
      case ElementType::Box: CreatePiece(ChapterOf(currentLevel) == 2 ? box1 : box, cell, kBoxDepth); break;
      case ElementType::Cup: CreatePiece(cup, cell, kCupAndBugDepth)->GetComponent<Berry>()->cup = true; break;
      case ElementType::Bug: CreatePiece(bug, cell, kCupAndBugDepth); break;
      case ElementType::SameColor_1: CreateBerry(colors.first, cell); break;
      case ElementType::SameColor_2: CreateBerry(colors.second, cell); break;
      case ElementType::DifferentColor_1: CreateBerry(colors.AnyBut(colors.first), cell); break;
      case ElementType::DifferentColor_2: CreateBerry(colors.AnyBut(colors.second), cell); break;
      case ElementType::Dirt: CreateDirt(cell); break;
      default: break;
    }
  }
  const Board& board = gameController->board;
  if (board.IsEmpty(cell)) CreateBerry(withStartCup ? ElementType::Cup : RandomKind(), cell);
  board.At(cell)->SetName(fmt::format("cell[{},{}]", cell.i, cell.j));
}

Weak<Berry> LevelConstructor::CreateBerry(ElementType kind, Cell cell, float up) {
  const std::array looks{&redBerry, &yellowBerry, &greenBerry, &purpleBerry, &blueBerry};
  const auto index = static_cast<size_t>(kind);
  const bool isCup = kind == ElementType::Cup;
  if (!isCup && index >= looks.size()) return nullptr;

  const Weak<Berry> berry = CreatePiece(isCup ? cup : *looks[index], cell, kBerryDepth, up)->GetComponent<Berry>();
  berry->cup = isCup;
  return berry;
}

void LevelConstructor::CreateDirt(Cell cell) {
  gameController->board.dirts[cell] = Place(dirt, cell, kDirtDepth)->GetComponent<Dirt>();
}

Weak<SceneObject> LevelConstructor::CreatePiece(const Ref<Template>& look, Cell cell, float depth, float up) {
  const Weak<SceneObject> piece = Place(look, cell, depth, up);
  gameController->board.Put(cell, piece);
  return piece;
}

Weak<SceneObject> LevelConstructor::Place(const Ref<Template>& look, Cell cell, float depth, float up) {
  const Weak<SceneObject> object = Instantiate(look, Object());
  object->SetLocalPosition({scaler * static_cast<float>(cell.i), up - scaler * static_cast<float>(cell.j), depth});
  return object;
}

}  // namespace pelluna::Fruzzle
