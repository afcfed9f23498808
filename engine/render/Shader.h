#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Vector4.h"
#include "engine/render/RenderState.h"
#include "engine/render/Texture.h"

namespace pelluna {

namespace gl {
struct Program;
}

/// One named input of a shader, with a value.
struct ShaderProperty {
  enum class Kind { Float, Vector, Texture, VectorArray };
  static constexpr int kMaxArrayLength = 100;

  std::string name;
  Kind kind = Kind::Float;
  /// A float is in x. For a texture, the scale (x, y) and the offset (z, w).
  Vector4 value;
  Ref<Texture> texture{};
  std::vector<Vector4> array{};
};

/// What a shader is made from; docs/rendering.md lists what its code can use.
struct ShaderSource {
  /// The body of `vec4 Shade()`.
  std::string fragment;
  /// The body of `void Displace(inout vec3 world)`; may be empty.
  std::string vertex{};
  /// Helper functions for the fragment code.
  std::string functions{};
  std::vector<ShaderProperty> properties{};
  std::vector<std::string> keywords{};
  RenderState state{};
  int queue = RenderQueue::kOpaque;
};

/// Decides the colour of each pixel of a surface. It is compiled when first drawn, once for each set of keywords.
class Shader : public Asset {
 public:
  explicit Shader(ShaderSource source);
  ~Shader() override;

  /// A built-in shader, else the resource "Shaders/<name>", else none.
  static Ref<Shader> Find(std::string_view name);

  const ShaderSource& Source() const { return source; }
  /// Compiles it now and returns the compiler's complaints, which are empty when all is well. Needs a context.
  std::string Check();

 private:
  friend class gl::Device;

  ShaderSource source;
  std::map<std::string, std::shared_ptr<gl::Program>> variants;
};

}  // namespace pelluna
