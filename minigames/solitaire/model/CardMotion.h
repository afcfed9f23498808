#pragma once

#include <functional>
#include <vector>

#include "core/math/Vector3.h"

namespace pelluna::Solitaire {

/// A card turning over: its width shrinks to nothing, it shows the other side, and it grows back. At speed 8 the
/// whole turn takes 0.05 s.
struct TurnOver {
  void Start(bool open) {
    turn = true;
    turnOpen = open;
  }
  /// The card's width now; `shows` becomes the side it turns to half way.
  float Step(float seconds, bool& shows);

  bool turn = false, turnOpen = false;
  float speed = 8, time = 0.2f;
};

/// A card shaking from side to side for 0.15 s, 20 units either way; a shake begun during a shake ends 0.15 s after it
/// began, back at the first one's place.
struct Shaker {
  void Shake(float currentX);
  /// The card's x now, at the game's time `now`.
  float Step(float seconds, float now);

  bool shake = false;
  float originX = 0, timer = 0;
  float time = 0.15f, speed = 50, amount = 20;
};

/// A fade between transparent and opaque and back, a full fade each 0.5 s at the speed of 2.
struct Blink {
  void Start() {
    alpha = 0.2f;
    fadeDirection = 1;
  }
  float Step(float seconds) {
    if (alpha >= 1) fadeDirection = -1;
    if (alpha <= 0) fadeDirection = 1;
    alpha += speed * seconds * fadeDirection;
    return alpha;
  }
  float alpha = 1, fadeDirection = 1, speed = 2;
};

/// A straight flight from one point to another, which lasts 0.05 s with the speed of 6 and the total of 0.3.
struct CurveMove {
  void Move(Vector3 from, Vector3 to) {
    p0 = from;
    p2 = to;
    elapsedTime = 0;
    isUpdate = true;
  }
  /// Where the card is now; the flight ends exactly at its end.
  Vector3 Step(float seconds);

  Vector3 p0, p2;
  float speed = 6, elapsedTime = 0, totaltime = 0.3f;
  bool isUpdate = false;
};

/// Glides cards onto their piles: each move is smoothed toward a point one unit above its aim, and ends on the aim
/// once within `distMove` of that point.
class SmoothMovementManager {
 public:
  enum class Speed { Deal, Deck, Move, Undo, Hint, AutoComplete, Solution1x, Solution2x, Solution3x };
  struct MovingObj {
    int id;
    Vector3 position, aim, velocity;
    std::function<void(Vector3)> onMove;
    std::function<void()> onFinish;
  };

  /// The smoothing time of each speed, in the order of `Speed`.
  explicit SmoothMovementManager(std::vector<float> times) : times(std::move(times)) {}
  void SetMovingSpeed(Speed type);
  /// Nothing happens while a move of the same id is under way.
  void Move(int id, Vector3 from, Vector3 aim, std::function<void(Vector3)> onMove, std::function<void()> onFinish);
  void Step(float seconds);
  /// Ends every move at once, running their completions in the order they were asked for.
  void ClearAllMoves();
  bool IsMoving() const { return !cardsOnMoving.empty(); }
  float SmoothTime() const { return smoothTimeMove; }

  float smoothTimeMove = 10, distMove = 5;

 private:
  std::vector<float> times;
  std::vector<MovingObj> cardsOnMoving;
};

}  // namespace pelluna::Solitaire
