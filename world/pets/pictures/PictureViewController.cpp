/*
 * Moves the picture-mode camera around a target point. SetTarget starts a glide, which Update
 * carries on until the camera is near enough; from then on each frame eases it toward
 * nextCameraPosition, which the button steps rewrite by way of the offset from the target. In QA
 * mode the keys and the mouse move the object directly instead. Creation turns the timed events
 * off and opens the controls, and destruction undoes both.
 */
#include "world/pets/pictures/PictureViewController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/session/SessionManager.h"
#include "client/shell/camera/CameraModeController.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/pets/pictures/PictureViewModeUIController.h"
#include "world/quests/timed/TimedEventListController.h"

namespace pelluna {
namespace {

constexpr float kFieldOfView = 30;
constexpr Vector3 kAimAbove{0, 1, 0};

void EnableTimedEvents(bool enable) {
  if (const auto events = FindInScene<TimedEventListController>()) events->EnableTimedEvents(enable);
}

Weak<SceneObject> MainCanvas() { return SceneObject::FindWithTag("MainCanvas"); }

/// Grows a held key's speed a step each frame while that keeps it within the top, and drops it back when let go.
void Accelerate(float& speed, bool held, float step, float least, float most) {
  if (!held) {
    speed = least;
  } else if (speed + step <= most) {
    // From 5, with a step of 0.3 and a top of 25, 66 held frames bring the speed to about 24.8;
    // the next step would make 25.1 and is not taken.
    speed += step;
  }
}

}  // namespace

PELLUNA_COMPONENT(PictureViewController);

void PictureViewController::Describe(Type<PictureViewController>& type) {
  type.Field("initialDistanceFromTarget", &Self::initialDistanceFromTarget)
      .Field("horizontalDistance", &Self::horizontalDistance)
      .Field("verticalDistance", &Self::verticalDistance)
      .Field("zoomDistance", &Self::zoomDistance)
      .Field("minVerticalPosition", &Self::minVerticalPosition)
      .Field("maxVerticalPosition", &Self::maxVerticalPosition)
      .Field("minZoomDistance", &Self::minZoomDistance)
      .Field("maxZoomDistance", &Self::maxZoomDistance);
}

float PictureViewController::AngleTo(Vector3 from, Vector3 to) {
  const Vector3 between = from - to;
  if (between.Magnitude() < 1e-15f) return 0;
  return Vector3::Angle(between, Vector3::Up());
}

Vector3 PictureViewController::GetCameraForward() {
  const auto camera = Camera::Main();
  if (!camera) return Vector3::Zero();
  const Vector3 forward = camera->Object()->Forward().WithY(0);
  // The length is checked first because a near-zero vector has no direction to normalise.
  return forward.Magnitude() < 1e-5f ? Vector3::Zero() : forward.Normalized();
}

// A quarter turn of the ground heading: forward (0, 0, 1) gives right (1, 0, 0). Where forward is
// zero, so is this.
Vector3 PictureViewController::GetCameraRight() {
  const Vector3 forward = GetCameraForward();
  return {forward.z, 0, -forward.x};
}

void PictureViewController::OnCreate() {
  EnableTimedEvents(false);
  virtualCamera = GetComponent<VirtualCamera>();
  if (virtualCamera) virtualCamera->lens.fieldOfView = kFieldOfView;
  const auto controls = Resources::Load<Template>(kControls);
  pictureViewUI = controls ? Instantiate(controls, MainCanvas()) : nullptr;
  const auto session = GetSession();
  // Without a session or a player this is false, and the controls then hide the QA toggle.
  const bool isQA = session && session->Player() && session->Player()->isQA;
  if (const auto ui = pictureViewUI ? pictureViewUI->GetComponent<PictureViewModeUIController>() : nullptr) {
    ui->Init(this, isQA);
  }
}

void PictureViewController::SetTarget(Vector3 position, const Weak<CameraModeController>& controller) {
  cameraModeController = controller;
  // The controller is stored before this branch because both modes need it for the room view and
  // for closing. The given position is not used in QA mode.
  if (isQACameraMode) return SetQACameraInitialPosition();
  targetPosition = position;
  gliding = true;
}

void PictureViewController::SetQACameraInitialPosition() {
  const auto camera = Camera::Main();
  if (!camera) return;
  const auto hit = Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f}));
  // The target is the hit object's own position, not the point the ray struck. On a miss the old
  // target stays, and the glide starts all the same.
  if (hit && hit->object) targetPosition = hit->object->Position();
  gliding = true;
}

// The ordinary camera waits for the glide to end, as offset and nextCameraPosition are set only
// then. QA flight does not use them, so its keys work during the glide too.
void PictureViewController::Update() {
  if (isQACameraMode) {
    UpdateQACamera();
  } else if (!gliding) {
    UpdateCamera();
  }
  if (gliding) FinalizeInitialCameraPosition();
}

void PictureViewController::FinalizeInitialCameraPosition() {
  // At 30 units a second a frame of 0.02 s moves 0.6 units. From 45 units away, with the default
  // distance of 30, the glide takes about half a second.
  const Vector3 at = Vector3::MoveTowards(Object()->Position(), targetPosition, qaSlideSpeed * Time::Delta());
  Object()->SetPosition(at);
  if (Vector3::Distance(at, targetPosition) < static_cast<float>(initialDistanceFromTarget)) {
    // This offset is the arm that Orbit and Tilt turn. Setting the next position to the current
    // one keeps the camera still until a button is pressed.
    offset = at - targetPosition;
    nextCameraPosition = at;
    gliding = false;
  }
}

