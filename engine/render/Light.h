#pragma once

#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Sunlight along its object's z axis. A camera is lit by the strongest enabled light on a layer that it sees; without
/// one, the light comes from over the viewer's shoulder.
class Light : public Component {
 public:
  static constexpr Color kSunlight = Color::Hex(0xFFFBEE);

  static void Describe(Type<Light>& type);
  static Weak<Light> Strongest(int cullingMask);

  void OnEnable() override;
  void OnDisable() override;

  Color color = kSunlight;
  float intensity = 1;
};

}  // namespace pelluna
