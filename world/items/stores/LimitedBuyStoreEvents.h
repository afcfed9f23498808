#pragma once

#include "world/items/stores/BaseStoreEventScript.h"

namespace pelluna {

class Label;

/// The event script of a store that deals with a player only so often: it shows how many purchases were made, and
/// hides the buy button and the sell panel at the limit.
class LimitedBuyStoreEvents : public BaseStoreEventScript {
 public:
  static void Describe(Type<LimitedBuyStoreEvents>& type);

  void StoreOpened(PlxOID id) override;
  void ItemPurchased() override;
  /// The grid shows the buy button for every offer chosen; at the limit it stays hidden.
  void ItemViewed(const Ref<PlxStoreItem>& item) override;
  void UpdateCheckState();
  void EnableCheckState(int64_t status);
  /// How many may still be bought.
  int GetLimit() const;

 private:
  List<Weak<SceneObject>> checkStatus = List<Weak<SceneObject>>::Create();
  Weak<Label> checkStatusText;
  Weak<Label> limitText;
  Weak<SceneObject> limitReached;
  Weak<SceneObject> buyButton;
  int limit = 0;
  Weak<SceneObject> sellPanel;
  int currentStatus = 0;
  /// Whether the server's count has come, so that the limit is known.
  bool counted = false;
};

}  // namespace pelluna
