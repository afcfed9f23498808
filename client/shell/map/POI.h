#pragma once

#include "client/account/guidance/IDestination.h"
#include "client/shell/widgets/CursorOver.h"

namespace pelluna {

class Image;
class Label;
class PlxAsset;
class PlxPortal;
class RawPicture;
struct POISettings;

/// A point of interest on the world map: a label, an icon or an area. Pressing it takes the player there.
class POI final : public CursorOver, public IDestination {
 public:
  static void Describe(Type<POI>& type);

  void Initialize(const Ref<PlxPortal>& shown);
  void SetIconImage(const Ref<PlxAsset>& asset);
  void SetButtonImage(const Ref<PlxAsset>& asset);
  void SetText(const String& name);
  const Weak<Label>& NameText() const { return text; }
  /// Does nothing until the settings of the far end have arrived.
  void OnClick();

  bool DestinationFound(const Ref<Destination>& destination) override;
  /// Both take the player there as a press does, and then the path goes on.
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> current) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> press) override;

  void OnDestroy() override;

 private:
  void Remember(const Ref<PlxAsset>& asset) { imageAsset = asset; }

  Weak<RawPicture> iconImage;
  Weak<Image> buttonImage;
  Weak<Label> text;
  Ref<PlxPortal> portal;
  Ref<POISettings> destinationSettings;
  Ref<PlxAsset> imageAsset;
};

}  // namespace pelluna
