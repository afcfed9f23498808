#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/render/DrawQueue.h"
#include "engine/render/Lasting.h"
#include "engine/render/Slices.h"
#include "engine/render/SpriteRenderer.h"

namespace pelluna {
namespace {

std::vector<Weak<SpriteMask>>& Enabled() {
  static std::vector<Weak<SpriteMask>> masks;
  return masks;
}

}  // namespace

PELLUNA_COMPONENT(SpriteMask);

void SpriteMask::Describe(Type<SpriteMask>& type) { type.Field("sprite", &SpriteMask::sprite); }

bool SpriteMask::AnyCovers(Vector3 worldPoint) {
  return std::ranges::any_of(Enabled(), [&](const Weak<SpriteMask>& mask) { return mask && mask->Covers(worldPoint); });
}

bool SpriteMask::Shows(const SceneObject& object, Vector3 worldPoint) {
  for (const Weak<SpriteRenderer>& renderer : object.GetComponents<SpriteRenderer>()) {
    if (renderer->IsEnabled() && !renderer->IsShownAt(worldPoint)) return false;
  }
  return true;
}

bool SpriteMask::Covers(Vector3 worldPoint) const {
  if (!sprite || !IsActiveAndEnabled()) return false;
  const Vector3 local = Object()->InverseTransformPoint(worldPoint);
  const Rect area = sprite->WorldRect();
  return local.x >= area.x && local.x < area.XMax() && local.y >= area.y && local.y < area.YMax();
}

Bounds SpriteMask::LocalBounds() const {
  if (!sprite) return {};
  return {Vector3(sprite->WorldRect().Center()), Vector3(sprite->WorldRect().Size())};
}

void SpriteMask::OnEnable() {
  Renderer::OnEnable();
  std::erase_if(Enabled(), [](const Weak<SpriteMask>& mask) { return !mask; });
  Enabled().push_back(this);
}

void SpriteMask::OnDisable() {
  Renderer::OnDisable();
  std::erase_if(Enabled(), [this](const Weak<SpriteMask>& mask) { return !mask || mask.Get() == this; });
}

void SpriteMask::Submit(DrawQueue& queue) {
  if (!sprite) return;
  const Matrix4& transform = Object()->WorldMatrix();
  queue.AddQuads(SlicedQuads(sprite->WorldRect(), {}, sprite->Uv(), {}, Color::White(), transform), *MaterialAt(0),
                 sprite->texture.Get(), transform.Position(), sortingOrder);
}

const Ref<Material>& SpriteMask::DefaultMaterial(size_t) const {
  static Lasting<Material> material;
  return material.Get([] {
    Ref<Material> made = New<Material>("Flat");
    made->EnableKeyword("_ALPHATEST_ON");
    made->SetQueue(RenderQueue::kTransparent - 1);
    RenderState& state = made->State();
    state.colorWrite = state.depthWrite = false;
    state.stencilWrite = StencilWrite::Replace;
    state.stencilReference = kStencilValue;
    return made;
  });
}

}  // namespace pelluna
