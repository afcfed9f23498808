#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/model/PlxBusinessObject.h"

namespace pelluna {

class PlxAsset;
class PlxAssetContainer;
class PlxItem;
class PlxQuestAwardElement;

/// One thing that a rule awards or lists, with the assets to show it by. `oid` is its template.
class RuledAsset : public PlxBusinessObject {
 public:
  PlxOID instanceId;  ///< The rule object that registered it, if one did.
  int amount = 1;
  Ref<PlxAsset> json;
  Ref<PlxAsset> image;
  Ref<PlxAsset> prefab;
  Ref<PlxItem> item;
  List<String> ruleAttributes;
  String awardExpression;

  // Each of these changes nothing when the template has no such asset.
  /// Prefers a bundled picture to a plain one, and the icon to the others.
  void SetImage(const Ref<PlxAssetContainer>& container);
  void SetPrefab(const Ref<PlxAssetContainer>& container, int index = 0);
  void SetJSon(const Ref<PlxAssetContainer>& container, int index = 0);
  void SetImage(const Ref<PlxQuestAwardElement>& award) { SetImage(TemplateOf(*award)); }
  void SetPrefab(const Ref<PlxQuestAwardElement>& award) { SetPrefab(TemplateOf(*award)); }
  void SetJSon(const Ref<PlxQuestAwardElement>& award) { SetJSon(TemplateOf(*award)); }
  /// What shows a template: itself, but a statistic, which has no picture of its own, by the currency that it holds,
  /// such as coins by the coin.
  static Ref<PlxAssetContainer> PicturedBy(const Ref<PlxAssetContainer>& container);
  /// The currency whose balance that statistic holds, or none.
  static Ref<PlxAssetContainer> CurrencyOfStat(PlxOID statsTypeId);
  /// All three.
  void SetAssets(const Ref<PlxAssetContainer>& container);
  void SetItem(const Ref<PlxItem>& itemTemplate);

 private:
  static Ref<PlxAssetContainer> TemplateOf(const PlxQuestAwardElement& award);
};

}  // namespace pelluna
