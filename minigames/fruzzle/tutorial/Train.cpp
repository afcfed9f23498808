#include "minigames/fruzzle/tutorial/Train.h"

#include "engine/ui/graphics/Label.h"
#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "minigames/fruzzle/levels/LevelController.h"

namespace pelluna::Fruzzle {

namespace {

constexpr Vector3 kTrainPositionUp{0, 3, 1};
constexpr Vector3 kTrainPositionDown{0, -5, 1};
/// Towards the camera, in front of the berries.
constexpr Vector3 kFingerLift{0, 0, -5};

}  // namespace

PELLUNA_COMPONENT(Train);

void Train::Describe(Type<Train>& type) {
  using Self = Train;
  type.Field("guideFinger", &Self::guideFinger);
  type.Field("gameController", &Self::gameController);
  type.Field("levelController", &Self::levelController);
  type.Field("levelConstructor", &Self::levelConstructor);
  type.Field("message", &Self::message);
  type.Field("trainUI", &Self::trainUI);
  type.Required("guideFinger", "gameController", "levelController", "levelConstructor", "message", "trainUI");
}

void Train::StartTrain() {
  const Lesson& lesson = tutorial.Current(levelController->levelID);
  std::vector<Vector3> points;
  for (const Cell cell : lesson.cells) points.push_back(levelConstructor->WorldPosition(cell) + kFingerLift);
  guideFinger->Show(std::move(points));

  trainUI->SetActive(true);
  trainUI->SetPosition(lesson.panelUp ? kTrainPositionUp : kTrainPositionDown);
  message->SetText(lesson.text);
}

void Train::ArmLesson() { gameController->puzzle.lesson = tutorial.Current(levelController->levelID).cells; }

void Train::AfterTrainCheck() {
  StopTrain();
  if (!tutorial.Advance(levelController->levelID)) {
    gameController->puzzle.trainIsActive = false;
  } else {
    ArmLesson();
    CallAfter(1, &Train::StartTrain);
  }
}

void Train::StopTrain() {
  trainUI->SetActive(false);
  guideFinger->Stop();
  CancelAllCalls();
}

}  // namespace pelluna::Fruzzle
