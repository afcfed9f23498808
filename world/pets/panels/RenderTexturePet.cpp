/*
 * Films a pet model with a private camera and copies each drawing into a UI picture. RenderAvatar
 * builds the camera and its target, then asks for the model; when that arrives it is hung under
 * the camera, and StartBlit is called a moment later. From then on PhysicsStep calls BlitImage,
 * which draws, reads the pixels back and hands them to petImage. The flag petReady gates this
 * loop, and it stops when the picture or this component is gone.
 */
#include "world/pets/panels/RenderTexturePet.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {

PELLUNA_COMPONENT(RenderTexturePet);

void RenderTexturePet::Describe(Type<RenderTexturePet>& type) {
  type.Field("petImage", &RenderTexturePet::petImage).Field("resSize", &RenderTexturePet::resSize);
}

void RenderTexturePet::RenderAvatar(const Ref<PlxPlayerAvatar>& avatarToRender,
                                    const List<Ref<PlxAvatarAccent>>& avatarAccents) {
  // The previous model hangs under the old camera object, so destroying that object clears both
  // before a new pet is set up.
  Destroy(disposableCamera);
  disposableCamera = SceneObject::Create("Disposable_RenderAvatar");
  disposableCamera->SetPosition({-500, 500, 0});
  const auto camera = disposableCamera->AddComponent<Camera>();
  camera->clear = CameraClear::Color;
  if (const auto main = Camera::Main()) camera->backgroundColor = main->backgroundColor;
  camera->fieldOfView = 20;
  // The model is placed 1.3 ahead of the camera, well inside this range; anything farther away
  // than 3 is not drawn.
  camera->farClip = 3;
  // The target is a square of resSize, the same size that BlitImage crops. The member shares it
  // with the camera so the pixels can be read back.
  camera->target = renderTexture = New<RenderTarget>(resSize, resSize, true);
  // Drawn only when the picture is refreshed, not again with the frame's other cameras.
  camera->SetEnabled(false);

  DisplayAvatar(avatarToRender->avatar, avatarAccents, "Baby").Done(this, [this](const Weak<SceneObject>& model) {
    // The model arrives later, when the camera object may already have been destroyed.
    if (!model || !disposableCamera) return;
    model->SetActive(true);
    model->SetParent(disposableCamera, Keep::Local);
    // Relative to the camera, as its child: slightly below the line of sight and 1.3 in front.
    model->SetLocalPosition({0, -0.19f, 1.3f});
    CallAfter(0.1f, &RenderTexturePet::StartBlit);
  });
}

void RenderTexturePet::PhysicsStep() {
  if (petReady) BlitImage();
}

void RenderTexturePet::BlitImage() {
  if (!petImage) {
    // With no picture to fill, refreshing ends for good; a missing camera or target below merely
    // skips this step.
    petReady = false;
    return;
  }
  if (!disposableCamera || !renderTexture) return;
  const auto camera = disposableCamera->GetComponent<Camera>();
  // A slow frame runs several physics steps, and the picture is shown once a frame.
  if (camera->HasDrawnThisFrame()) return;
  camera->Render();
  Picture picture = renderTexture->ReadPixels().Crop(0, 0, resSize, resSize);
  if (!shown) {
    shown = New<Texture>(std::move(picture), TextureOptions{.mipmaps = false});
  } else {
    shown->SetPixels(std::move(picture));
  }
  petImage->SetTexture(shown);
}

void RenderTexturePet::OnDestroy() {
  petReady = false;
  Destroy(disposableCamera);
}

}  // namespace pelluna
