/*
 * Plays a looping demonstration as a small state machine driven by Update and delayed calls.
 * trainStarted says whether the finger glides and removeToStart which way; on arrival Pause clears
 * the first, and a delayed call sets it again after the wait. Show must come before any gliding,
 * as it supplies the points and resets the state.
 */
#include "minigames/common/GuideFinger.h"

namespace pelluna {

namespace {

constexpr float kLiftSeconds = 0.75f;
constexpr float kBackSeconds = 2;

}  // namespace

PELLUNA_COMPONENT(GuideFinger);

void GuideFinger::Describe(Type<GuideFinger>& type) {
  using Self = GuideFinger;
  type.Field("finger", &Self::finger).Field("pushed", &Self::pushed).Field("clear", &Self::clear);
  type.Field("moveSpeed", &Self::moveSpeed)
      .Field("moveBackSpeed", &Self::moveBackSpeed)
      .Field("animTime", &Self::animTime);
  type.Field("animationCurve", &Self::animationCurve).Field("animationCurveBack", &Self::animationCurveBack);
  type.Field("rest", &Self::rest);
  type.Required("finger", "pushed", "clear");
}

void GuideFinger::Show(std::vector<Vector3> points) {
  // Drops the delayed calls of an earlier showing, which would otherwise set the new one moving
  // too soon. The points must not be empty, as the first is read at once.
  CancelAllCalls();
  currentPointChain = std::move(points);
  currentPoint = 0;
  curveTime = 0;
  trainStarted = removeToStart = false;
  finger->SetPosition(currentPointChain.front());
  finger->SetActive(true);
  ShowPressed(false);
  CallAfter(rest, &GuideFinger::PushFinger);
}

void GuideFinger::Stop() {
  finger->SetActive(false);
  trainStarted = removeToStart = false;
  CancelAllCalls();
}

void GuideFinger::Update() {
  if (trainStarted) removeToStart ? StepBack() : StepForward();
}

void GuideFinger::StepForward() {
  // Tested before the next point, so that the last one gets the lift and return rather than a
  // plain rest. A chain of one point also ends here, before at(1) could throw.
  if (IsFingerAt(currentPointChain.back())) {
    Pause();
    currentPoint = 0;
    // The finger lifts at 0.75 seconds but stays put until 2, because RemoveToStart only picks the
    // direction and the second call starts the glide.
    CallAfter(kLiftSeconds, &GuideFinger::RemoveToStart);
    CallAfter(kBackSeconds, &GuideFinger::SetTrainStartedBoolToTrue);
  } else if (IsFingerAt(currentPointChain.at(currentPoint + 1))) {
    Pause();
    ++currentPoint;
    CallAfter(rest, &GuideFinger::SetTrainStartedBoolToTrue);
  } else {
    MoveFinger(currentPointChain[currentPoint + 1], animationCurve, moveSpeed);
  }
}

void GuideFinger::StepBack() {
  if (IsFingerAt(currentPointChain.front())) {
    Pause();
    removeToStart = false;
    CallAfter(rest, &GuideFinger::PushFinger);
  } else {
    MoveFinger(currentPointChain.front(), animationCurveBack, moveBackSpeed);
  }
}

void GuideFinger::Pause() {
  curveTime = 0;
  trainStarted = false;
}

void GuideFinger::MoveFinger(Vector3 toward, const Curve& curve, float speed) {
  curveTime += Time::Delta();
  // With animTime at 20, the curve is read at 0.25 after 5 seconds of gliding. Its value times the
  // speed is this frame's step.
  finger->SetPosition(Vector3::MoveTowards(finger->Position(), toward, curve.Evaluate(curveTime / animTime) * speed));
}

bool GuideFinger::IsFingerAt(Vector3 point) const { return (finger->Position() - point).SqrMagnitude() < 1e-10f; }

void GuideFinger::ShowPressed(bool pressed) {
  pushed->SetActive(pressed);
  clear->SetActive(!pressed);
}

void GuideFinger::PushFinger() {
  ShowPressed(true);
  CallAfter(rest, &GuideFinger::SetTrainStartedBoolToTrue);
}

void GuideFinger::RemoveToStart() {
  curveTime = 0;
  removeToStart = true;
  ShowPressed(false);
}

}  // namespace pelluna
