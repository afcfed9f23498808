#pragma once

#include "core/collections/List.h"
#include "core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace pelluna {

class IDestination;
class Image;
class Label;
class Sprite;
class TutorialButtonPointer;
class UiRect;
struct Destination;

/// Darkens the screen but for a hole over the thing to press next, with an arrow and a hint.
class TutorialScreen : public Component {
 public:
  static void Describe(Type<TutorialScreen>& type);

  /// The hole has this image's shape.
  Weak<Image> MaskImg() const { return maskImg; }
  Weak<TutorialButtonPointer> ButtonPointer() const { return buttonPointer; }

  void SetTargetDestination(const Weak<UiRect>& rect);
  /// The hole keeps its size, and follows the object on the screen.
  void SetTargetDestinationAsWorldTransform(const Weak<SceneObject>& object);
  /// What a press in the hole does.
  void SetMaskedInputLayer(const Weak<IDestination>& target, const Weak<Component>& controller,
                           const List<Ref<Destination>>& path, const Ref<Destination>& next);
  /// An empty text hides the hint.
  void SetupDescriptionPanel(Vector2 offset, const String& text);
  void DisableDescriptionPanel();

  void Update() override;

 private:
  void UpdateMaskandInputLayerRT();
  void FollowWorldTarget();

  Weak<Image> maskImg;
  Weak<Image> inputLayerImg;
  Ref<Sprite> defaultWorldObjMask;
  Weak<TutorialButtonPointer> buttonPointer;
  Weak<Image> descriptionPanelImg;
  Weak<Label> descriptionTxt;

  Weak<SceneObject> worldSpaceTargetTransform;
  Weak<UiRect> targetMaskRectTransform;
  Vector2 descriptionPanelOffset;
  bool isTrackingWorldSpaceObj = false;
};

}  // namespace pelluna
