#include "minigames/fruzzle/tutorial/Train.h"

#include <algorithm>

#include "engine/ui/graphics/Label.h"
#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "minigames/fruzzle/levels/LevelController.h"

namespace pelluna::Fruzzle {

namespace {

constexpr Vector3 kTrainPositionUp{0, 3, 1};
constexpr Vector3 kTrainPositionDown{0, -5, 1};
constexpr bool kUp = true;
constexpr bool kDown = false;

}  // namespace

PELLUNA_COMPONENT(Train);

void Train::Describe(Type<Train>& type) {
  using Self = Train;
  type.Field("guideFinger", &Self::guideFinger).Required().Field("gameController", &Self::gameController).Required();
  type.Field("levelController", &Self::levelController)
      .Required()
      .Field("levelConstructor", &Self::levelConstructor)
      .Required();
  type.Field("message", &Self::message).Required().Field("trainUI", &Self::trainUI).Required();
}

void Train::InitiateTrains() {
  levelTrains.clear();
  // A second chain lies where its berries stand after the first has popped.
  levelTrains[0].lessons = {
      {{{2, 6}, {3, 6}, {4, 6}}, "Connect the \r\nberries to squish \r\nand clear them", kUp},
      {{{1, 2}, {2, 3}, {3, 3}, {3, 2}, {4, 2}},
       "Nice Work! \r\nMake longer chains to \r\nfill the meter faster",
       kDown},
  };
  levelTrains[3].lessons = {
      {{{0, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {5, 7}}, "Try a combo \r\nof 7+ berries!", kUp},
      {{{5, 1}, {5, 2}, {5, 3}}, "Use shining berries \r\nto blast the row \r\nor column", kDown},
  };
  levelTrains[5].lessons = {
      {{{2, 6}, {3, 6}, {4, 6}}, "To clear rot, \r\nconnect berries over it!", kUp},
      {{{2, 3}, {3, 3}, {4, 3}}, "Clear all rot \r\nto complete level", kDown},
  };
  levelTrains[12].lessons = {
      {{{1, 6}, {1, 7}, {1, 8}}, "Collect jam jars \r\nby letting them \r\nfall to the bottom!", kUp},
  };
  levelTrains[20].lessons = {
      {{{2, 3}, {3, 3}, {4, 3}},
       "Connect berries next \r\nto the flies blocking \r\n your way to clear \r\nthem out!",
       kDown},
  };
}

void Train::Rewind(int levelID) {
  if (Teaches(levelID)) levelTrains[levelID].currentTrain = 0;
}

const LevelTrain::Lesson& Train::CurrentLesson() const {
  const LevelTrain& level = levelTrains.at(levelController->levelID);
  return level.lessons.at(level.currentTrain);
}

void Train::StartTrain() {
  const LevelTrain::Lesson& lesson = CurrentLesson();
  std::vector<Vector3> points;
  // Towards the camera, in front of the berries.
  for (const Cell cell : lesson.trainPoints)
    points.push_back(levelConstructor->WorldPosition(cell) + Vector3(0, 0, -5));
  guideFinger->Show(std::move(points));

  trainUI->SetActive(true);
  trainUI->SetPosition(lesson.panelUp ? kTrainPositionUp : kTrainPositionDown);
  message->SetText(lesson.text);
}

void Train::ArmLesson() { gameController->puzzle.lesson = CurrentLesson().trainPoints; }

void Train::AfterTrainCheck() {
  StopTrain();
  LevelTrain& level = levelTrains.at(levelController->levelID);
  if (level.currentTrain + 1 == level.lessons.size()) {
    gameController->puzzle.trainIsActive = false;
  } else {
    ++level.currentTrain;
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
