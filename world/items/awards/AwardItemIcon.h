#pragma once

#include "engine/tween/TweenSequence.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class Label;
class RawPicture;
class RuledAsset;
class Toggle;

/// One award in the award window, and in the screens that list prizes: its name, its count, its picture, the toggle
/// that picks it and a highlight that can flash.
class AwardItemIcon : public BaseController, public PointerEnterHandler, public PointerExitHandler {
 public:
  static constexpr const char* kTemplate = "UI/Controls/AwardWindow/AwardIcon";

  static void Describe(Type<AwardItemIcon>& type);

  void SetCopy(const String& text);
  /// "x" and the count, or nothing below 2.
  void SetCount(int count);
  void EnableSelectButton(bool enabled);
  void ShowHeirloomLink(bool shown);
  /// The renderer's picture stands in place of the icon's own.
  void DisableIcon();
  void SetData(const Ref<RuledAsset>& ruledAsset);
  PlxOID getOid() const;
  void LinkIcon(const Weak<SceneObject>& picture);
  void OnToggleChange(bool on);
  void FlashHighlight();

  void OnPointerEnter(const Ref<PointerEvent>& event) override;
  void OnPointerExit(const Ref<PointerEvent>& event) override;

  Weak<Label> CountText() const { return countText; }
  Weak<Label> ItemName() const { return itemName; }
  Weak<Toggle> SelectButton() const { return selectButton; }

 private:
  void ShowTemplateName(bool shown);

  Weak<Label> countText;
  Weak<Label> itemName;
  Weak<RawPicture> iconImage;
  Weak<Toggle> selectButton;
  Weak<SceneObject> highlight;
  Weak<SceneObject> heirloomLink;
  Ref<RuledAsset> item;
  TweenSequence seq;
};

}  // namespace pelluna
