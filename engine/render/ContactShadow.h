#pragma once

#include "core/math/Color.h"
#include "engine/render/DrawSource.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Renderer;

/// A soft patch of shade in its object's xz plane, which sets a thing firmly on the ground. It goes with the first
/// renderer at or below the object: it is shown while that is enabled, and fitted to it unless a size is given.
class ContactShadow : public Component, public DrawSource {
 public:
  static void Describe(Type<ContactShadow>& type);

  void OnEnable() override { SetShown(true); }
  void OnDisable() override { SetShown(false); }
  void Collect(DrawQueue& queue) override;

  /// Along x and z.
  std::optional<Vector2> size;
  Vector3 offset;
  /// 1 suits round things, 0.4 boxes.
  float roundness = 1;
  /// The ground is multiplied by it, as strongly as its alpha says.
  Color color = Color::Hex(0x6688B8).WithAlpha(0.6f);
};

}  // namespace pelluna
