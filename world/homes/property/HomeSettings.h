#pragma once

#include "client/session/PellunaEvent.h"
#include "engine/platform/StoredSettings.h"

namespace pelluna {

/// The stored choice of view.
class CameraModeEvent : public PellunaEvent {
 public:
  float CurrentValue() const override { return StoredSettings::GetFloat("CameraMode"); }
};

}  // namespace pelluna
