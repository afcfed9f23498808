#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class PlxItem;
class RawPicture;
class Texture;
class Toggle;
class ToggleGroup;

/// One choice in a list of profile picture parts: a picture, or the placeholder of the part for none.
class ProfileAvatarItem : public Component {
 public:
  static void Describe(Type<ProfileAvatarItem>& type);

  /// Shows the item's picture.
  void SetData(const Ref<PlxItem>& value);
  /// None for the default entry.
  const Ref<PlxItem>& GetItem() const { return item; }
  void SetToggleGroup(const Weak<ToggleGroup>& toggleGroup);
  void SetDefaultImage(const Ref<Texture>& defaultImage);
  /// Any change of the choice shows in the panel's preview.
  void OnToggle(bool isOn);

  const Weak<Toggle>& ItemToggle() const { return itemToggle; }

 private:
  Weak<RawPicture> rawImage;
  Weak<Toggle> itemToggle;
  Ref<PlxItem> item;
};

}  // namespace pelluna
