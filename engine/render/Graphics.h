#pragma once

#include "core/object/Ref.h"
#include "engine/render/Picture.h"

namespace pelluna {

class Camera;
class Material;
class RenderTarget;
class Texture;

/// What has been sent to the driver since the last frame began.
struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
  /// Textures whose pixels were sent to the graphics processor because something drawn needed them, and the time
  /// that took; those sent ahead of the frame's drawing are not counted.
  int uploads = 0;
  float uploadMilliseconds = 0;
  /// Likewise the meshes whose shapes were sent by the draws that needed them.
  int meshUploads = 0;
  float meshUploadMilliseconds = 0;
  /// The meshes sent ahead of the frame's drawing, within its share, and the time that took.
  int meshesSentAhead = 0;
  float meshSentAheadMilliseconds = 0;
  /// What the shapes sent in the frame, ahead or by the draws, take on the graphics processor.
  size_t meshBytes = 0;
};

/// Makes pictures. Nothing touches the graphics driver until one is asked for. If no window has offered its context
/// by then, one without a display is made; where that is impossible, InvalidOperationError says so.
class Graphics {
 public:
  /// Draws with the OpenGL ES 3 context that is current on this thread from now on. Call ReleaseContext before
  /// making it current if pictures were drawn with another.
  static void UseCurrentContext();
  /// Call while that context is still current, before it is destroyed. Textures take their pixels back from it.
  static void ReleaseContext();

  /// Draws every enabled camera and then the overlay, at the size of the Screen. While something in the overlay covers
  /// the whole screen, the cameras that draw to the screen are left out.
  static void DrawFrame();
  /// Copies the last frame to the window's back buffer.
  static void Present();
  /// Draws the frame as things stand now and reads it back.
  static Picture CaptureScreen();
  /// The picture of the screen, in a copy that stays on the graphics card: for showing it again, which reading it back
  /// would only slow down. That is the frame last shown, where one was drawn whole in this frame or the one before and
  /// nothing has drawn on the screen since; otherwise the frame is drawn as things stand now.
  static Ref<RenderTarget> CopyScreen();

  /// Covers `destination` with `source`, or with what the material makes of it as "_MainTex".
  static void Blit(const Ref<Texture>& source, const Ref<RenderTarget>& destination,
                   const Ref<Material>& material = nullptr);

  /// From 0 to 5, 3 at first. Outlines are drawn from level 1. Edges are smoothed from level 2, except in a window that
  /// is drawn by software.
  static int QualityLevel();
  static void SetQualityLevel(int level);

  static DrawStatistics Statistics();

 private:
  friend class Camera;

  static void DrawCamera(Camera& camera);
};

}  // namespace pelluna