void PictureViewController::ChangeRoomView() {
  if (cameraModeController) cameraModeController->ChangeRoomView(Object());
}

void PictureViewController::UpdateCamera() {
  // Each frame covers this share of the way left, 2% for a frame of 0.02 s, so the move slows as
  // it nears its goal. The clamp makes a frame longer than a second land on the goal, not beyond
  // it.
  const float share = std::clamp(Time::Delta(), 0.0f, 1.0f);
  Object()->SetPosition(Vector3::Lerp(Object()->Position(), nextCameraPosition, share));
  Object()->LookAt(targetPosition + kAimAbove);
  ChangeRoomView();
}

// Turning about the up axis changes neither height nor distance, so no limit is checked. The
// default step is 2 * 5 = 10 degrees, 36 presses for a full circle.
void PictureViewController::Orbit(float degrees) {
  offset = Quaternion::AngleAxis(degrees, Vector3::Up()) * offset;
  nextCameraPosition = targetPosition + offset;
}

void PictureViewController::Tilt(float degrees) {
  const Vector3 turned = Quaternion::AngleAxis(degrees, GetCameraRight()) * offset;
  // AngleTo sees the arm reversed, so a camera 45 degrees above the target reads 135. Only the
  // limit ahead of the move is tested, which lets a view outside the range tilt back in. With
  // 4-degree steps and a top of 175, 170 goes to 174, and the next step, to 178, is refused.
  const float angle = AngleTo(targetPosition, targetPosition + turned);
  // The angle is 90 level with the target and 180 straight above it.
  if (degrees > 0 ? angle < maxVerticalPosition : angle > minVerticalPosition) offset = turned;
  nextCameraPosition = targetPosition + offset;
}

void PictureViewController::Zoom(bool in) {
  // Steps count from where the camera stands now, not from the goal it may still be easing toward.
  const Vector3 at = Object()->Position();
  const float distance = Vector3::Distance(at, targetPosition);
  if (in && distance > minZoomDistance) {
    nextCameraPosition = Vector3::MoveTowards(at, targetPosition, zoomDistance);
  } else if (!in && distance < maxZoomDistance) {
    nextCameraPosition = at + (at - targetPosition).Normalized() * zoomDistance;
  } else {
    return;
  }
  // Stored so that later orbits and tilts keep the new distance.
  offset = nextCameraPosition - targetPosition;
}

void PictureViewController::UpdateQACamera() {
  const auto self = Object();
  const float dt = Time::Delta();
  const bool right = Input::KeyHeld(Key::Right) || Input::KeyHeld(Key::D);
  const bool left = Input::KeyHeld(Key::Left) || Input::KeyHeld(Key::A);
  if (right)
    self->SetPosition(self->Position() + self->TransformDirection(Vector3::Right()) * qaCameraLeftRightSpeed * dt);
  if (left)
    self->SetPosition(self->Position() - self->TransformDirection(Vector3::Right()) * qaCameraLeftRightSpeed * dt);
  // Opposite keys held together cancel the movement, but the speed still grows.
  Accelerate(qaCameraLeftRightSpeed, right || left, accelerationSpeed, qaCameraLeftRightSpeedMin,
             qaCameraLeftRightSpeedMax);
  if (right || left) ChangeRoomView();

  const bool forward = Input::KeyHeld(Key::Up) || Input::KeyHeld(Key::W);
  const bool back = Input::KeyHeld(Key::Down) || Input::KeyHeld(Key::S);
  if (forward) self->SetPosition(self->Position() + self->Forward() * qaCameraInOutSpeed * dt);
  if (back) self->SetPosition(self->Position() - self->Forward() * qaCameraInOutSpeed * dt);
  Accelerate(qaCameraInOutSpeed, forward || back, accelerationSpeed, qaCameraInOutSpeedMin, qaCameraInOutSpeedMax);
  if (forward || back) ChangeRoomView();

  if (Input::MouseHeld(MouseButton::Right)) {
    const Vector3 turn{-Input::Axis("Mouse Y") * qaRotationSpeed, Input::Axis("Mouse X") * qaRotationSpeed, 0};
    // Adding a turn to the rotation can bring in some roll, so the angles are read back and the
    // third set to zero, which keeps the horizon level.
    const Vector3 angles = (self->Rotation() * Quaternion::Euler(turn)).EulerAngles();
    self->SetRotation(Quaternion::Euler(angles.x, angles.y, 0));
  }
  if (Input::MouseHeld(MouseButton::Middle)) {
    const auto camera = Camera::Main();
    const Vector3 up = camera ? camera->Object()->Up() : Vector3::Up();
    // The minus sign moves the camera against the mouse, as if the scene were dragged along with
    // it.
    const Vector3 goal = self->Position() - (up * Input::Axis("Mouse Y") + GetCameraRight() * Input::Axis("Mouse X"));
    self->SetPosition(Vector3::Lerp(self->Position(), goal, std::clamp(qaSlideSpeed * dt, 0.0f, 1.0f)));
  }
}

void PictureViewController::OnTakePicture() {
  if (const auto panel = Resources::Load<Template>(kSavePanel)) Instantiate(panel, MainCanvas());
}

void PictureViewController::OnClose() {
  // The camera goes at the end of the frame, and must not turn the rooms to its heading once the view is given back.
  if (const auto cameras = std::exchange(cameraModeController, nullptr)) cameras->RestoreCamera(nullptr);
  Destroy(Object());
}

void PictureViewController::OnDestroy() {
  // The controls were created under the main canvas, not under this object, so they have to be
  // destroyed separately.
  Destroy(pictureViewUI);
  EnableTimedEvents(true);
}

}  // namespace pelluna
