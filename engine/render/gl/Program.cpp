/*
 * Builds shader programs by wrapping short pieces of GLSL in shared code. Compile puts the
 * version, the defines, the shared declarations and the shader's own properties before both
 * stages, and makes functions of the pieces: Displace in the vertex stage and Shade in the
 * fragment stage. It then links them and looks up where each uniform lies. A failure comes back as
 * the driver's text, success as an empty string.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/Shader.h"

namespace pelluna::gl {
namespace {

// Device fills uFrame in this order.
constexpr const char* kShared = R"(
precision highp float;
uniform vec4 uFrame[5];
#define uEye uFrame[0]
#define uLightDirection uFrame[1].xyz
#define uTime uFrame[1].w
#define uLightColor uFrame[2].rgb
#define uPixelSize uFrame[2].w
#define uAmbient uFrame[3].rgb
#define uViewport uFrame[4]
vec2 Tiled(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }
VARYING vec3 vWorld;
VARYING vec3 vLocal;
centroid VARYING vec3 vNormal;
centroid VARYING vec3 vToEye;
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec2 vEdge;
)";

// The locations must match the Attribute list in DeviceResources.cpp, and bone numbers must stay
// below 64. Weights that add up to less than 1 leave the rest to uModel: 0.5 and 0.3 keep a fifth
// of it, and no weights at all keep it whole. The normal is taken before Displace moves the point.
// The halo and outline branches use properties such as _Halo and _Outline, so a shader compiled
// with those defines has to declare them.
constexpr const char* kVertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec2 aEdge;
uniform mat4 uViewProjection;
uniform mat4 uModel;
#ifdef SKINNED
uniform mat3x4 uBones[64];
#endif

void main() {
  mat4x3 model = mat4x3(uModel);
#ifdef SKINNED
  ivec4 bones = ivec4(aBones);
  model = model * (1.0 - dot(aWeights, vec4(1.0))) +
          transpose(uBones[bones.x] * aWeights.x + uBones[bones.y] * aWeights.y +
                    uBones[bones.z] * aWeights.z + uBones[bones.w] * aWeights.w);
#endif
  vec3 world = model * vec4(aPosition, 1.0);
  // The cofactors turn normals rightly under uneven scale, and need no division.
  mat3 cofactors = mat3(cross(model[1], model[2]), cross(model[2], model[0]), cross(model[0], model[1]));
  vec3 normal = cofactors * aNormal * (dot(cofactors[0], model[0]) < 0.0 ? -1.0 : 1.0);
  vNormal = normal * inversesqrt(max(dot(normal, normal), 1e-30));
  vLocal = aPosition;
  vUv = aUv;
  vColor = aColor;
  vEdge = aEdge;
  Displace(world);
  vWorld = world;
  vToEye = normalize(uEye.xyz - world * uEye.w);
#if defined(HALO)
  // A shell around what glows, as wide as its glow is strong and as the object is large.
  world += vNormal * (0.12 * _Halo * min(_EmissionAmount, 1.5) * length(model[1]));
#elif defined(OUTLINE)
  // Even on screen, until that would swamp something small or far away.
  float onScreen = uPixelSize * (uViewProjection * vec4(world, 1.0)).w;
  // Setting it back a little hides the slivers where one part enters another.
  world += (vNormal - 1.5 * vToEye) * _Outline * min(onScreen, 0.016 * length(model[1]));
#endif
#ifdef SCREEN
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);
#else
  gl_Position = uViewProjection * vec4(world, 1.0);
#endif
}
)";

// In Lit, a surface whose `facing` is -0.02 or less gets only shade. At 0.26 the soft step is
// complete and `lit` is about 0.73; facing the light fully it is 1.06. The light fills what shade
// leaves below 1.02, so a shade of 0.5 under a light of 1 comes to about 1.05.
constexpr const char* kFragmentLibrary = R"(
uniform highp sampler2D uSceneDepth;
uniform highp sampler2D uSceneNormals;
out vec4 outColor;

vec3 LitWithNormal(vec3 albedo, vec3 normal) {
#ifdef OUTLINE
  return albedo * (albedo * 0.3 + vec3(0.36, 0.29, 0.36)) * (uAmbient + uLightColor) * 0.55;
#else
  // One soft step and a gentle slope. Shade is tinted by the surface itself, so that it stays colourful.
  float facing = dot(normal, uLightDirection);
  float lit = 0.62 * smoothstep(-0.02, 0.26, facing) + 0.44 * max(facing, 0.0);
  vec3 shade = uAmbient * (0.97 + 0.05 * normal.y) * (0.8 + 0.2 * albedo);
  vec3 light = shade + uLightColor * lit * max(1.02 - shade, 0.0);
  float rim = 1.0 - abs(dot(normal, vToEye));
  rim *= rim;
  return albedo * light + uAmbient * (rim * rim * 0.16 * (1.0 - abs(normal.y)));
#endif
}

vec3 Lit(vec3 albedo) { return LitWithNormal(albedo, normalize(vNormal)); }
)";

std::string Declarations(const ShaderSource& source) {
  std::string text;
  for (const ShaderProperty& property : source.properties) {
    switch (property.kind) {
      case ShaderProperty::Kind::Float: text += fmt::format("uniform float {};\n", property.name); break;
      case ShaderProperty::Kind::Vector: text += fmt::format("uniform vec4 {};\n", property.name); break;
      case ShaderProperty::Kind::Texture:
        // The second uniform holds scale and offset, in the form that Tiled takes.
        text += fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST;\n", property.name);
        break;
      case ShaderProperty::Kind::VectorArray:
        // The length is fixed, so one program serves arrays of different lengths.
        text += fmt::format("uniform vec4 {}[{}];\n", property.name, ShaderProperty::kMaxArrayLength);
        break;
    }
  }
  return text;
}

// Returns the driver's complaints, cut to fit the buffer, or an empty string if the stage
// compiled. A faulty stage is attached all the same; linking then fails and Compile reports both
// texts.
std::string Attach(GLuint program, GLenum stage, const std::string& code) {
  const GLuint shader = glCreateShader(stage);
  const char* text = code.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[2048] = "";
  if (!compiled) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // The driver keeps the shader for as long as it is attached to the program.
  glDeleteShader(shader);
  return log;
}

}  // namespace

std::string Program::Compile(const ShaderSource& source) {
  handle.Make(Handle::Kind::Program);
  const GLuint id = handle.Id();
  // The version has to be the very first line. The defines come before the shared code so that its
  // conditions see them, and VARYING lets one list of declarations be outputs in one stage and
  // inputs in the other.
  const auto head = [&](const char* varying) {
    return fmt::format("#version 300 es\n#define VARYING {}\n{}{}{}", varying, defines, kShared, Declarations(source));
  };
  // The #line makes the driver count from the first line of the shader's own piece, so that its
  // complaints point there and not into the wrapped text.
  std::string complaints = Attach(id, GL_VERTEX_SHADER,
                                  fmt::format("{}void Displace(inout vec3 world) {{\n#line 1\n{}\n}}\n{}", head("out"),
                                              source.vertex, kVertexMain));
  complaints += Attach(id, GL_FRAGMENT_SHADER,
                       fmt::format("{}{}{}\nvec4 Shade() {{\n#line 1\n{}\n}}\nvoid main() {{ outColor = Shade(); }}\n",
                                   head("in"), kFragmentLibrary, source.functions, source.fragment));
  glLinkProgram(id);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  usable = linked != 0;
  if (!usable) {
    char log[2048] = "";
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    return complaints + log;
  }

  // A uniform that the linked program does not use gives -1, which OpenGL ignores when a value is
  // set.
  const auto place = [id](const std::string& name) { return glGetUniformLocation(id, name.c_str()); };
  viewSerial = 0;
  viewProjection = place("uViewProjection");
  frame = place("uFrame");
  model = place("uModel");
  bones = place("uBones");
  sceneDepth = place("uSceneDepth");
  sceneNormals = place("uSceneNormals");
  properties.clear();
  // The places are kept in the order of source.properties, so the same index finds both. A texture
  // has two, for its tiling and its sampler; the others have -1 as the second.
  for (const ShaderProperty& property : source.properties) {
    const bool isTexture = property.kind == ShaderProperty::Kind::Texture;
    properties.push_back(
        {place(isTexture ? property.name + "_ST" : property.name), isTexture ? place(property.name) : -1});
  }
  return {};
}

}  // namespace pelluna::gl
