#include "minigames/fruzzle/tutorial/Train.h"

#include <algorithm>

#include "engine/ui/graphics/Label.h"
#include "minigames/fruzzle/GameController.h"
#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "minigames/fruzzle/levels/LevelController.h"

namespace pelluna::Fruzzle {

namespace {

constexpr Vector3 kTrainPositionUp{0, 3, 1};
constexpr Vector3 kTrainPositionDown{0, -5, 1};
constexpr bool kUp = true;
constexpr bool kDown = false;
/// How long the finger waits before pressing, before moving, and on each berry.
constexpr float kRest = 0.5f;

}  // namespace

PELLUNA_COMPONENT(Train);

void Train::Describe(Type<Train>& type) {
  using Self = Train;
  type.Field("finger", &Self::finger).Field("pushed", &Self::pushed).Field("clear", &Self::clear);
  type.Field("gameController", &Self::gameController).Field("levelController", &Self::levelController);
  type.Field("levelConstructor", &Self::levelConstructor)
      .Field("message", &Self::message)
      .Field("trainUI", &Self::trainUI);
  type.Field("moveSpeed", &Self::moveSpeed)
      .Field("moveBackSpeed", &Self::moveBackSpeed)
      .Field("animTime", &Self::animTime);
  type.Field("animationCurve", &Self::animationCurve).Field("animationCurveBack", &Self::animationCurveBack);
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
  currentPoint = 0;
  curveTime = 0;
  currentPointChain = lesson.trainPoints;

  finger->SetPosition(PointOf(currentPointChain.front()));
  finger->SetActive(true);
  ShowPressed(false);
  CallAfter(kRest, &Train::PushFinger);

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
  finger->SetActive(false);
  trainStarted = removeToStart = false;
  CancelAllCalls();
}

// The finger

void Train::Update() {
  if (trainStarted) removeToStart ? StepBack() : StepForward();
}

void Train::StepForward() {
  if (IsFingerAt(currentPointChain.back())) {
    Pause();
    currentPoint = 0;
    CallAfter(0.75f, &Train::RemoveToStart);
    CallAfter(2, &Train::SetTrainStartedBoolToTrue);
  } else if (IsFingerAt(currentPointChain.at(currentPoint + 1))) {
    Pause();
    ++currentPoint;
    CallAfter(kRest, &Train::SetTrainStartedBoolToTrue);
  } else {
    MoveFinger(currentPointChain[currentPoint + 1], animationCurve, moveSpeed);
  }
}

void Train::StepBack() {
  if (IsFingerAt(currentPointChain.front())) {
    Pause();
    removeToStart = false;
    CallAfter(kRest, &Train::PushFinger);
  } else {
    MoveFinger(currentPointChain.front(), animationCurveBack, moveBackSpeed);
  }
}

void Train::Pause() {
  curveTime = 0;
  trainStarted = false;
}

void Train::MoveFinger(Cell toward, const Curve& curve, float speed) {
  curveTime += Time::Delta();
  finger->SetPosition(
      Vector3::MoveTowards(finger->Position(), PointOf(toward), curve.Evaluate(curveTime / animTime) * speed));
}

Vector3 Train::PointOf(Cell cell) const { return levelConstructor->WorldPosition(cell) + Vector3(0, 0, -5); }

bool Train::IsFingerAt(Cell cell) const { return (finger->Position() - PointOf(cell)).SqrMagnitude() < 1e-10f; }

void Train::ShowPressed(bool pressed) {
  pushed->SetActive(pressed);
  clear->SetActive(!pressed);
}

void Train::PushFinger() {
  ShowPressed(true);
  CallAfter(kRest, &Train::SetTrainStartedBoolToTrue);
}

void Train::RemoveToStart() {
  curveTime = 0;
  removeToStart = true;
  ShowPressed(false);
}

}  // namespace pelluna::Fruzzle
