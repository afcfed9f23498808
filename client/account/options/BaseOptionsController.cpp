/*
 * Loads the volume, graphics and room count sliders from the stored settings and writes each
 * change back. OnEnable fills the sliders and subscribes to the room count, OnDisable
 * unsubscribes, and the drag handlers store a value and apply it. Derived panels reuse
 * SetVolumeSlider and ShowVolume for further channels.
 */
#include "client/account/options/BaseOptionsController.h"

#include "client/shell/sound/AudioMixerController.h"
#include "engine/input/Input.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Slider.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/RootConst.h"

namespace pelluna {

PELLUNA_COMPONENT(BaseOptionsController);

void BaseOptionsController::Describe(Type<BaseOptionsController>& type) {
  using Self = BaseOptionsController;
  type.Field("masterSlider", &Self::masterSlider).Field("graphicsQuality", &Self::graphicsQuality);
  type.Field("roomCount", &Self::roomCount);
  type.Operation("OnMasterVolumeDragged", &Self::OnMasterVolumeDragged);
  type.Operation("OnGraphicsDragged", &Self::OnGraphicsDragged).Operation("QuitGame", &Self::QuitGame);
}

void BaseOptionsController::OnEnable() {
  // The sliders are set silently, so that showing a stored value does not count as a change by the
  // player.
  ShowVolume(*masterSlider, "Master");
  const auto defaultQuality = static_cast<float>(RootConst::DefaultGraphicsQuality(Input::IsMobile()));
  graphicsQuality->SetValueSilently(StoredSettings::GetFloat("GraphicsQuality", defaultQuality));
  roomCount->SetValueSilently(StoredSettings::GetFloat("RoomDisplayCount", 2));
  // The handler is virtual, so a derived panel's override receives the change. It is added on each
  // enabling and must be removed in OnDisable, or it would run twice per change after the panel is
  // reopened.
  roomCount->onChanged.Add(this, &BaseOptionsController::OnRoomCountChanged);
}

void BaseOptionsController::OnDisable() { roomCount->onChanged.RemoveAll(this); }

void BaseOptionsController::OnMasterVolumeDragged() { SetVolumeSlider("Master", masterSlider->Value()); }

void BaseOptionsController::OnGraphicsDragged() {
  const float level = graphicsQuality->Value();
  // The level is cut to a whole number here, so 2.7 sets level 2, while the setting and the
  // notification carry the slider's own value.
  Graphics::SetQualityLevel(static_cast<int>(level));
  StoredSettings::SetFloat("GraphicsQuality", level);
  NotificationService<float>::Notify("GraphicsQualityChanged", level);
}

void BaseOptionsController::OnRoomCountChanged(float value) { StoredSettings::SetFloat("RoomDisplayCount", value); }

void BaseOptionsController::QuitGame() { World::RequestQuit(); }

void BaseOptionsController::SetVolumeSlider(const String& name, float volume) {
  // One name serves as both the settings key and the mixer's, so ShowVolume must be given the same
  // one.
  StoredSettings::SetFloat(name, volume);
  AudioMixerController::SetMixerValue(name, volume);
}

void BaseOptionsController::ShowVolume(Slider& slider, const String& name) {
  // A channel that was never stored shows as 1.
  slider.SetValueSilently(StoredSettings::GetFloat(name, 1));
}

}  // namespace pelluna
