/*
 * Turns the puzzle's board into scene objects. CreateLevel records the level index, has the puzzle
 * build its board, and then copies the puzzle's counters to the interface. Show and ShowDirt
 * instantiate templates as children of this object, so piece positions are local to it. OnCreate
 * fills the puzzle's colour table from the templates' layers, which has to happen before colours
 * are compared.
 */
#include "minigames/fruzzle/levels/LevelConstructor.h"

#include "engine/scene/Template.h"
#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/board/Dirt.h"
#include "minigames/fruzzle/hud/GameUIController.h"
#include "minigames/fruzzle/levels/LevelController.h"
#include "minigames/fruzzle/tutorial/Train.h"

namespace pelluna::Fruzzle {

namespace {

// Local depths: dirt and squares share cell positions, and the difference keeps them off the same
// plane.
constexpr float kDirtDepth = 4;
constexpr float kSquareDepth = 5;

/// Of the three stretches of levels that have a background of their own.
int ChapterOf(int levelID) { return levelID < 11 ? 1 : levelID <= 20 ? 2 : 3; }

}  // namespace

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
  type.Required("gameController", "levelController", "gameUIController", "train", "RedBerry", "YellowBerry",
                "GreenBerry", "PurpleBerry", "BlueBerry", "Box", "Box1", "square1", "square2", "dirt", "cup", "bug",
                "background_1", "background_2", "background_3");
}

void LevelConstructor::OnCreate() {
  // Pieces chain when their templates share a layer.
  const std::array looks{&redBerry, &yellowBerry, &greenBerry, &purpleBerry, &blueBerry};
  // The five berries take slots 0 to 4 in the order of the array above, which has to match the one
  // in LookOf. The cup's slot comes from its ElementType.
  std::array<int, 7>& colors = gameController->puzzle.colors;
  for (size_t kind = 0; kind < looks.size(); ++kind) colors[kind] = (*looks[kind])->Root()->GetLayer();
  colors[static_cast<size_t>(ElementType::Cup)] = cup->Root()->GetLayer();
}

Vector3 LevelConstructor::WorldPosition(Cell cell) const { return Object()->TransformPoint(Vector3(cell.Position())); }

// The index starts at 0, so index 0 is shown as level 1. An index outside the table makes at()
// throw.
void LevelConstructor::CreateLevel(int levelID) {
  currentLevel = levelID;
  gameUIController->SetLevel(levelID + 1);
  const LevelType type = LevelTable().at(levelID).levelType;
  levelController->levelType = type;
  SetBackground(levelID);

  // The exchange returns the old flag, so the squares are made on the first call only and serve
  // every later level.
  if (!std::exchange(squaresCreated, true)) CreateSquares();
  // Show reads this flag. Pieces shown during the build are named after their cells; those shown
  // later keep the name they were instantiated with.
  building = true;
  gameController->puzzle.BuildLevel(levelID);
  building = false;

  SetValuesUI();
  gameUIController->ShowInfoBeforeLevel(levelID, type);
}

void LevelConstructor::DestroyLevel() {
  gameController->puzzle.ClearBoard();
  if (train->IsSwitchedOn()) train->StopTrain();
}

// Exactly one background is active afterwards: index 10 still gives the first, 11 to 20 the
// second, and 21 the third.
void LevelConstructor::SetBackground(int levelID) {
  background1->SetActive(ChapterOf(levelID) == 1);
  background2->SetActive(ChapterOf(levelID) == 2);
  background3->SetActive(ChapterOf(levelID) == 3);
}

void LevelConstructor::SetValuesUI() {
  const Puzzle& puzzle = gameController->puzzle;
  const LevelType type = puzzle.Type();
  // With a maxPoints of 12, a Points level shows "12" and the other types show "0/12", a count
  // that starts at nothing.
  gameUIController->SetLevelPoints(fmt::format("{}{}", type == LevelType::Points ? "" : "0/", puzzle.maxPoints));
  gameUIController->SetLevelTypeUI(type);
  gameUIController->SetMoves(puzzle.steps);
  gameUIController->SetLives(puzzle.lives);
  gameUIController->SetScores(puzzle.scores);
  gameUIController->FillSlider(puzzle.maxPoints, 0);
}

void LevelConstructor::CreateSquares() {
  for (const Cell cell : kAllCells) {
    // Neighbours in a row or column differ by one in i + j, so the two squares alternate: (0,0)
    // gets square1, (0,1) and (1,0) get square2, and (1,1) gets square1 again.
    Place((cell.i + cell.j) % 2 == 0 ? square1 : square2, cell.Position(), kSquareDepth);
  }
}

// The box depends on currentLevel, which is why CreateLevel sets that before the puzzle builds its
// board.
const Ref<Template>& LevelConstructor::LookOf(const Piece& piece) const {
  const std::array looks{&redBerry, &yellowBerry, &greenBerry, &purpleBerry, &blueBerry};
  switch (piece.kind) {
    case Piece::Kind::Cup: return cup;
    case Piece::Kind::Box: return ChapterOf(currentLevel) == 2 ? box1 : box;
    case Piece::Kind::Bug: return bug;
    case Piece::Kind::Berry: break;
  }
  // The array holds pointers to the members, so the returned reference stays valid after the array
  // is gone. A look outside 0 to 4 makes at() throw.
  return *looks.at(static_cast<size_t>(piece.look));
}

Weak<SceneObject> LevelConstructor::Show(const Ref<Piece>& piece) {
  const Weak<SceneObject> object = Place(LookOf(*piece), piece->position, piece->depth);
  // An object without a Berry component is placed all the same, but is not handed its piece.
  if (const Weak<Berry> berry = object->GetComponent<Berry>()) berry->SetPiece(piece);
  if (building) object->SetName(fmt::format("cell[{},{}]", piece->cell.i, piece->cell.j));
  return object;
}

Weak<Dirt> LevelConstructor::ShowDirt(Cell cell) {
  return Place(dirt, cell.Position(), kDirtDepth)->GetComponent<Dirt>();
}

Weak<SceneObject> LevelConstructor::Place(const Ref<Template>& look, Vector2 at, float depth) {
  const Weak<SceneObject> object = Instantiate(look, Object());
  object->SetLocalPosition({at.x, at.y, depth});
  return object;
}

}  // namespace pelluna::Fruzzle
