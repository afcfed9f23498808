/*
 * Keeps three preferences in StoredSettings and tells listeners when one is set. Nothing is
 * cached: reads go to the store, and setters write before they raise, so a listener that reads
 * back gets the new value.
 */
#include "world/homes/property/HomeSettings.h"

#include "client/session/settings/SceneSettings.h"
#include "client/shell/places/SceneController.h"
#include "core/math/Math.h"
#include "engine/platform/StoredSettings.h"

namespace pelluna {
namespace {

constexpr std::string_view kAdvancedEditing = "AdvancedEditing";
constexpr std::string_view kCameraMode = "CameraMode";
constexpr std::string_view kRoomDisplayCount = "RoomDisplayCount";

}  // namespace

int AdvancedEditingEvent::Stored() { return StoredSettings::GetInt(kAdvancedEditing); }

void AdvancedEditingEvent::SetCurrentValue(float value) {
  StoredSettings::SetInt(kAdvancedEditing, Math::TruncateToInt(value));
  Raise(value);
}

float CameraModeEvent::CurrentValue() const { return StoredSettings::GetFloat(kCameraMode); }

void CameraModeEvent::SetCurrentValue(float value) {
  if (value == CurrentValue()) return;
  StoredSettings::SetFloat(kCameraMode, value);
  Raise(value);
}

bool CameraModeEvent::IsReadOnly() const {
  const auto scene = FindInScene<SceneController>();
  // Only a place known to have fewer than two modes is read-only; without a controller or settings
  // the answer is false.
  return scene && scene->Settings() && scene->Settings()->cameraModes.Count() < 2;
}

// The 2 applies until a value has been stored.
float RoomDisplayCountEvent::Stored() { return StoredSettings::GetFloat(kRoomDisplayCount, 2); }

DisplayMode RoomDisplayCountEvent::Mode() { return static_cast<DisplayMode>(Math::TruncateToInt(Stored())); }

void RoomDisplayCountEvent::SetCurrentValue(float value) {
  StoredSettings::SetFloat(kRoomDisplayCount, value);
  Raise(value);
}

}  // namespace pelluna
