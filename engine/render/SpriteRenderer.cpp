/*
 * Submits a sprite as sliced quads, stretched to a given size or in its natural one, and sets up
 * its material's stencil test when masks matter. Area gives the unflipped rectangle to both the
 * bounds and the drawing; each adds the flip itself.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Slices.h"
#include "engine/render/StepSmoothing.h"

namespace pelluna {

PELLUNA_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  using Self = SpriteRenderer;
  type.Field("sprite", &Self::sprite)
      .Field("color", &Self::color)
      .Field("flipX", &Self::flipX)
      .Field("flipY", &Self::flipY)
      .Field("size", &Self::size)
      .Field("maskInteraction", &Self::maskInteraction);
}

Bounds SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  // Flipping mirrors the centre about the pivot and leaves the size alone: a centre at x = 1 moves
  // to -1.
  return {Vector3(Vector2::Scale(Area().Center(), Flip())), Vector3(Area().Size())};
}

bool SpriteRenderer::IsShownAt(Vector3 worldPoint) const {
  if (maskInteraction == SpriteMaskInteraction::None) return true;
  return SpriteMask::AnyCovers(worldPoint) == (maskInteraction == SpriteMaskInteraction::VisibleInsideMask);
}

void SpriteRenderer::Submit(DrawQueue& queue) {
  if (!sprite || color.a <= 0) return;
  ApplyMask();
  const Vector4 border = size ? sprite->border : Vector4();
  const Vector2 pixels = sprite->texture->Size() / sprite->density;
  // Border and picture size are both in interface units here: a border of 10 on 200 pixels at
  // density 2 gives 10 / 100 = 0.1.
  const Vector4 uvBorder{border.x / pixels.x, border.y / pixels.y, border.z / pixels.x, border.w / pixels.y};
  const Matrix4 transform = StepSmoothing::DrawnMatrix(*Object()) * Matrix4::Scale(Vector3(Flip(), 1));
  queue.AddQuads(SlicedQuads(Area(), border / sprite->pixelsPerUnit, sprite->Uv(), uvBorder, color, transform),
                 *MaterialAt(0), sprite->texture.Get(), transform.Position(), sortingOrder);
}

void SpriteRenderer::ApplyMask() {
  // A renderer that was never masked leaves its shared material alone; one that was masked goes on
  // once more, so that the test returns to Always.
  if (maskInteraction == SpriteMaskInteraction::None && appliedMask == SpriteMaskInteraction::None) return;
  // The renderer's own material keeps the stencil test, so that a masked sprite does not mask every other that shares
  // its material. Another shared material given later starts over.
  RenderState& state = GetMaterial()->State();
  appliedMask = maskInteraction;
  state.stencilWrite = StencilWrite::Keep;
  state.stencilReference = SpriteMask::kStencilValue;
  state.stencilTest = maskInteraction == SpriteMaskInteraction::VisibleInsideMask    ? Comparison::Equal
                      : maskInteraction == SpriteMaskInteraction::VisibleOutsideMask ? Comparison::NotEqual
                                                                                     : Comparison::Always;
}

// Needs a sprite even when a size is given, for the pivot; both callers check first.
Rect SpriteRenderer::Area() const {
  return size ? Rect(-Vector2::Scale(*size, sprite->pivot), *size) : sprite->WorldRect();
}

}  // namespace pelluna
