/*
 * Teaches the asset system to read shaders and materials from content files, and materials from a
 * single word as well. A material settles its shader first, because the shader's declared
 * properties decide how each of the material's keys is read. Both kinds then layer their settings:
 * the blend preset comes first, and explicit state keys and the queue follow, so that the explicit
 * ones win. The registrations at the end tie the readers to file extensions.
 */
#include <algorithm>

#include "engine/assets/AssetKind.h"
#include "engine/render/Material.h"
#include "engine/render/assets/ReadEnum.h"
#include "engine/render/assets/StockMaterials.h"
#include "engine/render/shaders/BuiltInShaders.h"

namespace pelluna {
namespace {

using Kind = ShaderProperty::Kind;

/// The keys that shaders and materials share, apart from "blend".
void ReadState(const ContentValue& value, RenderState& state) {
  ReadEnum(value, "cull", state.cull);
  ReadEnum(value, "depthTest", state.depthTest);
  // The current value is the default, so a key that is left out keeps what the shader or the
  // preset has set.
  state.depthWrite = value.Get("depthWrite", state.depthWrite);
  state.colorWrite = value.Get("colorWrite", state.colorWrite);
  if (const ContentValue* stencil = value.Find("stencil")) {
    stencil->AllowKeys({"test", "write", "reference"});
    ReadEnum(*stencil, "test", state.stencilTest);
    ReadEnum(*stencil, "write", state.stencilWrite);
    state.stencilReference = stencil->Get("reference", state.stencilReference);
  }
}

// Nothing, rather than a default preset, when the key is absent: ReadMaterial then chooses by the
// colour's alpha, and ReadShader leaves state and queue alone.
std::optional<BlendPreset> ReadBlend(const ContentValue& value) {
  if (!value.Find("blend")) return std::nullopt;
  Blending blending{};
  ReadEnum(value, "blend", blending);
  return BlendPreset::Of(blending);
}

std::vector<std::string> ReadKeywords(const ContentValue& value) {
  std::vector<std::string> keywords;
  if (const ContentValue* list = value.Find("keywords")) {
    for (const ContentValue& keyword : list->AsList()) keywords.push_back(keyword.AsText());
  }
  return keywords;
}

// Only a list of exactly four is taken as plain numbers; anything else must be a colour.
Vector4 ReadVector(const ContentValue& value) {
  return value.IsList() && value.items.size() == 4 ? value.AsVector4() : value.AsColor().ToVector4();
}

// The default value also declares the kind. An unquoted 0.5 makes a Float holding {0.5, 0, 0, 0}.
// The words "texture" and "vectors" must be tested before the last line, which would try to read
// them as colours.
ShaderProperty DeclareProperty(const ContentValue& entry) {
  // Quotes tell a colour such as "000000" from a number.
  if (entry.IsNumber() && !entry.quoted) return {entry.key, Kind::Float, {entry.AsFloat(), 0, 0, 0}};
  if (entry.text == "texture") return {entry.key, Kind::Texture, {1, 1, 0, 0}};
  if (entry.text == "vectors") return {entry.key, Kind::VectorArray, {}};
  return {entry.key, Kind::Vector, ReadVector(entry)};
}

// Only "fragment" is fetched without a fallback; the other keys may be left out.
Ref<Asset> ReadShader(const ContentValue& value, AssetContext&) {
  value.AllowKeys({"properties", "keywords", "functions", "vertex", "fragment", "blend", "queue", "cull", "depthTest",
                   "depthWrite", "colorWrite", "stencil"});
  ShaderSource source{.fragment = value["fragment"].AsText(),
                      .vertex = value.Get("vertex", std::string()),
                      .functions = value.Get("functions", std::string()),
                      .keywords = ReadKeywords(value)};
  if (const ContentValue* properties = value.Find("properties")) {
    for (const ContentValue& entry : properties->AsMap()) source.properties.push_back(DeclareProperty(entry));
  }
  // The preset sets state and queue together and must precede the two reads below. With "blend"
  // and "depthWrite: true" both given, the preset's blending stays and depth is written all the
  // same.
  if (const std::optional<BlendPreset> blend = ReadBlend(value)) {
    blend->ApplyTo(source.state);
    source.queue = blend->queue;
  }
  ReadState(value, source.state);
  source.queue = value.Get("queue", source.queue);
  return New<Shader>(std::move(source));
}

/// By the name that Shader::Find takes, or else like any other asset.
Ref<Shader> LoadShader(const ContentValue& value, AssetContext& context) {
  // Text that starts with a dot or slash is a path, and a value that is not text is no name
  // either; both go straight to the context.
  if (!value.IsText() || value.text.starts_with('.') || value.text.starts_with('/')) return context.Load<Shader>(value);
  // Built-in shaders come first, so a file under "Shaders/" cannot replace one of the same name.
  if (Ref<Shader> builtIn = FindBuiltInShader(value.text)) return builtIn;
  Ref<Shader> shader = context.Load<Shader>(value.WithText("Shaders/" + value.text));
  // Names the shader as the content wrote it, without the "Shaders/" in front.
  shader->SetName(String(value.text));
  return shader;
}

// The kind that the shader declared decides how the value is read, not the look of the value.
// `name` is the shader's own name for the property, with any alias already resolved.
void ReadProperty(Material& material, std::string_view name, const ContentValue& value, AssetContext& context) {
  const std::vector<ShaderProperty>& known = material.GetShader()->Source().properties;
  const auto property =
      std::find_if(known.begin(), known.end(), [&](const ShaderProperty& each) { return each.name == name; });
  // Relies on Fail to throw, as `property` is dereferenced right after. This is also what reports
  // a misspelt key in a material.
  if (property == known.end()) value.Fail(fmt::format("the shader has no property {}", name));
  switch (property->kind) {
    case Kind::Float: return material.SetFloat(name, value.AsFloat());
    case Kind::Vector: return material.SetVector(name, ReadVector(value));
    case Kind::Texture: return material.SetTexture(name, context.Load<Texture>(value));
    // The list is declared without braces, which works only because this case is the last: C++
    // forbids jumping past its initialisation to a later label.
    case Kind::VectorArray:
      std::vector<Vector4> vectors;
      for (const ContentValue& item : value.AsList()) vectors.push_back(item.AsVector4());
      material.SetVectorArray(name, std::move(vectors));
  }
}

// Needs the texture in place, so it runs after the properties have been read.
void ReadTiling(Material& material, const ContentValue& tiling) {
  const Ref<Texture> texture = material.GetTexture();
  if (!texture) tiling.Fail("there is no texture to tile");
  TextureOptions options = texture->Options();
  // The exchange sets Repeat in the copied options and tests the old wrap. A clamped texture is
  // copied, not altered, since others may be using it. Repeat and Mirror can tile already, so
  // those textures are kept.
  if (std::exchange(options.wrap, TextureWrap::Repeat) == TextureWrap::Clamp)
    material.SetTexture(New<Texture>(texture->ReadPixels(), options));
  material.SetTextureScale("_MainTex", tiling.AsVector2());
}

Ref<Asset> ReadMaterial(const ContentValue& value, AssetContext& context) {
  constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
      {"color", "_Color"}, {"texture", "_MainTex"}, {"outline", "_Outline"}, {"glow", "_EmissionAmount"}};
  // Keys that are handled outside the loop. A new setting must be added here, or it would be taken
  // for a shader property and fail.
  constexpr std::string_view kSettings[] = {"shader", "tiling",    "keywords",   "blend",      "queue",
                                            "cull",   "depthTest", "depthWrite", "colorWrite", "stencil"};

