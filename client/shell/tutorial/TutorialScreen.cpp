/*
 * Keeps the mask image, the input layer and the hint panel over a target that may move. The target
 * is either a UI rect, whose place, size and scale are copied, or a scene object, whose position
 * is projected through the main camera. The setters choose between them with
 * isTrackingWorldSpaceObj, and Update repeats the placement each frame. The hint is placed last
 * because it follows the input layer.
 */
#include "client/shell/tutorial/TutorialScreen.h"

#include "client/account/guidance/IDestination.h"
#include "client/session/settings/Destination.h"
#include "client/shell/tutorial/TutorialButtonPointer.h"
#include "client/shell/tutorial/TutorialMaskedInputLayer.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(TutorialScreen);

void TutorialScreen::Describe(Type<TutorialScreen>& type) {
  using Self = TutorialScreen;
  type.Field("maskImg", &Self::maskImg).Field("inputLayerImg", &Self::inputLayerImg);
  type.Field("defaultWorldObjMask", &Self::defaultWorldObjMask).Field("buttonPointer", &Self::buttonPointer);
  type.Field("descriptionPanelImg", &Self::descriptionPanelImg).Field("descriptionTxt", &Self::descriptionTxt);
}

void TutorialScreen::SetTargetDestination(const Weak<UiRect>& rect) {
  targetMaskRectTransform = rect;
  isTrackingWorldSpaceObj = false;
}

void TutorialScreen::SetTargetDestinationAsWorldTransform(const Weak<SceneObject>& object) {
  worldSpaceTargetTransform = object;
  isTrackingWorldSpaceObj = true;
  // Replaces whatever sprite an earlier target left on the mask, and lets this one stretch to the
  // mask's size.
  maskImg->SetSprite(defaultWorldObjMask);
  maskImg->SetPreserveAspect(false);
  maskImg->SetSliced(false);
  buttonPointer->EnableArrow(false);
}

void TutorialScreen::SetMaskedInputLayer(const Weak<IDestination>& target, const Weak<Component>&,
                                         const List<Ref<Destination>>& path, const Ref<Destination>& next) {
  inputLayerImg->GetComponent<TutorialMaskedInputLayer>()->Initialize(target, path, next);
  // Places the covers at once instead of at the next Update, using the rect from
  // SetTargetDestination, which should therefore be set first.
  UpdateMaskandInputLayerRT();
}

void TutorialScreen::SetupDescriptionPanel(Vector2 offset, const String& text) {
  if (text.IsEmpty()) return DisableDescriptionPanel();
  descriptionPanelImg->Object()->SetActive(true);
  descriptionPanelOffset = offset;
  descriptionTxt->SetText(text);
}

void TutorialScreen::DisableDescriptionPanel() { descriptionPanelImg->Object()->SetActive(false); }

void TutorialScreen::Update() {
  if (isTrackingWorldSpaceObj) {
    FollowWorldTarget();
  } else {
    UpdateMaskandInputLayerRT();
  }
  // Starts from the input layer's position each frame, so that the offset added below does not
  // pile up.
  descriptionPanelImg->Object()->SetPosition(inputLayerImg->Object()->Position());
  UiRect& hint = descriptionPanelImg->GetRect();
  hint.SetAnchoredPosition(hint.AnchoredPosition() + descriptionPanelOffset);
}

void TutorialScreen::FollowWorldTarget() {
  const Weak<Camera> camera = Camera::Main();
  // Without a camera or an object, the hole stays where it was last put.
  if (!camera || !worldSpaceTargetTransform) return;
  const Vector2 point = camera->WorldToScreenPoint(worldSpaceTargetTransform->Position()).XY();
  // Measures from the middle of the screen and converts pixels to canvas units: on a 1920 by 1080
  // screen with scale 2, the point (1160, 740) becomes (100, 100).
  maskImg->GetRect().SetAnchoredPosition((point - Screen::Size() / 2) / FindInParents<Canvas>()->ScaleFactor());
  // The area that takes the press has to move with the visible hole.
  inputLayerImg->Object()->SetPosition(maskImg->Object()->Position());
}

void TutorialScreen::UpdateMaskandInputLayerRT() {
  const Weak<UiRect> target = targetMaskRectTransform;
  const Weak<Canvas> targetCanvas = target ? target->RootCanvas() : nullptr;
  if (!targetCanvas) return;
  // The target may stand on another canvas than the overlay: the HUD's is drawn by a camera, a dialog's straight onto
  // the screen. So its pivot goes through the screen, and its size into the overlay's units.
  const Weak<UiRect> own = UiRect::Of(Object());
  const std::optional<Vector2> pivot = own->ScreenToLocal(targetCanvas->WorldToScreen(target->Object()->Position()));
  if (!pivot) return;
  // A width of 200 on a canvas of scale 1.5 is 300 pixels, which makes 150 units on an overlay of
  // scale 2.
  const Vector2 size = target->Size() * (targetCanvas->ScaleFactor() / own->RootCanvas()->ScaleFactor());
  for (const Weak<Image>& cover : {maskImg, inputLayerImg}) {
    // Positions refer to the pivot, so the cover needs the target's pivot for the two rectangles
    // to coincide.
    cover->GetRect().SetPivot(target->Pivot());
    cover->Object()->SetPosition(Object()->TransformPoint({pivot->x, pivot->y, 0}));
    cover->GetRect().SetSize(size);
    cover->Object()->SetLocalScale(target->Object()->LocalScale());
  }
}

}  // namespace pelluna
