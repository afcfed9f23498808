#pragma once

#include "client/shell/widgets/CursorOver.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class AwardsDispenser;
class HomeServices;
class PlxPlayerItem;
struct PlxOIDLongPair;

/// A placed item that can be harvested. It keeps its lock in step with the server's "Harvest" count, and while it may
/// be harvested it shows a dispenser over itself, which its own clicks also reach.
class HarvestableItem : public CursorOver {
 public:
  using Counts = List<Ref<PlxOIDLongPair>>;

  /// The bus channel of the counts that TriggerStateUpdate fetched.
  static constexpr const char* kChannel = "HarvestableItem";
  /// Where the dispenser goes over an item that has no "anchor".
  static constexpr Vector3 kIconOffset{0, 3, 0};

  /// Asks the counts of several placed items in one request and publishes them.
  static void TriggerStateUpdate(const List<PlxOID>& ids, const Ref<HomeServices>& services);

  void Initialize(const Ref<HomeServices>& services, const Ref<PlxPlayerItem>& item);
  /// Asks for this item alone.
  Promise<> CheckStatus();
  void SetLockStatus(bool unlocked);
  void TriggerUpdate(Counts pairs);

  bool Unlocked() const { return static_cast<bool>(unlockIcon); }
  Weak<SceneObject> UnlockIcon() const { return unlockIcon; }

  void OnDestroy() override;

 private:
  void OnItemClicked();
  Ref<PlxPlayerItem> ParentItem() const;

  Ref<PlxPlayerItem> playerItem;
  Weak<SceneObject> unlockIcon;
  Ref<HomeServices> services;
};

}  // namespace pelluna