  const ContentValue* shader = value.Find("shader");
  const Ref<Material> material = shader ? New<Material>(LoadShader(*shader, context)) : New<Material>();
  for (const ContentValue& entry : value.AsMap()) {
    // A key with nothing after it leaves the shader's default in place.
    if (entry.IsNothing() || std::count(std::begin(kSettings), std::end(kSettings), entry.key)) continue;
    const auto alias = std::find_if(std::begin(kAliases), std::end(kAliases),
                                    [&](const auto& each) { return each.first == entry.key; });
    // "color" sets "_Color"; a key without an alias is used as it is, so "_Color" works too.
    ReadProperty(*material, alias == std::end(kAliases) ? entry.key : alias->second, entry, context);
  }
  if (const ContentValue* tiling = value.Find("tiling")) ReadTiling(*material, *tiling);
  for (const std::string& keyword : ReadKeywords(value)) material->EnableKeyword(keyword);
  if (const std::optional<BlendPreset> blend = ReadBlend(value)) {
    blend->ApplyTo(*material);
  } else if (!shader && material->GetColor().a < 1) {
    BlendPreset::Of(Blending::Alpha).ApplyTo(*material);
  }
  ReadState(value, material->State());
  material->SetQueue(value.Get("queue", material->Queue()));
  return material;
}

// Tries the name of a stock material first, then a colour. An opaque colour gives "toon", one with
// alpha below 1 gives "glass".
Ref<Asset> ReadShorthand(const ContentValue& text, AssetContext&) {
  if (Ref<Material> stock = StockMaterial(text.text)) return stock;
  try {
    const Color color = text.AsColor();
    const Ref<Material> material = StockMaterial(color.a < 1 ? "glass" : "toon");
    material->SetColor(color);
    return material;
  } catch (const ContentError&) {
    // Text that is no colour is not an error here; null says that it is no shorthand.
    return nullptr;
  }
}

// Constructing this object at program start does the registering; nothing refers to it by name.
const AssetKindRegistration kShaders(
    {.name = "shader", .type = typeid(Shader), .extensions = {".shader.yaml"}, .fromValue = ReadShader});

const AssetKindRegistration kMaterials({.name = "material",
                                        .type = typeid(Material),
                                        .extensions = {".material.yaml"},
                                        .fromValue = ReadMaterial,
                                        .fromShorthand = ReadShorthand});

}  // namespace
}  // namespace pelluna
