#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Curve.h"

namespace pelluna {

/// A finger that shows a move: it presses on the first point, glides from point to point resting on each, lifts at
/// the last, goes back and starts again, until it is stopped.
class GuideFinger : public Component {
 public:
  static void Describe(Type<GuideFinger>& type);
  void Update() override;

  /// In world space.
  void Show(std::vector<Vector3> points);
  void Stop();
  /// Gliding, rather than pressing, resting or hidden.
  bool IsMoving() const { return trainStarted; }

 private:
  bool IsFingerAt(Vector3 point) const;
  void MoveFinger(Vector3 toward, const Curve& curve, float speed);
  void StepForward();
  void StepBack();
  void Pause();
  void ShowPressed(bool pressed);
  void PushFinger();
  void RemoveToStart();
  void SetTrainStartedBoolToTrue() { trainStarted = true; }

  Weak<SceneObject> finger, pushed, clear;
  /// Units a frame, times the curve's value.
  float moveSpeed = 0;
  float moveBackSpeed = 0;
  Curve animationCurve;
  Curve animationCurveBack;
  /// The seconds that the curves span.
  float animTime = 20;
  /// How long it waits before pressing, before moving, and on each point.
  float rest = 0.5f;

  std::vector<Vector3> currentPointChain;
  size_t currentPoint = 0;
  float curveTime = 0;
  bool trainStarted = false;
  bool removeToStart = false;
};

}  // namespace pelluna
