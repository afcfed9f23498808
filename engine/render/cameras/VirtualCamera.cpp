#include "engine/render/cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/cameras/CameraBlender.h"

namespace pelluna {
namespace {

std::vector<Weak<VirtualCamera>> enabledCameras;
VirtualCamera::SightCheck sightCheck = nullptr;

/// The part of the lag that goes in this step, if a hundredth of it is to be left after `damping` seconds.
float CatchUp(float damping, float deltaTime) { return damping > 0 ? 1 - std::pow(0.01f, deltaTime / damping) : 1; }

Quaternion AxesOf(const SceneObject& target, FollowAxes axes) {
  if (axes == FollowAxes::World) return {};
  return axes == FollowAxes::Target ? target.Rotation() : Quaternion::LookRotation(target.Forward().WithY(0));
}

}  // namespace

PELLUNA_COMPONENT(VirtualCamera);

void Lens::Describe(Type<Lens>& type) {
  type.Field("fieldOfView", &Lens::fieldOfView)
      .Field("orthographicSize", &Lens::orthographicSize)
      .Field("nearClip", &Lens::nearClip)
      .Field("farClip", &Lens::farClip);
}

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  using Self = VirtualCamera;
  type.Field("priority", &Self::priority).Field("cuts", &Self::cuts).Field("lens", &Self::lens);
  type.Field("follow", &Self::follow)
      .Field("followOffset", &Self::followOffset)
      .Field("followAxes", &Self::followAxes)
      .Field("followDamping", &Self::followDamping);
  type.Field("lookAt", &Self::lookAt)
      .Field("lookAtOffset", &Self::lookAtOffset)
      .Field("aims", &Self::aims)
      .Field("watchesFollow", &Self::watchesFollow)
      .Field("aimDamping", &Self::aimDamping)
      .Field("clearance", &Self::clearance);
  type.Operation("Prioritize", &Self::Prioritize);
}

void VirtualCamera::SetSightCheck(SightCheck check) { sightCheck = check; }

std::vector<Weak<VirtualCamera>> VirtualCamera::All() { return enabledCameras; }

bool VirtualCamera::IsLive() const {
  const std::vector<Weak<CameraBlender>> blenders = CameraBlender::All();
  return std::any_of(blenders.begin(), blenders.end(),
                     [this](const Weak<CameraBlender>& blender) { return blender->Shows(*this); });
}

void VirtualCamera::Prioritize() {
  if (std::erase(enabledCameras, Weak<VirtualCamera>(this)) > 0) enabledCameras.emplace_back(this);
}

void VirtualCamera::Track(float deltaTime) {
  SceneObject& object = *Object();
  // Where it looks from: the far end of the way on which it stands, where it would stand with nothing in the way or
  // where it rose to instead, which is the same way as from where it stops short, and still a way when it has come in
  // all the way to the point that it watches.
  Vector3 standpoint = object.Position();
  if (follow && followOffset) {
    const Vector3 wanted = follow->Position() + AxesOf(*follow, followAxes) * *followOffset;
    const Vector3 from = settled && unobstructed ? *unobstructed : object.Position();
    object.SetPosition(
        ClearOfScenery(Vector3::Lerp(from, wanted, CatchUp(settled ? followDamping : 0, deltaTime)), deltaTime));
    standpoint = aimedFrom.value_or(object.Position());
  }
  const Weak<SceneObject>& watched = watchesFollow ? follow : lookAt;
  const Vector3 sight = watched && aims ? watched->Position() + lookAtOffset - standpoint : Vector3();
  if (sight != Vector3::Zero())
    object.SetRotation(Quaternion::Slerp(object.Rotation(), Quaternion::LookRotation(sight),
                                         CatchUp(settled ? aimDamping : 0, deltaTime)));
  settled = true;
}

Vector3 VirtualCamera::ClearOfScenery(Vector3 place, float deltaTime) {
  const Weak<SceneObject>& watched = watchesFollow ? follow : lookAt;
  if (clearance <= 0 || !sightCheck || !watched) {
    unobstructed.reset();
    aimedFrom.reset();
    swing = 0;
    return place;
  }
  const Vector3 eye = watched->Position() + lookAtOffset;
  const bool tracking = unobstructed.has_value() && settled;
  unobstructed = place;
  // Stopped short within a third of the way out, as by a wall at the pet's back, it would stand right behind her head
  // or look straight down on her. It turns about her instead, the least way to one side or the other from which it
  // gets at least half of the way out, and looks at her from there, along the wall; the side that it turned to last
  // comes first, so that it does not swap sides as she moves. It turns at the pace at which it follows.
  constexpr float kNear = 1.0f / 3, kFarEnough = 0.5f;
  const auto turned = [&](float degrees) {
    return eye + Quaternion::AngleAxis(degrees, Vector3::Up()) * (place - eye);
  };
  float wantedSwing = 0;
  if (ReachTowards(eye, place) < kNear) {
    const float side = swing < 0 ? -1 : 1;
    for (const float degrees : {30.0f, 60.0f, 90.0f, 120.0f}) {
      if (ReachTowards(eye, turned(side * degrees)) >= kFarEnough) {
        wantedSwing = side * degrees;
      } else if (ReachTowards(eye, turned(-side * degrees)) >= kFarEnough) {
        wantedSwing = -side * degrees;
      } else {
        continue;
      }
      break;
    }
  }
  swing = tracking ? Math::Lerp(swing, wantedSwing, CatchUp(followDamping, deltaTime)) : wantedSwing;
  if (std::abs(swing - wantedSwing) < 0.1f) swing = wantedSwing;
  place = turned(swing);
  Vector3 goal = place;
  float reach = ReachTowards(eye, place);
  if (reach < 1) {
    // Stopped short on the way down to the point that it watches, it would come in low behind it. Where the way
    // straight up from that point and then across at its own height is clear, it stands there instead, farther out,
    // and looks down at it over what stopped it, but no steeper than 60 degrees: from right above, the pet would show
    // as the top of her head alone.
    const float rise = place.y - eye.y;
    const Vector3 above = eye + Vector3(0, rise, 0);
    if (rise > clearance && ReachTowards(eye, above) >= 1) {
      const Vector3 across = Vector3::Lerp(above, place, ReachTowards(above, place));
      const float out = Vector3::Distance(above, across);
      if (out * std::tan(60 * Math::kDegToRad) >= rise &&
          Vector3::Distance(eye, across) > reach * Vector3::Distance(eye, place) && ReachTowards(eye, across) >= 1) {
        goal = across;
        reach = 1;
      }
    }
  }
  aimedFrom = goal;
  // In at once, so that it never stands inside a thing; back out at the pace at which it follows.
  shownReach =
      tracking && reach > shownReach ? Math::Lerp(shownReach, reach, CatchUp(followDamping, deltaTime)) : reach;
  if (reach - shownReach < 1e-3f) shownReach = reach;
  return Vector3::Lerp(eye, goal, shownReach);
}

float VirtualCamera::ReachTowards(Vector3 from, Vector3 to) const {
  const float length = Vector3::Distance(from, to);
  if (length <= clearance) return 1;
  const std::optional<float> met = sightCheck(from, to, clearance);
  // Met just short of the end, as where a way ends its clearance from a face, it still gets there.
  if (!met || *met >= length - 0.01f) return 1;
  return std::clamp(*met / length, 0.0f, 1.0f);
}

void VirtualCamera::OnEnable() {
  settled = false;
  enabledCameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
  std::erase_if(enabledCameras, [this](const Weak<VirtualCamera>& camera) { return !camera || camera.Get() == this; });
}

}  // namespace pelluna
