#pragma once

#include "world/pets/panels/UIAvatarPanel.h"

namespace pelluna {

class PlxPlayerAvatar;
class RenderTarget;
class Texture;

/// Draws a pet with a camera of its own into a square picture, refreshed every physics step so that it moves.
class RenderTexturePet : public UIAvatarPanel {
 public:
  static void Describe(Type<RenderTexturePet>& type);

  void RenderAvatar(const Ref<PlxPlayerAvatar>& avatarToRender, const List<Ref<PlxAvatarAccent>>& avatarAccents);
  void StartBlit() { petReady = true; }
  void BlitImage();

  bool IsRefreshing() const { return petReady; }
  const Weak<SceneObject>& DisposableCamera() const { return disposableCamera; }

  void PhysicsStep() override;
  void OnDestroy() override;

 private:
  Weak<RawPicture> petImage;
  Weak<SceneObject> disposableCamera;
  Ref<RenderTarget> renderTexture;
  int resSize = 256;
  bool petReady = false;
  /// The picture is copied into this one texture each time.
  Ref<Texture> shown;
};

}  // namespace pelluna
