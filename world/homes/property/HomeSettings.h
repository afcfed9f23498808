#pragma once

#include "client/session/PellunaEvent.h"
#include "world/homes/property/Tile.h"

namespace pelluna {

/// 1 for free placement, 0 for placement on the grid.
class AdvancedEditingEvent : public PellunaEvent {
 public:
  static bool IsOn() { return Stored() == 1; }
  float CurrentValue() const override { return static_cast<float>(Stored()); }
  void SetCurrentValue(float value) override;

 private:
  static int Stored();
};

/// The CameraMode that the player prefers.
class CameraModeEvent : public PellunaEvent {
 public:
  float CurrentValue() const override;
  /// Raises nothing for the value that is stored already.
  void SetCurrentValue(float value) override;
  /// Whether this place offers no choice.
  bool IsReadOnly() const;
};

/// The DisplayMode of homes.
class RoomDisplayCountEvent : public PellunaEvent {
 public:
  static DisplayMode Mode();
  float CurrentValue() const override { return Stored(); }
  void SetCurrentValue(float value) override;

 private:
  static float Stored();
};

}  // namespace pelluna
