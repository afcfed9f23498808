#pragma once

#include <functional>
#include <vector>

#include "core/math/Vector2.h"

namespace pelluna::Solitaire {

/// A stack of windows that slide in from an edge of the screen in 0.4 s and back out when closed; a window shown in
/// the centre comes and goes at once. Windows are known by the number that the view gives them.
class PopUpAnimator {
 public:
  enum class Direction { None, FromLeft, FromRight, FromDown, FromUp, Central };
  static constexpr float SPEED = 2.5f;
  struct PopUpData {
    int obj;
    Vector2 position;
    std::function<void()> callback;
  };

  static Vector2 StartPosition(Direction direction);
  /// Opening while a window slides ends that slide by destroying the top window.
  void Show(int obj, Direction direction, std::function<void()> callback);
  void CloseLastWindow();
  void DestroyLastWindow();
  void Step(float seconds);
  bool IsPresentWindowInPopUp(int obj) const;
  /// Where the top window stands now.
  Vector2 TopPosition() const;
  int Count() const { return static_cast<int>(window.size()); }
  bool IsAnimating() const { return isAnimating; }

  /// Called to take a window's object away, before its callback runs.
  std::function<void(int)> onDestroy;

 private:
  std::vector<PopUpData> window;
  bool isAnimating = false, isForvard = false;
  float animationTime = 0;
};

}  // namespace pelluna::Solitaire
