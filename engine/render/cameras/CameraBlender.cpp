/*
 * Moves the real camera to the winning virtual camera, at once or over a blend. Each frame the
 * system below lets the virtual cameras track their targets and then steps the blenders. A step
 * picks the winner, starts a blend through BlendTo if it changed, and hands the resulting shot to
 * Show. The last shot is remembered, so that a new blend can start from what was on view, even in
 * the middle of another.
 */
#include "engine/render/cameras/CameraBlender.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

std::vector<Weak<CameraBlender>> enabledBlenders;

// Cameras go first, so that blenders show where they stand in this frame. Both loops walk over
// copies of the lists, so a component may be enabled or disabled meanwhile.
const bool kSystem = World::AddSystem(
    Phase::LateUpdate, "cameras",
    [] {
      for (const Weak<VirtualCamera>& camera : VirtualCamera::All()) {
        if (camera) camera->Track(Time::Delta());
      }
      for (const Weak<CameraBlender>& blender : CameraBlender::All()) {
        if (blender) blender->Step(Time::Delta());
      }
    },
    -10);

}  // namespace

PELLUNA_COMPONENT(CameraBlender);

void CameraBlender::Describe(Type<CameraBlender>& type) { type.Field("blendSeconds", &CameraBlender::blendSeconds); }

std::vector<Weak<CameraBlender>> CameraBlender::All() { return enabledBlenders; }

bool CameraBlender::Shows(const VirtualCamera& camera) const {
  const auto isIt = [&](const Weak<VirtualCamera>& each) { return each.Get() == &camera; };
  return isIt(active) || std::any_of(outgoing.begin(), outgoing.end(), isIt);
}

void CameraBlender::Step(float deltaTime) {
  const Weak<VirtualCamera> winner = Winner();
  if (!winner) {
    // What was shown last is kept, so that the next winner eases in from there.
    active = nullptr;
    activeCuts = false;
    outgoing.clear();
    duration = 0;
    return;
  }
  // Read in every step while the camera is there, because BlendTo needs the answer when it may be
  // gone.
  if (active) activeCuts = active->cuts;
  const bool changed = winner != active;
  if (changed) BlendTo(winner);

  // Counted after BlendTo has reset it, so a blend of 1 second is a quarter through its time after
  // a first step of 0.25.
  elapsed += deltaTime;
  if (IsBlending()) {
    // A camera that is being left keeps tracking. After an interruption the start is where the view was then.
    if (outgoing.size() == 1 && outgoing.front()) {
      // The system tracks enabled cameras only, so a disabled one is moved here; an enabled one
      // would be moved twice.
      if (!outgoing.front()->IsActiveAndEnabled()) outgoing.front()->Track(deltaTime);
      start = Shot::Of(*outgoing.front());
    }
    Show(Shot::Between(start, Shot::Of(*active), Math::SmoothStep(0, 1, elapsed / duration)));
  } else {
    outgoing.clear();
    Show(Shot::Of(*active));
  }
  // Raised last, so that listeners find the new view in place.
  if (changed) cameraActivated.Raise(winner);
}

void CameraBlender::OnEnable() { enabledBlenders.emplace_back(this); }

void CameraBlender::OnDisable() {
  std::erase_if(enabledBlenders,
                [this](const Weak<CameraBlender>& blender) { return !blender || blender.Get() == this; });
  active = nullptr;
  activeCuts = false;
  outgoing.clear();
  // With nothing shown, the first winner after enabling is cut to.
  shown.reset();
  duration = 0;
}

CameraBlender::Shot CameraBlender::Shot::Of(const VirtualCamera& camera) {
  return {camera.Object()->Position(), camera.Object()->Rotation(), camera.lens};
}

CameraBlender::Shot CameraBlender::Shot::Between(const Shot& from, const Shot& to, float t) {
  const auto blend = [&](float Lens::* value) { return Math::Lerp(from.lens.*value, to.lens.*value, t); };
  // Angle by angle, so that the horizon stays level on the way.
  const Vector3 a = from.rotation.EulerAngles(), b = to.rotation.EulerAngles();
  return {Vector3::Lerp(from.position, to.position, t),
          Quaternion::Euler(Math::LerpAngle(a.x, b.x, t), Math::LerpAngle(a.y, b.y, t), Math::LerpAngle(a.z, b.z, t)),
          {blend(&Lens::fieldOfView), blend(&Lens::orthographicSize), blend(&Lens::nearClip), blend(&Lens::farClip)}};
}

Weak<VirtualCamera> CameraBlender::Winner() const {
  const Weak<Camera> real = GetComponent<Camera>();
  Weak<VirtualCamera> winner;
  for (const Weak<VirtualCamera>& camera : VirtualCamera::All()) {
    if (!camera || (real && !Layer::InMask(camera->Object()->GetLayer(), real->cullingMask))) continue;
    // The list is in order of enabling, so on a tie the later one wins: of 10, 20 and 20 it is the
    // third.
    if (!winner || camera->priority >= winner->priority) winner = camera;
  }
  return winner;
}

void CameraBlender::BlendTo(const Weak<VirtualCamera>& winner) {
  outgoing.push_back(std::exchange(active, winner));
  elapsed = 0;
  // The camera being left may be gone already, as with the window that held it.
  const bool cut = !shown || winner->cuts || activeCuts;
  // Overwritten only now, since the line above still needs the flag of the camera being left.
  activeCuts = winner->cuts;
  duration = cut ? 0 : blendSeconds;
  // The empty shot is never seen: with nothing shown the blend is a cut, and a cut does not read
  // the start.
  start = shown.value_or(Shot());
}

void CameraBlender::Show(const Shot& shot) {
  shown = shot;
  Object()->SetPositionAndRotation(shot.position, shot.rotation);
  const Weak<Camera> camera = GetComponent<Camera>();
  if (!camera) return;
  camera->fieldOfView = shot.lens.fieldOfView;
  camera->orthographicSize = shot.lens.orthographicSize;
  camera->nearClip = shot.lens.nearClip;
  camera->farClip = shot.lens.farClip;
}

}  // namespace pelluna
