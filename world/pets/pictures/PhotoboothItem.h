#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerQuestObject;
class RawPicture;
class Toggle;
class ToggleGroup;

/// One background or frame to choose in the photo booth.
class PhotoboothItem : public BaseController {
 public:
  using Self = PhotoboothItem;
  static void Describe(Type<PhotoboothItem>& type);

  void SetData(const Ref<PlxPlayerQuestObject>& value);
  void SetToggleGroup(const Weak<ToggleGroup>& toggleGroup);
  void TurnOn();
  /// Tells the booth of every change; the group turns the old choice off first, so the new one is told last.
  void OnToggle(bool flag);
  const Ref<PlxPlayerQuestObject>& Item() const { return item; }

 private:
  Weak<Toggle> imageToggle;
  Weak<RawPicture> icon;
  Ref<PlxPlayerQuestObject> item;
};

}  // namespace pelluna
