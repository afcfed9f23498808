#include <cmath>
#include <tuple>

#include "engine/input/InputActions.h"
#include "engine/physics/HingeJoint.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Time.h"

namespace pelluna {

/// Drives the flippers and the spinning board of the hinge gallery, at 200 physics steps a second while it lasts. The
/// named actions on its object hold up one flipper each and drop a ball, as a table's keys do.
class GalleryFlippers : public Component {
 public:
  static void Describe(Type<GalleryFlippers>& type) {
    using Self = GalleryFlippers;
    type.Field("left", &Self::left).Field("right", &Self::right).Field("board", &Self::board);
    type.Field("ball", &Self::ball).Field("onSay", &Self::onSay);
    type.Operation("Flip", &Self::Flip).Operation("Spin", &Self::Spin).Operation("Drop", &Self::Drop);
  }

  void OnCreate() override {
    earlierStep = Time::PhysicsDelta();
    Time::SetPhysicsDelta(kStep);
  }

  void Start() override {
    if (const Weak<InputActions> actions = GetComponent<InputActions>())
      actions->changed.Add(this, &GalleryFlippers::OnAction);
  }

  void OnDestroy() override { Time::SetPhysicsDelta(earlierStep); }

  void Update() override {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const String said(fmt::format("Step {} s. Flippers at {} and {}, board at {} a second", Time::PhysicsDelta(),
                                  whole(left->Angle()), whole(right->Angle()), whole(board->Velocity() / 10) * 10));
    if (said != lastSaid) onSay.Raise(lastSaid = said);
  }

 private:
  static constexpr float kStep = 0.005f;
  static constexpr float kRaised = 52;
  static constexpr float kSpin = 360;

  void Flip() {
    const bool up = !(leftUp && rightUp);
    leftUp = rightUp = up;
    Hold();
  }

  void OnAction(const ActionChange& change) {
    if (change.phase != ActionPhase::Started && change.phase != ActionPhase::Canceled) return;
    const bool held = change.phase == ActionPhase::Started;
    if (change.action == "LeftFlipper") leftUp = held;
    if (change.action == "RightFlipper") rightUp = held;
    if (change.action == "Ball" && held) Drop();
    Hold();
  }

  void Hold() {
    // The right flipper is the left one mirrored.
    for (const auto& [flipper, side, up] : {std::tuple(left, 1.0f, leftUp), std::tuple(right, -1.0f, rightUp)}) {
      JointSpring spring = flipper->Spring();
      spring.targetPosition = up ? kRaised * side : 0;
      flipper->SetSpring(spring);
    }
  }

  /// Up to speed, or back to a stop.
  void Spin() {
    board->SetUseMotor(true);
    board->SetMotor({board->Motor().targetVelocity == 0 ? kSpin : 0.0f, board->Motor().force});
  }

  void Drop() { Instantiate(ball, ball->Position() + Vector3(0, 2, 0), {}, Object())->SetActive(true); }

  Weak<HingeJoint> left;
  Weak<HingeJoint> right;
  Weak<HingeJoint> board;
  Weak<SceneObject> ball;
  BoundEvent<String> onSay;
  String lastSaid;
  float earlierStep = Time::kDefaultPhysicsStep;
  bool leftUp = false;
  bool rightUp = false;
};

PELLUNA_COMPONENT(GalleryFlippers);

}  // namespace pelluna
