/*
 * Holds six shaders as GLSL text and turns one into a Shader when it is asked for by name. Each
 * source function pairs fragment code with the properties that a material can set and their
 * starting values; FindBuiltInShader looks the name up in a table that points to these functions.
 * Toon and Unlit share Albedo and Finish, so cutout and blending work alike in both. The fragments
 * use names such as Lit, Tiled and vToEye without declaring them, so a change to one of those must
 * be repeated in the text here.
 */
#include "engine/render/shaders/BuiltInShaders.h"

#include "core/math/Color.h"
#include "engine/render/Lasting.h"

namespace pelluna {
namespace {

ShaderProperty Number(const char* name, float value) { return {name, ShaderProperty::Kind::Float, {value, 0, 0, 0}}; }
ShaderProperty Tint(const char* name, uint32_t rgb) {
  return {name, ShaderProperty::Kind::Vector, Color::Hex(rgb).ToVector4()};
}
ShaderProperty Sampler(const char* name) { return {name, ShaderProperty::Kind::Texture, {1, 1, 0, 0}}; }

// Albedo tests the alpha after vertex colour, tint and texture are multiplied, so fading through
// any of them can cut pixels out; an alpha equal to _Cutoff stays. Finish fits the result to the
// blending: red 1 at alpha 0.5 becomes (0.5, 0, 0, 0.5) premultiplied, (1, 0, 0, 0.5) blended, and
// alpha 1 otherwise.
constexpr const char* kSurfaceFunctions = R"(
vec4 Albedo() {
  vec4 color = vColor * _Color;
#ifdef HAS_MainTex
  color *= texture(_MainTex, Tiled(vUv, _MainTex_ST));
#endif
#ifdef _ALPHATEST_ON
  if (color.a < _Cutoff) discard;
#endif
  return color;
}

vec4 Finish(vec3 color, float alpha) {
#if defined(_ALPHAPREMULTIPLY_ON)
  return vec4(color * alpha, alpha);
#elif defined(_ALPHABLEND_ON)
  return vec4(color, alpha);
#else
  return vec4(color, 1.0);
#endif
}
)";

ShaderSource Toon() {
  // The halo returns before any lighting; its strength is capped, so a facing of 0.5 and an amount
  // of 2 give 0.25 * 1.5 * 0.45, about 0.17. Emission joins after Lit, so shade does not dim it,
  // and an emission map replaces the glow from within. _EmissionAmount starts at 0, so a new
  // material gives off no light even with _EMISSION defined.
  return {.fragment = R"(
  vec4 albedo = Albedo();
#ifdef HALO
  // The inside of the shell, seen around the object, fades to nothing at its rim.
  float facing = abs(dot(normalize(vNormal), vToEye));
  float halo = facing * facing * min(_EmissionAmount, 1.5) * 0.45;
  return vec4((albedo.rgb * 0.7 + 0.3) * _EmissionColor.rgb * halo, 0.0);
#endif
  vec3 color = Lit(albedo.rgb);
#if defined(_EMISSION) && defined(HAS_EmissionMap)
  color += texture(_EmissionMap, Tiled(vUv, _EmissionMap_ST)).rgb * _EmissionColor.rgb * _EmissionAmount;
#elif defined(_EMISSION)
  // Something that glows is lit from within: its outline carries its light instead of shade, and it is brightest
  // where it faces the eye, as a lamp's bulb or a gem is, so that it does not read as a flat patch of colour.
  vec3 light = albedo.rgb * _EmissionColor.rgb;
  float amount = max(_EmissionAmount, 0.0);
#ifdef OUTLINE
  color = mix(color, mix(light, _EmissionColor.rgb, 0.45), min(amount, 1.0));
#else
  float core = abs(dot(normalize(vNormal), vToEye));
  color += light * (amount * 0.5) + _EmissionColor.rgb * (amount * 0.35 * core * core * core);
#endif
#endif
  return Finish(color, albedo.a);)",
          .functions = kSurfaceFunctions,
          .properties = {Number("_Outline", 2), Tint("_Color", 0xFFFFFF), Sampler("_MainTex"), Number("_Cutoff", 0.5f),
                         Number("_Mode", 0), Tint("_EmissionColor", 0xFFFFFF), Number("_EmissionAmount", 0),
                         Sampler("_EmissionMap"), Number("_Halo", 1)},
          .keywords = {"_EMISSION"}};
}

