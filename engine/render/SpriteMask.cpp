/*
 * Marks the stencil buffer where a mask's sprite is opaque, and answers for single points whether
 * a mask covers them. Enabling and disabling keep a shared list of weak references, which the
 * point tests walk and drawing does not use. The point tests read the texture's pixels through a
 * cache, while drawing submits the sprite as a plain quad with a material that writes stencil but
 * no colour or depth.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/render/DrawQueue.h"
#include "engine/render/Lasting.h"
#include "engine/render/Picture.h"
#include "engine/render/Slices.h"
#include "engine/render/SpriteRenderer.h"

namespace pelluna {
namespace {

std::vector<Weak<SpriteMask>>& Enabled() {
  static std::vector<Weak<SpriteMask>> masks;
  return masks;
}

/// The pixels of the textures that masks have been asked about, read once: a texture that has been drawn keeps them
/// only with the graphics driver.
const Picture& PixelsOf(const Ref<Texture>& texture) {
  struct Read {
    Weak<Texture> texture;
    Picture pixels;
  };
  static std::vector<Read> read;
  std::erase_if(read, [](const Read& entry) { return !entry.texture; });
  for (const Read& entry : read) {
    if (entry.texture.Get() == texture.Get()) return entry.pixels;
  }
  // The reference holds only until the next call, which may erase entries or move them as the
  // vector grows.
  return read.emplace_back(Read{texture, texture->ReadPixels()}).pixels;
}

}  // namespace

PELLUNA_COMPONENT(SpriteMask);

void SpriteMask::Describe(Type<SpriteMask>& type) { type.Field("sprite", &SpriteMask::sprite); }

bool SpriteMask::AnyCovers(Vector3 worldPoint) {
  return std::ranges::any_of(Enabled(), [&](const Weak<SpriteMask>& mask) { return mask && mask->Covers(worldPoint); });
}

bool SpriteMask::Shows(const SceneObject& object, Vector3 worldPoint) {
  for (const Weak<SpriteRenderer>& renderer : object.GetComponents<SpriteRenderer>()) {
    // One enabled renderer that is hidden at the point is enough for false; disabled ones have no
    // say.
    if (renderer->IsEnabled() && !renderer->IsShownAt(worldPoint)) return false;
  }
  return true;
}

bool SpriteMask::Covers(Vector3 worldPoint) const {
  if (!sprite || !IsActiveAndEnabled()) return false;
  const Vector3 local = Object()->InverseTransformPoint(worldPoint);
  const Rect area = sprite->WorldRect();
  // The upper edges are excluded, so a zero width or height never reaches the divisions below.
  if (!(local.x >= area.x && local.x < area.XMax() && local.y >= area.y && local.y < area.YMax())) return false;
  // As drawing does, the clear parts of the sprite mask nothing.
  if (!sprite->texture) return true;
  const Picture& pixels = PixelsOf(sprite->texture);
  if (pixels.Width() == 0 || pixels.Height() == 0) return true;
  const Vector2 uv = sprite->Uv().PointAt({(local.x - area.x) / area.width, (local.y - area.y) / area.height});
  // A coordinate of 1 would give the index Width(), one past the last pixel, hence the clamp.
  const int x = Math::Clamp(Math::FloorToInt(uv.x * static_cast<float>(pixels.Width())), 0, pixels.Width() - 1);
  const int y = Math::Clamp(Math::FloorToInt(uv.y * static_cast<float>(pixels.Height())), 0, pixels.Height() - 1);
  // Alpha 128 counts as covered, 127 does not.
  return pixels.At(x, y).a >= 128;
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
    // Without the alpha test the whole quad would mark the stencil, clear pixels included.
    made->EnableKeyword("_ALPHATEST_ON");
    // One below the transparent queue, so that the marks are there before the sprites that test
    // them are drawn.
    made->SetQueue(RenderQueue::kTransparent - 1);
    RenderState& state = made->State();
    state.colorWrite = state.depthWrite = false;
    state.stencilWrite = StencilWrite::Replace;
    state.stencilReference = kStencilValue;
    return made;
  });
}

}  // namespace pelluna
