/*
 * Holds the values, keywords and render state that a shader is drawn with. Reads and writes of
 * properties search one list by name through Find and FindOrAdd; the shader's own properties stand
 * at its front, and those it lacks follow. The table of compiled programs depends on shader,
 * textures and keywords, so a change to one of these through the setters empties it.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "engine/render/Lasting.h"

namespace pelluna {
namespace {

using Kind = ShaderProperty::Kind;

// Turns an unknown name into an error here, before SetShader would use the missing shader.
Ref<Shader> RequireShader(std::string_view name) {
  Ref<Shader> shader = Shader::Find(name);
  if (!shader) throw ArgumentError("There is no shader named '{}'", name);
  return shader;
}

BlendFactor ToBlendFactor(float code) {
  // The fraction is cut off and the rest clamped to the enum's range: 1.7 becomes 1, and -3
  // becomes 0.
  return static_cast<BlendFactor>(
      Math::Clamp(Math::TruncateToInt(code), 0, static_cast<int>(BlendFactor::OneMinusSrcAlpha)));
}

}  // namespace

Material::Material(std::string_view shaderName) : Material(RequireShader(shaderName)) {}

Material::Material(Ref<Shader> shader) { SetShader(std::move(shader)); }

// The copy has its own values and keywords but refers to the same shader and textures.
Ref<Material> Material::Clone() const { return New<Material>(*this); }

const Ref<Material>& Material::DefaultSurface() {
  static Lasting<Material> material;
  return material.Get([] { return New<Material>("Toon"); });
}

const Ref<Material>& Material::DefaultFlat() {
  static Lasting<Material> material;
  return material.Get([] { return New<Material>("Flat"); });
}

void Material::SetShader(Ref<Shader> value) {
  // The reference stays good after the move below, because the member then holds the same shader.
  const ShaderSource& source = value->Source();
  shader = std::move(value);
  // The new shader's properties go in first, which keeps them at the front in its order. Each
  // earlier one then overwrites its namesake or is added behind, including those that still had
  // the old shader's default.
  for (const ShaderProperty& earlier : std::exchange(properties, source.properties))
    FindOrAdd(earlier.name, earlier.kind) = earlier;
  state = source.state;
  // Emptied here as well, because SetKeyword returns early for a keyword that is already on.
  // Keywords from before stay enabled beside the new shader's.
  programs = {};
  for (const std::string& keyword : source.keywords) EnableKeyword(keyword);
}

float Material::GetFloat(std::string_view name) const {
  // These four are read from the state itself, so changes made through State() show up here.
  if (name == "_SrcBlend") return static_cast<float>(state.sourceBlend);
  if (name == "_DstBlend") return static_cast<float>(state.destinationBlend);
  if (name == "_ZWrite") return state.depthWrite ? 1 : 0;
  if (name == "_StencilDepth") return static_cast<float>(state.stencilReference);
  return GetVector(name).x;
}

void Material::SetFloat(std::string_view name, float value) {
  if (name == "_SrcBlend") state.sourceBlend = ToBlendFactor(value);
  if (name == "_DstBlend") state.destinationBlend = ToBlendFactor(value);
  if (name == "_ZWrite") state.depthWrite = value != 0;
  if (name == "_StencilDepth") state.stencilReference = Math::TruncateToInt(value);
  // The four state names are stored as properties too, so HasProperty finds them after they are
  // set.
  FindOrAdd(name, Kind::Float).value.x = value;
}

Vector4 Material::GetVector(std::string_view name) const {
  const ShaderProperty* property = Find(name);
  return property ? property->value : Vector4();
}

void Material::SetVector(std::string_view name, Vector4 value) { FindOrAdd(name, Kind::Vector).value = value; }

void Material::SetVectorArray(std::string_view name, std::vector<Vector4> values) {
  FindOrAdd(name, Kind::VectorArray).array = std::move(values);
}

Color Material::GetColor(std::string_view name) const {
  const auto [r, g, b, a] = GetVector(name);
  return {r, g, b, a};
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
  const ShaderProperty* property = Find(name);
  return property ? property->texture : nullptr;
}

void Material::SetTexture(std::string_view name, Ref<Texture> value) {
  FindOrAdd(name, Kind::Texture).texture = std::move(value);
  // The compiled variants suit the present textures as well as the keywords.
  programs = {};
}

// A texture's vector holds its scale in x and y and its offset in z and w.
Vector2 Material::GetTextureOffset(std::string_view name) const { return {GetVector(name).z, GetVector(name).w}; }

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  // A texture property added here starts with scale 1 and offset 0, so setting one half leaves the
  // other neutral.
  Vector4& value = FindOrAdd(name, Kind::Texture).value;
  value = {value.x, value.y, offset.x, offset.y};
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  // A missing property reads as zero elsewhere, but a scale of zero would shrink the texture to a
  // single point.
  return HasProperty(name) ? GetVector(name).XYZ().XY() : Vector2::One();
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  Vector4& value = FindOrAdd(name, Kind::Texture).value;
  value = {scale.x, scale.y, value.z, value.w};
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  // Relies on the list being sorted, which SetKeyword maintains.
  return std::binary_search(keywords.begin(), keywords.end(), keyword);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  if (IsKeywordEnabled(keyword) == enabled) return;
  // As the present state differs from the wanted one, this is either the place to insert the
  // keyword or the keyword itself.
  const auto place = std::lower_bound(keywords.begin(), keywords.end(), keyword);
  if (enabled) {
    keywords.emplace(place, keyword);
  } else {
    keywords.erase(place);
  }
  programs = {};
}

bool Material::HasOutline() const {
  const ShaderProperty* width = Find("_Outline");
  // The position in the list tells whose property it is. With a shader of five properties, an
  // "_Outline" that was merely set on the material stands at index 5 or later and draws no
  // outline.
  return width && width->value.x > 0 &&
         static_cast<size_t>(width - properties.data()) < shader->Source().properties.size();
}

// Below this a halo would be too thin and faint to see, and only cost a drawing.
constexpr float kFaintestHalo = 0.2f;

bool Material::HasHalo() const {
  const ShaderProperty* width = Find("_Halo");
  const ShaderProperty* glow = Find("_EmissionAmount");
  const ShaderProperty* map = Find("_EmissionMap");
  return width && width->value.x > 0 && glow && glow->value.x > kFaintestHalo && !(map && map->texture) &&
         static_cast<size_t>(width - properties.data()) < shader->Source().properties.size() &&
         IsKeywordEnabled("_EMISSION");
}

const ShaderProperty* Material::Find(std::string_view name) const {
  for (const ShaderProperty& property : properties) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

ShaderProperty& Material::FindOrAdd(std::string_view name, Kind kind) {
  // Find gives a pointer to const, so its index is used to reach the same entry for writing. An
  // existing property keeps its kind, whatever `kind` says.
  if (const ShaderProperty* found = Find(name)) return properties[found - properties.data()];
  // Adding may move the whole list, so references from earlier calls must not be kept across this
  // one.
  return properties.emplace_back(
      ShaderProperty{std::string(name), kind, kind == Kind::Texture ? Vector4(1, 1, 0, 0) : Vector4()});
}

}  // namespace pelluna