ShaderSource Unlit() {
  return {.fragment = "vec4 albedo = Albedo();\nreturn Finish(albedo.rgb, albedo.a);",
          .functions = kSurfaceFunctions,
          .properties = {Tint("_Color", 0xFFFFFF), Sampler("_MainTex"), Number("_Cutoff", 0.5f)}};
}

ShaderSource Flat() {
  // A positive vEdge.x treats the texture's alpha as a field to cut at that level. A positive
  // vEdge.y softens the cut, while a negative one leaves a ring: (0.4, -0.6) keeps alphas from
  // about 0.4 to 0.6. The 1e-4 keeps the two limits of smoothstep apart where the alpha is flat,
  // and fwidth stands before the branch because derivatives are undefined in non-uniform control
  // flow. The cutout test comes before the tint, so a faded colour does not discard pixels.
  return {.fragment = R"(
  vec4 texel = texture(_MainTex, Tiled(vUv, _MainTex_ST));
  float width = 0.7 * fwidth(texel.a) + max(vEdge.y, 0.0) + 1e-4;
  if (vEdge.x > 0.0) {
    float inside = smoothstep(vEdge.x - width, vEdge.x + width, texel.a);
    if (vEdge.y < 0.0) inside *= 1.0 - smoothstep(-vEdge.y - width, -vEdge.y + width, texel.a);
    texel = vec4(1.0, 1.0, 1.0, inside);
  }
#ifdef _ALPHATEST_ON
  if (texel.a < 0.5) discard;
#endif
  vec4 color = texel * vColor * _Color;
#ifdef _ALPHAPREMULTIPLY_ON
  color.rgb *= color.a;
#endif
  return color;)",
          .properties = {Tint("_Color", 0xFFFFFF), Sampler("_MainTex")},
          .state = RenderState::Translucent(),
          .queue = RenderQueue::kTransparent};
}

// "_Blend" runs from day (0) through dusk (1) to night (2).
ShaderSource Sky() {
  // Layers go from back to front: gradient, faint high clouds, stronger low clouds, ground, then
  // stars. A _Blend of 1.5 is halfway from dusk to night. The arches repeat a whole number of
  // times in a full turn, so the clouds close without a seam, and textureLod avoids the wrong mip
  // level where fract wraps. Star centres stay 0.15 from their cell's border and stars reach only
  // 0.07, so no cell border cuts one.
  return {.fragment = R"(
  vec3 sight = normalize(vWorld);
  float turn = atan(sight.x, sight.z) + radians(_Rotation);
#ifdef HAS_MainTex
  return vec4(textureLod(_MainTex, vec2(fract(turn / 6.283185 + 0.5), asin(sight.y) / 3.141593 + 0.5), 0.0).rgb, 1.0);
#else
  vec3 top = ByTime(_Top.rgb, vec3(0.42, 0.36, 0.76), vec3(0.05, 0.06, 0.2));
  vec3 horizon = ByTime(_Horizon.rgb, vec3(1.0, 0.72, 0.56), vec3(0.2, 0.19, 0.44));
  vec3 cloud = ByTime(vec3(1.0), vec3(1.0, 0.86, 0.8), vec3(0.3, 0.3, 0.55));
  vec3 color = mix(horizon, top, smoothstep(-0.04, 0.26, sight.y));
  color = mix(color, cloud, _Clouds * 0.3 * CloudBank(turn + 1.1, sight.y - 0.03));
  color = mix(color, cloud, _Clouds * 0.8 * CloudBank(turn + 0.2, sight.y + 0.005));
  color = mix(color, ByTime(_Ground.rgb, horizon * 0.9, horizon * 0.7), 1.0 - smoothstep(-0.2, 0.02, sight.y));
  if (_Blend > 1.0) color += (_Blend - 1.0) * Star(vec2(turn * 19.0986, sight.y * 20.0)) * step(0.16, sight.y);
  return vec4(color, 1.0);
#endif)",
          .functions = R"(
vec3 ByTime(vec3 day, vec3 dusk, vec3 night) {
  return mix(mix(day, dusk, clamp(_Blend, 0.0, 1.0)), night, clamp(_Blend - 1.0, 0.0, 1.0));
}

float Arch(float x) {
  x = fract(x) * 2.0 - 1.0;
  return 1.0 - x * x;
}

float CloudBank(float turn, float height) {
  turn /= 6.283185;
  float top = 0.035 * Arch(turn * 13.0) + max(0.022 * Arch(turn * 79.0), 0.03 * Arch(turn * 47.0));
  return smoothstep(-0.001, 0.001, top - height);
}

float Star(vec2 place) {
  vec2 chance = fract(sin(mat2(12.99, 39.34, 78.23, 11.13) * floor(place)) * 43758.5);
  return (1.0 - smoothstep(0.02, 0.07, distance(fract(place), 0.15 + 0.7 * chance))) * chance.x;
})",
          .properties = {Tint("_Top", 0x5CB8FA), Tint("_Horizon", 0xC9EEFF), Tint("_Ground", 0xBDE8FB),
                         Number("_Clouds", 1), Number("_Blend", 0), Number("_Rotation", 0), Sampler("_MainTex")}};
}

