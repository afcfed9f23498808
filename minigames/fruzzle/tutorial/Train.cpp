/*
 * Ties the tutorial's lessons to the level in play: their cells become world points for the guide
 * to show, and the same cells become the chain that the puzzle expects.
 */
#include "minigames/fruzzle/tutorial/Train.h"

#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "minigames/fruzzle/levels/LevelController.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(Train);

void Train::Describe(Type<Train>& type) {
  using Self = Train;
  type.Field("gameController", &Self::gameController);
  type.Field("levelController", &Self::levelController);
  type.Field("levelConstructor", &Self::levelConstructor);
  type.Required("gameController", "levelController", "levelConstructor");
}

void Train::StartTrain() {
  const Lesson& lesson = tutorial.Current(levelController->levelID);
  std::vector<Vector3> points;
  for (const Cell cell : lesson.cells) points.push_back(levelConstructor->WorldPosition(cell));
  ShowLesson(points, lesson.text, lesson.panelUp);
}

void Train::ArmLesson() { gameController->puzzle.lesson = tutorial.Current(levelController->levelID).cells; }

void Train::AfterTrainCheck() {
  StopTrain();
  if (!tutorial.Advance(levelController->levelID)) {
    // Just the flag is lowered; puzzle.lesson keeps the last chain.
    gameController->puzzle.trainIsActive = false;
  } else {
    // Armed before the pause, so the next chain already counts while its finger is not yet shown.
    ArmLesson();
    CallAfter(1, &Train::StartTrain);
  }
}

}  // namespace pelluna::Fruzzle
