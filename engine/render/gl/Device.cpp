/*
 * Draws meshes into render targets with OpenGL ES 3, through one shared device. Begin chooses the
 * target and the view and gathers the values that all shaders share; clears, draws and effects
 * then work on that target until the next Begin. A draw first goes through Use, which finds or
 * compiles the shader variant, sends its uniforms and sets the state and scissor, and then binds
 * the mesh and issues the call. State, scissor and view uniforms are sent only when they differ
 * from what was sent last, so GL settings must not be changed behind the device's back.
 */
#include "engine/render/gl/Device.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "core/diagnostics/Failure.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Program.h"

namespace pelluna::gl {
namespace {

constexpr int kSamples = 4;
// SetProperties hands out units from 0 upwards, so these two take the top of the 16 that OpenGL ES
// 3 guarantees to a fragment shader. That leaves 14 for a material's own textures.
constexpr int kSceneDepthUnit = 15;
constexpr int kSceneNormalsUnit = 14;

Device* device = nullptr;

// The enum's number is the index, so the table has to keep the order of BlendFactor.
GLenum ToGl(BlendFactor factor) {
  constexpr GLenum kFactors[] = {GL_ZERO,
                                 GL_ONE,
                                 GL_DST_COLOR,
                                 GL_SRC_COLOR,
                                 GL_ONE_MINUS_DST_COLOR,
                                 GL_SRC_ALPHA,
                                 GL_ONE_MINUS_SRC_COLOR,
                                 GL_DST_ALPHA,
                                 GL_ONE_MINUS_DST_ALPHA,
                                 GL_SRC_ALPHA_SATURATE,
                                 GL_ONE_MINUS_SRC_ALPHA};
  return kFactors[static_cast<size_t>(factor) % std::size(kFactors)];
}

GLenum ToGl(StencilWrite write) {
  constexpr GLenum kOperations[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};
  return kOperations[static_cast<size_t>(write) % std::size(kOperations)];
}

// GL's eight comparisons are consecutive numbers from GL_NEVER to GL_ALWAYS, so Comparison has to
// list them in the same order.
GLenum ToGl(Comparison comparison) { return GL_NEVER + static_cast<GLenum>(comparison); }

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// The sign of the determinant: a scale of (-1, 1, 1) gives -1 and mirrors, while (-1, -1, 1) gives
// 1 and is only a half turn.
bool Mirrors(const Matrix4& matrix) {
  return Vector3::Dot(Vector3::Cross(matrix.columns[0].XYZ(), matrix.columns[1].XYZ()), matrix.columns[2].XYZ()) < 0;
}

/// How much clip space changes over one unit along the camera's x or y.
float ProjectionScale(const View& view, int axis) {
  // The lower bound keeps callers, which divide by this, from dividing by zero.
  return std::max(view.viewProjection.Row(axis).XYZ().Magnitude(), 1e-9f);
}

// Sends the upper three rows of each bone, as the fourth of an affine matrix is always 0 0 0 1.
// Row 7 of the list, for example, is row 1 of bone 2. Bones beyond kMaxBones are dropped.
void SetBones(int place, std::span<const Matrix4> bones) {
  Vector4 rows[MeshData::kMaxBones * 3];
  const size_t count = std::min(bones.size(), MeshData::kMaxBones);
  for (size_t i = 0; i < count * 3; ++i) rows[i] = bones[i / 3].Row(static_cast<int>(i % 3));
  glUniformMatrix3x4fv(place, static_cast<GLsizei>(count), GL_FALSE, &rows[0].x);
}

}  // namespace

Device::Device() {
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Stays on for good, because glClear ignores the viewport and is held to an area by the scissor
  // alone.
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
  // What a shader reads of an attribute that the mesh lacks.
  glVertexAttrib3f(1, 0, 0, -1);
  glVertexAttrib4f(3, 1, 1, 1, 1);
  glVertexAttrib4f(4, 0, 0, 0, 0);
  glVertexAttrib4f(5, 0, 0, 0, 0);
  // One triangle that reaches past the screen covers it without a diagonal seam. Halfway from -1
  // to 3, at the screen's edge, the texture coordinate is just 1.
  screenQuad.vertices = {{{-1, -1, 1}, {0, 0}}, {{-1, 3, 1}, {0, 2}}, {{3, -1, 1}, {2, 0}}};
  screenQuad.indices = {0, 1, 2};
}

// Falls back to a headless context, so a window has to call UseCurrentContext before anything asks
// for the device if its own context is to be used from the start.
Device& Device::Get() {
  if (!device) {
    UseHeadlessContext();
    device = new Device;
  }
  return *device;
}

// The new context must be current already, as the constructor calls GL at once.
void Device::UseCurrentContext() {
  ReleaseContext();
  device = new Device;
  device->softwareWindow = IsSoftwareContext();
}

void Device::ReleaseContext() {
  // Comes before the delete, while there is still a device to do it.
  if (device) device->TakeBackPixels();
  delete std::exchange(device, nullptr);
  Handle::ForgetAll();
}

void Device::Begin(RenderTarget& newTarget, bool antialiased, const View& newView, const Lighting& lighting) {
  Handle::DeleteDropped();
  target = &newTarget;
  view = newView;
  Prepare(newTarget);
  // Targets without depth are never multisampled, and the driver's limit wins where it is below
  // kSamples.
  SetSamples(newTarget, antialiased && newTarget.withDepth ? std::min(kSamples, maxSamples) : 0);
  newTarget.resolved = newTarget.samples == 0;
  BindTarget();

  const Rect& area = view.viewport;
  glViewport(Math::RoundToInt(area.x), Math::RoundToInt(area.y), Math::RoundToInt(area.width),
             Math::RoundToInt(area.height));
  // Outlines are measured in the pixels of a picture that is 720 high, whatever the real size.
  const float pixelSize = 2 / (720 * ProjectionScale(view, 1));
  // The last component tells the two cases apart: 0 for a direction towards the viewer, which is
  // the same everywhere in an orthographic view, and 1 for a position.
  frame[0] = view.orthographic ? Vector4(view.rotation * Vector3::Back(), 0) : Vector4(view.position, 1);
  frame[1] = {lighting.towardsLight, lighting.time};
  // An orthographic view 10 units high has a scale of 0.2, which makes the pixel size 2 / (720 *
  // 0.2), or 10 / 720 of a unit.
  frame[2] = {lighting.light.ToVector4().XYZ(), pixelSize};
  frame[3] = lighting.ambient.ToVector4();
  frame[4] = {area.x, area.y, area.width, area.height};
  // Makes each program fetch the new view and frame values at its next use.
  ++viewSerial;
}

void Device::ClearColor(Color color) {
  SetScissor(view.viewport);
  // glClear obeys the colour mask, so one left by an earlier draw must not hold it back.
  SetState({}, false);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Device::ClearDepthAndStencil() {
  SetScissor(view.viewport);
  // The depth mask limits a depth clear in the same way.
  SetState({}, false);
  glClearStencil(RenderState::kClearStencil);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::ClearStencil() {
  // No state is needed here: a stencil clear heeds the stencil write mask, which SetState leaves
  // alone.
  SetScissor(view.viewport);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
}

void Device::Draw(const Mesh& mesh, size_t submesh, const DrawCall& call) {
  // A shader that did not compile skips the draw, which is then not counted either.
  if (!Use(call)) return;
  Bind(mesh);
  size_t firstIndex = 0;
  // Submeshes lie one after another in the index buffer: with sizes 6, 12 and 3, the third starts
  // at 18.
  for (size_t i = 0; i < submesh; ++i) firstIndex += mesh.data.submeshes[i].size();
  DrawElements(firstIndex, mesh.data.submeshes[submesh].size());
}

void Device::Draw(const FlatMesh& mesh, uint32_t firstIndex, uint32_t indexCount, const DrawCall& call) {
  // The sum is widened first, since a start near the top of 32 bits would wrap round and pass the
  // test.
  if (indexCount == 0 || size_t{firstIndex} + indexCount > mesh.indices.size() || !Use(call)) return;
  Bind(mesh);
  DrawElements(firstIndex, indexCount);
}

void Device::DrawScreen(const Material& material) {
  // Parallel rays would all see one colour, so an orthographic view borrows a lens.
  const float lens = view.orthographic ? 0.5f * ProjectionScale(view, 1) : 1;
  // Stretches the triangle so that each corner lies on the ray through that corner of the view,
  // one unit ahead. An orthographic view with scales 0.1125 and 0.2 gets a lens of 0.1 and so a
  // spread of 0.89 by 0.5, about 53 degrees high.
  const Vector3 spread{lens / ProjectionScale(view, 0), lens / ProjectionScale(view, 1), 1};
  Draw(screenQuad, 0, 3,
       {.material = material,
        .state = {.depthWrite = false, .cull = CullMode::Off},
        .localToWorld = Matrix4::Trs({}, view.rotation, spread),
        .screen = true});
}

// Draws over the whole viewport, whatever the depth there. The source stands in for _MainTex;
// without one the material's own texture is used.
void Device::Cover(const Material& material, Texture* source) {
  Draw(screenQuad, 0, 3,
       {.material = material,
        .state = {.depthWrite = false, .depthTest = Comparison::Always, .cull = CullMode::Off},
        .mainTexture = source,
        .screen = true});
}

// Copies the target's colour and depth into the scratch target, then draws the material over the
// target while it reads the copy, because a texture cannot be read while it is drawn into. The
// scratch target must be as large as the current one, as its size serves for both sides of the
// copy.
void Device::ApplyEffect(const Material& material, RenderTarget& scratch, RenderTarget* normals) {
  Prepare(scratch);
  BindTarget();
  // Redirects drawing only; reading still comes from the target bound just before.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch.framebuffer.Id());
  // A blit is cut off by the scissor too, so it is opened to the full size.
  SetScissor({{}, scratch.Size()});
  // Depth can be copied with GL_NEAREST only.
  glBlitFramebuffer(0, 0, scratch.width, scratch.height, 0, 0, scratch.width, scratch.height,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  BindTarget();
  sceneDepth = scratch.depth.Id();
  sceneNormals = normals;
  Cover(material, &scratch);
  // Reset so that later draws do not read the depth and normals of this effect.
  sceneDepth = 0;
  sceneNormals = nullptr;
}

// Compiles the shader bare and, if that raises no complaints, once more with its keywords,
// textures and features all defined together. Combinations in between are not tried.
std::string Device::Check(Shader& shader) {
  std::string everything = "#define SKINNED\n";
  for (const std::string& keyword : shader.source.keywords) everything += "#define " + keyword + "\n";
  for (const ShaderProperty& property : shader.source.properties) {
    if (property.kind == ShaderProperty::Kind::Texture) everything += "#define HAS" + property.name + "\n";
    if (property.name == "_Outline") everything += "#define OUTLINE\n";
    if (property.name == "_Halo") everything += "#define HALO\n";
  }
  const std::string complaints = Program().Compile(shader.source);
  return complaints.empty() ? Program{.defines = everything}.Compile(shader.source) : complaints;
}

// Looks in two caches: the material's own, by pass, and then the shader's, by the text of the
// defines, so that materials with equal settings share a program. A skinned outline with
// _ALPHATEST_ON and a _MainTex gets SKINNED, OUTLINE, _ALPHATEST_ON and HAS_MainTex. The
// material's entry must be cleared when its keywords change or a texture is set or removed, as a
// filled one is not checked again.
Program& Device::ProgramFor(const Material& material, int pass) {
  Program*& program = material.programs[pass];
  if (!program) {
    std::string defines;
    if (pass & kSkinned) defines += "#define SKINNED\n";
    if (pass & kOutline) defines += "#define OUTLINE\n";
    if (pass & kScreen) defines += "#define SCREEN\n";
    if (pass & kHalo) defines += "#define HALO\n";
    for (const std::string& keyword : material.keywords) defines += "#define " + keyword + "\n";
    for (const ShaderProperty& property : material.properties) {
      if (property.texture) defines += "#define HAS" + property.name + "\n";
    }
    std::shared_ptr<Program>& variant = material.shader->variants[defines];
    if (!variant) variant = std::make_shared<Program>(Program{.defines = defines});
    // The material keeps a bare pointer; the shader's table owns the program.
    program = variant.get();
  }
  // Asked at every use, not just for a new variant, so that a program without a handle is compiled
  // again.
  if (!program->handle) {
    const std::string complaints = program->Compile(material.shader->source);
    if (!program->usable) ReportFailure(fmt::format("shader {}", material.shader->Name().View()), complaints);
  }
  return *program;
}

bool Device::Use(const DrawCall& call) {
  Program& program = ProgramFor(call.material, (call.bones.empty() ? 0 : kSkinned) | (call.outline ? kOutline : 0) |
                                                   (call.screen ? kScreen : 0) | (call.halo ? kHalo : 0));
  if (!program.usable) return false;
  glUseProgram(program.handle.Id());
  // GL keeps uniforms per program, so each one needs the view's values once after every Begin,
  // however many draws follow.
  if (std::exchange(program.viewSerial, viewSerial) != viewSerial) {
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, view.viewProjection.Data());
    glUniform4fv(program.frame, std::size(frame), &frame[0].x);
  }
  glUniformMatrix4fv(program.model, 1, GL_FALSE, call.localToWorld.Data());
  if (!call.bones.empty()) SetBones(program.bones, call.bones);
  SetProperties(program, call);
  SetState(call.state, Mirrors(call.localToWorld));
  SetScissor(call.scissor.value_or(view.viewport));
  return true;
}

void Device::SetProperties(const Program& program, const DrawCall& call) {
  int unit = 0;
  for (size_t i = 0; i < program.properties.size(); ++i) {
    // The program, the material and the shader's source list their properties in the same order,
    // so one index serves for all three.
    const ShaderProperty& property = call.material.properties[i];
    const auto [place, sampler] = program.properties[i];
    const ShaderProperty::Kind kind = call.material.shader->source.properties[i].kind;
    if (kind == ShaderProperty::Kind::Float) {
      glUniform1f(place, property.value.x);
    } else if (kind != ShaderProperty::Kind::VectorArray) {
      glUniform4fv(place, 1, &property.value.x);
    } else if (!property.array.empty()) {
      glUniform4fv(place, std::min(static_cast<int>(property.array.size()), ShaderProperty::kMaxArrayLength),
                   &property.array[0].x);
    }
    // This variant does not read the texture, so it takes up no unit.
    if (sampler < 0) continue;

    Texture* texture = call.mainTexture && property.name == "_MainTex" ? call.mainTexture : property.texture.Get();
    // A target cannot be read while it is drawn into.
    if (!texture || texture == target || texture->width == 0 || texture->height == 0) texture = Texture::White().Get();
    // Chosen first, because a texture is bound to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    Prepare(*texture);
    glUniform1i(sampler, unit++);
  }
  if (program.sceneDepth >= 0) {
    glActiveTexture(GL_TEXTURE0 + kSceneDepthUnit);
    glBindTexture(GL_TEXTURE_2D, sceneDepth);
    glUniform1i(program.sceneDepth, kSceneDepthUnit);
  }
  if (program.sceneNormals >= 0) {
    // Without them every surface seems to face the same way, so nothing stands out.
    glActiveTexture(GL_TEXTURE0 + kSceneNormalsUnit);
    Prepare(sceneNormals ? *sceneNormals : *Texture::White());
    glUniform1i(program.sceneNormals, kSceneNormalsUnit);
  }
}

void Device::SetState(const RenderState& state, bool mirrored) {
  if (appliedState == state && appliedMirrored == mirrored) return;
  appliedState = state;
  appliedMirrored = mirrored;

  // One and Zero together simply replace the target, which needs no blending.
  Switch(GL_BLEND, state.sourceBlend != BlendFactor::One || state.destinationBlend != BlendFactor::Zero);
  // Alpha gathers as coverage, so that a target stays opaque where it was.
  glBlendFuncSeparate(ToGl(state.sourceBlend), ToGl(state.destinationBlend), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
  // GL writes no depth while the test is off, so it stays on for a draw that writes, even if every
  // pixel passes.
  Switch(GL_DEPTH_TEST, state.depthWrite || state.depthTest != Comparison::Always);
  glDepthFunc(ToGl(state.depthTest));
  glDepthMask(state.depthWrite);
  Switch(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  // Clockwise triangles face the viewer; a mirrored matrix turns their winding round, and without
  // the switch the wrong side would be culled.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  Switch(GL_STENCIL_TEST, state.stencilTest != Comparison::Always || state.stencilWrite != StencilWrite::Keep);
  glStencilFunc(ToGl(state.stencilTest), state.stencilReference & 0xFF, 0xFF);
  // The stencil changes only where both the stencil test and the depth test pass.
  glStencilOp(GL_KEEP, GL_KEEP, ToGl(state.stencilWrite));
}

void Device::SetScissor(const Rect& area) {
  if (appliedScissor == area) return;
  appliedScissor = area;
  const int left = Math::RoundToInt(area.x);
  const int bottom = Math::RoundToInt(area.y);
  // The edges are rounded rather than the size, so that neighbouring areas meet without a gap:
  // from 0.4 with a width of 10.2, it reaches from 0 to 11. GL rejects negative sizes, hence the
  // lower bound.
  glScissor(left, bottom, std::max(Math::RoundToInt(area.XMax()) - left, 0),
            std::max(Math::RoundToInt(area.YMax()) - bottom, 0));
}

// With an index buffer bound, GL takes the pointer as an offset in bytes: index 6 is passed as 24.
void Device::DrawElements(size_t firstIndex, size_t indexCount) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  ++statistics.drawCalls;
  statistics.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace pelluna::gl
