#pragma once

#include <array>

#include "core/math/Color.h"
#include "engine/render/Shader.h"

namespace pelluna {

/// A shader with values for its properties. Setting a property that the shader lacks keeps the value and draws
/// nothing different; reading one that was never set gives zero.
///
/// The floats "_SrcBlend", "_DstBlend", "_ZWrite" and "_StencilDepth" are other names for parts of the render state.
class Material : public Asset {
 public:
  /// Throws ArgumentError when there is no such shader.
  explicit Material(std::string_view shaderName = "Toon");
  explicit Material(Ref<Shader> shader);
  Ref<Material> Clone() const;

  /// Shared by everything that is given no material.
  static const Ref<Material>& DefaultSurface();
  static const Ref<Material>& DefaultFlat();

  const Ref<Shader>& GetShader() const { return shader; }
  /// Keeps the values of the properties, and takes the new shader's state.
  void SetShader(Ref<Shader> value);

  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const { return Math::TruncateToInt(GetFloat(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  void SetVectorArray(std::string_view name, std::vector<Vector4> values);

  Color GetColor(std::string_view name = "_Color") const;
  void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVector4()); }
  void SetColor(Color value) { SetColor("_Color", value); }

  Ref<Texture> GetTexture(std::string_view name = "_MainTex") const;
  void SetTexture(std::string_view name, Ref<Texture> value);
  void SetTexture(Ref<Texture> value) { SetTexture("_MainTex", std::move(value)); }
  Vector2 GetTextureOffset(std::string_view name = "_MainTex") const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name = "_MainTex") const;
  void SetTextureScale(std::string_view name, Vector2 scale);

  bool IsKeywordEnabled(std::string_view keyword) const;
  void SetKeyword(std::string_view keyword, bool enabled);
  void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
  void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }

  /// Whether the shader has the property "_Outline", and it is above 0.
  bool HasOutline() const;
  /// Whether it glows with a halo: its shader draws one (`_Halo`), the glow is on and no map shapes it.
  bool HasHalo() const;

  int Queue() const { return queue < 0 ? shader->Source().queue : queue; }
  /// -1 stands for the shader's own queue.
  void SetQueue(int value) { queue = value; }
  RenderState& State() { return state; }
  const RenderState& State() const { return state; }

 private:
  friend class gl::Device;

  const ShaderProperty* Find(std::string_view name) const;
  ShaderProperty& FindOrAdd(std::string_view name, ShaderProperty::Kind kind);

  Ref<Shader> shader;
  /// The shader's own come first, in its order.
  std::vector<ShaderProperty> properties;
  std::vector<std::string> keywords;
  RenderState state;
  int queue = -1;
  /// The compiled variants that suit the present keywords and textures, by gl::Device's pass flags.
  mutable std::array<gl::Program*, 16> programs{};
};

}  // namespace pelluna
