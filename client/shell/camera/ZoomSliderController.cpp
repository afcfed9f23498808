/*
 * Ties the HUD's slider to the zoom in both directions. Moving the slider goes through
 * OnSliderUpdate to ZoomIn, and each zoom change comes back through OnZoomChange to place the
 * handle. Start also launches a routine that applies the scene's own zoom level once its settings
 * are there.
 */
#include "client/shell/camera/ZoomSliderController.h"

#include "client/session/settings/SceneSettings.h"
#include "client/shell/camera/ZoomIn.h"
#include "client/shell/hud/GUIStackElement.h"
#include "client/shell/places/SceneController.h"
#include "engine/ui/controls/Slider.h"

namespace pelluna {
namespace {

Ref<SceneSettings> CurrentSettings() {
  const auto scene = FindInScene<SceneController>();
  return scene ? scene->Settings() : nullptr;
}

Routine ApplySceneZoom(Weak<ZoomIn> zoom) {
  // The settings may arrive after the HUD, so they are looked up again each time the condition is
  // tested.
  co_await Until([] { return static_cast<bool>(CurrentSettings()); });
  // Settings that name no level, or could not be had, would put the camera where no gesture can.
  const float level = CurrentSettings()->zoomLevel;
  // SetZoom does not clamp, so the level is checked here: in a range of 10 to 40, 0 is skipped and
  // 25 is applied.
  if (level >= zoom->MinSize() && level <= zoom->MaxSize()) zoom->SetZoom(level);
}

}  // namespace

PELLUNA_COMPONENT(ZoomSliderController);

void ZoomSliderController::Describe(Type<ZoomSliderController>& type) {
  using Self = ZoomSliderController;
  type.Field("slider", &Self::slider).Field("button", &Self::button);
  type.Operation("OnSliderUpdate", &Self::OnSliderUpdate).Operation("ToggleZoomSlider", &Self::ToggleZoomSlider);
}

void ZoomSliderController::Start() {
  slider->SetActive(false);
  button->SetActive(true);
  if (const auto element = GetComponent<GUIStackElement>()) {
    element->OnShow.Add(this, [this](bool) { slider->SetActive(false); });
  }
  zoomInScript = ZoomIn::Current();
  if (!zoomInScript) return;
  zoomInScript->OnZoomChange.Add(this, &ZoomSliderController::OnZoomChange);
  // The event only reports later changes, so the slider is given the present zoom by hand.
  OnZoomChange(zoomInScript->GetCurrentZoomNormalized());
  // On the zoom, because hiding the HUD would end a routine of this object.
  zoomInScript->StartRoutine(ApplySceneZoom(zoomInScript));
}

void ZoomSliderController::OnSliderUpdate(float value) {
  if (zoomInScript) zoomInScript->HandleZoomSliderChange(value);
}

void ZoomSliderController::OnZoomChange(float value) {
  // The slider object starts switched off, hence the search among inactive ones. Setting it
  // silently keeps this from coming back as a move by the player.
  slider->FindInChildren<Slider>(Inactive::Include)->SetValueSilently(value);
}

}  // namespace pelluna
