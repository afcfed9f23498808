#pragma once

#include <optional>
#include <vector>

#include "core/math/Bounds.h"
#include "core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Canvas;
class UiRect;

/// Keeps an interface element over an object of the world, and ends with that object.
class UIObjectFollower : public Component {
 public:
  static void Describe(Type<UIObjectFollower>& type);

  /// Also moves the element to the back of "Canvas".
  void SetUIProperties(const Weak<SceneObject>& object);
  /// The element grows with `box` on the screen.
  void SetUIProperties(const Weak<SceneObject>& object, const Weak<Canvas>& canvas, const Bounds& box);
  void SetUIPivot(Vector2 position);
  const Weak<SceneObject>& ToFollow() const { return toFollow; }
  /// What is moved by SetUIPivot, if anything.
  const Weak<UiRect>& Pivot() const { return pivot; }
  void Resize();
  void LateUpdate() override;

  Vector3 offset{0, 1, 0};
  bool resizeOnZoom = true;
  /// It keeps off the HUD's shown pieces and the words in the world, and off what it follows below the point followed,
  /// as a line of speech does.
  bool keepOffHud = false;
  /// Whom it floats over, as the pet whose head it follows: what it keeps off below the point followed. What it
  /// follows when none.
  Weak<SceneObject> bearer;
  /// What it keeps in sight too when it keeps off the HUD, as the player's own pet, set by whoever opens it.
  std::vector<Weak<SceneObject>> keptInSight;

 private:
  float ScalingFactor() const;

  Weak<UiRect> pivot;
  Weak<SceneObject> toFollow;
  Weak<Canvas> scaler;
  Bounds bounds;
  Vector2 initialSize;
  /// Where the template puts the tail of a bubble that keeps off the HUD, if it has one.
  std::optional<Vector2> tailRest;
};

}  // namespace pelluna
