/*
 * Copies the main camera's far clip once at the start, and its field of view and narrowest aspect
 * on each update; without a main camera, its own settings stay.
 */
#include "world/homes/cameras/InWorldUICamera.h"

#include "engine/render/Camera.h"

namespace pelluna {

PELLUNA_COMPONENT(InWorldUICamera);

void InWorldUICamera::Describe(Type<InWorldUICamera>& type) {
  type.Field("mainCamera", &InWorldUICamera::mainCamera).Operation("Enable", &InWorldUICamera::Enable);
}

// Switches the camera only, not this component, so Update goes on copying meanwhile.
void InWorldUICamera::Enable(bool enable) { myCamera->SetEnabled(enable); }

void InWorldUICamera::OnCreate() { myCamera = GetComponent<Camera>(); }

void InWorldUICamera::Start() {
  if (mainCamera) myCamera->farClip = mainCamera->farClip;
}

void InWorldUICamera::Update() {
  if (!mainCamera) return;
  myCamera->fieldOfView = mainCamera->fieldOfView;
  myCamera->narrowestAspect = mainCamera->narrowestAspect;
}

}  // namespace pelluna
