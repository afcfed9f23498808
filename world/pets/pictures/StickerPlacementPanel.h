#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class Camera;
class Canvas;
class Sticker;
class UiRect;

/// The photo on the booth's screen: a sticker dropped here goes onto the studio's photo canvas at the same place of
/// the picture, and one already there can be picked up again.
class StickerPlacementPanel : public Component, public PointerDropHandler, public PointerDragHandler {
 public:
  using Self = StickerPlacementPanel;
  static void Describe(Type<StickerPlacementPanel>& type);

  const std::vector<Weak<Sticker>>& Stickers() const { return stickers; }
  /// Where a point of the screen lies in the studio camera's picture.
  std::optional<Vector2> StudioPoint(Vector2 screenPoint) const;
  void SetPhotoCanvas(const Weak<Canvas>& canvas) { photoCanvas = canvas; }

  void OnDrop(const Ref<PointerEvent>& event) override;
  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override {}
  void OnItemRemoved(Weak<Sticker> sticker, bool properContainer);

 private:
  Weak<Camera> StudioCamera() const;

  Weak<Canvas> photoCanvas;
  Weak<Canvas> uiCanvas;
  Weak<UiRect> rectTransform;
  std::vector<Weak<Sticker>> stickers;
};

}  // namespace pelluna
