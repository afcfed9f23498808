#include "engine/render/cameras/VirtualCamera.h"

#include <algorithm>

#include "engine/render/cameras/CameraBlender.h"

namespace pelluna {
namespace {

std::vector<Weak<VirtualCamera>> enabledCameras;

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
  type.Field("priority", &Self::priority).Field("lens", &Self::lens);
  type.Field("follow", &Self::follow)
      .Field("followOffset", &Self::followOffset)
      .Field("followAxes", &Self::followAxes)
      .Field("followDamping", &Self::followDamping);
  type.Field("lookAt", &Self::lookAt)
      .Field("lookAtOffset", &Self::lookAtOffset)
      .Field("aims", &Self::aims)
      .Field("watchesFollow", &Self::watchesFollow)
      .Field("aimDamping", &Self::aimDamping);
  type.Operation("Prioritize", &Self::Prioritize);
}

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
  if (follow && followOffset) {
    const Vector3 wanted = follow->Position() + AxesOf(*follow, followAxes) * *followOffset;
    object.SetPosition(Vector3::Lerp(object.Position(), wanted, CatchUp(settled ? followDamping : 0, deltaTime)));
  }
  const Weak<SceneObject>& watched = watchesFollow ? follow : lookAt;
  const Vector3 sight = watched && aims ? watched->Position() + lookAtOffset - object.Position() : Vector3();
  if (sight != Vector3::Zero())
    object.SetRotation(Quaternion::Slerp(object.Rotation(), Quaternion::LookRotation(sight),
                                         CatchUp(settled ? aimDamping : 0, deltaTime)));
  settled = true;
}

void VirtualCamera::OnEnable() {
  settled = false;
  enabledCameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
  std::erase_if(enabledCameras, [this](const Weak<VirtualCamera>& camera) { return !camera || camera.Get() == this; });
}

}  // namespace pelluna
