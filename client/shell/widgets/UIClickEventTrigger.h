/*
 * Clicks go straight out through OnClickEvent, whatever the sprites or isPressed say; the other
 * four pointer handlers change only the picture and that flag.
 */
#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class Image;
class Sprite;
struct PointerEvent;

/// Swaps an image's sprite under the pointer and offers its clicks, without being a button.
class UIClickEventTrigger : public Component,
                            public PointerClickHandler,
                            public PointerDownHandler,
                            public PointerUpHandler,
                            public PointerEnterHandler,
                            public PointerExitHandler {
 public:
  static void Describe(Type<UIClickEventTrigger>& type);

  void OnPointerClick(const Ref<PointerEvent>& event) override { OnClickEvent.Raise(event); }
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerExit(const Ref<PointerEvent>& event) override;
  void Start() override;

  BoundEvent<Ref<PointerEvent>> OnClickEvent;

 private:
  void Show(const Ref<Sprite>& sprite);

  // When unset, Start takes the Image of the same object. With neither, Show does nothing, yet
  // clicks are still raised.
  Weak<Image> imageTarget;
  // Optional, as is the pressed one: null leaves the image unchanged.
  Ref<Sprite> highlighted;
  Ref<Sprite> pressed;
  // What the image showed at Start.
  Ref<Sprite> defaultSprite;
  bool isPressed = false;
};

}  // namespace pelluna
