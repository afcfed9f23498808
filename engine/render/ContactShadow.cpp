#include "engine/render/ContactShadow.h"

#include <algorithm>

#include "engine/render/DrawQueue.h"
#include "engine/render/Lasting.h"
#include "engine/render/Renderer.h"
#include "engine/render/Slices.h"
#include "engine/render/StepSmoothing.h"
#include "engine/render/assets/StockMaterials.h"

namespace pelluna {
namespace {

/// Clear of the floor and of a rug on it.
constexpr float kLift = 0.03f;
/// How far the patch reaches beyond the thing, as a part of its shorter side.
constexpr float kSpread = 0.22f;

const Material& ShadowMaterial() {
  static Lasting<Material> material;
  return *material.Get([] {
    Ref<Material> made = New<Material>("Flat");
    BlendPreset::Of(Blending::Multiply).ApplyTo(*made);
    made->SetQueue(RenderQueue::kShadow);
    return made;
  });
}

}  // namespace

PELLUNA_COMPONENT(ContactShadow);

void ContactShadow::Describe(Type<ContactShadow>& type) {
  using Self = ContactShadow;
  type.Field("size", &Self::size)
      .Field("offset", &Self::offset)
      .Field("roundness", &Self::roundness)
      .Field("color", &Self::color);
}

void ContactShadow::Collect(DrawQueue& queue) {
  if (!queue.Sees(Object()->GetLayer())) return;
  const Weak<Renderer> caster = FindInChildren<Renderer>();
  if (caster ? !caster->IsEnabled() : !size) return;

  Bounds footprint =
      size ? Bounds({}, {size->x, 0, size->y})
           : caster->LocalBounds().Transformed(Object()->InverseWorldMatrix() * caster->Object()->WorldMatrix());
  footprint.center = footprint.center.WithY(kLift) + offset;
  footprint.Expand(4 * kSpread * std::min(footprint.extents.x, footprint.extents.z));
  const Matrix4 world = StepSmoothing::DrawnMatrix(*Object());
  if (!queue.Sees(footprint.Transformed(world))) return;

  // The dot's middle is stretched, and its fading rim makes the edges and corners.
  const Vector2 half = footprint.extents.XZ();
  const float rim = std::min(half.x, half.y) * Math::Lerp(0.2f, 0.8f, roundness);
  const Matrix4 onFloor = world * Matrix4::Trs(footprint.center, Quaternion::Euler(90, 0, 0), Vector3::One());
  queue.AddQuads(SlicedQuads({-half, half * 2}, Vector4::One() * rim, {0, 0, 1, 1}, Vector4::One() / 2, color, onFloor),
                 ShadowMaterial(), Texture::SoftDot().Get(), onFloor.Position());
}

}  // namespace pelluna
