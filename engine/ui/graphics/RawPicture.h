#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Graphic.h"

namespace pelluna {

/// Shows a texture, such as a download or what a camera draws. Without one it shows nothing.
class RawPicture final : public Graphic {
 public:
  RawPicture() : Graphic(Color::White(), true) {}
  static void Describe(Type<RawPicture>& type);

  const Ref<Texture>& GetTexture() const { return texture; }
  void SetTexture(const Ref<Texture>& value);
  /// The part that is shown, from 0 to 1 across the texture.
  Rect Uv() const { return uv; }
  void SetUv(Rect value);
  bool PreservesAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool value);

 private:
  void Build(UiMesh& mesh, const Rect& area) const override;

  Ref<Texture> texture;
  Rect uv{0, 0, 1, 1};
  bool preserveAspect = false;
};

}  // namespace pelluna
