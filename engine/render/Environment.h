#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// A scene's sky and the colour of its shade. The one that was enabled last counts, and the static functions reach it,
/// so that changes end with the scene.
class Environment : public Component {
 public:
  static void Describe(Type<Environment>& type);

  /// None in a scene without a sky.
  static Ref<Material> Sky();
  static void SetSky(Ref<Material> value);
  static Color Ambient();
  static void SetAmbient(Color value);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr Color kDefaultAmbient = Color::Hex(0xD8CCE4);

  /// Adds one to a scene that has none.
  static Environment& Current();

  Ref<Material> sky = New<Material>("Sky");
  Color ambient = kDefaultAmbient;
};

}  // namespace pelluna
