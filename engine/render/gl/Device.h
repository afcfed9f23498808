#pragma once

#include <chrono>
#include <optional>
#include <span>

#include "engine/render/FlatMesh.h"
#include "engine/render/Graphics.h"
#include "engine/render/View.h"

namespace pelluna {
class Asset;
class Mesh;
}  // namespace pelluna

namespace pelluna::gl {

/// Everything about one draw but its triangles.
struct DrawCall {
  const Material& material;
  RenderState state;
  Matrix4 localToWorld{};
  std::span<const Matrix4> bones{};
  /// Stands in for the material's "_MainTex".
  Texture* mainTexture = nullptr;
  std::optional<Rect> scissor{};
  bool outline = false;
  /// The soft light around something that glows.
  bool halo = false;
  /// The vertices are corners of the viewport, at the far plane.
  bool screen = false;
};

/// What lights a view.
struct Lighting {
  Vector3 towardsLight;
  Color light;
  Color ambient;
  float time = 0;
};

/// The one place that speaks to OpenGL. It uploads resources ahead, within a share of each frame, or when they are
/// first drawn.
class Device {
 public:
  /// Makes a context if there is none yet.
  static Device& Get();
  static void UseCurrentContext();
  static void ReleaseContext();

  /// Whether smoothing edges would cost frames that somebody is watching.
  bool IsSoftwareWindow() const { return softwareWindow; }

  /// What follows is drawn into the view's viewport on this target.
  void Begin(RenderTarget& target, bool antialiased, const View& view, const Lighting& lighting = {});
  void ClearColor(Color color);
  void ClearDepthAndStencil();
  /// To 0, from where masks count.
  void ClearStencil();

  void Draw(const Mesh& mesh, size_t submesh, const DrawCall& call);
  void Draw(const FlatMesh& mesh, uint32_t firstIndex, uint32_t indexCount, const DrawCall& call);
  /// Covers the viewport. In the shader, vWorld is the direction of sight.
  void DrawScreen(const Material& material);
  /// Replaces the viewport with what the material makes of `source`.
  void Cover(const Material& material, Texture* source);
  /// Replaces the viewport with what the material makes of its present colour and depth, and of the way surfaces
  /// faced, if given.
  void ApplyEffect(const Material& material, RenderTarget& scratch, RenderTarget* normals = nullptr);

  Picture Read(RenderTarget& source);
  /// The pixels of a texture that only the driver holds.
  Picture Read(Texture& source);
  /// Replaces an area of a texture that only the driver holds, from its lowest corner (x, y). `rgba` has `rowLength`
  /// pixels from one row to the next.
  void Write(Texture& texture, int x, int y, int width, int height, const void* rgba, int rowLength);
  /// Stops tracking a texture whose pixels are back in memory, or that is going.
  static void Forget(Texture& texture);
  /// Notes a texture whose pixels have changed, or a mesh whose shape has, so that they can be sent before it is first
  /// drawn.
  static void QueueUpload(const Asset& asset);
  /// For a texture or a mesh that is going.
  static void Unqueue(const Asset& asset);
  /// Sends the pixels of noted textures and the shapes of noted meshes, oldest first, until `budget` has passed, so
  /// that the frame in which a window or a room first shows does not send them all at once. Returns how many it sent.
  int UploadAhead(std::chrono::microseconds budget);
  void Present(RenderTarget& source);
  std::string Check(Shader& shader);

  static inline DrawStatistics statistics;

 private:
  enum Pass { kSkinned = 1, kOutline = 2, kScreen = 4, kHalo = 8 };

  Device();

  // DeviceResources.cpp
  void Prepare(Texture& texture);
  /// Gives the pixels that only this context holds back to their textures.
  void TakeBackPixels();
  void Prepare(RenderTarget& surface);
  void SetSamples(RenderTarget& surface, int samples);
  void Resolve(RenderTarget& surface);
  void BindTarget();
  void Bind(const Mesh& mesh);
  void Bind(const FlatMesh& mesh);

  Program& ProgramFor(const Material& material, int pass);
  /// False when the shader is faulty.
  bool Use(const DrawCall& call);
  void SetProperties(const Program& program, const DrawCall& call);
  void SetState(const RenderState& state, bool mirrored);
  void SetScissor(const Rect& area);
  void DrawElements(size_t firstIndex, size_t indexCount);

  bool softwareWindow = false;
  int maxSamples = 0;
  FlatMesh screenQuad;

  RenderTarget* target = nullptr;
  unsigned sceneDepth = 0;
  RenderTarget* sceneNormals = nullptr;
  View view;
  Vector4 frame[5];
  unsigned viewSerial = 0;

  // What the driver was last told.
  std::optional<RenderState> appliedState;
  bool appliedMirrored = false;
  std::optional<Rect> appliedScissor;
};

}  // namespace pelluna::gl