// Up to four layers, weighed by the splat map's channels.
ShaderSource TerrainSurface() {
  // Dividing by the total keeps the brightness when the weights do not add up to one: 0.5 and 0.25
  // count as two thirds and one third. Where nothing is painted, the surface is white times
  // _Color.
  return {.fragment = R"(
  vec4 weights = texture(_Splat, vUv);
  vec3 albedo = weights.r * texture(_Layer0, Tiled(vUv, _Layer0_ST)).rgb
      + weights.g * texture(_Layer1, Tiled(vUv, _Layer1_ST)).rgb
      + weights.b * texture(_Layer2, Tiled(vUv, _Layer2_ST)).rgb
      + weights.a * texture(_Layer3, Tiled(vUv, _Layer3_ST)).rgb;
  float total = weights.r + weights.g + weights.b + weights.a;
  albedo = total > 0.001 ? albedo / total : vec3(1.0);
  return vec4(Lit(albedo * _Color.rgb), 1.0);)",
          .properties = {Tint("_Color", 0xFFFFFF), Sampler("_Splat"), Sampler("_Layer0"), Sampler("_Layer1"),
                         Sampler("_Layer2"), Sampler("_Layer3")}};
}

// What cameras draw for their effects: the way each surface faces.
ShaderSource DepthNormals() { return {.fragment = "return vec4(normalize(vNormal) * 0.5 + 0.5, 1.0);"}; }

struct BuiltIn {
  std::string_view name;
  // A function rather than a finished source, so filling the table builds no shader text.
  ShaderSource (*source)();
  Lasting<Shader> shader{};
};

}  // namespace

Ref<Shader> FindBuiltInShader(std::string_view name) {
  // Static, so that each entry's Lasting persists from one call to the next.
  static BuiltIn all[] = {{"Toon", Toon},
                          {"Unlit", Unlit},
                          {"Flat", Flat},
                          {"Sky", Sky},
                          {"Terrain", TerrainSurface},
                          {"DepthNormals", DepthNormals}};
  for (BuiltIn& builtIn : all) {
    // The match is exact and minds upper and lower case: "toon" finds nothing.
    if (builtIn.name != name) continue;
    return builtIn.shader.Get([&] {
      Ref<Shader> shader = New<Shader>(builtIn.source());
      shader->SetName(String(name));
      return shader;
    });
  }
  return nullptr;
}

}  // namespace pelluna
