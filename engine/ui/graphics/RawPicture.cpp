/*
 * Draws one texture, or a part of it, as a single quad tinted by the graphic's colour.
 */
#include "engine/ui/graphics/RawPicture.h"

namespace pelluna {

PELLUNA_COMPONENT(RawPicture);

void RawPicture::Describe(Type<RawPicture>& type) {
  type.Property("texture", &RawPicture::GetTexture, &RawPicture::SetTexture);
  type.Field("uv", &RawPicture::uv).Field("preserveAspect", &RawPicture::preserveAspect);
}

void RawPicture::SetTexture(const Ref<Texture>& value) {
  if (Change(texture, value)) InvalidateMesh();
}

void RawPicture::SetUv(Rect value) {
  if (Change(uv, value)) InvalidateMesh();
}

void RawPicture::SetPreserveAspect(bool value) {
  if (Change(preserveAspect, value)) InvalidateMesh();
}

void RawPicture::Build(UiMesh& mesh, const Rect& area) const {
  if (!texture) return;
  // The aspect is that of the part shown: half the width of a 200 by 100 texture counts as a
  // square.
  const Vector2 shape = Vector2::Scale(texture->Size(), uv.Size());
  mesh.Add(preserveAspect ? LargestInside(area, shape) : area, uv, GetColor(), {texture.Get()});
}

}  // namespace pelluna
