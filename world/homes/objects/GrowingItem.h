#pragma once

#include "core/collections/List.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class HomeServices;
class PlxPlayerItem;

/// Shows the stage of growth that the server keeps as a plant's state.
class GrowingItem : public BaseController {
 public:
  static void Describe(Type<GrowingItem>& type);

  /// `stateZero` says that this is the stage found at the start.
  void StateChanged(int itemState, bool stateZero);

  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateItem(Ref<PlxPlayerItem> oldItem, Ref<PlxPlayerItem> newItem);
  void HomeServices_OnAttachmentUpdated(PlxOID, Ref<PlxPlayerItem> newPlayerItem);
  /// A plant that stands in another item needs no base of its own.
  void ShowBase(const Ref<PlxPlayerItem>& item) const;

  /// One for each stage, from 1.
  List<Weak<SceneObject>> itemStatePiece;
  /// Whether a stage also shows the pieces before it.
  bool additiveStates = false;
  Ref<PlxPlayerItem> playerItem;
  Ref<HomeServices> homeServices;
};

}  // namespace pelluna
