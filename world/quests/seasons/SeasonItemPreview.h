#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;
class RenderDisplayItem;
class RuledAsset;

/// The preview of a season's award that cannot be claimed yet: what it is, and at which level it comes.
class SeasonItemPreview : public BaseController {
 public:
  static void Describe(Type<SeasonItemPreview>& type);

  void Initialize(const Ref<RuledAsset>& ruledAsset, int level, bool isPremium);
  /// Sizes the picture of a prize, which the display announces as it makes it.
  void LinkIcon(const Weak<SceneObject>& icon);

 private:
  Weak<RenderDisplayItem> itemPanelDisplay;
  Weak<Label> itemName;
  Weak<Label> level;
  Weak<Label> description;
  Weak<Label> function;
  Weak<SceneObject> premium;
  /// Whether the display triples the picture of the prize shown.
  bool tripled = false;
};

}  // namespace pelluna
