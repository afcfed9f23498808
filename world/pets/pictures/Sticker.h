/*
 * Declares the draggable sticker that passes between the strip, which creates it, and the photo
 * panel, which places it. The strip calls Setup, the tile then calls SetImg and starts the drag by
 * hand. A drop on the photo marks the placement valid, and picking the sticker up again marks it
 * invalid and hands it a callback.
 */
#pragma once

#include <functional>

#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class AlphaGroup;
class Canvas;
class Image;
class PhotoboothUI;
class Sprite;
class UiRect;

/// A sticker for the booth's picture: dragged over the interface, it stays on the photo where it is dropped, and goes
/// when it is dropped anywhere else.
class Sticker : public BaseController, public PointerDragHandler {
 public:
  using Self = Sticker;
  using Dropped = std::function<void(Weak<Sticker>, bool)>;
  static constexpr const char* kTemplate = "UI/Controls/Sticker";
  // The photo panel gives a sticker this size again when it is lifted off the photo.
  static constexpr float kDraggedSize = 80;
  static constexpr float kPlacedSize = 100;

  static void Describe(Type<Sticker>& type);

  void Setup(const Weak<Canvas>& uiCanvas, const Weak<PhotoboothUI>& photoBoothUI, PlxOID stickerId);
  void SetImg(const Ref<Sprite>& sprite, const std::vector<Ref<Sprite>>& newChildImageList);
  // The photo panel passes true with an empty callback on a drop, and false with a callback on a
  // pick-up.
  void SetValidPlacement(bool isValid, Dropped onItemDropped);
  PlxOID StickerId() const { return stickerId; }
  bool IsValidPlacement() const { return isValidPlacement; }
  void SetSize(float size) const;
  void BlockRays(bool blocks) const;

  void OnBeginDrag(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override;

 private:
  Weak<PhotoboothUI> photoBoothUI;
  Weak<Image> img;
  Weak<UiRect> rectTransform;
  Weak<AlphaGroup> canvasGroup;
  Weak<Canvas> uiCanvas;
  bool isValidPlacement = false;
  std::vector<Weak<Image>> myChildImgList;
  PlxOID stickerId;
  Dropped onItemDropped;
};

}  // namespace pelluna
