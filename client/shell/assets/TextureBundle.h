#pragma once

#include <string_view>

#include "core/object/Ref.h"
#include "engine/render/Texture.h"

namespace pelluna {

class Bundle;

/// A picture that was delivered inside a bundle, as the download manager keeps it.
class TextureBundle : public Counted {
 public:
  /// Holds no texture when the bundle has none of that name.
  TextureBundle(std::string_view name, Bundle& bundle);
  explicit TextureBundle(Ref<Texture> texture) : texture(std::move(texture)) {}

  const Ref<Texture>& GetTexture() const { return texture; }
  void SetTexture(const Ref<Texture>& value) { texture = value; }
  void ReleaseResource() { texture = nullptr; }

 private:
  Ref<Texture> texture;
};

}  // namespace pelluna
