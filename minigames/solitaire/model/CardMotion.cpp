/*
 * Advances card animations by frame: each Step takes the elapsed seconds and returns or reports a
 * place or width, while a start call arms the motion and a flag holds until it ends.
 * SmoothMovementManager runs many such motions at once and hands places and completions to the
 * callbacks given with each move.
 */
#include "minigames/solitaire/model/CardMotion.h"

#include <cmath>

namespace pelluna::Solitaire {

float TurnOver::Step(float seconds, bool& shows) {
  if (!turn) return 1;
  time -= seconds * speed;
  if (time > 0) return time;
  // Set on each step of the second half; a step of 0.01 s at speed 8 takes 0.08 off, so 0.2, 0.12,
  // 0.04, then -0.04 switches the side and gives width 0.04.
  shows = turnOpen;
  if (time < -0.2f) {
    time = 0.2f;
    turn = false;
    return 1;
  }
  return -time;
}

void Shaker::Shake(float currentX) {
  // During a shake `currentX` is already displaced, so taking it as the origin would leave the
  // card off its place for good.
  if (!shake) originX = currentX;
  timer = 0;
  shake = true;
}

float Shaker::Step(float seconds, float now) {
  if (!shake) return originX;
  timer += seconds;
  if (timer > time) {
    shake = false;
    timer = 0;
    return originX;
  }
  return originX + amount * std::sin(now * speed);
}

Vector3 CurveMove::Step(float seconds) {
  if (!isUpdate) return p2;
  elapsedTime += seconds * speed;
  if (elapsedTime >= totaltime) {
    isUpdate = false;
    return p2;
  }
  return p0 + (p2 - p0) * (elapsedTime / totaltime);
}

void SmoothMovementManager::SetMovingSpeed(Speed type) {
  const auto index = static_cast<size_t>(type);
  if (index < times.size()) smoothTimeMove = times[index];
}

void SmoothMovementManager::Move(int id, Vector3 from, Vector3 aim, std::function<void(Vector3)> onMove,
                                 std::function<void()> onFinish) {
  for (const MovingObj& moving : cardsOnMoving)
    if (moving.id == id) return;
  cardsOnMoving.push_back({id, from, aim, Vector3::Zero(), std::move(onMove), std::move(onFinish)});
}

void SmoothMovementManager::Step(float seconds) {
  // Walks backwards so that erasing a finished move does not skip the one after it.
  for (int index = static_cast<int>(cardsOnMoving.size()) - 1; index >= 0; --index) {
    MovingObj& moving = cardsOnMoving[index];
    const Vector3 goal = moving.aim + Vector3(0, 1, 0);
    moving.position = Vector3::SmoothDamp(moving.position, goal, moving.velocity, smoothTimeMove, seconds);
    if ((moving.position - goal).Magnitude() >= distMove) {
      if (moving.onMove) moving.onMove(moving.position);
      continue;
    }
    // Taken out of the list before its callbacks run, so that `onFinish` can ask for a new move of
    // the same id.
    MovingObj done = std::move(moving);
    cardsOnMoving.erase(cardsOnMoving.begin() + index);
    if (done.onMove) done.onMove(done.aim);
    if (done.onFinish) done.onFinish();
  }
}

void SmoothMovementManager::ClearAllMoves() {
  // The list is emptied first, so moves that a completion starts go into a fresh list and are not
  // ended here.
  std::vector<MovingObj> moves = std::move(cardsOnMoving);
  cardsOnMoving.clear();
  for (MovingObj& moving : moves)
    if (moving.onFinish) moving.onFinish();
}

}  // namespace pelluna::Solitaire
